// Table routing of a pond that overflows its HWL, checked against the independent level pool
// (levelpoolreference.h) held at the HWL as the direct routing holds it (the spillway passing what
// the other facilities leave of the inflow): a pond of 900/1100/1300/1500 m2 at 10/11/12/13 m with a
// square orifice of 0.45 m at 10.0 m and a spillway 5.0 m wide at 13.0 m, 12 ha at f 0.8 under
// r = a / (t^0.6 + 5), 24 hours central, at 1 min, with and without an infiltration trench of the
// guideline sheet. The peak level within 2.5 mm, the peak outflow within 0.5 %, the trapezoids of
// every step within 1e-3 of the inflow and each step at the HWL within half a step's difference of
// two flows; no step releases more than the larger of its two inflows and the outflow before it;
// the direct and the table routing agree; a larger rain never peaks lower; and the network of the
// benchmarks calculates whichever way it is routed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/calc/network.h"
#include "core/files/readprep.h"
#include "core/model/pondrouting.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/routing/levelpoolreference.h"

namespace kelvo {
namespace {

namespace ref = reference;

constexpr double kLevelTolerance = 0.0025;   // m: the table's levels are given to the millimetre
constexpr double kPeakFlowTolerance = 0.005; // of the reference's peak outflow
constexpr double kBalanceTolerance = 1e-3;   // of the inflow volume
constexpr double kFlowDigit = 1e-4;          // m3/s: the last digit of a routed discharge
constexpr double kHwl = 13.0;                // m, the spillway crest
constexpr double kRainA = 1000.0;            // mm/hr: a of the intensity formula at scale 1
constexpr double kFloodScale = 60.0;         // a rain whose flood the orifice passes a small part of
constexpr int16_t kFinestPitch = static_cast<int16_t>(kHqPitches.size());  // 0.01 m

// The pond as one stage of one pond, its rain scaled by `scale`, the table at pitch `pitchCode`;
// with `trench` the project takes the guideline sheet and the pond an infiltration trench at its
// bottom (its spillway then a rectangular weir). The level table is entered every 0.1 m on the
// straight lines of its areas, so that the program's table and the reference hold the same pond.
void FillOverflowingPond(Model& m, const std::string& folder, bool trench, double scale, int16_t pitchCode)
{
    constexpr float kStep = 1.0f;  // min
    constexpr double kBasinHa = 12.0, kBottom = 10.0, kAreaBottom = 900, kAreaRise = 200;  // m2 per m
    constexpr double kRowPitch = 0.1;  // m
    constexpr int kRows = 31;          // 10.0 .. 13.0 m
    fixture::SetNetworkSettings(m, kStep, kRoutingTable);
    m.HqPitchCode = pitchCode;
    fixture::SizeNetwork(m, {1}, folder, 0.0f);
    fixture::FillDesignPond(m, 1, 1, {kBasinHa, 10.0f, 1.0f, {0.45f}});
    m.FormulaA1(1, 1) = m.FormulaAAdopted(1, 1) = kRainA * scale;
    double volume = 0, areaBelow = kAreaBottom;
    for (int r = 1; r <= kRows; ++r) {
        const double h = std::round((kBottom + kRowPitch * (r - 1)) * 10) / 10;
        const double area = kAreaBottom + kAreaRise * (h - kBottom);
        if (r > 1) volume += (area + areaBelow) / 2 * kRowPitch;
        areaBelow = area;
        m.HvEntH(1, 1, r) = m.HvUsedH(1, 1, r) = h;
        m.HvEntA(1, 1, r) = m.HvUsedA(1, 1, r) = area;
        m.HvEntV(1, 1, r) = m.HvUsedV(1, 1, r) = volume;
    }
    m.HvEntRowCount(1, 1) = m.HvUsedRowCount(1, 1) = kRows;
    m.HvStoredRowCount(1, 1) = kRows + 1;
    if (trench) fixture::MakeGuidelineInfiltrationPond(m, 1, 1);
    OutletRoutingCopy(m, 1, 1);
    LevelExtraRows(m, 1, 1, kReadModeFull);
}

// MainCalc of the filled project; what it told the user.
std::vector<std::string> Calculate(Model& m, const fixture::TempFolder& folder)
{
    m.DataFolder = folder / "data";
    NullCalcView view;
    ScriptedPrompt prompt;
    MainCalc(m, view, kCalcAll, prompt);
    std::vector<std::string> told;
    for (const auto& e : prompt.events) told.push_back(e.text);
    return told;
}

struct Routed {
    double peakLevel = 0, peakOutflow = 0, peakInflow = 0;
    double misfit = 0, inflow = 0;  // in - out - stored over every step (m3), and the inflow (m3)
    // The step that fills the pond ends held at the HWL's volume, its outflow the inflow: where the
    // pond fills early in it, its trapezoid counts less outflow than left, by at most half the step
    // times the change of I - O over it (the bound the calculation's balance check gives a step the
    // routing fixes at its end). The sum of that bound over such steps (m3).
    double fillBound = 0;
    // The largest change of the inflow over a step that fills the pond (m3/s): held from that step
    // on, the pond passes its inflow there, and a pond that fills a step earlier or later (the
    // reference's trench holds its voids a little otherwise) passes the inflow of that step.
    double fillInflowChange = 0;
    int overshoot = 0;              // first step whose outflow exceeds its flows' bound (0: none)
    // The largest misfit of a step at or over the HWL, in half a step times the larger difference
    // of its two inflows or its two outflows: the trapezoid of a step whose outflow turns within it
    // (the pond reaches its rim) errs by less than that.
    double rimStepMisfit = 0;
};

// The routed case 1 of pond (1, 1): its peaks (outflow downstream), its trapezoids over every step,
// and the first step whose total outflow exceeds the larger of its two inflows and the outflow of
// the step before (what a level pool's outflow can reach).
Routed Read(const Model& m)
{
    Routed r;
    const int n = m.OutletFacilityCount(1, 1), steps = m.CaseStepCount(1, 1, 1);
    const double seconds = m.DeltaT * 60.0;
    auto in = [&](int t) { return m.PondInflowSeries(1, 1, t); };
    auto out = [&](int t) { return m.RoutingResultTable(n + 2, t, 1); };
    for (int t = 1; t <= steps; ++t) {
        r.peakLevel = std::max(r.peakLevel, m.ResLevel(t, 1));
        r.peakOutflow = std::max(r.peakOutflow, m.RoutingResultTable(n + 5, t, 1));
        r.peakInflow = std::max(r.peakInflow, in(t));
        if (t < 2) continue;
        const double stepIn = (in(t - 1) + in(t)) / 2 * seconds, stepOut = (out(t - 1) + out(t)) / 2 * seconds;
        r.inflow += stepIn;
        const double stepMisfit = stepIn - stepOut - (m.ResStorage(t, 1) - m.ResStorage(t - 1, 1));
        r.misfit += stepMisfit;
        const double halfStepDifference = seconds / 2 * std::max(std::fabs(in(t) - in(t - 1)), std::fabs(out(t) - out(t - 1)));
        if (m.ResLevel(t, 1) >= kHwl && m.ResLevel(t - 1, 1) < kHwl) {
            r.fillBound += seconds / 2 * std::fabs((in(t) - out(t)) - (in(t - 1) - out(t - 1)));
            r.fillInflowChange = std::max(r.fillInflowChange, std::fabs(in(t) - in(t - 1)));
        }
        if (m.ResLevel(t, 1) >= kHwl && std::fabs(stepMisfit) > 0)
            r.rimStepMisfit = std::max(r.rimStepMisfit, std::fabs(stepMisfit) / halfStepDifference);
        if (r.overshoot == 0 && m.ResStorage(t - 1, 1) > 0 && out(t) > std::max({in(t - 1), in(t), out(t - 1)}) + kFlowDigit / 2)
            r.overshoot = t;
    }
    return r;
}

// The reference's peaks of the pond the program routed, held at its HWL.
ref::RoutingResult Reference(const Model& m)
{
    ref::ModelPond described = ref::FromModel(m, 1, 1, 1);
    EXPECT_EQ(described.refused, "");
    return ref::Route(described.pond, described.forcing);
}

// The reference risen over its rim: a steady inflow settles where the spillway's weir and the rim
// together pass it, C (B + P) x^1.5 = Q over the HWL at the crest.
TEST(TableRoutingOverTheRim, TheReferenceSettlesWhereTheWeirAndTheRimPassASteadyInflow)
{
    constexpr double kArea = 1000, kCrest = 11.0, kWidth = 5, kRim = 100, kC = 1.8, kInflow = 2.0;
    ref::PondDescription pond;
    pond.table = {{10.0, kArea}, {kCrest, kArea}};
    pond.hwl = kCrest;
    pond.hasSpillway = true;
    pond.spillway.kind = ref::FacilityKind::SpillwayWeir;
    pond.spillway.level = kCrest;
    pond.spillway.width = kWidth;
    pond.spillway.weirCoef = kC;
    pond.rimLength = kRim;
    ref::Forcing forcing;
    forcing.inflow.assign(601, kInflow);
    forcing.initialStorage = kArea * (kCrest - 10.0);
    const ref::RoutingResult r = ref::Route(pond, forcing);
    EXPECT_NEAR(r.endLevel - kCrest, std::pow(kInflow / (kC * (kWidth + kRim)), 2.0 / 3.0), 1e-6);
    EXPECT_NEAR(r.steps.back().spillway, kInflow, 1e-6);
}

TEST(TableRoutingOverTheRim, FollowsTheLevelPoolHeldAtItsHwl)
{
    struct Case {
        bool trench;
        double scale;
    };
    // rain x 60 gives a flood some twenty times what the orifice passes at the HWL
    const Case cases[] = {{false, 1.0}, {false, 1.5}, {false, 2.0}, {false, kFloodScale},
                          {true, 1.0},  {true, 1.5},  {true, 2.0},  {true, kFloodScale}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.trench ? "trench" : "no trench") + ", rain x " + std::to_string(c.scale));
        fixture::TempFolder folder;
        Model m;
        FillOverflowingPond(m, folder.root(), c.trench, c.scale, kFinestPitch);
        ASSERT_EQ(Calculate(m, folder), std::vector<std::string>{});
        const Routed r = Read(m);
        const ref::RoutingResult x = Reference(m);
        EXPECT_NEAR(x.peakLevel, kHwl, kLevelTolerance) << "the pond overflows";
        EXPECT_NEAR(r.peakLevel, x.peakLevel, kLevelTolerance);
        EXPECT_NEAR(r.peakOutflow, x.peakOutflow, kPeakFlowTolerance * x.peakOutflow + r.fillInflowChange);
        EXPECT_LE(r.peakOutflow, r.peakInflow);
        EXPECT_EQ(r.overshoot, 0) << "a step releases more than its flows give";
        EXPECT_LE(std::fabs(r.misfit), kBalanceTolerance * r.inflow + r.fillBound) << "in - out - stored " << r.misfit << " m3";
        EXPECT_LT(r.rimStepMisfit, 1.0);
    }
}

