// The axis scale (step factor by magnitude, divisions with half a division above the data) and the
// default axis limits of the current pond's result graphs.
#include <gtest/gtest.h>

#include "core/model/modelalloc.h"
#include "report/print/graphaxes.h"

namespace kelvo::report {
namespace {

struct ScaleCase {
    double range;
    float tick;
    float divisions;
};

// The worked scales: the exact bounds (0.1, 1, 1000) take their own factor, the others the row
// below them; n = R / T rounded half up, plus one.
const ScaleCase kScales[] = {
    {0, 0.0005f, 1},   {0.03, 0.0005f, 61}, {0.1, 0.002f, 51}, {0.35, 0.005f, 71},   {1, 0.02f, 51},
    {1.0001, 0.1f, 11}, {3.7, 0.1f, 38},     {10.5, 1, 12},     {24, 1, 25},          {120, 5, 25},
    {1000, 20, 51},    {1e6, 2000, 501},    {10, 0.2f, 51},    {37.3, 1, 38},        {37.6, 1, 39},
};

TEST(GraphScaleStep, DivisionsAndTickFollowTheSpansMagnitude)
{
    for (const ScaleCase& c : kScales) {
        SCOPED_TRACE(c.range);
        const AxisScale a = ScaleAxis(c.range, 60.0f);
        EXPECT_FLOAT_EQ(a.tickValue, c.tick);
        EXPECT_FLOAT_EQ(a.divisions, c.divisions);
        EXPECT_FLOAT_EQ(a.roundedUnits, c.divisions / 10.0f);
        EXPECT_FLOAT_EQ(a.divisionLength, 60.0f / c.divisions);
        EXPECT_NEAR(a.length, 60.0f, 1e-4f);  // mm
    }
}

TEST(GraphScaleStep, WritesTheScaleOfTheModelsAxis)
{
    Model m;
    m.AxisDataRange = 3.7;
    GraphScaleStep(m, 150.0f);
    EXPECT_FLOAT_EQ(m.AxisTickValue, 0.1f);
    EXPECT_FLOAT_EQ(m.AxisDivisions, 38);
    EXPECT_FLOAT_EQ(m.ScaleDivisionLength, 150.0f / 38);
}

// One pond: bottom 10.3 m, crest 12.45 m (two facilities, slot 3), emptying 725 min, no cases.
class SyokichiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.StageCount = 1;
        m.MaxPondsPerStage = 1;
        m.RiverConditions = 2;
        ModelAlloc(m);
        m.CurStage = 1;
        m.CurPond = 1;
        m.PaperOrientation = kPaperPortrait;
        m.PondType(1, 1) = 1;
        m.HvPitchH(1, 1, 1) = 10.3;
        m.OutletFacilityCount(1, 1) = 2;
        m.OutletEntryLevel(1, 1, 3) = 12.45;
        m.PondEmptyTimeMax(1, 1) = 725;
        m.PeakRain = 12.5;
        m.PeakInflow(1, 1) = 3.7;
        m.CaseHMax.growLast(5);
        m.RiverLevelAtStep.growLast(20);
    }
    Model m;
};

TEST_F(SyokichiTest, PlainPondScalesFromTheSpillwayCrest)
{
    const GraphAxisLimits g = Syokichi(m);
    // 725 min = 12.08 h -> 12.1 -> 12 h; span 12 -> T 1, 13 divisions
    EXPECT_FLOAT_EQ(m.GraphHours, 12);
    EXPECT_FLOAT_EQ(g.hourMax, 13);
    EXPECT_FLOAT_EQ(g.rainMax, 14);  // 12.5 -> T 1, Int(13.5 + 0.5) = 14 divisions
    // level: foot Int(10.3) = 10, span 2.45 -> T 0.1, 26 divisions -> 12.6
    EXPECT_EQ(m.AxisStart, 10);
    EXPECT_FLOAT_EQ(g.levelMin, 10);
    EXPECT_NEAR(g.levelMax, 12.6f, 1e-5f);
    EXPECT_NEAR(g.flowMax, 3.8f, 1e-5f);  // 3.7 -> T 0.1, 38 divisions
    // the portrait axis lengths stay in the model; the discharge axis was scaled last
    EXPECT_FLOAT_EQ(m.PrintPosX, 150);
    EXPECT_FLOAT_EQ(m.PrintPosY, 30);
    EXPECT_FLOAT_EQ(m.GraphHeightAMm, 30);
    EXPECT_FLOAT_EQ(m.GraphHeightBMm, 60);
    EXPECT_FLOAT_EQ(m.ScaleDivisionLength, 60.0f / 38);
}

