// The non-uniform flow tool's standard-step calculation: the backwater profile of a trapezoidal
// channel against the energy equation solved independently, 200 sections of a reach against its
// converged profile, the two start searches, the supercritical replacement with its own values,
// and the refusals of what would divide by zero or never settle.
#include "core/calc/nonuniformflow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace kelvo {
namespace {

// A trapezoidal channel: bottom 5 m, side slopes 1:1.5, banks 10 m high, n 0.025, Q 20 m3/s,
// sections every 100 m from 0 to 3000 m, the bed rising 0.1 m per 100 m upstream.
std::unique_ptr<FutoTool> Trapezoid(int sections = 31, float dx = 100.0f, float rise = 0.1f)
{
    auto c = std::make_unique<FutoTool>();
    c->futoRedim(FutoTool::dimFor(sections));
    c->FutoSectionCount = static_cast<float>(sections);
    c->FutoSectionType = kFutoSingle;
    c->FutoFroudeLimit = 1.0f;
    c->FutoTolerance = 0.001f;
    c->FutoAlphaChoice = kFutoAlpha100;
    c->FutoStartMode = kFutoStartGiven;
    c->FutoStartLevel = 3.0f;
    c->FutoFroudeDepthMode = kFutoDepthAT;
    for (int i = 1; i <= sections; ++i) {
        c->FutoSecDistance(i) = dx * static_cast<float>(i - 1);
        c->FutoSecBedLevel(i) = rise * static_cast<float>(i - 1);
        c->FutoSecRoughness(i) = 0.025f;
        c->FutoSecQ(i) = 20.0;
        c->FutoSecB(i) = 5.0f;
        c->FutoSecDL(i) = c->FutoSecDR(i) = 1.5f;
        c->FutoSecHL(i) = c->FutoSecHR(i) = 10.0f;
    }
    return c;
}

// The test's own section geometry: a low-water trapezoid (bottom b, side slopes 1:m, banks hl
// high) with, when bb > 0, berms bb wide on both sides and upper banks 1:u; m = 0 a rectangle.
struct Shape {
    double b, m, hl, bb = 0, u = 0;
};
struct Wet {
    double a, p, t;  // area, wetted perimeter, surface width at depth d
};
Wet WetAt(const Shape& s, double d)
{
    const double side = std::sqrt(1 + s.m * s.m);
    if (s.bb == 0 || d <= s.hl) return {(s.b + s.m * d) * d, s.b + 2 * d * side, s.b + 2 * s.m * d};
    const double top = s.b + 2 * s.m * s.hl + 2 * s.bb, e = d - s.hl;
    return {(s.b + s.m * s.hl) * s.hl + (top + s.u * e) * e,
            s.b + 2 * s.hl * side + 2 * s.bb + 2 * e * std::sqrt(1 + s.u * s.u), top + 2 * s.u * e};
}

constexpr double kN = 0.025, kQ = 20.0, kG = 9.8;

// A prismatic reach of `sections` sections over `length` m, the bed rising `slope` upstream,
// n 0.025, Q 20 m3/s, starting at the given depth above the bed of section 1.
std::unique_ptr<FutoTool> Reach(const Shape& s, int sections, double length, double slope, double startDepth)
{
    auto c = Trapezoid(sections);
    c->FutoSectionType = s.bb > 0 ? kFutoCompound : kFutoSingle;
    for (int i = 1; i <= sections; ++i) {
        c->FutoSecDistance(i) = static_cast<float>(length * (i - 1) / (sections - 1));
        c->FutoSecBedLevel(i) = static_cast<float>(slope * c->FutoSecDistance(i));
        c->FutoSecB(i) = static_cast<float>(s.b);
        c->FutoSecDL(i) = c->FutoSecDR(i) = static_cast<float>(s.m);
        c->FutoSecHL(i) = c->FutoSecHR(i) = static_cast<float>(s.hl);
        if (s.bb > 0) {
            c->FutoSecBL(i) = c->FutoSecBR(i) = static_cast<float>(s.bb);
            c->FutoSecUL(i) = c->FutoSecUR(i) = static_cast<float>(s.u);
            c->FutoSecHUL(i) = c->FutoSecHUR(i) = 10.0f;
        }
    }
    c->FutoStartLevel = static_cast<float>(startDepth);
    return c;
}

// The converged profile: RK4 of dy/dx = (Sf - S0) / (1 - Fr^2) upstream (Sf = n^2 Q^2 / (A^2
// R^(4/3)), Fr^2 = Q^2 T / (g A^3)), 50 sub-steps a reach, from the depth of section 1.
std::vector<double> ConvergedDepths(const FutoTool& c, const Shape& s)
{
    const int n = c.sectionCount();
    std::vector<double> depth(n + 1);
    depth[1] = c.FutoSecLevel(1) - c.FutoSecBedLevel(1);
    for (int i = 2; i <= n; ++i) {
        const double dx = static_cast<double>(c.FutoSecDistance(i)) - c.FutoSecDistance(i - 1);
        const double s0 = (static_cast<double>(c.FutoSecBedLevel(i)) - c.FutoSecBedLevel(i - 1)) / dx;
        auto dydx = [&](double y) {
            const Wet w = WetAt(s, y);
            const double sf = kN * kN * kQ * kQ / (w.a * w.a * std::pow(w.a / w.p, 4.0 / 3.0));
            return (sf - s0) / (1 - kQ * kQ * w.t / (kG * w.a * w.a * w.a));
        };
        constexpr int kSubSteps = 50;
        const double h = dx / kSubSteps;
        double y = depth[i - 1];
        for (int k = 0; k < kSubSteps; ++k) {
            const double k1 = dydx(y), k2 = dydx(y + h / 2 * k1), k3 = dydx(y + h / 2 * k2), k4 = dydx(y + h * k3);
            y += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
        }
        depth[i] = y;
    }
    return depth;
}

// The depth at which `f` (increasing in depth) reaches 0, by bisection between 1 mm and 20 m.
template <class F>
double Bisect(F f)
{
    double lo = 0.001, hi = 20;
    for (int k = 0; k < 200; ++k) (f((lo + hi) / 2) > 0 ? hi : lo) = (lo + hi) / 2;
    return (lo + hi) / 2;
}
double NormalDepth(const Shape& s, double slope)
{
    return Bisect([&](double d) {
        const Wet w = WetAt(s, d);
        return w.a / kN * std::pow(w.a / w.p, 2.0 / 3.0) * std::sqrt(slope) - kQ;
    });
}
// The depth at which the Froude number with A/T is `fr`: Q^2 T / (g A^3) = fr^2.
double FroudeDepth(const Shape& s, double fr)
{
    return Bisect([&](double d) {
        const Wet w = WetAt(s, d);
        return fr * fr * kG * w.a * w.a * w.a - kQ * kQ * w.t;
    });
}

const Shape kTrapezoid{5, 1.5, 10}, kRectangle{6, 0, 10}, kCompound{5, 1.5, 1.2, 10, 2};

TEST(NonUniformFlow, TwoHundredSectionsStayWithinAMillimetreOfTheConvergedProfile)
{
    // 200 sections of a 3 km reach, slope 1/1000: every section within 1 mm of the converged
    // profile (each section's acceptance must not add up along the reach).
    const struct {
        const char* what;
        Shape shape;
        double startDepth;
    } cases[] = {
        {"trapezoid, backwater from 3 m", kTrapezoid, 3.0},
        {"trapezoid, drawdown from 1.4 m", kTrapezoid, 1.4},
        {"rectangle, backwater from 3.5 m", kRectangle, 3.5},
        {"compound, berms flooded from 3.5 m", kCompound, 3.5},
    };
    constexpr int kSections = 200;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        auto c = Reach(k.shape, kSections, 3000, 0.001, k.startDepth);
        const NonUniformFlowRun run = ComputeNonUniformFlow(*c, 0);
        ASSERT_TRUE(run.ok) << run.refusal;
        const std::vector<double> depth = ConvergedDepths(*c, k.shape);
        double worst = 0;
        for (int i = 1; i <= kSections; ++i)
            worst = std::max(worst, std::fabs(c->FutoSecLevel(i) - c->FutoSecBedLevel(i) - depth[i]));
        EXPECT_LT(worst, 0.001);
    }
}

