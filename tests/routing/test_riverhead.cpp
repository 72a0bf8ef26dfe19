// The three river head formulas: sluice gate with friction, submerged orifice (table routing) and
// the Mie formula, against hand-computed discharges.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/routing/riverhead.h"
#include "tests/routing/pond_fixture.h"

namespace kelvo {
namespace {

constexpr double kTolQ = 1e-6;    // m3/s, formulas 1 and 3 (double intermediates, single inputs)
constexpr double kTolQ4 = 1e-12;  // m3/s, formula 2 results are on the 0.0001 grid

class RiverHeadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture::SizeOnePond(m);
        m.RoundFactor4 = 10000;
        m.FlowRoundFactor = 10000;
        m.MieFlowFormula = 0;
    }

    // A gate in `slot`: width 1 m, opening 0.5 m, C1, C2 1.8, conduit 20 m with n 0.015 and an
    // entrance loss of 0.5.
    void SetGate(int slot, int16_t kind, double level, double c1, float m2 = 0.0f)
    {
        m.OutletRtShape(1, 1, slot, 1) = kind;
        m.OutletRtLevel(1, 1, slot, 1) = level;
        m.OutletRtBL(1, 1, slot, 1) = 1.0f;
        m.OutletRtDL(1, 1, slot, 1) = 0.5f;
        m.OutletRtC1(1, 1, slot, 1) = c1;
        m.OutletRtC2(1, 1, slot, 1) = 1.8f;
        m.OutletRtM2(1, 1, slot, 1) = m2;
        m.OutletRtOrificeLen(1, 1, slot, 1) = 20.0;
        m.OutletRtRoughness(1, 1, slot, 1) = 0.015f;
        m.OutletRtEntryLoss(1, 1, slot, 1) = 0.5f;
    }

    Model m;
};

struct HeadCase {
    const char* name;
    double H, R;      // pond and river level (m)
    double expected;  // m3/s
};

TEST_F(RiverHeadTest, SluiceGateWithFrictionInEachBranch)
{
    // Orifice at 10.0 m (facility 1). Friction loss coefficient fr = 2 x 9.8 x L n^2 / Rh^(4/3),
    // without a square root; 2 x 9.8 x 20 x 0.015^2 = 0.0882.
    SetGate(1, kOutletRectOrifice, 10.0, 0.6);
    const std::vector<HeadCase> cases = {
        // h1 = 1.0 > h2 = 0.8 > D = 0.5: h' = 0.5, Rh = 0.5 / 2.0 = 0.25, fr = 0.0882 / 0.25^(4/3)
        // = 0.0882 / 0.1574901 = 0.5600351, K = 2.0600351; Q = 1 x 0.5 x sqrt(19.6 x 0.2 / K)
        // = 0.5 x 1.3794493 = 0.6897246 (with sqrt(fr) it would be 0.6602077)
        {"drowned on both sides", 11.0, 10.8, 0.6897246},
        // D = 0.5 >= h1 = 0.4 > h2 = 0.1: Rh = 0.4 / 1.8, fr = 0.6552674, K = 2.1552674;
        // Q = (2 x 0.6 / 3) x 1 x sqrt(19.6) x 0.3^1.5 + 1 x 0.1 x sqrt(19.6 x 0.3 / K)
        //   = 0.4 x 4.4271887 x 0.1643168 + 0.1 x 1.6517283 = 0.2909845 + 0.1651728 = 0.4561572
        {"opening not filled on the pond side", 10.4, 10.1, 0.4561572},
        // h1 = 1.0 > D = 0.5 > h2 = 0.3: Rh = 0.25, K = 2.0600351; d = 0.7, d1 = 0.5;
        // Q = (2 x 0.6 / 3) x 1 x 4.4271887 x (0.7^1.5 - 0.5^1.5) + 1 x 0.3 x sqrt(19.6 x 0.7 / K)
        //   = 1.7708755 x (0.5856620 - 0.3535534) + 0.3 x 2.5807462 = 0.4110403 + 0.7742239
        {"filled on the pond side only", 11.0, 10.3, 1.1852494},
        // h2 = D = 0.5 exactly: the drowned form, Q = 0.5 x sqrt(19.6 x 0.5 / 2.0600351) = 1.0905504
        {"river at the top of the opening", 11.0, 10.5, 1.0905504},
        {"pond at the river level", 10.8, 10.8, 0.0},
        {"pond below the river level", 10.7, 10.9, 0.0},
    };
    for (const HeadCase& c : cases) EXPECT_NEAR(SluiceGateDischarge(m, 1, c.H, c.R), c.expected, kTolQ) << c.name;
}

