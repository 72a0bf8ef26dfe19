// The rain-shape sketches of the rainfall-conditions screen: bars, points and axes as each shape
// wants them.
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "report/canvas/pagecanvas.h"
#include "report/figures/rainsketches.h"

namespace kelvo::report {
namespace {

// The five sketches in the picture's scale (7800 × 600 logical units on 7215 × 835 twips).
TEST(RainShapeSketches, BarsPointsAndAxesAsEachShapeWants)
{
    report::FixedPitchMetrics metrics;
    report::RecordingCanvas canvas(metrics);
    const double w = 7215, h = 835;
    DrawRainShapeSketches(canvas, w, h);
    const auto& ops = canvas.document().pages.at(0);
    std::vector<report::ShapeOp> lines, bars, points;
    for (const auto& op : ops) {
        const auto& shape = std::get<report::ShapeOp>(op);
        if (shape.kind == report::ShapeOp::Line) lines.push_back(shape);
        else if (shape.brush == report::PaletteColor(6)) bars.push_back(shape);
        else points.push_back(shape);
    }
    EXPECT_EQ(lines.size(), 10u);   // two axis lines a sketch
    EXPECT_EQ(bars.size(), 56u);    // 14 bars in each sketch but the Ishiguro one
    EXPECT_EQ(points.size(), 220u); // its two rows of 110 points
    const double sx = w / 7800, sy = h / 600;
    auto expectBar = [&](std::size_t index, double left, double top) {
        EXPECT_NEAR(bars[index].coords[0], left * sx, 1e-9) << index;
        EXPECT_NEAR(bars[index].coords[1], top * sy, 1e-9) << index;
        EXPECT_NEAR(bars[index].coords[2], (left + 80) * sx, 1e-9) << index;
        EXPECT_NEAR(bars[index].coords[3], 580 * sy, 1e-9) << index;
    };
    expectBar(0, 200, 0);                  // front-loaded: bar 1 full height
    expectBar(13, 200 + 13 * 80, 520);     // its bar 14: 40 × 13
    expectBar(14 + 6, 1700 + 6 * 80, 20);  // central: bar 7 the peak, 580 − 560
    expectBar(14 + 7, 1700 + 7 * 80, 80);  // bar 8: 80 × 8 − 560
    expectBar(28 + 13, 3200 + 13 * 80, 20);  // rear-loaded: bar 14, 580 − 560
    expectBar(42 + 9, 6200 + 9 * 80, 480);   // recorded: bar 10, 980 − 500
    expectBar(42 + 13, 6200 + 13 * 80, 240); // bar 14, 60 × 14 − 600
    // the Ishiguro curve: j = 1 at the axis rising, j = 110 of the falling row at the bottom
    const double half = 15;  // a point is two pixels wide
    EXPECT_NEAR(points[0].coords[0] + half, 4700 * sx, 1e-9);
    EXPECT_NEAR(points[0].coords[1] + half, 580 * sy, 1e-9);  // 580 − r(0.05)
    EXPECT_NEAR(points[219].coords[0] + half, (4700 + 550 + 550) * sx, 1e-9);
    EXPECT_NEAR(points[219].coords[1] + half, 580 * sy, 1e-9);
    EXPECT_NEAR(points[2 * 99].coords[1] + half, (580 - 500) * sy, 1e-9);  // j = 100: r(500)
}

}  // namespace
}  // namespace kelvo::report
