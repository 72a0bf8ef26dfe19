// The network calculation: the adopted case, the "Over" marks, the step count, the diagram values
// and stage totals it derives; what a run touches (mode 0 from a later stage, no current pond) and
// what it shows; runs that repeat exactly; a pond refused for its arrival time; and a project of
// three ponds saved, reopened and calculated end to end.
#include "core/calc/network.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/files/projectread.h"
#include "core/files/projectwrite.h"
#include "core/files/readprep.h"
#include "core/files/resultfile.h"
#include "core/model/modelalloc.h"
#include "core/routing/dispatch.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "core/vb/vbmath.h"
#include "report/print/reportcheck.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

using fixture::TempFolder;
using Kind = ScriptedPrompt::Kind;

constexpr double kCrest = 13.0;  // spillway crest of the fixture ponds (m)

// A network of `pondsPerStage` design ponds (one 0.4 m orifice case each) at `deltaT`, its data
// folder inside `folder`.
void DesignNetwork(Model& m, const TempFolder& folder, const std::vector<int>& pondsPerStage, float deltaT = 1.0f)
{
    fixture::SetNetworkSettings(m, deltaT, 1);
    fixture::SizeNetwork(m, pondsPerStage, folder.root(), 10.0f);
    for (int st = 1; st <= static_cast<int>(pondsPerStage.size()); ++st)
        for (int p = 1; p <= pondsPerStage[static_cast<std::size_t>(st - 1)]; ++p) fixture::FillDesignPond(m, st, p, {});
    m.DataFolder = folder / "data";
}

// A sized model of one single-tank pond (1, 1) with one facility and its spillway crest at 13 m,
// for the rules that read only the per-case results.
void ResultsPond(Model& m, int cases)
{
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    m.PondsPerStage(1) = 1;
    m.PondKind(1, 1) = kPondKindSingle;
    m.OutletFacilityCount(1, 1) = 1;
    m.SectionCaseCount(1, 1) = static_cast<int16_t>(cases);
    m.OutletEntryLevel(1, 1, 2) = kCrest;
    m.RoundFactor4 = 10000.0f;
    for (auto* t : {&m.CaseQoMax, &m.CaseQohorMax, &m.CaseQsMax, &m.CaseHMax, &m.CaseFMax, &m.CaseVMax})
        t->growLast(std::max(cases, 3));
}

// ---- the adopted case ---------------------------------------------------------------------------

struct FeasibleRow {
    const char* what;
    float qc;
    bool twoTank;
    std::vector<double> qo, h, v;  // CaseQoMax, CaseHMax, CaseVMax of elements 1..
    std::vector<float> voids;      // CaseVoidVolume of cases 1..
    int cases;
    int expected;
};

TEST(NetworkFeasibleCase, SmallestNetVolumeWithinBothLimits)
{
    const std::vector<FeasibleRow> rows = {
        {"the one case within Qc and the crest", 1.0f, false, {1.5, 0.8, 0.9}, {12.0, 13.5, 12.5}, {100, 50, 80}, {}, 3, 3},
        {"the smallest net volume", 1.0f, false, {0.5, 0.5, 0.5}, {12, 12, 12}, {300, 200, 250}, {}, 3, 2},
        {"equal volumes keep the earlier case", 1.0f, false, {0.5, 0.5, 0.5}, {12, 12, 12}, {300, 200, 200}, {}, 3, 2},
        {"a net volume of 0 gives way to a later case", 1.0f, false, {0.5, 0.5}, {12, 12}, {0, 400}, {}, 2, 2},
        {"void volume above the storage counts as 0", 1.0f, false, {0.5, 0.5}, {12, 12}, {500, 400}, {600, 0}, 2, 2},
        {"void volume is taken off", 1.0f, false, {0.5, 0.5}, {12, 12}, {500, 400}, {150, 0}, 2, 1},
        {"no case qualifies", 1.0f, false, {1.1, 2.0}, {12, 12}, {100, 100}, {}, 2, 0},
        {"a level exactly at the crest qualifies", 1.0f, false, {0.5}, {kCrest}, {100}, {}, 1, 1},
        {"Qc 100 is no limit", 100.0f, false, {500}, {12}, {100}, {}, 1, 1},
        // 1 + 1e-8 is 1 in single precision
        {"the outflow is compared in single precision", 1.0f, false, {1.00000001}, {12}, {100}, {}, 1, 1},
        {"no case at all", 1.0f, false, {}, {}, {}, {}, 0, 0},
        // two tanks: the inflow tank's outflow (1) and the regulating pond's level (2) for every case
        {"two tanks within", 1.0f, true, {0.5, 9.0, 9.0}, {20.0, 12.0, 20.0}, {300, 200, 100}, {}, 2, 2},
        {"two tanks, the inflow tank over Qc", 1.0f, true, {1.5, 0.1, 0.1}, {12.0, 12.0, 12.0}, {300, 200, 100}, {}, 2, 0},
        {"two tanks, the regulating pond over the crest", 1.0f, true, {0.5, 0.1, 0.1}, {12.0, 14.0, 12.0}, {300, 200, 100}, {}, 2, 0},
    };
    for (const FeasibleRow& r : rows) {
        Model m;
        ResultsPond(m, r.cases);
        if (r.twoTank) m.PondKind(1, 1) = kPondKindTwoTank;
        m.AllowableQc(1, 1) = r.qc;
        for (std::size_t i = 0; i < r.qo.size(); ++i) {
            const int c = static_cast<int>(i) + 1;
            m.CaseQoMax(1, 1, c) = r.qo[i];
            m.CaseHMax(1, 1, c) = r.h[i];
            m.CaseVMax(1, 1, c) = r.v[i];
        }
        for (std::size_t i = 0; i < r.voids.size(); ++i) m.CaseVoidVolume(1, 1, static_cast<int>(i) + 1) = r.voids[i];
        EXPECT_EQ(FeasibleCase(m, 1, 1), r.expected) << r.what;
    }
}

// The case the report adopts, which the peak table and the evaluation diagram both show: the case
// whose hydrograph is passed on, else the feasible case; the diagram's outflow is that case's. A
// pond whose every case fails (no feasible case) adopts the case its hydrograph is written for.
TEST(NetworkAdoptedCase, TheHydrographCaseElseTheFeasibleCase)
{
    struct Row {
        const char* what;
        int hydro, feasible, expected;
    };
    const Row rows[] = {
        {"both the same case", 2, 2, 2},
        {"every case fails: the hydrograph's case", 2, 0, 2},
        {"the user's hydrograph case over the feasible case", 1, 2, 1},
        {"no hydrograph case: the feasible case", 0, 2, 2},
        {"a hydrograph case the pond no longer has", 3, 1, 1},
        {"neither", 0, 0, 0},
    };
    for (const Row& r : rows) {
        Model m;
        ResultsPond(m, 2);
        m.SectionCaseCount(1, 1) = 2;
        m.HydroFileCase(1, 1) = static_cast<int16_t>(r.hydro);
        m.NoOutletPond(1, 1) = static_cast<int16_t>(r.feasible);
        m.CaseQoMax(1, 1, 1) = 1.4828;
        m.CaseQoMax(1, 1, 2) = 3.7115;
        EXPECT_EQ(AdoptedCase(m, 1, 1), r.expected) << r.what;
        SetDiagramValues(m, 1, 1);
        EXPECT_EQ(m.PondQoDiagram(1, 1), m.CaseQoMax(1, 1, std::max(r.expected, 1))) << r.what;
    }
}

