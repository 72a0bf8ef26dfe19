// Side-weir overflow per metre: the no-flow cases, the three weir states with their limits, back-
// flow, and the worked values of the coefficient sets.
#include "core/routing/lateraloverflow.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "core/routing/twotankrouting.h"

namespace kelvo::lateral {
namespace {

// Loads the coefficients of one case into a fresh model and reads them back, so no set carries
// over from an earlier call.
WeirCoefficients SetOf(int16_t coefCase)
{
    auto m = std::make_unique<Model>();
    WeirCoefficientSet(*m, coefCase);
    return LoadedWeirCoefficients(*m);
}

TEST(LateralOverflow, StatesAndLimits)
{
    const double sqrt196 = std::sqrt(19.6);
    struct Case {
        const char* what;
        int16_t coefCase;
        // Levels in m: channel, pond, weir crest, channel bed. Crest minus bed is the weir height
        // that case 1 needs.
        OverflowAt at;
        double expected;
    };
    // At h2/h1 = 2/3 the submerged formula would give 1.0072 against 1.0064 for the complete one,
    // a gap well above the 2e-5 tolerance, so the row pins which side owns the limit.
    const Case cases[] = {
        {"below the weir", 4, {11, 9, 1000, 8}, 0},
        {"channel at the crest", 4, {10, 10.5f, 10, 9}, 0},
        {"crest above both", 4, {9.5f, 9.8f, 10, 9}, 0},
        {"channel and pond level", 4, {10.5f, 10.5f, 10, 9}, 0},
        {"case 4, head 0.5, pond below the crest", 4, {10.5f, 9, 10, 9}, 0.35 * 0.5 * std::sqrt(9.8)},
        {"case 1, head 0.5, weir 1 m", 1, {10.5f, 9, 10, 9}, 0.425 * 0.5 * std::sqrt(9.8)},
        {"back-flow, complete", 4, {9.8f, 10.5f, 10, 9}, -0.35 * 0.5 * std::sqrt(9.8)},
        {"case 4 at h2/h1 = 2/3: complete", 4, {10.75f, 10.5f, 10, 9}, 0.35 * 0.75 * std::sqrt(19.6 * 0.75)},
        {"case 4 above 2/3: submerged", 4, {10.75f, 10.625f, 10, 9}, 0.91 * 0.625 * std::sqrt(19.6 * 0.125)},
        // case 1, h1 0.5, h2 0.325 (r 0.65, between 0.6 and 0.7): C (1.018 - 0.03 r) h1 sqrt(2g h1)
        {"case 1 incomplete", 1, {10.5f, 10.325f, 10, 9}, (0.31 + 0.23 * 0.5) * (1.018 - 0.03 * 0.65) * 0.5 * sqrt196 * std::sqrt(0.5)},
    };
    for (const Case& c : cases) {
        // Reset for each case, since a crest at the bed would reuse whatever is left here.
        double coefficient = 0;
        EXPECT_NEAR(LateralOverflowDischarge(c.at, SetOf(c.coefCase), coefficient, -7), c.expected, 2e-5) << c.what;
    }
}

TEST(LateralOverflow, APondFloorAtTheCrestKeepsTheOverflowComplete)
{
    // h2/h1 = 0.7 / 0.75 = 0.93, above the 2/3 limit: submerged 0.6306 without the flag, complete
    // 1.0064 with it.
    OverflowAt at{10.75f, 10.7f, 10, 9};
    double coefficient = 0;
    const float drowned = LateralOverflowDischarge(at, SetOf(4), coefficient, 0);
    at.pondFloorAtCrest = true;
    const float complete = LateralOverflowDischarge(at, SetOf(4), coefficient, 0);
    EXPECT_NEAR(complete, 0.35 * 0.75 * std::sqrt(19.6 * 0.75), 2e-5);
    EXPECT_LT(drowned, complete);
}

TEST(LateralOverflow, ACrestAtTheBedReusesTheLastCoefficient)
{
    // Differs from the 0.425 that head 0.5 gives on a 1 m weir, so reuse and recalculation can be
    // told apart. With no weir height, head over height has no value.
    double coefficient = 0.5;
    const float q = LateralOverflowDischarge(OverflowAt{10.5f, 9, 10, 10}, SetOf(1), coefficient, 0);
    EXPECT_NEAR(q, 0.5 * 0.5 * std::sqrt(9.8), 2e-5);
    EXPECT_EQ(coefficient, 0.5);
    LateralOverflowDischarge(OverflowAt{10.5f, 9, 10, 9}, SetOf(1), coefficient, 0);
    EXPECT_NEAR(coefficient, 0.425, 1e-6);  // a weir 1 m high sets it anew
}

}  // namespace
}  // namespace kelvo::lateral
