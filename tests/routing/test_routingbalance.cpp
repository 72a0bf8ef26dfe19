// The water-balance check of a routed pond: the steps whose end the routing fixes (held at the
// HWL, drained empty) are forgiven no more than half a step of the change of their net inflow; what
// a step leaves beyond that, and what the rounding cannot leave, is refused. The ponds are the
// design pond of the network fixtures (10000 m2 from 10 to 13 m, a 0.4 m orifice at its bottom, the
// spillway 5 m wide at 13 m) and a small pond of 900..1500 m2, under the 24-hour central rain
// r = 1000 / (t^0.6 + 5), routed at 1 min over five days as 計算開始 routes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/files/optionfile.h"
#include "core/files/readprep.h"
#include "core/model/emptylevel.h"
#include "core/model/pondrouting.h"
#include "core/routing/routingbalance.h"
#include "core/routing/twotankrouting.h"
#include "core/seams/progresssink.h"
#include "tests/routing/pond_fixture.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

using fixture::TempFolder;

constexpr int kStage = 1, kPond = 1, kCase = 1;
constexpr double kStepSeconds = 60.0;
constexpr int32_t kFiveDays = 5 * 1440 + 1;  // steps of 1 min

// The design pond under a basin of `ha` hectares, edited by `edit`, routed by `routing` and
// calculated as 計算開始 does; what the calculation told.
std::vector<std::string> Calculate(Model& m, const TempFolder& folder, double ha, int16_t routing,
                                   const std::function<void(Model&)>& edit = {})
{
    fixture::SetNetworkSettings(m, 1.0f, routing);
    if (routing == kRoutingTable) m.HqPitchCode = static_cast<int16_t>(kHqPitches.size());
    DeriveLevelMasks(m);
    fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
    fixture::DesignPond design;
    design.basinHa = ha;
    fixture::FillDesignPond(m, kStage, kPond, design);
    m.PondStepCount(kStage, kPond) = kFiveDays;
    if (edit) edit(m);
    m.DataFolder = folder / "data";
    std::filesystem::create_directories(m.DataFolder + "/SystemData");
    m.CurStage = kStage;
    m.CurPond = kPond;
    m.CurSectionCase = kCase;
    ScriptedPrompt prompt;
    NullCalcView view;
    RunMainCalc(m, view, kCalcAll, prompt);
    m.CurStage = kStage;
    m.CurPond = kPond;
    m.CurSectionCase = kCase;
    return prompt.texts(ScriptedPrompt::Kind::Message);
}

// The small pond: levels 10/11/12/13 m at 900/1100/1300/1500 m2, a square orifice of 0.45 m at 10 m,
// the spillway (a rectangular opening 5.0 x 0.5 m) at 13 m.
void SmallPond(Model& m)
{
    const double areas[] = {900, 1100, 1300, 1500};
    double v = 0;
    for (int r = 1; r <= 4; ++r) {
        if (r > 1) v += (areas[r - 2] + areas[r - 1]) / 2;
        m.HvEntA(kStage, kPond, r) = m.HvUsedA(kStage, kPond, r) = areas[r - 1];
        m.HvEntV(kStage, kPond, r) = m.HvUsedV(kStage, kPond, r) = v;
    }
    m.OutletBL(kStage, kPond, 1, kCase) = 0.45f;
    m.OutletDL(kStage, kPond, 1, kCase) = 0.45f;
    OutletRoutingCopy(m, kStage, kPond);
    LevelExtraRows(m, kStage, kPond, kReadModeFull);
}

// The orifice replaced by a simple sheet's trench (1.0 x 1.0 m, 30 m long, 40 % voids, 0.002 m3/s a
// metre and 0.01 m3/s more a metre of head) at the pond's bottom: an infiltration-only pond.
void TrenchOnly(Model& m)
{
    m.OutletShape(kStage, kPond, 1, kCase) = kOutletTrench;
    m.OutletName(kStage, kPond, 1, kCase) = "浸透トレンチ";
    m.OutletBL(kStage, kPond, 1, kCase) = 1.0f;
    m.OutletDL(kStage, kPond, 1, kCase) = 1.0f;
    m.OutletC1(kStage, kPond, 1, kCase) = 0.002;
    m.OutletC2(kStage, kPond, 1, kCase) = 0.01f;
    m.OutletLenN(kStage, kPond, 1, kCase) = 30.0f;
    m.OutletM2(kStage, kPond, 1, kCase) = 0.4f;
    m.RainHours(kStage, kPond) = 6.0f;
    OutletRoutingCopy(m, kStage, kPond);
}