// ---- "Over" marks ---------------------------------------------------------------------------------

struct MarkRow {
    const char* what;
    float qc;
    double q, h;
    const std::string& qMark;
    const std::string& hMark;
};

TEST(NetworkOverMarks, FourDecimalOutflowsAndTheCrest)
{
    const std::vector<MarkRow> rows = {
        {"Qc 100 never marks the outflow", 100.0f, 250.0, 12.0, kWithinMark, kWithinMark},
        {"outflow below Qc", 1.0f, 0.9, 12.0, kWithinMark, kWithinMark},
        {"outflow above Qc", 1.0f, 1.0002, 12.0, kOverMark, kWithinMark},
        // Int(10000.4 + 0.5001) = 10000: the same four-decimal value as Qc
        {"outflow rounding to Qc", 1.0f, 1.00004, 12.0, kWithinMark, kWithinMark},
        // Int(10000.49995 + 0.5001) = 10001 (with + 0.5 it would stay 10000)
        {"the offset is 0.5001", 1.0f, 1.000049995, 12.0, kOverMark, kWithinMark},
        // Qc x 10000 in single precision is 4.4999 (4 after rounding; in double 4.49990001, which
        // rounds to 5): the outflow's 0.0005 is over
        {"Qc x 10000 is a single-precision product", 0.00044999f, 0.0005, 12.0, kOverMark, kWithinMark},
        {"level at the crest", 1.0f, 0.5, kCrest, kWithinMark, kWithinMark},
        // a level that prints as the crest but is above it: the pond full, its spillway discharging
        {"level above the crest, unrounded", 1.0f, 0.5, kCrest + 1e-9, kWithinMark, kFullMark},
        {"a pond held full, 1e-7 above the crest", 1.0f, 1.5, kCrest + 1e-7, kOverMark, kFullMark},
        {"above the crest within the printed rounding", 1.0f, 0.5, kCrest + 0.00049, kWithinMark, kFullMark},
        {"above the crest as printed", 1.0f, 0.5, kCrest + 0.0006, kWithinMark, kOverMark},
    };
    for (const MarkRow& r : rows) {
        Model m;
        ResultsPond(m, 1);
        m.AllowableQc(1, 1) = r.qc;
        m.CaseQoMax(1, 1, 1) = r.q;
        m.CaseHMax(1, 1, 1) = r.h;
        SetOverMarks(m, 1, 1);
        EXPECT_EQ(m.SectionQOverMark(1, 1, 1), r.qMark) << r.what;
        EXPECT_EQ(m.SectionHOverMark(1, 1, 1), r.hMark) << r.what;
    }
}

// The level mark rounds as the report prints its levels (LevelDecimals, 3 for a value outside 2..6).
TEST(NetworkOverMarks, TheLevelMarkRoundsAtThePrintedDecimals)
{
    struct Row {
        int16_t decimals;
        double above;  // m above the limit
        const std::string& mark;
    };
    const Row rows[] = {
        {2, 0.0049, kFullMark}, {2, 0.006, kOverMark}, {6, 0.0000004, kFullMark},
        {6, 0.0000006, kOverMark}, {9, 0.00049, kFullMark}, {9, 0.0, kWithinMark},
    };
    for (const Row& r : rows) {
        Model m;
        m.LevelDecimals = r.decimals;
        EXPECT_EQ(LevelMarkOf(m, kCrest + r.above, kCrest), r.mark) << r.decimals << " decimals, " << r.above << " m above";
    }
}

TEST(NetworkOverMarks, TwoTanksMarkEveryCaseByTheInflowTankAndTheRegulatingPond)
{
    struct Row {
        const char* what;
        double channelHwl;  // StartSectionHWL
        const std::string& hMark;
    };
    const std::vector<Row> rows = {
        {"the spillway crest", 0.0, kWithinMark},
        {"the start section's HWL when above 0", 11.5, kOverMark},
    };
    for (const Row& r : rows) {
        Model m;
        ResultsPond(m, 2);
        m.PondKind(1, 1) = kPondKindTwoTank;
        m.AllowableQc(1, 1) = 1.0f;
        m.StartSectionHWL(1, 1) = r.channelHwl;
        m.CaseQoMax(1, 1, 1) = 1.5;   // the inflow tank: over Qc
        m.CaseQoMax(1, 1, 2) = 0.1;
        m.CaseHMax(1, 1, 1) = 20.0;
        m.CaseHMax(1, 1, 2) = 12.0;   // the regulating pond
        SetOverMarks(m, 1, 1);
        for (int c = 1; c <= 2; ++c) {
            EXPECT_EQ(m.SectionQOverMark(1, 1, c), kOverMark) << r.what << " case " << c;
            EXPECT_EQ(m.SectionHOverMark(1, 1, c), r.hMark) << r.what << " case " << c;
        }
    }
    Model other;
    ResultsPond(other, 1);
    other.PondKind(1, 1) = 3;
    other.SectionQOverMark(1, 1, 1) = "x";
    other.CaseQoMax(1, 1, 1) = 500;
    SetOverMarks(other, 1, 1);
    EXPECT_EQ(other.SectionQOverMark(1, 1, 1), "x") << "another PondKind gets no marks";
}

// ---- step count -------------------------------------------------------------------------------------

TEST(NetworkStepCount, StepsOfTheRainfallAndItsResponse)
{
    struct Row {
        const char* what;
        float hours, arrival, deltaT;
        int32_t stored;
        int16_t sections;
        int32_t expected;
    };
    // n = RoundEven((hours x 60 + arrival) / deltaT + 1)
    const std::vector<Row> rows = {
        {"24 h, t 10, 1 min", 24, 10, 1.0f, 0, 1, 1451},
        {"24 h, t 10, 0.1 min", 24, 10, 0.1f, 0, 1, 14501},
        {"34.5 rounds to even", 1, 7, 2.0f, 0, 1, 34},
        {"35.5 rounds to even", 1, 9, 2.0f, 0, 1, 36},
        {"a larger stored count stays", 24, 10, 1.0f, 7201, 1, 7201},
        {"no outlet section: exactly n", 24, 10, 1.0f, 7201, 0, 1451},
        {"at most 100000", 200, 10, 0.1f, 0, 1, kMaxPondSteps},
        {"no n while DeltaT is 0", 24, 10, 0.0f, 500, 1, 500},
    };
    for (const Row& r : rows) {
        Model m;
        ResultsPond(m, r.sections);
        m.DeltaT = r.deltaT;
        m.RainHours(1, 1) = r.hours;
        m.ArrivalTime(1, 1) = r.arrival;
        m.PondStepCount(1, 1) = r.stored;
        SetPondStepCount(m);
        EXPECT_EQ(m.PondStepCount(1, 1), r.expected) << r.what;
    }
}