// The discharge rises with the pond through the top of the opening (the free part of the not
// filled opening and of the filled one take the same coefficient), and with the river just above
// the sill it is near the free opening's weir C2 BL h^1.5.
TEST_F(RiverHeadTest, SluiceGateRisesWithThePondThroughTheTopOfTheOpening)
{
    SetGate(1, kOutletRectOrifice, 10.0, 0.6);
    constexpr double kRiver = 10.05, kStep = 0.01;  // m
    double last = 0;
    for (double H = kRiver + kStep; H <= 10.9; H += kStep) {
        const double q = SluiceGateDischarge(m, 1, H, kRiver);
        EXPECT_GE(q, last) << H;
        last = q;
    }
    // the pond 0.3 m above a river 1 mm over the sill: the free weir 1.8 x 0.3^1.5 = 0.2958 within
    // the 2 % that (2/3) 0.6 sqrt(19.6) = 1.771 lies below 1.8, and the submerged part's 0.0007
    const double nearFree = SluiceGateDischarge(m, 1, 10.301, 10.001), free = 1.8 * std::pow(0.3, 1.5);
    EXPECT_NEAR(nearFree, free, 0.02 * free);
}

TEST_F(RiverHeadTest, SluiceGateWithoutAPositiveHydraulicRadiusHasNoFriction)
{
    // Facility 1 at -1.0 m, trapezoidal weir (slope 1:1) at 0.0 m. Its depth is taken as
    // h = H - Lf + L1 = 0.8 - 0 - 1 = -0.2: T = 0.6, P = 1 + 0.6 + 2 sqrt(0.08) = 2.1656854,
    // Rh = 1.6 x -0.2 / 2 / P = -0.0738796 <= 0, so fr = 0 and K = 1.5.
    // h1 = 0.8 > D = 0.5 > h2 = 0.2: Q = (2 x 0.6 / 3) x 4.4271887 x (0.6^1.5 - 0.3^1.5)
    //   + 1 x 0.2 x sqrt(19.6 x 0.6 / 1.5) = 1.7708755 x (0.4647580 - 0.1643168) + 0.2 x 2.8
    //   = 0.5320440 + 0.56 = 1.0920440
    SetGate(1, kOutletRectOrifice, -1.0, 0.6);
    SetGate(2, kOutletTrapWeir, 0.0, 0.6, 1.0f);
    const double q = SluiceGateDischarge(m, 2, 0.8, 0.2);
    EXPECT_TRUE(std::isfinite(q));
    EXPECT_NEAR(q, 1.0920440, kTolQ);
}

TEST_F(RiverHeadTest, SubmergedOrificeComparesTheHeightAboveFacilityOneWithTheLimits)
{
    // Facility 1 at 10.0 m, the gate (slot 2) at 10.5 m: sill offset 0.5, weir limit
    // 1.2 x 0.5 + 0.5 = 1.1, orifice limit 1.8 x 0.5 + 0.5 = 1.4 (above facility 1); top 11.0 m.
    // River at 10.7 m (between sill and top): Qa = 0.3 sqrt(19.6 (H - 10.7)),
    // Qb = 0.3 sqrt(19.6 (H - 10.85)), hm = 10.7 + 0.3 / 2, each rounded to 0.0001.
    SetGate(1, kOutletRectOrifice, 10.0, 0.6);
    SetGate(2, kOutletRectOrifice, 10.5, 0.6);
    const std::vector<HeadCase> cases = {
        // H - L1 = 0.9 <= 1.1: Qa = 0.3 x sqrt(3.92) = 0.5939697 -> 0.5940 (comparing H = 10.9
        // itself with the limits would give Qb = 0.2970)
        {"weir side", 10.9, 10.7, 0.5940},
        // H - L1 = 1.3: Qa = 0.3 sqrt(11.76) = 1.0288 , Qb = 0.3 sqrt(8.82) = 0.8910;
        // 1.0288 + (1.3 - 1.1) x (0.8910 - 1.0288) / 0.3 = 0.9369333 -> 0.9369
        {"transition", 11.3, 10.7, 0.9369},
        // H - L1 = 1.4: Qb = 0.3 sqrt(19.6 x 0.55) = 0.9850
        {"orifice side", 11.4, 10.7, 0.9850},
    };
    for (const HeadCase& c : cases)
        EXPECT_NEAR(SubmergedOrificeDischarge(m, 2, c.H, c.R), c.expected, kTolQ4) << c.name;
    EXPECT_NEAR(m.RtSillOffset, 0.5, 1e-12);
    EXPECT_NEAR(m.RtWeirLimit, 1.1, 1e-12);
    EXPECT_NEAR(m.RtOrificeLimit, 1.4, 1e-12);
}

TEST_F(RiverHeadTest, SubmergedOrificeIsContinuousAtBothLimits)
{
    SetGate(1, kOutletRectOrifice, 10.0, 0.6);
    SetGate(2, kOutletRectOrifice, 10.5, 0.6);
    const double eps = 1e-9;  // m
    const double R = 10.7;
    // at the weir limit (H = 11.1): Qa = 0.3 sqrt(19.6 x 0.4) = 0.8400; just above it the line
    // starts at Qa
    EXPECT_NEAR(SubmergedOrificeDischarge(m, 2, 11.1, R), 0.8400, kTolQ4);
    EXPECT_NEAR(SubmergedOrificeDischarge(m, 2, 11.1 + eps, R), 0.8400, 1e-4);
    // at the orifice limit (H = 11.4) the line ends at Qb = 0.9850; just below it too
    EXPECT_NEAR(SubmergedOrificeDischarge(m, 2, 11.4, R), 0.9850, kTolQ4);
    EXPECT_NEAR(SubmergedOrificeDischarge(m, 2, 11.4 - eps, R), 0.9850, 1e-4);
}

