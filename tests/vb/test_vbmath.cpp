// Int is floor, conversions round half to even, and the two rounding forms differ at the half.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kelvo