TEST(NonUniformFlow, AReachStartingAtNormalDepthStaysAtIt)
{
    // The given start at Manning's normal depth, and the uniform-flow start (its own search,
    // rounded to the millimetre): 200 sections over 3 km all within 1 mm of the normal depth.
    const double normal = NormalDepth(kTrapezoid, 0.001);
    for (int16_t mode : {kFutoStartGiven, kFutoStartNormal}) {
        SCOPED_TRACE(mode);
        auto c = Reach(kTrapezoid, 200, 3000, 0.001, normal);
        c->FutoStartMode = mode;
        ASSERT_TRUE(ComputeNonUniformFlow(*c, 0).ok);
        double worst = 0;
        for (int i = 1; i <= 200; ++i)
            worst = std::max(worst, std::fabs(c->FutoSecLevel(i) - c->FutoSecBedLevel(i) - normal));
        EXPECT_LT(worst, 0.001);
    }
}

TEST(NonUniformFlow, BackwaterProfileOfTheTrapezoidFollowsTheEnergyEquation)
{
    // Reference depths of the profile from a 3.0 m start (the energy equation with the mean
    // friction slope, solved to 0.1 mm); each section is accepted within 0.01 mm, so the depths
    // differ by little more than the reference's rounding.
    auto c = Trapezoid();
    const NonUniformFlowRun run = ComputeNonUniformFlow(*c, 0);
    ASSERT_TRUE(run.ok) << run.refusal;
    const struct {
        int section;  // 500 m is section 6
        double depth;
    } cases[] = {{6, 2.5822}, {11, 2.2343}, {16, 1.9958}, {21, 1.8742}, {26, 1.8277}, {31, 1.8128}};
    constexpr double kDepthTolerance = 0.0002;  // m
    for (const auto& k : cases) {
        SCOPED_TRACE(k.section);
        EXPECT_NEAR(c->FutoSecLevel(k.section) - c->FutoSecBedLevel(k.section), k.depth, kDepthTolerance);
    }
    // The start level is the given one, unrounded; every section's values belong to its level.
    EXPECT_EQ(c->FutoSecLevel(1), 3.0f);
    for (int i = 1; i <= 31; ++i) {
        const double d = c->FutoSecLevel(i) - c->FutoSecBedLevel(i);
        const double a = (5.0 + 1.5 * d) * d;  // trapezoid area (m2)
        EXPECT_NEAR(c->FutoSecArea(i), a, 1e-3 * a) << i;
        EXPECT_NEAR(c->FutoSecVelocity(i), 20.0 / a, 1e-3) << i;
        EXPECT_NEAR(c->FutoSecWidth(i), 5.0 + 3.0 * d, 1e-3) << i;
        EXPECT_LT(c->FutoSecFroude(i), 1.0f) << i;
    }
    EXPECT_EQ(c->FutoAlpha, 1.0f);
}

