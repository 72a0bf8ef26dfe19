// The coefficient of the Mie flow formula: 0.6 below X = 1.4, the value at each breakpoint,
// continuity across the breakpoints, the bell-mouth code and the facility's own DL and C1.
#include <gtest/gtest.h>

#include <vector>

#include "core/model/modelalloc.h"
#include "core/routing/miecoef.h"

namespace kelvo {
namespace {

constexpr float kTolCoef = 1e-6f;  // the coefficient is a single with three decimals

struct RatioCase {
    double x;         // X = head / DL
    float expected;   // coefficient
};

TEST(MieFlowCoefficient, TableAtEveryBreakpointAndBetween)
{
    // With DL = 1 m and the lower level 0 the upper level is X itself.
    const std::vector<RatioCase> cases = {
        {-0.5, 0.6f},   // upper below lower: X < 1.4
        {0.0, 0.6f},
        {1.39, 0.6f},
        {1.4, 0.6f},    // 0.6 + 0.1 x 0
        {1.45, 0.605f}, // 0.6 + 0.1 x 0.05
        {1.5, 0.61f},
        {2.0, 0.65f},
        {2.5, 0.68f},
        {3.0, 0.71f},
        {3.2, 0.718f},  // 0.71 + 0.04 x 0.2
        {3.5, 0.73f},
        {4.5, 0.75f},
        {5.0, 0.77f},
        {6.0, 0.78f},
        {6.5, 0.79f},
        {7.5, 0.796f},
        {7.9, 0.799f},  // 0.796 + 0.008 x 0.4 = 0.7992, kept to three decimals
        {8.0, 0.8f},
        {12.0, 0.8f},
    };
    for (const RatioCase& c : cases)
        EXPECT_NEAR(MieFlowCoefficient(c.x, 0.0, 1.0f, 9.0), c.expected, kTolCoef) << "X = " << c.x;
}

TEST(MieFlowCoefficient, EachBandEndsWhereTheNextBegins)
{
    // 0.1 mm of ratio below each breakpoint the coefficient rounds to the breakpoint's value
    // (e.g. X = 4.4999: 0.73 + 0.02 x 0.9999 = 0.749998 -> 0.75).
    const std::vector<RatioCase> breakpoints = {{1.5, 0.61f},  {2.0, 0.65f}, {2.5, 0.68f}, {3.0, 0.71f},
                                                {3.5, 0.73f},  {4.5, 0.75f}, {5.0, 0.77f}, {6.0, 0.78f},
                                                {6.5, 0.79f},  {7.5, 0.796f}, {8.0, 0.8f}};
    for (const RatioCase& b : breakpoints) {
        EXPECT_NEAR(MieFlowCoefficient(b.x - 0.0001, 0.0, 1.0f, 9.0), b.expected, kTolCoef) << "X = " << b.x;
        EXPECT_NEAR(MieFlowCoefficient(b.x, 0.0, 1.0f, 9.0), b.expected, kTolCoef) << "X = " << b.x;
    }
}

TEST(MieFlowCoefficient, BellMouthCodeAndAnOpeningWithoutHeight)
{
    EXPECT_NEAR(MieFlowCoefficient(0.5, 0.0, 1.0f, 9.9), 0.85f, kTolCoef);
    EXPECT_NEAR(MieFlowCoefficient(8.0, 0.0, 1.0f, 9.9), 0.85f, kTolCoef);
    EXPECT_NEAR(MieFlowCoefficient(3.0, 0.0, 1.0f, 10.0), 0.85f, kTolCoef);
    // DL = 0 gives no ratio: the lowest band's 0.6, or 0.85 for the bell mouth.
    EXPECT_NEAR(MieFlowCoefficient(3.0, 0.0, 0.0f, 9.0), 0.6f, kTolCoef);
    EXPECT_NEAR(MieFlowCoefficient(3.0, 0.0, 0.0f, 9.9), 0.85f, kTolCoef);
}

TEST(LevelToDischarge, ReadsTheOpeningHeightAndCodeOfTheSlotAndCase)
{
    Model m;
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    m.CurStage = 1;
    m.CurPond = 1;
    m.CurSectionCase = 2;
    m.OutletRtDL(1, 1, 3, 2) = 0.4f;
    m.OutletRtC1(1, 1, 3, 2) = 9.0;
    double upper = 10.8, lower = 10.0;
    int16_t slot = 3;
    // X = 0.8 / 0.4 = 2.0 -> 0.65
    EXPECT_NEAR(LevelToDischarge(m, upper, lower, slot), 0.65f, kTolCoef);
    // X = 1.4 / 0.4 = 3.5 -> 0.73
    upper = 11.4;
    EXPECT_NEAR(LevelToDischarge(m, upper, lower, slot), 0.73f, kTolCoef);
    m.OutletRtC1(1, 1, 3, 2) = 9.9;
    EXPECT_NEAR(LevelToDischarge(m, upper, lower, slot), 0.85f, kTolCoef);
}

}  // namespace
}  // namespace kelvo
