// The probability-rainfall graphs' pen presets: the colour and black presets of entries 1..5, the
// entries they leave alone, and the round trip through the model's pen tables.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "core/model/model.h"
#include "report/figures/ritpens.h"

namespace kelvo::report {
namespace {

TEST(RitPens, PresetsDifferOnlyInTheirColours)
{
    RitPens pens;
    pens.colours[5] = 7;  // entries 6 and 7 are the presets' to keep
    pens.styles[6] = 2;
    SetRitPenColour(pens);
    EXPECT_EQ(pens.colours, (std::array<int32_t, 7>{0, 10, 9, 12, 13, 7, 0}));
    EXPECT_EQ(pens.styles, (std::array<int16_t, 7>{0, 1, 2, 3, 4, 0, 2}));
    SetRitPenMono(pens);
    EXPECT_EQ(pens.colours, (std::array<int32_t, 7>{0, 0, 0, 0, 0, 7, 0}));
    EXPECT_EQ(pens.styles, (std::array<int16_t, 7>{0, 1, 2, 3, 4, 0, 2}));
    EXPECT_EQ(pens.colour(0), 0);  // outside 1..7: black, solid
    EXPECT_EQ(pens.style(8), 0);
}

TEST(RitPens, ModelTablesFollowThePrintChoice)
{
    Model m;
    EXPECT_EQ(RitPensOf(m), RitPens{});  // 0 until a preset has run
    SetRitPensForPrint(m, false);
    EXPECT_EQ(RitPensOf(m).colour(3), 0);
    EXPECT_EQ(RitPensOf(m).style(5), 4);
    // the screens load the colour preset again after a black report
    SetRitPenColour(m);
    EXPECT_EQ(m.RitPenColor(3), 9);
    EXPECT_EQ(m.RitPenColor(4), 12);
    SetRitPensForPrint(m, true);
    EXPECT_EQ(RitPensOf(m).colour(5), 13);
}

}  // namespace
}  // namespace kelvo::report
