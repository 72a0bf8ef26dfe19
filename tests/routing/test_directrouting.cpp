// Direct routing of a single-tank pond (DirectRouting1) and the facility discharges of its steps
// (InfiltrationRouting): the worked values of the routing (search base, peak cut, hold at the high
// water level, emptying time), the outflow limits, the direct step's river head formula 2, mass
// conservation, agreement with an independent level-pool solution, and a state-leak check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/routing/directrouting.h"
#include "core/routing/pondempty.h"
#include "core/routing/routingbalance.h"
#include "core/routing/stepdischarge.h"
#include "core/seams/progresssink.h"
#include "tests/routing/pond_fixture.h"

namespace kelvo {
namespace {

constexpr double kTolQ = 1e-9;      // m3/s: flows rounded to 0.0001 m3/s agree to the last binary digits
constexpr double kTolLevel = 1e-9;  // m: levels rounded to 0.000001 m likewise
constexpr double kTolVolume = 1e-6; // m3
// m3: half the unit a recorded storage is kept to, and half the 0.0001 m3/s of each of a step's two
// recorded outflows over its half minute
constexpr double kRecordedStep = 0.0005 + 2 * 0.00005 * 30;
constexpr int kColumns = 16;        // RoutingResultTable columns: 11 slots + 5

// The reference pond: area A(H) = 4000 + 1000 (H - 10) m2 from its bottom at 10 m to 14 m, refined
// every 0.5 m, V_k = V_k-1 + (H_k - H_k-1) (A_k + A_k-1) / 2, so that V(H) = 4000 d + 500 d^2 with
// d = H - 10 at every row. The high water level 13.5 m is row 8 (V = 14000 + 6125 = 20125 m3).
constexpr int kRows = 9;
constexpr double kBottom = 10.0, kRowPitch = 0.5, kHwl = 13.5;
constexpr int kHwlRow = 8;
constexpr double kVolumeAtHwl = 20125.0;
constexpr double kVolumeAtTop = 24000.0;  // V(14) = 16000 + 8000

double RowLevel(int k) { return kBottom + kRowPitch * (k - 1); }
double RowArea(int k) { return 4000.0 + 1000.0 * (RowLevel(k) - kBottom); }

class DirectRoutingTest : public ::testing::Test {
protected:
    void SetUp() override { Base(400); }

    // Settings, pond and table of the reference pond; one facility (a rectangular orifice at the
    // bottom) and the spillway at the HWL; per-step tables for `steps` steps and `cases` cases.
    void Base(int steps, int cases = 1)
    {
        fixture::SizeOnePond(m);
        m.RoutingOption = kRoutingDirect;
        m.FlowRoundFactor = 10000.0f;
        m.RoundFactor4 = 10000.0f;
        m.DeltaT = 1.0f;
        m.RoutingResultStep = 1.0f;
        m.RainDurationMin = 180.0f;
        m.JisekiDurationMin = 0.0f;
        m.RainEndStep = 181;
        m.CalcCutoffCode = 1;
        m.GuidelineInfiltration = kGuidelineSimpleSheet;
        m.PeakCutStd = kPeakCutGeneral;
        m.PeakCutStorageFormula = 0;
        m.OrificeRaiseRule = 0;
        m.MieFlowFormula = 0;
        m.CircularOrificeCalc = kCircularAsSquare;
        m.RiverConditions = kRiverConditionsOff;
        m.RiverHeadFormula = kRiverHeadNone;
        m.PondType(1, 1) = kPondTypeRegulatingStorage;
        m.PondKind(1, 1) = kPondKindSingle;
        m.PeakCutMethod(1, 1) = kPeakCutGeneral;
        m.AllowableQc(1, 1) = 100.0f;
        m.RiverLevelInfluence(1, 1) = kNoCode;
        m.RiverLevelMethod(1, 1) = kRiverLevelEntered;
        m.PondFacilityClass(1, 1) = kFacilityClassStorage;
        m.HvInputMode(1, 1) = kHvLevelArea;
        m.SectionCaseCount(1, 1) = 1;
        m.HyetoShape(1, 1) = kHyetoShapeFront;
        m.PondCircumference(1, 1) = 300.0;
        m.SedimentLevel(1, 1) = 0.0;
        m.PeakInflowStep(1, 1) = 0;
        m.LevelTableRowCount(1, 1) = kRows;
        for (int k = 1; k <= kRows; ++k) {
            m.HvPitchH(1, 1, k) = RowLevel(k);
            m.HvPitchA(1, 1, k) = RowArea(k);
            m.HvPitchV(1, 1, k) = k == 1 ? 0.0
                                         : m.HvPitchV(1, 1, k - 1) + kRowPitch * (RowArea(k) + RowArea(k - 1)) / 2.0;
        }
        m.HvUsedRowCountBase(1, 1) = 1;
        m.HvUsedH(1, 1, 1) = kHwl;
        m.PondHWL(1, 1) = kHwl;

        m.PondStepCount(1, 1) = steps;
        fixture::SizeResultTables(m, kColumns, steps, cases);
        m.HqVolume.redim({cases, 1});
        fixture::GrowCaseMaxima(m, cases);
        m.PondInflowSeries.growLast(steps);
        m.PondInfilSeries.growLast(steps);
        m.RainSeries.growLast(steps);
        m.RiverLevelAtStep.growLast(steps);
        m.PondSummarySeries.growLast(steps);

        m.OutletFacilityCount(1, 1) = 1;
        SetSlot(1, kOutletRectOrifice, kBottom, 0.5f, 0.4f, 0.6, 1.6f);
        SetSlot(2, kOutletRectOrifice, kHwl, 10.0f, 1.0f, 0.6, 1.8f);  // spillway (simple sheet: code 1)
    }

    void SetSlot(int slot, int16_t kind, double level, float bl, float dl, double c1, float c2, float lenN = 0.0f,
                 float m2 = 0.0f, int c = 1)
    {
        fixture::SetRoutingSlot(m, slot, kind, level, bl, dl, c1, c2, c);
        m.OutletRtLenN(1, 1, slot, c) = lenN;
        m.OutletRtM2(1, 1, slot, c) = m2;
    }

    // Inflow q(t) (m3/s) at t = (i - 1) x RoutingResultStep min.
    void SetInflow(const std::function<double(double)>& q)
    {
        for (int i = 1; i <= m.PondStepCount(1, 1); ++i) m.PondInflowSeries(1, 1, i) = q((i - 1) * m.RoutingResultStep);
    }
    // 0 at t = 0, rising to `peak` at `tPeak` min and back to 0 at `tEnd` min.
    void SetTriangle(double peak, double tPeak, double tEnd)
    {
        SetInflow([=](double t) {
            if (t <= tPeak) return peak * t / tPeak;
            if (t < tEnd) return peak * (tEnd - t) / (tEnd - tPeak);
            return 0.0;
        });
    }

    // Steps 1..6 of the routing, for checking the later steps on their own.
    DirectRun Prepare()
    {
        DirectRun run;
        DirectResetCase(m, run);
        DirectInitialState(m, run);
        run.emptyLevel = DirectEmptyLevel(m, run);
        DirectTableRows(m, run);
        DirectCaseSetup(m, run);
        return run;
    }

    double Rrt(int col, int i, int c = 1) { return m.RoutingResultTable(col, i, c); }