// A constant infiltration of 0.002 m3/s at the orifice's sill beside it, a rain of 6 hours.
void ConstantInfiltration(Model& m)
{
    m.OutletFacilityCount(kStage, kPond) = 2;
    m.OutletSill(kStage, kPond, 2) = m.OutletSill(kStage, kPond, 1);
    m.OutletShape(kStage, kPond, 2, kCase) = kOutletConstInfil;
    m.OutletName(kStage, kPond, 2, kCase) = "一定量浸透";
    m.OutletDL(kStage, kPond, 2, kCase) = 12.0f;
    m.OutletC1(kStage, kPond, 2, kCase) = 0.002;
    m.OutletC2(kStage, kPond, 2, kCase) = 0.0f;
    m.RainHours(kStage, kPond) = 6.0f;
    OutletRoutingCopy(m, kStage, kPond);
}

// One routed step as the test reads it from the results: the trapezoid of its flows, what it
// leaves (in - out - storage gained), and whether the routing fixed its end.
struct Step {
    int32_t k;
    double left;
    double bound;  // half a step of the change of I - O between its two ends
    bool fixed;    // held at the HWL or drained empty
};

std::vector<Step> Steps(const Model& m)
{
    const int n = m.OutletFacilityCount(kStage, kPond);
    const int32_t steps = m.CaseStepCount(kStage, kPond, kCase);
    std::vector<Step> out;
    for (int32_t k = 2; k <= steps; ++k) {
        const double i0 = m.PondInflowSeries(kStage, kPond, k - 1), i1 = m.PondInflowSeries(kStage, kPond, k);
        const double o0 = m.RoutingResultTable(n + 2, k - 1, kCase), o1 = m.RoutingResultTable(n + 2, k, kCase);
        const double v0 = m.ResStorage(k - 1, kCase), v1 = m.ResStorage(k, kCase);
        const double left = (i0 + i1 - o0 - o1) / 2 * kStepSeconds - (v1 - v0);
        const bool fixed = m.ResLevel(k, kCase) >= m.PondHWL(kStage, kPond) || (v1 == 0.0 && v0 > 0.0);
        out.push_back({k, left, kStepSeconds / 2 * std::fabs((i1 - o1) - (i0 - o0)), fixed});
    }
    return out;
}

bool RefusedForItsBalance(const Model& m)
{
    const std::optional<std::string> fault = RoutedCaseFault(m);
    return fault && fault->rfind(kBalanceMisfit1, 0) == 0;
}

// The small pond under 12 ha overtops and is held at its HWL for some 30 steps. The step it fills
// passes over its spillway the half step the hold still takes in and keeps the storage its flows
// leave, half that step short of the top volume, which the next step takes in: every held step
// closes by its own flows to the roundings of its recorded flows and storage, well within half a
// step of its change of I - O, and the case closes.
TEST(RoutingBalance, AHeldStepLeavesNoMoreThanHalfAStepOfItsChangeOfNetInflow)
{
    // m3: half the 0.001 m3 of a recorded storage at each end and half the 0.0001 m3/s of each of
    // the step's flows over its half minute
    constexpr double kRecordedStep = 2 * 0.0005 + 4 * 0.00005 * 30;
    TempFolder folder;
    Model m;
    ASSERT_TRUE(Calculate(m, folder, 12.0, kRoutingDirect, SmallPond).empty());
    const std::vector<Step> steps = Steps(m);
    double forgiven = 0.0, jump = 0.0;
    int held = 0;
    for (const Step& s : steps) {
        if (!s.fixed) continue;
        ++held;
        EXPECT_LE(std::fabs(s.left), s.bound + 1e-9) << "step " << s.k;
        forgiven += s.left;
        jump = std::max(jump, std::fabs(s.left));
    }
    EXPECT_GT(held, 20);
    const CaseBalance b = RoutedCaseBalance(m, kCase);
    std::printf("[ measure  ] small pond, 12 ha: in %.3f m3, held %d steps, the jump leaves %.3f m3, misfit %.6f m3\n", b.inflow,
                held, jump, b.misfit());
    // the hold leaves nothing of its own, its filling step included
    EXPECT_LT(jump, kRecordedStep) << "a held step leaves what its flows do not give";
    EXPECT_NEAR(b.held, forgiven, 1e-9);
    EXPECT_LT(std::fabs(b.misfit()), 1e-6 * b.inflow);
    EXPECT_EQ(RoutedCaseFault(m), std::nullopt);
}

