// The lateral-overflow routings against an independent calculation of the same pond
// (lateralreference.h): first the calculation itself against hand values (Manning's normal depth,
// the weir law, frictionless side weirs worked by constant energy), then a table of ponds routed by
// both and compared step by step: peak overflow, the channel level at the weir's downstream end at
// that peak, the pond's peak level, and the engine's balance of every step.
#include "tests/routing/lateralreference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/routing/dispatch.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/routing/lateral_fixture.h"

namespace kelvo {
namespace {

using reference::Channel;
using reference::SideWeir;
using reference::WeirLaw;

// Manning's formula in the 5 m rectangle (n 0.025, 1/1000): at 0.5 m, A 2.5, P 6, R 0.41667 and
// Q = 0.031623 x 2.5 x 0.55786 / 0.025 = 1.7641 m3/s; its normal depth back within a micrometre,
// at every depth.
TEST(LateralReference, ManningNormalDepth)
{
    const Channel c;
    EXPECT_NEAR(reference::ManningFlow(c, 0.5), 1.7641, 0.0001);
    EXPECT_NEAR(reference::NormalDepth(c, 1.7641), 0.5, 0.0001);
    for (double y : {0.05, 0.5, 1.3, 3.2, 7.0}) EXPECT_NEAR(reference::NormalDepth(c, reference::ManningFlow(c, y)), y, 1e-6) << y;
    EXPECT_EQ(reference::NormalDepth(c, 0), 0.0);
}

// The weir law's worked values: complete overflow of 0.5 m (case 4: 0.35 x 0.5 x sqrt(9.8) = 0.5478;
// case 1 on a weir 1 m high: 0.425 x 0.5 x sqrt(9.8) = 0.6652), incomplete overflow (case 2,
// h2/h1 0.6: 0.45 x (1.09 - 0.12) x 0.5 x sqrt(9.8) = 0.6833), submerged overflow (case 4,
// h2/h1 0.8: 0.91 x 0.4 x sqrt(19.6 x 0.1) = 0.5096), complete back-flow from a pond 0.5 m above the
// crest over a channel below it, and no flow with both levels equal or both at or below the crest.
TEST(LateralReference, WeirLawWorkedValues)
{
    const WeirLaw rect = WeirLaw::Case(4);
    EXPECT_NEAR(reference::UnitOverflow(rect, 102.0, 100.0, 101.5, 100.5), 0.5478, 0.0001);
    EXPECT_NEAR(reference::UnitOverflow(WeirLaw::Case(1), 102.0, 100.0, 101.5, 100.5), 0.6652, 0.0001);
    EXPECT_NEAR(reference::UnitOverflow(WeirLaw::Case(2), 102.0, 101.8, 101.5, 100.5), 0.6833, 0.0001);
    EXPECT_NEAR(reference::UnitOverflow(rect, 102.0, 101.9, 101.5, 100.5), 0.5096, 0.0001);
    EXPECT_NEAR(reference::UnitOverflow(rect, 101.4, 102.0, 101.5, 100.5), -0.5478, 0.0001);
    EXPECT_EQ(reference::UnitOverflow(rect, 101.8, 101.8, 101.5, 100.5), 0.0);
    EXPECT_EQ(reference::UnitOverflow(rect, 101.5, 101.2, 101.5, 100.5), 0.0);
    EXPECT_EQ(reference::UnitOverflow(rect, 101.2, 101.5, 101.5, 100.5), 0.0);
}

// The worked side weirs of the tracking's own tests: rectangle 5 m, level bed, no friction, crest
// 1.0 m, 20 m of weir (case 4), the pond below the crest; overflow and upstream depth by constant
// energy. The reference takes 200 steps over the weir.
TEST(LateralReference, FrictionlessSideWeirAgainstTheConstantEnergyProfile)
{
    Channel c;
    c.roughness = 0;
    c.slope = 0;
    SideWeir w;
    w.length = 20;
    w.crest = 101.0;
    struct Case {
        double qDown, depthDown, overflow, depthUp;
    };
    for (const Case& k : {Case{5, 1.30, 4.1268, 1.2150}, Case{10, 1.50, 6.7102, 1.1846}, Case{2, 1.25, 3.5116, 1.2131}}) {
        const reference::Profile p = reference::TrackProfile(c, w, k.qDown, c.bed + k.depthDown, 90.0);
        EXPECT_NEAR(p.overflow, k.overflow, 0.0002) << k.qDown;
        EXPECT_NEAR(p.upLevel - c.bed, k.depthUp, 0.0001) << k.qDown;
        EXPECT_FALSE(p.nearCritical);
    }
}

// The integration along the weir has converged at 200 steps: a drowned 100 m weir, with back-flow
// at its downstream end and forward flow where the channel rises above the pond, and one with
// back-flow overall give the same overflow at 3200 steps within 0.02 m3/s (0.1 % of the table's
// peaks; the submerged law's square root of the level difference is the slowest part) and the same
// upstream level within 0.01 mm. So does a weir only 0.5 m above the bed drowned 1.5 m deep by a
// small pond (12.8 m3/s, pond at 101.98 m): the back-flow raises the channel to the pond's level
// within some 4 m, and above it the channel stands a tenth of a millimetre over the pond, where
// the submerged law makes the surface stiff (the slope's change with the depth some 5 per metre:
// a step of 0.5 m is near the stability limit of Runge-Kutta steps, 2.8, and overflowed 3.29
// m3/s instead of the 2.43 m3/s of any finer division).
TEST(LateralReference, WeirIntegrationHasConverged)
{
    const Channel c;
    struct Case {
        double crest, qDown, pond;
        bool backFlow;
    };
    for (const Case& k : {Case{101.5, 16.8, 102.44, false}, Case{101.5, 16.5, 102.45, true}, Case{100.5, 12.8, 101.98, false}}) {
        SideWeir coarse;
        coarse.length = 100;
        coarse.crest = k.crest;
        SideWeir fine = coarse;
        fine.weirSteps = 3200;
        const double start = c.bed + reference::NormalDepth(c, k.qDown);
        ASSERT_LT(start, k.pond);
        const reference::Profile a = reference::TrackProfile(c, coarse, k.qDown, start, k.pond);
        const reference::Profile b = reference::TrackProfile(c, fine, k.qDown, start, k.pond);
        EXPECT_EQ(a.overflow < 0, k.backFlow) << a.overflow;
        EXPECT_NEAR(a.overflow, b.overflow, 0.02) << k.qDown;
        EXPECT_NEAR(a.upLevel, b.upLevel, 1e-5) << k.qDown;
    }
}

// A flood the weir draws down to critical flow has no subcritical side-weir profile: 30 m3/s in the
// 5 m channel over a 50 m weir 1 m high finds no downstream discharge that balances it (the
// reference says so instead of answering); the 10 m channel carries it subcritically.
TEST(LateralReference, CriticalFlowAlongTheWeirIsNotAnswered)
{
    Channel narrow;
    SideWeir w;
    w.length = 50;
    w.crest = 101.0;
    EXPECT_FALSE(reference::SolveChannelStep(narrow, w, 30, 100, 20).solved);
    Channel wide;
    wide.width = 10;
    const reference::ChannelStep s = reference::SolveChannelStep(wide, w, 30, 100, 20);
    ASSERT_TRUE(s.solved);
    EXPECT_NEAR(s.qDown + s.profile.overflow, 30, 1e-6);
    EXPECT_LT(s.profile.froudeMax, 0.8);
}

// The trapezoidal reach: Manning's formula in the 3 m trapezoid of 1:0.5 banks (n 0.03, 1/500) at
// 1 m: A 3.5, P 3 + 2 sqrt(1.25) = 5.2361, R 0.66845, Q = 3.5 x 0.76449 x 0.044721 / 0.03 = 3.9887;
// a frictionless level rectangle narrowing from 4 m to 3 m over 10 m keeps its energy head: 1 m at
// 4 m3/s (E = 1 + 1 / 19.6 = 1.05102) stands at 0.95066 m upstream (y + 16 / (19.6 x 9 y^2) = E),
// and holds it along a weir whose crest it never reaches; the pond of a level-area table from
// 1000 m2 at 99 m to 3000 m2 at 101 m holds 1500 m3 at 100 m and keeps 3000 m2 above 101 m.
TEST(LateralReference, TrapezoidalNarrowingReachAndPondTable)
{
    Channel trapezoid;
    trapezoid.width = 3;
    trapezoid.pondBank = trapezoid.farBank = 0.5;
    trapezoid.roughness = 0.03;
    trapezoid.slope = 0.002;
    EXPECT_NEAR(reference::ManningFlow(trapezoid, 1.0), 3.9887, 0.0001);
    EXPECT_NEAR(reference::NormalDepth(trapezoid, reference::ManningFlow(trapezoid, 1.3)), 1.3, 1e-6);

    Channel narrowing;
    narrowing.roughness = 0;
    narrowing.slope = 0;
    narrowing.widths = {{0, 4}, {10, 3}};
    SideWeir high;
    high.offset = 10;
    high.length = 10;
    high.crest = 102;
    const reference::Profile p = reference::TrackProfile(narrowing, high, 4, 101, 90);
    EXPECT_NEAR(p.downLevel - narrowing.bed, 0.95066, 0.00001);
    EXPECT_NEAR(p.upLevel, p.downLevel, 1e-9);
    EXPECT_EQ(p.overflow, 0.0);

    reference::Pond pond;
    pond.table = {{99, 1000}, {101, 3000}};
    EXPECT_NEAR(pond.volumeAt(100), 1500, 1e-9);
    EXPECT_NEAR(pond.levelOf(1500), 100, 1e-9);
    EXPECT_NEAR(pond.volumeAt(102), 7000, 1e-9);
    EXPECT_NEAR(pond.levelOf(7000), 102, 1e-9);
    EXPECT_EQ(pond.levelOf(0), 99.0);
}

// What crossing a weir in few steps costs, on the irregular reach of the screens' fixtures (bottom
// 4 m at the start section, 3.5 m at the weir's downstream end 10 m above it, 3 m at its upstream
// end 20 m further; banks 1:0.5, n 0.03, 1/500 from 100 m, crest 101.0 m, case 4) carrying 6.8 m3/s
// at the start section's normal depth, the pond below the crest: an energy balance between the
// weir's two ends alone, the overflow the trapezoid of their unit overflows, overflows 7 % more
// than the surface integrated along the weir; halving the steps quarters the excess.
TEST(LateralReference, TwoPointsAlongTheWeirOverflowMore)
{
    Channel c;
    c.widths = {{0, 4}, {10, 3.5}, {30, 3}};
    c.pondBank = c.farBank = 0.5;
    c.roughness = 0.03;
    c.slope = 0.002;
    SideWeir w;
    w.offset = 10;
    w.length = 20;
    w.crest = 101.0;
    const double start = c.bed + reference::NormalDepth(c, 6.8);
    const double integrated = reference::TrackProfile(c, w, 6.8, start, 99).overflow;
    ASSERT_GT(integrated, 1.0);
    struct Case {
        int steps;
        double excessMin, excessMax;  // of the integrated overflow
    };
    for (const Case& k : {Case{1, 0.06, 0.09}, Case{2, 0.015, 0.025}, Case{4, 0.003, 0.006}, Case{64, 0, 0.0001}}) {
        w.trapezoidSteps = k.steps;
        const reference::Profile p = reference::TrackProfile(c, w, 6.8, start, 99);
        ASSERT_FALSE(p.nearCritical) << k.steps;
        const double excess = p.overflow / integrated - 1;
        EXPECT_GE(excess, k.excessMin) << k.steps;
        EXPECT_LE(excess, k.excessMax) << k.steps;
    }
}

// ---- the engine against the reference --------------------------------------------------------

struct Routed {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    ScriptedPrompt prompt;
    NullProgress progress;
};

// One pond of the table: a rectangular channel of `width` (n 0.025, 1/1000, bed 100 m at the start
// section), a weir with crest parallel to the bed (case 4), a prismatic pond from 100 m without
// outlets, the triangular flood of the fixture (60 min up, 120 min down, steps of 1 min), routed
// over the 180 steps with channel inflow.
struct PondCase {
    const char* name;
    float width;
    float weirLength;
    float crest;
    double flood;
    double pondArea;
    double startOffset;
    int16_t routing;
};

fixture::LateralPond PondOf(const PondCase& c)
{
    fixture::LateralPond d;
    d.width1 = d.width2 = c.width;
    d.weirLength = c.weirLength;
    d.crest = c.crest;
    d.peak = c.flood;
    d.pondArea = c.pondArea;
    d.startOffset = c.startOffset;
    d.outlets = false;
    d.steps = d.riseSteps + d.fallSteps;  // every step carries channel inflow
    return d;
}

reference::Run ReferenceOf(const fixture::LateralPond& d)
{
    Channel c;
    c.width = d.width1;
    c.roughness = d.roughness;
    c.slope = 1.0 / d.bedSlope;
    c.bed = d.bedLevel;
    SideWeir w;
    w.length = d.weirLength;
    w.crest = d.crest;
    w.offset = d.startOffset;
    reference::Pond pond;
    pond.area = d.pondArea;
    pond.bottom = d.pondBottom;
    std::vector<double> flood = fixture::LateralFlood(d);
    flood.resize(static_cast<std::size_t>(d.steps));
    return reference::RouteLateralPond(c, w, pond, flood, d.dt * 60.0);
}

// A 60 m3/s flood in the 5 m channel, or a crest 1 m above its bed under 30 m3/s, draws the water
// surface along the weir down to critical flow, where no subcritical side-weir profile exists: those
// floods run in a 10 m channel.
const std::vector<PondCase> kCases = {
    {"5m weir20 crest101.0 flood10 pond20000 direct", 5, 20, 101.0f, 10, 20000, 0, kRoutingDirect},
    {"5m weir50 crest101.0 flood10 pond300000 table", 5, 50, 101.0f, 10, 300000, 0, kRoutingTable},
    {"5m weir100 crest101.0 flood10 pond20000 offset10 direct", 5, 100, 101.0f, 10, 20000, 10, kRoutingDirect},
    {"5m weir100 crest101.5 flood10 pond300000 direct", 5, 100, 101.5f, 10, 300000, 0, kRoutingDirect},
    {"5m weir20 crest101.5 flood30 pond20000 table", 5, 20, 101.5f, 30, 20000, 0, kRoutingTable},
    {"5m weir50 crest101.5 flood30 pond20000 direct", 5, 50, 101.5f, 30, 20000, 0, kRoutingDirect},
    {"5m weir50 crest101.5 flood30 pond20000 table", 5, 50, 101.5f, 30, 20000, 0, kRoutingTable},
    {"5m weir100 crest101.5 flood30 pond20000 direct", 5, 100, 101.5f, 30, 20000, 0, kRoutingDirect},
    {"5m weir100 crest101.5 flood30 pond20000 table", 5, 100, 101.5f, 30, 20000, 0, kRoutingTable},
    {"5m weir100 crest101.5 flood30 pond300000 direct", 5, 100, 101.5f, 30, 300000, 0, kRoutingDirect},
    {"5m weir50 crest101.5 flood30 pond20000 offset10 direct", 5, 50, 101.5f, 30, 20000, 10, kRoutingDirect},
    {"5m weir20 crest101.5 flood30 pond300000 offset10 table", 5, 20, 101.5f, 30, 300000, 10, kRoutingTable},
    {"10m weir20 crest101.0 flood30 pond20000 direct", 10, 20, 101.0f, 30, 20000, 0, kRoutingDirect},
    {"10m weir100 crest101.0 flood30 pond300000 table", 10, 100, 101.0f, 30, 300000, 0, kRoutingTable},
    {"10m weir50 crest101.0 flood30 pond20000 offset10 table", 10, 50, 101.0f, 30, 20000, 10, kRoutingTable},
    {"10m weir20 crest101.5 flood60 pond300000 direct", 10, 20, 101.5f, 60, 300000, 0, kRoutingDirect},
    {"10m weir100 crest101.5 flood60 pond20000 direct", 10, 100, 101.5f, 60, 20000, 0, kRoutingDirect},
    {"10m weir100 crest101.5 flood60 pond20000 table", 10, 100, 101.5f, 60, 20000, 0, kRoutingTable},
    {"10m weir50 crest101.5 flood60 pond20000 offset10 direct", 10, 50, 101.5f, 60, 20000, 10, kRoutingDirect},
    {"10m weir50 crest101.5 flood60 pond300000 table", 10, 50, 101.5f, 60, 300000, 0, kRoutingTable},
};

// Per pond: the reference balances itself (every step's inflow is its downstream discharge plus
// the overflow within 1e-6, the pond holds the inflow less the downstream volume within 1e-4 of its
// peak storage, the surface stays subcritical); the engine keeps its own balance every step
// (within 0.0001 of the inflow), and meets the reference within 0.5 % of peak overflow, 3 mm of the
// channel level at the weir's downstream end in the reference's peak step, and 5 mm of the pond's
// peak level. One line a pond is printed: engine against reference.
TEST(LateralReference, EngineAgainstTheReference)
{
    std::printf("%-56s %9s %9s %7s %8s %8s %7s %8s %8s %7s\n", "pond", "qpeak", "ref", "%", "weir", "ref", "mm", "pond", "ref",
                "mm");
    for (const PondCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const fixture::LateralPond d = PondOf(c);
        const reference::Run ref = ReferenceOf(d);
        ASSERT_EQ(ref.unsolvedSteps, 0);
        EXPECT_FALSE(ref.nearCritical);
        EXPECT_LT(ref.worstBalance, 1e-6);
        EXPECT_LT(ref.massBalance, 1e-4);
        ASSERT_GT(ref.overflowPeakStep, 1);

        Routed r;
        Model& m = *r.model;
        fixture::BuildLateralPond(m, d);
        m.RoutingOption = c.routing;
        RoutingDispatch(m, r.progress, r.prompt);
        ASSERT_EQ(m.ReadStatus, kReadStatusOk);
        const int K = m.CaseStepCount(1, 1, 1);
        ASSERT_EQ(K, d.steps);
        const int down = m.WeirDownPoint(1, 1);
        ASSERT_GE(down, 2);

        double worst = 0;
        int worstStep = 0;
        for (int k = 2; k <= K; ++k) {
            const double qi = m.ChanInflowSeries(1, 1, k);
            const double gap = std::fabs(qi - m.ChanDownFlowSeries(1, 1, k) - m.OverflowSeries(1, 1, k)) / (qi + 1);
            if (gap > worst) {
                worst = gap;
                worstStep = k;
            }
        }
        EXPECT_LT(worst, 0.0001) << "step " << worstStep;

        const int kp = ref.overflowPeakStep;
        const double peak = m.OverflowSumMax(1, 1);
        const double weir = m.ChanLevelSeries(1, 1, kp, down);
        const double refWeir = ref.steps[static_cast<std::size_t>(kp - 1)].downLevel;
        const double pond = m.CaseHMax(1, 1, 1);
        std::printf("%-56s %9.4f %9.4f %+7.2f %8.3f %8.3f %+7.1f %8.3f %8.3f %+7.1f\n", c.name, peak, ref.overflowPeak,
                    100 * (peak - ref.overflowPeak) / ref.overflowPeak, weir, refWeir, 1000 * (weir - refWeir), pond, ref.pondPeak,
                    1000 * (pond - ref.pondPeak));
        EXPECT_NEAR(peak, ref.overflowPeak, 0.005 * ref.overflowPeak) << "peak overflow";
        EXPECT_NEAR(weir, refWeir, 0.003) << "channel level at the weir's downstream end, step " << kp;
        EXPECT_NEAR(pond, ref.pondPeak, 0.005) << "pond peak level";
    }
}

// ---- the ponds the screens saved -------------------------------------------------------------

// The reference's pond of the lateral-overflow pond (1, 1) of `m` as the engine's set-up left it:
// the calculation sections' bottom widths at their distances (the banks' slopes, roughness and bed
// slope of the first), the bed and crest levels of the reach's points, the weir's length and
// coefficient case, the pond's refined level-area table, the channel inflow of every step and
// the step.
struct SavedPond {
    Channel channel;
    SideWeir weir;
    reference::Pond pond;
    std::vector<double> inflow;
    double dtSeconds = 0;
};

SavedPond SavedPondOf(const Model& m)
{
    SavedPond s;
    const int sections = static_cast<int>(m.CalcSectionCount(1, 1, 1));
    Channel& c = s.channel;
    c.roughness = m.CalcSectionRoughness(1, 1, 1, 1);
    c.slope = 1.0 / m.CalcSectionSlope(1, 1, 1, 1);
    c.bed = m.PointBedLevel(1, 1, 1, 1);
    c.alpha = m.WeirVelocityHeadFactor(1, 1);
    // the weir's side is the right bank of the section as entered with the pond on side 1
    c.pondBank = m.PondSide == 1 ? m.CalcSectionDR(1, 1, 1, 1) : m.CalcSectionDL(1, 1, 1, 1);
    c.farBank = m.PondSide == 1 ? m.CalcSectionDL(1, 1, 1, 1) : m.CalcSectionDR(1, 1, 1, 1);
    const double first = m.CalcSectionDistance(1, 1, 1, 1);
    for (int j = 1; j <= sections; ++j) {
        const double x = m.CalcSectionDistance(1, 1, 1, j) - first;
        if (!c.widths.empty() && x <= c.widths.back().distance) continue;
        c.widths.push_back({x, m.CalcSectionB(1, 1, 1, j)});
    }
    c.width = c.widths.front().width;
    double x = 0;
    for (int j = 1; j <= sections; ++j) {
        x += m.PointDx(1, 1, 1, j);
        if (j == m.WeirDownPoint(1, 1)) s.weir.offset = x;
    }
    s.weir.length = m.WeirWidth(1, 1);
    s.weir.crest = m.PointCrestLevel(1, 1, 1, m.WeirDownPoint(1, 1));
    s.weir.law = WeirLaw::Case(m.WeirCoefCase(1, 1));
    for (int r = 1; r <= m.LevelTableRowCount(1, 1); ++r) s.pond.table.push_back({m.HvPitchH(1, 1, r), m.HvPitchA(1, 1, r)});
    for (int k = 1; k <= m.CaseStepCount(1, 1, 1); ++k) s.inflow.push_back(m.ChanInflowSeries(1, 1, k));
    s.dtSeconds = m.DeltaT * 60.0;
    return s;
}

// The ponds the screens saved against the reference (the same comparison as the table above, the
// inflow the engine's own channel inflow of every step). constant_series (a 20 m weir entered every
// 2 m) agrees; its pond holds an orifice and the spillway, which this comparison leaves out, but stays
// below the crest throughout, so that the overflow and the channel do not feel them: its pond level
// is not compared. The irregular reaches are compared in test_lateralirregular.cpp.
TEST(LateralReference, SavedPondsAgainstTheReference)
{
    struct Saved {
        const char* file;  // under tests/data/lateral/
        bool outlets;
    };
    for (const Saved& f : {Saved{"constant_series.dat", true}}) {
        SCOPED_TRACE(f.file);
        fixture::TempFolder folder;
        auto model = std::make_unique<Model>();
        Model& m = *model;
        ASSERT_EQ(fixture::OpenAndCalculateLateralPond(m, std::string(KELVO_TEST_DATA) + "/lateral/" + f.file, folder / "data", kRoutingDirect),
                  std::vector<std::string>{});
        ASSERT_EQ(m.LatOutletPresent(1, 1) == kYesCode, f.outlets);
        const SavedPond s = SavedPondOf(m);
        const reference::Run ref = reference::RouteLateralPond(s.channel, s.weir, s.pond, s.inflow, s.dtSeconds);
        ASSERT_EQ(ref.unsolvedSteps, 0);
        EXPECT_FALSE(ref.nearCritical);
        EXPECT_LT(ref.worstBalance, 1e-6);
        EXPECT_LT(ref.massBalance, 1e-4);
        ASSERT_GT(ref.overflowPeakStep, 1);

        const int kp = ref.overflowPeakStep;
        const double peak = m.OverflowSumMax(1, 1);
        const double weir = m.ChanLevelSeries(1, 1, kp, m.WeirDownPoint(1, 1));
        const double refWeir = ref.steps[static_cast<std::size_t>(kp - 1)].downLevel;
        const double pond = m.CaseHMax(1, 1, 1);
        std::printf("%-24s %9.4f %9.4f %+7.2f %8.4f %8.4f %+7.1f %8.3f %8.3f\n", f.file, peak, ref.overflowPeak,
                    100 * (peak - ref.overflowPeak) / ref.overflowPeak, weir, refWeir, 1000 * (weir - refWeir), pond, ref.pondPeak);
        EXPECT_NEAR(peak, ref.overflowPeak, 0.005 * ref.overflowPeak) << "peak overflow";
        EXPECT_NEAR(weir, refWeir, 0.003) << "channel level at the weir's downstream end, step " << kp;
        if (f.outlets) {
            EXPECT_LT(pond, s.weir.crest) << "the outlets would act on the overflow";
        } else {
            EXPECT_NEAR(pond, ref.pondPeak, 0.005) << "pond peak level";
        }
    }
}

// ---- ponds with outlets: the pond and the weir solved together ------------------------------

// The reference's pond of a fixture pond with outlets routed by `routing`: its orifice at the
// pond's floor and the spillway weir at the HWL, as FillLateralPond enters them (the spillway's
// opening 5 m wide with its weir coefficient). The fixture leaves the river's influence off, so that
// both routings let the orifice out freely, whatever the channel's level.
reference::Run ReferenceWithOutletsOf(const fixture::LateralPond& d, int16_t /*routing*/)
{
    Channel c;
    c.width = d.width1;
    c.roughness = d.roughness;
    c.slope = 1.0 / d.bedSlope;
    c.bed = d.bedLevel;
    SideWeir w;
    w.length = d.weirLength;
    w.crest = d.crest;
    w.offset = d.startOffset;
    reference::Pond pond;
    pond.area = d.pondArea;
    pond.bottom = d.pondBottom;
    pond.openings.push_back({d.pondBottom, d.orificeB, d.orificeD, 0.6, 1.8, false});
    pond.spillways.push_back({d.hwl, 5.0, 1.8});
    std::vector<double> flood = fixture::LateralFlood(d);
    flood.resize(static_cast<std::size_t>(d.steps));
    return reference::RouteLateralPond(c, w, pond, flood, d.dt * 60.0);
}

// A pond with outlets of a weir `weirLength` m long at `crest`, a triangular flood to `flood`
// m3/s (60 min up, 120 min down) at steps of `dt` minutes, every step with channel inflow, the
// pond of `area` m2 from `floor`, the orifice at its floor and the spillway at 104.5 m.
fixture::LateralPond PondWithOutlets(float weirLength, float crest, double flood, double area, double floor, float pitch,
                                     float dt)
{
    fixture::LateralPond d;
    d.weirLength = weirLength;
    d.crest = crest;
    d.peak = flood;
    d.pondArea = area;
    d.pondBottom = floor;
    d.pitch = pitch;
    d.dt = dt;
    d.riseSteps = static_cast<int>(std::lround(60 / dt));
    d.fallSteps = static_cast<int>(std::lround(120 / dt));
    d.steps = d.riseSteps + d.fallSteps;
    d.outlets = true;
    return d;
}

// The reference's pond with outlets keeps its books: a pond of 3,000 m2 that a 0.6 m square
// orifice alone drains (1.8 x 0.6 x 0.5^1.5 = 0.3818 m3/s at 0.5 m of head, the weir flow; 0.6 x
// 0.36 x sqrt(19.6 x 0.9) = 0.9072 m3/s at 1.2 m, the orifice flow; at 0.9 m, halfway between the
// limits, the mean of the weir flow at 0.72 m (0.6598) and the orifice flow at 1.08 m (0.8446),
// 0.7522), its spillway 1.8 x 5 x 0.2^1.5 = 0.8050 m3/s at 0.2 m; and a
// routed flood loses nothing: inflow less downstream and outlet volume is the pond's.
TEST(LateralReferenceWithOutlets, OutletsAndTheirBalance)
{
    const reference::Opening orifice{100.5, 0.6, 0.6, 0.6, 1.8};
    EXPECT_NEAR(orifice.dischargeAt(101.0), 0.3818, 0.0001);
    EXPECT_NEAR(orifice.dischargeAt(101.7), 0.9072, 0.0001);
    EXPECT_NEAR(orifice.dischargeAt(101.4), 0.7522, 0.0001);
    EXPECT_EQ(orifice.dischargeAt(100.5), 0.0);
    const reference::Spillway spillway{104.5, 5, 1.8};
    EXPECT_NEAR(spillway.dischargeAt(104.7), 0.8050, 0.0001);

    const fixture::LateralPond d = PondWithOutlets(15, 101.0f, 12, 3000, 100.5, 1, 1);
    const reference::Run ref = ReferenceWithOutletsOf(d, kRoutingDirect);
    ASSERT_EQ(ref.unsolvedSteps, 0);
    EXPECT_LT(ref.worstBalance, 1e-6);
    EXPECT_LT(ref.massBalance, 1e-4);
    EXPECT_GT(ref.pondPeak, d.crest + 0.1) << "the pond drowns the weir";
    double outflowPeak = 0;
    for (const reference::StepResult& s : ref.steps) outflowPeak = std::max(outflowPeak, s.outflow);
    EXPECT_GT(outflowPeak, 0.5);
}

struct Compared {
    double peak = 0, weir = 0, pond = 0;
};

// Routes `d` in the engine by `routing` and compares it with `ref` as EngineAgainstTheReference
// does (every step solved and balanced, the peak overflow, the channel level at the weir's
// downstream end in the reference's peak step, the pond's peak level), with `pondMm` millimetres
// for the pond; prints one line.
Compared CompareWithOutlets(const char* name, const fixture::LateralPond& d, int16_t routing, const reference::Run& ref,
                            double pondMm)
{
    Compared out;
    Routed r;
    Model& m = *r.model;
    fixture::BuildLateralPond(m, d);
    m.RoutingOption = routing;
    RoutingDispatch(m, r.progress, r.prompt);
    EXPECT_EQ(m.ReadStatus, kReadStatusOk);
    EXPECT_EQ(m.NonConvergeCount, 0);
    const int K = m.CaseStepCount(1, 1, 1);
    EXPECT_EQ(K, d.steps);
    const int down = m.WeirDownPoint(1, 1);
    if (m.ReadStatus != kReadStatusOk || K != d.steps || down < 2) return out;
    for (int k = 2; k <= K; ++k) {
        const double qi = m.ChanInflowSeries(1, 1, k);
        EXPECT_LT(std::fabs(qi - m.ChanDownFlowSeries(1, 1, k) - m.OverflowSeries(1, 1, k)) / (qi + 1), 0.0001) << "step " << k;
    }
    const int kp = ref.overflowPeakStep;
    out.peak = m.OverflowSumMax(1, 1);
    out.weir = m.ChanLevelSeries(1, 1, kp, down);
    out.pond = m.CaseHMax(1, 1, 1);
    const double refWeir = ref.steps[static_cast<std::size_t>(kp - 1)].downLevel;
    std::printf("%-48s %9.4f %9.4f %+7.2f %8.3f %8.3f %+7.1f %8.4f %8.4f %+7.1f\n", name, out.peak, ref.overflowPeak,
                100 * (out.peak - ref.overflowPeak) / ref.overflowPeak, out.weir, refWeir, 1000 * (out.weir - refWeir), out.pond,
                ref.pondPeak, 1000 * (out.pond - ref.pondPeak));
    EXPECT_NEAR(out.peak, ref.overflowPeak, 0.005 * ref.overflowPeak) << "peak overflow";
    EXPECT_NEAR(out.weir, refWeir, 0.003) << "channel level at the weir's downstream end, step " << kp;
    EXPECT_NEAR(out.pond, ref.pondPeak, pondMm / 1000) << "pond peak level";
    return out;
}

void ExpectReferenceSound(const reference::Run& ref)
{
    ASSERT_EQ(ref.unsolvedSteps, 0);
    EXPECT_FALSE(ref.nearCritical);
    EXPECT_LT(ref.worstBalance, 1e-6);
    EXPECT_LT(ref.massBalance, 1e-4);
    ASSERT_GT(ref.overflowPeakStep, 1);
}

// A small pond with outlets behind a drowned weir (weir 15 m, crest 101.0 m, flood 12 m3/s, pond
// 3,000 m2 from 100.5 m, pitch 1 m): the pond level the overflow balance sees is the one the
// step's outflow leaves, so that both routings meet the coupled reference (0.5 % of peak
// overflow, 3 mm at the weir and in the pond) at steps of 0.5, 1 and 2 minutes alike, and their
// pond peaks at the three steps lie within 3 mm of each other.
TEST(LateralReferenceWithOutlets, SmallPondBehindADrownedWeirIndependentOfTheStep)
{
    for (const int16_t routing : {kRoutingDirect, kRoutingTable}) {
        const char* how = routing == kRoutingDirect ? "direct" : "table";
        double lowest = 1e9, highest = -1e9;
        for (const float dt : {0.5f, 1.0f, 2.0f}) {
            const std::string name = std::string("weir15 crest101.0 flood12 pond3000 dt") + std::to_string(dt).substr(0, 3) + " " + how;
            SCOPED_TRACE(name);
            const fixture::LateralPond d = PondWithOutlets(15, 101.0f, 12, 3000, 100.5, 1, dt);
            const reference::Run ref = ReferenceWithOutletsOf(d, routing);
            ExpectReferenceSound(ref);
            ASSERT_GT(ref.pondPeak, d.crest + 0.1) << "the pond drowns the weir";
            const Compared c = CompareWithOutlets(name.c_str(), d, routing, ref, 3);
            lowest = std::min(lowest, c.pond);
            highest = std::max(highest, c.pond);
        }
        EXPECT_LT(highest - lowest, 0.003) << how << ": the pond peak depends on the step";
    }
}

// The ordinary ponds that spill back over their weir on the falling limb (weir 100 m, crest
// 101.0 m under a flood of 15 m3/s or 101.5 m under 30 m3/s, pond 20,000 m2 from 100 m with its
// orifice and spillway, pitch 2 m, steps of 1 min) against the coupled reference.
void ExpectPondsSpillingBackOverALongWeir(int16_t routing)
{
    struct Flood {
        float crest;
        double peak;
    };
    for (const Flood& f : {Flood{101.0f, 15}, Flood{101.5f, 30}}) {
        const std::string name = std::string("weir100 crest") + (f.crest == 101.0f ? "101.0 flood15" : "101.5 flood30") + " pond20000 " +
                                 (routing == kRoutingDirect ? "direct" : "table");
        SCOPED_TRACE(name);
        const fixture::LateralPond d = PondWithOutlets(100, f.crest, f.peak, 20000, 100, 2, 1);
        const reference::Run ref = ReferenceWithOutletsOf(d, routing);
        ExpectReferenceSound(ref);
        bool spillsBack = false;
        for (const reference::StepResult& s : ref.steps) spillsBack = spillsBack || s.overflow < 0;
        EXPECT_TRUE(spillsBack);
        CompareWithOutlets(name.c_str(), d, routing, ref, 3);
    }
}

TEST(LateralReferenceWithOutlets, PondsSpillingBackOverALongWeirTable) { ExpectPondsSpillingBackOverALongWeir(kRoutingTable); }

// The direct routing, once refused on both ponds' falling limb (154 and 166 min) where the back-flow
// lost its momentum term as the channel fell below the crest.
TEST(LateralReferenceWithOutlets, PondsSpillingBackOverALongWeirDirect) { ExpectPondsSpillingBackOverALongWeir(kRoutingDirect); }

// ---- a weir drowned deep by a small pond ------------------------------------------------------

// A 5 m channel beside 100 m of weir only 0.5 m above its bed, 30 m3/s, a pond of 3,000 m2 without
// outlets: the pond rises 3.1 m above the crest and drowns the weir; from the downstream end the
// pond falls back into the channel until the channel stands at its level, and along the rest of
// the weir the channel overflows a tenth of a millimetre above it. Tracked every metre, both
// routings meet the reference (103.601 m; its surface integrated in steps short enough for the
// submerged law) within 0.5 % of peak overflow and 3 mm at the weir and in the pond. At the
// fixture's 2 m the energy balance over the pitch lifts the pond 18 mm: the reference crossing
// the weir by the same balance in steps of 2 m does nearly as much (16 mm).
TEST(LateralReference, WeirDrownedDeepByASmallPond)
{
    fixture::LateralPond d = PondOf({"drowned", 5, 100, 100.5f, 30, 3000, 0, kRoutingDirect});
    d.pitch = 1;
    const reference::Run ref = ReferenceOf(d);
    ExpectReferenceSound(ref);
    ASSERT_GT(ref.pondPeak, d.crest + 3) << "the pond drowns the weir";
    for (const int16_t routing : {kRoutingDirect, kRoutingTable})
        CompareWithOutlets(routing == kRoutingDirect ? "drowned weir100 crest100.5 pond3000 pitch1 direct"
                                                     : "drowned weir100 crest100.5 pond3000 pitch1 table",
                           d, routing, ref, 3);
}

}  // namespace
}  // namespace kelvo