    Model m;
    NullProgress progress;
};

// --- search base and level search -------------------------------------------------------------

TEST_F(DirectRoutingTest, SearchBaseIsTheWholeMetreBelowFacilityOne)
{
    struct Case {
        double rt1, base;
    };
    // Int(Rt1) above 0; Int(Rt1 - 0.5001) at or below 0
    const std::vector<Case> cases = {
        {12.345, 12.0},  // Int(12.345): the first trial of every step is 13
        {0.0, -1.0},     // Int(-0.5001)
        {-0.3, -1.0},    // Int(-0.8001)
        {-1.0, -2.0},    // Int(-1.5001)
        {0.2, 0.0},
        {1.0, 1.0},
    };
    for (const Case& c : cases) EXPECT_EQ(DirectSearchBase(c.rt1), c.base) << c.rt1;
}

// The row of a level looked for beside a row known before is the first row from 2 above the level,
// as a scan from row 2 finds it: in tables with flat segments, levels that fall back (looked up by
// the scan), a level that is no number, a single row, at every row's own level, between rows,
// below the first and above the last, beside every row and none.
TEST(DirectLevelRows, BesideARowKnownBeforeIsTheFirstRowAboveTheLevel)
{
    struct Table {
        const char* what;
        std::vector<double> levels;  // rows 1..
    };
    const std::vector<Table> tables = {
        {"rising", {10.0, 10.5, 11.0, 11.5, 12.0, 13.0}},
        {"flat segments", {10.0, 10.0, 10.5, 10.5, 10.5, 11.0, 12.0, 12.0}},
        {"a level falling back", {10.0, 10.5, 11.5, 11.0, 12.0, 12.5}},
        {"a level that is no number", {10.0, 10.5, std::nan(""), 11.5, 12.0}},
        {"one row", {10.0}},
        {"two rows", {10.0, 12.0}},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.what);
        DirectRun run;
        run.rows = static_cast<int>(t.levels.size());
        run.tableH.assign(static_cast<std::size_t>(std::max(run.rows, 2)) + 1, 0.0);
        std::copy(t.levels.begin(), t.levels.end(), run.tableH.begin() + 1);
        run.levelsRise = true;
        for (int r = 3; r <= run.rows; ++r) {
            if (!(run.tableH[r] >= run.tableH[r - 1])) run.levelsRise = false;
        }
        std::vector<double> probes = {9.0, 13.5, std::nan("")};
        for (int r = 1; r <= run.rows; ++r) {
            const double h = run.tableH[static_cast<std::size_t>(r)];
            probes.insert(probes.end(), {h, std::nextafter(h, -HUGE_VAL), std::nextafter(h, HUGE_VAL), h + 0.25});
        }
        for (const double h : probes) {
            int scanned = 0;  // the first row from 2 whose level exceeds h
            for (int k = 2; k <= run.rows && scanned == 0; ++k) {
                if (h < run.tableH[static_cast<std::size_t>(k)]) scanned = k;
            }
            EXPECT_EQ(DirectLevelRow(run, h), scanned) << h;
            for (int near = 0; near <= run.rows + 1; ++near) {
                EXPECT_EQ(DirectLevelRowNear(run, h, near), scanned) << h << " beside " << near;
            }
        }
    }
}

TEST_F(DirectRoutingTest, LevelSearchFindsTheLevelOfTheStorageFromEitherBase)
{
    struct Case {
        double shift;   // m added to every level of the pond: facility 1 at 10, 12.345 or 0
        double target;  // m above the bottom at which the step's storage stands
    };
    for (const Case& c : {Case{0.0, 1.2345}, Case{2.345, 0.4321}, Case{-10.0, 0.25}}) {
        Base(10);
        for (int k = 1; k <= kRows; ++k) m.HvPitchH(1, 1, k) = RowLevel(k) + c.shift;
        m.HvUsedH(1, 1, 1) = kHwl + c.shift;
        m.PondHWL(1, 1) = kHwl + c.shift;
        // a closed orifice (no width, no coefficient) at the bottom: the storage stands still
        SetSlot(1, kOutletRectOrifice, kBottom + c.shift, 0.0f, 0.4f, 0.6, 0.0f);
        SetSlot(2, kOutletRectOrifice, kHwl + c.shift, 10.0f, 1.0f, 0.6, 1.8f);
        DirectRun run = Prepare();
        EXPECT_EQ(run.searchBase, DirectSearchBase(kBottom + c.shift));
        // V(1) at `target` by the table's linear segment between the rows around it
        const double d = c.target;
        const int r = static_cast<int>(d / kRowPitch) + 2;  // first row above
        const double v = m.HvPitchV(1, 1, r - 1) +
                         (m.HvPitchV(1, 1, r) - m.HvPitchV(1, 1, r - 1)) * (d - (r - 2) * kRowPitch) / kRowPitch;
        m.ResStorage(1, 1) = v;
        m.PondInflowSeries(1, 1, 1) = 0.0;
        m.PondInflowSeries(1, 1, 2) = 0.0;
        DirectInflowPair(m, run, 2);
        DirectLevelSearch(m, run, 2);
        // V(2) = V(1) + (0 + 0 - 0 - 0) dt 30, and its level found to 0.000001 m
        EXPECT_NEAR(m.ResLevel(2, 1), kBottom + c.shift + d, 1.5e-6) << c.shift;
        EXPECT_NEAR(m.ResStorage(2, 1), v, kTolVolume);
    }
}

// --- peak cut ------------------------------------------------------------------------------------

TEST_F(DirectRoutingTest, PeakCutTakesOnlyThePartOfTheInflowAboveQc)
{
    m.PeakCutMethod(1, 1) = kPeakCutKumamoto;
    m.PeakCutStd = kPeakCutKumamoto;
    struct Case {
        float qc;
        double q, expected;  // m3/s
    };
    const std::vector<Case> cases = {
        {0.5f, 0.4, 0.0},          // below Qc: no inflow
        {0.5f, 0.7, 0.2},          // 0.7 - 0.5
        {0.5f, 0.5, 0.0},          // exactly Qc: 0.5 - 0.5
        {100.0f, 0.7, 0.7},        // Qc 100: no allowable discharge, the method is off
        {0.0f, 0.7, 0.7},          // Qc 0: off
    };
    for (const Case& c : cases) {
        m.AllowableQc(1, 1) = c.qc;
        EXPECT_NEAR(PeakCutInflow(m, c.q), c.expected, 1e-12) << c.qc << " " << c.q;
    }
    m.PeakCutStd = kPeakCutGeneral;  // the general standard: no cut
    m.AllowableQc(1, 1) = 0.5f;
    EXPECT_EQ(PeakCutInflow(m, 0.7), 0.7);
}

TEST_F(DirectRoutingTest, PeakCutInflowEntersTheStorageOfAStep)
{
    m.PeakCutMethod(1, 1) = kPeakCutKumamoto;
    m.PeakCutStd = kPeakCutKumamoto;
    m.AllowableQc(1, 1) = 0.5f;
    // facility 1 and the spillway above every level tried: no outflow
    SetSlot(1, kOutletRectOrifice, 13.0, 0.5f, 0.4f, 0.6, 1.6f);
    DirectRun run = Prepare();
    struct Case {
        double q, v;  // inflow of steps 1 and 2 (m3/s); expected V(2) (m3)
    };
    // empty before as after any step: V(2) = (Ia + Ib - O1 - O2) dt 30 = 2 (q - 0.5 or 0) x 1 x 30,
    // the inflow of step 1 included
    for (const Case& c : {Case{0.4, 0.0}, Case{0.7, 2 * 0.2 * 30.0}}) {
        m.PondInflowSeries(1, 1, 1) = c.q;
        m.PondInflowSeries(1, 1, 2) = c.q;
        DirectInflowPair(m, run, 2);
        m.ResLevel(2, 1) = 11.0;
        DirectEvaluateStep(m, run, 2, false);
        EXPECT_NEAR(m.ResStorage(2, 1), c.v, 1e-9) << c.q;
    }
}

// A pond that stands empty after the rain while an upstream pond's release is still to come goes on
// to take it: its run covers the second wave (peak at 330 min) and holds water then.
TEST_F(DirectRoutingTest, AnEmptyPondGoesOnWhileALaterWaveIsStillToCome)
{
    Base(600);
    // a constant infiltration of 0.5 m3/s beside the orifice takes the first wave (0.3 m3/s) as it
    // comes: the pond stands empty when the rain ends
    m.OutletFacilityCount(1, 1) = 2;
    SetSlot(2, kOutletConstInfil, kBottom, 0.0f, 0.0f, 0.5, 0.0f);
    SetSlot(3, kOutletRectOrifice, kHwl, 10.0f, 1.0f, 0.6, 1.8f);
    m.OutletMix(1, 1) = kMixSomeInfiltrate;
    SetInflow([](double t) {
        const auto wave = [t](double from, double peak, double to, double q) {
            if (t <= from || t >= to) return 0.0;
            return t <= peak ? q * (t - from) / (peak - from) : q * (to - t) / (to - peak);
        };
        return wave(0, 30, 90, 0.3) + wave(300, 330, 360, 0.8);
    });
    DirectRouting1(m, progress);
    const int secondPeak = 331;  // the step at 330 min
    ASSERT_GT(m.CaseStepCount(1, 1, 1), secondPeak);
    EXPECT_GT(m.ResStorage(secondPeak, 1), 0.0);
}

// A constant infiltration of 2.867 m3/s beside an empty pond takes all of an inflow that rises by
// 0.0014 m3/s a step and then stays: every step the pond stands empty and lets its inflow go through
// the infiltration, to the unit of its kept flow. (Cut from 2.867 to what the step brings, 0.0014
// came out of the proportion as 13.999999 units and was kept as 0.0013; the unit was made up by
// the next step, and the outflow swung about the inflow ever wider, 1.7608 against a peak inflow of
// 1.7604 after a day, and the pond was refused.)
TEST_F(DirectRoutingTest, AnEmptyPondBesideAConstantInfiltrationPassesItsInflowThrough)
{
    Base(400);
    m.OutletFacilityCount(1, 1) = 2;
    SetSlot(2, kOutletConstInfil, kBottom, 0.0f, 0.0f, 2.867, 0.0f);
    SetSlot(3, kOutletRectOrifice, kHwl, 10.0f, 1.0f, 0.6, 1.8f);
    m.OutletMix(1, 1) = kMixSomeInfiltrate;
    SetInflow([](double t) { return std::min(std::round(t * 14.0) / 10000.0, 0.3); });
    DirectRouting1(m, progress);
    int empty = 0;
    for (int i = 2; i <= m.CaseStepCount(1, 1, 1); ++i) {
        ASSERT_EQ(m.ResStorage(i, 1), 0.0) << "step " << i;
        ASSERT_NEAR(Rrt(6, i), m.PondInflowSeries(1, 1, i), 1e-9) << "step " << i;
        ++empty;
    }
    EXPECT_GT(empty, 200);  // the run ends with the rain, the pond empty
    EXPECT_LE(m.CaseQsMax(1, 1, 1), 0.3 + 1e-9);
}

// --- hold at the high water level ----------------------------------------------------------------

// A pump that starts at 11 m with more than the inflow makes the outflow jump at its start level:
// no level gives back the storage of the step that stands there (the pump off below, on at it),
// and with an infiltration beside it the search ends at the jump's level with the storage of the
// pump running. Every step keeps the storage its flows leave, to the roundings of its recorded
// flows and of a storage read again from its level (the level's last digits over the surface).
TEST_F(DirectRoutingTest, AStepAtAJumpOfTheOutflowKeepsTheStorageItsFlowsLeave)
{
    Base(240);
    m.OutletFacilityCount(1, 1) = 2;
    SetSlot(1, kOutletConstInfil, kBottom, 0.0f, 14.0f, 0.01, 0.0f);  // constant 0.01 m3/s
    SetSlot(2, kOutletPump, 11.0, 0.0f, 13.0f, 2.0, 0.0f);             // 2 m3/s from 11 m up to 13 m
    SetSlot(3, kOutletRectOrifice, kHwl, 10.0f, 1.0f, 0.6, 1.8f);      // spillway
    SetInflow([](double) { return 1.0; });
    DirectRouting1(m, progress);
    // m: the level's refinement a storage read again from its level may lie within (the refined
    // table's volume of a level within 0.00001 m above a row, and half the level's 0.000001 m)
    constexpr double kLevelDigits = 0.00001 + 0.0000005;
    int atTheJump = 0;
    for (int i = 2; i <= m.CaseStepCount(1, 1, 1); ++i) {
        const double left = m.ResStorage(i - 1, 1) +
                            (m.PondInflowSeries(1, 1, i - 1) + m.PondInflowSeries(1, 1, i) - Rrt(4, i - 1) - Rrt(4, i)) * 30.0 -
                            m.ResStorage(i, 1);
        EXPECT_LE(std::fabs(left), kRecordedStep + RowArea(kRows) * kLevelDigits) << "step " << i;
        atTheJump += std::fabs(m.ResLevel(i, 1) - 11.0) < 0.001 ? 1 : 0;
    }
    EXPECT_GT(atTheJump, 10);  // the pond stands at the pump's start for many steps
}

// The step that fills the pond is held at the HWL with the storage its flows leave, half a step of
// its spill short of the top volume (no level gives that storage back: it is not read again from
// the held level); the held steps after it keep the top volume.
TEST_F(DirectRoutingTest, AFullStepIsRecordedJustAboveTheHwlWithTheStorageItsFlowsLeave)
{
    Base(60);
    SetInflow([](double) { return 60.0; });  // 60 m3/s fills 20125 m3 in about 6 min
    DirectRouting1(m, progress);
    int firstFull = 0;
    for (int i = 2; i <= m.CaseStepCount(1, 1, 1); ++i) {
        if (m.ResLevel(i, 1) > kHwl) {
            firstFull = i;
            break;
        }
    }
    ASSERT_GT(firstFull, 2);
    // H = PondHWL + 0.0000001; V = V(t-1) + (I(t-1) + I(t) - O(t-1) - O(t)) dt 30, below the top
    // volume by more than a level's last digits would hold, and the top volume from the next step on
    EXPECT_NEAR(m.ResLevel(firstFull, 1), kHwl + 0.0000001, 1e-12);
    auto byItsFlows = [&](int i) {
        return m.ResStorage(i - 1, 1) + (m.PondInflowSeries(1, 1, i - 1) + m.PondInflowSeries(1, 1, i) - Rrt(3, i - 1) - Rrt(3, i)) * 30.0;
    };
    EXPECT_NEAR(m.ResStorage(firstFull, 1), byItsFlows(firstFull), kRecordedStep);
    EXPECT_LT(m.ResStorage(firstFull, 1), kVolumeAtHwl - 1.0);
    EXPECT_NEAR(m.ResStorage(firstFull + 1, 1), kVolumeAtHwl, kTolVolume);
    EXPECT_NEAR(m.ResStorage(firstFull + 1, 1), byItsFlows(firstFull + 1), kRecordedStep);
    EXPECT_LT(m.ResLevel(firstFull - 1, 1), kHwl);
    EXPECT_NEAR(m.CaseHMax(1, 1, 1), kHwl + 0.0000001, 1e-12);
    EXPECT_NEAR(m.CaseVMax(1, 1, 1), kVolumeAtHwl, kTolVolume);
    EXPECT_EQ(m.PondFullFlag, 1);
    // held full, the spillway passes the inflow less the orifice: 60 - column 1
    const int held = firstFull + 5;  // a step well into the held state
    EXPECT_NEAR(Rrt(2, held), 60.0 - Rrt(1, held), kTolQ);
    EXPECT_NEAR(Rrt(3, held), 60.0, kTolQ);
}

TEST_F(DirectRoutingTest, HeldPondReadsTheTopRowWhenNoRowHasTheUsedTablesTop)
{
    struct Case {
        double usedTop, hwl;
        int enteredRow, heldRow;
        double heldVolume;  // m3
        bool rowOff = false;  // the HWL's row a binary digit above the HWL, as a table's sums leave it
    };
    const std::vector<Case> cases = {
        {kHwl, kHwl, kHwlRow, kHwlRow, kVolumeAtHwl},        // the used table's top is a row
        {13.7, kHwl, 0, kHwlRow, kVolumeAtHwl},              // no such row: the row at the HWL
        {13.7, kHwl, 0, kHwlRow, kVolumeAtHwl, true},        // ... still that row (not the last)
        {13.7, 13.6, 0, kRows, kVolumeAtTop},                // neither: the last row
    };
    for (const Case& c : cases) {
        Base(10);
        if (c.rowOff) m.HvPitchH(1, 1, kHwlRow) = std::nextafter(kHwl, 14.0);
        m.HvUsedH(1, 1, 1) = c.usedTop;
        m.PondHWL(1, 1) = c.hwl;
        DirectRun run = Prepare();
        EXPECT_EQ(m.HvEnteredTopRow(1, 1), c.enteredRow);
        EXPECT_EQ(run.heldRow, c.heldRow);
        EXPECT_EQ(HeldTopRow(m), c.heldRow);
        // a step whose storage stands beyond the top: the pond held there since the step before
        m.ResStorage(1, 1) = 30000.0;
        m.ResLevel(2, 1) = 13.8;
        m.ResStorage(2, 1) = 30000.0;
        DirectHoldAtHwl(m, run, 2);
        EXPECT_NEAR(m.ResLevel(2, 1), c.hwl + 0.0000001, 1e-12);
        EXPECT_EQ(m.ResStorage(2, 1), c.heldVolume);
        EXPECT_EQ(m.PondFullFlag, 1);
        // below the HWL and the held volume: kept, not full
        m.ResLevel(3, 1) = 12.0;
        m.ResStorage(3, 1) = 10000.0;
        DirectHoldAtHwl(m, run, 3);
        EXPECT_EQ(m.ResLevel(3, 1), 12.0);
        EXPECT_EQ(m.PondFullFlag, 0);
    }
}

TEST_F(DirectRoutingTest, FullPondRuleKeepsTheStorageAtTheTopRowVolume)
{
    // HvEnteredTopRow 0: the spillway holds the storage at the HWL row's volume
    m.HvUsedH(1, 1, 1) = 13.7;
    m.OutletFacilityCount(1, 1) = 1;
    SetSlot(1, kOutletConstInfil, kBottom, 0.0f, 11.0f, 0.05, 0.0f);  // constant 0.05 m3/s
    Prepare();
    ASSERT_EQ(m.HvEnteredTopRow(1, 1), 0);
    m.PondInflowSeries(1, 1, 1) = 2.0;
    m.PondInflowSeries(1, 1, 2) = 2.0;
    m.ResStorage(1, 1) = kVolumeAtHwl - 30.0;
    m.ResLevel(2, 1) = 13.6;
    m.PondFullFlag = 0;
    int32_t i = 2;
    InfiltrationRouting(m, i);
    // q = Ip + Ic - O(1) - S - (Vtop - V(1)) / (dt x 30) = 2 + 2 - 0 - 0.05 - 30 / 30 = 2.95 would
    // pass more than the inflow: the spillway passes at most what the inflow leaves, 2 - 0.05
    EXPECT_NEAR(Rrt(2, 2), 1.95, kTolQ);
    EXPECT_NEAR(Rrt(3, 2), 2.0, kTolQ);
    // with room for most of the step's water the pond fills within the step: V(1) 90 m3 below the
    // top, the spill leaves the top volume less the half step the hold that follows still takes in,
    // q = (Ip + 2 Ic - O(1) - 2 S - 90 / 30) / 2 = (2 + 4 - 0 - 0.1 - 3) / 2 = 1.45: V(2) = Vtop - 90 +
    // (4 - 0.05 - 1.45) x 30 = Vtop - 15, and the held step's half (2 - 0.05 - 1.45) x 30 = 15 more
    m.ResStorage(1, 1) = kVolumeAtHwl - 90.0;
    for (int col = 1; col <= 6; ++col) m.RoutingResultTable(col, 2, 1) = 0.0;
    InfiltrationRouting(m, i);
    EXPECT_NEAR(Rrt(2, 2), 1.45, kTolQ);
    // once held (PondFullFlag 1, simple sheet): the inflow less the other facilities, 2 - 0.05
    m.PondFullFlag = 1;
    for (int col = 1; col <= 6; ++col) m.RoutingResultTable(col, 2, 1) = 0.0;
    InfiltrationRouting(m, i);
    EXPECT_NEAR(Rrt(2, 2), 1.95, kTolQ);
}

// --- end of the run --------------------------------------------------------------------------------

// The level the run counts the pond empty at: the sediment's top where it lies at or above facility
// 1 (below the spillway), else facility 1's routing level. An infiltration facility first, routed
// from its bottom below the sill the sheet prints, never drains the pond to a sediment level below
// that bottom, nor to 0 when no sediment was entered: the run would go on to its last step.
TEST_F(DirectRoutingTest, EmptyLevelIsALevelThePondDrainsTo)
{
    struct Case {
        double printed, sediment, expected;  // m
    };
    const std::vector<Case> cases = {
        {kBottom, 0.0, kBottom},           // no sediment entered
        {kBottom, 10.2, 10.2},             // the sediment's top above facility 1
        {kBottom + 1.0, 0.0, kBottom},     // a body routed from its bottom 1 m below its sill
        {kBottom + 1.0, 9.5, kBottom},     // a sediment top below that bottom
    };
    for (const Case& c : cases) {
        m.OutletPrintLevel(1, 1, 1, 1) = c.printed;
        m.SedimentLevel(1, 1) = c.sediment;
        const DirectRun run = Prepare();
        EXPECT_NEAR(run.emptyLevel, c.expected, 1e-9) << c.printed << " " << c.sediment;
    }
}

TEST_F(DirectRoutingTest, EmptyTimeIsInHoursAfterTheRainForTypesSevenAndEight)
{
    struct Case {
        int16_t type, hyeto;
        float expected;  // min or h
    };
    // routed 31 steps of 2 min: CaseEndTime = Int(2 x 30 + 0.5) = 60 min; the rain lasted 30 min
    // (a recorded rain 45 min)
    const std::vector<Case> cases = {
        {1, 1, 60.0f},                 // minutes from the start
        {7, 1, (60.0f - 30.0f) / 60.0f},  // 0.5 h
        {8, 1, (60.0f - 30.0f) / 60.0f},
        {8, 5, (60.0f - 45.0f) / 60.0f},  // recorded rainfall: 0.25 h
    };
    for (const Case& c : cases) {
        Base(100);
        m.RoutingResultStep = 2.0f;
        m.RainDurationMin = 30.0f;
        m.JisekiDurationMin = 45.0f;
        m.PondType(1, 1) = c.type;
        m.HyetoShape(1, 1) = c.hyeto;
        DirectRun run = Prepare();
        for (int i = 1; i <= 100; ++i) m.ResLevel(i, 1) = 11.0;
        m.RoutingEndState(1, 1) = kRoutingEndEmpty;
        DirectAfterLoop(m, run, 31);
        EXPECT_EQ(m.CaseStepCount(1, 1, 1), 31);
        EXPECT_EQ(m.RoutedStepCount, 31);
        EXPECT_EQ(m.CaseEndTime(1, 1, 1), 60.0f);
        EXPECT_FLOAT_EQ(m.CaseEmptyTime(1, 1, 1), c.expected) << c.type << " " << c.hyeto;
        // the steps after the last routed one are cleared
        EXPECT_EQ(m.ResLevel(32, 1), 0.0);
        EXPECT_EQ(m.ResLevel(31, 1), 11.0);
        // V = 4000 x 1 + 500 x 1 = 4500 m3 at 11 m (a row); step 1 of case 1 is the bottom
        EXPECT_NEAR(m.ResStorage(31, 1), 4500.0, kTolVolume);
        EXPECT_EQ(m.ResStorage(1, 1), 0.0);
        EXPECT_EQ(m.ResLevel(1, 1), kBottom);
    }
}

TEST_F(DirectRoutingTest, RunEndsWhenThePondHasEmptiedAfterTheRain)
{
    Base(2000);
    m.CalcCutoffCode = 6;  // progress full after 2000 / 18 = 111 steps
    // a constant-rate infiltration of 0.05 m3/s beside the orifice drains the pond to its bottom
    m.OutletFacilityCount(1, 1) = 2;
    SetSlot(2, kOutletConstInfil, kBottom, 0.0f, 11.0f, 0.05, 0.0f);
    SetSlot(3, kOutletRectOrifice, kHwl, 10.0f, 1.0f, 0.6, 1.8f);
    SetTriangle(0.5, 30.0, 90.0);
    RecordingProgress rec;
    DirectRouting1(m, rec);
    EXPECT_EQ(m.RoutingEndState(1, 1), 1);
    EXPECT_EQ(m.WorkText, "E");
    const int last = m.CaseStepCount(1, 1, 1);
    ASSERT_GT(last, 181);
    ASSERT_LT(last, 2000);
    // the last routed step stands at the empty level (facility 1's level) with nothing stored: the
    // infiltration has given the last of the water (the step before still stood above the bottom),
    // none of it is counted away
    EXPECT_EQ(m.ResLevel(last, 1), kBottom);
    EXPECT_EQ(m.ResStorage(last, 1), 0.0);
    EXPECT_GT(m.ResLevel(last - 1, 1), kBottom);
    const CaseBalance b = RoutedCaseBalance(m, 1);
    EXPECT_LT(std::abs(b.misfit()), 1e-4 * b.inflow);
    EXPECT_EQ(m.ResLevel(last + 1, 1), 0.0);
    EXPECT_EQ(m.CaseEndTime(1, 1, 1), static_cast<float>(last - 1));
    // progress after every routed step, reaching 100 and never above
    ASSERT_EQ(static_cast<int>(rec.values.size()), last - 1);
    EXPECT_EQ(rec.values.back(), 100);
    EXPECT_TRUE(std::is_sorted(rec.values.begin(), rec.values.end()));
}

TEST_F(DirectRoutingTest, APondBelowItsLowestSillFillsOnAfterTheRain)
{
    // The orifice's sill 0.3 m above the pond's floor (as the square of a circle stands above the
    // circle's invert): 4000 x 0.3 + 500 x 0.09 = 1,245 m3 lie below it. The rain ends at 30 min
    // while 0.2 m3/s still comes in from upstream until 300 min; at the rain's end the pond holds
    // 360 m3 and stands 0.21 m below the sill, rising. It is not empty: it fills, spills over the
    // sill and drains to it, and the run keeps every cubic metre (ending it at the rain's end with
    // the level set to the sill stored the 1,245 m3 below it, of 360 m3 come in).
    constexpr double kSill = kBottom + 0.3;
    Base(2000);
    m.RainDurationMin = 30.0f;
    SetSlot(1, kOutletRectOrifice, kSill, 0.5f, 0.4f, 0.6, 1.6f);
    m.OutletPrintLevel(1, 1, 1, 1) = kSill;
    SetInflow([](double t) { return t > 0 && t <= 300 ? 0.2 : 0.0; });
    RecordingProgress rec;
    DirectRouting1(m, rec);
    const int last = m.CaseStepCount(1, 1, 1);
    EXPECT_GT(last, 300);
    EXPECT_GT(m.CaseQoMax(1, 1, 1), 0.1);
    EXPECT_EQ(RoutedCaseFault(m), std::nullopt);
    const CaseBalance b = RoutedCaseBalance(m, 1);
    EXPECT_LT(std::abs(b.misfit()), 1e-3 * b.inflow);
    // the water below the sill stays stored to the end
    EXPECT_GE(m.ResLevel(last, 1), kSill - kEmptyWithin);
    EXPECT_GE(m.ResStorage(last, 1), 1245.0 - kTolVolume);
}

TEST_F(DirectRoutingTest, PondWithoutOutletSectionPassesItsInflow)
{
    Base(20);
    m.SectionCaseCount(1, 1) = 0;
    m.PondFacilityClass(1, 1) = kFacilityClassNone;
    SetInflow([](double t) { return t < 5.0 ? t * 0.1 : 0.0; });  // 0, 0.1, .. 0.4, then 0
    m.PondInfilSeries(1, 1, 3) = 0.7;
    DirectRouting1(m, progress);
    EXPECT_EQ(m.NoOutletPond(1, 1), 1);
    EXPECT_NEAR(m.CaseQoMax(1, 1, 1), 0.4, 1e-12);
    EXPECT_EQ(m.CaseStepCount(1, 1, 1), 6);  // last inflow at step 5, plus one
    EXPECT_NEAR(Rrt(2, 4), 0.3, 1e-12);
    EXPECT_NEAR(Rrt(3, 4), 0.3, 1e-12);
    EXPECT_EQ(Rrt(4, 3), 0.0);                      // facility class 5: no infiltration
    EXPECT_EQ(m.PondInfilSeries(1, 1, 3), 0.0);
    EXPECT_NEAR(m.ResInflow(4, 1), 0.3, 1e-12);
    EXPECT_NEAR(m.PondSummarySeries(1, 1, 1, 4), 0.3, 1e-12);
    EXPECT_EQ(m.RoutedStepCount, 0);

    // an inflow series longer than the step tables: they are enlarged to it
    m.PondInflowSeries.growLast(25);
    m.PondInflowSeries(1, 1, 23) = 0.05;
    DirectRouting1(m, progress);
    EXPECT_EQ(m.ResInflow.ubound(1), 25);
    EXPECT_EQ(m.RoutingResultTable.ubound(2), 25);
    EXPECT_EQ(m.RoutingResultTable.ubound(1), kColumns);
    EXPECT_NEAR(Rrt(2, 23), 0.05, 1e-12);
    EXPECT_NEAR(Rrt(3, 4), 0.3, 1e-12);
    EXPECT_EQ(m.CaseStepCount(1, 1, 1), 24);
}

TEST_F(DirectRoutingTest, PeakStepFallsBackToTheFirstLargestInflow)
{
    Base(10);
    SetInflow([](double t) { return t == 3.0 || t == 5.0 ? 2.0 : 1.0; });  // steps 4 and 6 hold the peak
    DirectRun run = Prepare();
    m.PeakInflowStep(1, 1) = 0;
    EXPECT_EQ(DirectPeakStep(m, run), 4);
    m.PeakInflowStep(1, 1) = 7;
    EXPECT_EQ(DirectPeakStep(m, run), 7);
}

// --- facility discharges of a step ---------------------------------------------------------------

// Step i = 2 of a prepared run at level H with the previous storage vPrev.
class StepDischargeTest : public DirectRoutingTest {
protected:
    void Step(double H, double vPrev, double qPrev, double qCur, double vCur = 0.0)
    {
        m.PondInflowSeries(1, 1, 1) = qPrev;
        m.PondInflowSeries(1, 1, 2) = qCur;
        m.ResStorage(1, 1) = vPrev;
        m.ResStorage(2, 1) = vCur;
        m.ResLevel(2, 1) = H;
        for (int col = 1; col <= kColumns; ++col) m.RoutingResultTable(col, 2, 1) = 0.0;
        int32_t i = 2;
        InfiltrationRouting(m, i);
    }
};

TEST_F(StepDischargeTest, InfiltrationNeverComesOutNegative)
{
    struct Case {
        const char* name;
        int16_t kind;
        float dl, lenN;
        double c1;
        float c2;
        double expected;  // m3/s at H = 10.5 (h = 0.5 above the facility at 10)
    };
    const std::vector<Case> cases = {
        // kind 3: C1 + C2 min(h, DL - L1)
        {"rate with a rising slope", kOutletConstInfil, 11.0f, 0.0f, 0.01, 0.05f, 0.035},   // 0.01 + 0.05 x 0.5
        {"rate with a falling slope", kOutletConstInfil, 11.0f, 0.0f, 0.01, -0.05f, 0.0},   // 0.01 - 0.025 < 0
        {"upper level below facility 1", kOutletConstInfil, 9.0f, 0.0f, 0.01, 0.05f, 0.0},  // 0.01 + 0.05 x (-1)
        // kind 5: LenN C1 + C2 (H - Lf)
        {"trench", kOutletTrench, 1.0f, 10.0f, 0.002, 0.01f, 0.025},                  // 0.02 + 0.005
        {"trench with a falling slope", kOutletTrench, 1.0f, 10.0f, 0.002, -0.1f, 0.0},  // 0.02 - 0.05
    };
    for (const Case& c : cases) {
        Base(10);
        m.OutletFacilityCount(1, 1) = 2;
        SetSlot(2, c.kind, kBottom, 0.5f, c.dl, c.c1, c.c2, c.lenN);
        SetSlot(3, kOutletRectOrifice, kHwl, 10.0f, 1.0f, 0.6, 1.8f);
        Prepare();
        Step(10.5, 1000.0, 0.0, 0.0);
        EXPECT_NEAR(Rrt(2, 2), c.expected, kTolQ) << c.name;
        EXPECT_NEAR(Rrt(6, 2), c.expected, kTolQ) << c.name;                 // column n+4
        EXPECT_NEAR(Rrt(7, 2), Rrt(4, 2) - Rrt(6, 2), kTolQ) << c.name;      // n+5 = n+2 - n+4
        EXPECT_GE(Rrt(7, 2), 0.0);
    }
}

TEST_F(StepDischargeTest, EmptyPondPassesNoMoreThanTheInflowSaveTheSpillway)
{
    // two constant-rate facilities 0.03 and 0.04 m3/s; spillway at 10.4 m: 1.8 x 1 x 0.1^1.5 =
    // 0.0569210 -> 0.0569 at H = 10.5
    m.OutletFacilityCount(1, 1) = 2;
    SetSlot(1, kOutletConstInfil, kBottom, 0.0f, 11.0f, 0.03, 0.0f);
    SetSlot(2, kOutletConstInfil, kBottom, 0.0f, 11.0f, 0.04, 0.0f);
    SetSlot(3, kOutletRectOrifice, 10.4, 1.0f, 1.0f, 0.6, 1.8f);  // its crest below the HWL: no full-pond rule
    Prepare();
    // The empty pond may pass A = Ip + Ic - O(1) (its storage equation leaves it at 0); the excess
    // of the total over A is taken off the facilities in proportion, each kept value rounded down.
    struct Case {
        double inflowPrev, inflow;
        double col1, col2, total, infil;
    };
    const std::vector<Case> cases = {
        // T = 0.1269, A = 0.1, E = 0.0269 of the facilities' 0.07: each keeps 0.61571 of its own,
        // 0.03 -> 0.0184 and 0.04 -> 0.0246; the total 0.0999 does not pass A
        {0.0, 0.1, 0.0184, 0.0246, 0.0999, 0.043},
        // the same A from two steps' inflow of 0.05
        {0.05, 0.05, 0.0184, 0.0246, 0.0999, 0.043},
        // A = 0.05, E = 0.0769 beyond the facilities' 0.07: both give all; the spillway stays
        {0.0, 0.05, 0.0, 0.0, 0.0569, 0.0},
        // inflow above the total: nothing cut
        {0.0, 0.2, 0.03, 0.04, 0.1269, 0.07},
    };
    for (const Case& c : cases) {
        Step(10.5, 0.0, c.inflowPrev, c.inflow);
        EXPECT_NEAR(Rrt(1, 2), c.col1, kTolQ) << c.inflow;
        EXPECT_NEAR(Rrt(2, 2), c.col2, kTolQ) << c.inflow;
        EXPECT_NEAR(Rrt(3, 2), 0.0569, kTolQ) << c.inflow;
        EXPECT_NEAR(Rrt(4, 2), c.total, kTolQ) << c.inflow;
        EXPECT_NEAR(Rrt(6, 2), c.infil, kTolQ) << c.inflow;
        EXPECT_NEAR(Rrt(7, 2), c.total - c.infil, kTolQ) << c.inflow;
    }
}

TEST_F(StepDischargeTest, NearlyEmptyPondCutsOnlyWhatContinuityCannotSupply)
{
    // facility 1 an infiltration trench LenN x C1 = 10 x C1 (C2 0); V(1) = 10 m3, V(2) as left 0,
    // no inflow: continuity allows A = 0 + 0 - 0 - (0 - 10) / (1 x 30) = 0.3333 m3/s
    struct Case {
        double c1, expected;
    };
    const std::vector<Case> cases = {
        {0.05, 0.3333},  // T = 0.5 > A: the excess 0.1667 is cut, R5(0.5 - 0.16667) = 0.3333
        {0.02, 0.2},     // T = 0.2 < A: nothing to cut
    };
    for (const Case& c : cases) {
        Base(10);
        SetSlot(1, kOutletTrench, kBottom, 0.5f, 1.0f, c.c1, 0.0f, 10.0f);
        Prepare();
        Step(10.0005, 10.0, 0.0, 0.0, 0.0);
        EXPECT_NEAR(Rrt(1, 2), c.expected, kTolQ) << c.c1;
        EXPECT_NEAR(Rrt(3, 2), c.expected, kTolQ) << c.c1;  // total
        EXPECT_NEAR(Rrt(5, 2), c.expected, kTolQ) << c.c1;  // infiltration
        EXPECT_EQ(Rrt(6, 2), 0.0);                           // downstream
    }
}

TEST_F(StepDischargeTest, SubmergedOrificeComparesTheHeightAboveFacilityOne)
{
    // slot 2: orifice 0.5 x 0.4 m, C1 0.6 at 10.5 m; facility 1 at 10 m. off = 0.5, WL = 0.98,
    // OL = 1.22 above facility 1; A C = 0.12; tp = 10.9 as a single = 10.89999962
    m.OutletFacilityCount(1, 1) = 2;
    SetSlot(2, kOutletRectOrifice, 10.5, 0.5f, 0.4f, 0.6, 1.6f);
    SetSlot(3, kOutletRectOrifice, kHwl, 10.0f, 1.0f, 0.6, 1.8f);
    Prepare();
    struct Case {
        double rv, H, expected;  // m, m, m3/s
    };
    const std::vector<Case> cases = {
        // river within the opening, hm = (tp + 10.7) / 2
        {10.7, 10.9, 0.2375879},   // y 0.9 <= WL: 0.12 sqrt(19.6 x 0.2)
        {10.7, 11.3, 0.3756595},   // y 1.3 >= OL: 0.12 sqrt(19.6 (11.3 - hm))
        {10.7, 11.1, 0.3127077},   // between: Qa = 0.12 sqrt(19.6 (10.98 - 10.7)) = 0.2811178,
                                   // Qb = 0.12 sqrt(19.6 (11.22 - hm)) = 0.3442976, half way
        // river above the opening: every regime on H - Rv
        {11.0, 11.3, 0.2909845},   // 0.12 sqrt(19.6 x 0.3)
        {11.0, 11.1, 0.1245921},   // Qa 0 (10.98 < Rv), Qb = 0.12 sqrt(19.6 x 0.22), half way
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DirectSubmergedOrifice(m, 2, c.H, c.rv, 0.98, 1.22, false), c.expected, 1e-6) << c.rv << " " << c.H;
    }
    // continuous at both limits (10.98 m and 11.22 m) for a river within and above the opening
    for (double rv : {10.7, 10.95}) {
        for (double limit : {10.98, 11.22}) {
            const double below = DirectSubmergedOrifice(m, 2, limit - 1e-9, rv, 0.98, 1.22, false);
            const double above = DirectSubmergedOrifice(m, 2, limit + 1e-9, rv, 0.98, 1.22, false);
            EXPECT_NEAR(below, above, 1e-6) << rv << " " << limit;
        }
    }
    // through the step: the river acts on slot 2 (formula 2) and closes it at or below the river
    m.RiverConditions = kRiverConditionsOn;
    m.RiverLevelInfluence(1, 1) = kYesCode;
    m.RiverHeadFormula = kRiverHeadSubmergedOrifice;
    m.RiverLevelAtStep(1, 1, 2) = 10.7;
    Step(11.1, 1000.0, 0.0, 0.0);
    EXPECT_NEAR(Rrt(2, 2), 0.3127, kTolQ);
    m.RiverLevelAtStep(1, 1, 2) = 11.2;
    Step(11.1, 1000.0, 0.0, 0.0);
    EXPECT_EQ(Rrt(2, 2), 0.0);
    EXPECT_EQ(Rrt(1, 2), 0.0);  // facility 1 (10 m) lies below the river too
}

