// The two pen presets of the report graphs.
#include "core/format/pens.h"

#include <array>
#include <cstdint>

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TEST(PenPresets, ColourAndMonoTablesWithPrinterOrScreenWidth)
{
    const std::array<int32_t, 8> colourColors = {9, 3, 9, 3, 8, 0, 12, 9};
    const std::array<int16_t, 8> colourStyles = {0, 0, 0, 0, 0, 0, 2, 0};
    const std::array<int16_t, 8> monoStyles = {0, 0, 0, 2, 3, 4, 1, 0};

    PenTables pens;
    // A failed assert ends the test here, before the loops index series 1 to 8.
    ASSERT_EQ(pens.PenColor.lbound(), 1);
    ASSERT_EQ(pens.PenColor.ubound(), 8);

    pens.PrinterOutputFlag = 1;
    SetPenSetColor(pens);
    for (int i = 1; i <= 8; ++i) {
        // Series count from 1 but the arrays from 0, so series 7 is checked against
        // colourColors[6], which is 12.
        EXPECT_EQ(pens.PenColor(i), colourColors[i - 1]) << "series " << i;
        EXPECT_EQ(pens.PenStyle(i), colourStyles[i - 1]) << "series " << i;
        // The f suffix matters: a float 0.1 does not equal the double 0.1.
        EXPECT_EQ(pens.PenWidth(i), 0.1f) << "series " << i;  // printer: thin pen
    }

    pens.PrinterOutputFlag = 0;
    // Reusing the filled tables shows that this preset overwrites them: series 1 goes from colour
    // 9 to 0.
    SetPenSetMono(pens);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(pens.PenColor(i), 0) << "series " << i;
        EXPECT_EQ(pens.PenStyle(i), monoStyles[i - 1]) << "series " << i;
        EXPECT_EQ(pens.PenWidth(i), 1.0f) << "series " << i;  // screen: thick pen
    }
}

}  // namespace
}  // namespace kelvo