// What a held step leaves beyond its bound counts: the same run refused where the crest passes
// nothing while the pond is held (the spillway's column 0 on every held step, the total the
// orifice alone), where the held steps' storage climbs above the top volume while the spillway
// prints the inflow (a pond that overtops and releases more than came in), and where the two steps
// after the filling print the spillway 0.5 m3/s short (the second, short at both ends, has no change
// of I - O to be forgiven and leaves 60 m3). Spoilt within the bounds instead (a held step's outflow
// a tenth of a litre per second short, which its bound and the next one's take), the case still
// passes.
TEST(RoutingBalance, WhatAHeldStepLeavesBeyondItsBoundIsRefused)
{
    TempFolder folder;
    Model m;
    ASSERT_TRUE(Calculate(m, folder, 12.0, kRoutingDirect, SmallPond).empty());
    const int n = m.OutletFacilityCount(kStage, kPond);
    std::vector<int32_t> heldSteps;
    for (const Step& s : Steps(m))
        if (s.fixed && m.ResStorage(s.k, kCase) > 0.0) heldSteps.push_back(s.k);
    ASSERT_GT(heldSteps.size(), 20u);
    const int32_t jumpStep = heldSteps[1];  // the step after the filling one
    const int32_t middle = heldSteps[heldSteps.size() / 2];

    struct Spoil {
        const char* what;
        std::function<void(Model&)> spoil;
        bool refused;
    };
    const std::vector<Spoil> spoils = {
        {"the crest passes nothing while held",
         [&](Model& mm) {
             for (int32_t k : heldSteps) {
                 mm.RoutingResultTable(n + 2, k, kCase) -= mm.RoutingResultTable(n + 1, k, kCase);
                 mm.RoutingResultTable(n + 1, k, kCase) = 0.0;
             }
         },
         true},
        {"the held storage climbs while the spillway prints the inflow",
         [&](Model& mm) {
             // 2 m3 more at every held step, kept to the end of the run
             const int32_t first = heldSteps.front(), last = mm.CaseStepCount(kStage, kPond, kCase);
             const auto held = static_cast<int32_t>(heldSteps.size());
             for (int32_t k = first; k <= last; ++k) mm.ResStorage(k, kCase) += 2.0 * std::min(k - first, held - 1);
         },
         true},
        {"the two steps after the filling 0.5 m3/s short",
         [&](Model& mm) {
             for (int32_t k : {jumpStep, jumpStep + 1}) {
                 mm.RoutingResultTable(n + 1, k, kCase) -= 0.5;
                 mm.RoutingResultTable(n + 2, k, kCase) -= 0.5;
             }
         },
         true},
        {"a held step 0.0001 m3/s short",
         [&](Model& mm) {
             mm.RoutingResultTable(n + 1, middle, kCase) -= 0.0001;
             mm.RoutingResultTable(n + 2, middle, kCase) -= 0.0001;
         },
         false},
    };
    for (const Spoil& s : spoils) {
        Model spoilt = m;
        s.spoil(spoilt);
        EXPECT_EQ(RefusedForItsBalance(spoilt), s.refused) << s.what << ": " << RoutedCaseFault(spoilt).value_or("-");
    }
}