// --- whole runs: conservation, a level-pool solution, state ---------------------------------------

// Level of storage v (m3) and storage of level h (m) by linear interpolation in the reference table.
double TableLevel(const Model& m, double v)
{
    for (int k = 2; k <= kRows; ++k) {
        if (v < m.HvPitchV(1, 1, k)) {
            return m.HvPitchH(1, 1, k - 1) + kRowPitch * (v - m.HvPitchV(1, 1, k - 1)) /
                                                 (m.HvPitchV(1, 1, k) - m.HvPitchV(1, 1, k - 1));
        }
    }
    return m.HvPitchH(1, 1, kRows);
}

TEST_F(DirectRoutingTest, StorageChangeIsInflowLessOutflowLessInfiltration)
{
    // orifice at the bottom, constant-rate infiltration 0.02 + 0.01 min(h, 1) m3/s, spillway at HWL
    Base(600);
    m.OutletFacilityCount(1, 1) = 2;
    SetSlot(1, kOutletRectOrifice, kBottom, 0.5f, 0.4f, 0.6, 1.6f);
    SetSlot(2, kOutletConstInfil, kBottom, 0.0f, 11.0f, 0.02, 0.01f);
    SetSlot(3, kOutletRectOrifice, kHwl, 10.0f, 1.0f, 0.6, 1.8f);
    SetTriangle(3.0, 60.0, 180.0);
    DirectRouting1(m, progress);
    ASSERT_EQ(m.OutletMix(1, 1), 2);
    const int n = 2;
    const double stepSeconds = 60.0 * m.DeltaT;
    // Inflow, downstream outflow and infiltration volumes by the trapezoid of the step values, the
    // rule of the storage equation; compared while the pond holds water (up to the emptying steps,
    // where a storage below 0 is cut to 0). The storage kept at each step is recomputed from its
    // level, which lies within 0.0000015 m of the level of the continuity storage (the last trial
    // is at most one 0.000001 m digit above it, and the level is rounded), so per step they differ
    // by at most 8000 m2 x 0.0000015 m + 0.0005 m3 (volume rounding) = 0.0125 m3; the sums carry no
    // such error from step to step. Tolerance 0.02 m3 against some 16200 m3 of inflow.
    double in = 0, down = 0, infil = 0, worst = 0;
    int checked = 0;
    constexpr int kPeakStep = 61;  // inflow peak at 60 min
    for (int i = 2; i <= m.CaseStepCount(1, 1, 1); ++i) {
        if (i > kPeakStep && m.ResStorage(i, 1) <= 1.0) break;
        in += (m.PondInflowSeries(1, 1, i - 1) + m.PondInflowSeries(1, 1, i)) / 2.0 * stepSeconds;
        down += (Rrt(n + 5, i - 1) + Rrt(n + 5, i)) / 2.0 * stepSeconds;
        infil += (Rrt(n + 4, i - 1) + Rrt(n + 4, i)) / 2.0 * stepSeconds;
        worst = std::max(worst, std::abs(in - down - infil - (m.ResStorage(i, 1) - m.ResStorage(1, 1))));
        ++checked;
    }
    EXPECT_GT(checked, 300);
    EXPECT_GT(infil, 100.0);
    EXPECT_LT(worst, 0.02);
}

