// The normal-distribution helpers of the probability-rainfall tool against the exact distribution.
#include <gtest/gtest.h>

#include <cmath>

#include "core/calc/ritnormal.h"

namespace kelvo {
namespace {

double UpperTail(double z) { return 0.5 * std::erfc(z / std::sqrt(2.0)); }

TEST(RitNormal, UpperTailProbabilityOnBothSidesOfItsTwoForms)
{
    for (double z : {-4.0, -2.5, -1.0, -0.3, 0.0, 0.5, 1.0, 1.645, 2.3, 2.4, 2.6, 3.5, 5.0})
        EXPECT_NEAR(NormalQ(static_cast<float>(z)), UpperTail(z), 1e-5) << "z " << z;
    EXPECT_EQ(NormalQ(20.0f), 0.0f);  // z² beyond 300
    EXPECT_EQ(NormalQ(-20.0f), 1.0f);
}

TEST(RitNormal, VariateOfAnUpperTailProbability)
{
    struct Case {
        double p, z;
    };
    for (const Case c : {Case{0.5, 0.0}, Case{0.05, 1.6448536}, Case{0.002, 2.8781617}, Case{0.9, -1.2815516},
                         Case{0.3, 0.5244005}, Case{0.999, -3.0902323}, Case{0.2, 0.8416212}})
        EXPECT_NEAR(NormalZ(static_cast<float>(c.p)), c.z, 1e-5) << "p " << c.p;
    // Near p = 0.01 (and below 0.001) the rational start is farthest off: one correction leaves
    // about 1.1e-5.
    EXPECT_NEAR(NormalZ(0.01f), 2.3263479, 1.2e-5);
    // A probability a Single cannot take stays finite.
    EXPECT_TRUE(std::isfinite(NormalZ(0.0f)));
    EXPECT_TRUE(std::isfinite(NormalZ(1.0f)));
}

TEST(RitNormal, TrapezoidIntegralsAndTheirInverse)
{
    EXPECT_NEAR(NormalIntegral1(1.0f), 0.8556, 1e-4);
    EXPECT_EQ(NormalIntegral1(-1.0f), NormalIntegral1(1.0f));
    EXPECT_EQ(NormalIntegral1(0.0f), 0.0f);
    EXPECT_NEAR(NormalIntegral2(1.0f), 0.7468, 1e-4);
    EXPECT_NEAR(NormalIntegral2(-1.0f), 0.7468, 1e-4);
    EXPECT_NEAR(NormalQuantile1(0.45f), 1.645, 1e-3);
    EXPECT_NEAR(NormalQuantile1(0.0f), 0.0, 1e-6);
    EXPECT_NEAR(NormalQuantile1(-0.2f), 0.0, 1e-6);  // below the range: towards 0
    EXPECT_NEAR(NormalQuantile1(0.7f), 10.0, 1e-5);  // beyond the integral at 10: towards 10
}

}  // namespace
}  // namespace kelvo