// A trickle (0.01 ha on the design pond) drains through the orifice's weir flow until that rounds to
// 0.0000 m3/s 1.7 mm above the sill, where the pond stands still: once counted empty there, 16.9 of
// its 22.5 m3 vanished in its last step. The run now ends with that water in the pond, shown as left
// (not "池空"), and its balance closes. A constant infiltration at the sill of a pond of 0.2 ha
// reached the half millimetre above its sill with 5 m3 still in it and was counted empty there; the
// routing now lets the infiltration give that water before the pond counts empty. Both are
// calculated; the check refuses either end spoilt back as it was (the run cut at its old last step
// with nothing stored).
TEST(RoutingBalance, ThePondsLastWaterLeavesByItsFacilitiesOrStaysInIt)
{
    struct Row {
        const char* what;
        double ha;
        std::function<void(Model&)> edit;
        bool endsEmpty;
    };
    const Row rows[] = {
        {"a trickle through the orifice", 0.01, {}, false},
        {"a constant infiltration at the sill", 0.2, ConstantInfiltration, true},
    };
    for (const Row& r : rows) {
        TempFolder folder;
        Model m;
        const std::vector<std::string> told = Calculate(m, folder, r.ha, kRoutingDirect, r.edit);
        EXPECT_TRUE(told.empty()) << r.what << ": " << testing::PrintToString(told);
        const int32_t last = m.CaseStepCount(kStage, kPond, kCase);
        ASSERT_GT(last, 1441) << r.what << ": the run goes on after the rain";
        ASSERT_LT(last, kFiveDays) << r.what;
        const CaseBalance b = RoutedCaseBalance(m, kCase);
        std::printf("[ measure  ] %s: in %.3f m3, out %.3f m3, left in the pond %.3f m3, misfit %.6f m3, ends at %d\n", r.what,
                    b.inflow, b.outflow, m.ResStorage(last, kCase), b.misfit(), last);
        EXPECT_LT(std::fabs(b.misfit()), kBalanceTolerance * b.inflow) << r.what;
        EXPECT_EQ(CaseEndedEmpty(m, kStage, kPond, kCase), r.endsEmpty) << r.what;
        if (r.endsEmpty) {
            EXPECT_EQ(m.ResStorage(last, kCase), 0.0) << r.what;
        } else {
            EXPECT_GT(m.ResStorage(last, kCase), 0.5 * b.inflow) << r.what << ": the water stays in the pond";
        }
        for (const Step& s : Steps(m)) {
            if (s.fixed) {
                EXPECT_LE(std::fabs(s.left), s.bound + 0.01) << r.what << " step " << s.k;
            }
        }
        // the old end: the first step after the rain within half a millimetre of the sill, or the
        // last one, counted empty
        const double sill = m.OutletSill(kStage, kPond, 1);
        int32_t oldEnd = last;
        for (int32_t k = 1442; k < last && oldEnd == last; ++k)
            if (m.ResLevel(k, kCase) - sill < 0.0005) oldEnd = k;
        Model spoilt = m;
        spoilt.CaseStepCount(kStage, kPond, kCase) = oldEnd;
        spoilt.ResStorage(oldEnd, kCase) = 0.0;
        EXPECT_TRUE(RefusedForItsBalance(spoilt)) << r.what << " cut at " << oldEnd;
    }
}

