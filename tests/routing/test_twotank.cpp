// Direct routing of a two-tank pond (DirectRouting2), the discharges of one tank at a trial level
// (TwoTankStep) and the overflow weir (TwoTankSub): the weir coefficient table and its continuity,
// the weir's worked values and range guard, the flap gate, pump and cut-back of a step, the joining
// of the tanks at the crest, the stop states and their step counts, the end time, conservation of
// water over both tanks, and a state-leak check.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/model/emptylevel.h"
#include "core/routing/routingbalance.h"
#include "core/routing/twotankrouting.h"
#include "core/seams/progresssink.h"
#include "tests/routing/pond_fixture.h"

namespace kelvo {
namespace {

constexpr double kTolQ = 1e-9;      // m3/s: flows rounded to 0.0001 m3/s agree to the last binary digits
constexpr double kTolLevel = 1e-9;  // m
constexpr double kTolVolume = 1e-6; // m3
constexpr int kColumns = 8;         // RoutingResultTable columns: 3 slots + 5

// The reference two-tank pond.
//   Inflow tank: bottom 10 m, area 200 m2 (V = 200 (H - 10)), table rows 10, 11, 12, 13 m.
//     slot 1 rectangular orifice 0.3 x 0.3 m at 10 m (C1 0.6, C2 1.8), slot 2 the overflow weir at
//     the crest, slot 3 its spillway, a rectangular weir 5 m wide at 13 m (C2 1.8).
//   Overflow weir: crest Hc 11 m, width 2 m, coefficient case 4.
//   Regulating pond: bottom 10 m, area 2000 m2 (V = 2000 (H - 10)), refined every 0.5 m to 13 m;
//     HWL 12.5 m (row 6); slot 1 the flap gate, a rectangular orifice 0.3 x 0.3 m at 10 m, slot 2
//     the weir (discharges nothing here), slot 3 the spillway at 12.5 m, 5 m wide.
constexpr double kBottom = 10.0;
constexpr double kTankArea = 200.0, kPondArea = 2000.0;  // m2
constexpr float kCrest = 11.0f;
constexpr double kPondHwl = 12.5;
constexpr double kTankTop = 13.0;
constexpr int kTankRows = 4, kPondRows = 7;

class TwoTankTest : public ::testing::Test {
protected:
    void SetUp() override { Base(600); }

    void Base(int steps)
    {
        fixture::SizeOnePond(m);
        fixture::SetEndlessRun(m, 0.1f, steps);
        m.JisekiDurationMin = 0.0f;
        m.OrificeRaiseRule = 0;
        m.MieFlowFormula = 0;
        m.PondKind(1, 1) = kPondKindTwoTank;
        m.SectionCaseCount(1, 1) = 1;
        m.PondCircumference(1, 1) = 100.0;
        m.SedimentLevel(1, 1) = 0.0;
        m.WeirCrest(1, 1) = kCrest;
        m.WeirWidth(1, 1) = 2.0f;
        m.WeirCoefCase(1, 1) = 4;

        // inflow tank
        m.TankOutletCount(1, 1, 1) = 2;
        SetTankSlot(1, kOutletRectOrifice, kBottom, 0.3f, 0.3f, 0.6, 1.8f);
        SetTankSlot(2, kOutletTankWeir, kCrest, 0.0f, 0.0f, 0.0, 0.0f);
        SetTankSlot(3, kOutletRectWeir, kTankTop, 5.0f, 0.0f, 0.0, 1.8f);
        m.TankHvCount(1, 1, 1) = kTankRows;
        for (int r = 1; r <= kTankRows; ++r) {
            m.TankHvH(1, 1, r, 1) = kBottom + (r - 1);
            m.TankHvA(1, 1, r, 1) = kTankArea;
            m.TankHvV(1, 1, r, 1) = kTankArea * (r - 1);
        }

        // regulating pond
        m.OutletFacilityCount(1, 1) = 2;
        SetPondSlot(1, kOutletRectOrifice, kBottom, 0.3f, 0.3f, 0.6, 1.8f);
        SetPondSlot(2, kOutletTankWeir, kCrest, 0.0f, 0.0f, 0.0, 0.0f);
        SetPondSlot(3, kOutletRectWeir, kPondHwl, 5.0f, 0.0f, 0.0, 1.8f);
        m.LevelTableRowCount(1, 1) = kPondRows;
        for (int r = 1; r <= kPondRows; ++r) {
            m.HvPitchH(1, 1, r) = kBottom + 0.5 * (r - 1);
            m.HvPitchA(1, 1, r) = kPondArea;
            m.HvPitchV(1, 1, r) = kPondArea * 0.5 * (r - 1);
        }
        m.HvUsedRowCountBase(1, 1) = 1;
        m.HvUsedH(1, 1, 1) = kPondHwl;
        m.PondHWL(1, 1) = kPondHwl;

        m.PondStepCount(1, 1) = steps;
        fixture::SizeResultTables(m, kColumns, steps, 3);
        fixture::GrowCaseMaxima(m, 3);
        m.PondInflowSeries.growLast(steps);
        m.PondInfilSeries.growLast(steps);
        m.PondSummarySeries.growLast(steps);
        m.TankOverflowSeries.growLast(steps);
        m.TankReturnSeries.growLast(steps);
    }

    void SetTankSlot(int s, int16_t kind, double level, float bl, float dl, double c1, float c2, float m2 = 0.0f)
    {
        m.TankCalcKind(1, 1, s, 1) = kind;
        m.TankCalcSill(1, 1, s, 1) = level;
        m.TankCalcBL(1, 1, s, 1) = bl;
        m.TankCalcDL(1, 1, s, 1) = dl;
        m.TankCalcC1(1, 1, s, 1) = c1;
        m.TankCalcC2(1, 1, s, 1) = c2;
        m.TankCalcM2(1, 1, s, 1) = m2;
    }
    void SetPondSlot(int s, int16_t kind, double level, float bl, float dl, double c1, float c2, float m2 = 0.0f)
    {
        fixture::SetRoutingSlot(m, s, kind, level, bl, dl, c1, c2);
        m.OutletRtM2(1, 1, s, 1) = m2;
    }

    // 0 at t = 0, rising to `peak` at `tPeak` min and back to 0 at `tEnd` min.
    void SetTriangle(double peak, double tPeak, double tEnd)
    {
        double largest = 0.0;
        for (int i = 1; i <= m.PondStepCount(1, 1); ++i) {
            const double t = (i - 1) * static_cast<double>(m.RoutingResultStep);
            double q = 0.0;
            if (t <= tPeak) {
                q = peak * t / tPeak;
            } else if (t < tEnd) {
                q = peak * (tEnd - t) / (tEnd - tPeak);
            }
            m.PondInflowSeries(1, 1, i) = q;
            largest = std::max(largest, q);
        }
        m.PeakInflow(1, 1) = largest;
    }

    double Rrt(int col, int i, int t) { return m.RoutingResultTable(col, i, t); }

    // Levels of step 2 for a weir or step evaluation: the inflow tank at z1, the regulating pond at
    // z2 (and at z2 in step 1 too), the pond holding water at step 1.
    void Levels(double z1, double z2)
    {
        m.ResLevel(2, kInflowTankIndex) = z1;
        m.ResLevel(2, kRegulatingPondIndex) = z2;
        m.ResLevel(1, kRegulatingPondIndex) = z2;
        m.ResStorage(1, kRegulatingPondIndex) = 100.0;
        m.ResStorage(1, kInflowTankIndex) = 50.0;
    }
    // The weir discharge of step 2 (m3/s) at the levels z1 and z2.
    double Weir(double z1, double z2)
    {
        Levels(z1, z2);
        m.TankOverflowSeries(1, 1, 2) = 0.0;
        TwoTankSub(m, 2, kInflowTankIndex);
        return m.TankOverflowSeries(1, 1, 2);
    }
    // Columns of tank t at step 2 after TwoTankStep with the columns cleared first.
    void Step(int16_t t, int16_t joined = 0)
    {
        for (int col = 1; col <= kColumns; ++col) m.RoutingResultTable(col, 2, t) = 0.0;
        if (t == kInflowTankIndex) m.TankOverflowSeries(1, 1, 2) = 0.0;
        TwoTankStep(m, 2, t, joined);
    }

