// The text helpers of the report pages: fitting a number into its mask and taking markers out.
#include <gtest/gtest.h>

#include <string>

#include "core/format/reporttext.h"

namespace kelvo {
namespace {

struct FitCase {
    double value;
    const char* mask;
    const char* text;
};

class FormatFitCases : public ::testing::TestWithParam<FitCase> {};

TEST_P(FormatFitCases, FitsTheMaskWidth)
{
    EXPECT_EQ(FormatFit(GetParam().value, GetParam().mask), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(ReportText, FormatFitCases,
                         ::testing::Values(FitCase{5, "00", "05"},
                                           FitCase{-0.0004, "0.000", "0.000"},  // no negative zero
                                           FitCase{12.3456, "0.00", "12.3"},    // "12.35" loses one decimal, no rounding
                                           FitCase{12345, "000", "12345"},      // no point: longer than the mask
                                           FitCase{-1.5, "0.0", " -1"},         // decimals equal the excess: point dropped
                                           FitCase{123.456, "0.0", "123"},      // too few decimals: integer part alone
                                           FitCase{2.5, "0.00", "2.50"}, FitCase{7, "###0", "   7"}));

TEST(ReportText, RemoveMarker)
{
    EXPECT_EQ(RemoveMarker("Qd=@ 1.2@ ×3", "@ "), "Qd=1.2×3");
    EXPECT_EQ(RemoveMarker("no marker here", "@ "), "no marker here");
    const std::string tail(250, 'x');
    EXPECT_EQ(RemoveMarker("a@ " + tail, "@ "), "a" + std::string(200, 'x'));
    // With twenty occurrences everything after the twentieth is dropped.
    std::string many;
    for (int i = 0; i < 21; ++i) many += std::to_string(i % 10) + "@ ";
    EXPECT_EQ(RemoveMarker(many, "@ "), "01234567890123456789");
}

}  // namespace
}  // namespace kelvo