// Over the crest the two routings route one pond: each holds it at the HWL, its spillway passing
// what the other facilities leave of the inflow, as the reference held there does; so they agree
// with each other within the sum of their allowances against it (1 mm direct, 2.5 mm table; 0.5 %
// each on the peak outflow). Before, the table let the pond rise over the rim, where the straight
// lines of its rows over the rim's overflow (from nothing at the HWL to some hundred m3/s a metre
// above) passed more than the held direct, and up to more than the peak inflow.
TEST(TableRoutingOverTheRim, TheDirectAndTheTableHoldThePondAtTheHwlAlike)
{
    constexpr double kDirectLevelTolerance = 0.001;  // m: the direct routing's levels to 0.000001 m
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE("rain x " + std::to_string(scale));
        Routed routed[2];
        for (const int16_t option : {kRoutingDirect, kRoutingTable}) {
            fixture::TempFolder folder;
            Model m;
            FillOverflowingPond(m, folder.root(), false, scale, kFinestPitch);
            m.RoutingOption = option;
            ASSERT_EQ(Calculate(m, folder), std::vector<std::string>{});
            const Routed r = Read(m);
            const ref::RoutingResult x = Reference(m);
            EXPECT_NEAR(r.peakLevel, x.peakLevel, option == kRoutingDirect ? kDirectLevelTolerance : kLevelTolerance);
            EXPECT_NEAR(r.peakOutflow, x.peakOutflow, kPeakFlowTolerance * x.peakOutflow);
            EXPECT_LE(std::fabs(r.misfit), kBalanceTolerance * r.inflow + r.fillBound);
            routed[option == kRoutingDirect ? 0 : 1] = r;
        }
        const Routed& direct = routed[0];
        const Routed& table = routed[1];
        EXPECT_NEAR(direct.peakLevel, kHwl, kDirectLevelTolerance);
        EXPECT_NEAR(table.peakLevel, direct.peakLevel, kDirectLevelTolerance + kLevelTolerance);
        EXPECT_NEAR(table.peakOutflow, direct.peakOutflow, 2 * kPeakFlowTolerance * direct.peakOutflow + kFlowDigit);
    }
}

