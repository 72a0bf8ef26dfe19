// The rounded running totals of a step's discharges: the form without the chain of divisions gives
// the doubles of the chained form bit for bit, over many generated sets of discharges (rounded to
// 3 or 4 decimals as the facilities' columns are, negative ones, zeros of either sign, values off
// the grid, huge ones, infinities and NaNs) and rounding factors.
#include "core/routing/runningtotals.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/vb/vbmath.h"
#include "tests/routing/dice.h"

namespace kelvo {
namespace {

using fixture::Dice;

struct Terms {
    std::vector<double> q;
    std::vector<bool> counted, flagged;
};

// One set of up to 70 terms (beyond 63 the form falls back on the chain).
Terms MakeTerms(Dice& dice, double columnFactor)
{
    Terms t;
    const int count = dice.chance(0.05) ? dice.whole(60, 70) : dice.whole(0, 13);
    const double scale = std::array<double, 4>{0.01, 1.0, 50.0, 3000.0}[static_cast<std::size_t>(dice.whole(0, 3))];
    for (int k = 0; k < count; ++k) {
        double q = Round5(dice.real(-0.2 * scale, scale), columnFactor);  // a facility's column
        const double odd = dice.real(0.0, 1.0);
        if (odd < 0.05) q = 0.0;
        else if (odd < 0.07) q = -0.0;
        else if (odd < 0.09) q = dice.real(-scale, scale);  // off the grid
        else if (odd < 0.10) q = Round5(dice.real(0.0, 1.0), columnFactor) * 0x1p40;
        else if (odd < 0.105) q = std::numeric_limits<double>::infinity() * (dice.chance(0.5) ? 1.0 : -1.0);
        else if (odd < 0.11) q = std::numeric_limits<double>::quiet_NaN();
        t.q.push_back(q);
        t.counted.push_back(!dice.chance(0.15));
        t.flagged.push_back(dice.chance(0.4));
    }
    return t;
}

TEST(RunningTotals, SameBitsAsTheChainedRounding)
{
    // R: the totals' factor; the columns rounded with the flow factor (4 or 3 decimals) or others
    const std::array<std::array<double, 2>, 7> factors = {{{10000.0, 10000.0},
                                                           {10000.0, 1000.0},
                                                           {1000.0, 1000.0},
                                                           {1000.0, 10000.0},
                                                           {100.0, 3.0},
                                                           {0.0, 1000.0},
                                                           {-10000.0, 10000.0}}};
    Dice dice(20240611);
    int compared = 0;
    for (const auto& [R, columnFactor] : factors) {
        for (int set = 0; set < 20000; ++set) {
            const Terms t = MakeTerms(dice, columnFactor);
            const int count = static_cast<int>(t.q.size());
            auto counted = [&](int k) { return static_cast<bool>(t.counted[static_cast<std::size_t>(k)]); };
            auto flagged = [&](int k) { return static_cast<bool>(t.flagged[static_cast<std::size_t>(k)]); };
            const RunningTotalValues chained = RunningTotalsChained(t.q.data(), count, R, counted, flagged);
            const RunningTotalValues fast = RunningTotals(t.q.data(), count, R, counted, flagged);
            ASSERT_EQ(std::bit_cast<uint64_t>(fast.all), std::bit_cast<uint64_t>(chained.all))
                << "R " << R << " set " << set << ": " << fast.all << " against " << chained.all;
            ASSERT_EQ(std::bit_cast<uint64_t>(fast.flagged), std::bit_cast<uint64_t>(chained.flagged))
                << "R " << R << " set " << set << ": " << fast.flagged << " against " << chained.flagged;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 140000);
}

// The chained form itself: each term rounded into the sum in turn, the flagged sum kept at or
// above 0 after every term, the terms not counted left out of both.
TEST(RunningTotals, ChainedFormRoundsAfterEveryTerm)
{
    const double q[] = {0.00004, 0.00004, -0.0003, 0.5, 0.0012};
    const bool counted[] = {true, true, true, false, true};
    const bool flagged[] = {true, true, true, true, false};
    const RunningTotalValues t = RunningTotalsChained(
        q, 5, 1000.0, [&](int k) { return counted[k]; }, [&](int k) { return flagged[k]; });
    // all: 0 -> 0 -> 0 -> 0 (-0.0003 rounds to 0) -> 0.001; flagged: 0, 0, 0 (kept at 0)
    EXPECT_EQ(t.all, 0.001);
    EXPECT_EQ(t.flagged, 0.0);
    EXPECT_FALSE(std::signbit(t.flagged));
    const RunningTotalValues fast = RunningTotals(
        q, 5, 1000.0, [&](int k) { return counted[k]; }, [&](int k) { return flagged[k]; });
    EXPECT_EQ(fast.all, t.all);
    EXPECT_EQ(fast.flagged, t.flagged);
}

}  // namespace
}  // namespace kelvo