TEST_F(RiverHeadTest, SubmergedOrificeUnderARiverAboveTheTopIsOneFormula)
{
    // River at 11.05 m, above the top 11.0 m: Qa = Qb = 0.3 sqrt(19.6 (H - 11.05)) in the weir
    // (H - L1 = 1.1), transition (1.25) and orifice (1.5) ranges alike.
    SetGate(1, kOutletRectOrifice, 10.0, 0.6);
    SetGate(2, kOutletRectOrifice, 10.5, 0.6);
    const std::vector<HeadCase> cases = {
        {"weir range", 11.1, 11.05, 0.2970},         // 0.3 sqrt(0.98) = 0.2969848
        {"transition range", 11.25, 11.05, 0.5940},  // 0.3 sqrt(3.92) = 0.5939697
        {"orifice range", 11.5, 11.05, 0.8910},      // 0.3 sqrt(8.82) = 0.8909545
    };
    for (const HeadCase& c : cases)
        EXPECT_NEAR(SubmergedOrificeDischarge(m, 2, c.H, c.R), c.expected, kTolQ4) << c.name;
}

TEST_F(RiverHeadTest, MieFormulaIsAFreeWeirBelowTheTopAndAnOrificeAbove)
{
    // Facility 1 at 0.0 m, the gate (slot 2, C1 code 9) at 0.5 m: top' = 0.5 + 0.5 - 0 = 1.0.
    SetGate(1, kOutletRectOrifice, 0.0, 0.6);
    SetGate(2, kOutletRectOrifice, 0.5, 9.0);
    m.MieFlowFormula = kMieFormulaOn;
    // H = 0.9 <= 1.0: 0.6 sqrt(9.8) x 1 x (0.9 - 0.6)^1.5 = 1.8782971 x 0.1643168 = 0.3086357
    EXPECT_NEAR(MieRiverDischarge(m, 2, 0.9, 0.6), 0.3086357, kTolQ);
    // H = 1.5 > 1.0: X = 0.9 / 0.5 = 1.8, C = 0.61 + 0.08 x 0.3 = 0.634;
    // Q = 1 x 0.634 x 0.5 x sqrt(19.6 x 0.9) = 0.317 x 4.2 = 1.3314
    EXPECT_NEAR(MieRiverDischarge(m, 2, 1.5, 0.6), 1.3314, kTolQ);
    m.RiverHeadFormula = kRiverHeadMie;
    EXPECT_EQ(RiverHeadDischarge(m, 2, 1.5, 0.6), MieRiverDischarge(m, 2, 1.5, 0.6));
}

TEST_F(RiverHeadTest, MieFormulaComparesTheHeightAboveFacilityOneWithTheTop)
{
    // The same gate with the whole pond 10 m higher: facility 1 at 10.0 m, the gate at 10.5 m,
    // top' = 10.5 + 0.5 - 10.0 = 1.0 (a height). H = 10.9 is 0.9 m above facility 1, below the top
    // of the opening: the free weir, 0.6 sqrt(9.8) x 1 x (10.9 - 10.6)^1.5 = 0.3086357, as at 0 m.
    SetGate(1, kOutletRectOrifice, 10.0, 0.6);
    SetGate(2, kOutletRectOrifice, 10.5, 9.0);
    m.MieFlowFormula = kMieFormulaOn;
    EXPECT_NEAR(MieRiverDischarge(m, 2, 10.9, 10.6), 0.3086357, kTolQ);
    EXPECT_NEAR(MieRiverDischarge(m, 2, 11.5, 10.6), 1.3314, kTolQ);
}

TEST_F(RiverHeadTest, GateCoefficientIsC1UnlessTheMieStandardCodesIt)
{
    SetGate(1, kOutletRectOrifice, 0.0, 0.6);
    SetGate(2, kOutletRectOrifice, 0.5, 9.0);
    EXPECT_DOUBLE_EQ(RiverGateCoefficient(m, 1, 1.5, 0.6), 0.6);
    m.MieFlowFormula = kMieFormulaOn;
    EXPECT_DOUBLE_EQ(RiverGateCoefficient(m, 1, 1.5, 0.6), 0.6);
    // coded C1 9.0: the Mie coefficient of X = 0.9 / 0.5 = 1.8, 0.634
    EXPECT_NEAR(RiverGateCoefficient(m, 2, 1.5, 0.6), 0.634, 1e-6);
    m.RiverHeadFormula = kRiverHeadNone;
    EXPECT_EQ(RiverHeadDischarge(m, 2, 1.5, 0.6), 0.0);
}

}  // namespace
}  // namespace kelvo