    // The triangle hydrograph of the separate-tank scenario: the inflow tank overflows, the
    // regulating pond rises to about 10.3 m (below the crest) and drains back through the flap gate.
    void SeparateScenario()
    {
        Base(2400);
        SetTriangle(0.8, 20.0, 60.0);
    }
    // A regulating pond whose HWL, 10.8 m, lies below the crest: its table every 0.2 m (the HWL its
    // row 5, 1600 m3), its spillway at 10.8 m.
    void LowHwlPond()
    {
        constexpr int rows = 16;
        m.LevelTableRowCount(1, 1) = rows;
        for (int r = 1; r <= rows; ++r) {
            m.HvPitchH(1, 1, r) = kBottom + 0.2 * (r - 1);
            m.HvPitchA(1, 1, r) = kPondArea;
            m.HvPitchV(1, 1, r) = kPondArea * 0.2 * (r - 1);
        }
        m.HvUsedH(1, 1, 1) = 10.8;
        m.PondHWL(1, 1) = 10.8;
        SetPondSlot(3, kOutletRectWeir, 10.8, 5.0f, 0.0f, 0.0, 1.8f);
    }
    // The scenario in which the regulating pond rises above a crest of 11.3 m.
    void JoinScenario(int steps = 2400)
    {
        Base(steps);
        m.WeirCrest(1, 1) = 11.3f;
        SetTankSlot(2, kOutletTankWeir, 11.3, 0.0f, 0.0f, 0.0, 0.0f);
        SetPondSlot(2, kOutletTankWeir, 11.3, 0.0f, 0.0f, 0.0, 0.0f);
        SetTriangle(4.0, 20.0, 60.0);
    }

