// Int is floor, conversions round half to even, and the two rounding forms differ at the half.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "core/vb/vbmath.h"

namespace kelvo {
namespace {

TEST(VbMath, IntIsFloorAlsoForNegatives)
{
    EXPECT_EQ(Int(12.345), 12);
    EXPECT_EQ(Int(-0.5), -1);
    EXPECT_EQ(Int(-2.0), -2);
    EXPECT_EQ(Int(0.0), 0);
}

// Int must give std::floor's bits for every double: signed zeros, the edges of whole numbers,
// the range where every double is whole, denormals, infinities and NaNs.
TEST(VbMath, IntMatchesFloorBitForBit)
{
    const auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
    // A NaN comes back as it is, a signalling one included: the library's floor may quiet it (the
    // Clang build's does), so a NaN is compared with itself.
    const auto check = [&](double x) {
        const double expected = std::isnan(x) ? x : std::floor(x);
        if (bits(Int(x)) == bits(expected)) return true;
        ADD_FAILURE() << std::hexfloat << "x=" << x << " (0x" << std::hex << bits(x) << ") Int=" << Int(x)
                      << " expected=" << expected << " (0x" << bits(expected) << ")";
        return false;
    };
    constexpr double lim = std::numeric_limits<double>::max();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double tricky[] = {
        0.0, 0.3, 0.5, 1.0, 1.5, 2.0, std::nextafter(1.0, 0.0), std::nextafter(1.0, 2.0),
        0x1p52 - 1, 0x1p52 - 0.5, 0x1p52, 0x1p52 + 1, 0x1p53, 0x1p53 + 2, 0x1p63, 0x1p64, 0x1p100, lim,
        std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(), 1e-300, 1e300,
        4503599627370495.5, 2147483647.5, 2147483648.0, 9223372036854774784.0, inf,
    };
    for (double v : tricky) {
        check(v);
        check(-v);
    }
    for (uint64_t nan : {0x7ff8000000000000ull, 0x7ff0000000000001ull, 0x7ff4000000000123ull,
                         0xfff8000000000000ull, 0xfff0000000000001ull, 0x7fffffffffffffffull}) {
        check(std::bit_cast<double>(nan));
    }

    // A million random doubles: raw bit patterns, values within +-1e6, and whole numbers with their
    // neighbours on either side.
    std::mt19937_64 rng(20261217);
    std::uniform_real_distribution<double> near(-1e6, 1e6);
    std::uniform_int_distribution<int64_t> whole(-(int64_t{1} << 53), int64_t{1} << 53);
    int failures = 0;
    for (int i = 0; i < 1000000 && failures < 10; ++i) {
        double x;
        switch (i % 3) {
        case 0: x = std::bit_cast<double>(rng()); break;
        case 1: x = near(rng); break;
        default: {
            const double w = static_cast<double>(whole(rng) >> (rng() % 54));
            x = (i & 4) ? w : std::nextafter(w, (i & 8) ? inf : -inf);
        }
        }
        if (!check(x)) ++failures;
    }
}

TEST(VbMath, WholeNumberConversionRoundsHalfToEven)
{
    struct Case { double x; int expect; };
    for (Case c : {Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{0.5, 0}, Case{1.5, 2},
                   Case{2.5000001, 3}, Case{-1.4, -1}}) {
        EXPECT_EQ(CInt(c.x), c.expect) << c.x;
        EXPECT_EQ(CLng(c.x), c.expect) << c.x;
    }
    EXPECT_THROW(CInt(32767.5), VbOverflow);  // rounds to 32768
    EXPECT_EQ(CInt(-32768.4), -32768);
    EXPECT_THROW(CLng(3e9), VbOverflow);
}

TEST(VbMath, RoundingFormsDifferOnlyJustBelowTheHalf)
{
    // 1.23449995 * 1000 + 0.5001 = 1235.00005 -> 1.235; with + 0.5 it stays 1.234.
    EXPECT_DOUBLE_EQ(Round5001(1.23449995, 1000), 1.235);
    EXPECT_DOUBLE_EQ(Round5(1.23449995, 1000), 1.234);
    EXPECT_DOUBLE_EQ(Round5001(1.2345, 1000), 1.235);
    EXPECT_DOUBLE_EQ(Round5(1.2346, 1000), 1.235);
    EXPECT_DOUBLE_EQ(Round5001(-0.0004, 1000), 0.0);   // Int(-0.4 + 0.5001) = 0
    EXPECT_DOUBLE_EQ(Round5(-0.0006, 1000), -0.001);   // Int(-0.6 + 0.5) = -1
}

// The whole counts the rounding forms divide back, at the .0005 boundaries and below zero.
TEST(VbMath, CountFormsGiveTheWholeCountOfEachRoundingForm)
{
    struct Case {
        double x;
        double by5001, by5;  // Int(x * 1000 + 0.5001), Int(x * 1000 + 0.5)
    };
    const Case cases[] = {
        {1.2345, 1235, 1235},       // exactly on the half (1234.5 in double)
        {1.23449995, 1235, 1234},   // just below the half: only + 0.5001 carries it up
        {1.2344, 1234, 1234},
        {0.0, 0, 0},
        {-0.0004, 0, 0},            // Int(-0.4 + 0.5001), Int(-0.4 + 0.5)
        {-0.0005, 0, 0},            // the negative half goes up, to zero
        {-0.0006, -1, -1},
        {-1.2346, -1235, -1235},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Thousandths5001(c.x), c.by5001) << c.x;
        EXPECT_EQ(Thousandths5(c.x), c.by5) << c.x;
        EXPECT_EQ(Count5001(c.x, 1000.0), c.by5001) << c.x;
        EXPECT_EQ(Count5(c.x, 1000.0), c.by5) << c.x;
        // each count, divided by the factor, is the rounding form itself, bit for bit
        EXPECT_EQ(Count5001(c.x, 1000.0) / 1000.0, Round5001To3(c.x)) << c.x;
        EXPECT_EQ(Count5(c.x, 1000.0) / 1000.0, Round5To3(c.x)) << c.x;
    }
    EXPECT_EQ(Count5(2.25, 10.0), 23);       // another factor: 22.5 + 0.5
    EXPECT_EQ(Count5001(-2.25, 10.0), -22);  // -22.5 + 0.5001
}

// The single form takes x * F in single precision: 0.0014999f * 1000 is 1.49990001 in double but
// 1.49989998 as a single, which + 0.5001 leaves below 2.
TEST(VbMath, SingleCountFormRoundsTheSingleProduct)
{
    EXPECT_EQ(Count5001f(0.0014999f, 1000.0f), 1);
    EXPECT_EQ(Count5001(static_cast<double>(0.0014999f), 1000.0), 2);
    EXPECT_EQ(Count5001f(0.0014999f, 1000.0f) / 1000.0, Round5001fTo3(0.0014999f));
    EXPECT_EQ(Count5001f(-0.0006f, 1000.0f), -1);
    EXPECT_EQ(Count5001f(1.2345f, 10000.0f), 12345);
}

}  // namespace
}  // namespace kelvo