TEST(NetworkStepCount, HandGivenHydrographsAreLengthenedOncePerRun)
{
    Model m;
    m.StageCount = 2;
    m.MaxPondsPerStage = 2;
    ModelAlloc(m);
    m.AutoHydroCalc = kHydroByHand;
    m.DeltaT = 10.0f;
    m.PondsPerStage(1) = 2;
    m.PondsPerStage(2) = 1;
    m.HydroCount(1, 1) = 100;
    m.HydroCount(1, 2) = 80;
    m.PondLinkTime(1, 1) = 25.0f;  // lag Int(2.5) = 2 steps
    m.PondLinkTime(1, 2) = 10.0f;  // 1 step
    m.CurStage = 2;
    m.CurPond = 1;
    m.SectionCaseCount(2, 1) = 1;
    m.RainHours(2, 1) = 1.0f;
    m.ArrivalTime(2, 1) = 10.0f;
    for (int run = 1; run <= 3; ++run) {
        SetPondStepCount(m);
        EXPECT_EQ(m.PondStepCount(1, 1), 102) << "run " << run;
        EXPECT_EQ(m.PondStepCount(1, 2), 82) << "run " << run;
        EXPECT_EQ(m.PondStepCount(2, 1), 102) << "run " << run;
    }
}

// A lateral-overflow pond expands its rainfall's steps by its arrival sub-steps afresh in every
// run: the count an earlier run (or the file) left is not expanded again.
TEST(NetworkStepCount, ALateralPondIsExpandedOncePerRun)
{
    Model m;
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    m.ProductMode = kProductLateral;
    ModelAlloc(m);
    m.PondsPerStage(1) = 1;
    m.PondType(1, 1) = kPondTypeLateralStorage;
    m.CurStage = 1;
    m.CurPond = 1;
    m.DeltaT = 1.0f;
    m.RainHours(1, 1) = 1.0f;
    m.ArrivalTime(1, 1) = 3.0f;  // 3 sub-steps a step; n = 64
    m.PondStepCount(1, 1) = 5000;  // as a file or an earlier run left it
    for (int run = 1; run <= 3; ++run) {
        SetPondStepCount(m);
        EXPECT_EQ(m.PondStepCount(1, 1), 3 * (64 + 2)) << "run " << run;
        EXPECT_EQ(m.LatStepCount(1, 1), 3 * (64 + 2)) << "run " << run;
        EXPECT_EQ(m.LatArrivalSteps(1, 1), 3) << "run " << run;
    }
}

// A channel flood entered as flow data sets the run's length itself: a lateral pond without rainfall
// is routed over its whole hydrograph (its pitches in steps of the run, and the two steps every
// lateral run adds), while a rainfall that lasts longer still decides; the count stays the same run
// after run.
TEST(NetworkStepCount, ALateralPondRunsOverItsWholeEnteredHydrograph)
{
    struct Case {
        int16_t method;
        float rainHours;
        int16_t count, pitch;  // the hydrograph: values and minutes between them
        int32_t steps;
    };
    const Case cases[] = {
        {kInflowSeries, 0.0f, 7, 10, 7 * 10 / 5 + 2},         // 14 steps of 5 min, not n = 5 / 5 + 1 = 2
        {kInflowSeriesAlt, 0.0f, 7, 10, 7 * 10 / 5 + 2},
        {kInflowSeries, 2.0f, 7, 10, (120 + 5) / 5 + 1 + 2},  // the rainfall's n = 26 is longer
        {kInflowFromRain, 0.0f, 7, 10, 5 / 5 + 1 + 2},         // a flood from the rainfall ignores a stale series
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        Model m;
        m.StageCount = 1;
        m.MaxPondsPerStage = 1;
        m.ProductMode = kProductLateral;
        ModelAlloc(m);
        m.PondsPerStage(1) = 1;
        m.PondType(1, 1) = kPondTypeLateralStorage;
        m.CurStage = 1;
        m.CurPond = 1;
        m.DeltaT = 5.0f;
        m.ArrivalTime(1, 1) = 5.0f;  // one sub-step a step
        m.RainHours(1, 1) = c.rainHours;
        m.InflowMethod(1, 1) = c.method;
        m.InflowCount(1, 1) = c.count;
        m.InflowPitch(1, 1) = c.pitch;
        for (int run = 1; run <= 2; ++run) {
            SetPondStepCount(m);
            EXPECT_EQ(m.PondStepCount(1, 1), c.steps) << "run " << run;
            EXPECT_EQ(m.LatStepCount(1, 1), c.steps) << "run " << run;
        }
    }
}

// ---- diagram values and stage totals -----------------------------------------------------------------