// The check of a routed case: a sound run passes; the faults a routing could leave are each told
// (the orifice shut on the falling limb while the pond still stands above its sill, as the empty-pond
// limit once did, opens the water balance; a negative flow; a level that is not a number; an outflow
// above the inflow's peak that keeps the balance).
TEST_F(DirectRoutingTest, RoutedCaseFaultTellsWhatNoDesignCanShow)
{
    Base(600);
    SetTriangle(3.0, 60.0, 180.0);
    DirectRouting1(m, progress);
    const int n = 1;
    const int32_t steps = m.CaseStepCount(1, 1, 1);
    ASSERT_GT(steps, 200);
    const CaseBalance sound = RoutedCaseBalance(m, 1);
    EXPECT_GT(sound.inflow, 16000.0);
    EXPECT_LT(std::abs(sound.misfit()), 1e-3 * sound.inflow);
    EXPECT_EQ(RoutedCaseFault(m), std::nullopt);

    struct Case {
        const char* what;
        std::function<void(Model&)> spoil;
        std::string told;  // the start of what the check says
    };
    const double seconds = 60.0 * m.DeltaT;
    const std::vector<Case> cases = {
        {"orifice shut after the peak",
         [steps](Model& mm) {
             for (int32_t i = 100; i <= steps; ++i) {
                 mm.RoutingResultTable(n + 2, i, 1) -= mm.RoutingResultTable(1, i, 1);
                 mm.RoutingResultTable(1, i, 1) = 0.0;
             }
         },
         kBalanceMisfit1},
        {"negative flow", [](Model& mm) { mm.RoutingResultTable(1, 50, 1) = -0.01; }, kNegativeDischarge1 + "49.0分"},
        {"level not a number", [](Model& mm) { mm.ResLevel(30, 1) = std::nan(""); }, kResultNotFiniteAt1 + "29.0分"},
        {"outflow above the inflow's peak",
         [seconds](Model& mm) {
             // the inflow's peak 3 m3/s more let go downstream at step 80, balanced by as much more
             // water at the start
             mm.RoutingResultTable(n + 2, 80, 1) += 3.0;
             mm.RoutingResultTable(n + 5, 80, 1) += 3.0;
             mm.ResStorage(1, 1) += 3.0 * seconds;
         },
         kPeakAboveInflow1},
    };
    for (const Case& c : cases) {
        Model spoilt = m;
        c.spoil(spoilt);
        const std::optional<std::string> fault = RoutedCaseFault(spoilt);
        ASSERT_TRUE(fault.has_value()) << c.what;
        EXPECT_EQ(fault->rfind(c.told, 0), 0u) << c.what << ": " << *fault;
    }
    // the message names the pond (as a network's other refusals do, by stage, number and file) and
    // the case, and says that nothing of the pond is shown or printed
    Model named = m;
    named.CurStage = 2;
    named.CurPond = 3;
    named.PondFilePath(2, 3) = "/data/pond2_3.dat";
    const std::string message = RoutedCaseFaultMessage(named, kBalanceMisfit1);
    EXPECT_EQ(message.rfind("2段目③の池(pond2_3.dat)の" + kRoutingFailedHead1 + "1" + kRoutingFailedHead2 + "\r\n" +
                                kBalanceMisfit1,
                            0),
              0u)
        << message;
    EXPECT_NE(message.find(kRoutingFailedLine2), std::string::npos);
}