TEST(NonUniformFlow, StartSearchFindsUniformAndCriticalDepthToTheMillimetre)
{
    // Uniform flow: (A/n) R^(2/3) sqrt(0.001) = 20 at depth 1.80645 m; the first 0.1 mm level
    // above it, 1.8065, rounds to 1.807. Critical: Q^2 T = g A^3 at 1.05344 m -> 1.054.
    const struct {
        int16_t mode;
        float level;
    } cases[] = {{kFutoStartNormal, 1.807f}, {kFutoStartCritical, 1.054f}};
    for (const auto& k : cases) {
        auto c = Trapezoid();
        c->FutoStartMode = k.mode;
        c->FutoStartLevel = 0;  // a stored level of 0 does not matter to these starts
        ASSERT_TRUE(ComputeNonUniformFlow(*c, 0).ok) << k.mode;
        EXPECT_FLOAT_EQ(c->FutoSecLevel(1), k.level) << k.mode;
    }
    // With uniform flow at the start on a uniform channel the profile stays at uniform depth.
    auto c = Trapezoid();
    c->FutoStartMode = kFutoStartNormal;
    ASSERT_TRUE(ComputeNonUniformFlow(*c, 0).ok);
    EXPECT_NEAR(c->FutoSecLevel(31) - c->FutoSecBedLevel(31), 1.80645, 0.001);
}

