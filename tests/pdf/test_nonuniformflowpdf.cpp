// The non-uniform flow report of a computed single-section and compound-section case, drawn with
// the report fonts' metrics on portrait and landscape paper and written as a PDF: every word
// inside the printable area, no two words overlapping, the texts as approved.
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc/nonuniformflow.h"
#include "core/format/pens.h"
#include "core/model/model.h"
#include "gui/print/pagepainter.h"
#include "gui/print/qtmetrics.h"
#include "report/canvas/pagecanvas.h"
#include "report/pages/lateral/nonuniformflow.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"
#include "tests/pdf/pdfcheck.h"

namespace kelvo::gui {
namespace {

constexpr double kMm = 56.7;

// A trapezoidal channel of `n` sections 100 m apart (the compound one with 10 m berms), computed.
void Case(Model& m, int n, int16_t type)
{
    m.futoRedim(FutoTool::dimFor(n));
    m.FutoSectionCount = static_cast<float>(n);
    m.FutoSectionType = type;
    m.FutoFroudeLimit = 1;
    m.FutoTolerance = 0.001f;
    m.FutoAlphaChoice = kFutoAlpha110;
    m.FutoStartMode = kFutoStartNormal;
    m.FutoFroudeDepthMode = kFutoDepthAT;
    for (int i = 1; i <= n; ++i) {
        m.FutoSecName(i) = i == 1 ? "下流端" : i == n ? "上流端" : "No." + std::to_string(i);
        m.FutoSecDistance(i) = 100.0f * static_cast<float>(i - 1);
        m.FutoSecBedLevel(i) = 10.0f + 0.1f * static_cast<float>(i - 1);
        m.FutoSecRoughness(i) = 0.025f;
        m.FutoSecQ(i) = 20;
        m.FutoSecB(i) = 5;
        m.FutoSecDL(i) = m.FutoSecDR(i) = 1.5f;
        m.FutoSecHL(i) = m.FutoSecHR(i) = type == kFutoCompound ? 1.5f : 4.0f;
        if (type == kFutoCompound) {
            m.FutoSecBL(i) = m.FutoSecBR(i) = 10;
            m.FutoSecUL(i) = m.FutoSecUR(i) = 2;
            m.FutoSecHUL(i) = m.FutoSecHUR(i) = 3;
        }
    }
    ASSERT_TRUE(ComputeNonUniformFlow(m, 0).ok);
}

report::PageDocument Pages(bool landscape, int16_t type, const report::TextMetrics& metrics)
{
    Model m;
    m.PaperOrientation = landscape ? kPaperLandscape : kPaperPortrait;
    m.PrinterFontScale = kFontScale105pt;
    m.MarginTopMm = 25;
    m.MarginBottomMm = 20;
    m.MarginLeftMm = 25;
    m.MarginRightMm = 20;
    report::RecordingCanvas canvas(metrics);
    report::DocSetup s;
    s.landscape = landscape;
    s.marginTop = 25 * kMm;
    s.marginBottom = 20 * kMm;
    s.marginLeft = 25 * kMm;
    s.marginRight = 20 * kMm;
    canvas.setFontName(report::kGothicFontName);
    canvas.startDoc(s);
    report::PagePrinter pp(canvas, m);
    pp.setPageGeometry();
    m.PrinterOutputFlag = 1;
    m.PrintJobKind = kPrintJobNonUniformFlow;
    SetPenSetColor(m);
    report::SizePageText(m, 100);
    Case(m, 60, type);
    m.PrintLineNo = 0;
    report::PrintNonUniformFlow(pp);
    canvas.endDoc();
    return canvas.takeDocument();
}

TEST(NonUniformFlowPdf, SingleAndCompoundCasesStayInsideThePrintableAreaInBothOrientations)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    const QtTextMetrics metrics;
    for (bool landscape : {false, true})
        for (int16_t type : {kFutoSingle, kFutoCompound}) {
            const std::string name = std::string("nonuniformflow_") + (type == kFutoCompound ? "compound" : "single") +
                                     (landscape ? "_landscape" : "_portrait");
            SCOPED_TRACE(name);
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QString pdf = dir.filePath(QStringLiteral("futo.pdf"));
            QString error;
            ASSERT_TRUE(WritePdf(Pages(landscape, type, metrics), pdf, &error)) << error.toStdString();
            if (const char* shots = std::getenv("KELVO_SCREEN_SHOTS"))
                testing::RenderPdfPages(pdf.toStdString(), std::string(shots) + "/" + name, 100);
            EXPECT_EQ(testing::PdfLayoutFaults(pdf.toStdString()), std::vector<std::string>{});
            EXPECT_EQ(testing::CompareWithApproved(pdf.toStdString(),
                                                   std::string(KELVO_TESTS_DIR) + "/pdf/" + name + ".approved.txt"),
                      "");
        }
}

}  // namespace
}  // namespace kelvo::gui
