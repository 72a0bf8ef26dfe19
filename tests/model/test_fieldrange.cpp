// The ranges of the input fields: inclusive and exclusive bounds, no bound, NaN, and singles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "core/model/fieldrange.h"

namespace kelvo {
namespace {

TEST(NumericRange, InclusiveAndExclusiveBounds)
{
    struct Case {
        NumericRange range;
        double value;
        bool inside;
    };
    const std::vector<Case> cases = {
        {NumericRange::AtLeast(0), 0, true},
        {NumericRange::AtLeast(0), -1e-9, false},
        {NumericRange::Above(0), 0, false},
        {NumericRange::Above(0), 1e-9, true},
        {NumericRange::AtMost(2), 2, true},
        {NumericRange::Below(2), 2, false},
        {NumericRange::Between(0.5, 2), 0.5, true},
        {NumericRange::Between(0.5, 2), 2.0001, false},
        {NumericRange{0, false, 100, false}, 100, false},
        {NumericRange{}, -1e300, true},
        {NumericRange{}, std::nan(""), false},
        // A single compared with a double constant: 0.3f is a little above 0.3 ...
        {NumericRange::AtMost(0.3), static_cast<double>(0.3f), false},
        // ... and equal to the single constant.
        {NumericRange::AtMost(0.3f), static_cast<double>(0.3f), true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].range.contains(cases[i].value), cases[i].inside) << "case " << i;
}

}  // namespace
}  // namespace kelvo