TEST_F(DirectRoutingTest, AgreesWithALevelPoolSolutionOfTheSameCurves)
{
    // orifice 0.5 x 0.4 m at 10 m (C1 0.6, C2 1.6) and a rectangular weir 2 m wide at 12 m (C2 1.8)
    // on the guideline sheet; spillway well above the levels reached
    Base(400);
    m.GuidelineInfiltration = kGuidelineSheet;
    m.OutletFacilityCount(1, 1) = 2;
    SetSlot(1, kOutletRectOrifice, kBottom, 0.5f, 0.4f, 0.6, 1.6f);
    SetSlot(2, kOutletRectWeir, 12.0, 2.0f, 1.0f, 0.0, 1.8f);
    SetSlot(3, kOutletRectWeir, kHwl, 10.0f, 1.0f, 0.0, 1.8f);
    SetTriangle(3.0, 60.0, 180.0);
    DirectRouting1(m, progress);

    // The level-pool equation dV/dt = I(t) - O(H(V)), solved by RK4 with 1 s steps. O: the opening
    // flows as a weir C2 BL h^1.5 up to WL = 1.2 DL, as an orifice C1 BL DL sqrt(19.6 (h - DL/2))
    // above OL = 1.8 DL, a straight line between; the weir C2 BL (H - 12)^1.5.
    const double bl = 0.5, dl = static_cast<float>(0.4), c1 = 0.6, c2 = static_cast<float>(1.6);
    auto opening = [&](double h) {
        auto weir = [&](double x) { return x > 0 ? c2 * bl * std::pow(x, 1.5) : 0.0; };
        auto orifice = [&](double x) { return x - dl / 2 > 0 ? c1 * bl * dl * std::sqrt(19.6 * (x - dl / 2)) : 0.0; };
        const double wl = 1.2 * dl, ol = 1.8 * dl;
        if (h <= wl) return weir(h);
        if (h > ol) return orifice(h);
        return weir(wl) + (h - wl) * (orifice(ol) - weir(wl)) / (ol - wl);
    };
    auto outflow = [&](double v) {
        const double H = TableLevel(m, v);
        const double crest = H - 12.0;
        return opening(H - kBottom) + (crest > 0 ? static_cast<double>(static_cast<float>(1.8)) * 2.0 * std::pow(crest, 1.5) : 0.0);
    };
    auto inflow = [&](double seconds) {
        const double step = seconds / 60.0;  // steps of 1 min from step 1 at t = 0
        const int k = static_cast<int>(step);
        const double f = step - k;
        return m.PondInflowSeries(1, 1, k + 1) * (1 - f) + m.PondInflowSeries(1, 1, k + 2) * f;
    };
    const int steps = std::min(m.CaseStepCount(1, 1, 1), 390);
    double v = 0.0, worstLevel = 0.0, peakPool = 0.0, peakDirect = 0.0;
    constexpr double h = 1.0;  // s
    for (int i = 2; i <= steps; ++i) {
        for (int k = 0; k < 60; ++k) {
            const double t = (i - 2) * 60.0 + k * h;
            auto f = [&](double tt, double vv) { return inflow(tt) - outflow(std::max(vv, 0.0)); };
            const double k1 = f(t, v), k2 = f(t + h / 2, v + h / 2 * k1), k3 = f(t + h / 2, v + h / 2 * k2),
                         k4 = f(t + h, v + h * k3);
            v += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
        }
        worstLevel = std::max(worstLevel, std::abs(TableLevel(m, v) - m.ResLevel(i, 1)));
        peakPool = std::max(peakPool, outflow(v));
        peakDirect = std::max(peakDirect, Rrt(4, i));
    }
    // The direct routing integrates the same equation by the trapezoid rule over 1 min with flows
    // rounded to 0.0001 m3/s (up to 0.00005 m3/s x 60 s = 0.003 m3 a step, some 0.06 m3 or
    // 0.000015 m over 400 steps of a random walk on 4000 m2) and levels found to 0.000001 m: its
    // levels stay within 0.1 mm of the level-pool solution and its peak outflow within 0.1 %. The
    // pond rises above the weir crest at 12 m, so both discharge laws take part.
    EXPECT_GT(m.CaseHMax(1, 1, 1), 12.1);
    EXPECT_LT(worstLevel, 0.0001);
    EXPECT_NEAR(peakDirect, peakPool, 0.001 * peakPool);
}