TEST(NetworkDiagram, InflowOutflowAndInfiltrationOfThePonds)
{
    Model m;
    m.StageCount = 2;
    m.MaxPondsPerStage = 2;
    ModelAlloc(m);
    m.PondsPerStage(1) = 2;
    m.PondsPerStage(2) = 1;
    LayoutStageSlots(m, 1, 2);
    LayoutStageSlots(m, 2, 1);
    m.CombinedUse(2, 1) = kCombinedWithOthers;
    for (auto* t : {&m.CaseQoMax, &m.CaseQsMax}) t->growLast(2);
    for (auto* t : {&m.InflowFlows, &m.PondInfilSeries, &m.UpstreamLagged}) t->growLast(5);
    m.UpstreamInflowSum.growLast(5);
    m.PondSummarySeries.growLast(5);

    // (1, 1): infiltration facilities, adopted case 2, peak at step 3
    m.NoOutletPond(1, 1) = 2;
    m.PeakInflowStep(1, 1) = 3;
    m.PeakInflow(1, 1) = 4.5;
    m.CaseQoMax(1, 1, 1) = 0.9;
    m.CaseQoMax(1, 1, 2) = 0.7;
    m.CaseQsMax(1, 1, 1) = 0.25;
    m.PondInfilSeries(1, 1, 3) = 0.125;
    m.OutletMix(1, 1) = kMixInfilPump;
    m.SectionCaseCount(1, 1) = 2;
    // (1, 2): no infiltration, no section, no adopted case (case 1 is shown)
    m.CaseQoMax(1, 2, 1) = 1.5;
    m.OutletMix(1, 2) = kMixNoneInfiltrate;
    m.BasinInfilQ(1, 2) = 0.05;
    m.PondQsDiagram(1, 2) = -1;
    SetDiagramValues(m, 1, 1);
    SetDiagramValues(m, 1, 2);
    EXPECT_EQ(m.PondQiDiagram(1, 1), 4.5);
    EXPECT_EQ(m.PondQoDiagram(1, 1), 0.7);
    EXPECT_EQ(m.PondQsDiagram(1, 1), 0.25 + 0.125);
    EXPECT_EQ(m.PondQoDiagram(1, 2), 1.5);
    EXPECT_EQ(m.PondQsDiagram(1, 2), 0.05);

    // (2, 1), the receiving pond: its inflow at its peak step, the upstream values at that step
    m.PeakInflowStep(2, 1) = 4;
    m.InflowFlows(2, 1, 4) = 2.0;
    m.UpstreamInflowSum(1, 4) = 1.25;
    m.CaseQoMax(2, 1, 1) = 0.8;
    m.UpstreamLagged(1, 1, 4) = 0.75;
    m.UpstreamLagged(1, 2, 4) = 0.5;
    m.OutletMix(1, 1) = kMixAllInfiltrate;
    m.PondSummarySeries(1, 1, 2, 4) = 0.0625;
    m.PondInfilSeries(1, 1, 4) = 0.03125;
    m.PondQsDiagram(2, 1) = -1;
    SetDiagramValues(m, 2, 1);
    EXPECT_EQ(m.PondQiDiagram(2, 1), 3.25);
    EXPECT_EQ(m.PondQoDiagram(2, 1), 0.8);
    EXPECT_EQ(m.PondQsDiagram(2, 1), -1) << "a receiving pond's infiltration is not set here";
    EXPECT_EQ(m.UpstreamQAtPeak(1, 1), 0.75);
    EXPECT_EQ(m.UpstreamQAtPeak(1, 2), 0.5);
    EXPECT_EQ(m.UpstreamQsAtPeak(1, 1), 0.0625 + 0.03125);
    EXPECT_EQ(m.UpstreamQsAtPeak(1, 2), 0.05);

    // a pond whose inflow was never calculated (peak step 0) reads its series as 0
    m.PeakInflowStep(1, 1) = 0;
    m.OutletMix(1, 1) = kMixSomeInfiltrate;
    SetDiagramValues(m, 1, 1);
    EXPECT_EQ(m.PondQsDiagram(1, 1), 0.25);
}

TEST(NetworkStageTotals, SummedOnceFromZero)
{
    Model m;
    m.StageCount = 3;
    m.MaxPondsPerStage = 2;
    ModelAlloc(m);
    const int ponds[] = {2, 1, 1};
    for (int s = 1; s <= 3; ++s) {
        m.PondsPerStage(s) = static_cast<int16_t>(ponds[s - 1]);
        LayoutStageSlots(m, s, ponds[s - 1]);
    }
    m.InflowFlows.growLast(6);
    m.PeakInflowStep(1, 1) = 3;
    m.InflowFlows(1, 1, 3) = 1.5;
    m.PeakInflowStep(1, 2) = 4;
    m.InflowFlows(1, 2, 4) = 2.5;
    m.PeakInflowStep(2, 1) = 5;
    m.InflowFlows(2, 1, 5) = 4.0;
    m.InflowFlows(2, 1, 3) = 0.75;  // stage 2's first pond at the peak step of stage 1's first pond
    m.InflowFlows(3, 1, 5) = 0.5;
    for (int call = 1; call <= 2; ++call) {
        SumStageInflowTotals(m);
        SCOPED_TRACE(call);
        EXPECT_EQ(m.StageInflowTotals(1, 1), 4.0);         // 1.5 + 2.5
        EXPECT_EQ(m.StageInflowTotals(2, 1), 4.0);
        EXPECT_EQ(m.StageInflowTotals(3, 1), 0.0);         // the last stage is not summed
        EXPECT_EQ(m.StageInflowTotals(1, 2), 0.0);
        EXPECT_EQ(m.StageInflowTotals(2, 2), 0.75 + 4.0);  // running total down to stage 1
        EXPECT_EQ(m.StageInflowTotals(3, 2), 0.5 + 8.0);   // ... down to stage 2
    }

    Model one;
    one.StageCount = 1;
    one.MaxPondsPerStage = 1;
    ModelAlloc(one);
    one.PondsPerStage(1) = 1;
    one.InflowFlows.growLast(3);
    one.PeakInflowStep(1, 1) = 2;
    one.InflowFlows(1, 1, 2) = 3.5;
    SumStageInflowTotals(one);
    EXPECT_EQ(one.StageInflowTotals(1, 1), 3.5);
    EXPECT_EQ(one.StageInflowTotals(1, 2), 3.5);
}

// ---- what a run touches and shows ------------------------------------------------------------------

TEST(NetworkRun, NoCurrentPondDoesNothingAtAll)
{
    TempFolder folder;
    for (int which = 0; which < 2; ++which) {
        Model m;
        DesignNetwork(m, folder, {1});
        (which == 0 ? m.CurStage : m.CurPond) = 0;
        const Model before = m;
        RecordingCalcView view;
        ScriptedPrompt prompt;
        MainCalc(m, view, kCalcAll, prompt);
        EXPECT_TRUE(view.busy.empty());
        EXPECT_TRUE(view.progressValues.values.empty());
        EXPECT_TRUE(prompt.events.empty());
        EXPECT_EQ(fixture::DifferingTables(before, m), std::set<std::string>{});
        EXPECT_EQ(m.DeltaT, before.DeltaT);
    }
}

TEST(NetworkRun, APitchBelowOneTenthIsRefusedBeforeAnythingRuns)
{
    Model m;
    m.CurStage = 1;
    m.CurPond = 1;
    m.DeltaT = 0.05f;
    m.ReadStatus = 7;  // untouched: the run never starts
    ScriptedPrompt prompt;
    RecordingCalcView view;
    MainCalc(m, view, kCalcAll, prompt);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{kPitchBelowMinimum});
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
    EXPECT_TRUE(view.busy.empty());
    EXPECT_EQ(m.ReadStatus, 7);
}

TEST(NetworkRun, FromALaterStageLeavesTheEarlierStagesAlone)
{
    TempFolder folder;
    Model m;
    DesignNetwork(m, folder, {1, 1, 1, 1, 1});
    // results the earlier stages are said to hold
    for (int s = 1; s <= 5; ++s) {
        m.PondStepCount(s, 1) = 12345;
        m.SectionQOverMark(s, 1, 1) = "x";
        m.PondQoDiagram(s, 1) = -7.0;
        m.NoOutletPond(s, 1) = 9;
    }
    m.CurStage = 3;
    RecordingCalcView view;
    ScriptedPrompt prompt;
    MainCalc(m, view, kCalcFromCurrentStage, prompt);
    for (int s = 1; s <= 2; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m.PondStepCount(s, 1), 12345);
        EXPECT_EQ(m.SectionQOverMark(s, 1, 1), "x");
        EXPECT_EQ(m.PondQoDiagram(s, 1), -7.0);
        EXPECT_EQ(m.NoOutletPond(s, 1), 9);
    }
    for (int s = 3; s <= 5; ++s) {
        SCOPED_TRACE(s);
        EXPECT_NE(m.SectionQOverMark(s, 1, 1), "x");
        EXPECT_NE(m.PondQoDiagram(s, 1), -7.0);
        EXPECT_NE(m.NoOutletPond(s, 1), 9);
    }
    EXPECT_EQ(view.busy, (std::vector<bool>{true, false}));
    EXPECT_TRUE(prompt.events.empty()) << "mode 0 runs no pitch check";
    EXPECT_EQ(m.CurStage, 3);
    EXPECT_EQ(m.CurPond, 1);
}