TEST(NonUniformFlow, ReplacedLevelsOfASteepReachKeepTheirOwnValuesAtTheFroudeLimit)
{
    // A steep reach (1/50, 21 sections over 1 km) from a supercritical start of 0.6 m: every
    // section's level is replaced by the depth at which Fr (with A/T) equals the limit, and
    // stores the values of that level, its Froude number the limit (printed 1.000 for 1).
    for (const float limit : {1.0f, 0.8f}) {
        SCOPED_TRACE(limit);
        const double limitDepth = FroudeDepth(kTrapezoid, limit);
        auto c = Reach(kTrapezoid, 21, 1000, 0.02, 0.6);
        c->FutoFroudeLimit = limit;
        ASSERT_TRUE(ComputeNonUniformFlow(*c, 0).ok);
        for (int i = 1; i <= 21; ++i) {
            SCOPED_TRACE(i);
            const double d = c->FutoSecLevel(i) - c->FutoSecBedLevel(i);
            EXPECT_NEAR(d, limitDepth, 0.0001);
            EXPECT_NEAR(c->FutoSecFroude(i), limit, 0.0001);
            const Wet w = WetAt(kTrapezoid, d);
            EXPECT_NEAR(c->FutoSecArea(i), w.a, 1e-5 * w.a);
            EXPECT_NEAR(c->FutoSecWidth(i), w.t, 1e-5 * w.t);
            EXPECT_NEAR(c->FutoSecPerimeter(i), w.p, 1e-5 * w.p);
            EXPECT_NEAR(c->FutoSecRadius(i), w.a / w.p, 1e-5);
            EXPECT_NEAR(c->FutoSecVelocity(i), kQ / w.a, 1e-5 * kQ / w.a);
            const double v = c->FutoSecVelocity(i), ht = c->FutoSecArea(i) / c->FutoSecWidth(i);
            EXPECT_NEAR(c->FutoSecFroude(i), v / std::sqrt(kG * ht), 1e-5);
        }
    }
}

TEST(NonUniformFlow, AlphaChoiceTwoIsOnePointOneInSinglePrecisionAndRaisesTheProfile)
{
    auto one = Trapezoid(11), two = Trapezoid(11);
    two->FutoAlphaChoice = kFutoAlpha110;
    ASSERT_TRUE(ComputeNonUniformFlow(*one, 0).ok);
    ASSERT_TRUE(ComputeNonUniformFlow(*two, 0).ok);
    EXPECT_EQ(two->FutoAlpha, 1.1f);
    EXPECT_DOUBLE_EQ(static_cast<double>(two->FutoAlpha), 1.100000023841858);
    // The velocity-head term changes the levels, and no run writes above section N.
    EXPECT_NE(one->FutoSecLevel(11), two->FutoSecLevel(11));
    EXPECT_EQ(two->FutoSecLevel(12), 0.0f);
}