    Model m;
    NullProgress progress;
};


// --- weir coefficients ---------------------------------------------------------------------------

TEST_F(TwoTankTest, WeirCoefficientSetsOfTheFourCases)
{
    struct Case {
        int16_t coefCase;
        float c1, c2, c3, c4, c5, freeLimit, submergedLimit;
    };
    const float twoThirds = static_cast<float>(2.0 / 3.0);
    const std::vector<Case> cases = {
        {1, 2.6f, 0.31f, 0.23f, 0.03f, 1.018f, 0.6f, 0.7f},
        {2, 2.6f, 0.29f, 0.32f, 0.2f, 1.09f, 0.45f, 0.8f},  // c4 0.2, not 0.02
        {3, 2.6f, 0.28f, 0.37f, 0.124f, 1.032f, 0.25f, 0.8f},
        {4, 2.6f, 0.35f, 0.0f, 0.0f, 0.0f, twoThirds, twoThirds},
    };
    for (const Case& c : cases) {
        WeirCoefficientSet(m, c.coefCase);
        EXPECT_EQ(m.WeirCoef, c.c1) << c.coefCase;
        EXPECT_EQ(m.WeirCoef2, c.c2) << c.coefCase;
        EXPECT_EQ(m.WeirCoef3, c.c3) << c.coefCase;
        EXPECT_EQ(m.WeirCoef4, c.c4) << c.coefCase;
        EXPECT_EQ(m.WeirCoef5, c.c5) << c.coefCase;
        EXPECT_EQ(m.WeirFreeLimit, c.freeLimit) << c.coefCase;
        EXPECT_EQ(m.WeirSubmergedLimit, c.submergedLimit) << c.coefCase;
        // any other case leaves the values
        for (int16_t other : {int16_t{0}, int16_t{5}, int16_t{-1}}) {
            WeirCoefficientSet(m, other);
            EXPECT_EQ(m.WeirCoef4, c.c4) << other;
            EXPECT_EQ(m.WeirFreeLimit, c.freeLimit) << other;
        }
    }
}

// The discharge passes continuously from complete to incomplete overflow at the free limit and from
// incomplete to submerged overflow at the submerged limit in every case (case 4 straight from
// complete to submerged at 2/3). Crest 10 m, 1000 m above the inflow tank's lowest outlet, so that
// C = c2 + c3 h1 / W is c2 to 0.0005 x c3; h1 = 0.5 m; h2/h1 tried 0.0001 below and above a limit.
//   free limit:      complete C vs incomplete C (c5 - c4 r):  c5 - c4 r = 1.000 (1.001 in case 3)
//   submerged limit: incomplete C (c5 - c4 r) vs submerged c1 c2 r sqrt(1 - r):
//     case 1  0.31 x 0.997 = 0.30907  vs 0.806 x 0.7 x 0.5477 = 0.30903
//     case 2  0.29 x 0.930 = 0.2697   vs 0.754 x 0.8 x 0.4472 = 0.26976  (0.02 would give 0.3115)
//     case 3  0.28 x 0.9328 = 0.26118 vs 0.728 x 0.8 x 0.4472 = 0.26045  (0.3 %)
//     case 4  0.35                    vs 0.91 x 2/3 x 0.5774 = 0.35026
// Tolerance: 0.5 % of the discharge (case 3's own 0.3 % and the 0.0001 step of h2/h1).
TEST_F(TwoTankTest, WeirDischargeIsContinuousAtBothLimitsOfEveryCase)
{
    constexpr double kRelTol = 0.005;
    constexpr double kStep = 0.0001;  // of h2/h1
    constexpr double kHead = 0.5;     // h1 (m)
    m.WeirCrest(1, 1) = 10.0f;
    SetTankSlot(1, kOutletRectOrifice, -990.0, 0.3f, 0.3f, 0.6, 1.8f);  // W = 10 - (-990) = 1000 m
    SetPondSlot(1, kOutletRectOrifice, -990.0, 0.3f, 0.3f, 0.6, 1.8f);  // the pond's level is its own
    m.WeirWidth(1, 1) = 1.0f;
    for (int16_t coefCase = 1; coefCase <= 4; ++coefCase) {
        m.WeirCoefCase(1, 1) = coefCase;
        WeirCoefficientSet(m, coefCase);
        for (float limit : {m.WeirFreeLimit, m.WeirSubmergedLimit}) {
            const double below = Weir(10.0 + kHead, 10.0 + (limit - kStep) * kHead);
            const double above = Weir(10.0 + kHead, 10.0 + (limit + kStep) * kHead);
            ASSERT_GT(below, 0.0) << coefCase;
            EXPECT_NEAR(above / below, 1.0, kRelTol) << "case " << coefCase << " limit " << limit;
        }
    }
}

// --- overflow weir -------------------------------------------------------------------------------

// Worked values over a crest of 11 m, 2 m wide (q per metre x 2); heads 0.5 m.
//   case 1, W = 1:  C = 0.31 + 0.23 x 0.5 / 1 = 0.425;  q = 0.425 x 0.5 x sqrt(9.8) = 0.665230  -> 1.330460
//   case 4:         q = 0.35 x 0.5 x sqrt(9.8) = 0.547837                                    -> 1.095673
//   case 1, W = 0:  no height term, C = 0.31: q = 0.31 x 0.5 x sqrt(9.8) = 0.485227          -> 0.970454
//   case 1 submerged, h1 0.5, h2 0.45: q = 2.6 x 0.31 x 0.45 x sqrt(19.6 x 0.05) = 0.359053 -> 0.718106
// Tolerance 1e-5 m3/s: the levels are taken as singles (11.45 as a single is 11.4499998).
TEST_F(TwoTankTest, WeirWorkedValuesDirectionsAndNoFlowCases)
{
    constexpr double kTolWeir = 1e-5;
    struct Case {
        const char* what;
        int16_t coefCase;
        double zb, z1, z2, pondBottom;  // m; pondBottom: first level of the pond's refined table
        double expected;                // m3/s
    };
    const std::vector<Case> cases = {
        {"complete, case 1", 1, 10.0, 11.5, 10.5, 10.0, 1.330460},
        {"complete, case 4", 4, 10.0, 11.5, 10.5, 10.0, 1.095673},
        {"back over the weir", 4, 10.0, 10.5, 11.5, 10.0, -1.095673},
        {"inflow tank at the crest", 4, 10.0, 11.0, 11.5, 10.0, 0.0},
        {"both below the crest", 4, 10.0, 10.8, 10.9, 10.0, 0.0},
        {"equal levels above the crest", 4, 10.0, 11.4, 11.4, 10.0, 0.0},
        {"weir of no height: C = c2", 1, 11.0, 11.5, 10.5, 10.0, 0.970454},
        {"submerged, case 1", 1, 10.0, 11.5, 11.45, 10.0, 0.718106},
        {"pond starting at the crest: complete", 1, 10.0, 11.5, 11.45, 11.0, 1.330460},
    };
    for (const Case& c : cases) {
        m.WeirCoefCase(1, 1) = c.coefCase;
        m.TankCalcSill(1, 1, 1, 1) = c.zb;
        m.HvPitchH(1, 1, 1) = c.pondBottom;
        EXPECT_NEAR(Weir(c.z1, c.z2), c.expected, kTolWeir) << c.what;
    }
}

TEST_F(TwoTankTest, WeirSeesThePondLevelOfThePreviousStepUntilThePondRisesAboveItsFacilityOne)
{
    // step 2 of the pond not yet known (0): the level of step 1, 11.5, stands above the crest and
    // the water flows back, -0.547837 x 2
    m.ResLevel(2, kInflowTankIndex) = 10.5;
    m.ResLevel(2, kRegulatingPondIndex) = 0.0;
    m.ResLevel(1, kRegulatingPondIndex) = 11.5;
    TwoTankSub(m, 2, kInflowTankIndex);
    EXPECT_NEAR(m.TankOverflowSeries(1, 1, 2), -1.095673, 1e-5);
    // step 2 known at 10.2, above the pond's facility 1 (10 m): both below the crest, no flow
    m.ResLevel(2, kRegulatingPondIndex) = 10.2;
    TwoTankSub(m, 2, kInflowTankIndex);
    EXPECT_EQ(m.TankOverflowSeries(1, 1, 2), 0.0);
}

// A discharge per metre beyond +-1.70141E+38 is not stored; the guard is on the discharge per
// metre, before the width. Case 4, complete: q = 0.35 sqrt(19.6) h1^1.5 = 1.549516 h1^1.5.
//   h1 = 1e26:   q = 1.5495e39       beyond: the series keeps what it held
//   h1 = 1.6e25: q = 1.5495 x 6.4e37 = 9.9169e37 within: stored x 2 = 1.9834e38
TEST_F(TwoTankTest, WeirDischargeBeyondTheSingleRangeIsNotStored)
{
    constexpr double kKept = 0.125;  // what the series held before
    constexpr double kUnit = 1.5495160534;  // 0.35 x sqrt(19.6)
    struct Case {
        double z1, z2, expected;
    };
    const double inside = kUnit * std::pow(static_cast<double>(static_cast<float>(1.6e25)) - 11.0, 1.5) * 2.0;
    const std::vector<Case> cases = {
        {1e26, 10.5, kKept},    // into the pond, beyond
        {10.5, 1e26, kKept},    // back, beyond
        {1.6e25, 10.5, inside}, // into the pond, within
    };
    for (const Case& c : cases) {
        Levels(c.z1, c.z2);
        m.TankOverflowSeries(1, 1, 2) = kKept;
        TwoTankSub(m, 2, kInflowTankIndex);
        EXPECT_NEAR(m.TankOverflowSeries(1, 1, 2) / c.expected, 1.0, 1e-6) << c.z1 << " " << c.z2;
    }
    EXPECT_GT(inside, kWeirDischargeLimit);  // the stored total may exceed the limit
}

// --- one tank at a trial level -------------------------------------------------------------------

// The flap gate 0.3 x 0.3 m at 10 m (C 0.6; A C = 0.054; weir limit 0.36 m, orifice limit 0.54 m
// above its sill), its column and the return flow of the next step.
//   submerged, H1 10.4 > 10.3:   R4(0.054 sqrt(19.6 x 0.5)) = R4(0.169047) = 0.1690
//   partly, H1 10.1, H2 10.5, g 0.5: Qa = R4(0.054 sqrt(7.84)) = 0.1512,
//     Qb = R4(0.054 sqrt(19.6 (10.5 - 10.2))) = 0.1309; R4(0.1512 + 0.14 (0.1309 - 0.1512) / 0.18) = 0.1354
//   free, g 0.2:  Qw = R4(1.75 x 0.3 x 0.2^1.5) = R4(0.046957) = 0.0470
//   free, g 0.45: Qw = R4(0.525 x 0.45^1.5) = 0.1585, Qo = R4(0.054 sqrt(19.6 x 0.3)) = 0.1309,
//                 R4(0.1585 + 0.09 (0.1309 - 0.1585) / 0.18) = 0.1447
//   free, g 0.7:  Qo = R4(0.054 sqrt(19.6 x 0.55)) = R4(0.177298) = 0.1773
//   Mie formula, code 9: X = 0.5 / 0.3 = 1.667, C = 0.61 + 0.08 (1.667 - 1.5) = 0.623;
//                 R4(0.09 x 0.623 x sqrt(9.8)) = R4(0.175527) = 0.1755
//   kind 0 after the rain, DL2 0.5 m, submerged (H1 10.6 > 10.5): R4(0.3 x 0.5 x 0.6 sqrt(19.6 x 0.3)) = 0.2182
// The regulating pond above the inflow tank, the weir turning back faster than the tank's orifice
// discharges: the tank's total (column n+2) falls below 0 by the return, and the column downstream
// less the weir stays the orifice's discharge (the column clamped at 0 as a whole made the return
// count as discharge downstream, and the inflow tank's Qomax take it).
TEST_F(TwoTankTest, AWeirTurningBackBeyondTheOrificeLeavesTheDownstreamColumnTheOrifices)
{
    constexpr int n = 2;  // the inflow tank's orifice and weir
    Levels(11.2, 12.0);
    Step(kInflowTankIndex);
    const double orifice = Rrt(1, 2, kInflowTankIndex), weir = Rrt(2, 2, kInflowTankIndex);
    ASSERT_GT(orifice, 0.0);
    ASSERT_LT(weir, -orifice);
    EXPECT_NEAR(Rrt(n + 2, 2, kInflowTankIndex), orifice + weir, kTolQ);
    EXPECT_NEAR(Rrt(n + 5, 2, kInflowTankIndex) - weir, orifice, kTolQ);
    // the weir flowing forward: the column downstream is the total, as it always was
    Levels(12.0, 11.2);
    Step(kInflowTankIndex);
    EXPECT_GT(Rrt(2, 2, kInflowTankIndex), 0.0);
    EXPECT_EQ(Rrt(n + 5, 2, kInflowTankIndex), Rrt(n + 2, 2, kInflowTankIndex));
}

TEST_F(TwoTankTest, FlapGateDischargeAndReturnFlow)
{
    constexpr double kStale = -1.0;  // a return flow left from an earlier trial
    struct Case {
        const char* what;
        int16_t kind;
        double h1, h2, pondBefore;  // m, m, m3 (storage of step 1)
        double c1;
        int16_t mie, raise;
        double expected;  // m3/s: the gate's column and the return flow of step 3
    };
    const std::vector<Case> cases = {
        {"submerged", kOutletRectOrifice, 10.4, 10.9, 100.0, 0.6, 0, 0, 0.1690},
        {"partly submerged", kOutletRectOrifice, 10.1, 10.5, 100.0, 0.6, 0, 0, 0.1354},
        {"free, weir", kOutletRectOrifice, 9.5, 10.2, 100.0, 0.6, 0, 0, 0.0470},
        {"free, between", kOutletRectOrifice, 9.5, 10.45, 100.0, 0.6, 0, 0, 0.1447},
        {"free, orifice", kOutletRectOrifice, 9.5, 10.7, 100.0, 0.6, 0, 0, 0.1773},
        {"shut: pond not above the tank", kOutletRectOrifice, 10.6, 10.5, 100.0, 0.6, 0, 0, 0.0},
        {"shut: pond empty before", kOutletRectOrifice, 10.4, 10.9, 0.0, 0.6, 0, 0, 0.0},
        {"pond below the gate", kOutletRectOrifice, 9.5, 9.8, 100.0, 0.6, 0, 0, 0.0},
        {"Mie code", kOutletRectOrifice, 10.4, 10.9, 100.0, 9.0, 1, 0, 0.1755},
        {"Mie on, a coefficient", kOutletRectOrifice, 10.4, 10.9, 100.0, 0.6, 1, 0, 0.1690},
        {"kind 0 after the rain", kOutletRaisedOrifice, 10.6, 10.9, 100.0, 0.6, 0, 1, 0.2182},
        {"kind 0 shut", kOutletRaisedOrifice, 10.9, 10.6, 100.0, 0.6, 0, 1, 0.0},
    };
    m.TankCalcSill(1, 1, 1, 1) = 9.0;  // the inflow tank reaches below the gate
    for (const Case& c : cases) {
        SetPondSlot(1, c.kind, kBottom, 0.3f, 0.3f, c.c1, 1.8f, 0.5f);
        m.MieFlowFormula = c.mie;
        m.OrificeRaiseRule = c.raise;
        Levels(c.h1, c.h2);
        m.ResStorage(1, kRegulatingPondIndex) = c.pondBefore;
        m.TankReturnSeries(1, 1, 3) = kStale;
        Step(kRegulatingPondIndex);
        EXPECT_NEAR(Rrt(1, 2, kRegulatingPondIndex), c.expected, kTolQ) << c.what;
        EXPECT_NEAR(m.TankReturnSeries(1, 1, 3), c.expected, kTolQ) << c.what;
    }
}

TEST_F(TwoTankTest, FlapGateAtTheLastStepWritesNoReturnFlow)
{
    const int last = m.PondStepCount(1, 1);
    m.ResLevel(last, kInflowTankIndex) = 10.4;
    m.ResLevel(last, kRegulatingPondIndex) = 10.9;
    m.ResStorage(last - 1, kRegulatingPondIndex) = 100.0;
    TwoTankStep(m, last, kRegulatingPondIndex, 0);
    EXPECT_NEAR(Rrt(1, last, kRegulatingPondIndex), 0.1690, kTolQ);
    EXPECT_EQ(m.TankReturnSeries.ubound(3), last);
}

// A pump of 0.25 m3/s as the regulating pond's facility 1: it runs above its start level (not at
// it) and stops at its stop level Hu, which counts when Hu > 0 or the facility lies below 0.
TEST_F(TwoTankTest, PumpRunsAboveItsStartLevelAndStopsAtItsStopLevel)
{
    struct Case {
        double l1, hu, level, expected;  // m, m, m, m3/s
    };
    const std::vector<Case> cases = {
        {10.0, 0.0, 10.0, 0.0},     // at its start level: 0
        {10.0, 0.0, 10.5, 0.25},    // Hu 0 with the pump above 0: never stops
        {10.0, 10.4, 10.5, 0.0},    // at or above Hu 10.4: stopped
        {10.0, 10.6, 10.5, 0.25},   // below Hu
        {-10.0, -9.6, -9.5, 0.0},   // pump below 0: Hu -9.6 counts
        {-10.0, -9.4, -9.5, 0.25},
    };
    for (const Case& c : cases) {
        SetPondSlot(1, kOutletPump, c.l1, 0.0f, static_cast<float>(c.hu), 0.25, 0.0f);
        Levels(kBottom, c.level);
        Step(kRegulatingPondIndex);
        EXPECT_NEAR(Rrt(1, 2, kRegulatingPondIndex), c.expected, kTolQ) << c.l1 << " " << c.hu << " " << c.level;
    }
}

// An empty tank releases no more than its inflow: the excess comes off facilities n..1, the
// spillway keeps its discharge. Inflow tank: orifice at 10 m, the weir far above (20 m), a
// trapezoidal spillway 2 m wide at 10.5 m; level 10.6 m, inflow 0.4 m3/s.
//   holding water before: orifice q1, spillway qs, total q1 + qs > 0.4
//   empty before: the orifice gives up q1 + qs - 0.4 and keeps 0.4 - qs; the total is 0.4
TEST_F(TwoTankTest, EmptyTankIsCutBackToItsInflowFromTheLastFacility)
{
    m.WeirCrest(1, 1) = 20.0f;
    SetTankSlot(2, kOutletTankWeir, 20.0, 0.0f, 0.0f, 0.0, 0.0f);
    SetTankSlot(3, kOutletTrapWeir, 10.5, 2.0f, 0.5f, 0.0, 1.8f);
    m.PondInflowSeries(1, 1, 2) = 0.4;
    Levels(10.6, kBottom);
    Step(kInflowTankIndex);
    const double q1 = Rrt(1, 2, 1), qs = Rrt(3, 2, 1);
    ASSERT_GT(q1 + qs, 0.4);
    ASSERT_LT(qs, 0.4);
    m.ResStorage(1, kInflowTankIndex) = 0.0;
    Step(kInflowTankIndex);
    EXPECT_NEAR(Rrt(1, 2, 1), std::round((0.4 - qs) * 10000.0) / 10000.0, kTolQ);
    EXPECT_NEAR(Rrt(3, 2, 1), qs, kTolQ);
    EXPECT_NEAR(Rrt(4, 2, 1), 0.4, kTolQ);  // total n+2
    EXPECT_NEAR(Rrt(7, 2, 1), 0.4, kTolQ);  // downstream n+5, recounted from the cut-back totals
}

// A tank over a pond bottom without outlet counts as drained once it holds no more than the storage
// up to its facility 2 (the lowest outlet): 200 m2 x 0.5 m = 100 m3 below an orifice at 10.5 m.
TEST_F(TwoTankTest, TankDrainedToItsLowestOutletIsCutBackToItsInflow)
{
    m.TankOutletCount(1, 1, 1) = 3;
    SetTankSlot(1, kOutletBottom, kBottom, 0.0f, 0.0f, 0.0, 0.0f);
    SetTankSlot(2, kOutletRectOrifice, 10.5, 0.3f, 0.3f, 0.6, 1.8f);
    SetTankSlot(3, kOutletTankWeir, kCrest, 0.0f, 0.0f, 0.0, 0.0f);
    SetTankSlot(4, kOutletRectWeir, kTankTop, 5.0f, 0.0f, 0.0, 1.8f);
    EXPECT_NEAR(TwoTankLowestOutletVolume(m, kInflowTankIndex), 100.0, kTolVolume);
    m.PondInflowSeries(1, 1, 2) = 0.01;
    struct Case {
        double before, expected;  // storage of step 1 (m3); the orifice's column (m3/s)
    };
    Levels(10.7, kBottom);
    m.ResStorage(1, kInflowTankIndex) = 101.0;
    Step(kInflowTankIndex);
    const double free = Rrt(2, 2, 1);
    ASSERT_GT(free, 0.01);
    for (const Case& c : {Case{100.0, 0.01}, Case{101.0, free}}) {
        m.ResStorage(1, kInflowTankIndex) = c.before;
        Step(kInflowTankIndex);
        EXPECT_NEAR(Rrt(2, 2, 1), c.expected, kTolQ) << c.before;
    }
    // no lowest-outlet storage without a pond bottom under facility 1, nor over two of them
    SetTankSlot(2, kOutletBottom, 10.5, 0.0f, 0.0f, 0.0, 0.0f);
    EXPECT_EQ(TwoTankLowestOutletVolume(m, kInflowTankIndex), 0.0);
    SetTankSlot(1, kOutletRectOrifice, kBottom, 0.3f, 0.3f, 0.6, 1.8f);
    EXPECT_EQ(TwoTankLowestOutletVolume(m, kInflowTankIndex), 0.0);
}

// A tank keeps every facility's discharge while its storage can give it, however little water it
// holds (an infiltration of 0.05 m3/s in 20 m3 over a 0.1-min step could draw 20 / 3 m3/s), and
// gives up only what would draw it below empty: from 0.1 m3 at most 0.1 / 3 = 0.0333 m3/s, where
// the storage would otherwise be cut to 0 and the missing water made up from nothing.
TEST_F(TwoTankTest, TankIsCutOnlyWhereItWouldEmpty)
{
    m.TankOutletCount(1, 1, 1) = 3;
    SetTankSlot(1, kOutletConstInfil, kBottom, 0.0f, 0.0f, 0.05, 0.0f);
    SetTankSlot(2, kOutletTankWeir, 20.0, 0.0f, 0.0f, 0.0, 0.0f);
    SetTankSlot(3, kOutletRectWeir, kTankTop, 5.0f, 0.0f, 0.0, 1.8f);
    m.WeirCrest(1, 1) = 20.0f;
    m.PondInflowSeries(1, 1, 1) = 0.0;
    m.PondInflowSeries(1, 1, 2) = 0.0;
    struct Case {
        double before, expected;  // storage of step 1 (m3); the infiltration's column (m3/s)
    };
    for (const Case& c : {Case{20.0, 0.05}, Case{0.1, 0.0333}}) {
        Levels(10.05, kBottom);
        m.ResStorage(1, kInflowTankIndex) = c.before;
        Step(kInflowTankIndex);
        EXPECT_NEAR(Rrt(1, 2, 1), c.expected, kTolQ) << c.before;
        EXPECT_NEAR(Rrt(5, 2, 1), c.expected, kTolQ) << c.before;  // the total n+2
    }
}

TEST_F(TwoTankTest, SlotAboveTheTrialLevelGivesNothingNotEvenAConstantInfiltration)
{
    m.TankOutletCount(1, 1, 1) = 3;
    SetTankSlot(2, kOutletConstInfil, 10.5, 0.0f, 0.0f, 0.1, 0.0f);
    SetTankSlot(3, kOutletTankWeir, kCrest, 0.0f, 0.0f, 0.0, 0.0f);
    SetTankSlot(4, kOutletRectWeir, kTankTop, 5.0f, 0.0f, 0.0, 1.8f);
    struct Case {
        double level, infil;  // m; column 2 and the infiltration column n+4 (m3/s)
    };
    for (const Case& c : {Case{10.4, 0.0}, Case{10.6, 0.1}}) {
        Levels(c.level, kBottom);
        Step(kInflowTankIndex);
        EXPECT_NEAR(Rrt(2, 2, 1), c.infil, kTolQ) << c.level;
        EXPECT_NEAR(Rrt(7, 2, 1), c.infil, kTolQ) << c.level;
    }
}

// The regulating pond above its HWL (12.6 m, storage 5030 m3 before): the spillway passes what
// holds it at its top storage, (5030 - Vtop) / (30 x 0.1 min). Vtop is that of HvEnteredTopRow, or,
// where no refined row has the used table's top level (0), of the HWL row (12.5 m, 5000 m3), never
// row 0.
//   row 6 (12.5 m): (5030 - 5000) / 3 = 10.0;  row 0 -> row 6: 10.0;  row 5 (12.0 m): 1030 / 3 = 343.3333
// The pond's spillway, whether entered as a weir, an opening or a trapezoidal weir, passes at its HWL
// what holds the pond at its top storage (row HvEnteredTopRow, the HWL row where there is none):
// (5030 - 5000) / 3 s = 10 m3/s, or from the row below (4333.333 m3) 343.3333 m3/s. (An opening or a
// trapezoid once took its own formula at the HWL, nothing over a sill there, and the held pond lost
// what came in.)
TEST_F(TwoTankTest, SpillwayHoldsTheTankAtItsTopStorage)
{
    SetPondSlot(1, kOutletPump, kBottom, 0.0f, 0.0f, 0.0, 0.0f);  // a pump of 0 m3/s: nothing else flows
    struct Case {
        int16_t enteredTop;
        double expected;
    };
    for (const int16_t kind : {kOutletRectWeir, kOutletRectOrifice, kOutletTrapWeir}) {
        SetPondSlot(3, kind, kPondHwl, 5.0f, 0.5f, 0.6, 1.8f, 0.5f);
        for (const Case& c : {Case{6, 10.0}, Case{0, 10.0}, Case{5, 343.3333}}) {
            m.HvEnteredTopRow(1, 1) = c.enteredTop;
            Levels(kBottom, 12.6);
            m.ResStorage(1, kRegulatingPondIndex) = 5030.0;
            m.PondFullFlag = 0;
            Step(kRegulatingPondIndex);
            EXPECT_NEAR(Rrt(3, 2, kRegulatingPondIndex), c.expected, kTolQ) << kind << " " << c.enteredTop;
        }
    }
}

TEST_F(TwoTankTest, JoinedTanksPassNothingOverTheWeir)
{
    Levels(11.5, 10.5);
    Step(kInflowTankIndex, 0);
    EXPECT_GT(Rrt(2, 2, 1), 1.0);
    Step(kInflowTankIndex, 1);
    EXPECT_EQ(Rrt(2, 2, 1), 0.0);
    EXPECT_EQ(m.TankOverflowSeries(1, 1, 2), 0.0);
}

// --- the run -------------------------------------------------------------------------------------

// Water is conserved over both tanks: at every step k the inflow so far equals the discharge
// downstream so far (the inflow tank's orifice and spillway, the pond's spillway) plus both
// storages plus the flap-gate flow on its way back (written at step k for step k+1). Every volume
// is the trapezoid of its flows over 0.1 min (x 3 s). What may differ is the rounding of the weir's
// column to 0.0001 m3/s against the unrounded series the pond receives, at most 0.00005 x 6 m3 a
// step over the steps the weir flows, and 0.001 m3 for a storage below 0.0005 m3 that a tank's
// first step of inflow counts as empty.
TEST_F(TwoTankTest, WaterIsConservedOverBothTanks)
{
    SeparateScenario();
    DirectRouting2(m, progress);
    const int last = m.CaseStepCount(1, 1, 1);
    ASSERT_EQ(last, 2400);
    constexpr double kHalfStep = 3.0;  // s: 0.1 min x 60 / 2
    double in = 0.0, out = 0.0, worst = 0.0, weirSteps = 0.0, returned = 0.0, overflowed = 0.0, pondTop = 0.0;
    auto downstream = [&](int k) { return Rrt(1, k, 1) + Rrt(3, k, 1) + Rrt(3, k, 2); };
    for (int k = 2; k <= last; ++k) {
        in += (m.PondInflowSeries(1, 1, k - 1) + m.PondInflowSeries(1, 1, k)) * kHalfStep;
        out += (downstream(k - 1) + downstream(k)) * kHalfStep;
        const double onItsWay = (Rrt(1, k - 1, 2) + Rrt(1, k, 2)) * kHalfStep;
        const double stored = m.ResStorage(k, 1) + m.ResStorage(k, 2);
        if (m.TankOverflowSeries(1, 1, k) != 0.0) weirSteps += 1.0;
        worst = std::max(worst, std::fabs(in - out - stored - onItsWay) - weirSteps * 0.00005 * 2.0 * kHalfStep - 0.001);
        returned += m.TankReturnSeries(1, 1, k);
        overflowed = std::max(overflowed, m.TankOverflowSeries(1, 1, k));
        pondTop = std::max(pondTop, m.ResLevel(k, 2));
    }
    EXPECT_NEAR(in, 0.8 * 60.0 * 60.0 / 2.0, 0.001);  // 1440 m3 of inflow (the step is the single 0.1)
    EXPECT_LE(worst, 0.0);
    // the scenario exercises the weir and the gate, and the tanks stay separate
    EXPECT_GT(overflowed, 0.5);
    EXPECT_GT(returned, 0.0);
    EXPECT_LT(pondTop, kCrest);
}

// The same balance over a run in which the tanks join above the crest and part again: while they
// are joined the water is the joined body's storage (index 3), and nothing is lost in the step in
// which they join. Above the pond's HWL the tanks are apart and the pond is held there by its
// spillway: each such step may leave half a step of the change of the pond's net inflow (the hold
// passes this step's inflow while the trapezoid takes the mean of two steps), the bound the water
// balance states for a held step.
TEST_F(TwoTankTest, WaterIsConservedOverARunInWhichTheTanksJoin)
{
    JoinScenario();
    DirectRouting2(m, progress);
    const int last = m.CaseStepCount(1, 1, 1);
    constexpr double kHalfStep = 3.0;
    double in = 0.0, out = 0.0, worst = 0.0, weirSteps = 0.0, held = 0.0;
    int joinedSteps = 0, heldSteps = 0;
    auto downstream = [&](int k) { return Rrt(1, k, 1) + Rrt(3, k, 1) + Rrt(3, k, 2); };
    auto pondNet = [&](int k) { return m.TankOverflowSeries(1, 1, k) - Rrt(4, k, 2); };
    for (int k = 2; k <= last; ++k) {
        in += (m.PondInflowSeries(1, 1, k - 1) + m.PondInflowSeries(1, 1, k)) * kHalfStep;
        out += (downstream(k - 1) + downstream(k)) * kHalfStep;
        const double onItsWay = (Rrt(1, k - 1, 2) + Rrt(1, k, 2)) * kHalfStep;
        const bool joined = m.ResLevel(k, 3) != 0.0 && m.ResLevel(k, 1) == m.ResLevel(k, 3);
        if (joined) ++joinedSteps;
        if (!joined && m.ResLevel(k, 2) >= kPondHwl) {
            ++heldSteps;
            held += kFixedStepShare * 2.0 * kHalfStep * std::fabs(pondNet(k) - pondNet(k - 1));
        }
        const double stored = joined ? m.ResStorage(k, 3) : m.ResStorage(k, 1) + m.ResStorage(k, 2);
        if (m.TankOverflowSeries(1, 1, k) != 0.0) weirSteps += 1.0;
        worst = std::max(worst, std::fabs(in - out - stored - onItsWay) - held - weirSteps * 0.00005 * 2.0 * kHalfStep - 0.002);
    }
    EXPECT_GT(joinedSteps, 10);
    EXPECT_GT(heldSteps, 10);
    EXPECT_LE(worst, 0.0);
}

// The physical check over both tanks: the separate run, the run in which the tanks join and part,
// a regulating pond held at an HWL below the crest and a pumped pond close their balance within
// 1e-3 of the inflow; a run whose gate's return is lost, whose weir's water never reaches the pond,
// whose joined body loses water when the tanks part, or which holds a negative flow or a level that
// is not a number is refused with the fault's line.
TEST_F(TwoTankTest, PhysicalCheckOverBothTanks)
{
    struct Run {
        const char* what;
        std::function<void()> set;
    };
    const std::vector<Run> runs = {
        {"separate", [this] { SeparateScenario(); }},
        {"joined and parted", [this] { JoinScenario(); }},
        {"HWL below the crest",
         [this] {
             JoinScenario();
             LowHwlPond();
         }},
        {"pumped pond",
         [this] {
             SeparateScenario();
             SetPondSlot(1, kOutletPump, kBottom, 0.0f, 11.5f, 0.05, 0.0f);
         }},
    };
    for (const Run& r : runs) {
        r.set();
        DirectRouting2(m, progress);
        const CaseBalance b = RoutedCaseBalance(m, 1);
        EXPECT_GT(b.inflow, 1000.0) << r.what;
        EXPECT_LT(std::fabs(b.misfit()), 1e-4 * b.inflow) << r.what << " misfit " << b.misfit() << " held " << b.held;
        EXPECT_EQ(RoutedCaseFault(m), std::nullopt) << r.what;
    }

    JoinScenario();
    DirectRouting2(m, progress);
    const int32_t last = m.CaseStepCount(1, 1, 1);
    int32_t parted = 0, gateOpen = 0, weirFlows = 0;
    for (int32_t k = 3; k <= last; ++k) {
        if (parted == 0 && m.ResStorage(k - 1, 3) > 0.0 && m.ResStorage(k, 3) == 0.0) parted = k;
        if (gateOpen == 0 && m.TankReturnSeries(1, 1, k) > 0.01) gateOpen = k;
        if (weirFlows == 0 && m.TankOverflowSeries(1, 1, k) > 0.1) weirFlows = k;
    }
    ASSERT_GT(parted, 0);
    ASSERT_GT(gateOpen, 0);
    ASSERT_GT(weirFlows, 0);
    struct Spoil {
        const char* what;
        std::function<void(Model&)> spoil;
        std::string told;
    };
    const std::vector<Spoil> spoils = {
        {"the gate's return lost",
         [&](Model& mm) {
             for (int32_t k = gateOpen; k <= last; ++k) mm.TankReturnSeries(1, 1, k) = 0.0;
         },
         kBalanceMisfit1},
        {"the weir's water never reaches the pond",
         [&](Model& mm) {
             for (int32_t k = weirFlows; k < weirFlows + 100; ++k) mm.TankOverflowSeries(1, 1, k) *= 0.5;
         },
         kBalanceMisfit1},
        {"the joined body releases water its storage never lost",
         [&](Model& mm) {
             for (int32_t k = 2; k < parted; ++k) {
                 if (mm.ResStorage(k, 3) > 0.0) mm.RoutingResultTable(4, k, 1) += 0.5;
             }
         },
         kBalanceMisfit1},
        {"negative flow", [](Model& mm) { mm.RoutingResultTable(1, 50, 2) = -0.01; }, kNegativeDischarge1 + "4.9分"},
        {"level not a number", [](Model& mm) { mm.ResLevel(30, 1) = std::nan(""); }, kResultNotFiniteAt1 + "2.9分"},
    };
    for (const Spoil& c : spoils) {
        Model spoilt = m;
        c.spoil(spoilt);
        const std::optional<std::string> fault = RoutedCaseFault(spoilt);
        ASSERT_TRUE(fault.has_value()) << c.what;
        EXPECT_EQ(fault->rfind(c.told, 0), 0u) << c.what << ": " << *fault;
    }
}

TEST_F(TwoTankTest, MaximaAndSummaryOfASeparateRun)
{
    SeparateScenario();
    DirectRouting2(m, progress);
    const int last = m.CaseStepCount(1, 1, 1);
    double qo1 = 0.0, qo2 = 0.0, h1 = 0.0, v2 = 0.0;
    for (int k = 2; k <= last; ++k) {
        // inflow tank: its downstream column n+5 less the weir column n (n = 2)
        qo1 = std::max(qo1, Rrt(7, k, 1) - Rrt(2, k, 1));
        qo2 = std::max(qo2, Rrt(3, k, 2));  // behind a flap gate: the spillway
        h1 = std::max(h1, m.ResLevel(k, 1));
        v2 = std::max(v2, m.ResStorage(k, 2));
        // the summary series holds the regulating pond's columns n+2, n+4, n+5
        ASSERT_EQ(m.PondSummarySeries(1, 1, 1, k), Rrt(4, k, 2)) << k;
        ASSERT_EQ(m.PondSummarySeries(1, 1, 3, k), Rrt(7, k, 2)) << k;
    }
    EXPECT_EQ(m.CaseQoMax(1, 1, 1), qo1);
    EXPECT_EQ(m.CaseQoMax(1, 1, 2), qo2);
    EXPECT_EQ(m.CaseHMax(1, 1, 1), h1);
    EXPECT_EQ(m.CaseVMax(1, 1, 2), v2);
    EXPECT_NEAR(m.CaseFMax(1, 1, 1), kTankArea, kTolVolume);
    EXPECT_EQ(m.OutletMix(1, 1), 3);      // no infiltration facility
    EXPECT_EQ(m.NoOrificeCase, 2);        // the gate is an orifice
    EXPECT_EQ(m.HvEnteredTopRow(1, 1), 6);
    EXPECT_EQ(m.RoutedStepCount, last);
}

// The pond rises above the crest of 11.3 m: in that step the two tanks join at the level of the
// water they hold, above the crest, each with the storage of its own table there (200 and 2000 m2
// from 10 m) and the joined body with their sum. From the next step on the joined level (index 3)
// is searched: both tanks stand at it and nothing crosses the weir. The joined body stays below the
// pond's HWL of 12.5 m: once it would reach it the tanks are routed apart, the pond held at its HWL
// by its spillway (which the joined body does not route) and the inflow tank above it passing over
// the weir what the pond spills; they join again once the water of both stands below the HWL. Once
// the joined level falls below the crest the step is routed again with the tanks separate.
TEST_F(TwoTankTest, TanksJoinAboveTheCrestAndPartBelowIt)
{
    JoinScenario();
    DirectRouting2(m, progress);
    const int last = m.CaseStepCount(1, 1, 1);
    int joinedAt = 0, partedAt = 0;
    for (int k = 2; k <= last && joinedAt == 0; ++k) {
        if (m.ResLevel(k, 1) == m.ResLevel(k, 2)) joinedAt = k;
    }
    for (int k = joinedAt + 1; k <= last && partedAt == 0; ++k) {
        if (m.ResStorage(k - 1, 3) > 0.0 && m.ResStorage(k, 3) == 0.0 && m.ResLevel(k, 2) < kPondHwl) partedAt = k;
    }
    ASSERT_GT(joinedAt, 0);
    ASSERT_GT(partedAt, joinedAt + 1);
    const double joinLevel = m.ResLevel(joinedAt, 1);
    EXPECT_GT(static_cast<float>(joinLevel), 11.3f);
    EXPECT_EQ(m.ResLevel(joinedAt, 2), joinLevel);
    EXPECT_EQ(m.ResLevel(joinedAt, 3), joinLevel);
    EXPECT_LT(m.ResLevel(joinedAt - 1, 2), 11.3);
    EXPECT_NEAR(m.ResStorage(joinedAt, 1), 200.0 * (joinLevel - 10.0), kTolVolume);
    EXPECT_NEAR(m.ResStorage(joinedAt, 2), 2000.0 * (joinLevel - 10.0), kTolVolume);
    EXPECT_NEAR(m.ResStorage(joinedAt, 3), m.ResStorage(joinedAt, 1) + m.ResStorage(joinedAt, 2), 0.002);
    int heldApart = 0, joinedAgain = 0;
    for (int k = joinedAt + 1; k < partedAt; ++k) {
        if (m.ResStorage(k, 3) > 0.0) {
            const double joined = m.ResLevel(k, 3);
            ASSERT_LT(joined, kPondHwl) << k;
            // (the step that joins them was routed apart first)
            if (m.ResStorage(k - 1, 3) > 0.0) {
                ASSERT_EQ(m.TankOverflowSeries(1, 1, k), 0.0) << k;
            }
            ASSERT_EQ(m.ResLevel(k, 1), joined) << k;
            ASSERT_EQ(m.ResLevel(k, 2), joined) << k;
            if (heldApart > 0 && m.ResStorage(k - 1, 3) == 0.0) ++joinedAgain;
        } else {
            // apart while the water of both would stand at or above the HWL as one body (5500 m3):
            // the inflow tank above the pond; the step that fills the pond keeps it short of its top
            // by the half step (of 0.1 min) its held spill still differs from what comes over the weir
            const bool fills = m.ResLevel(k - 1, 2) < kPondHwl && m.ResLevel(k, 2) >= kPondHwl;
            const double halfStep = fills ? 3.0 * std::max(0.0, m.TankOverflowSeries(1, 1, k) - Rrt(4, k, 2)) : 0.0;
            ASSERT_GE(m.ResStorage(k, 1) + m.ResStorage(k, 2), 5500.0 - halfStep - kTolVolume) << k;
            ASSERT_GT(m.ResLevel(k, 1), m.ResLevel(k, 2)) << k;
            // the pond held at its HWL, spilling what comes over the weir
            if (std::fabs(m.ResLevel(k, 2) - (kPondHwl + 0.0000001)) < kTolLevel && Rrt(3, k, 2) > 0.0 &&
                m.TankOverflowSeries(1, 1, k) > 0.0)
                ++heldApart;
        }
    }
    EXPECT_GT(heldApart, 10);
    EXPECT_EQ(joinedAgain, 1);

    // parting: routed apart, the inflow tank below the crest and off the joined level
    EXPECT_NE(m.ResLevel(partedAt, 1), m.ResLevel(partedAt - 1, 3));
    EXPECT_LT(m.ResLevel(partedAt, 1), 11.3);
}

// Storms every 6 hours through the pond of the routing fixtures (its tables to 13 m, the pond's HWL
// 12.5 m, 9062.5 m3): apart above the HWL the inflow tank stands a little above the pond, and a step
// found below the HWL with the spillway dry may keep more than the HWL's storage, where no level
// between holds it; such a step is evaluated at the HWL, where the spillway holds the pond. Below
// its HWL the pond thus never holds more than the HWL's storage. (It once kept up to 0.4 m3 above
// it, which the next step's hold dropped unrecorded, step after step.)
TEST_F(TwoTankTest, BelowItsHwlThePondNeverHoldsMoreThanItsHwlStorage)
{
    Model pond;
    fixture::BuildTwoTankPond(pond, 7200);
    DirectRouting2(pond, progress);
    const double top = pond.HvPitchV(1, 1, 51);  // the row at 12.5 m
    ASSERT_NEAR(top, 9062.5, kTolVolume);
    int held = 0;
    for (int k = 2; k <= pond.CaseStepCount(1, 1, 1); ++k) {
        if (pond.ResLevel(k, 2) < 12.5) {
            ASSERT_LE(pond.ResStorage(k, 2), top + kTolVolume) << k;
        } else {
            ++held;
        }
    }
    EXPECT_GT(held, 100);
    const CaseBalance b = RoutedCaseBalance(pond, 1);
    EXPECT_LT(std::fabs(b.misfit()), 1e-4 * b.inflow) << b.misfit();
}

// A flood larger than both tanks hold below the lower of their tops: the regulating pond's table
// ends at its HWL, 12.5 m (5000 m3), below the inflow tank's top of 13 m, so the combined table ends
// at 12.5 m (5500 m3). Once the joined body would hold more, the tanks are routed apart: the pond is
// held at its HWL by its spillway, the inflow tank rises above it and passes the rest over the weir.
// Every step closes its balance, tank by tank where they are apart and over both where they are
// one, within what a step that holds a tank at its top may leave (half a step of the change of its
// net inflow) and what the kept storages may lie off (a level kept to 0.000001 m over 2200 m2, the
// storage to 0.001 m3, and the weir's column rounded to 0.0001 m3/s over the step). (The joined
// body's level was once searched beyond its table, and the inflow tank was set to its top storage
// in one step, 100 m3 that never came in.)
TEST_F(TwoTankTest, AboveTheLowerTopTheTanksAreRoutedApartAndEveryStepCloses)
{
    JoinScenario(6000);
    m.LevelTableRowCount(1, 1) = kPondRows - 1;  // the pond's table ends at its HWL
    DirectRouting2(m, progress);
    const int32_t last = m.CaseStepCount(1, 1, 1);
    constexpr double kSeconds = 6.0;  // 0.1 min
    constexpr double kKept = 2200.0 * 0.0000005 + 0.0005 + 0.00005 * kSeconds;  // m3
    auto net = [&](int16_t t, int32_t k) {
        const double in = t == 1 ? m.PondInflowSeries(1, 1, k) + m.TankReturnSeries(1, 1, k) : m.TankOverflowSeries(1, 1, k);
        return in - Rrt(4, k, t);
    };
    auto bodyNet = [&](int32_t k) {
        return m.PondInflowSeries(1, 1, k) - (Rrt(4, k, 1) + Rrt(4, k, 2) - m.TankOverflowSeries(1, 1, k) -
                                              m.TankReturnSeries(1, 1, k));
    };
    auto joined = [&](int32_t k) { return m.ResStorage(k, 3) > 0.0 || m.ResLevel(k, 1) == m.ResLevel(k, 2); };
    auto body = [&](int32_t k) { return m.ResStorage(k, 3) > 0.0 ? m.ResStorage(k, 3) : m.ResStorage(k, 1) + m.ResStorage(k, 2); };
    const std::array<double, 3> top = {0.0, kTankTop, kPondHwl};
    int32_t apartAboveHwl = 0;
    for (int32_t k = 2; k <= last; ++k) {
        const double bodyHeld = 0.5 * kSeconds * std::fabs(bodyNet(k) - bodyNet(k - 1));
        double bound = kKept;
        for (int16_t t = 1; t <= 2; ++t) {
            const bool held = m.ResLevel(k, t) >= top[static_cast<std::size_t>(t)];
            const double heldBound = held ? 0.5 * kSeconds * std::fabs(net(t, k) - net(t, k - 1)) : 0.0;
            bound += heldBound;
            if (joined(k) || joined(k - 1)) continue;
            const double left = (net(t, k - 1) + net(t, k)) / 2 * kSeconds - (m.ResStorage(k, t) - m.ResStorage(k - 1, t));
            ASSERT_LE(std::fabs(left), kKept + heldBound) << "tank " << t << " step " << k;
        }
        // joined, each tank holds its share of the body's water at the joined level
        if (m.ResStorage(k, 3) > 0.0) {
            ASSERT_NEAR(m.ResStorage(k, 1) + m.ResStorage(k, 2), m.ResStorage(k, 3), kKept) << "step " << k;
        }
        const double left = (bodyNet(k - 1) + bodyNet(k)) / 2 * kSeconds - (body(k) - body(k - 1));
        ASSERT_LE(std::fabs(left), std::max(bound, kKept + bodyHeld)) << "both tanks, step " << k;
        if (!joined(k) && m.ResLevel(k, 2) >= kPondHwl && m.ResLevel(k, 1) > kPondHwl + 0.01 &&
            m.TankOverflowSeries(1, 1, k) > 0.0 && Rrt(3, k, 2) > 0.0)
            ++apartAboveHwl;
    }
    EXPECT_GT(apartAboveHwl, 10);
    const CaseBalance b = RoutedCaseBalance(m, 1);
    EXPECT_LT(std::fabs(b.misfit()), 1e-4 * b.inflow) << b.misfit();
    EXPECT_EQ(RoutedCaseFault(m), std::nullopt);
}

// How a run ends, and the step count it leaves (rain over after `rainMin`, or at RainEndStep for a
// recorded rainfall). The inflow tank's facility 1 and the pond's facility 1 choose the stop:
//   no inflow: both tanks at their bottoms once the rain is over: state 1 at that step;
//   a pulse held in the inflow tank over a pond bottom without outlet, the pond empty: nothing
//     changes; the run stops at state 2 and ends with the step before, the inflow tank keeping the
//     pulse, whether the pond has a gate or a pond bottom without outlet (setting the tanks empty
//     would lose the pulse from the balance);
//   a stop at the last step ends with the step before; a rain that never ends runs to the last step.
// CaseEndTime(1) is the time of the last step, the time its table row prints: RoutingResultStep x
// (CaseStepCount(1) - 1) as a single, 0.1 x 10 = 1.0 for 11 steps, not rounded to the minute.
TEST_F(TwoTankTest, StopStatesAndTheStepCountsTheyLeave)
{
    struct Case {
        const char* what;
        int steps;
        float rainMin;
        int16_t hyeto;
        int32_t rainEndStep;
        bool pulse;          // inflow 0.1 m3/s at steps 2..5 into an inflow tank without outlet
        int16_t pondKind1;   // kind of the pond's facility 1
        int16_t state;
        int32_t count;
    };
    const std::vector<Case> cases = {
        {"empty after the rain", 600, 1.0f, 1, 0, false, kOutletRectOrifice, 1, 11},
        {"empty after a longer rain", 600, 5.0f, 1, 0, false, kOutletRectOrifice, 1, 51},
        {"recorded rainfall", 600, 1.0e9f, 5, 30, false, kOutletRectOrifice, 1, 30},
        {"stop at the last step", 11, 1.0f, 1, 0, false, kOutletRectOrifice, 1, 10},
        {"rain never over", 600, 1.0e9f, 1, 0, false, kOutletRectOrifice, 0, 600},
        {"steady, gate: the pulse kept", 600, 1.0f, 1, 0, true, kOutletRectOrifice, 2, 10},
        {"steady, pond bottom", 600, 1.0f, 1, 0, true, kOutletBottom, 2, 10},
    };
    for (const Case& c : cases) {
        Base(c.steps);
        m.RainDurationMin = c.rainMin;
        m.HyetoShape(1, 1) = c.hyeto;
        m.RainEndStep = c.rainEndStep;
        if (c.pulse) {
            SetTankSlot(1, kOutletBottom, kBottom, 0.0f, 0.0f, 0.0, 0.0f);
            for (int k = 2; k <= 5; ++k) m.PondInflowSeries(1, 1, k) = 0.1;
        }
        SetPondSlot(1, c.pondKind1, kBottom, 0.3f, 0.3f, 0.6, 1.8f);
        DirectRouting2(m, progress);
        EXPECT_EQ(m.RoutingEndState(1, 1), c.state) << c.what;
        EXPECT_EQ(m.CaseStepCount(1, 1, 1), c.count) << c.what;
        EXPECT_EQ(m.RoutedStepCount, c.count) << c.what;
        EXPECT_EQ(m.CaseEndTime(1, 1, 1), static_cast<float>(static_cast<double>(0.1f) * (c.count - 1))) << c.what;
        EXPECT_EQ(m.CaseEmptyTime(1, 1, 1), m.CaseEndTime(1, 1, 1)) << c.what;
        EXPECT_EQ(m.WorkText, c.state == 0 ? "" : "E") << c.what;
        // the steps after the last one hold 0
        for (int k = c.count + 1; k <= c.steps; ++k) {
            for (int t = 1; t <= 2; ++t) {
                ASSERT_EQ(m.ResLevel(k, t), 0.0) << c.what << " " << k;
                ASSERT_EQ(m.ResStorage(k, t), 0.0) << c.what << " " << k;
                ASSERT_EQ(m.ResArea(k, t), 0.0) << c.what << " " << k;
            }
        }
    }
    // the single-precision end time of 11 steps of 0.1 min
    EXPECT_EQ(static_cast<float>(static_cast<double>(0.1f) * 10), 1.0f);
}

// A pulse held in an inflow tank over a pond bottom without outlet, beside an empty pond behind a
// gate: once nothing changes the run ends with the step before the steady one, the inflow tank
// keeping the whole pulse, (0.1 x 3 + 0.1 x 6 x 3 + 0.1 x 3) = 2.4 m3 at 10 + 2.4 / 200 m; the
// balance counts it stored and the run is not counted empty. (The tanks were once set empty at the
// steady step, and the pulse was lost from the balance.)
TEST_F(TwoTankTest, SteadyPulseStaysInTheInflowTankAtTheLastStep)
{
    m.RainDurationMin = 1.0f;
    SetTankSlot(1, kOutletBottom, kBottom, 0.0f, 0.0f, 0.0, 0.0f);
    for (int k = 2; k <= 5; ++k) m.PondInflowSeries(1, 1, k) = 0.1;
    DirectRouting2(m, progress);
    ASSERT_EQ(m.CaseStepCount(1, 1, 1), 10);
    EXPECT_EQ(m.RoutingEndState(1, 1), kRoutingEndSteadyBottom);
    EXPECT_NEAR(m.ResStorage(10, 1), 2.4, kTolVolume);
    EXPECT_NEAR(m.ResLevel(10, 1), 10.012, kTolLevel);
    EXPECT_EQ(m.ResStorage(10, 2), 0.0);
    EXPECT_EQ(m.ResLevel(10, 2), kBottom);
    EXPECT_FALSE(CaseEndedEmpty(m, 1, 1, 1));
    const CaseBalance b = RoutedCaseBalance(m, 1);
    EXPECT_NEAR(b.inflow, 2.4, kTolVolume);
    EXPECT_NEAR(b.stored, 2.4, kTolVolume);
    EXPECT_NEAR(b.misfit(), 0.0, kTolVolume);
    // the step after the last holds nothing
    EXPECT_EQ(m.ResStorage(11, 1), 0.0);
    EXPECT_EQ(m.ResLevel(11, 1), 0.0);
}

// A regulating pond held full at its HWL (10.8 m, below the crest) after the inflow peak, with
// nothing changing from one step to the next, stops the run at state 3 with that step as its last:
// an inflow tank over a constant infiltration of 0.5 m3/s takes a constant 0.5 m3/s after a flood
// of 4 m3/s; the pond has no outlet but its spillway.
TEST_F(TwoTankTest, FullPondThatNoLongerChangesStopsAtState3)
{
    Base(6000);
    LowHwlPond();
    SetPondSlot(1, kOutletBottom, kBottom, 0.0f, 0.0f, 0.0, 0.0f);
    SetTankSlot(1, kOutletConstInfil, kBottom, 0.0f, 0.0f, 0.5, 0.0f);
    m.RainDurationMin = 25.0f;
    for (int i = 1; i <= 6000; ++i) m.PondInflowSeries(1, 1, i) = i <= 250 ? std::min(0.04 * (i - 1), 4.0) : 0.5;
    m.PeakInflow(1, 1) = 4.0;
    DirectRouting2(m, progress);
    EXPECT_EQ(m.RoutingEndState(1, 1), 3);
    const int k = m.CaseStepCount(1, 1, 1);
    ASSERT_GT(k, 251);
    ASSERT_LT(k, 6000);
    EXPECT_NEAR(m.ResLevel(k, 2), 10.8 + 0.0000001, kTolLevel);
    EXPECT_NEAR(m.ResStorage(k, 2), 1600.0, kTolVolume);
    for (int t = 1; t <= 2; ++t) {
        EXPECT_EQ(m.ResLevel(k, t), m.ResLevel(k - 1, t)) << t;
        EXPECT_EQ(m.ResStorage(k, t), m.ResStorage(k - 1, t)) << t;
        EXPECT_EQ(m.ResLevel(k + 1, t), 0.0) << t;
    }
    EXPECT_EQ(Rrt(4, k, 1), 0.5);  // total n+2 of the inflow tank
    EXPECT_EQ(m.CaseEndTime(1, 1, 1), static_cast<float>(static_cast<double>(0.1f) * (k - 1)));
}

TEST_F(TwoTankTest, EmptyingTimeInHoursAfterTheRainForOnSiteStorage)
{
    m.RainDurationMin = 1.0f;
    m.PondType(1, 1) = kPondTypeOnsiteStorage;
    DirectRouting2(m, progress);
    ASSERT_EQ(m.CaseStepCount(1, 1, 1), 11);
    // the last step stands at 1.0 min, when the rain has just ended: 0 h after it
    EXPECT_FLOAT_EQ(m.CaseEmptyTime(1, 1, 1), 0.0f);
    // a recorded rain of 1 min whose run may end from step 30 on (2.9 min): 1.9 min after the rain
    m.HyetoShape(1, 1) = kHyetoShapeRecorded;
    m.RainEndStep = 30;
    m.JisekiDurationMin = 1.0f;
    DirectRouting2(m, progress);
    ASSERT_EQ(m.CaseStepCount(1, 1, 1), 30);
    EXPECT_FLOAT_EQ(m.CaseEmptyTime(1, 1, 1), (2.9f - 1.0f) / 60.0f);
}

// A pumped regulating pond discharges downstream the pump and its spillway: its peak outflow is the
// largest total n+2 (pump + weir 0 + spillway), the spillway counted once. The pond (HWL 10.8 m,
// below the crest) fills over its spillway during a flood of 4 m3/s.
TEST_F(TwoTankTest, PumpedPondPeakOutflowIsPumpAndSpillwayOnce)
{
    Base(2400);
    LowHwlPond();
    SetPondSlot(1, kOutletPump, 10.05, 0.0f, 0.0f, 0.02, 0.0f);
    SetTriangle(4.0, 20.0, 60.0);
    DirectRouting2(m, progress);
    double total = 0.0, doubled = 0.0;
    for (int k = 2; k <= m.CaseStepCount(1, 1, 1); ++k) {
        total = std::max(total, Rrt(4, k, 2));
        doubled = std::max(doubled, Rrt(3, k, 2) + Rrt(4, k, 2));
    }
    ASSERT_GT(doubled, total + 0.1);  // the spillway flowed
    EXPECT_EQ(m.CaseQoMax(1, 1, 2), total);
}

TEST_F(TwoTankTest, ProgressAfterEveryStepUpToAHundred)
{
    Base(300);
    SetTriangle(0.8, 5.0, 15.0);
    RecordingProgress rec;
    DirectRouting2(m, rec);
    ASSERT_EQ(rec.values.size(), 299u);  // steps 2..300
    // CInt(i / (300 / 3) x 100), at most 100: step 2 -> 2, step 100 -> 100, then 100
    EXPECT_EQ(rec.values.front(), 2);
    EXPECT_EQ(rec.values[98], 100);
    EXPECT_EQ(rec.values.back(), 100);
    EXPECT_TRUE(std::is_sorted(rec.values.begin(), rec.values.end()));
}

// Routing A, then another pond setting B, then A again gives A's results exactly.
TEST_F(TwoTankTest, RunLeavesNoStateForTheNextRun)
{
    auto snapshot = [&] {
        std::vector<double> v;
        for (int k = 1; k <= m.PondStepCount(1, 1); ++k) {
            for (int t = 1; t <= 3; ++t) {
                v.push_back(m.ResLevel(k, t));
                v.push_back(m.ResStorage(k, t));
                v.push_back(m.ResArea(k, t));
            }
            for (int t = 1; t <= 2; ++t)
                for (int col = 1; col <= kColumns; ++col) v.push_back(Rrt(col, k, t));
            v.push_back(m.TankOverflowSeries(1, 1, k));
            v.push_back(m.TankReturnSeries(1, 1, k));
        }
        for (int t = 1; t <= 2; ++t) {
            v.push_back(m.CaseQoMax(1, 1, t));
            v.push_back(m.CaseHMax(1, 1, t));
            v.push_back(m.CaseVMax(1, 1, t));
            v.push_back(m.CaseFMax(1, 1, t));
        }
        v.push_back(m.CaseStepCount(1, 1, 1));
        return v;
    };
    SeparateScenario();
    DirectRouting2(m, progress);
    const std::vector<double> a = snapshot();
    JoinScenario();
    DirectRouting2(m, progress);
    SeparateScenario();
    DirectRouting2(m, progress);
    EXPECT_TRUE(snapshot() == a);
}

}  // namespace
}  // namespace kelvo