// The rounding of four-decimal outflows leaves no misfit in the direct routing (its storage follows
// the rounded totals) and at most half a unit over half a step a step in the table routing, whose
// storage follows each step's outflow before the rounding: a trench-only pond (0.2 ha, direct) closes
// its balance to a few litres; under 0.02 ha, routed through the table, it closes within that
// allowance, and the same run releasing 2.8 % more than came in (its outflow raised alike at every
// step it flows) is refused, which the earlier allowance of a whole unit a step let pass.
TEST(RoutingBalance, TheRoundingAllowanceIsWhatTheRoundingCanLeave)
{
    TempFolder folder;
    Model direct, table;
    ASSERT_TRUE(Calculate(direct, folder, 0.2, kRoutingDirect, TrenchOnly).empty());
    EXPECT_EQ(OutflowRoundingBound(direct, direct.CaseStepCount(kStage, kPond, kCase)), 0.0);
    EXPECT_LT(std::fabs(RoutedCaseBalance(direct, kCase).misfit()), 0.01);
    TempFolder folder2;
    ASSERT_TRUE(Calculate(table, folder2, 0.02, kRoutingTable, TrenchOnly).empty());
    const int32_t steps = table.CaseStepCount(kStage, kPond, kCase);
    EXPECT_DOUBLE_EQ(OutflowRoundingBound(table, steps), (steps - 1) * kStepSeconds / 2 * 0.00005);
    const CaseBalance b = RoutedCaseBalance(table, kCase);
    EXPECT_LT(std::fabs(b.misfit()), kBalanceTolerance * b.inflow + OutflowRoundingBound(table, steps));
    EXPECT_EQ(RoutedCaseFault(table), std::nullopt);
    const double wholeUnit = (steps - 1) * kStepSeconds * 0.00005;  // the earlier allowance
    const int n = table.OutletFacilityCount(kStage, kPond);
    int flowing = 0;
    for (int32_t k = 1; k <= steps; ++k)
        if (table.RoutingResultTable(n + 2, k, kCase) > 0.0) ++flowing;
    ASSERT_GT(flowing, 100);
    const double more = 0.028 * b.inflow;
    std::printf("[ measure  ] trench-only pond, table: in %.3f m3, misfit %.4f m3, allowance %.4f m3 (earlier %.4f m3), 2.8 %% = %.4f m3\n",
                b.inflow, b.misfit(), kBalanceTolerance * b.inflow + OutflowRoundingBound(table, steps),
                kBalanceTolerance * b.inflow + wholeUnit, more);
    ASSERT_LT(more + std::fabs(b.misfit()), kBalanceTolerance * b.inflow + wholeUnit) << "the earlier allowance took it";
    Model spoilt = table;
    const double raise = more / (flowing * kStepSeconds);
    for (int32_t k = 1; k <= steps; ++k) {
        double& total = spoilt.RoutingResultTable(n + 2, k, kCase);
        if (total > 0.0) {
            total += raise;
            spoilt.RoutingResultTable(1, k, kCase) += raise;
        }
    }
    EXPECT_TRUE(RefusedForItsBalance(spoilt));
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

// A two-tank pond (an inflow tank of 300 m2 overflowing into a regulating pond behind a flap gate,
// floods of 5 m3/s that join the tanks) routed directly at 0.1 min: its balance over both tanks
// closes, each step that holds or drains a tank within half a step of the change of that tank's own
// net inflow. Its run spoilt is refused where a tank is counted empty while it still holds water
// (the run cut where the inflow tank holds most passes; with that tank's storage set to 0 it is
// refused).
TEST(RoutingBalance, TheTwoTankBalanceBoundsEachTanksFixedSteps)
{
    Model m;
    fixture::BuildTwoTankPond(m, 2400);
    NullProgress progress;
    DirectRouting2(m, progress);
    const CaseBalance b = RoutedCaseBalance(m, 1);
    const int32_t last = m.CaseStepCount(1, 1, kInflowTankIndex);
    std::vector<int32_t> fullSteps;
    for (int32_t k = 2; k <= last; ++k) {
        if (m.ResStorage(k, kJoinedTanksIndex) == 0.0 && m.ResStorage(k, kInflowTankIndex) > 1.0) fullSteps.push_back(k);
    }
    std::printf("[ measure  ] two tanks: in %.3f m3, out %.3f m3, misfit %.6f m3, held %.6f m3\n", b.inflow, b.outflow,
                b.misfit(), b.held);
    EXPECT_GT(b.inflow, 1000.0);
    EXPECT_LT(std::fabs(b.misfit()), 1e-4 * b.inflow);
    EXPECT_EQ(RoutedCaseFault(m), std::nullopt);
    ASSERT_FALSE(fullSteps.empty());

    // the run cut where the inflow tank holds most, the tank counted empty there
    int32_t k = fullSteps.front();
    for (int32_t j : fullSteps)
        if (m.ResStorage(j, kInflowTankIndex) > m.ResStorage(k, kInflowTankIndex)) k = j;
    Model emptied = m;
    emptied.CaseStepCount(1, 1, kInflowTankIndex) = k;
    EXPECT_EQ(RoutedCaseFault(emptied), std::nullopt) << "cut at step " << k;
    emptied.ResStorage(k, kInflowTankIndex) = 0.0;
    EXPECT_NE(RoutedCaseFault(emptied), std::nullopt) << "the inflow tank counted empty at step " << k << " holding "
                                                      << m.ResStorage(k, kInflowTankIndex) << " m3";
}

}  // namespace
}  // namespace kelvo
