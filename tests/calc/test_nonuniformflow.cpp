// The non-uniform flow tool's standard-step calculation: the backwater profile of a trapezoidal
// channel against the energy equation solved independently, the two start searches, the
// supercritical replacement, and the refusals of what would divide by zero or never settle.
#include "core/calc/nonuniformflow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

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

TEST(NonUniformFlow, BackwaterProfileOfTheTrapezoidFollowsTheEnergyEquation)
{
    // Reference depths of the profile from a 3.0 m start (the energy equation with the mean
    // friction slope, solved to 0.1 mm); the calculation stops each section within its 1 mm
    // tolerance, so the depths may differ by up to 2 mm.
    auto c = Trapezoid();
    const NonUniformFlowRun run = ComputeNonUniformFlow(*c, 0);
    ASSERT_TRUE(run.ok) << run.refusal;
    const struct {
        int section;  // 500 m is section 6
        double depth;
    } cases[] = {{6, 2.5822}, {11, 2.2343}, {16, 1.9958}, {21, 1.8742}, {26, 1.8277}, {31, 1.8128}};
    constexpr double kDepthTolerance = 0.002;  // m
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
    EXPECT_NEAR(c->FutoSecLevel(31) - c->FutoSecBedLevel(31), 1.8065, 0.003);
}

TEST(NonUniformFlow, SupercriticalLevelIsReplacedByTheLevelOfTheFroudeLimit)
{
    // A start level 0.6 m above the bed is supercritical (critical depth 1.053 m): section 1 ends
    // where Fr = 1, at the critical depth, and keeps the Froude number that started the search.
    auto c = Trapezoid(3);
    c->FutoStartLevel = 0.6f;
    ASSERT_TRUE(ComputeNonUniformFlow(*c, 0).ok);
    EXPECT_GT(c->FutoSecFroude(1), 1.0f);
    EXPECT_NEAR(c->FutoSecLevel(1), 1.0534, 0.002);
    // Fr computed from the replaced level is at the limit.
    const double a = c->FutoSecArea(1), t = c->FutoSecWidth(1);
    EXPECT_NEAR(20.0 / a / std::sqrt(9.8 * a / t), 1.0, 0.01);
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
