// Twips: pixels at 96 dpi and millimetres.
#include <QPoint>
#include <QRect>
#include <gtest/gtest.h>

#include <vector>

#include "gui/twips.h"

namespace kelvo::gui {
namespace {

TEST(Twips, PixelsAtNinetySixDpiRoundToTheNearest)
{
    struct Case {
        double twips;
        int pixels;
    };
    const std::vector<Case> cases = {
        {0, 0},      {15, 1},    {1440, 96},  // one inch is 96 pixels
        {7, 0},      {8, 1},                   // 7/15 = 0.47, 8/15 = 0.53
        {7.5, 1},                              // half a pixel rounds away from 0
        {-8, -1},    {5400, 360}, {9720, 648},
    };
    for (const Case& c : cases) EXPECT_EQ(Twips::ToPixels(c.twips), c.pixels) << c.twips << " twips";
    EXPECT_EQ(Twips::FromPixels(96), 1440);
    EXPECT_EQ(Twips::FromPixels(-2), -30);

    // Each value on its own: 1680 + 7455 = 9135 twips, 112 + 497 = 609 px.
    EXPECT_EQ(Twips::Rect(1680, 6840, 7455, 975), QRect(112, 456, 497, 65));
    EXPECT_EQ(Twips::Point(5400, 3960), QPoint(360, 264));
}

TEST(Twips, MillimetresAreFiftySixPointSevenTwips)
{
    EXPECT_FLOAT_EQ(Twips::MmToTwips(10), 567.0f);
    EXPECT_FLOAT_EQ(Twips::MmToTwips(35), 1984.5f);
    EXPECT_FLOAT_EQ(Twips::TwipsToMm(567), 10.0f);
    // A4 width, 11906 twips: 209.98 mm.
    EXPECT_NEAR(Twips::TwipsToMm(11906), 209.98, 0.005);
    // Worked in double, rounded once: 0.1 mm is the single nearest 5.67.
    EXPECT_EQ(Twips::MmToTwips(0.1f), static_cast<float>(static_cast<double>(0.1f) * 56.7));
}

}  // namespace
}  // namespace kelvo::gui