TEST(NetworkRun, ProgressForEveryPositionAndThePageTabs)
{
    struct Row {
        const char* what;
        int16_t productMode, type, inflowMethod, latOutlets, routingOption;
        const std::string& caption;
        bool rainTab, levelTab;
    };
    const std::vector<Row> rows = {
        {"direct routing", kProductNetwork, 1, 0, 0, 1, kTabFacilityFlows, true, false},
        {"through the table", kProductNetwork, 1, 0, 0, 2, kTabFacilityFlows, true, true},
        {"lateral type in the first mode", kProductNetwork, 11, 2, 2, 2, kTabFacilityFlows, true, true},
        {"lateral, inflow given, outlets", kProductLateral, 11, 2, 1, 2, kTabChannelLevels, false, true},
        {"lateral, inflow from rain, no outlets", kProductLateral, 12, 1, 2, 2, kTabChannelLevels, true, false},
        {"lateral, direct routing", kProductLateral, 12, 1, 1, 1, kTabChannelLevels, true, false},
    };
    for (const Row& r : rows) {
        Model m;
        m.ProductMode = r.productMode;
        m.StageCount = 2;
        m.MaxPondsPerStage = 2;
        ModelAlloc(m);
        m.PondsPerStage(1) = m.PondsPerStage(2) = 2;  // positions without data files
        m.CurStage = m.CurPond = 1;
        m.DeltaT = 1.0f;
        m.RoutingOption = r.routingOption;
        m.PondType(1, 1) = r.type;
        m.InflowMethod(1, 1) = r.inflowMethod;
        m.LatOutletPresent(1, 1) = r.latOutlets;
        RecordingCalcView view;
        ScriptedPrompt prompt;
        MainCalc(m, view, kCalcAll, prompt);
        SCOPED_TRACE(r.what);
        EXPECT_EQ(view.progressValues.values, (std::vector<int>{25, 50, 75, 100, 0}));
        EXPECT_EQ(view.busy, (std::vector<bool>{true, false}));
        EXPECT_EQ(view.tabs[static_cast<int>(CalcPageTab::FacilityFlows)].caption, r.caption);
        EXPECT_EQ(view.tabs[static_cast<int>(CalcPageTab::RainRunoff)].enabled, r.rainTab);
        EXPECT_EQ(view.tabs[static_cast<int>(CalcPageTab::LevelFlowStorage)].enabled, r.levelTab);
    }
}

TEST(NetworkRun, NoAllowableDischargeBecomesOneHundredAndMarksNothing)
{
    TempFolder folder;
    Model m;
    DesignNetwork(m, folder, {1});
    m.AllowableQc(1, 1) = 0.0f;
    NullCalcView view;
    ScriptedPrompt prompt;
    MainCalc(m, view, kCalcAll, prompt);
    EXPECT_EQ(m.AllowableQc(1, 1), kNoAllowableLimit);
    EXPECT_EQ(m.SectionQOverMark(1, 1, 1), kWithinMark);
    EXPECT_EQ(m.PondStepCount(1, 1), 1451);
}

TEST(NetworkRun, ATwoTankPondFixesTheStepAtOneTenth)
{
    TempFolder folder;
    Model m;
    DesignNetwork(m, folder, {1});
    fixture::MakeTwoTankPond(m, 1, 1);
    RecordingCalcView view;
    ScriptedPrompt prompt;
    MainCalc(m, view, kCalcAll, prompt);
    ASSERT_GE(prompt.events.size(), 2u);
    EXPECT_EQ(prompt.events[0].kind, Kind::Beep);
    EXPECT_EQ(prompt.events[1].text, "２槽式洪水調節池を含む場合の計算時間は  0.1分に固定です(現在:1分)");
    EXPECT_EQ(m.DeltaT, 0.1f);
    EXPECT_EQ(view.pitchText, "  0.1");
    EXPECT_EQ(m.PondStepCount(1, 1), 14501) << "the pond is calculated at the new step";
}

// ---- repeatable runs, refusals, rainfall and river --------------------------------------------------

TEST(NetworkRun, ResultTablesDoNotGrowFromRunToRun)
{
    TempFolder folder;
    Model m;
    DesignNetwork(m, folder, {1, 1});
    NullCalcView view;
    ScriptedPrompt prompt;
    // every run sizes with the block length it gives the pond, so the sizes stay from run to run
    MainCalc(m, view, kCalcAll, prompt);
    MainCalc(m, view, kCalcAll, prompt);
    const int levels = m.ResLevel.ubound(1), tank = m.TankOverflowSeries.ubound(3);
    const int results = m.RoutingResultTable.ubound(2), inflow = m.PondInflowSeries.ubound(3);
    for (int run = 3; run <= 5; ++run) {
        MainCalc(m, view, kCalcAll, prompt);
        EXPECT_EQ(m.ResLevel.ubound(1), levels) << run;
        EXPECT_EQ(m.TankOverflowSeries.ubound(3), tank) << run;
        EXPECT_EQ(m.RoutingResultTable.ubound(2), results) << run;
        EXPECT_EQ(m.PondInflowSeries.ubound(3), inflow) << run;
    }
}

