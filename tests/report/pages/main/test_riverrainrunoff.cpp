// The river-use rain and runoff tables: one pond's pages against the approved text, the rain of an
// interval on a printed row although the rows of the earlier intervals are skipped, and the ponds
// listed for the final pond of a network.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/model/modelalloc.h"
#include "report/pages/main/riverrainrunoff.h"
#include "report/pages/main/timerows.h"
#include "report/print/pageprinter.h"
#include "report/pages/reportpages.h"
#include "tests/report/pagebench.h"
#include "tests/report/pages/main/printareamargins.h"
#include "tests/report/pages/main/routingfixture.h"

namespace kelvo::report {
namespace {

using testing::FillRoutingFixture;
using testing::PageBench;
using testing::RoutingFixture;

bool Has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// `stages` x `ponds` ponds, each with a one-hour design river rainfall in 10-minute blocks from
// a = 3000, b = 30, n/m = 1 (fr 0.8, Ar 9 ha), 40 river steps of 5 minutes printed every 15 minutes,
// the river flow peaking at step 30 and the river rain of block c being c mm.
void RiverModel(Model& m, int stages = 1, int ponds = 1)
{
    FillRoutingFixture(m, RoutingFixture{.stages = stages, .ponds = ponds, .steps = 40, .deltaT = 5, .printPitch = 15});
    m.RiverConditions = kYesCode;
    ModelAlloc2(m);
    m.FormulaForm = kFormulaFormGeneral;
    m.RunoffMethod = kRunoffRational;
    m.RoundFactor4 = 10000;
    m.HeadingNumber = 5;
    m.LastPrintItem = 4;
    m.CurStage = static_cast<int16_t>(stages);
    m.PrintStage = static_cast<int16_t>(stages);
    constexpr int kSteps = 40;
    m.RiverFlow.growLast(kSteps + 1);
    m.RiverStepRain.growLast(kSteps + 1);
    m.RiverStepMeanIntensity.growLast(kSteps + 1);
    for (int s = 1; s <= stages; ++s) {
        m.RiverStepCount(s) = kSteps;
        for (int p = 1; p <= ponds; ++p) {
            m.RiverHyetoShape(s, p) = kHyetoShapeCentral;
            m.RiverRainPitch(s, p) = 10;
            m.RiverRainHours(s, p) = 1;
            m.RiverDurationMode(s, p) = 2;
            m.RiverFormulaMerge(s, p) = 1;
            m.RiverFormulaJunction(s, p) = 60;
            m.RiverFormulaA3(s, p) = 3000;
            m.RiverFormulaB3(s, p) = 30;
            m.RiverFormulaN3(s, p) = 1;
            m.RiverFormulaM3(s, p) = 1;
            m.RiverTiUnitFactor(s, p) = 1;
            m.RiverTiUnitText(s, p) = "分";
            m.RiverBasinCoefMean(s, p) = 0.8f;
            m.RiverBasinAreaTotal(s, p) = 9;
            for (int i = 1; i <= kSteps; ++i) {
                m.RiverFlow(s, p, i) = std::max(0.0, 2.0 - std::abs(i - 30) * 0.1);
                m.RiverStepRain(s, p, i) = i;
                m.RiverStepMeanIntensity(s, p, i) = 6.0 * i;
            }
        }
    }
}

TEST(PrintRiverRainRunoffTable, IsTheProgramsRiverPage)
{
    EXPECT_TRUE(static_cast<bool>(ReportPages().PrintRiverRainRunoffTable));
}

// The design rows: r(10) = 3000 / 40 = 75, Q = Int(0.8 x 75 x 9 / 360 x 10000 + 0.5) / 10000 = 1.5;
// the time table thins to every third step outside steps 20..40; each printed row holds the rain
// of the 10-minute blocks that ended since the row before and their mean intensity: the row at 15
// minutes the first block's (1 mm, 6 mm/hr), the row at 30 minutes the second's and third's
// (2 + 3 mm, (12 + 18) / 2 mm/hr), so that no block's rain is left out; the heading and a note say
// so.
TEST(PrintRiverRainRunoffTable, OnePondPages)
{
    PageBench bench;
    Model& m = bench.model();
    RiverModel(m);
    PrintRiverRainRunoffTable(bench.printer(), ReportPages());
    EXPECT_EQ(bench.canvas().pageCount(), 2);
    const std::string d1 = bench.canvas().dump(1), d2 = bench.canvas().dump(2);
    EXPECT_TRUE(Has(d1, "\"5. 河川用の時間・雨量・降雨強度・流出量\""));
    EXPECT_TRUE(Has(d1, "\"  ○河川用の基本ハイドロ及び流量等\""));
    EXPECT_TRUE(Has(d1, "\"   75.0000\""));
    EXPECT_TRUE(Has(d1, "\"   1.500\""));
    EXPECT_TRUE(Has(d1, "\"InとQを対象波形に並べ替えたものが次頁のRiとQoである。\""));
    EXPECT_TRUE(Has(d2, "\"  ○河川用の時間・雨量・降雨強度・流出量 \""));
    EXPECT_TRUE(Has(d2, "\"    計算は5(分)毎に行っていますが､出力はピーク時間前後を除き15(分)毎に行っています\""));
    EXPECT_TRUE(Has(d2, "\"  1.000\"")) << "the first block's rain on the row at 15 minutes";
    EXPECT_TRUE(Has(d2, "\"  6.000\"")) << "its intensity";
    EXPECT_TRUE(Has(d2, "\"  5.000\"")) << "the second and third blocks' rain on the row at 30 minutes";
    EXPECT_TRUE(Has(d2, "\" 15.000\"")) << "their mean intensity";
    EXPECT_TRUE(Has(d2, "\"区間雨量\""));
    // the note, too wide for the portrait line, breaks before its bracket
    EXPECT_TRUE(Has(d2, "\"    区間雨量R:前の行の時刻より後､この行の時刻までに終わる降雨時間間隔の雨量の計\""));
    EXPECT_TRUE(Has(d2, "\"    (Riはその平均)\""));
    EXPECT_EQ(bench.approve("riverrainrunoff"), "");
}

// The final pond of two stages lists every pond whose river level is computed from the river flow,
// each under its heading; the entered-level pond is left out.
TEST(PrintRiverRainRunoffTable, ListsTheMarkedPondsOfTheNetwork)
{
    PageBench bench;
    Model& m = bench.model();
    RiverModel(m, 2, 2);
    m.PondRiverMark(1, 1) = kRiverMarkOwnRain;
    m.PondRiverMark(1, 2) = kRiverMarkEntered;
    m.PondRiverMark(2, 1) = kRiverMarkPondRain;
    PrintRiverRainRunoffTable(bench.printer(), ReportPages());
    const std::string d = bench.dump();
    EXPECT_TRUE(Has(d, "\"    1段目①(Pond11)\""));
    EXPECT_FALSE(Has(d, "\"    1段目②(Pond12)\""));
    EXPECT_TRUE(Has(d, "\"    2段目①(Pond21)(最終池)\""));
    EXPECT_EQ(m.CurStage, 2);
    EXPECT_EQ(m.CurPond, 1);
}

// On landscape paper the river section, of one pond and of the ponds of a network, stands centred by
// the wider of its tables: equal margins to the printable width over its sheets, the left edge put
// back afterwards; on portrait paper it starts at the left edge.
TEST(PrintRiverRainRunoffTable, CentredOnLandscapePaper)
{
    struct Case {
        int stages, ponds;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 2}}) {
        for (const bool landscape : {true, false}) {
            SCOPED_TRACE(std::to_string(c.stages) + " stages" + (landscape ? " landscape" : " portrait"));
            PageBench bench(testing::PageBenchSetup{.landscape = landscape});
            Model& m = bench.model();
            RiverModel(m, c.stages, c.ponds);
            if (c.stages > 1) {
                m.PondRiverMark(1, 1) = kRiverMarkOwnRain;
                m.PondRiverMark(2, 1) = kRiverMarkPondRain;
            }
            const float left = m.PrintLeftMm;
            PrintRiverRainRunoffTable(bench.printer(), ReportPages());
            EXPECT_EQ(m.PrintLeftMm, left);
            const testing::PrintAreaMargins g = testing::MarginsOf(bench.canvas().document(), m);
            if (landscape) {
                EXPECT_GT(g.left, 10);
                EXPECT_NEAR(g.left, g.right, 1.0);
            } else {
                EXPECT_NEAR(g.left, 0, 0.01);
            }
        }
    }
}

}  // namespace
}  // namespace kelvo::report
