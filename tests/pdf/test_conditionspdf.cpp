// The cover and the calculation conditions of the main report written as PDF with the report
// fonts: every word inside the printable area and no two words over one another, in portrait and
// landscape, for a one-stage pond and for the final pond of a three-stage network.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/print/qtmetrics.h"
#include "report/canvas/pagecanvas.h"
#include "report/pages/main/calcconditions.h"
#include "report/pages/main/cover.h"
#include "report/print/pageprinter.h"
#include "report/pages/reportpages.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"
#include "tests/report/pages/main/pagefixture.h"

namespace kelvo::gui {
namespace {

// The cover and the calculation conditions of pond 1 of the last stage of `ponds`, as the print
// window sets the document up.
report::PageDocument ConditionsPages(const report::TextMetrics& metrics, bool landscape, const std::vector<int>& ponds)
{
    testing::ReportDocument doc(metrics, landscape);
    Model& m = doc.m;
    testing::SetUpNetwork(m, ponds);
    const int last = static_cast<int>(ponds.size());
    m.PondName(last, 1) = "第一調節池";
    m.PondOfficeName(last, 1) = "○○市建設部";
    if (ponds.size() > 1) {
        m.RainDiffersFlag = 1;
        m.HyetoShape(1, 1) = kHyetoShapeBack;
        m.RainHours(1, 1) = 96;
    }
    report::PrintMainCover(doc.pp, 2);
    report::PrintCalcConditions(doc.pp, 2, report::ReportPages());
    return doc.finish();
}

struct PdfCase {
    const char* name;
    bool landscape;
    std::vector<int> ponds;
};

class ConditionsPdf : public ::testing::TestWithParam<PdfCase> {};

TEST_P(ConditionsPdf, WordsInsideTheAreaAndApart)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    const PdfCase& c = GetParam();
    const QtTextMetrics metrics;
    const testing::WrittenPdf pdf(ConditionsPages(metrics, c.landscape, c.ponds), std::string("conditions_") + c.name);
    ASSERT_TRUE(pdf.written()) << pdf.error();
    EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(MainReport, ConditionsPdf,
                         ::testing::Values(PdfCase{"OneStagePortrait", false, {1}},
                                           PdfCase{"OneStageLandscape", true, {1}},
                                           PdfCase{"NetworkPortrait", false, {2, 3, 1}},
                                           PdfCase{"NetworkLandscape", true, {2, 3, 1}}),
                         [](const ::testing::TestParamInfo<PdfCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvo::gui