// A pond refused for its arrival time stops the run: neither it nor the pond downstream, which the
// run did not reach, keeps a result of the network as it was, and a message names the pond not
// calculated.
TEST(NetworkRun, APondRefusedForItsArrivalTimeStopsTheRunAndKeepsNoStaleResult)
{
    TempFolder folder;
    Model m;
    DesignNetwork(m, folder, {1, 1});
    NullCalcView quiet;
    ScriptedPrompt prompt;
    MainCalc(m, quiet, kCalcAll, prompt);
    ASSERT_EQ(prompt.events.size(), 0u);
    m.CurStage = 1;
    m.CurPond = 1;
    m.DataFileName = m.PondFilePath(1, 1);
    ASSERT_EQ(StageResultRead(m), StageResultStatus::Read);
    m.PondQoDiagram(2, 1) = -7.0;  // stage 2 must not be calculated again, nor keep this

    m.ArrivalTime(1, 1) = 10.5f;   // not a multiple of 1 min
    RecordingCalcView view;
    MainCalc(m, view, kCalcFromCurrentStage, prompt);
    ASSERT_EQ(prompt.texts(Kind::Beep).size(), 1u);
    EXPECT_EQ(view.notice, "'" + m.PondFilePath(1, 1) + "'の洪水到達時間(10.5分)は､計算時間(1分)の倍数に");
    EXPECT_TRUE(view.noticeVisible);
    EXPECT_EQ(view.busy, (std::vector<bool>{true, false}));
    EXPECT_EQ(m.ReadStatus, 1);
    EXPECT_EQ(m.NoOutletPond(1, 1), 0);
    EXPECT_EQ(m.SectionQOverMark(1, 1, 1), kNoResultMark);
    EXPECT_EQ(m.SectionHOverMark(1, 1, 1), kNoResultMark);
    EXPECT_EQ(m.PondQoDiagram(1, 1), 0.0);
    EXPECT_EQ(m.CaseQoMax(1, 1, 1), 0.0);
    for (int i = 1; i <= m.UpstreamOutflow.ubound(3); ++i) ASSERT_EQ(m.UpstreamOutflow(1, 1, i), 0.0) << i;
    EXPECT_EQ(StageResultRead(m), StageResultStatus::Missing);
    // the pond downstream, not calculated, keeps no result of the network as it was, and is named
    EXPECT_EQ(m.PondQoDiagram(2, 1), 0.0);
    EXPECT_EQ(m.SectionQOverMark(2, 1, 1), kNoResultMark);
    EXPECT_EQ(m.CaseQoMax(2, 1, 1), 0.0);
    EXPECT_EQ(prompt.texts(Kind::Message),
              std::vector<std::string>{kNotCalculatedHead + "\r\n" + PondName(m, 2, 1) + "\r\n" + kNotCalculatedTail});
    EXPECT_EQ(m.CurStage, 1);
    m.CurStage = 2;
    m.DataFileName = m.PondFilePath(2, 1);
    EXPECT_EQ(StageResultRead(m), StageResultStatus::Missing);
    // nor is a report of the network drawn: it names both ponds; calculated again, it is drawn
    m.CurStage = 1;
    EXPECT_EQ(report::MainReportRefusal(m), report::kReportNotCalculatedHead + "\r\n" + PondName(m, 1, 1) + "\r\n" +
                                                PondName(m, 2, 1) + "\r\n" + report::kReportNotCalculatedTail);
    m.ArrivalTime(1, 1) = 10.0f;
    ScriptedPrompt again;
    MainCalc(m, quiet, kCalcAll, again);
    EXPECT_EQ(report::MainReportRefusal(m), std::nullopt);
}

// A pond the run refuses before it starts (its data faulty) takes the ponds downstream with it:
// the final pond, which takes its outflow, keeps no result of the network as it was and is named;
// the refused pond's neighbour in its stage keeps its own.
TEST(NetworkRun, ARefusedUpstreamPondLeavesNoStaleResultDownstream)
{
    TempFolder folder;
    Model m;
    DesignNetwork(m, folder, {2, 1});
    NullCalcView quiet;
    ScriptedPrompt prompt;
    MainCalc(m, quiet, kCalcAll, prompt);
    ASSERT_EQ(prompt.events.size(), 0u);
    ASSERT_GT(m.CaseQoMax(2, 1, 1), 0.0);
    const double neighbourQo = m.CaseQoMax(1, 2, 1);
    ASSERT_GT(neighbourQo, 0.0);

    m.BasinRowArea(1, 1, 1) = 1.0e300;  // refused by the pond check
    m.AreaTotal(1, 1) = 1.0e300;
    MainCalc(m, quiet, kCalcAll, prompt);
    const std::vector<std::string> shown = prompt.texts(Kind::Message);
    ASSERT_EQ(shown.size(), 1u);
    const std::string named = kDownstreamNotCalculatedHead + "\r\n" + PondName(m, 2, 1) + "\r\n" + kDownstreamNotCalculatedTail;
    EXPECT_EQ(shown[0].rfind(PondName(m, 1, 1) + kPondRefusedHead, 0), 0u) << shown[0];
    ASSERT_GE(shown[0].size(), named.size());
    EXPECT_EQ(shown[0].substr(shown[0].size() - named.size()), named);
    EXPECT_EQ(m.CaseQoMax(1, 1, 1), 0.0);
    EXPECT_EQ(m.CaseQoMax(2, 1, 1), 0.0);
    EXPECT_EQ(m.PondQoDiagram(2, 1), 0.0);
    EXPECT_EQ(m.SectionQOverMark(2, 1, 1), kNoResultMark);
    EXPECT_EQ(m.CaseQoMax(1, 2, 1), neighbourQo);
    m.CurStage = 2;
    m.CurPond = 1;
    m.DataFileName = m.PondFilePath(2, 1);
    EXPECT_EQ(StageResultRead(m), StageResultStatus::Missing);
}