TEST(TableRoutingOverTheRim, ALargerRainNeverPeaksLower)
{
    constexpr int kScales = 11;  // rain x 1.0, 1.1, ... 2.0
    for (const int16_t pitch : {int16_t{1}, kFinestPitch})
        for (const bool trench : {false, true}) {
            SCOPED_TRACE(std::string(trench ? "trench" : "no trench") + ", pitch code " + std::to_string(pitch));
            Routed before;
            for (int i = 0; i < kScales; ++i) {
                const double scale = 1.0 + 0.1 * i;
                SCOPED_TRACE("rain x " + std::to_string(scale));
                fixture::TempFolder folder;
                Model m;
                FillOverflowingPond(m, folder.root(), trench, scale, pitch);
                ASSERT_EQ(Calculate(m, folder), std::vector<std::string>{});
                const Routed r = Read(m);
                EXPECT_GE(r.peakLevel, before.peakLevel);
                EXPECT_GE(r.peakOutflow, before.peakOutflow);
                EXPECT_LE(r.peakOutflow, r.peakInflow);
                EXPECT_EQ(r.overshoot, 0);
                before = r;
            }
        }
}

TEST(TableRoutingOverTheRim, TheBenchmarkNetworkCalculatesWhicheverWayItIsRouted)
{
    constexpr int kStages = 9, kPonds = 10;
    for (const int16_t option : {kRoutingDirect, kRoutingTable})
        for (const int cases : {1, 2}) {
            SCOPED_TRACE("RoutingOption " + std::to_string(option) + ", cases " + std::to_string(cases));
            fixture::TempFolder folder;
            Model m;
            fixture::FillBenchNetwork(m, kStages, kPonds, 1.0f, option, folder.root(), cases);
            ASSERT_EQ(Calculate(m, folder), std::vector<std::string>{});
            for (int st = 1; st <= kStages; ++st)
                for (int p = 1; p <= kPonds; ++p)
                    for (int c = 1; c <= cases; ++c) EXPECT_GT(m.CaseStepCount(st, p, c), 1) << st << "-" << p << " case " << c;
            EXPECT_GT(m.PondQoDiagram(kStages, 1), 0.0);
        }
}

}  // namespace
}  // namespace kelvo
