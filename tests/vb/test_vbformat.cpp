// VbFormat: the old Format function on the masks the program uses.
#include "core/vb/vbformat.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kelvo {
namespace {

struct FormatCase {
    double value;
    const char* mask;
    const char* expected;
};

void ExpectCases(const std::vector<FormatCase>& cases)
{
    for (const FormatCase& c : cases)
        EXPECT_EQ(VbFormat(c.value, c.mask), c.expected) << "value " << c.value << " mask " << c.mask;
}

TEST(VbFormatDigits, ZeroAlwaysShowsHashOnlyWhenSignificant)
{
    ExpectCases({
        {0, "#0", "0"},
        {0, "##0", "0"},
        {7, "00", "07"},
        {42, "00000", "00042"},
        {3, "0", "3"},
        {0.25, "0.0", "0.3"},  // 0.25 is exact in binary: the half goes away from zero
        {3.14159, "0.000", "3.142"},
        {3.14159, "##0.000", "3.142"},
        {0.5, "#0.0", "0.5"},
        {12.3, "#####0.000", "12.300"},
        {1.5, "0.0000000", "1.5000000"},
        {0.05, ".0", ".1"},
        {1.25, ".0", "1.3"},  // integer digits beyond the mask are still shown
    });
}

TEST(VbFormatDigits, IntegerDigitsBeyondTheMaskAreAllShown)
{
    ExpectCases({
        {12345, "##0", "12345"},
        {123456.7, "##0.0", "123456.7"},
        {98765432109.0, "0", "98765432109"},
        {1e20, "0", "100000000000000000000"},
    });
}

TEST(VbFormatRounding, FifteenSignificantDigitsThenHalfAwayFromZero)
{
    ExpectCases({
        // 1.005 is 1.00499999999999989... in binary; 15 digits make it 1.005, which rounds up.
        {1.005, "0.00", "1.01"},
        {2.675, "0.00", "2.68"},
        {0.125, "0.00", "0.13"},
        {2.5, "0", "3"},
        {3.5, "0", "4"},
        {-2.5, "0", "-3"},
        {-1.005, "0.00", "-1.01"},
        {9.9996, "0.000", "10.000"},  // the carry reaches a new integer digit
        {999.95, "#,##0.0", "1,000.0"},
        {0.1 + 0.2, "0.0000000000000000", "0.3000000000000000"},
    });
}

TEST(VbFormatSign, NegativeValuesAndNegativeZero)
{
    ExpectCases({
        {-3.14159, "##0.000", "-3.142"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {-0.5, "#######.#####", "-.5"},
        // A negative value that rounds to zero is shown without a sign.
        {-0.4, "0", "0"},
        {-0.001, "0.00", "0.00"},
        {-0.0, "#0", "0"},
    });
}

TEST(VbFormatGrouping, CommaBetweenIntegerPositionsGroupsByThree)
{
    ExpectCases({
        {1234.5, "#,###,##0.00", "1,234.50"},
        {0, "#,##0", "0"},
        {999, "#,##0", "999"},
        {1000, "#,##0", "1,000"},
        {1234567, "##,###,##0", "1,234,567"},
        {1234567890123.4567, "#,###,###,###,##0.000", "1,234,567,890,123.460"},
        {12345678901234567.0, "#,##0", "12,345,678,901,234,600"},  // 15 digits kept
        {1234, "#0,000", "1,234"},
        {5, "#0,000", "0,005"},  // four "0" positions: at least four digits
        {1234, ",##0", "1234"},  // a comma with no position before it does not group
    });
}

TEST(VbFormatOptionalDecimals, TrailingZerosDropButThePointStays)
{
    ExpectCases({
        {0.5, "#######.#####", ".5"},
        {1234.56789, "#######.#####", "1234.56789"},
        {0.123456, "#######.#####", ".12346"},
        {1.5, "#0.0###", "1.5"},
        {1.23456, "#0.0###", "1.2346"},
        {2, "0.0##", "2.0"},
        {2.125, "0.0##", "2.125"},
        {0.1, "#0.0#####", "0.1"},
        // The old runtime kept the point when no decimal was left.
        {5, "0.##", "5."},
        {0, "#######.#####", "."},
    });
}

TEST(VbFormatLiterals, TextAroundTheDigitsIsCopied)
{
    ExpectCases({
        {12.5, "0.0m", "12.5m"},
        {-3, "(0)", "-(3)"},
    });
}

TEST(VbFormatTypes, SinglesKeepSevenDigitsWholeNumbersAreExact)
{
    // 2.675f is 2.67499995...; as a single it reads 2.675000 and rounds up.
    EXPECT_EQ(VbFormat(2.675f, "0.00"), "2.68");
    EXPECT_EQ(VbFormat(static_cast<double>(2.675f), "0.00"), "2.67");
    EXPECT_EQ(VbFormat(0.1f, "0.0000000000"), "0.1000000000");
    EXPECT_EQ(VbFormat(int16_t{-32768}, "#,##0"), "-32,768");
    EXPECT_EQ(VbFormat(int32_t{2147483647}, "0"), "2147483647");
}

TEST(VbFormatEdges, EmptyMask)
{
    EXPECT_EQ(VbFormat(3.5, ""), "3.5");
    EXPECT_EQ(VbFormat(0.00001, ""), "1E-05");
}

// A value that is not finite is never written as a number: nothing of it on a screen, a
// NonFiniteNumber while a report page is drawn (a NonFiniteRefused scope open), however it is masked.
TEST(VbFormatEdges, ValuesThatAreNotFiniteAreNeverWritten)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {inf, -inf, std::numeric_limits<double>::quiet_NaN()};
    const char* masks[] = {"0", "#,##0.00", "", "Qi=0.000(m3/s)"};
    for (double v : values)
        for (const char* mask : masks) {
            EXPECT_EQ(VbFormat(v, mask), "") << v << " " << mask;
            EXPECT_EQ(VbFormat(static_cast<float>(v), mask), "") << v << " " << mask;
        }
    EXPECT_FALSE(NonFiniteRefused::active());
    {
        const NonFiniteRefused outer;
        {
            const NonFiniteRefused inner = outer;  // a copy holds the scope open too
        }
        ASSERT_TRUE(NonFiniteRefused::active());
        EXPECT_EQ(VbFormat(3.4e38f, "0.0"), "340000000000000000000000000000000000000.0");
        for (double v : values)
            for (const char* mask : masks) {
                EXPECT_THROW(VbFormat(v, mask), NonFiniteNumber) << v << " " << mask;
                EXPECT_THROW(VbFormat(static_cast<float>(v), mask), NonFiniteNumber) << v << " " << mask;
            }
    }
    EXPECT_FALSE(NonFiniteRefused::active());
    EXPECT_EQ(VbFormat(inf, "0"), "");
}

}  // namespace
}  // namespace kelvo