// A run refused for its pitch calculates nothing, so every pond's results are of the network as it
// was: each pond loses them (marks, diagram values, result file), one message names every pond and
// what to do, and the pitch stays as it was.
TEST(NetworkRun, ARunRefusedForItsPitchKeepsNoStaleResult)
{
    struct Row {
        const char* what;
        float deltaT;
        float arrival12, link11;  // pond (1, 2)'s arrival time and pond (1, 1)'s travel time downstream
        std::size_t questions;    // the pitch proposed (and declined)
        std::size_t messages;     // the pitch check's own message before the one naming the ponds
    };
    const std::vector<Row> rows = {
        {"the proposed pitch declined", 2.0f, 3.0f, 10.0f, 1, 0},
        {"no pitch fits an arrival time", 1.0f, 10.5f, 10.0f, 0, 1},
        {"a travel time downstream that is no multiple", 1.0f, 10.0f, 2.5f, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TempFolder folder;
        Model m;
        DesignNetwork(m, folder, {2, 1}, r.deltaT);
        NullCalcView quiet;
        ScriptedPrompt first;
        MainCalc(m, quiet, kCalcAll, first);
        ASSERT_EQ(first.events.size(), 0u);
        const std::vector<std::pair<int, int>> ponds = {{1, 1}, {1, 2}, {2, 1}};
        for (const auto& [s, p] : ponds) ASSERT_GT(m.CaseQoMax(s, p, 1), 0.0) << s << "-" << p;

        m.ArrivalTime(1, 2) = r.arrival12;
        m.PondLinkTime(1, 1) = r.link11;
        RecordingCalcView view;
        ScriptedPrompt prompt;  // answers No
        MainCalc(m, view, kCalcAll, prompt);
        EXPECT_EQ(prompt.texts(Kind::Question).size(), r.questions);
        const std::vector<std::string> shown = prompt.texts(Kind::Message);
        ASSERT_EQ(shown.size(), r.messages + 1);
        EXPECT_EQ(shown.back(), kPitchNotCalculatedHead + "\r\n" + PondName(m, 1, 1) + "\r\n" + PondName(m, 1, 2) +
                                    "\r\n" + PondName(m, 2, 1) + "\r\n" + kPitchNotCalculatedTail);
        EXPECT_EQ(m.DeltaT, r.deltaT);
        EXPECT_EQ(view.busy, (std::vector<bool>{true, false}));
        for (const auto& [s, p] : ponds) {
            SCOPED_TRACE(std::to_string(s) + "-" + std::to_string(p));
            EXPECT_EQ(m.CaseQoMax(s, p, 1), 0.0);
            EXPECT_EQ(m.PondQoDiagram(s, p), 0.0);
            EXPECT_EQ(m.SectionQOverMark(s, p, 1), kNoResultMark);
            m.CurStage = static_cast<int16_t>(s);
            m.CurPond = static_cast<int16_t>(p);
            m.DataFileName = m.PondFilePath(s, p);
            EXPECT_EQ(StageResultRead(m), StageResultStatus::Missing);
        }
    }
}

TEST(NetworkRun, RecordedRainfallKeepsEveryStep)
{
    TempFolder folder;
    Model m;
    DesignNetwork(m, folder, {1}, 0.1f);
    // 300 rows of 10 min at 0.1 min: RoundEven(300 x 100 + 100 - 1) = 30099 steps; the last row's
    // 250 mm falls over its 100 steps, steps 29901 to 30000
    m.HyetoShape(1, 1) = kHyetoShapeRecorded;
    m.JisekiPitch(1, 1) = 10.0f;
    m.RecRainEntryCount(1, 1) = 300;
    m.RecRainValues.growLast(300);
    m.RecRainValues(1, 1, 300) = 250;
    NullCalcView view;
    ScriptedPrompt prompt;
    NodeCalc(m, view, kCalcAll, 1, 1, prompt);
    EXPECT_EQ(m.RainStepCount, 30099);
    EXPECT_GE(m.RainSeries.ubound(3), 30100);
    EXPECT_EQ(m.RainSeries(1, 1, 30000), 2.5);
    EXPECT_DOUBLE_EQ(m.RiverRainSeries(1, 1, 30000), 2.5 * 60 / 0.1f) << "the step's intensity (mm/hr)";
    EXPECT_EQ(m.PeakRain, 2.5);
}

TEST(NetworkRun, ARiverFormulaNeverEnteredGivesWayToThePondsFormula)
{
    struct Row {
        const char* what;
        double a3;
        float m3;
        bool message;
    };
    const std::vector<Row> rows = {
        {"a = 0", 0.0, 5.0f, true},
        {"m = 0", 1000.0, 0.0f, true},
        {"entered", 1000.0, 5.0f, false},
    };
    for (const Row& r : rows) {
        TempFolder folder;
        Model m;
        fixture::SetNetworkSettings(m, 1.0f, 1);
        m.RiverConditions = kRiverConditionsOn;
        fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
        fixture::FillDesignPond(m, 1, 1, {});
        m.DataFolder = folder / "data";
        m.RiverLevelInfluence(1, 1) = kYesCode;
        m.RiverLevelMethod(1, 1) = kRiverLevelComputed;
        m.RiverRainSame(1, 1) = kRiverRainOwn;
        m.RiverHyetoShape(1, 1) = kHyetoShapeCentral;
        m.RiverArrivalTime(1, 1) = 10.0f;
        m.RiverRainHours(1, 1) = 12.0f;
        m.RiverFormulaA3(1, 1) = r.a3;
        m.RiverFormulaM3(1, 1) = r.m3;
        NullCalcView view;
        ScriptedPrompt prompt;
        NodeCalc(m, view, kCalcAll, 1, 1, prompt);
        SCOPED_TRACE(r.what);
        const std::vector<std::string> shown = prompt.texts(Kind::Message);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), kRiverFormulaMissing), r.message ? 1 : 0);
        EXPECT_EQ(m.RiverRainSame(1, 1), r.message ? 1.0f : 2.0f);
        EXPECT_EQ(m.RiverRainHours(1, 1), r.message ? 24.0f : 12.0f);
    }
}

// ---- the dispatcher's labels -------------------------------------------------------------------------

// Keeps the order of the label calls.
class LabelLog : public NullCalcView {
public:
    std::vector<std::string> calls;
    void setNotice(const std::string& text) override { calls.push_back("notice " + text); }
    void setCalculatingVisible(bool visible) override { calls.push_back(visible ? "calculating" : "hidden"); }
};

TEST(NetworkDispatchLabels, TheSearchShowsItsTrialInModeZero)
{
    struct Row {
        const char* what;
        int calcMode;
        bool fromSearch;
        int16_t autoMode;
        std::vector<std::string> calls;
    };
    const std::vector<Row> rows = {
        {"search, mode 0", 0, true, 2, {"notice □0.400×0.400(m)", "calculating", "hidden"}},
        {"search without a shape text", 0, true, 1, {"calculating", "hidden"}},
        {"per-case routing, mode 0", 0, false, 1, {"hidden"}},
        {"mode 1", 1, true, 2, {}},
    };
    for (const Row& r : rows) {
        TempFolder folder;
        Model m;
        DesignNetwork(m, folder, {1});
        NullCalcView quiet;
        ScriptedPrompt prompt;
        NodeCalc(m, quiet, kCalcAll, 1, 1, prompt);  // sizes and fills what one routing needs
        m.AutoCalcMode(1, 1) = r.autoMode;
        m.CurSectionCase = 1;
        LabelLog view;
        RoutingDispatch(m, view, r.calcMode, r.fromSearch, prompt);
        EXPECT_EQ(view.calls, r.calls) << r.what;
    }
}

// ---- end to end --------------------------------------------------------------------------------------

// The results a run leaves, each with what it is, to compare runs exactly.
struct Snapshot {
    struct What {
        const char* name;
        int st, p, index;  // pond and case or step (0 when none)
    };
    std::vector<What> what;
    std::vector<double> values;
    std::vector<std::string> marks;
    void add(const char* name, int st, int p, int index, double v)
    {
        what.push_back({name, st, p, index});
        values.push_back(v);
    }
};

Snapshot Take(const Model& m)
{
    Snapshot s;
    for (int st = 1; st <= 2; ++st) {
        for (int p = 1; p <= m.PondsPerStage(st); ++p) {
            const int steps = m.PondStepCount(st, p);
            s.add("steps", st, p, 0, steps);
            s.add("adopted case", st, p, 0, m.NoOutletPond(st, p));
            s.add("diagram Qi", st, p, 0, m.PondQiDiagram(st, p));
            s.add("diagram Qo", st, p, 0, m.PondQoDiagram(st, p));
            s.add("diagram Qs", st, p, 0, m.PondQsDiagram(st, p));
            s.add("peak inflow", st, p, 0, m.PeakInflow(st, p));
            s.add("peak step", st, p, 0, m.PeakInflowStep(st, p));
            s.add("Q at the downstream peak", st, p, 0, m.UpstreamQAtPeak(st, p));
            for (int c = 1; c <= 3; ++c) {
                s.add("CaseQoMax", st, p, c, m.CaseQoMax(st, p, c));
                s.add("CaseHMax", st, p, c, m.CaseHMax(st, p, c));
                s.add("CaseVMax", st, p, c, m.CaseVMax(st, p, c));
            }
            for (int c = 1; c <= m.SectionCaseCount(st, p); ++c)
                s.marks.push_back(m.SectionQOverMark(st, p, c) + m.SectionHOverMark(st, p, c));
            for (int i = 1; i <= steps; ++i) {
                s.add("inflow", st, p, i, m.PondInflowSeries(st, p, i));
                s.add("outflow", st, p, i, m.UpstreamOutflow(st, p, i));
            }
        }
        s.add("stage inflow", st, 0, 1, m.StageInflowTotals(st, 1));
        s.add("stage inflow", st, 0, 2, m.StageInflowTotals(st, 2));
    }
    for (int i = 1; i <= m.PondStepCount(2, 1); ++i) s.add("upstream inflow", 1, 0, i, m.UpstreamInflowSum(1, i));
    return s;
}

