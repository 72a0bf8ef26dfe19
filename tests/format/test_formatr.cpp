// FormatR pads the formatted number to the mask's width; RightAlignText right-aligns a box's text.
#include "core/format/formatr.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TEST(FormatR, PadsOnTheLeftToTheMaskWidthAndNeverCuts)
{
    struct Case {
        double value;
        const char* mask;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {3.14159, "##0.000", "  3.142"},                  // 7 wide
        {123456.7, "##0.0", "123456.7"},                  // 8 > 5: whole, not cut
        {0, "#0", " 0"},
        {1234.5, "#,###,##0.00", "    1,234.50"},         // the commas count: 12 wide
        {1.005, "0.00", "1.01"},
        {12345, "##0", "12345"},
        {0.5, "#######.#####", "           .5"},          // 13 wide
        {-2.5, "0", "-3"},                                // halves away from zero
        {-3.14159, "##0.000", " -3.142"},
        {-0.4, "#0", " 0"},                               // no sign on a rounded zero
        {1234567890123.4567, "#,###,###,###,##0.000", "1,234,567,890,123.460"},
        {987654321, "#,##0", "987,654,321"},
        {42, "##########0", "         42"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatR(c.value, c.mask), c.expected) << "value " << c.value << " mask " << c.mask;
}

TEST(FormatR, SinglesAndWholeNumbers)
{
    EXPECT_EQ(FormatR(2.675f, "##0.00"), "  2.68");  // a single keeps 7 digits before rounding
    EXPECT_EQ(FormatR(int16_t{7}, "00"), "07");
    EXPECT_EQ(FormatR(int32_t{-1500}, "#,##0"), "-1,500");
}

TEST(FormatR, TextHoldingANumberIsFormattedAsThatNumber)
{
    struct Case {
        const char* text;
        const char* mask;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"3.14159", "##0.000", "  3.142"},
        {"  12  ", "##0.0", " 12.0"},
        {".5", "0.00", "0.50"},
        {"-1.005", "#0.00", "-1.01"},
        {"+2E3", "#,##0", "2,000"},
        // Anything else goes through unchanged, padded like a number.
        {"abc", "##0.0", "  abc"},
        {"", "##0", "   "},
        {"12abc", "##0", "12abc"},
        {"inf", "0", "inf"},
        {"1,000", "0", "1,000"},
        {"0x10", "####", "0x10"},
        {"計算", "##0.0", "   計算"},  // width in characters
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatR(std::string(c.text), c.mask), c.expected) << "text '" << c.text << "'";
}

TEST(RightAlignText, FillsToTheMaximumLength)
{
    struct Case {
        const char* text;
        int maxLength;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"3.142", 10, "     3.142"},
        {"3.142", 0, "3.142"},        // unlimited: unchanged
        {"3.142", 5, "3.142"},
        {"123456.7", 5, "123456.7"},  // longer than the box: unchanged
        {"", 3, "   "},
        {"ｱｲ", 4, "  ｱｲ"},            // counted in characters
    };
    for (const Case& c : cases)
        EXPECT_EQ(RightAlignText(c.text, c.maxLength), c.expected) << "text '" << c.text << "'";
}

}  // namespace
}  // namespace kelvo
