// River level from the river flow: the uniform-flow depth in a single, a compound and a coordinate
// section, the bank-top levels, and the two section functions of a coordinate section.
#include <gtest/gtest.h>

#include <vector>

#include "core/model/modelalloc.h"
#include "core/routing/riverstep.h"

namespace kelvo {
namespace {

// Levels are on the 0.0001 m grid of the search; the expected depths below are the exact
// uniform-flow depths of Manning's formula (solved by bisection, in double precision) cut down
// to that grid, each at least 0.1 grid step away from a grid point.
constexpr double kTolLevel = 1e-9;  // m

class RoutingStepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.StageCount = 1;
        m.MaxPondsPerStage = 1;
        m.RiverConditions = kRiverConditionsOn;  // sizes the river series and the channel section
        ModelAlloc(m);
        m.CurStage = 1;
        m.CurPond = 1;
        m.FineRoundFactor = 10000;
        m.RiverBedLevel(1, 1) = 5.0f;
        // main channel: bottom 2 m, side slopes 1:1, banks 2 m, bed slope 1/1000, n 0.03
        Section(1);
        m.ChannelSectionB(1, 1, 1, 1) = 2.0f;
        m.ChannelSectionDL(1, 1, 1, 1) = 1.0f;
        m.ChannelSectionDR(1, 1, 1, 1) = 1.0f;
        m.ChannelSectionHL(1, 1, 1, 1) = 2.0f;
        m.ChannelSectionHR(1, 1, 1, 1) = 2.0f;
        m.ChannelSectionSlope(1, 1, 1, 1) = 1000.0f;
        m.ChannelSectionRoughness(1, 1, 1, 1) = 0.03f;
    }

    void Section(int16_t shape) { m.ChannelSectionShape(1, 1, 1, 1) = shape; }

    // Berms 3 m each side, upper parts `hul`, `hur` high with slopes 1:2.
    void Berms(float hul, float hur)
    {
        Section(2);
        m.ChannelSectionBL(1, 1, 1, 1) = 3.0f;
        m.ChannelSectionBR(1, 1, 1, 1) = 3.0f;
        m.ChannelSectionHUL(1, 1, 1, 1) = hul;
        m.ChannelSectionHUR(1, 1, 1, 1) = hur;
        m.ChannelSectionUL(1, 1, 1, 1) = 2.0f;
        m.ChannelSectionUR(1, 1, 1, 1) = 2.0f;
    }

    // Routes the flows through RoutingStep and returns the levels of steps 1..n.
    std::vector<double> Levels(const std::vector<double>& flows)
    {
        const int n = static_cast<int>(flows.size());
        m.PondStepCount(1, 1) = n;
        m.RiverFlow.growLast(n);
        for (int j = 1; j <= n; ++j) m.RiverFlow(1, 1, j) = flows[static_cast<std::size_t>(j - 1)];
        RoutingStep(m);
        std::vector<double> out;
        for (int j = 1; j <= n; ++j) out.push_back(m.RiverLevelAtStep(1, 1, j));
        return out;
    }

    Model m;
};

TEST_F(RoutingStepTest, SingleSectionGivesTheUniformFlowDepthAboveTheBed)
{
    Section(1);
    // Bank-full: A0 = 2 x 2 + 2 x 4 / 2 = 8, P0 = 2 + 2 sqrt(2) x 2 = 7.6568542,
    // Q0 = (8 / 0.03) x (8 / P0)^(2/3) x (1/1000)^0.5 = 8.6828401 m3/s.
    // Depths with A = 2h + h^2, P = 2 + 2 sqrt(2) h: Q = 2 at h = 0.925666, Q = 5 at 1.510911,
    // Q = 0.5 at 0.419994; above Q0 the step ends at the bank top, unrounded; no flow gives the bed.
    const std::vector<double> got = Levels({2.0, 5.0, 0.5, 10.0, 0.0});
    EXPECT_NEAR(got[0], 5.9256, kTolLevel);
    EXPECT_NEAR(got[1], 6.5109, kTolLevel);
    EXPECT_NEAR(got[2], 5.4199, kTolLevel);
    EXPECT_EQ(got[3], 7.0);
    EXPECT_NEAR(got[4], 5.0, kTolLevel);
}

TEST_F(RoutingStepTest, CompoundSectionWithEqualBanksFloodsBothBermsAboveTheBanks)
{
    // Upper parts 1.5 m: D2 = HUR = 1.5 (HR + HUR is not above HL + HUL).
    // Second zone: A = A0 + (2 + 2 + 2 + 3 + 3) y + (2 + 2) y^2 / 2, P = P0 + 6 + 2 sqrt(5) y;
    // Q1 at y = 1.5: A1 = 8 + 18 + 4.5 = 30.5, P1 = 13.6568542 + 6.7082039 = 20.3650581,
    // Q1 = 42.0844227 m3/s.
    // Q = 20 at y = 0.752885 (level 5 + 2 + 0.7528), Q = 40 at y = 1.440045 (5 + 3.4400);
    // Q = 5 stays in the main channel (5 + 1.5109); above Q1 the bank top 5 + 2 + 1.5.
    Berms(1.5f, 1.5f);
    const std::vector<double> got = Levels({20.0, 40.0, 5.0, 50.0});
    EXPECT_NEAR(got[0], 7.7528, kTolLevel);
    EXPECT_NEAR(got[1], 8.4400, kTolLevel);
    EXPECT_NEAR(got[2], 6.5109, kTolLevel);
    EXPECT_EQ(got[3], 8.5);
}

