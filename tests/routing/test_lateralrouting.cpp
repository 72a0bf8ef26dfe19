// The lateral-overflow routings through the dispatcher on ponds built in code: continuity of the
// pond, the overflow balance of every step, direct against table routing, a crest never reached,
// repeated runs, the reach set-up's worked values, and the dispatcher's branches.
#include "core/routing/lateralrouting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/routing/dispatch.h"
#include "core/routing/lateralsetup.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "core/vb/vbformat.h"
#include "tests/routing/lateral_fixture.h"

namespace kelvo {
namespace {

constexpr double kSecondsPerHalfMinute = 30.0;  // the trapezoid of two flows over a step of dt minutes

struct Routed {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    ScriptedPrompt prompt;
    NullProgress progress;
    Model& m() { return *model; }
};

std::unique_ptr<Routed> Build(const fixture::LateralPond& d, int16_t option, int16_t riverInfluence = kNoCode)
{
    auto r = std::make_unique<Routed>();
    fixture::BuildLateralPond(r->m(), d);
    r->m().RoutingOption = option;
    r->m().LatRiverInfluence(1, 1) = riverInfluence;
    return r;
}

std::unique_ptr<Routed> Route(const fixture::LateralPond& d, int16_t option, int16_t riverInfluence = kNoCode)
{
    auto r = Build(d, option, riverInfluence);
    RoutingDispatch(r->m(), r->progress, r->prompt);
    return r;
}

// The ponds of the run-wide checks: both width changes, a coordinate reach, with and without
// outlets, the pond on either bank.
struct PondCase {
    const char* name;
    fixture::LateralPond pond;
};

fixture::LateralPond Widening()
{
    fixture::LateralPond d;
    d.width1 = 5;
    d.width2 = 8;
    return d;
}
fixture::LateralPond Narrowing()
{
    fixture::LateralPond d;
    d.width1 = 8;
    d.width2 = 5;
    d.sideSlope = 1.5f;
    d.pondSide = 2;
    return d;
}
fixture::LateralPond Coordinates()
{
    fixture::LateralPond d;
    d.coordinates = true;
    d.sideSlope = 1.0f;
    d.width2 = 7;
    return d;
}
fixture::LateralPond WithoutOutlets()
{
    fixture::LateralPond d;
    d.outlets = false;
    d.pondArea = 6000;
    return d;
}

const std::vector<PondCase> kPonds = {{"prismatic", fixture::LateralPond{}},
                                      {"widening", Widening()},
                                      {"narrowingRightBank", Narrowing()},
                                      {"coordinates", Coordinates()},
                                      {"withoutOutlets", WithoutOutlets()}};

// In every run, below the HWL: the pond's storage is the trapezoid sum of overflow less outflow
// (within 0.1 % of the peak storage), and every step's row balances as the routing table prints
// it: the downstream discharge is the channel inflow less the overflow, exactly, also on a step
// without channel inflow, where the pond flows back over the weir (Σq below 0) and that back-flow
// leaves downstream; no discharge is below 0 and no step gave up.
TEST(LateralRouting, PondContinuityAndOverflowBalanceOfEveryRun)
{
    for (const PondCase& pc : kPonds) {
        for (int16_t option : {kRoutingDirect, kRoutingTable}) {
            SCOPED_TRACE(std::string(pc.name) + (option == kRoutingDirect ? " direct" : " table"));
            auto r = Route(pc.pond, option);
            Model& m = r->m();
            ASSERT_EQ(m.ReadStatus, kReadStatusOk);
            const int K = m.CaseStepCount(1, 1, 1);
            ASSERT_GT(K, 100);
            const int n = m.OutletFacilityCount(1, 1);
            const bool outlets = pc.pond.outlets;
            double peak = 0;
            int peakStep = 1;
            for (int k = 1; k <= K; ++k)
                if (m.ResStorage(k, 1) > peak) {
                    peak = m.ResStorage(k, 1);
                    peakStep = k;
                }
            ASSERT_GT(peak, 1000.0);
            const int last = outlets ? K : peakStep;  // without outlets the storage above the crest is held after the peak
            double v = 0;
            for (int k = 2; k <= last; ++k) {
                const double out0 = outlets ? m.RoutingResultTable(n + 2, k - 1, 1) : 0.0;
                const double out1 = outlets ? m.RoutingResultTable(n + 2, k, 1) : 0.0;
                v += (m.OverflowSeries(1, 1, k - 1) + m.OverflowSeries(1, 1, k) - out0 - out1) * m.DeltaT * kSecondsPerHalfMinute;
                v = std::max(v, 0.0);
                ASSERT_LT(m.PondLevelSeries(1, 1, k), pc.pond.hwl) << k;
                ASSERT_NEAR(m.ResStorage(k, 1), v, 0.001 * peak) << "step " << k;
            }
            for (int k = 2; k <= K; ++k) {
                const double qi = m.ChanInflowSeries(1, 1, k), qo = m.ChanDownFlowSeries(1, 1, k);
                EXPECT_EQ(qo, qi - m.OverflowSeries(1, 1, k)) << k;
                EXPECT_GE(qo, 0.0) << k;
            }
            EXPECT_EQ(m.NonConvergeCount, 0);
            EXPECT_EQ(m.OverflowStatus(1, 1), Text8("　　　　"));
        }
    }
}

// A small pond beside a flood that rises in two steps (5 m3/s, then 20): on the first the channel
// stays below the crest, but the overflow balance's first trials (the whole inflow over the weir)
// fill the 50 m2 pond far above it, where the pond's outlets are evaluated at the trial's level;
// on the second the flood overflows. The pond lets nothing out while it is empty, and from its
// first water on its books close as the routing table prints them: each step's storage gained is
// the trapezoid of the overflow less the outflow (the rounding of four-decimal flows aside).
TEST(LateralRouting, AnEmptyPondLetsNothingOutAndItsBooksCloseFromItsFirstWater)
{
    fixture::LateralPond d;
    d.peak = 20;
    d.riseSteps = 4;
    d.fallSteps = 10;
    d.steps = 30;
    d.pondBottom = 101.3;
    d.pondTop = 112.3;
    d.pondArea = 50;
    d.hwl = 112.0;
    for (int16_t option : {kRoutingDirect, kRoutingTable}) {
        SCOPED_TRACE(option == kRoutingDirect ? "direct" : "table");
        auto r = Route(d, option);
        Model& m = r->m();
        ASSERT_EQ(m.NonConvergeCount, 0);
        ASSERT_GT(m.OverflowSumMax(1, 1), 0.0);
        const int n = m.OutletFacilityCount(1, 1);
        const double dt = m.DeltaT * 60.0;
        const double rounding = dt * 1e-4;  // two flows of four decimals, each within half a unit, over half a step
        bool empty = true;
        for (int k = 2; k <= m.CaseStepCount(1, 1, 1); ++k) {
            if (empty && m.ResStorage(k, 1) == 0 && m.OverflowSeries(1, 1, k) == 0) {
                for (int col = 1; col <= n + 5; ++col) EXPECT_EQ(m.RoutingResultTable(col, k, 1), 0.0) << "step " << k << " column " << col;
                continue;
            }
            empty = false;
            const double flows = m.OverflowSeries(1, 1, k - 1) + m.OverflowSeries(1, 1, k) - m.RoutingResultTable(n + 2, k - 1, 1) -
                                 m.RoutingResultTable(n + 2, k, 1);
            EXPECT_NEAR(m.ResStorage(k, 1) - m.ResStorage(k - 1, 1), flows * dt / 2, rounding) << "step " << k;
        }
        EXPECT_FALSE(empty);
    }
}

// With the channel's level acting on both (the table routing always lets it; the direct one with
// LatRiverInfluence 1), the two routings of a one-orifice pond agree within 1 cm of peak pond level
// and 1 % of peak overflow.
TEST(LateralRouting, DirectAndTableRoutingAgree)
{
    for (const PondCase& pc : kPonds) {
        SCOPED_TRACE(pc.name);
        auto direct = Route(pc.pond, kRoutingDirect, kYesCode);
        auto table = Route(pc.pond, kRoutingTable, kYesCode);
        EXPECT_NEAR(direct->m().CaseHMax(1, 1, 1), table->m().CaseHMax(1, 1, 1), 0.01);
        const double overflow = table->m().OverflowSumMax(1, 1);
        EXPECT_NEAR(direct->m().OverflowSumMax(1, 1), overflow, 0.01 * overflow);
    }
}

// A crest above every channel level: nothing overflows, the whole inflow passes downstream, the
// pond stays empty and the status reads "越流なし"; no crest warning.
TEST(LateralRouting, CrestNeverReachedGivesNoOverflow)
{
    for (int16_t option : {kRoutingDirect, kRoutingTable}) {
        fixture::LateralPond d;
        d.crest = 110;
        d.pondTop = 111;
        d.hwl = 110.5;
        auto r = Route(d, option);
        Model& m = r->m();
        EXPECT_EQ(m.OverflowStatus(1, 1), Text8("越流なし"));
        EXPECT_EQ(m.OverflowSumMax(1, 1), 0.0);
        for (int k = 2; k <= m.CaseStepCount(1, 1, 1); ++k) {
            EXPECT_EQ(m.OverflowSeries(1, 1, k), 0.0);
            EXPECT_NEAR(m.ChanDownFlowSeries(1, 1, k), m.ChanInflowSeries(1, 1, k), 0.0001 * m.ChanInflowSeries(1, 1, k) + 1e-9);
            EXPECT_EQ(m.ResStorage(k, 1), 0.0);
        }
        EXPECT_TRUE(r->prompt.events.empty());
        EXPECT_TRUE(m.LatCrestOverMark.empty());
    }
}

// Each run starts from the entered sections: a second run of the same data divides the reach the
// same way and gives the same results (a division in place would leave section 1 for the whole
// reach); an edit of the entered upstream section reaches the next run.
TEST(LateralRouting, EveryRunStartsFromTheEnteredSections)
{
    for (int16_t option : {kRoutingDirect, kRoutingTable}) {
        auto r = Build(Widening(), option);
        Model& m = r->m();
        RoutingDispatch(m, r->progress, r->prompt);
        const int n = static_cast<int>(m.CalcSectionCount(1, 1, 1));
        EXPECT_EQ(n, 12);  // Int(20 / 2 + 0.99) + 2
        EXPECT_FLOAT_EQ(m.CalcSectionB(1, 1, 1, n), 8.0f);
        const int K = m.CaseStepCount(1, 1, 1);
        std::vector<double> first;
        for (int k = 1; k <= K; ++k) first.push_back(m.OverflowSeries(1, 1, k));
        const double hmax = m.CaseHMax(1, 1, 1);
        RoutingDispatch(m, r->progress, r->prompt);
        EXPECT_EQ(static_cast<int>(m.CalcSectionCount(1, 1, 1)), n);
        EXPECT_FLOAT_EQ(m.CalcSectionB(1, 1, 1, n), 8.0f);
        ASSERT_EQ(m.CaseStepCount(1, 1, 1), K);
        for (int k = 1; k <= K; ++k) ASSERT_EQ(m.OverflowSeries(1, 1, k), first[static_cast<std::size_t>(k - 1)]) << k;
        EXPECT_EQ(m.CaseHMax(1, 1, 1), hmax);
        // the upstream section widened on the screen: the next run uses it
        m.ChannelSectionB(1, 1, 1, 2) = 12.0f;
        RoutingDispatch(m, r->progress, r->prompt);
        EXPECT_FLOAT_EQ(m.CalcSectionB(1, 1, 1, n), 12.0f);
        EXPECT_FLOAT_EQ(m.CalcSectionB(1, 1, 1, 7), 8.5f);  // section 7 at 10 m of 20: 5 + (12 - 5) x 0.5
    }
}

// The reach set-up's worked values: a start table every 0.5 m from the bed 10.0 m to 0.6 m above
// the HWL 12.0 m gives Int(5.2 + 0.9991) + 1 = 7 rows 10.0 .. 13.0; a reach of 95 m at a pitch of
// 10 m gives Int(9.5 + 0.99) + 2 = 12 sections at 0, 0, 10, .., 90, 95 m, the weir's downstream
// end at section 2, crest levels rising with the weir slope from there, none below it.
TEST(LateralReachSetup, StartTableAndDivisionWorkedValues)
{
    fixture::LateralPond d;
    d.bedLevel = 10.0f;
    d.weirLength = 95;
    d.pitch = 10;
    d.crest = 11.0f;
    d.pondBottom = 10;
    d.pondTop = 13;
    d.hwl = 12.5;
    auto r = Build(d, kRoutingTable);
    Model& m = r->m();
    m.LatStartLevelPitchIndex = 5;
    m.StartSectionHWL(1, 1) = 12.0;
    lateral::ReachRun run;
    ASSERT_TRUE(lateral::LateralReachSetup(m, false, run));
    ASSERT_EQ(m.StartTableRowCount(1, 1, 1), 7.0f);
    for (int k = 1; k <= 7; ++k) EXPECT_FLOAT_EQ(m.StartTableLevel(1, 1, 1, k), 10.0f + 0.5f * (k - 1)) << k;
    EXPECT_EQ(m.StartTableFlow(1, 1, 1, 1), 0.0);
    // Manning at 0.5 m: A 2.5, P 6, (1/1000)^0.5 x 2.5 x (2.5/6)^(2/3) / 0.025 = 1.7688
    EXPECT_NEAR(m.StartTableFlow(1, 1, 1, 2), std::sqrt(0.001) * 2.5 * std::pow(2.5 / 6.0, 2.0 / 3.0) / 0.025, 1e-5);

    ASSERT_EQ(m.CalcSectionCount(1, 1, 1), 12.0f);
    const std::vector<double> distances = {0, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95};
    for (int k = 1; k <= 12; ++k) EXPECT_DOUBLE_EQ(m.CalcSectionDistance(1, 1, 1, k), distances[static_cast<std::size_t>(k - 1)]) << k;
    EXPECT_EQ(m.WeirDownPoint(1, 1), 2);
    EXPECT_EQ(m.PointDx(1, 1, 1, 2), 0.0f);
    EXPECT_FLOAT_EQ(m.PointDx(1, 1, 1, 12), 5.0f);
    EXPECT_EQ(m.PointCrestLevel(1, 1, 1, 1), 1000.0);
    EXPECT_NEAR(m.PointCrestLevel(1, 1, 1, 2), 11.0, 1e-6);
    EXPECT_NEAR(m.PointCrestLevel(1, 1, 1, 12), 11.0 + 95.0 / 1000, 1e-5);
    EXPECT_NEAR(m.PointBedLevel(1, 1, 1, 12), 10.0 + 95.0 / 1000, 1e-5);
}

// A pitch that would need more than 200 calculation sections is refused with a message before
// anything is routed; the dispatcher then restores the table and stops (ReadStatus 1).
TEST(LateralRouting, DivisionBeyondTheSectionTablesIsRefused)
{
    fixture::LateralPond d;
    d.pitch = 0.05f;  // 20 m / 0.05 m + 2 = 402 sections
    auto r = Route(d, kRoutingDirect);
    ASSERT_EQ(r->prompt.events.size(), 2u);
    EXPECT_EQ(r->prompt.events[1].text, kLateralReachNotDivided);
    EXPECT_EQ(r->m().ReadStatus, kReadStatusOtherKind);
}

// The dispatcher's lateral branch in the second product mode: RoutingOption 1 routes directly and,
// for a pond with outlets whose level passed the crest, beeps and shows the four lines of the
// warning; the table routing shows nothing; both leave ReadStatus 0 and give the peak outflow.
TEST(LateralRouting, DispatcherBranches)
{
    const std::string warning = "遊水池水位が堰敷高を超えました。\r\nもし数値に表れていない場合は計算ピッチを\r\n"
                                "少し小さくして確認の上､放流呑口を大きくする･池容量\r\nを大きくする等の対策を取ってください";
    struct Case {
        int16_t option;
        float crest;
        bool warned;
    };
    for (const Case& c : {Case{kRoutingDirect, 101.5f, true}, Case{kRoutingDirect, 103.4f, false}, Case{kRoutingTable, 101.5f, false}}) {
        fixture::LateralPond d;
        d.crest = c.crest;
        auto r = Route(d, c.option);
        Model& m = r->m();
        SCOPED_TRACE(std::to_string(c.option) + " crest " + std::to_string(c.crest));
        EXPECT_EQ(m.ReadStatus, kReadStatusOk);
        EXPECT_GT(m.PeakOutflow, 0.0);
        EXPECT_EQ(m.PeakOutflow, m.CaseQoMax(1, 1, 1));
        if (c.warned) {
            ASSERT_EQ(r->prompt.events.size(), 2u);
            EXPECT_EQ(r->prompt.events[0].kind, ScriptedPrompt::Kind::Beep);
            EXPECT_EQ(r->prompt.events[1].text, warning);
            EXPECT_EQ(m.LatCrestOverMark, "堰敷高をOver(堰敷高=101.500m)");
        } else {
            EXPECT_TRUE(r->prompt.events.empty());
        }
    }
}

// A constant-rate infiltration facility C1 + C2 (L - z1) up to its limit level DL, held at
// C2 (DL - z1) + C1 above it, in the table routing's pond step and in the direct evaluation alike:
// 0.05 + 0.1 x min(L - 100, 0.5) (not 0.1 x 100.5 + 0.05 above DL).
TEST(LateralRouting, RateFacilityAboveItsLimitLevelInBothRoutings)
{
    for (int16_t option : {kRoutingDirect, kRoutingTable}) {
        auto r = Build(fixture::LateralPond{}, option);
        Model& m = r->m();
        m.OutletShape(1, 1, 1, 1) = kOutletConstInfil;
        m.OutletDL(1, 1, 1, 1) = 100.5f;
        m.OutletC1(1, 1, 1, 1) = 0.05;
        m.OutletC2(1, 1, 1, 1) = 0.1f;
        RoutingDispatch(m, r->progress, r->prompt);
        int above = 0;
        for (int k = 2; k <= m.CaseStepCount(1, 1, 1); ++k) {
            const float level = m.PondLevelSeries(1, 1, k);
            if (m.ResStorage(k, 1) <= 0 || level <= 100.0f) continue;
            const double expected = 0.05 + 0.1 * std::min(static_cast<double>(level) - 100.0, 0.5);
            if (level > 100.5f) ++above;
            ASSERT_NEAR(m.RoutingResultTable(1, k, 1), expected, 0.0002) << option << " step " << k << " level " << level;
        }
        EXPECT_GT(above, 10) << option;
    }
}

// A tilting gate closes the weir until the channel level at its downstream end, looked up for the
// channel inflow in the gate's table, reaches the overturning level: the steps before are dry (no
// overflow although the channel stands above the crest), the overflow starts in the step the gate
// overturns, and the gate stays down for the rest of the run.
TEST(LateralRouting, TiltingGateHoldsTheOverflowBackUntilItOverturns)
{
    for (int16_t option : {kRoutingDirect, kRoutingTable}) {
        auto r = Build(fixture::LateralPond{}, option);
        Model& m = r->m();
        m.GatePresent(1, 1) = 1;
        m.GateTableRowCount(1, 1, 1) = 5;
        for (int row = 1; row <= 5; ++row) {
            m.GateTableLevel(1, 1, 1, row) = 100.0f + (row - 1);  // 100 .. 104 m
            m.GateTableFlow(1, 1, 1, row) = 10.0 * (row - 1);     // 0 .. 40 m3/s
        }
        m.GateTripLevel(1, 1, 1) = 102.5f;  // reached at an inflow of 25 m3/s (step 51)
        RoutingDispatch(m, r->progress, r->prompt);
        int first = 0;
        for (int k = 2; k <= m.CaseStepCount(1, 1, 1) && first == 0; ++k)
            if (m.OverflowSeries(1, 1, k) != 0) first = k;
        EXPECT_EQ(first, 51) << option;
        for (int k = 2; k < first; ++k) EXPECT_EQ(m.ChanDownFlowSeries(1, 1, k), m.ChanInflowSeries(1, 1, k)) << k;
        EXPECT_GT(m.ChanDownLevelSeries(1, 1, first - 1), 101.5f);  // above the crest, yet dry
        EXPECT_EQ(m.GateTiltState, 2);
    }
}

// A direct run of one step computes only the initial profile: no maxima, "越流なし", one step, no
// crest mark.
TEST(LateralRouting, DirectRunOfOneStep)
{
    fixture::LateralPond d;
    d.steps = 1;
    auto r = Route(d, kRoutingDirect);
    Model& m = r->m();
    EXPECT_EQ(m.CaseStepCount(1, 1, 1), 1);
    EXPECT_EQ(m.OverflowStatus(1, 1), Text8("越流なし"));
    EXPECT_TRUE(m.LatCrestOverMark.empty());
    EXPECT_FLOAT_EQ(m.ChanDownLevelSeries(1, 1, 1), 100.0f);
}

// A weir of 50 m tracked at a pitch of 0.5 m: Int(100 + 0.99) + 2 = 102 calculation sections, both
// routings run every step (their speed: bench/bench_routing_lateral.cpp).
TEST(LateralRouting, FiftyMetreWeirAtHalfMetrePitch)
{
    for (int16_t option : {kRoutingDirect, kRoutingTable}) {
        fixture::LateralPond d;
        d.weirLength = 50;
        d.pitch = 0.5f;
        d.steps = 150;
        auto r = Route(d, option);
        EXPECT_EQ(static_cast<int>(r->m().CalcSectionCount(1, 1, 1)), 102);
        EXPECT_EQ(r->m().CaseStepCount(1, 1, 1), 150);
        EXPECT_GT(r->m().OverflowSumMax(1, 1), 0.0);
    }
}

// fixture::UnsolvableLateralPond: a step once the pond stands over the crest does not balance. The
// run ends on the step before, counted, with the warning after the one of the pond over the crest,
// and the dispatcher stops the pond's calculation (ReadStatus 1), by either routing.
TEST(LateralRouting, AStepWithoutASolutionEndsTheRunWithTheWarning)
{
    for (int16_t option : {kRoutingDirect, kRoutingTable}) {
        auto r = Route(fixture::UnsolvableLateralPond(), option);
        Model& m = r->m();
        EXPECT_EQ(m.NonConvergeCount, 1) << option;
        EXPECT_EQ(m.ReadStatus, kReadStatusOtherKind) << option;
        // the beep and the message of the refusal, after those of the pond over the crest where
        // the direct routing marks it
        const std::size_t said = option == kRoutingDirect ? 4u : 2u;
        ASSERT_EQ(r->prompt.events.size(), said) << option;
        if (said == 4u) {
            EXPECT_EQ(r->prompt.events[1].text.rfind(kCrestPassedLine1, 0), 0u) << r->prompt.events[1].text;
        }
        const std::string& text = r->prompt.events.back().text;
        EXPECT_EQ(text.rfind(kLateralFailedLine1Head, 0), 0u) << text;
        EXPECT_NE(text.find(kLateralFailedLine2), std::string::npos);
        // the steps before the failed one were solved: continuity holds on every one of them
        for (int k = 2; k <= m.CaseStepCount(1, 1, 1); ++k) {
            const double qi = m.ChanInflowSeries(1, 1, k);
            EXPECT_NEAR(qi, m.ChanDownFlowSeries(1, 1, k) + m.OverflowSeries(1, 1, k), 0.0001 * qi + 0.0001) << k;
        }
    }
}

// A 3,000 m2 pond whose level table ends at 105 m (its HWL; the routing's table goes on half a
// metre above it with the top area) fills under 60 m3/s in the 5 m channel beside 20 m of weir.
// Without outlets it would hold more than its table reaches (the look-up held it at 105.5 m while
// some 8,000 m3 more came in): both routings refuse it at the step it passes the table's top,
// with the message and no step above the table. With its outlets the spillway holds it at the HWL
// with the HWL's storage (to the millimetre of the table routing's search), as an ordinary pond's,
// and it routes past the flood to its emptying within the table.
TEST(LateralRouting, APondAboveItsLevelTableIsRefused)
{
    for (const bool outlets : {false, true})
        for (const int16_t option : {kRoutingDirect, kRoutingTable}) {
            SCOPED_TRACE(std::string(outlets ? "outlets " : "no outlets ") + (option == kRoutingDirect ? "direct" : "table"));
            fixture::LateralPond d;
            d.weirLength = 20;
            d.crest = 101.0f;
            d.peak = 60;
            d.pondArea = 3000;
            d.outlets = outlets;
            if (!outlets) d.steps = d.riseSteps + d.fallSteps;
            auto r = Route(d, option);
            Model& m = r->m();
            const int rows = m.LevelTableRowCount(1, 1);
            ASSERT_GE(rows, 2);
            const double top = m.HvPitchH(1, 1, rows), topVolume = m.HvPitchV(1, 1, rows);
            EXPECT_NEAR(top, 105.5, 1e-9);
            const int K = m.CaseStepCount(1, 1, 1);
            for (int k = 1; k <= K; ++k) {
                ASSERT_LE(m.PondLevelSeries(1, 1, k), top) << "step " << k;
                ASSERT_LE(m.ResStorage(k, 1), topVolume + 0.001) << "step " << k;
            }
            std::vector<std::string> said;
            for (const auto& e : r->prompt.events) said.push_back(e.text);
            if (outlets) {
                EXPECT_EQ(m.ReadStatus, kReadStatusOk);
                EXPECT_EQ(m.PondAboveTableStep, 0);
                EXPECT_GT(K, d.riseSteps + d.fallSteps);  // past the flood, to the pond's emptying
                EXPECT_GT(m.CaseHMax(1, 1, 1), 104.99);
                // the storage held is the HWL's, the level's own (not the extension row's 16,500 m3)
                EXPECT_NEAR(m.CaseVMax(1, 1, 1), (m.CaseHMax(1, 1, 1) - d.pondBottom) * d.pondArea, 3.0);
                continue;
            }
            EXPECT_EQ(m.ReadStatus, kReadStatusOtherKind);
            EXPECT_EQ(m.NonConvergeCount, 0);
            EXPECT_GT(m.PondAboveTableStep, 50);
            EXPECT_EQ(K, m.PondAboveTableStep - 1);
            EXPECT_TRUE(LateralRunFailed(m));
            EXPECT_EQ(LateralFailedText(m), kPondAboveTableText);
            ASSERT_EQ(said.size(), 2u);  // the beep and the message
            EXPECT_EQ(said[1], kPondAboveTableLine1Head + VbFormat(static_cast<double>(K), "#####0.0") + kPondAboveTableLine1Tail +
                                   kDispatchLineBreak + kLateralFailedLine2 + kDispatchLineBreak + kPondAboveTableLine3 +
                                   kDispatchLineBreak + kPondAboveTableLine4);
        }
}

// The pond without outlets stands above the crest once the channel flood has passed, and flows back
// over the weir into the channel (Σq below 0): those rows balance as every other (the back-flow
// leaves downstream, Qo = Qi - Σq with Qi 0), and the channel there keeps its own levels, below
// the crest all along the reach; none of its sections takes the pond's level.
TEST(LateralRouting, BackFlowRowsBalanceAndKeepTheChannelsLevels)
{
    for (int16_t option : {kRoutingDirect, kRoutingTable}) {
        SCOPED_TRACE(option == kRoutingDirect ? "direct" : "table");
        auto r = Route(WithoutOutlets(), option);
        Model& m = r->m();
        ASSERT_EQ(m.ReadStatus, kReadStatusOk);
        const int K = m.CaseStepCount(1, 1, 1);
        const int n = static_cast<int>(m.CalcSectionCount(1, 1, 1));
        const float crest = m.WeirCrest(1, 1);
        int backFlowRows = 0;
        for (int k = 2; k <= K; ++k) {
            const double qi = m.ChanInflowSeries(1, 1, k), overflow = m.OverflowSeries(1, 1, k);
            if (qi != 0 || overflow >= 0) continue;
            ++backFlowRows;
            EXPECT_EQ(m.ChanDownFlowSeries(1, 1, k), -overflow) << "step " << k;
            for (int j = 1; j <= n; ++j) EXPECT_LT(m.ChanLevelSeries(1, 1, k, j), crest) << "step " << k << " section " << j;
        }
        EXPECT_GT(backFlowRows, 100);
        EXPECT_GE(m.PondLevelSeries(1, 1, K), crest) << "the pond still stands at or above the crest at the end";
    }
}

}  // namespace
}  // namespace kelvo
