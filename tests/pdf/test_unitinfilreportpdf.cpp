// The unit design infiltration report as a user gets it: every one of the sixteen kind and position
// combinations filled in and calculated by the tool's own calculation, the preview of print job 12
// draws the report with the report fonts, prints it and writes it as a PDF file, on portrait and on
// landscape paper. Each file is checked as it is read: the approved text, every word inside the
// printable area, no two words overlapping, one PDF page per drawn page.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "core/model/model.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"
#include "tools/unitinfil/teikeisan.h"
#include "tools/unitinfil/usuisintani.h"

namespace kelvo::gui {
namespace {

struct Cell {
    int kind, positions;
    float w, l, d, r1, d2, porosity;
};

// Every combination: trenches 0.6 m wide, cylindrical basins of 0.8 m, square basins of 1.2 m (the
// bottom one oblong, 1.5 × 3.0 m), a large facility 10 × 50 m, a pond of 500 m2 under 600 m2 and a
// pavement; ko 0.036 m/hr, Cw 0.9, Cm 0.9, no additional head.
void AllCombinations(Model& m)
{
    const Cell cells[] = {{kTaniTrench, 5, 0.6f, 0, 1.0f, 0.15f, 0, 40},  {kTaniCylinder, 3, 0.8f, 0, 1.5f, 0.3f, 1.2f, 40},
                          {kTaniRectangle, 3, 1.2f, 1.2f, 1.0f, 0.3f, 0.9f, 40}, {kTaniLarge, 3, 10, 50, 3.0f, 0, 0, 95},
                          {kTaniPond, 1, 600, 500, 1.0f, 0, 0, 30},      {kTaniPavement, 1, 0.05f, 0, 0.3f, 0, 0, 20}};
    for (const Cell& c : cells)
        for (int p = 1; p <= c.positions; ++p) {
            m.TaniW(c.kind, p) = c.w, m.TaniL(c.kind, p) = c.l, m.TaniD(c.kind, p) = c.d;
            m.TaniR1(c.kind, p) = c.r1, m.TaniD2(c.kind, p) = c.d2, m.TaniPorosity(c.kind, p) = c.porosity;
            m.TaniKo(c.kind, p) = 0.036f, m.TaniCw(c.kind, p) = 0.9f, m.TaniCm(c.kind, p) = 0.9f;
        }
    m.TaniW(kTaniRectangle, kTaniBottom) = 1.5f, m.TaniL(kTaniRectangle, kTaniBottom) = 3.0f;
    teikeisan(m);
}

TEST(UnitInfilReportPdf, PrintsEveryCombinationInsideThePageAsApprovedOnBothPapers)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (bool landscape : {false, true}) {
        const std::string name = std::string("unitinfil_all") + (landscape ? "_landscape" : "_portrait");
        SCOPED_TRACE(name);
        const std::string exported = dir.filePath(QString::fromStdString(name) + ".pdf").toStdString();
        testing::PreviewedReport r(dir.filePath(QString::fromStdString(name)).toStdString());
        r.m.JobKind = kJobUnitInfiltration;
        r.m.PrintJobKind = kPrintJobUnitInfiltration;
        r.m.PaperOrientation = landscape ? kPaperLandscape : kPaperPortrait;
        r.m.PageNumberOn = 1;
        AllCombinations(r.m);
        for (int k = 1; k <= kTaniKinds; ++k)
            for (int p = 1; p <= TaniPositionCount(k); ++p) ASSERT_GT(r.m.TaniQo(k, p), 0) << k << " " << p;
        r.preview(exported);
        ASSERT_EQ(r.output.pdfs, std::vector<std::string>{exported});
        const int pages = static_cast<int>(r.doc.pages.size());
        ASSERT_GT(pages, 1);
        EXPECT_EQ(testing::ReadPdfInfo(exported).pages, pages);

        const testing::WrittenPdf pdf(r.doc, name);
        ASSERT_TRUE(pdf.written()) << pdf.error();
        EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});
        EXPECT_EQ(pdf.compareWithApproved(), "");
        const std::string text = pdf.text();
        for (const char* part : {"単位設計浸透量Qo", "単位空隙貯留量", "大型貯留浸透施設(側面浸透の場合)", "透水性舗装",
                                 "浸透円筒ます(底面浸透の場合)", "○浸透正方形ます"})
            EXPECT_NE(text.find(part), std::string::npos) << part;
    }
}

}  // namespace
}  // namespace kelvo::gui