TEST_F(RoutingStepTest, CompoundSectionWithUnequalBanksEndsAtTheTopOfItsLastZone)
{
    // Right bank 1.5 m (the lower), left 2 m: H1 = 1.5, D2 = 0.5.
    m.ChannelSectionHR(1, 1, 1, 1) = 1.5f;
    // Upper tops: left 2 + 1 = 3, right 1.5 + 2 = 3.5: D3 = 3 - 0.5 - 1.5 = 1.0, three zones,
    // the top of the last at 5 + 1.5 + 0.5 + 1.0.
    Berms(1.0f, 2.0f);
    EXPECT_EQ(Levels({1000.0})[0], 8.0);
    // Right upper part only 0.3 m: its top 1.8 lies below the higher bank 2.0 (D3 = -0.2), so the
    // section has two zones and the bank top is 5 + 1.5 + 0.5.
    Berms(1.0f, 0.3f);
    EXPECT_EQ(Levels({1000.0})[0], 7.0);
}

TEST_F(RoutingStepTest, CoordinateSectionSearchesAboveItsLowestPoint)
{
    // Trapezoid of points (0, 103) (2, 100) (4, 100) (6, 103): bottom 2 m at 100 m, sides 2 across
    // for 3 up. Q = 3 m3/s at the depth with A = 2h + (2/3) h^2, P = 2 + 2 h sqrt(1 + 4/9):
    // h = 1.258454, so the level is 100 + 1.2584.
    Section(3);
    m.ChannelSectionPointCount(1, 1, 1, 1) = 4.0f;
    m.ChannelSectionX.growLast(4);
    m.ChannelSectionY.growLast(4);
    const float xs[] = {0.0f, 2.0f, 4.0f, 6.0f}, ys[] = {103.0f, 100.0f, 100.0f, 103.0f};
    for (int k = 1; k <= 4; ++k) {
        m.ChannelSectionX(1, 1, 1, 1, k) = xs[k - 1];
        m.ChannelSectionY(1, 1, 1, 1, k) = ys[k - 1];
    }
    m.RiverBedLevel(1, 1) = 0.0f;  // not the base of a coordinate section
    const std::vector<double> got = Levels({3.0, 0.0});
    EXPECT_NEAR(got[0], 101.2584, kTolLevel);
    EXPECT_NEAR(got[1], 100.0, kTolLevel);
}

TEST_F(RoutingStepTest, UnknownShapeClearsTheLevels)
{
    Section(0);
    m.PondStepCount(1, 1) = 2;
    m.RiverLevelAtStep.growLast(2);
    m.RiverLevelAtStep(1, 1, 1) = 9.0;
    m.RiverLevelAtStep(1, 1, 2) = 9.0;
    m.RiverFlow.growLast(2);
    RoutingStep(m);
    EXPECT_EQ(m.RiverLevelAtStep(1, 1, 1), 0.0);
    EXPECT_EQ(m.RiverLevelAtStep(1, 1, 2), 0.0);
}

TEST_F(RoutingStepTest, FineRoundFactorRoundsTheFoundLevel)
{
    // Bed 5.00005 m (a single: 5.0000501), depth 0.9256: 5.9256501 rounds to 5.9257 with a factor
    // of 10000 and to 5.9256501 with 10000000.
    Section(1);
    m.RiverBedLevel(1, 1) = 5.00005f;
    EXPECT_NEAR(Levels({2.0})[0], 5.9257, kTolLevel);
    m.FineRoundFactor = 10000000;
    EXPECT_NEAR(Levels({2.0})[0], 5.9256501, kTolLevel);
}

TEST_F(RoutingStepTest, SecondSectionLeavesNothingBehind)
{
    // A (single section), B (compound section), A again: A comes out identical.
    Section(1);
    const std::vector<double> a = Levels({2.0, 5.0, 10.0});
    Berms(1.5f, 1.5f);
    EXPECT_NE(Levels({2.0, 5.0, 10.0}), a);
    Section(1);
    EXPECT_EQ(Levels({2.0, 5.0, 10.0}), a);
}

TEST(SectionFunctions, PerimeterAndAreaOfAPolylineBelowALevel)
{
    const std::vector<float> x = {0.0f, 2.0f, 4.0f, 6.0f}, y = {3.0f, 0.0f, 0.0f, 3.0f};
    // Level 1.5: the falling side crosses at x = 1 and adds sqrt(1 + 2.25) = 1.8027756 and
    // 1 x 1.5 / 2 = 0.75; the bottom 2 and 2 x 1.5 = 3; the rising side again 1.8027756 and 0.75.
    // P = 5.6055513 -> 5.60555, A = 4.5.
    EXPECT_NEAR(SectionWettedPerimeter(1.5, x, y, 4), 5.60555, 1e-12);
    EXPECT_NEAR(SectionFlowArea(1.5, x, y, 4), 4.5, 1e-12);
    // A level touching the horizontal bottom exactly counts it as dry.
    EXPECT_EQ(SectionWettedPerimeter(0.0, x, y, 4), 0.0);
    EXPECT_EQ(SectionFlowArea(0.0, x, y, 4), 0.0);
    // The polyline is not closed: only the first three points, the right side is missing.
    EXPECT_NEAR(SectionWettedPerimeter(1.5, x, y, 3), 3.80278, 1e-12);
    EXPECT_NEAR(SectionFlowArea(1.5, x, y, 3), 3.75, 1e-12);
}

}  // namespace
}  // namespace kelvo
