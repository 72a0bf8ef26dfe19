// The infiltration-facility sizing report as a user gets it: the tables as the tool's calculation
// leaves them, the preview of print job 11 draws the report with the report fonts, prints it and
// writes it as a PDF file, on portrait and on landscape paper. Each file is checked as it is read:
// the approved text, every word inside the printable area, no two words overlapping, one page.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "core/model/model.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"
#include "tools/infilsizing/infilsizingcalc.h"

namespace kelvo::gui {
namespace {

// Three land uses with trenches, basins and pavement; 2.5 mm/hr wanted.
void Rows(Model& m)
{
    m.AreaFormat = "##0.0000";
    const char* names[] = {"戸建住宅地", "集合住宅地", "公園緑地"};
    for (int k = 1; k <= 3; ++k) {
        m.KanbnLandUse(k) = names[k - 1];
        m.KanbnUntreatedArea(k) = 0.5 * k;
        m.KanbnTreatedArea(k) = 2.0 + k;
        m.KanbnTrenchLength(k) = 120.0 * k;
        m.KanbnBasinCount(k) = 10.0 * k;
        m.KanbnPavementArea(k) = 500;
        m.KanbnQoTrench(k) = 0.45;
        m.KanbnQoBasin(k) = 0.35;
        m.KanbnQoPavement(k) = 0.02;
    }
    m.KanbnTarget = 2.5;
    SizingCalculate(m);
}

TEST(InfilSizingReportPdf, PrintsInsideThePageAsApprovedOnBothPapers)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (bool landscape : {false, true}) {
        const std::string name = std::string("infilsizing") + (landscape ? "_landscape" : "_portrait");
        SCOPED_TRACE(name);
        const std::string exported = dir.filePath(QString::fromStdString(name) + ".pdf").toStdString();
        testing::PreviewedReport r(dir.filePath(QString::fromStdString(name)).toStdString());
        r.m.JobKind = kJobInfilSizingTool;
        r.m.PrintJobKind = kPrintJobInfilSizing;
        r.m.PaperOrientation = landscape ? kPaperLandscape : kPaperPortrait;
        r.m.PageNumberOn = 1;
        Rows(r.m);
        r.preview(exported);
        ASSERT_EQ(r.doc.pages.size(), 1u);
        ASSERT_EQ(r.output.pdfs, std::vector<std::string>{exported});
        EXPECT_EQ(testing::ReadPdfInfo(exported).pages, 1);

        const testing::WrittenPdf pdf(r.doc, name);
        ASSERT_TRUE(pdf.written()) << pdf.error();
        EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});
        EXPECT_EQ(pdf.compareWithApproved(), "");
        const std::string text = pdf.text();
        EXPECT_NE(text.find("集合住宅地"), std::string::npos);
        EXPECT_NE(text.find("流域対策量"), std::string::npos);
    }
}

}  // namespace
}  // namespace kelvo::gui
