// The drawing of a coordinate channel section: each axis scaled on its own to the box with its
// margins, the outline open, and nothing drawn for points that span no width or height.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <variant>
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
    // a channel with a sloping bank each side: sx = 2800/7 = 400, sy = 1900/2 = 950; point 1 at
    // 50/50 from the left and top, the bed 50 above the bottom, point 4 150 from the right
    EXPECT_EQ(CoordinateSectionPlaces(Points{{0, 10}, {2, 8}, {5, 8}, {7, 10}}, 3000, 2000),
              (Places{{50, 50}, {850, 1950}, {2050, 1950}, {2850, 50}}));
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

// The explanatory figures: every caption inside its box and apart from the others.
TEST(ChannelFigures, CaptionsInsideAndApart)
{
    struct Case {
        const char* name;
        std::function<void(DrawSurface&, double, double)> draw;
        double w, h;
    };
    const Case cases[] = {
        {"single", [](DrawSurface& s, double w, double h) { DrawSectionShapeSketch(s, false, w, h); }, 5520, 780},
        {"compound", [](DrawSurface& s, double w, double h) { DrawSectionShapeSketch(s, true, w, h); }, 2340, 900},
        {"constant plan", [](DrawSurface& s, double w, double h) { DrawChannelPlanSketch(s, true, w, h); }, 6000, 3000},
        {"start section", [](DrawSurface& s, double w, double h) { DrawStartSectionSketch(s, w, h); }, 3360, 1140},
        {"irregular plan", [](DrawSurface& s, double w, double h) { DrawChannelPlanSketch(s, false, w, h); }, 6000, 3000},
    };
    struct Box {
        double x1, y1, x2, y2;
    };
    for (const Case& c : cases) {
        FixedPitchMetrics metrics;
        RecordingCanvas canvas(metrics);
        c.draw(canvas, c.w, c.h);
        std::vector<Box> boxes;
        for (const auto& op : canvas.document().pages.at(0)) {
            if (const auto* t = std::get_if<TextOp>(&op)) {
                const Box b{t->x, t->y, t->x + metrics.width(t->text, t->font), t->y + metrics.height(t->font)};
                EXPECT_GE(b.x1, 0) << c.name << " " << t->text;
                EXPECT_LE(b.x2, c.w) << c.name << " " << t->text;
                EXPECT_GE(b.y1, 0) << c.name << " " << t->text;
                EXPECT_LE(b.y2, c.h) << c.name << " " << t->text;
                for (const Box& o : boxes)
                    EXPECT_TRUE(b.x2 <= o.x1 || o.x2 <= b.x1 || b.y2 <= o.y1 || o.y2 <= b.y1) << c.name << " " << t->text;
                boxes.push_back(b);
            }
        }
        EXPECT_FALSE(boxes.empty()) << c.name;
    }
}

}  // namespace
}  // namespace kelvo::report