// Everything a run leaves behind for its case and pond.
struct RunResult {
    std::vector<double> level, storage, area, table, summary;
    std::vector<double> maxima;
    std::vector<int> flags;
    std::string workText;
    bool operator==(const RunResult&) const = default;
};

RunResult Snapshot(const Model& m)
{
    RunResult r;
    r.level = m.ResLevel.raw();
    r.storage = m.ResStorage.raw();
    r.area = m.ResArea.raw();
    r.table = m.RoutingResultTable.raw();
    r.summary = m.PondSummarySeries.raw();
    r.maxima = {m.CaseHMax(1, 1, 1), m.CaseQoMax(1, 1, 1), m.CaseQohorMax(1, 1, 1), m.CaseQsMax(1, 1, 1),
                m.CaseVMax(1, 1, 1), m.CaseFMax(1, 1, 1), m.CaseEndTime(1, 1, 1), m.CaseEmptyTime(1, 1, 1),
                m.LowestOutletVolume};
    r.flags = {m.CaseStepCount(1, 1, 1), m.RoutedStepCount, m.RoutingEndState(1, 1), m.OutletMix(1, 1),
               m.NoOrificeCase, m.HvEnteredTopRow(1, 1), m.PondFullFlag};
    r.workText = m.WorkText;
    return r;
}