TEST_F(SyokichiTest, HoursRoundHalvesToEvenAfterTheTenth)
{
    struct Case {
        float minutes;
        float hours;
    };
    // 150 min = 2.5 h -> 2; 210 min = 3.5 h -> 4; 120.6 min = 2.01 h stays 2.0 -> 2; 121 min -> 2.1 -> 2
    for (const Case c : {Case{150, 2}, Case{210, 4}, Case{120.6f, 2}, Case{121, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.minutes);
        m.PondEmptyTimeMax(1, 1) = c.minutes;
        Syokichi(m);
        EXPECT_FLOAT_EQ(m.GraphHours, c.hours);
    }
}

TEST_F(SyokichiTest, NoRainOrInflowScalesAsASpanOfOne)
{
    m.PeakRain = 0;
    m.PeakInflow(1, 1) = -1;
    const GraphAxisLimits g = Syokichi(m);
    EXPECT_NEAR(g.rainMax, 1.02f, 1e-6f);  // T 0.02, 51 divisions
    EXPECT_NEAR(g.flowMax, 1.02f, 1e-6f);
}

TEST_F(SyokichiTest, PrintedSelectedCasesRaiseTheLevelTop)
{
    m.SectionCaseCount(1, 1) = 3;
    m.HydroFileCase(1, 1) = 2;
    for (int k = 1; k <= 3; ++k) m.CaseSelect(1, 1, k) = 1;
    m.CaseHMax(1, 1, 1) = 13.05;
    m.CaseHMax(1, 1, 2) = 12.75;
    m.CaseHMax(1, 1, 3) = 14.95;
    m.CaseSelect(1, 1, 3) = 2;  // set aside: never counts

    m.OrificeCaseMode = 1;  // every case printed: 13.05 -> span 3.05, 32 divisions
    EXPECT_NEAR(Syokichi(m).levelMax, 13.2f, 1e-5f);
    m.OrificeCaseMode = 2;  // only the hydrograph's case 2: 12.75 -> span 2.75, 29 divisions
    EXPECT_NEAR(Syokichi(m).levelMax, 12.9f, 1e-5f);
}

TEST_F(SyokichiTest, RiverLevelsWidenTheLevelAxis)
{
    m.RiverConditions = 1;
    m.RiverLevelInfluence(1, 1) = 1;
    m.RoutingResultStep = 60;  // 725 / 60 = 12.08 -> steps 1..12
    m.RiverLevelAtStep(1, 1, 1) = 8.6;   // below the bottom: the foot goes to 8
    m.RiverLevelAtStep(1, 1, 12) = 13.4; // above the crest
    m.RiverLevelAtStep(1, 1, 13) = 20;   // beyond the emptying time: not looked at
    GraphAxisLimits g = Syokichi(m);
    EXPECT_FLOAT_EQ(g.levelMin, 8);
    EXPECT_NEAR(g.levelMax, 13.5f, 1e-5f);  // span 5.4 -> T 0.1, 55 divisions

    m.RoutingResultStep = 0;  // no step beyond the first is scanned
    g = Syokichi(m);
    EXPECT_FLOAT_EQ(g.levelMin, 8);
    EXPECT_NEAR(g.levelMax, 12.6f, 1e-5f);  // crest 12.45: span 4.45, Int(45.5 + 0.5) = 46 divisions

    m.RiverLevelInfluence(1, 1) = 2;  // no influence: the pond alone
    g = Syokichi(m);
    EXPECT_FLOAT_EQ(g.levelMin, 10);
}

TEST_F(SyokichiTest, LateralPondTopsAtItsLevelTableAndLandscapeAxesAreLonger)
{
    m.ProductMode = kProductLateral;
    m.PondType(1, 1) = 11;
    m.LevelTableRowCount(1, 1) = 4;
    m.HvPitchH(1, 1, 4) = 11.2;
    m.PaperOrientation = kPaperLandscape;
    const GraphAxisLimits g = Syokichi(m);
    EXPECT_NEAR(g.levelMax, 11.3f, 1e-5f);  // span 1.2 -> T 0.1, 13 divisions
    EXPECT_FLOAT_EQ(m.PrintPosX, 235);
    EXPECT_FLOAT_EQ(m.GraphHeightBMm, 50);
    EXPECT_FLOAT_EQ(m.ScaleDivisionLength, 50.0f / 38);

    m.ProductMode = kProductNetwork;  // type 11 in the first product mode: an ordinary pond
    EXPECT_NEAR(Syokichi(m).levelMax, 12.6f, 1e-5f);
}

}  // namespace
}  // namespace kelvo::report
