// The drawing of a coordinate channel section: each axis scaled on its own to the box with its
// margins, the outline open, and nothing drawn for points that span no width or height.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "report/canvas/pagecanvas.h"
#include "report/figures/channelsection.h"

namespace kelvo::report {
namespace {

using Points = std::vector<std::pair<float, float>>;
using Places = std::vector<std::pair<double, double>>;

// (0,10) (0,5) (4,5) (4,10) in 3000 × 2000 twips: sx = 2800/4 = 700, sy = 1900/5 = 380.
TEST(CoordinateSection, FillsTheBoxAxisByAxis)
{
    const Points points = {{0, 10}, {0, 5}, {4, 5}, {4, 10}};
    EXPECT_EQ(CoordinateSectionPlaces(points, 3000, 2000), (Places{{50, 50}, {50, 1950}, {2850, 1950}, {2850, 50}}));
    FixedPitchMetrics metrics;
    RecordingCanvas canvas(metrics);
    EXPECT_TRUE(DrawCoordinateSection(canvas, points, 3000, 2000));
    ASSERT_EQ(canvas.document().pages.size(), 1u);
    EXPECT_EQ(canvas.document().pages[0].size(), 3u);  // open: no line back to the first point
}

TEST(CoordinateSection, NegativeXKeepsRoomUpToZero)
{
    // maxX starts at 0: X −4..−2 spans 4 m, the figure ends halfway across
    const Places places = CoordinateSectionPlaces(Points{{-4, 10}, {-2, 5}}, 3000, 2000);
    ASSERT_EQ(places.size(), 2u);
    EXPECT_DOUBLE_EQ(places[1].first, 2.0 * 700 + 50);
}

TEST(CoordinateSection, NoSpanDrawsNothing)
{
    FixedPitchMetrics metrics;
    for (const Points& points : {Points{{2, 10}, {2, 5}, {2, 7}}, Points{{0, 5}, {3, 5}}, Points{{1, 1}}}) {
        RecordingCanvas canvas(metrics);
        EXPECT_FALSE(DrawCoordinateSection(canvas, points, 3000, 2000));
        EXPECT_TRUE(canvas.document().pages.empty() || canvas.document().pages[0].empty());
    }
}

}  // namespace
}  // namespace kelvo::report
