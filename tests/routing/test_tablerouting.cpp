// Routing through the level-discharge-storage table: the progress value, the end of a run (cut-off
// mark, end time, empty time, early ends), the river level search, the HWL hold of small and large
// floods, conservation of volume, agreement with an independent level-pool solution, the facility
// discharges at a routed level, the step corrections, the rectangular spillway weir, the peak step
// and the state carried between runs.
#include "core/routing/tablerouting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/routing/facilitydischarges.h"
#include "core/routing/hqtable.h"
#include "core/routing/tablecorrections.h"
#include "tests/routing/pond_fixture.h"

namespace kelvo {
namespace {

constexpr double kTolFlow = 1e-9;   // m3/s: discharges already rounded to 0.0001
constexpr double kTolLevel = 1e-9;  // m: levels already rounded to 0.001 or 0.0001
constexpr int kTableRows = 400;     // rows the test sizes the level-discharge-storage table for

struct SlotSetup {
    int16_t kind;
    double level;
    float bl = 0, dl = 0;
    double c1 = 0;
    float c2 = 0, m2 = 0, lenN = 0;
};

// A prismatic pond: constant area from `bottom` to `top`, refined rows every `rowStep` m. Facility
// 1 lies at the bottom unless a test says otherwise; the spillway crest is the HWL.
struct PondSetup {
    double bottom = 10.0, top = 12.1, area = 1000.0, rowStep = 0.1;
    std::vector<SlotSetup> facilities = {{kOutletRectOrifice, 10.0, 0.3f, 0.3f, 0.6, 1.8f}};
    SlotSetup spillway{kOutletRectOrifice, 12.0, 5.0f, 0.5f, 0.6, 1.8f};
    float pitch = 0.05f;            // DischargePitch (m)
    double circumference = 130.0;   // PondCircumference (m)
    int16_t flowDecimals = 1;       // 1 four decimals (corrections on), 2 three decimals
};

// Model of one pond and one case, ready for TableRouting: settings, routing copy of the outlets,
// refined level table, inflow series, per-step tables and the level-discharge-storage table (built
// by the table builder).
void SetUpPond(Model& m, const PondSetup& s, const std::vector<double>& inflow)
{
    fixture::SizeOnePond(m);
    m.RoutingOption = kRoutingTable;
    m.FlowDecimals = s.flowDecimals;
    m.FlowRoundFactor = s.flowDecimals == 1 ? 10000.0f : 1000.0f;
    m.RoundFactor4 = 10000;
    m.CircularOrificeCalc = kCircularAsSquare;
    m.OrificeRaiseRule = 0;
    m.RiverConditions = kRiverConditionsOff;
    m.DeltaT = 1.0f;
    m.RoutingResultStep = 1.0f;
    m.CalcCutoffCode = 1;
    m.RainDurationMin = 90.0f;
    m.RainEndStep = 91;
    m.DataVersion(1, 1) = 6.02f;
    m.HyetoShape(1, 1) = kHyetoShapeCentral;
    m.PondType(1, 1) = kPondTypeRegulatingStorage;
    m.CombinedUse(1, 1) = kCombinedWithOthers;
    m.PondFacilityClass(1, 1) = kFacilityClassStorage;
    m.HvInputMode(1, 1) = kHvLevelArea;
    m.SectionCaseCount(1, 1) = 1;
    m.RiverLevelInfluence(1, 1) = kNoCode;

    const int n = static_cast<int>(s.facilities.size());
    m.OutletFacilityCount(1, 1) = static_cast<int16_t>(n);
    auto put = [&](int k, const SlotSetup& x) {
        fixture::SetRoutingSlot(m, k, x.kind, x.level, x.bl, x.dl, x.c1, x.c2);
        m.OutletRtM2(1, 1, k, 1) = x.m2;
        m.OutletRtLenN(1, 1, k, 1) = x.lenN;
    };
    for (int k = 1; k <= n; ++k) put(k, s.facilities[static_cast<std::size_t>(k - 1)]);
    put(n + 1, s.spillway);
    m.PondHWL(1, 1) = s.spillway.level;
    m.PondCircumference(1, 1) = s.circumference;
    m.SedimentLevel(1, 1) = s.bottom;

    const int rows = static_cast<int>(std::lround((s.top - s.bottom) / s.rowStep)) + 1;
    m.HvPitchH.growLast(rows);
    m.HvPitchA.growLast(rows);
    m.HvPitchV.growLast(rows);
    m.HvUsedH.growLast(rows);
    for (int r = 1; r <= rows; ++r) {
        const double h = s.bottom + (r - 1) * s.rowStep;
        m.HvPitchH(1, 1, r) = h;
        m.HvPitchA(1, 1, r) = s.area;
        m.HvPitchV(1, 1, r) = s.area * (h - s.bottom);
        m.HvUsedH(1, 1, r) = h;
    }
    m.LevelTableRowCount(1, 1) = static_cast<int16_t>(rows);
    m.HvUsedRowCountBase(1, 1) = static_cast<int16_t>(rows);
    m.DischargePitch(1, 1) = s.pitch;
    m.HqTableRowCount(1, 1) = kTableRows;

    const int steps = static_cast<int>(inflow.size());
    m.PondStepCount(1, 1) = steps;
    m.PondInflowSeries.growLast(steps);
    m.PondInfilSeries.growLast(steps);
    m.RiverLevelAtStep.growLast(steps);
    m.PondSummarySeries.growLast(steps);
    double peak = 0;
    for (int t = 1; t <= steps; ++t) {
        m.PondInflowSeries(1, 1, t) = inflow[static_cast<std::size_t>(t - 1)];
        peak = std::max(peak, inflow[static_cast<std::size_t>(t - 1)]);
    }
    m.PeakInflow(1, 1) = peak;
    fixture::SizeResultTables(m, n + 5, steps, 1);
    m.HqLevel.redim({1, kTableRows});
    m.HqVolume.redim({1, kTableRows});
    m.HqDischarge.redim({1, 2, n + 3, kTableRows});
    LevelDischargeTable(m);
}

// Inflow (m3/s) rising linearly from 0 at step 1 to `peak` at `peakStep`, back to 0 at `endStep`.
std::vector<double> Triangle(int steps, double peak, int peakStep, int endStep)
{
    std::vector<double> q(static_cast<std::size_t>(steps), 0.0);
    for (int t = 1; t <= steps; ++t) {
        double v = 0;
        if (t <= peakStep) {
            v = peak * (t - 1) / (peakStep - 1);
        } else if (t < endStep) {
            v = peak * (endStep - t) / (endStep - peakStep);
        }
        q[static_cast<std::size_t>(t - 1)] = v;
    }
    return q;
}

std::vector<double> Constant(int steps, double q)
{
    std::vector<double> v(static_cast<std::size_t>(steps), q);
    v[0] = 0;
    return v;
}

// 10-minute steps, the rain lasting the whole inflow series (set up by SetUpPond).
void AtTenMinuteSteps(Model& m)
{
    m.DeltaT = 10.0f;
    m.RoutingResultStep = 10.0f;
    m.RainDurationMin = 10.0f * static_cast<float>(m.PondStepCount(1, 1));
    m.RainEndStep = m.PondStepCount(1, 1) + 1;
}

// An entered river at `level` (m) over every step, acting on the outlets by the head formula
// `formula`.
void EnterRiver(Model& m, double level, int16_t formula = kRiverHeadSluiceGate)
{
    m.RiverConditions = kRiverConditionsOn;
    m.RiverLevelInfluence(1, 1) = kYesCode;
    m.RiverLevelMethod(1, 1) = kRiverLevelEntered;
    m.RiverHeadFormula = formula;
    for (int t = 1; t <= m.PondStepCount(1, 1); ++t) m.RiverLevelAtStep(1, 1, t) = level;
}

std::vector<int> Route(Model& m)
{
    RecordingProgress progress;
    TableRouting(m, progress);
    return progress.values;
}

// --- progress -----------------------------------------------------------------------------------

struct ProgressCase {
    int steps;
    int16_t cutoffCode;
    std::vector<int> first;  // values of steps 2, 3, ..
};

class TableRoutingProgress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(TableRoutingProgress, ReachesHundredAtAThirdOfTheCutoffSpanAndStays)
{
    const ProgressCase& pc = GetParam();
    Model m;
    SetUpPond(m, PondSetup{}, Constant(pc.steps, 0.2));
    m.CalcCutoffCode = pc.cutoffCode;
    m.RainDurationMin = 1000.0f;  // the rain outlasts the run: no step ends it
    const std::vector<int> values = Route(m);
    ASSERT_EQ(values.size(), static_cast<std::size_t>(pc.steps - 1));  // once per step 2..steps
    for (std::size_t i = 0; i < pc.first.size(); ++i) EXPECT_EQ(values[i], pc.first[i]) << "step " << i + 2;
    // From step PondStepCount / (3 x code) on the value is 100.
    const int full = pc.steps / (3 * pc.cutoffCode);
    for (int t = full; t <= pc.steps; ++t) EXPECT_EQ(values[static_cast<std::size_t>(t - 2)], 100) << "step " << t;
}

// 24 steps, code 1: span 8 steps, value t / 8 x 100: 25, 37.5 -> 38, 50, 62.5 -> 62 (halves to
// even), 75, 87.5 -> 88, 100 at step 8. 60 steps, code 2: span 10 steps, value 10 t, 100 at step 10.
INSTANTIATE_TEST_SUITE_P(TableRouting, TableRoutingProgress,
                         ::testing::Values(ProgressCase{24, 1, {25, 38, 50, 62, 75, 88, 100}},
                                           ProgressCase{60, 2, {20, 30, 40, 50, 60, 70, 80, 90, 100}}));

// --- end of a run ---------------------------------------------------------------------------------

TEST(TableRouting, RunStillMovingAtTheLastStepIsMarkedAndEndsAtThatStep)
{
    // A steady inflow of 0.5 m3/s fills the pond for all 58 steps of 0.25 min; the rain (100 min)
    // outlasts the run. CaseEndTime = Int(0.25 x 58 + 0.5) = Int(15.0) = 15.
    Model m;
    SetUpPond(m, PondSetup{}, Constant(58, 0.5));
    m.DeltaT = 0.25f;
    m.RoutingResultStep = 0.25f;
    m.RainDurationMin = 100.0f;
    Route(m);
    EXPECT_EQ(m.CaseStepCount(1, 1, 1), 58);
    EXPECT_EQ(m.RoutedStepCount, 58);
    EXPECT_GT(m.ResLevel(58, 1), m.ResLevel(57, 1));
    EXPECT_EQ(m.SectionCutoffMark(1, 1, 1), "*");
    EXPECT_EQ(m.CaseEndTime(1, 1, 1), 15.0f);
    EXPECT_EQ(m.CaseEmptyTime(1, 1, 1), 15.0f);
}

TEST(TableRouting, FacilityAtTheHwlLeavesNoCutoffMark)
{
    // Facility 1 at the spillway crest: the table is the degenerate one of equal levels
    // (OutletLevelsEqual 1), so the run to the last step leaves the mark empty; the end time is
    // still Int(1 x 30 + 0.5) = 30.
    Model m;
    PondSetup s;
    s.facilities = {{kOutletRectOrifice, 12.0, 0.3f, 0.3f, 0.6, 1.8f}};
    SetUpPond(m, s, Constant(30, 0.5));
    m.RainDurationMin = 100.0f;
    Route(m);
    ASSERT_EQ(m.OutletLevelsEqual(1, 1), 1);
    EXPECT_EQ(m.CaseStepCount(1, 1, 1), 30);
    EXPECT_EQ(m.SectionCutoffMark(1, 1, 1), "");
    EXPECT_EQ(m.CaseEndTime(1, 1, 1), 30.0f);
}

struct EndCase {
    const char* name;
    int16_t hyetoShape;
    int16_t pondType;
    int32_t expectedSteps;
    float expectedEnd;    // CaseEndTime (min)
    float expectedEmpty;  // CaseEmptyTime (min, or h for pond types 7 and 8)
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class TableRoutingEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(TableRoutingEnds, EmptyPondEndsOnlyAfterTheRain)
{
    // No inflow at all: the pond stays empty at the level of facility 1 (every step drains). Rain of
    // 10 min (design storm) or a recorded rainfall ending at step 15 (JisekiDurationMin 14 min).
    const EndCase& ec = GetParam();
    Model m;
    SetUpPond(m, PondSetup{}, std::vector<double>(100, 0.0));
    m.HyetoShape(1, 1) = ec.hyetoShape;
    m.PondType(1, 1) = ec.pondType;
    m.RainDurationMin = 10.0f;
    m.RainEndStep = 15;
    m.JisekiDurationMin = 14.0f;
    Route(m);
    EXPECT_EQ(m.CaseStepCount(1, 1, 1), ec.expectedSteps);
    EXPECT_EQ(m.CaseEndTime(1, 1, 1), ec.expectedEnd);
    EXPECT_FLOAT_EQ(m.CaseEmptyTime(1, 1, 1), ec.expectedEmpty);
    EXPECT_EQ(m.SectionCutoffMark(1, 1, 1), "");
    for (int t = 1; t <= ec.expectedSteps; ++t) EXPECT_NEAR(m.ResLevel(t, 1), 10.0, kTolLevel);
    for (int t = ec.expectedSteps + 1; t <= 100; ++t) EXPECT_EQ(m.ResLevel(t, 1), 0.0) << t;
}

// Design storm: the end test starts at step 11 (1 x 11 > 10), the first step after the rain; step
// 11 lies 10 min after the start, the rain duration itself, so CaseEndTime = Int(10 + 0.5) = 10.
// Pond type 7 reports (10 - 10) / 60 = 0 h.
// Recorded rainfall: the end test starts at RainEndStep 15, 14 min after the start, the rain's end;
// the pond empty there ends at that step's time although its level never changed (d = 0), as the
// design storm's does: 14 min, no cut-off mark. Pond type 8 reports (14 - 14) / 60 = 0 h. (A step
// later, 15 min, named a row the run does not have: the report printed it as zeros, the level 0 m.)
INSTANTIATE_TEST_SUITE_P(TableRouting, TableRoutingEnds,
                         ::testing::Values(EndCase{"design", 2, 1, 11, 10.0f, 10.0f},
                                           EndCase{"designType7", 2, 7, 11, 10.0f, 0.0f},
                                           EndCase{"recorded", 5, 1, 15, 14.0f, 14.0f},
                                           EndCase{"recordedType8", 5, 8, 15, 14.0f, 0.0f}),
                         [](const ::testing::TestParamInfo<EndCase>& i) { return std::string(i.param.name); });

TEST(TableRouting, EmptiedPondEndsWithTheTimeOfThePreviousStep)
{
    // A flood of 1 m3/s for 10 min (600 m3) drains through the orifice; with the sediment level at
    // 10.3 m (the printed sill of facility 1 at the bottom) the pond counts as empty at 10.3 m. The
    // run ends at the first step whose level (to the millimetre) is back there, with the time of
    // the step before it.
    Model m;
    std::vector<double> in(300, 0.0);
    for (int t = 2; t <= 11; ++t) in[static_cast<std::size_t>(t - 1)] = 1.0;
    SetUpPond(m, PondSetup{}, in);
    m.SedimentLevel(1, 1) = 10.3;
    m.RainDurationMin = 10.0f;
    m.RainEndStep = 11;
    Route(m);
    const int32_t ns = m.CaseStepCount(1, 1, 1);
    ASSERT_LT(ns, 300);
    ASSERT_GT(ns, 12);
    EXPECT_LE(m.ResLevel(ns, 1), 10.3 + kTolLevel);
    EXPECT_GT(m.ResLevel(ns - 1, 1), 10.3);
    EXPECT_EQ(m.CaseEndTime(1, 1, 1), static_cast<float>(ns - 1));
    EXPECT_EQ(m.SectionCutoffMark(1, 1, 1), "");
}

TEST(TableRouting, DrainedStepBeyondTheTableEndsTheRunAsCutOff)
{
    // A step whose storage indication is not positive and whose inflow (5 m3/s) exceeds every total
    // of the table below its last row: the run ends there with the step's level, area and storage
    // left at 0. The pond did not empty, so the end is reported as a cut-off ("*") at the time of
    // the last step whose state was computed: Int(1 x (12 - 1) + 0.5) = 11.
    Model m;
    SetUpPond(m, PondSetup{}, Constant(40, 0.0));
    TableRunState w(m);
    w.Step = 12;
    m.ResLevel(11, 1) = 10.2;
    m.PondInflowSeries(1, 1, 12) = 5.0;
    EXPECT_TRUE(DrainedStep(m, w));
    EXPECT_NEAR(m.ResInflow(12, 1), 5.0, kTolFlow);
    EXPECT_EQ(m.ResLevel(12, 1), 0.0);
    EXPECT_EQ(m.ResStorage(12, 1), 0.0);
    TableRoutingEnd(m, w, 12);
    EXPECT_EQ(m.CaseStepCount(1, 1, 1), 12);
    EXPECT_EQ(m.SectionCutoffMark(1, 1, 1), "*");
    EXPECT_EQ(m.CaseEndTime(1, 1, 1), 11.0f);
}

TEST(TableRouting, ADrainedStepEndsEmptyAndPassesItsInflowThrough)
{
    // A step whose storage indication is not positive: its flows leave the pond nothing even with
    // no outflow at its end. It ends empty at the empty level and passes its inflow (0.1 m3/s)
    // through its orifice, the columns adding up to it. Before, it stood at the level where the
    // table passes 0.1 m3/s (10.324 m) holding that level's 324 m3, which no flow brought, while
    // its columns passed nothing.
    Model m;
    SetUpPond(m, PondSetup{}, Constant(40, 0.0));
    TableRunState w(m);
    w.Step = 5;
    m.PondInflowSeries(1, 1, 5) = 0.1;
    EXPECT_FALSE(DrainedStep(m, w));
    EXPECT_NEAR(m.ResLevel(5, 1), 10.0, kTolLevel);
    EXPECT_EQ(m.ResStorage(5, 1), 0.0);
    EXPECT_EQ(m.ResArea(5, 1), m.ResArea(1, 1));
    EXPECT_NEAR(m.ResInflow(5, 1), 0.1, kTolFlow);
    EXPECT_NEAR(m.RoutingResultTable(1, 5, 1), 0.1, kTolFlow);  // the orifice
    EXPECT_NEAR(m.RoutingResultTable(3, 5, 1), 0.1, kTolFlow);  // the total
}

// --- set-up values written into the model -----------------------------------------------------------

struct SedimentCase {
    float dataVersion;
    double entered;
    double expected;
};

class TableRoutingSediment : public ::testing::TestWithParam<SedimentCase> {};

TEST_P(TableRoutingSediment, SedimentLevelIsRoundedAndOldDataUsesTheBottom)
{
    const SedimentCase& sc = GetParam();
    Model m;
    SetUpPond(m, PondSetup{}, Constant(20, 0.1));
    m.DataVersion(1, 1) = sc.dataVersion;
    m.SedimentLevel(1, 1) = sc.entered;
    Route(m);
    EXPECT_NEAR(m.SedimentLevel(1, 1), sc.expected, kTolLevel);
}

// 6.02: 10.3004 -> Int(10300.4 + 0.5) / 1000 = 10.300; 10.30051 -> Int(10301.01) / 1000 = 10.301. Version 2.22 and older:
// the level of facility 1, 10.0.
INSTANTIATE_TEST_SUITE_P(TableRouting, TableRoutingSediment,
                         ::testing::Values(SedimentCase{6.02f, 10.3004, 10.300}, SedimentCase{6.02f, 10.30051, 10.301},
                                           SedimentCase{2.22f, 10.3, 10.0}, SedimentCase{2.1f, 10.3, 10.0}));

TEST(TableRouting, PondWithoutCombinedUseLosesTheInflowAfterTheRain)
{
    Model m;
    SetUpPond(m, PondSetup{}, Constant(40, 0.2));
    m.CombinedUse(1, 1) = kCombinedNone;
    m.RainDurationMin = 1000.0f;
    m.RainEndStep = 20;
    Route(m);
    for (int t = 2; t <= 20; ++t) EXPECT_EQ(m.PondInflowSeries(1, 1, t), 0.2) << t;
    for (int t = 21; t <= 40; ++t) EXPECT_EQ(m.PondInflowSeries(1, 1, t), 0.0) << t;
}

TEST(TableRouting, PondWithoutOutletSectionPassesItsInflow)
{
    Model m;
    std::vector<double> in = Triangle(30, 1.2, 11, 25);
    SetUpPond(m, PondSetup{}, in);
    m.SectionCaseCount(1, 1) = 0;
    m.PondFacilityClass(1, 1) = kFacilityClassNone;
    for (int t = 1; t <= 30; ++t) m.PondInfilSeries(1, 1, t) = 0.05;
    Route(m);
    EXPECT_EQ(m.NoOutletPond(1, 1), 1);
    EXPECT_EQ(m.CaseStepCount(1, 1, 1), 30);
    EXPECT_NEAR(m.CaseQoMax(1, 1, 1), 1.2, kTolFlow);
    for (int t = 1; t <= 30; ++t) {
        const double q = in[static_cast<std::size_t>(t - 1)];
        EXPECT_EQ(m.ResInflow(t, 1), q);
        EXPECT_EQ(m.RoutingResultTable(2, t, 1), q);
        EXPECT_EQ(m.RoutingResultTable(3, t, 1), q);
        EXPECT_EQ(m.RoutingResultTable(4, t, 1), 0.0);  // facility class 5: no infiltration
        EXPECT_EQ(m.PondInfilSeries(1, 1, t), 0.0);
        EXPECT_EQ(m.PondSummarySeries(1, 1, 1, t), q);
        EXPECT_EQ(m.PondSummarySeries(1, 1, 3, t), 0.0);
    }
}

struct CompositionCase {
    std::vector<SlotSetup> facilities;
    int16_t outletMix, noOrifice;
};

class TableRoutingComposition : public ::testing::TestWithParam<CompositionCase> {};

TEST_P(TableRoutingComposition, FacilityMixOfTheCase)
{
    const CompositionCase& cc = GetParam();
    Model m;
    PondSetup s;
    s.facilities = cc.facilities;
    SetUpPond(m, s, Constant(3, 0.1));
    Route(m);
    EXPECT_EQ(m.OutletMix(1, 1), cc.outletMix);
    EXPECT_EQ(m.NoOrificeCase, cc.noOrifice);
}

const SlotSetup kConstInfil{kOutletConstInfil, 10.0, 0.0f, 11.0f, 0.01};
const SlotSetup kTrenchAtBottom{kOutletTrench, 10.0, 0.0f, 0.0f, 0.001, 0.0f, 0.0f, 10.0f};
const SlotSetup kPumpAtBottom{kOutletPump, 10.0, 0.0f, 11.5f, 0.05};

// OutletMix: 1 all facilities infiltrate (kinds 3, 5), 2 some, 3 none, 4 all pump; NoOrificeCase 1
// when no facility is an orifice (kinds 0..2).
INSTANTIATE_TEST_SUITE_P(TableRouting, TableRoutingComposition,
                         ::testing::Values(CompositionCase{{{kOutletRectOrifice, 10.0, 0.3f, 0.3f, 0.6, 1.8f}}, 3, 2},
                                           CompositionCase{{kConstInfil, kTrenchAtBottom}, 1, 1},
                                           CompositionCase{{{kOutletRectOrifice, 10.0, 0.3f, 0.3f, 0.6, 1.8f}, kTrenchAtBottom}, 2, 2},
                                           CompositionCase{{kPumpAtBottom, kPumpAtBottom}, 4, 1}));

TEST(TableRouting, EnteredTopRowIsTheLowestRefinedRowAtTheTopLevel)
{
    // The used table tops out at 12.1 m; the refined table holds 12.1 twice (rows 22 and 23): row 22.
    Model m;
    SetUpPond(m, PondSetup{}, Constant(3, 0.1));
    m.HvPitchH(1, 1, 23) = 12.1;
    m.HvPitchA(1, 1, 23) = 1000.0;
    m.HvPitchV(1, 1, 23) = 2100.0;
    m.HvPitchH(1, 1, 22) = 12.1;
    m.HvPitchV(1, 1, 22) = 2100.0;
    m.LevelTableRowCount(1, 1) = 23;
    m.HvUsedH(1, 1, 22) = 12.1;
    m.HvUsedRowCountBase(1, 1) = 22;
    Route(m);
    EXPECT_EQ(m.HvEnteredTopRow(1, 1), 22);
}

// --- river level --------------------------------------------------------------------------------

TEST(TableRoutingRiver, SearchedLevelIsATenthOfAMillimetreGridBelowTheSearchCeiling)
{
    // Entered river level 10.2 m (above the orifice's sill 10.0) and the sluice-gate formula: every
    // routed level is a multiple of 0.0001 m and at most Int(10.0) + 11.111 m.
    Model m;
    PondSetup s;
    SetUpPond(m, s, Triangle(120, 1.0, 31, 91));
    EnterRiver(m, 10.2);
    Route(m);
    bool rose = false;
    for (int t = 2; t <= m.CaseStepCount(1, 1, 1); ++t) {
        const double tenths = m.ResLevel(t, 1) * 10000.0;
        EXPECT_NEAR(tenths, std::round(tenths), 1e-6) << t;
        EXPECT_LE(m.ResLevel(t, 1), 21.111 + kTolLevel) << t;
        rose = rose || m.ResLevel(t, 1) > 10.5;
    }
    EXPECT_TRUE(rose);
}

TEST(TableRoutingRiver, SearchStopsElevenPointOneOneOneMetresAboveTheWholeMetres)
{
    // A pond of 10 m2 up to 40 m with 5 m3/s against a river above every gate: one minute brings
    // 150 m3 (15 m), so every trial level up to the last one is reached: 10 + 10 + 1 + 0.1 + 0.01 +
    // 0.001 = 21.111 m.
    Model m;
    PondSetup s;
    s.area = 10.0;
    s.top = 40.0;
    s.rowStep = 1.0;
    s.spillway.level = 39.0;
    SetUpPond(m, s, Constant(3, 5.0));
    EnterRiver(m, 35.0);
    Route(m);
    EXPECT_NEAR(m.ResLevel(2, 1), 21.111, kTolLevel);
    EXPECT_EQ(m.RoutingResultTable(1, 2, 1), 0.0);  // the river stands above the pond: the gate is shut
}

TEST(TableRoutingRiver, AConstantInfiltrationAtTheFloorTakesWhatAnEmptyPondReceives)
{
    // A pond of 1000 m2 whose floor holds a constant infiltration of 0.3 m3/s, under an entered
    // river below the floor, at 10-minute steps: the infiltration passes nothing at its sill and its
    // rate a ten-thousandth above it. While the inflow stays below the rate and once the pond has
    // drained, the pond is empty and the infiltration takes its inflow; in between the pond fills.
    // Every step's storage is what the level printed holds (within half a millimetre), and no step
    // ends empty passing less than its inflow.
    Model m;
    PondSetup s;
    s.facilities = {{kOutletConstInfil, 10.0, 0.0f, 0.0f, 0.3}};
    SetUpPond(m, s, Triangle(40, 0.6, 9, 25));
    AtTenMinuteSteps(m);
    EnterRiver(m, 9.0);
    Route(m);
    bool filled = false;
    for (int t = 2; t <= m.CaseStepCount(1, 1, 1); ++t) {
        const double v = m.ResStorage(t, 1), h = m.ResLevel(t, 1);
        EXPECT_NEAR(v, s.area * (h - s.bottom), s.area * 0.0005 + 0.001) << "step " << t << " at " << h << " m";
        const double inflow = m.PondInflowSeries(1, 1, t);
        if (v == 0 && inflow > 0) {
            EXPECT_NEAR(m.ResInflow(t, 1), inflow, 1e-4) << "step " << t;
        }
        filled = filled || h > 10.1;
    }
    EXPECT_TRUE(filled);
}

// --- HWL hold -----------------------------------------------------------------------------------

// A pond of 100 m2 from 10.0 to 10.6 m with its HWL at 10.5 (second-last refined row) and a small
// orifice; a long steady inflow fills it.
PondSetup SmallPond()
{
    PondSetup s;
    s.area = 100.0;
    s.top = 10.6;
    s.facilities = {{kOutletRectOrifice, 10.0, 0.05f, 0.05f, 0.6, 1.8f}};
    s.spillway = {kOutletRectOrifice, 10.5, 2.0f, 0.5f, 0.6, 1.8f};
    s.pitch = 0.01f;
    return s;
}

constexpr double kHeldLevel = 10.5001;  // PondHWL + 0.0001 m

int HeldSteps(const Model& m)
{
    int held = 0;
    for (int t = 2; t <= m.CaseStepCount(1, 1, 1); ++t)
        if (std::fabs(m.ResLevel(t, 1) - kHeldLevel) < kTolLevel) ++held;
    return held;
}

TEST(TableRoutingCorrections, EveryFloodIsHeldAtTheHwlWithEveryStepsStorageItsContinuity)
{
    // A pond full to its HWL is held there as the direct routing holds it, whatever its flood and
    // whatever digits its flows are printed to: a small flood (0.15 m3/s) and a large one (0.3 m3/s,
    // which rose over the rim before, where the table's straight lines over the rim's overflow,
    // steep from nothing at the HWL, let it pass more than its inflow), the table running one or
    // several rows above the HWL, flows to four and to three decimals. Every step that reaches the
    // HWL stands at 10.5001 m with the HWL's area; the spillway passes the inflow the orifice
    // leaves, so the HWL row's storage (50 m3) stays, on every held step after the one that fills
    // the pond; that one passes what fills the pond to 50 m3 at the end of the next step (the
    // storage of both the continuity of the printed flows), or, where the pond fills within the
    // first half of the step (a large flood into this small pond, 18 m3 a step of 50), holds the
    // 50 m3 with the trapezoid of its step off by no more than half the step times the change of
    // I - O over it; the step that leaves the hold follows the printed flows. The outflow never
    // exceeds the inflow, and the whole run closes its balance.
    struct Case {
        double peak, top;
        int16_t decimals;
    };
    const Case cases[] = {{0.15, 10.6, 1}, {0.15, 11.0, 1}, {0.3, 10.6, 1}, {0.3, 11.0, 1}, {0.15, 10.6, 2}, {0.3, 10.6, 2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "peak " << k.peak << " top " << k.top << " decimals " << k.decimals);
        Model m;
        PondSetup setup = SmallPond();
        setup.top = k.top;
        setup.flowDecimals = k.decimals;
        // the peak to step 40, falling to nothing at step 60: the pond leaves the hold and drains
        std::vector<double> in = Constant(120, k.peak);
        for (std::size_t j = 40; j < in.size(); ++j) in[j] = j < 60 ? k.peak * static_cast<double>(60 - j) / 20 : 0.0;
        SetUpPond(m, setup, in);
        m.RainDurationMin = 1000.0f;
        Route(m);
        ASSERT_GT(HeldSteps(m), 2);
        const double dt30 = static_cast<double>(m.DeltaT) * 30.0;  // s: half the step
        // m3: the flows' rounding to 0.0001 m3/s over the step, and the storage's to 0.001 m3
        const double rounding = 4 * 0.00005 * dt30 + 0.001;
        const int steps = m.CaseStepCount(1, 1, 1);
        int filled = 0, left = 0;
        double inVolume = 0, outVolume = 0, fillBounds = 0;
        for (int t = 2; t <= steps; ++t) {
            const double inflow = m.PondInflowSeries(1, 1, t), outflow = m.RoutingResultTable(3, t, 1);
            const double inPair = m.PondInflowSeries(1, 1, t - 1) + inflow;
            const double outPair = m.RoutingResultTable(3, t - 1, 1) + outflow;
            inVolume += inPair * dt30;
            outVolume += outPair * dt30;
            EXPECT_LE(outflow, k.peak + 1e-12) << t;
            const bool held = m.ResLevel(t, 1) >= 10.5, heldBefore = m.ResLevel(t - 1, 1) >= 10.5;
            // the step that fills the pond: half the step times the change of I - O over it
            const double fillBound = held && !heldBefore
                                         ? std::fabs((inflow - outflow) - (m.PondInflowSeries(1, 1, t - 1) - m.RoutingResultTable(3, t - 1, 1))) * dt30
                                         : 0.0;
            fillBounds += fillBound;
            if (held || heldBefore) {
                EXPECT_NEAR(m.ResStorage(t, 1), m.ResStorage(t - 1, 1) + (inPair - outPair) * dt30, rounding + fillBound) << t;
            }
            if (!held) {
                left += heldBefore ? 1 : 0;
                continue;
            }
            EXPECT_NEAR(m.ResLevel(t, 1), kHeldLevel, kTolLevel) << t;
            EXPECT_NEAR(m.ResArea(t, 1), 100.0, 1e-9) << t;
            // the step's outflow, from which the next step's continuity starts, is the held one
            EXPECT_NEAR(m.ResInflow(t, 1), outflow, 1e-12) << t;
            if (!heldBefore) {
                ++filled;
                EXPECT_LE(m.ResStorage(t, 1), 50.0 + rounding) << t;
                continue;
            }
            const double orifice = m.RoutingResultTable(1, t, 1);
            EXPECT_NEAR(m.ResStorage(t, 1), 50.0, rounding) << t;
            EXPECT_NEAR(m.RoutingResultTable(2, t, 1), inflow - orifice, 1e-9) << t;
            EXPECT_NEAR(outflow, inflow, 1e-9) << t;
        }
        EXPECT_EQ(filled, 1);
        EXPECT_EQ(left, 1);
        EXPECT_NEAR(inVolume - outVolume, m.ResStorage(steps, 1) - m.ResStorage(1, 1), 1e-3 * inVolume + fillBounds);
    }
}

TEST(TableRoutingCorrections, TheStepThatLeavesTheHoldAtTenMinutesKeepsTheStorageItsFlowsLeave)
{
    // The small pond at 10 min steps, its HWL entered in single precision a binary digit below the
    // refined row at 10.7 m: held there, it keeps that row's volume (70 m3), a hair above the
    // storage at the HWL itself. The step that leaves the hold started held, not over the rim: it
    // was sub-stepped from the held outflow (the inflow, which the spillway stops passing at once)
    // and kept the sub-steps' storage, several m3 above what its printed flows leave. Every step
    // after the hold follows its printed flows.
    Model m;
    PondSetup setup = SmallPond();
    setup.top = 10.8;
    setup.spillway.level = static_cast<double>(static_cast<float>(10.7));
    std::vector<double> in = Constant(60, 0.05);
    for (std::size_t j = 10; j < in.size(); ++j) in[j] = j < 20 ? 0.05 * static_cast<double>(20 - j) / 10 : 0.0;
    SetUpPond(m, setup, in);
    AtTenMinuteSteps(m);
    Route(m);
    const double dt30 = static_cast<double>(m.DeltaT) * 30.0;
    const double rounding = 4 * 0.00005 * dt30 + 0.001;  // m3: flows to 0.0001 m3/s, storage to 0.001 m3
    int left = 0;
    for (int t = 2; t <= m.CaseStepCount(1, 1, 1); ++t) {
        const bool heldBefore = m.ResLevel(t - 1, 1) >= m.PondHWL(1, 1);
        if (!heldBefore || m.ResLevel(t, 1) >= m.PondHWL(1, 1)) continue;
        ++left;
        const double flows = (m.PondInflowSeries(1, 1, t - 1) + m.PondInflowSeries(1, 1, t) -
                              m.RoutingResultTable(3, t - 1, 1) - m.RoutingResultTable(3, t, 1)) * dt30;
        EXPECT_NEAR(m.ResStorage(t, 1) - m.ResStorage(t - 1, 1), flows, rounding) << t;
    }
    EXPECT_EQ(left, 1);
}

TEST(TableRoutingCorrections, APondWithAPumpStandingFullLetsOutNoMoreThanItsFlowsBring)
{
    // The small pond at 10-minute steps with a pump beside its orifice (which makes its storage
    // follow the facilities' outflow, checked at every step): filled to the HWL by floods of
    // several sizes, on the falling limb it stands a millimetre below the HWL, where the step's
    // storage by its flows reaches the HWL's volume while the rim's overflow just above it is
    // steep. No step lets out more than the larger of its two inflows, its outflow the step before
    // and the pump's rate: a level that only rises while the inflow exceeds the outflow never
    // passes more by its orifice and spillway (the full pond once let 0.1494 m3/s go against an
    // inflow of 0.0126 and fell 0.41 m in a step).
    for (const double peak : {0.02, 0.03, 0.045, 0.06, 0.08, 0.1}) {
        SCOPED_TRACE(testing::Message() << "peak " << peak);
        Model m;
        PondSetup setup = SmallPond();
        setup.facilities.push_back({kOutletPump, 10.3, 0.0f, 10.1f, 0.002});
        SetUpPond(m, setup, Triangle(60, peak, 11, 25));
        AtTenMinuteSteps(m);
        Route(m);
        bool full = false;
        for (int t = 2; t <= m.CaseStepCount(1, 1, 1); ++t) {
            const double bound = std::max({m.PondInflowSeries(1, 1, t - 1), m.PondInflowSeries(1, 1, t), m.ResInflow(t - 1, 1)});
            EXPECT_LE(m.ResInflow(t, 1), bound + 0.002 + 1e-9) << "step " << t << " at " << m.ResLevel(t, 1) << " m";
            full = full || m.ResLevel(t, 1) >= 10.5;
        }
        EXPECT_TRUE(full);
    }
}

TEST(TableRoutingCorrections, AStepBelowTheRimKeepsTheStorageItsFlowsLeave)
{
    // A pond of 1000 m2 with an orifice of 0.8 m at its floor and its HWL at 12.0 m, at 10-minute
    // steps, filled to just below the HWL by floods of 2.8 to 3 m3/s: a step whose segment ends over
    // the rim is solved again on sub-steps, and where those leave the pond below it (2.88 m3/s) the
    // step is one of the pond below the rim, its storage the one its printed flows leave (the
    // sub-steps' own storage lay off them, by 110 m3 in a pond of 2,759 m2 whose run was refused for
    // its balance). Every step that starts and ends below the HWL adds up.
    for (const double peak : {2.8, 2.84, 2.88, 2.92, 2.96}) {
        SCOPED_TRACE(testing::Message() << "peak " << peak);
        Model m;
        PondSetup setup;
        setup.top = 12.5;
        setup.facilities = {{kOutletRectOrifice, 10.0, 0.8f, 0.8f, 0.6, 1.8f}};
        SetUpPond(m, setup, Triangle(60, peak, 5, 14));
        AtTenMinuteSteps(m);
        Route(m);
        const double dt30 = static_cast<double>(m.DeltaT) * 30.0;
        const double rounding = 4 * 0.00005 * dt30 + 0.001;  // m3: flows to 0.0001 m3/s, storage to 0.001 m3
        for (int t = 2; t <= m.CaseStepCount(1, 1, 1); ++t) {
            if (m.ResLevel(t, 1) >= 12.0 || m.ResLevel(t - 1, 1) >= 12.0) continue;
            const double flows = (m.PondInflowSeries(1, 1, t - 1) + m.PondInflowSeries(1, 1, t) -
                                  m.RoutingResultTable(3, t - 1, 1) - m.RoutingResultTable(3, t, 1)) * dt30;
            EXPECT_NEAR(m.ResStorage(t, 1) - m.ResStorage(t - 1, 1), flows, rounding) << "step " << t;
        }
    }
}

// --- conservation and agreement -------------------------------------------------------------------

// Reference pond: 1000 m2 from 10.0 m, orifice 0.3 m x 0.3 m at the bottom (C1 0.6, C2 1.8) and a
// rectangular weir 2 m wide at 10.8 m (a trapezoidal weir with vertical sides, C2 0.6, opening
// 3 m high so it never flows full); the HWL at 12.0 m is not reached. Inflow: 0 -> 3 m3/s at
// 30 min -> 0 at 90 min, 1 min steps.
PondSetup ReferencePond(float pitch)
{
    PondSetup s;
    s.facilities = {{kOutletRectOrifice, 10.0, 0.3f, 0.3f, 0.6, 1.8f},
                    {kOutletTrapWeir, 10.8, 2.0f, 3.0f, 0.6, 0.6f, 0.0f}};
    s.pitch = pitch;
    return s;
}

const std::vector<double> kReferenceInflow = Triangle(400, 3.0, 31, 91);

struct ConservationCase {
    const char* name;
    std::vector<SlotSetup> extra;  // facilities added to the reference pond's two
    double river;                 // entered river level (m); 0: none
};

void PrintTo(const ConservationCase& c, std::ostream* os) { *os << c.name; }

class TableRoutingConservation : public ::testing::TestWithParam<ConservationCase> {};

TEST_P(TableRoutingConservation, InflowVolumeIsOutflowVolumePlusStorage)
{
    // Over the run, inflow volume = outflow volume + storage at the end (trapezoids of 1 min steps,
    // 30 s x (q1 + q2)). The storage indication solves every step's continuity on its table
    // segment and a step that disagrees with it is recomputed by continuity; the outflow kept is
    // the facility total at the level rounded to 1 mm, so a step's residual stays below 0.1 m3 and
    // the run's below 0.5 m3 of the 8100 m3 of inflow.
    const ConservationCase& cc = GetParam();
    PondSetup s = ReferencePond(0.05f);
    s.facilities.insert(s.facilities.end(), cc.extra.begin(), cc.extra.end());
    Model m;
    SetUpPond(m, s, kReferenceInflow);
    if (cc.river > 0) {
        EnterRiver(m, cc.river);
    }
    Route(m);
    const int n = m.OutletFacilityCount(1, 1);
    const int32_t ns = m.CaseStepCount(1, 1, 1);
    double in = 0, out = 0;
    for (int t = 2; t <= ns; ++t) {
        const double dIn = (m.PondInflowSeries(1, 1, t - 1) + m.PondInflowSeries(1, 1, t)) * 30.0;
        const double dOut = (m.ResInflow(t - 1, 1) + m.ResInflow(t, 1)) * 30.0;
        EXPECT_NEAR(m.ResStorage(t, 1) - m.ResStorage(t - 1, 1), dIn - dOut, 0.1) << t;
        in += dIn;
        out += dOut;
    }
    EXPECT_NEAR(in, 8100.0, 1e-6);  // 3 m3/s x 90 min x 60 s / 2
    EXPECT_NEAR(in, out + m.ResStorage(ns, 1) - m.ResStorage(1, 1), 0.5);
    // The total outflow column is the sum of the facility and spillway columns.
    for (int t = 2; t <= ns; ++t) {
        double sum = 0;
        for (int k = 1; k <= n + 1; ++k) sum += m.RoutingResultTable(k, t, 1);
        EXPECT_NEAR(m.RoutingResultTable(n + 2, t, 1), sum, 1e-9) << t;
    }
}

// With a pump (P > 0) a step whose table storage disagrees with continuity is recomputed by
// continuity; the river level (10.3 m, above the orifice's sill) makes every step a level search
// with the storage by continuity.
INSTANTIATE_TEST_SUITE_P(TableRouting, TableRoutingConservation,
                         ::testing::Values(ConservationCase{"reference", {}, 0},
                                           ConservationCase{"pump", {{kOutletPump, 10.5, 0.0f, 11.8f, 0.2}}, 0},
                                           ConservationCase{"river", {}, 10.3}),
                         [](const ::testing::TestParamInfo<ConservationCase>& i) { return std::string(i.param.name); });

// Discharge (m3/s) of the reference pond at level H (m), written from the discharge formulas:
// orifice weir flow C2 BL h^1.5 up to 1.2 DL, orifice flow C1 BL DL sqrt(19.6 (h - DL/2)) from
// 1.8 DL, straight between; the weir (2/15) C2 sqrt(19.6) (5 BL) hw^1.5 = (2/3) C2 sqrt(2g) BL hw^1.5.
double ReferenceDischarge(double H)
{
    const double h = H - 10.0;
    auto weirFlow = [](double x) { return 1.8 * 0.3 * std::pow(x, 1.5); };
    auto orificeFlow = [](double x) { return 0.6 * 0.3 * 0.3 * std::sqrt(19.6 * (x - 0.15)); };
    double q = 0;
    if (h > 0.54) {
        q = orificeFlow(h);
    } else if (h > 0.36) {
        q = weirFlow(0.36) + (h - 0.36) * (orificeFlow(0.54) - weirFlow(0.36)) / 0.18;
    } else if (h > 0) {
        q = weirFlow(h);
    }
    const double hw = H - 10.8;
    if (hw > 0) q += 2.0 / 15.0 * 0.6 * std::sqrt(19.6) * 10.0 * std::pow(hw, 1.5);
    return q;
}

TEST(TableRouting, AgreesWithAnIndependentLevelPoolSolution)
{
    // Level pool dV/dt = I(t) - Q(H), H = 10 + V / 1000, integrated by the fourth-order Runge-Kutta
    // method in 0.01 min steps with the inflow linear between the minutes. With a 0.01 m table the
    // routed level stays within 5 mm of it at every step (levels are kept to 1 mm, the table is
    // linear between its 0.01 m rows and the storage indication takes 1 min trapezoids); the peak
    // level within 2 mm and the peak outflow within 0.5 %.
    Model m;
    SetUpPond(m, ReferencePond(0.01f), kReferenceInflow);
    Route(m);
    const int32_t ns = m.CaseStepCount(1, 1, 1);
    auto inflowAt = [](double minutes) {
        const auto k = static_cast<std::size_t>(minutes);
        if (k + 1 >= kReferenceInflow.size()) return 0.0;
        return kReferenceInflow[k] + (kReferenceInflow[k + 1] - kReferenceInflow[k]) * (minutes - static_cast<double>(k));
    };
    auto dVdt = [&](double minutes, double v) { return (inflowAt(minutes) - ReferenceDischarge(10.0 + v / 1000.0)) * 60.0; };
    constexpr int kSubSteps = 100;
    constexpr double kH = 1.0 / kSubSteps;  // min
    double v = 0, peakLevel = 10.0, peakQ = 0;
    for (int t = 2; t <= ns; ++t) {
        for (int j = 0; j < kSubSteps; ++j) {
            const double t0 = (t - 2) + j * kH;
            const double k1 = dVdt(t0, v), k2 = dVdt(t0 + kH / 2, v + kH / 2 * k1);
            const double k3 = dVdt(t0 + kH / 2, v + kH / 2 * k2), k4 = dVdt(t0 + kH, v + kH * k3);
            v += kH / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
        }
        const double level = 10.0 + v / 1000.0;
        peakLevel = std::max(peakLevel, level);
        peakQ = std::max(peakQ, ReferenceDischarge(level));
        EXPECT_NEAR(m.ResLevel(t, 1), level, 0.005) << t;
    }
    EXPECT_NEAR(m.CaseHMax(1, 1, 1), peakLevel, 0.002);
    EXPECT_NEAR(m.CaseQoMax(1, 1, 1), peakQ, 0.005 * peakQ);
    EXPECT_GT(peakLevel, 11.2);  // the weir has run
}

// A pond fed from upstream ponds: a base flow of 0.05 m3/s, a first flood of 1.5 m3/s at 31 min and
// the larger one of 3.0 m3/s at 250 min, both within the rain. Between them, before the peak step,
// the pond drains while water still flows in: its outflow lies above its inflow there.
std::vector<double> TwoFloodInflow()
{
    constexpr int kSteps = 400;
    constexpr double kBase = 0.05;
    const std::vector<double> first = Triangle(kSteps, 1.5, 31, 91);
    std::vector<double> q(static_cast<std::size_t>(kSteps), 0.0);
    for (int t = 2; t <= kSteps; ++t) {
        const auto k = static_cast<std::size_t>(t - 1);
        const double second = t > 190 && t < 310 ? 3.0 * (1.0 - std::fabs(t - 250.0) / 60.0) : 0.0;
        q[k] = kBase + first[k] + second;
    }
    return q;
}

TEST(TableRouting, APondDrainingBeforeItsPeakStepKeepsItsWaterBalance)
{
    // The rising-limb cut (outflow no more than the inflow before the peak step) holds for a pond
    // that is filling. Between the floods it drains, and a cut there kept the storage the table gave
    // for the larger outflow: the water of the difference vanished (some 3 % of the inflow in a
    // generated network). Every step must close by continuity, and the run against a level pool
    // integrated independently (fourth-order Runge-Kutta, 0.01 min) peaks as it does.
    const std::vector<double> inflow = TwoFloodInflow();
    Model m;
    SetUpPond(m, ReferencePond(0.01f), inflow);
    m.RainDurationMin = 400.0f;  // both floods fall within the rain, as a back-loaded storm's
    m.RainEndStep = 401;
    Route(m);
    const int32_t ns = m.CaseStepCount(1, 1, 1);
    ASSERT_EQ(ns, 400);
    double in = 0, out = 0;
    bool drainedBeforePeak = false;
    for (int t = 2; t <= ns; ++t) {
        const double dIn = (m.PondInflowSeries(1, 1, t - 1) + m.PondInflowSeries(1, 1, t)) * 30.0;
        const double dOut = (m.ResInflow(t - 1, 1) + m.ResInflow(t, 1)) * 30.0;
        // as the conservation cases: a step's residual stays below 0.1 m3
        EXPECT_NEAR(m.ResStorage(t, 1) - m.ResStorage(t - 1, 1), dIn - dOut, 0.1) << t;
        if (t < 250 && m.ResInflow(t, 1) > m.PondInflowSeries(1, 1, t)) drainedBeforePeak = true;
        in += dIn;
        out += dOut;
    }
    EXPECT_TRUE(drainedBeforePeak);  // the pond's outflow is not cut to its inflow while it drains
    // the balance check's own bound: 1e-3 of the inflow
    EXPECT_NEAR(in, out + m.ResStorage(ns, 1) - m.ResStorage(1, 1), 1e-3 * in);

    auto inflowAt = [&](double minutes) {
        const auto k = static_cast<std::size_t>(minutes);
        if (k + 1 >= inflow.size()) return inflow.back();
        return inflow[k] + (inflow[k + 1] - inflow[k]) * (minutes - static_cast<double>(k));
    };
    auto dVdt = [&](double minutes, double v) { return (inflowAt(minutes) - ReferenceDischarge(10.0 + v / 1000.0)) * 60.0; };
    constexpr int kSubSteps = 100;
    constexpr double kH = 1.0 / kSubSteps;  // min
    double v = 0, peakLevel = 10.0, peakQ = 0;
    for (int t = 2; t <= ns; ++t) {
        for (int j = 0; j < kSubSteps; ++j) {
            const double t0 = (t - 2) + j * kH;
            const double k1 = dVdt(t0, v), k2 = dVdt(t0 + kH / 2, v + kH / 2 * k1);
            const double k3 = dVdt(t0 + kH / 2, v + kH / 2 * k2), k4 = dVdt(t0 + kH, v + kH * k3);
            v += kH / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
        }
        const double level = 10.0 + v / 1000.0;
        peakLevel = std::max(peakLevel, level);
        peakQ = std::max(peakQ, ReferenceDischarge(level));
    }
    // table routing: the peak level within 2.5 mm, the peak outflow within 0.5 %
    EXPECT_NEAR(m.CaseHMax(1, 1, 1), peakLevel, 0.0025);
    EXPECT_NEAR(m.CaseQoMax(1, 1, 1), peakQ, 0.005 * peakQ);
}

// --- state between runs -------------------------------------------------------------------------

struct RunRecord {
    std::vector<double> level, storage, area, outflow, columns;
    double hMax, vMax, qoMax, fMax;
    float endTime;
    std::string mark;
    int32_t steps;
    std::vector<int> progress;
    bool operator==(const RunRecord&) const = default;
};

RunRecord Record(Model& m, std::vector<int> progress)
{
    RunRecord r;
    const int n = m.OutletFacilityCount(1, 1);
    for (int t = 1; t <= m.PondStepCount(1, 1); ++t) {
        r.level.push_back(m.ResLevel(t, 1));
        r.storage.push_back(m.ResStorage(t, 1));
        r.area.push_back(m.ResArea(t, 1));
        r.outflow.push_back(m.ResInflow(t, 1));
        for (int k = 1; k <= n + 5; ++k) r.columns.push_back(m.RoutingResultTable(k, t, 1));
    }
    r.hMax = m.CaseHMax(1, 1, 1);
    r.vMax = m.CaseVMax(1, 1, 1);
    r.qoMax = m.CaseQoMax(1, 1, 1);
    r.fMax = m.CaseFMax(1, 1, 1);
    r.endTime = m.CaseEndTime(1, 1, 1);
    r.mark = m.SectionCutoffMark(1, 1, 1);
    r.steps = m.CaseStepCount(1, 1, 1);
    r.progress = std::move(progress);
    return r;
}

TEST(TableRouting, RunCarriesNothingIntoTheNextRun)
{
    // Run A (reference pond), then B (a small flood held at the HWL, river level on the gates, a
    // pump), then A again on the same Model: A comes out identical.
    Model m;
    SetUpPond(m, ReferencePond(0.05f), kReferenceInflow);
    const RunRecord first = Record(m, Route(m));

    PondSetup b = SmallPond();
    b.facilities.push_back({kOutletPump, 10.1, 0.0f, 10.4f, 0.02});
    SetUpPond(m, b, Constant(80, 0.15));
    EnterRiver(m, 10.02, kRiverHeadSubmergedOrifice);
    Route(m);

    SetUpPond(m, ReferencePond(0.05f), kReferenceInflow);
    const RunRecord again = Record(m, Route(m));
    EXPECT_TRUE(first == again);
}

// --- facility discharges at a routed level ----------------------------------------------------------

struct DischargeCase {
    const char* name;
    std::vector<SlotSetup> facilities;
    int16_t spillwayKind;
    double level, storage, previousStorage, inflow;
    double previousQ1;         // RRT(1, t-1)
    double river;              // river level at the step; 0: no river influence
    int16_t riverFormula;
    std::vector<double> expected;  // RRT(1..n+5, t)
    int16_t dry;                   // DryFacilityCount
};

void PrintTo(const DischargeCase& c, std::ostream* os) { *os << c.name; }

class TableRoutingDischarges : public ::testing::TestWithParam<DischargeCase> {};

TEST_P(TableRoutingDischarges, ColumnsAtTheRoutedLevel)
{
    const DischargeCase& dc = GetParam();
    Model m;
    PondSetup s;
    s.top = 13.0;
    s.facilities = dc.facilities;
    s.spillway.kind = dc.spillwayKind;
    SetUpPond(m, s, Constant(10, 0.0));
    if (dc.river > 0) {
        m.RiverConditions = kRiverConditionsOn;
        m.RiverLevelInfluence(1, 1) = kYesCode;
        m.RiverHeadFormula = dc.riverFormula;
        m.RiverLevelAtStep(1, 1, 5) = dc.river;
    }
    constexpr int t = 5;
    m.ResLevel(t, 1) = dc.level;
    m.ResStorage(t, 1) = dc.storage;
    m.ResStorage(t - 1, 1) = dc.previousStorage;
    m.PondInflowSeries(1, 1, t) = dc.inflow;
    m.RoutingResultTable(1, t - 1, 1) = dc.previousQ1;
    TableRunState w(m);
    w.Step = t;
    FacilityDischarges(m, w);
    const int n = static_cast<int>(dc.facilities.size());
    ASSERT_EQ(dc.expected.size(), static_cast<std::size_t>(n + 5));
    for (int k = 1; k <= n + 5; ++k)
        EXPECT_NEAR(m.RoutingResultTable(k, t, 1), dc.expected[static_cast<std::size_t>(k - 1)], kTolFlow) << "column " << k;
    EXPECT_NEAR(m.ResInflow(t, 1), dc.expected[static_cast<std::size_t>(n + 1)], kTolFlow);
    EXPECT_EQ(w.DryFacilityCount, dc.dry);
    EXPECT_NEAR(m.PondSummarySeries(1, 1, 1, t), dc.expected[static_cast<std::size_t>(n + 1)], kTolFlow);
}

const SlotSetup kOrifice{kOutletRectOrifice, 10.0, 0.3f, 0.3f, 0.6, 1.8f};
const SlotSetup kPump{kOutletPump, 10.0, 0.0f, 11.5f, 0.5};
const SlotSetup kTrench{kOutletTrench, 10.5, 0.0f, 0.0f, 0.01, 0.05f, 0.0f, 20.0f};

// Working of the expected values (table rows every 0.05 m, discharges rounded to 0.0001 m3/s):
//   orifice 0.3 x 0.3 m at 10.0, at 10.5 m (h = 0.5 between 1.2 DL = 0.36 and 1.8 DL = 0.54):
//     1.8 x 0.3 x 0.36^1.5 = 0.11664; 0.6 x 0.09 x sqrt(19.6 x 0.39) = 0.14930;
//     0.11664 + 0.14 x (0.14930 - 0.11664) / 0.18 = 0.14204 -> 0.1420
//   the same at 10.3 m (second orifice's sill), at 10.5 m (h = 0.2): 1.8 x 0.3 x 0.2^1.5 = 0.0483
//   orifice at and above the HWL 12.0 (head held at 2.0): 0.054 x sqrt(19.6 x 1.85) = 0.3252
//   spillway 5 m at 12.0, at 12.1 m: 1.8 x 5 x 0.1^1.5 = 0.28460 plus the rim
//     1.8 x 130 x 0.1^1.5 = 7.39973: 7.6843
//   the same above the table's top, at 13.02 m: over the HWL the spillway's weir on its whole head
//     and the rim, 1.8 x (5 + 130) x h^1.5, give the rows 225.0047 at 12.95 and 243.0 at 13.0; on
//     their line 243.0 + 17.9953 x 0.4 = 250.1981
//   trench 20 m at 10.5: LenN C1 + C2 x 0 = 0.2
//   river formula 2, orifice 0.5 x 0.5 m at 10.0, river 10.2, pond 10.4: H - L1 = 0.4 is below the
//     weir limit 0.6: Qa = 0.5 x 0.6 x 0.5 x sqrt(19.6 x 0.2) = 0.2970 (the elevation 10.4 compared
//     with the limits would give Qb = 0.15 x sqrt(19.6 x 0.05) = 0.1485)
INSTANTIATE_TEST_SUITE_P(
    TableRouting, TableRoutingDischarges,
    ::testing::Values(
        // A pump at its start level with an empty pond delivers the inflow below its rate.
        DischargeCase{"pumpEmptyPassesInflow", {kPump}, kOutletRectOrifice, 10.0, 0.0, 0.0, 0.2, 0.0, 0, 0,
                      {0.2, 0.0, 0.2, 0.0, 0.0, 0.2}, 0},
        // A running pump does not slow down below its previous discharge.
        DischargeCase{"pumpKeepsPace", {kPump}, kOutletRectOrifice, 10.8, 800.0, 700.0, 0.3, 0.6, 0, 0,
                      {0.6, 0.0, 0.6, 0.0, 0.0, 0.6}, 0},
        // Above its stop level 11.5 the pump stops.
        DischargeCase{"pumpStopped", {kPump}, kOutletRectOrifice, 11.6, 1600.0, 1600.0, 0.3, 0.5, 0, 0,
                      {0.0, 0.0, 0.0, 0.0, 0.0, 0.0}, 1},
        // A trench exactly at its sill in a pond of two facilities receiving less than its rate: 0.
        DischargeCase{"trenchAtSillBelowRate", {kOrifice, kTrench}, kOutletRectOrifice, 10.5, 500.0, 450.0, 0.1, 0, 0, 0,
                      {0.1420, 0.0, 0.0, 0.1420, 0.0, 0.0, 0.1420}, 1},
        // ... and its rate when the inflow reaches it; it counts as in-pond infiltration.
        DischargeCase{"trenchAtSillAtRate", {kOrifice, kTrench}, kOutletRectOrifice, 10.5, 500.0, 450.0, 0.3, 0, 0, 0,
                      {0.1420, 0.2, 0.0, 0.3420, 0.0, 0.2, 0.1420}, 0},
        // Above the table's top level (13.0) the columns follow the table's last segment: a pond
        // risen beyond the table still discharges (the orifice's head is held at the HWL).
        DischargeCase{"aboveTheTable", {kOrifice}, kOutletRectOrifice, 13.02, 3020.0, 9000.0, 0.5, 0, 0, 0,
                      {0.3252, 250.1981, 250.5233, 0.0, 0.0, 250.5233}, 0},
        // Above the HWL the spillway gives its column (weir and rim), not the inflow the orifice
        // leaves: a step not held there passes what its storage gives.
        DischargeCase{"spillwayAboveTheHwlGivesItsColumn", {kOrifice}, kOutletRectOrifice, 12.1, 2100.0, 2050.0, 10.0, 0, 0, 0,
                      {0.3252, 7.6843, 8.0095, 0.0, 0.0, 8.0095}, 0},
        // A rectangular spillway weir (kind 8) reads its own column of the table: weir and rim.
        DischargeCase{"rectangularSpillwayWeir", {kOrifice}, kOutletRectWeir, 12.1, 2100.0, 2050.0, 0.0, 0, 0, 0,
                      {0.3252, 7.6843, 8.0095, 0.0, 0.0, 8.0095}, 0},
        // An empty pond releases no more than the inflow 0.1: the excess 0.0903 of 0.1903 is taken off
        // both orifices in proportion, each keeping 0.52549 of its own rounded down (0.1420 -> 0.0746,
        // 0.0483 -> 0.0253), so that the total 0.0999 does not pass the inflow.
        DischargeCase{"emptyPondLimitedToInflow", {kOrifice, {kOutletRectOrifice, 10.3, 0.3f, 0.3f, 0.6, 1.8f}},
                      kOutletRectOrifice, 10.5, 500.0, 0.0, 0.1, 0, 0, 0, {0.0746, 0.0253, 0.0, 0.0999, 0.0, 0.0, 0.0999}, 0},
        // The river at 10.8 stands above the pond at 10.7: the gate is shut.
        DischargeCase{"riverAbovePond", {kOrifice}, kOutletRectOrifice, 10.7, 700.0, 650.0, 0.5, 0, 10.8, 1,
                      {0.0, 0.0, 0.0, 0.0, 0.0, 0.0}, 1},
        // Constant-rate infiltration 0.01 + 0.05 (H - 10) up to its limit level 11.0, held at its value
        // there above it: 0.01 + 0.05 x 1.0 = 0.06 at 11.5 (not 0.05 x 11.0 + 0.01 = 0.56, which jumps
        // at DL), and 0.01 + 0.05 x 0.9 = 0.055 just below.
        DischargeCase{"rateAboveLimitLevel", {{kOutletConstInfil, 10.0, 0.0f, 11.0f, 0.01, 0.05f}}, kOutletRectOrifice, 11.5,
                      1500.0, 1450.0, 0.5, 0, 0, 0, {0.06, 0.0, 0.06, 0.0, 0.06, 0.0}, 0},
        DischargeCase{"rateBelowLimitLevel", {{kOutletConstInfil, 10.0, 0.0f, 11.0f, 0.01, 0.05f}}, kOutletRectOrifice, 10.9,
                      900.0, 850.0, 0.5, 0, 0, 0, {0.055, 0.0, 0.055, 0.0, 0.055, 0.0}, 0},
        // Submerged-orifice formula: the height above facility 1 meets the limits.
        DischargeCase{"riverFormula2", {{kOutletRectOrifice, 10.0, 0.5f, 0.5f, 0.6, 1.8f}}, kOutletRectOrifice, 10.4,
                      400.0, 350.0, 0.5, 0, 10.2, 2, {0.2970, 0.0, 0.2970, 0.0, 0.0, 0.2970}, 0}),
    [](const ::testing::TestParamInfo<DischargeCase>& i) { return std::string(i.param.name); });

TEST(TableRoutingDischarges, GateBelowTheRiverSetsTheBackflowFlag)
{
    Model m;
    SetUpPond(m, PondSetup{}, Constant(10, 0.0));
    m.RiverConditions = kRiverConditionsOn;
    m.RiverLevelInfluence(1, 1) = kYesCode;
    m.RiverHeadFormula = kRiverHeadSluiceGate;
    m.RiverLevelAtStep(1, 1, 5) = 10.8;
    m.ResLevel(5, 1) = 10.7;
    TableRunState w(m);
    w.Step = 5;
    FacilityDischarges(m, w);
    EXPECT_EQ(w.BackflowFlag, 1);
    // River mode: the storage follows by continuity from the inflow (none) and the outflows (none).
    EXPECT_EQ(m.ResStorage(5, 1), 0.0);
}

TEST(TableRouting, RectangularSpillwayWeirRoutesLikeTheSimpleSheetsRectangularSpillway)
{
    // The guideline outlet sheet stores a rectangular spillway as kind 8, the simple sheet as kind 1;
    // both are the same weir with the rim overflow above the HWL, so a flood over the HWL routes
    // identically: with four-decimal flows (level held at the HWL, outflow corrections), with
    // three (no corrections, the level rises over the HWL), and with a river at 12.2 m above the
    // crest (sluice-gate formula on both).
    struct Variant {
        int16_t decimals;
        double river;  // m; 0: none
    };
    for (const Variant v : {Variant{1, 0}, Variant{2, 0}, Variant{1, 12.2}}) {
        std::vector<RunRecord> runs;
        for (int16_t kind : {kOutletRectOrifice, kOutletRectWeir}) {
            Model m;
            PondSetup s;
            s.top = 13.0;
            s.spillway.kind = kind;
            s.flowDecimals = v.decimals;
            SetUpPond(m, s, Triangle(200, 6.0, 21, 61));
            if (v.river > 0) {
                EnterRiver(m, v.river);
            }
            const std::vector<int> progress = Route(m);
            double spilled = 0;
            for (int t = 1; t <= m.CaseStepCount(1, 1, 1); ++t) spilled = std::max(spilled, m.RoutingResultTable(2, t, 1));
            EXPECT_GT(spilled, 0.5) << kind << " " << v.decimals << " " << v.river;
            runs.push_back(Record(m, progress));
        }
        EXPECT_TRUE(runs[0] == runs[1]) << "FlowDecimals " << v.decimals << " river " << v.river;
    }
}

TEST(TableRouting, PeakStepFallsOnTheLargestInflowWhenNoneMatchesExactly)
{
    // Two floods, the second the larger (peak 1.5 m3/s at step 61). While the pond drains between
    // them (before the peak step) its outflow is held to the inflow, which needs the peak step. A
    // recorded PeakInflow that differs from every inflow in its last digits routes as the exact one.
    std::vector<double> in(200, 0.0);
    for (int t = 1; t <= 200; ++t) {
        double q = 0;
        if (t <= 21) q = 1.0 * (t - 1) / 20.0;
        else if (t <= 41) q = 1.0 - 0.7 * (t - 21) / 20.0;
        else if (t <= 61) q = 0.3 + 1.2 * (t - 41) / 20.0;
        else if (t <= 121) q = 1.5 * (121 - t) / 60.0;
        in[static_cast<std::size_t>(t - 1)] = q;
    }
    Model exact;
    SetUpPond(exact, ReferencePond(0.05f), in);
    ASSERT_EQ(exact.PeakInflow(1, 1), in[60]);
    const RunRecord a = Record(exact, Route(exact));
    bool held = false;  // some step before the peak has its outflow set to the inflow
    for (int t = 22; t <= 41; ++t) held = held || std::fabs(exact.ResInflow(t, 1) - in[static_cast<std::size_t>(t - 1)]) < 1e-9;
    EXPECT_TRUE(held);
    Model off;
    SetUpPond(off, ReferencePond(0.05f), in);
    off.PeakInflow(1, 1) = in[60] * (1 + 1e-12);
    const RunRecord b = Record(off, Route(off));
    EXPECT_TRUE(a == b);
}

// --- step corrections ---------------------------------------------------------------------------

class TableRoutingCorrectionsUnit : public ::testing::Test {
protected:
    void SetUp() override
    {
        PondSetup s;
        s.facilities = {kOrifice};
        SetUpPond(m, s, Constant(20, 0.0));
        w = TableRunState(m);
        w.PeakStep = 5;
    }
    // Step t with H, V, A, the inflow pair and the facility columns (orifice, spillway, total).
    void Step(int t, double h, double v, double inflowPrev, double inflow, double orifice)
    {
        w.Step = t;
        m.ResLevel(t, 1) = h;
        m.ResStorage(t, 1) = v;
        m.ResArea(t, 1) = 1000.0;
        m.PondInflowSeries(1, 1, t - 1) = inflowPrev;
        m.PondInflowSeries(1, 1, t) = inflow;
        m.RoutingResultTable(1, t, 1) = orifice;
        m.RoutingResultTable(3, t, 1) = orifice;
        m.RoutingResultTable(6, t, 1) = orifice;
        m.ResInflow(t, 1) = orifice;
        m.OutletMix(1, 1) = kMixNoneInfiltrate;
    }
    Model m;
    TableRunState w;
};

TEST_F(TableRoutingCorrectionsUnit, EmptyPondPassesTheInflowThrough)
{
    // Previous storage 0; table outflow 0.02 and facility total 0.03 against an inflow of 0.01: the
    // pond stays empty at 10.0 m with outflow 0.01; the difference 0.01 - 0.03 = -0.02 is taken off
    // the orifice (0.03 -> 0.01) and the totals.
    Step(8, 10.02, 20.0, 0.01, 0.01, 0.03);
    m.ResStorage(7, 1) = 0;
    m.ResInflow(7, 1) = 0.01;  // the empty pond passed its inflow at step 7 as well
    w.TrialOutflow = 0.02;
    TableStepCorrections(m, w);
    EXPECT_EQ(w.PassThroughFlag, 1);
    EXPECT_NEAR(m.ResInflow(8, 1), 0.01, kTolFlow);
    EXPECT_NEAR(m.ResLevel(8, 1), 10.0, kTolLevel);
    EXPECT_EQ(m.ResStorage(8, 1), 0.0);
    EXPECT_NEAR(m.RoutingResultTable(1, 8, 1), 0.01, kTolFlow);
    EXPECT_NEAR(m.RoutingResultTable(3, 8, 1), 0.01, kTolFlow);
    EXPECT_NEAR(m.RoutingResultTable(6, 8, 1), 0.01, kTolFlow);
    EXPECT_NEAR(m.PondSummarySeries(1, 1, 1, 8), 0.01, kTolFlow);
}

TEST_F(TableRoutingCorrectionsUnit, DifferenceLargerThanTheFacilityIsTakenFromTheNextSlots)
{
    // The pass-through difference 0.01 - 0.03 = -0.02 exceeds the orifice's 0.005 (the spillway
    // carries the other 0.025): the orifice ends at 0 and the spillway gives up the remaining 0.015,
    // so that the columns and the totals hold the 0.01 the pond passes, the outflow the routing goes
    // on with (totals left at 0.03 would record 0.02 m3/s that never left the pond).
    Step(8, 10.02, 20.0, 0.01, 0.01, 0.005);
    m.RoutingResultTable(2, 8, 1) = 0.025;
    m.RoutingResultTable(3, 8, 1) = 0.03;
    m.RoutingResultTable(6, 8, 1) = 0.03;
    m.ResStorage(7, 1) = 0;
    m.ResInflow(7, 1) = 0.01;  // the empty pond passed its inflow at step 7 as well
    w.TrialOutflow = 0.02;
    TableStepCorrections(m, w);
    EXPECT_EQ(m.RoutingResultTable(1, 8, 1), 0.0);
    EXPECT_NEAR(m.RoutingResultTable(2, 8, 1), 0.01, kTolFlow);
    EXPECT_NEAR(m.RoutingResultTable(3, 8, 1), 0.01, kTolFlow);
    EXPECT_NEAR(m.RoutingResultTable(6, 8, 1), 0.01, kTolFlow);
    EXPECT_NEAR(m.ResInflow(8, 1), m.RoutingResultTable(3, 8, 1), kTolFlow);
}

// A pond whose constant infiltration at its floor (0.3 m3/s) drains it within a 10 min step while a
// small inflow still comes (0.02 m3/s): the storage indication of that step is not positive. Every
// step's printed total is the outflow the next step's continuity starts from, and the run closes
// its balance, the steps that empty the pond within half a step of the change of I - O over them.
// Before, the drained step stood at the level where the table passes the inflow, holding that
// level's storage, and recorded the inflow as its outflow while its columns passed nothing.
TEST(TableRouting, ADrainedStepAtTenMinutesKeepsTheFlowsItPrints)
{
    Model m;
    PondSetup s;
    s.facilities.push_back({kOutletConstInfil, 10.0, 0.0f, 11.0f, 0.3});
    std::vector<double> in = Triangle(60, 0.6, 4, 10);
    for (std::size_t j = 9; j < 40; ++j) in[j] = std::max(in[j], 0.02);
    SetUpPond(m, s, in);
    m.OutletMix(1, 1) = kMixSomeInfiltrate;
    AtTenMinuteSteps(m);
    Route(m);
    const int n = 2, steps = m.CaseStepCount(1, 1, 1);
    const double dt30 = 300.0;  // s: half the step
    int drained = 0;
    double misfit = 0, inVolume = 0, emptyingBounds = 0;
    for (int t = 2; t <= steps; ++t) {
        EXPECT_NEAR(m.ResInflow(t, 1), m.RoutingResultTable(n + 2, t, 1), kTolFlow) << t;
        const double inPair = m.PondInflowSeries(1, 1, t - 1) + m.PondInflowSeries(1, 1, t);
        const double outPrev = m.RoutingResultTable(n + 2, t - 1, 1), out = m.RoutingResultTable(n + 2, t, 1);
        inVolume += inPair * dt30;
        misfit += (inPair - outPrev - out) * dt30 - (m.ResStorage(t, 1) - m.ResStorage(t - 1, 1));
        if (m.ResStorage(t, 1) == 0 && m.ResStorage(t - 1, 1) > 0) {
            drained += m.PondInflowSeries(1, 1, t) > 0 ? 1 : 0;
            const double netPrev = m.PondInflowSeries(1, 1, t - 1) - outPrev, net = m.PondInflowSeries(1, 1, t) - out;
            emptyingBounds += dt30 * std::fabs(net - netPrev);
        }
    }
    EXPECT_GE(drained, 1) << "no step drained the pond while the inflow came";
    EXPECT_LE(std::fabs(misfit), 1e-3 * inVolume + emptyingBounds) << "in - out - stored " << misfit << " m3";
}

// A pond that stands empty after the rain (90 min) while an upstream pond's release is still to come
// goes on to take it: its run covers the second wave (peak at step 175) and holds water then.
TEST(TableRouting, AnEmptyPondGoesOnWhileALaterWaveIsStillToCome)
{
    Model m;
    // a constant infiltration of 0.5 m3/s beside the orifice takes the first wave (0.3 m3/s) as it
    // comes: the pond stands empty when the rain ends
    std::vector<double> in = Triangle(300, 0.3, 31, 61);
    const std::vector<double> late = Triangle(51, 0.8, 26, 51);
    for (std::size_t k = 0; k < late.size(); ++k) in[149 + k] = late[k];
    PondSetup s;
    s.facilities.push_back({kOutletConstInfil, 10.0, 0.0f, 11.0f, 0.5});
    SetUpPond(m, s, in);
    m.OutletMix(1, 1) = kMixSomeInfiltrate;
    Route(m);
    const int secondPeak = 175;
    ASSERT_GT(m.CaseStepCount(1, 1, 1), secondPeak);
    EXPECT_GT(m.ResStorage(secondPeak, 1), 0.0);
}

// An empty pond with an orifice and an infiltration facility at one sill passes its inflow through
// the infiltration up to its rate there (0.5 m3/s: a constant infiltration's C1, a trench's 100 m x
// 0.005 m3/s/m) and keeps the rest: the orifice at its sill passes nothing, and the inflow given to
// it would print as outflow downstream (a trench's pond printed Qomax 0.4018 against the direct
// routing's 0.2562 so, and another 0.0002 where the direct routing let nothing go). The rest stays
// in the pond, its storage the one the step's flows leave.
TEST(TableRouting, AnEmptyPondsInflowLeavesThroughItsInfiltrationFirst)
{
    const SlotSetup facilities[] = {{kOutletConstInfil, 10.0, 0.0f, 11.0f, 0.5},
                                    {kOutletTrench, 10.0, 1.0f, 1.0f, 0.005, 0.0f, 0.4f, 100.0f}};
    for (const SlotSetup& facility : facilities)
        for (const double inflow : {0.3, 0.8}) {
            SCOPED_TRACE(facility.kind);
            SCOPED_TRACE(inflow);
            Model m;
            PondSetup s;
            s.facilities = {{kOutletRectOrifice, 10.0, 0.3f, 0.3f, 0.6, 1.8f}, facility};
            SetUpPond(m, s, Constant(20, inflow));
            m.OutletMix(1, 1) = kMixSomeInfiltrate;
            TableRunState w(m);
            w.PeakStep = 5;
            w.Step = 8;
            m.ResStorage(7, 1) = 0;
            m.ResInflow(7, 1) = inflow <= 0.5 ? inflow : 0.5;  // the pond empty at step 7 too
            m.ResLevel(8, 1) = 10.0;
            for (int col = 1; col <= 7; ++col) m.RoutingResultTable(col, 8, 1) = 0;
            w.TrialOutflow = inflow;  // the table passes the inflow; the facilities at the sill give nothing
            TableStepCorrections(m, w);
            const int n = 2;
            const double infiltrated = std::min(inflow, 0.5);
            EXPECT_EQ(w.PassThroughFlag, inflow <= 0.5 ? 1 : 0);
            EXPECT_NEAR(m.RoutingResultTable(2, 8, 1), infiltrated, kTolFlow);
            EXPECT_NEAR(m.RoutingResultTable(1, 8, 1), 0.0, kTolFlow);
            EXPECT_NEAR(m.RoutingResultTable(n + 2, 8, 1), infiltrated, kTolFlow);
            EXPECT_NEAR(m.RoutingResultTable(n + 4, 8, 1), infiltrated, kTolFlow);
            EXPECT_NEAR(m.RoutingResultTable(n + 5, 8, 1), 0.0, kTolFlow);
            // V(8) = V(7) + (I(7) + I(8) - O(7) - O(8)) x 30 s: what the infiltration leaves
            const double kept = (2 * inflow - m.ResInflow(7, 1) - infiltrated) * 30.0;
            EXPECT_NEAR(m.ResStorage(8, 1), inflow <= 0.5 ? 0.0 : kept, 1e-9);
        }
}

// A pond its step 7 emptied passing less than its inflow (0.1 m3/s of 0.3, cut to the water it
// had) is empty at step 8 with what that step's trapezoid left: 0.3 + 0.3 - 0.1 m3/s over the step,
// which its constant infiltration of 0.5 m3/s at the floor takes. Passing the inflow alone, the
// step dropped the 0.2 m3/s of half a step the trapezoid counted in (38.6 m3 at 10-minute steps).
TEST(TableRouting, AnEmptyPondLetsGoWhatTheStepThatEmptiedItLeft)
{
    Model m;
    PondSetup s;
    s.facilities = {{kOutletRectOrifice, 10.0, 0.3f, 0.3f, 0.6, 1.8f}, {kOutletConstInfil, 10.0, 0.0f, 11.0f, 0.5}};
    SetUpPond(m, s, Constant(20, 0.3));
    m.OutletMix(1, 1) = kMixSomeInfiltrate;
    TableRunState w(m);
    w.PeakStep = 5;
    w.Step = 8;
    m.ResStorage(7, 1) = 0;
    m.ResInflow(7, 1) = 0.1;
    m.ResLevel(8, 1) = 10.0;
    for (int col = 1; col <= 7; ++col) m.RoutingResultTable(col, 8, 1) = 0;
    w.TrialOutflow = 0.3;
    TableStepCorrections(m, w);
    EXPECT_NEAR(m.RoutingResultTable(2, 8, 1), 0.5, kTolFlow);  // the infiltration
    EXPECT_NEAR(m.RoutingResultTable(1, 8, 1), 0.0, kTolFlow);  // the orifice at its sill
    EXPECT_NEAR(m.ResInflow(8, 1), 0.5, kTolFlow);
    // V(8) = V(7) + (I(7) + I(8) - O(7) - O(8)) x 30 s = 0: nothing dropped, nothing kept
    EXPECT_NEAR(m.ResStorage(8, 1), (0.3 + 0.3 - 0.1 - m.ResInflow(8, 1)) * 30.0, 1e-9);
    EXPECT_EQ(m.ResStorage(8, 1), 0.0);
}

TEST_F(TableRoutingCorrectionsUnit, RisingLimbOutflowAboveTheInflowIsCutToIt)
{
    // Step 4 (before the peak step 5) of a filling pond (250 -> 300 m3): facilities 0.25 against an
    // inflow of 0.2: the outflow becomes 0.2 and the orifice gives up 0.05. The water the cut keeps
    // stays in the pond: the storage by continuity, 250 + (0.15 + 0.2 - 0.1 - 0.2) x 30 = 251.5 m3
    // (the outflow of step 3 0.1), and the level from it on the 1000 m2 pond.
    Step(4, 10.3, 300.0, 0.15, 0.2, 0.25);
    m.ResStorage(3, 1) = 250.0;
    m.ResInflow(3, 1) = 0.1;
    w.TrialOutflow = 0.25;
    TableStepCorrections(m, w);
    EXPECT_EQ(w.PassThroughFlag, 0);
    EXPECT_NEAR(m.ResInflow(4, 1), 0.2, kTolFlow);
    EXPECT_NEAR(m.RoutingResultTable(1, 4, 1), 0.2, kTolFlow);
    EXPECT_NEAR(m.RoutingResultTable(3, 4, 1), 0.2, kTolFlow);
    EXPECT_NEAR(m.ResStorage(4, 1), 251.5, 1e-9);
    EXPECT_NEAR(m.ResLevel(4, 1), 10.252, kTolLevel);  // 10.2515 kept to 1 mm
}

TEST_F(TableRoutingCorrectionsUnit, RisingLimbOutflowOfADrainingPondIsNotCut)
{
    // Step 4 before the peak step, but the pond drains (300 -> 290 m3) as an upstream pond's falling
    // discharge lets it: its outflow 0.25 above the inflow 0.2 is what its level gives, and stays.
    Step(4, 10.29, 290.0, 0.21, 0.2, 0.25);
    m.ResStorage(3, 1) = 300.0;
    w.TrialOutflow = 0.25;
    TableStepCorrections(m, w);
    EXPECT_NEAR(m.ResInflow(4, 1), 0.25, kTolFlow);
    EXPECT_NEAR(m.RoutingResultTable(3, 4, 1), 0.25, kTolFlow);
    EXPECT_NEAR(m.ResStorage(4, 1), 290.0, 1e-9);
    EXPECT_NEAR(m.ResLevel(4, 1), 10.29, kTolLevel);
}

TEST_F(TableRoutingCorrectionsUnit, FallingLimbBelowTheSedimentLevelRepeatsThePreviousStepOnce)
{
    // Sediment level 10.3; after the peak, the inflow falls (0.2 -> 0.1) and the facilities release
    // less (0.05): step 10 at 10.2 m takes the level, area and storage of step 9; step 11 alike
    // is left alone.
    m.SedimentLevel(1, 1) = 10.3;
    m.ResLevel(9, 1) = 10.25;
    m.ResArea(9, 1) = 990.0;
    m.ResStorage(9, 1) = 250.0;
    m.ResStorage(8, 1) = 260.0;
    Step(10, 10.2, 200.0, 0.2, 0.1, 0.05);
    w.TrialOutflow = 0.05;
    TableStepCorrections(m, w);
    EXPECT_EQ(w.LevelHoldFlag, 1);
    EXPECT_NEAR(m.ResLevel(10, 1), 10.25, kTolLevel);
    EXPECT_NEAR(m.ResArea(10, 1), 990.0, 1e-9);
    EXPECT_NEAR(m.ResStorage(10, 1), 250.0, 1e-9);
    Step(11, 10.15, 150.0, 0.1, 0.05, 0.02);
    TableStepCorrections(m, w);
    EXPECT_NEAR(m.ResLevel(11, 1), 10.15, kTolLevel);
}

// --- step helpers -------------------------------------------------------------------------------

TEST(TableRouting, LevelFromStorageInterpolatesRoundsAndRisesBeyondTheTable)
{
    // 1000 m2 from 10.0: V = 1234.5678 m3 -> 11.2345678 -> 11.235 (to the millimetre); a storage
    // beyond the last row (2100 m3 at 12.1) rises on the last segment, the walls vertical:
    // 12.1 + 400 / 1000 = 12.5 (the level-discharge-storage table holds its rows above the
    // refined table's top on the same line).
    Model m;
    SetUpPond(m, PondSetup{}, Constant(10, 0.0));
    TableRunState w(m);
    w.Step = 3;
    m.ResStorage(3, 1) = 1234.5678;
    LevelFromStorage(m, w);
    EXPECT_NEAR(m.ResLevel(3, 1), 11.235, kTolLevel);
    m.ResStorage(3, 1) = 2500.0;
    LevelFromStorage(m, w);
    EXPECT_NEAR(m.ResLevel(3, 1), 12.5, kTolLevel);
}

TEST(TableRouting, SpreadTotalSharesTheTotalInSlotOrder)
{
    // Step 1: total 0.5 over 0.3 and 0.4: facility 1 keeps 0.3, facility 2 takes the 0.2 left, the
    // spillway nothing. Step 2: total 0.5 over 0.1 and 0.1: the spillway gets 0.3 (single).
    Model m;
    PondSetup s;
    s.facilities = {{kOutletConstInfil, 10.0, 0, 11.0f, 0.1}, {kOutletConstInfil, 10.0, 0, 11.0f, 0.1}};
    SetUpPond(m, s, Constant(4, 0.0));
    m.CaseStepCount(1, 1, 1) = 2;
    const double cols[2][3] = {{0.3, 0.4, 0.5}, {0.1, 0.1, 0.5}};
    for (int t = 1; t <= 2; ++t) {
        m.RoutingResultTable(1, t, 1) = cols[t - 1][0];
        m.RoutingResultTable(2, t, 1) = cols[t - 1][1];
        m.RoutingResultTable(4, t, 1) = cols[t - 1][2];
    }
    TableRunState w(m);
    SpreadTotal(m, w);
    EXPECT_NEAR(m.RoutingResultTable(1, 1, 1), 0.3, 1e-9);
    EXPECT_NEAR(m.RoutingResultTable(2, 1, 1), 0.2, 1e-7);
    EXPECT_NEAR(m.RoutingResultTable(3, 1, 1), 0.0, 1e-9);
    EXPECT_NEAR(m.RoutingResultTable(3, 2, 1), 0.3, 1e-7);
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

// --- the row searches of a run's tables ----------------------------------------------------------

// The rows each search is defined to find, by a plain scan of rows 2..rows.
int ScanBracketRow(const std::vector<double>& level, int rows, double h)
{
    for (int r = 2; r <= rows; ++r)
        if (level[static_cast<std::size_t>(r - 1)] <= h && h <= level[static_cast<std::size_t>(r)]) return r;
    return 0;
}
int ScanRowAbove(const std::vector<double>& col, int rows, double x, int none)
{
    for (int r = 2; r <= rows; ++r)
        if (x < col[static_cast<std::size_t>(r)]) return r;
    return none;
}

TEST(TableRunRows, EachSearchFindsTheRowOfAPlainScanWhateverRowItFoundBefore)
{
    // Rows 1..8 (element 0 unused): rising, rising with rows of equal value, and one that falls
    // back (searched row by row). The values are looked up rising, falling and jumping about, so
    // that each search starts from rows found for other values: on the rows themselves, between
    // them, below and above the table, and not a number.
    const std::vector<std::vector<double>> tables = {
        {0, 10.0, 10.2, 10.5, 10.9, 11.4, 12.0, 12.7, 13.5},
        {0, 10.0, 10.2, 10.2, 10.2, 11.0, 11.0, 12.0, 13.0},
        {0, 10.0, 10.5, 10.3, 11.0, 11.5, 11.2, 12.0, 13.0},
    };
    std::vector<double> values;
    for (double x = 9.5; x <= 14.0; x += 0.05) values.push_back(x);
    for (double x = 14.0; x >= 9.5; x -= 0.07) values.push_back(x);
    for (double x : {12.0, 10.0, 13.5, 10.2, 11.0, 10.2, 13.0, 9.0, 12.7, 10.5, 14.0, 11.0, std::nan("")}) values.push_back(x);
    for (const auto& table : tables) {
        const int rows = static_cast<int>(table.size()) - 1;
        bool rising = true;
        for (int r = 2; r <= rows; ++r) rising = rising && !(table[static_cast<std::size_t>(r)] < table[static_cast<std::size_t>(r - 1)]);
        TableRunState w;
        w.hqRows = rows;
        w.pitchRows = rows;
        w.hqLevel = w.pitchH = w.pitchV = table;
        w.hqLevelsRising = w.pitchLevelsRising = w.pitchVolumesRising = rising;
        for (double x : values) {
            SCOPED_TRACE(::testing::Message() << "table row 3 " << table[3] << ", value " << x);
            EXPECT_EQ(w.hqBracketRow(x), ScanBracketRow(table, rows, x));
            EXPECT_EQ(w.pitchRowAboveLevel(x), ScanRowAbove(table, rows, x, rows));
            EXPECT_EQ(w.pitchRowAboveVolume(x), ScanRowAbove(table, rows, x, rows + 1));
        }
    }
}

}  // namespace
}  // namespace kelvo