TEST(NonUniformFlow, RefusesWhatWouldDivideByZeroOrNeverSettleAndLeavesNoResults)
{
    struct Case {
        const char* what;
        void (*spoil)(FutoTool&);
        const char* message;
    };
    const Case cases[] = {
        {"given level at the bed", [](FutoTool& c) { c.FutoStartLevel = 0; },
         "断面1の出発水位が河床高以下(水深0)のため､計算できません"},
        {"roughness 0 with uniform start",
         [](FutoTool& c) { c.FutoStartMode = kFutoStartNormal, c.FutoSecRoughness(1) = 0; },
         "断面1の粗度係数が0のため､常流水深を求められません"},
        {"equal distances with uniform start",
         [](FutoTool& c) { c.FutoStartMode = kFutoStartNormal, c.FutoSecDistance(2) = 0; },
         "断面2の距離が断面1と同じため､常流水深を求められません"},
        {"level bed with uniform start",
         [](FutoTool& c) { c.FutoStartMode = kFutoStartNormal, c.FutoSecBedLevel(2) = 0; },
         "断面2の河床高が断面1の河床高以下のため､常流水深を求められません"},
        {"Froude limit 0", [](FutoTool& c) { c.FutoFroudeLimit = 0; }, "射流判定のフルード数は､0より大きい数値を入力のこと"},
        {"start kind 4", [](FutoTool& c) { c.FutoStartMode = 4; }, "出発水位の種類を選択のこと"},
        {"no surface width with A/T",
         [](FutoTool& c) { c.FutoSecB(3) = 0, c.FutoSecDL(3) = 0, c.FutoSecDR(3) = 0; },
         "断面3の断面積が0のため､計算できません"},
        {"named section",
         [](FutoTool& c) { c.FutoSecName(2) = "橋", c.FutoSecB(2) = 0, c.FutoSecDL(2) = 0, c.FutoSecDR(2) = 0; },
         "断面2(橋)の断面積が0のため､計算できません"},
        {"uniform depth beyond the search",
         [](FutoTool& c) { c.FutoStartMode = kFutoStartNormal, c.FutoSecQ(1) = 1e7; },
         "断面1の常流水深が河床から11.111mまでに見つからないため､計算できません"},
        {"tolerance 0", [](FutoTool& c) { c.FutoTolerance = 0; }, "収束判定値は､0より大きい数値を入力のこと"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto c = Trapezoid(5);
        ASSERT_TRUE(ComputeNonUniformFlow(*c, 0).ok);  // results of a good run first
        k.spoil(*c);
        const NonUniformFlowRun run = ComputeNonUniformFlow(*c, 0);
        EXPECT_FALSE(run.ok);
        EXPECT_EQ(run.refusal, k.message);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(c->FutoSecLevel(i), 0.0f) << i;
    }
}

TEST(NonUniformFlow, UniformStartIsAcceptedWhateverTheStoredLevelAndGivenLevelOnlyAboveTheBed)
{
    // The bed of section 1 at 10 m: a stored level of 0 stops only the given-level start.
    auto c = Trapezoid(5);
    for (int i = 1; i <= 5; ++i) c->FutoSecBedLevel(i) += 10.0f;
    c->FutoStartLevel = 0;
    c->FutoStartMode = kFutoStartNormal;
    EXPECT_TRUE(ComputeNonUniformFlow(*c, 0).ok);
    c->FutoStartMode = kFutoStartCritical;
    EXPECT_TRUE(ComputeNonUniformFlow(*c, 0).ok);
    c->FutoStartMode = kFutoStartGiven;
    EXPECT_FALSE(ComputeNonUniformFlow(*c, 0).ok);
}

TEST(NonUniformFlow, CompoundSectionFloodsItsBermsAndRunAgainGivesTheSameProfile)
{
    // Low-water channel 1.5 m deep, berms of 10 m, upper banks 1:2 of 3 m: at 3 m the water
    // stands 1.5 m over the berms. Run A, then another case, then A again: identical.
    auto a = Trapezoid(11);
    a->FutoSectionType = kFutoCompound;
    for (int i = 1; i <= 11; ++i) {
        a->FutoSecHL(i) = a->FutoSecHR(i) = 1.5f;
        a->FutoSecBL(i) = a->FutoSecBR(i) = 10.0f;
        a->FutoSecUL(i) = a->FutoSecUR(i) = 2.0f;
        a->FutoSecHUL(i) = a->FutoSecHUR(i) = 3.0f;
    }
    ASSERT_TRUE(ComputeNonUniformFlow(*a, 0).ok);
    // At 3.0 m: channel (5 + 1.5*1.5)*1.5 + over the berms 1.5 m across 5+4.5+20 m and the upper
    // slopes (1.5*2 each side, half): 10.875 + 1.5*29.5 + 1.5*1.5*2 = 59.625 m2.
    EXPECT_NEAR(a->FutoSecArea(1), 59.625, 0.01);
    FutoTool first = *a;
    auto b = Trapezoid(7);
    ASSERT_TRUE(ComputeNonUniformFlow(*b, 0).ok);
    ASSERT_TRUE(ComputeNonUniformFlow(*a, 0).ok);
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(a->FutoSecLevel(i), first.FutoSecLevel(i)) << i;
}

}  // namespace
}  // namespace kelvo
