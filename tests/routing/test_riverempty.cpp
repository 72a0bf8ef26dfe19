// When a pond the river acts on ends its run after the rain: at its empty level, or held by the river
// within the tolerance of it once nothing flows, or held higher by a river that no longer changes;
// never while water comes in or goes out, nor while the river only pauses.
#include <gtest/gtest.h>

#include <vector>

#include "core/routing/pondempty.h"
#include "tests/routing/pond_fixture.h"

namespace kelvo {
namespace {

TEST(RiverPondEmpty, EndsOnlyWhereNothingCanChange)
{
    struct Case {
        const char* what;
        RiverPondStep step;
        bool empty;
    };
    const std::vector<Case> cases = {
        {"at the empty level", {0.0, 0.01, 10.0, 10.0, false}, true},
        {"inflow at the empty level", {0.1, 0.0, 10.0, 10.0, false}, false},
        {"held 2 mm above the sill", {0.0, 0.0, 10.002, 10.0, false}, true},
        {"still draining 2 mm above the sill", {0.0, 0.001, 10.002, 10.0, false}, false},
        {"held 0.5 m above the sill by a river that pauses", {0.0, 0.0, 10.5, 10.0, false}, false},
        {"held 0.5 m above the sill by a river that stays", {0.0, 0.0, 10.5, 10.0, true}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(RiverPondEmpty(c.step), c.empty) << c.what;
}

TEST(RiverPondEmpty, TheRiverIsSteadyOnlyWhenItKeepsItsLevelToTheLastStep)
{
    Model model;
    Model& m = fixture::SizeOnePond(model);
    m.PondStepCount(1, 1) = 8;
    m.RiverLevelAtStep.growLast(8);
    const std::vector<double> river = {11.0, 10.8, 10.6, 10.6, 10.4, 10.5, 10.5, 10.5};  // steps 1..8
    for (int k = 1; k <= 8; ++k) m.RiverLevelAtStep(1, 1, k) = river[static_cast<std::size_t>(k - 1)];
    EXPECT_FALSE(RiverSteadyFrom(m, 1, 1, 4));  // 10.6 at steps 3 and 4, then it falls again
    EXPECT_FALSE(RiverSteadyFrom(m, 1, 1, 6));  // 10.4 -> 10.5
    EXPECT_TRUE(RiverSteadyFrom(m, 1, 1, 7));   // 10.5 from step 6 to the last
    EXPECT_TRUE(RiverSteadyFrom(m, 1, 1, 8));
    EXPECT_FALSE(RiverSteadyFrom(m, 1, 1, 1));  // no step before
}

}  // namespace
}  // namespace kelvo
