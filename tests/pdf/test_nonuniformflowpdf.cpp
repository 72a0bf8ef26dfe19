// The non-uniform flow report of a computed single-section and compound-section case, drawn with
// the report fonts' metrics on portrait and landscape paper and written as a PDF: every word
// inside the printable area, no two words overlapping, the texts as approved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc/nonuniformflow.h"
#include "core/model/model.h"
#include "gui/print/qtmetrics.h"
#include "report/canvas/pagecanvas.h"
#include "report/pages/nonuniformflow/nonuniformflow.h"
#include "report/print/pageprinter.h"
#include "report/print/pagetable.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"

namespace kelvo::gui {
namespace {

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
    testing::ReportDocument doc(metrics, landscape);
    Model& m = doc.m;
    m.PrintJobKind = kPrintJobNonUniformFlow;
    report::SizePageText(m, 100);
    Case(m, 60, type);
    m.PrintLineNo = 0;
    report::PrintNonUniformFlow(doc.pp);
    return doc.finish();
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
            const testing::WrittenPdf pdf(Pages(landscape, type, metrics), name);
            ASSERT_TRUE(pdf.written()) << pdf.error();
            EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});
            EXPECT_EQ(pdf.compareWithApproved(), "");
        }
}

}  // namespace
}  // namespace kelvo::gui