void ExpectSame(const Snapshot& a, const Snapshot& b, const char* run)
{
    ASSERT_EQ(a.values.size(), b.values.size()) << run;
    EXPECT_EQ(a.marks, b.marks) << run;
    for (std::size_t i = 0; i < a.values.size(); ++i) {
        const Snapshot::What& w = a.what[i];
        ASSERT_EQ(a.values[i], b.values[i]) << run << ": " << w.name << " " << w.st << "," << w.p << " " << w.index;
    }
}

// Opens the project `path` as the main window does: a model prepared for opening with the settings
// it keeps outside the project, the file read,
// the layout confirmed (in a network of several stages every pond is combined with the other
// facilities) and the receiving pond (2, 1) made current.
void ReadProject(Model& m, const TempFolder& folder, std::string path, ScriptedPrompt& prompt)
{
    fixture::PrepareForOpening(m, folder);
    m.CaseSelectOrder2 = kCriterionQoMax;  // the settings file's criteria of the case choice
    m.CaseSelectOrder3 = kCriterionHMin;
    m.CaseSelectOrder4 = kCriterionEmptyMin;
    ASSERT_EQ(ProjectRead(m, path, kReadModeFull, prompt), ReadOutcome::Read);
    for (int st = 1; st <= m.stageBound(); ++st)
        for (int p = 1; p <= m.PondsPerStage(st); ++p) m.CombinedUse(st, p) = kCombinedWithOthers;
    m.CurStage = 2;
    m.CurPond = 1;
}

TEST(NetworkEndToEnd, ThreePondsSavedReopenedAndCalculated)
{
    TempFolder folder;
    ScriptedPrompt prompt;
    Model built;
    fixture::FillThreePondProject(built, folder.root());
    built.DataFolder = folder / "data";
    std::string path = folder / "project.kel";
    ASSERT_TRUE(ProjectWrite(built, path, prompt).ok);

    Model m;
    ReadProject(m, folder, path, prompt);
    NullCalcView view;
    MainCalc(m, view, kCalcAll, prompt);
    EXPECT_TRUE(prompt.events.empty());
    EXPECT_EQ(m.ReadStatus, 0);

    // the optimum case of each pond: (1, 1)'s first case lets out more than it may
    EXPECT_EQ(m.SectionQOverMark(1, 1, 1), kOverMark);
    EXPECT_EQ(m.SectionQOverMark(1, 1, 2), kWithinMark);
    EXPECT_EQ(m.SectionHOverMark(1, 1, 2), kWithinMark);
    EXPECT_EQ(m.NoOutletPond(1, 1), 2);
    EXPECT_EQ(m.NoOutletPond(1, 2), 1);
    EXPECT_EQ(m.NoOutletPond(2, 1), 1);

    // the stage-1 outflows reach the receiving pond delayed by their link times (10 and 20 min:
    // 100 and 200 steps of 0.1 min)
    const int receiving = m.PondStepCount(2, 1);
    double upstreamPeak = 0;
    for (int i = 1; i <= 2; ++i) {
        const int lag = static_cast<int>(Int(m.PondLinkTime(1, i) / m.DeltaT));
        EXPECT_EQ(lag, 100 * i);
        double outflowPeak = 0;
        for (int j = 1; j <= receiving - lag; ++j) {
            const double expected = j > lag ? m.UpstreamOutflow(1, i, j - lag) : 0.0;
            ASSERT_EQ(m.UpstreamLagged(1, i, j), expected) << "pond " << i << " step " << j;
            outflowPeak = std::max(outflowPeak, m.UpstreamOutflow(1, i, j));
        }
        EXPECT_GT(outflowPeak, 0.0) << "pond " << i << " passes a flood on";
    }
    for (int j = 1; j <= receiving; ++j) {
        // each upstream pond adds its steps 1..PondStepCount
        double sum = 0;
        for (int i = 1; i <= 2; ++i)
            if (j <= m.PondStepCount(1, i)) sum += m.UpstreamLagged(1, i, j);
        ASSERT_DOUBLE_EQ(m.UpstreamInflowSum(1, j), sum) << j;
        // the combined inflow, four decimals, holds the upstream flood on top of the own basin's
        const double combined = Round5(m.InflowFlows(2, 1, j) + m.UpstreamInflowSum(1, j), 10000.0);
        ASSERT_DOUBLE_EQ(m.PondInflowSeries(2, 1, j), combined) << j;
        upstreamPeak = std::max(upstreamPeak, sum);
    }
    EXPECT_GT(m.PeakInflow(2, 1), upstreamPeak);

    // every pond's result file reads back; the last pond's results as they are in memory
    for (int st = 1; st <= 2; ++st) {
        for (int p = 1; p <= m.PondsPerStage(st); ++p) {
            Model back = m;
            back.CurStage = static_cast<int16_t>(st);
            back.CurPond = static_cast<int16_t>(p);
            back.DataFileName = m.PondFilePath(st, p);
            EXPECT_EQ(StageResultRead(back), StageResultStatus::Read) << st << "," << p;
            if (st != 2) continue;
            ASSERT_EQ(back.ResLevel.ubound(1), m.ResLevel.ubound(1));
            for (int k = 1; k <= m.PondStepCount(2, 1); ++k) ASSERT_NEAR(back.ResLevel(k, 1), m.ResLevel(k, 1), 1e-9) << k;
        }
    }

    // the same results on a second run and after saving, reopening and calculating again
    const Snapshot first = Take(m);
    MainCalc(m, view, kCalcAll, prompt);
    ExpectSame(first, Take(m), "second run");
    std::string again = folder / "again.kel";
    ASSERT_TRUE(ProjectWrite(m, again, prompt).ok);
    Model reopened;
    ReadProject(reopened, folder, again, prompt);
    MainCalc(reopened, view, kCalcAll, prompt);
    ExpectSame(first, Take(reopened), "saved, reopened and calculated");
    EXPECT_TRUE(prompt.events.empty());
}

}  // namespace
}  // namespace kelvo