TEST_F(DirectRoutingTest, RunningAnotherPondBetweenLeavesARunUnchanged)
{
    // A: the pond of the conservation test, emptying after the rain
    auto configureA = [&] {
        Base(500);
        m.OutletFacilityCount(1, 1) = 2;
        SetSlot(1, kOutletRectOrifice, kBottom, 0.5f, 0.4f, 0.6, 1.6f);
        SetSlot(2, kOutletConstInfil, kBottom, 0.0f, 11.0f, 0.02, 0.01f);
        SetSlot(3, kOutletRectOrifice, kHwl, 10.0f, 1.0f, 0.6, 1.8f);
        SetTriangle(3.0, 60.0, 180.0);
    };
    // B: a pit with an orifice above it (LowestOutletVolume), filled to the HWL (PondFullFlag 1 at
    // its end), under the peak-cut method and a river acting through formula 2
    auto configureB = [&] {
        Base(300);
        m.PeakCutMethod(1, 1) = kPeakCutKumamoto;
        m.PeakCutStd = kPeakCutKumamoto;
        m.AllowableQc(1, 1) = 0.5f;
        m.RiverConditions = kRiverConditionsOn;
        m.RiverLevelInfluence(1, 1) = kYesCode;
        m.RiverHeadFormula = kRiverHeadSubmergedOrifice;
        for (int i = 1; i <= 300; ++i) m.RiverLevelAtStep(1, 1, i) = 10.8;
        m.RainDurationMin = 1e6f;
        m.OutletFacilityCount(1, 1) = 2;
        SetSlot(1, kOutletBottom, kBottom, 0.0f, 0.0f, 0.0, 0.0f);
        SetSlot(2, kOutletRectOrifice, 10.6, 0.3f, 0.3f, 0.6, 1.6f);
        SetSlot(3, kOutletRectOrifice, kHwl, 10.0f, 1.0f, 0.6, 1.8f);
        SetInflow([](double) { return 80.0; });
    };
    configureA();
    DirectRouting1(m, progress);
    const RunResult first = Snapshot(m);

    configureB();
    DirectRouting1(m, progress);
    ASSERT_EQ(m.PondFullFlag, 1);
    ASSERT_GT(m.LowestOutletVolume, 0.0);

    configureA();
    DirectRouting1(m, progress);
    EXPECT_TRUE(Snapshot(m) == first);
}

}  // namespace
}  // namespace kelvo
