// The fixed figures of the river conditions screen: every line and caption inside the picture at
// the sizes the screen gives them, the three captions of the pond-and-river figure, and the guide's
// outline of nine lines through ten points labelled in order below the outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "report/canvas/pagecanvas.h"
#include "report/figures/riversketches.h"

namespace kelvo::report {
namespace {

struct Drawn {
    std::vector<TextOp> texts;
    std::vector<ShapeOp> shapes;
};

template <class Draw>
Drawn DrawOn(double w, double h, Draw draw)
{
    FixedPitchMetrics metrics;
    RecordingCanvas canvas(metrics);
    draw(canvas, w, h);
    Drawn d;
    for (const auto& op : canvas.document().pages.at(0)) {
        if (const auto* t = std::get_if<TextOp>(&op)) d.texts.push_back(*t);
        else d.shapes.push_back(std::get<ShapeOp>(op));
    }
    return d;
}

// Every corner of every shape and every caption's box lies within w × h.
void ExpectInside(const Drawn& d, double w, double h)
{
    FixedPitchMetrics metrics;
    for (const ShapeOp& s : d.shapes) {
        ASSERT_NE(s.kind, ShapeOp::Circle);
        for (std::size_t k = 0; k + 1 < s.coords.size(); k += 2) {
            EXPECT_GE(s.coords[k], 0);
            EXPECT_LE(s.coords[k], w);
            EXPECT_GE(s.coords[k + 1], 0);
            EXPECT_LE(s.coords[k + 1], h);
        }
    }
    for (const TextOp& t : d.texts) {
        EXPECT_GE(t.x, 0) << t.text;
        EXPECT_LE(t.x + metrics.width(t.text, t.font), w) << t.text;
        EXPECT_GE(t.y, 0) << t.text;
        EXPECT_LE(t.y + metrics.height(t.font), h) << t.text;
    }
}

struct Size {
    double w, h;
};
constexpr Size kSizes[] = {{6120, 1620}, {2400, 900}};

TEST(RiverInfluenceSketch, ThreeCaptionsAndEverythingInside)
{
    for (const Size& size : kSizes) {
        const Drawn d = DrawOn(size.w, size.h, DrawRiverInfluenceSketch);
        std::vector<std::string> captions;
        for (const TextOp& t : d.texts) captions.push_back(t.text);
        EXPECT_EQ(captions, (std::vector<std::string>{kRiverSketchPond, kRiverSketchChannel, kRiverSketchOrifice}));
        ExpectInside(d, size.w, size.h);
        // the pond's caption on the left half, the river's on the right
        EXPECT_LT(d.texts[0].x, size.w / 2);
        EXPECT_GT(d.texts[1].x, size.w / 2);
    }
}

TEST(SectionOrderGuide, NineLinesThroughTenPointsLabelledInOrder)
{
    const double w = 1620, h = 1440;
    const Drawn d = DrawOn(w, h, DrawSectionOrderGuide);
    const auto points = SectionOrderGuidePoints(w, h);
    ASSERT_FALSE(d.shapes.empty());
    const ShapeOp& outline = d.shapes.front();
    ASSERT_EQ(outline.kind, ShapeOp::Polyline);
    EXPECT_EQ(outline.coords.size(), 20u);  // ten points: nine lines
    // point 1 the top of the left bank, the bed lowest in the middle, point 10 the right top
    EXPECT_LT(points[0].first, points[9].first);
    for (std::size_t k = 1; k < points.size(); ++k) EXPECT_GT(points[k].first, points[k - 1].first) << k;
    const double bed = std::max_element(points.begin(), points.end(), [](auto& a, auto& b) { return a.second < b.second; })->second;
    EXPECT_EQ(points[4].second, bed);
    EXPECT_EQ(points[5].second, bed);
    ASSERT_EQ(d.texts.size(), 10u);
    for (std::size_t k = 0; k < d.texts.size(); ++k) {
        EXPECT_EQ(d.texts[k].text, std::to_string(k + 1));
        EXPECT_GT(d.texts[k].y, points[k].second) << k;  // on the ground side, below its point
    }
    ExpectInside(d, w, h);
}

}  // namespace
}  // namespace kelvo::report
