// The lateral-overflow routings against an independent calculation of the same pond
// (lateralreference.h): first the calculation itself against hand values (Manning's normal depth,
// the weir law, frictionless side weirs worked by constant energy), then a table of ponds routed by
// both and compared step by step: peak overflow, the channel level at the weir's downstream end at
// that peak, the pond's peak level, and the engine's balance of every step.
#include "tests/routing/lateralreference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/routing/dispatch.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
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
// upstream level within 0.01 mm.
TEST(LateralReference, WeirIntegrationHasConverged)
{
    const Channel c;
    SideWeir coarse;
    coarse.length = 100;
    coarse.crest = 101.5;
    SideWeir fine = coarse;
    fine.weirSteps = 3200;
    struct Case {
        double qDown, pond;
        bool backFlow;
    };
    for (const Case& k : {Case{16.8, 102.44, false}, Case{16.5, 102.45, true}}) {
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

}  // namespace
}  // namespace kelvo
