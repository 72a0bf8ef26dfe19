// The blocks the calculation conditions ask of the later pages, written as PDF with the report
// fonts: the land-use tables of every layout (side by side and alone), the infiltration-model
// page, the river basin's rainfall block, the triangular unit hydrograph's formula and the
// lateral-overflow pond's sketch; every word inside the printable area and no two words over one
// another, in portrait and landscape.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gui/print/qtmetrics.h"
#include "report/canvas/pagecanvas.h"
#include "report/pages/main/calcconditions.h"
#include "report/pages/main/lateralschematic.h"
#include "report/pages/main/runoffformula.h"
#include "report/print/pageprinter.h"
#include "report/pages/reportpages.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"
#include "tests/report/pages/main/basinfixture.h"
#include "tests/report/pages/main/pagefixture.h"

namespace kelvo::gui {
namespace {

// Pages drawn by `draw` on a document set up as the print window sets it up.
report::PageDocument Pages(const report::TextMetrics& metrics, bool landscape, const std::vector<int>& ponds,
                           const std::function<void(report::PagePrinter&, Model&)>& draw)
{
    testing::ReportDocument doc(metrics, landscape);
    testing::SetUpNetwork(doc.m, ponds);
    draw(doc.pp, doc.m);
    return doc.finish();
}

// The calculation conditions of a network whose ponds have basins of every layout.
void MixedBasins(report::PagePrinter& pp, Model& m)
{
    const int stages = static_cast<int>(m.StageCount);
    int k = 0;
    for (int s = 1; s <= stages; ++s)
        for (int p = 1; p <= m.PondsPerStage(s); ++p, ++k) {
            const testing::BasinSetup kinds[] = {
                {.infiltration = false}, {.infiltration = false}, {}, {.tableKind = 2}, {.voidStorage = false},
                {.tableKind = 2, .voidStorage = false}, {.infiltration = false},
            };
            testing::FillBasin(m, s, p, kinds[k % 7]);
        }
    m.RunoffMethod = kRunoffTriangular;
    m.ArrivalTime(stages, 1) = 60;
    report::PrintCalcConditions(pp, 2, report::ReportPages());
}

// The calculation conditions of a network of infiltration ponds under the guideline, every model
// and layout.
void ModelBasins(report::PagePrinter& pp, Model& m)
{
    const int stages = static_cast<int>(m.StageCount);
    int k = 0;
    for (int s = 1; s <= stages; ++s)
        for (int p = 1; p <= m.PondsPerStage(s); ++p, ++k) {
            const testing::BasinSetup kinds[] = {
                {}, {.tableKind = 2}, {.model = 1}, {.tableKind = 2, .model = 2}, {.infiltration = false},
            };
            testing::FillBasin(m, s, p, kinds[k % 5]);
            m.PondType(s, p) = kPondTypeInfiltration;
            m.PondFacilityClass(s, p) = 1;
        }
    m.GuidelineInfiltration = kGuidelineSheet;
    report::PrintCalcConditions(pp, 2, report::ReportPages());
}

// The river basin's rainfall block of a network's final pond: ponds with the river's own rainfall
// (one formula, two merged, hours as the unit), the pond's rainfall and an entered level.
void RiverRainfall(report::PagePrinter& pp, Model& m)
{
    const int stages = static_cast<int>(m.StageCount);
    int k = 0;
    for (int s = 1; s <= stages; ++s)
        for (int p = 1; p <= m.PondsPerStage(s); ++p, ++k) {
            const int16_t marks[] = {kRiverMarkOwnRain, kRiverMarkPondRain, kRiverMarkEntered, kRiverMarkOwnRain};
            m.PondRiverMark(s, p) = marks[k % 4];
            m.RiverHyetoShape(s, p) = k % 3 == 0 ? kHyetoShapeIshiguro : kHyetoShapeCentral;
            m.RiverPeakPosition(s, p) = 0.5f;
            m.RiverRainHours(s, p) = k % 2 == 0 ? 96.0f : 24.0f;
            m.RiverDurationMode(s, p) = kDurationMode24h;
            m.RiverTiUnit(s, p) = k == 3 ? 2 : kTiUnitMinutes;
            m.RiverTiUnitFactor(s, p) = k == 3 ? 60.0f : 1.0f;
            m.RiverTiUnitText(s, p) = k == 3 ? "時間" : "分";
            m.RiverFormulaCount(s, p) = static_cast<int16_t>(k % 2 == 0 ? 2 : 1);
            m.RiverFormulaJunction(s, p) = 60;
            m.RiverFormulaMerge(s, p) = kFormulaMergeLeastSquares;
            m.RiverFormulaA1(s, p) = m.RiverFormulaA2(s, p) = 3000.0 + 100 * k;
            m.RiverFormulaA3(s, p) = 2900.0 + 100 * k;
            m.RiverFormulaB1(s, p) = m.RiverFormulaB2(s, p) = m.RiverFormulaB3(s, p) = 30;
            m.RiverFormulaN1(s, p) = m.RiverFormulaN2(s, p) = m.RiverFormulaN3(s, p) = 0.75f;
            m.RiverFormulaM1(s, p) = m.RiverFormulaM2(s, p) = m.RiverFormulaM3(s, p) = 1;
            m.RiverReturnPeriod(s, p) = 50;
            m.RiverRain48(s, p) = 250;
            m.RiverRain72(s, p) = 280;
            m.RiverRainLong(s, p) = 300;
        }
    m.RiverRainOwnUsed = 1;
    report::PrintCalcConditions(pp, 2, report::ReportPages());
}

void Sketches(report::PagePrinter& pp, Model& m)
{
    m.PrintLineNo = 2;
    for (const float tc : {10.0f, 30.0f, 50.0f, 60.0f}) {
        // as the calculation conditions call it: after its title line and one advance, and the next
        // text one line below it
        m.PrintText = "           三角形単位図法";
        pp.prnText({.x = m.PrintLeftMm, .y = m.PrintTopMm + 5.0f * static_cast<float>(m.PrintLineNo), .text = m.PrintText});
        m.PrintLineNo += 1;
        m.ArrivalTime(1, 1) = tc;
        report::PrintRunoffFormula(pp, 22);
        m.PrintLineNo += 1;
        m.PrintText = "  (3)放流施設の条件";
        pp.prnText({.x = m.PrintLeftMm, .y = m.PrintTopMm + 5.0f * static_cast<float>(m.PrintLineNo), .text = m.PrintText});
        m.PrintLineNo += 2;
    }
    // each sketch after the 6 free lines its caller keeps
    m.LatRiverInfluence(1, 1) = kYesCode;
    pp.pageCheck(6, 0);
    report::DrawLateralSchematic(pp);
    m.PrintLineNo += 2;
    m.LatRiverInfluence(1, 1) = 2;
    pp.pageCheck(6, 0);
    report::DrawLateralSchematic(pp);
}

struct PdfCase {
    const char* name;
    bool landscape;
    std::vector<int> ponds;
    void (*draw)(report::PagePrinter&, Model&);
};

class ConditionBlocksPdf : public ::testing::TestWithParam<PdfCase> {};

TEST_P(ConditionBlocksPdf, WordsInsideTheAreaAndApart)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    const PdfCase& c = GetParam();
    const QtTextMetrics metrics;
    const testing::WrittenPdf pdf(Pages(metrics, c.landscape, c.ponds, c.draw), std::string("blocks_") + c.name);
    ASSERT_TRUE(pdf.written()) << pdf.error();
    EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(MainReport, ConditionBlocksPdf,
                         ::testing::Values(PdfCase{"BasinsPortrait", false, {1}, MixedBasins},
                                           PdfCase{"BasinsNetworkPortrait", false, {4, 2, 1}, MixedBasins},
                                           PdfCase{"BasinsNetworkLandscape", true, {4, 2, 1}, MixedBasins},
                                           PdfCase{"ModelsNetworkPortrait", false, {4, 1}, ModelBasins},
                                           PdfCase{"ModelsNetworkLandscape", true, {4, 1}, ModelBasins},
                                           PdfCase{"RiverRainPortrait", false, {3, 1}, RiverRainfall},
                                           PdfCase{"RiverRainLandscape", true, {3, 1}, RiverRainfall},
                                           PdfCase{"RiverRainOnePond", false, {1}, RiverRainfall},
                                           PdfCase{"SketchesPortrait", false, {1}, Sketches},
                                           PdfCase{"SketchesLandscape", true, {1}, Sketches}),
                         [](const ::testing::TestParamInfo<PdfCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvo::gui
