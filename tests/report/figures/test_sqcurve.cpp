// The S~Q curves on a picture box: three polylines in their colours through every point, the
// grid lines with their labels inside the box, a flat table drawn on a 2 mm range, none without
// points.
#include "report/figures/sqcurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "report/canvas/pagecanvas.h"

namespace kelvo::report {
namespace {

constexpr double kW = 5000, kH = 5000;

std::vector<SqPoint> Linear(double slope)
{
    std::vector<SqPoint> points;
    for (int i = 0; i < 40; ++i) {
        const double q = 5.0 * i;
        points.push_back({q, slope * q, 0, slope * q});
    }
    return points;
}

TEST(SqCurves, ThreeCurvesThroughEveryPointAndGridLabelsInsideTheBox)
{
    FixedPitchMetrics metrics;
    RecordingCanvas canvas(metrics);
    DrawSqCurves(canvas, Linear(0.1), kW, kH);  // S 0 .. 19.5 mm
    std::vector<Rgb> curves;
    std::vector<std::string> labels;
    for (const DrawOp& op : canvas.document().pages.at(0)) {
        if (const auto* s = std::get_if<ShapeOp>(&op)) {
            for (double c : s->coords) {
                EXPECT_GE(c, -5);
                EXPECT_LE(c, kW);
            }
            if (s->kind == ShapeOp::Polyline) {
                curves.push_back(s->pen);
                EXPECT_EQ(s->coords.size(), 80u);
                // the first point at the lower left corner of the plotting area, the last at the upper right
                EXPECT_DOUBLE_EQ(s->coords[0], 200);
                EXPECT_DOUBLE_EQ(s->coords[78], kW - 200);
            }
        } else if (const auto* t = std::get_if<TextOp>(&op)) {
            labels.push_back(t->text);
            EXPECT_GE(t->x, 0) << t->text;
            EXPECT_LE(t->y + metrics.height(t->font), kH) << t->text;
        }
    }
    EXPECT_EQ(curves, (std::vector<Rgb>{{0, 0, 0}, {0, 255, 0}, {255, 0, 0}}));
    // S lines 0, 2, .. 18 (RoundEven(19.5 / 2 + 0.9001) = 11: up to 20), Q lines 20 .. 180
    const std::vector<std::string> expected = {"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20",
                                               "20", "40", "60", "80", "100", "120", "140", "160", "180"};
    EXPECT_EQ(labels, expected);
}

TEST(SqCurves, AFlatTableGetsATwoMillimetreRangeAndNoPointsDrawNothing)
{
    FixedPitchMetrics metrics;
    RecordingCanvas flat(metrics);
    DrawSqCurves(flat, Linear(0), kW, kH);
    int polylines = 0;
    for (const DrawOp& op : flat.document().pages.at(0))
        if (const auto* s = std::get_if<ShapeOp>(&op); s && s->kind == ShapeOp::Polyline) {
            ++polylines;
            for (std::size_t i = 1; i < s->coords.size(); i += 2) EXPECT_TRUE(std::isfinite(s->coords[i]));
        }
    EXPECT_EQ(polylines, 3);

    RecordingCanvas none(metrics);
    DrawSqCurves(none, {}, kW, kH);
    EXPECT_TRUE(none.document().pages.empty() || none.document().pages.at(0).empty());
}

}  // namespace
}  // namespace kelvo::report
