// The spillway depth-width graph: the scales of both axes (the width axis long enough for the
// widest point of the table), the frame, ticks and labels, the curve's vertices in whole twips and
// the deep points that start no segment, the required width's mark (its level part only on the
// axis; dotted and black in the printed form, with its legend) and the adopted point's mark.
#include "report/figures/spillwaygraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/canvas/pagecanvas.h"

namespace kelvo::report {
namespace {

TEST(SpillGraphScale, WidthAxisHoldsTheWidestPoint)
{
    const struct {
        double lMax, sx, cx;
    } widths[] = {
        {0, 400, 1},      {6, 400, 1},     {6.25, 400, 1},  {7, 200, 2},   {12, 200, 2},   {12.5, 200, 2},
        {13, 400.0 / 3, 3}, {18.75, 400.0 / 3, 3},
        {18.76, 80, 5},   // the old 133.333 twips a metre would end the axis at 18.75 m
        {23, 80, 5},      // adopted point 3: points 1..23
        {24, 80, 5},      {31.25, 80, 5},
        {32, 40, 10},     // the old 80 would end it at 31.25 m
        {48, 40, 10},     {62.5, 40, 10},  {63, 20, 20},  {-1, 20, 20},
    };
    for (const auto& w : widths) {
        const SpillGraphScale s = SpillGraphScaleFor(w.lMax, 1);
        EXPECT_NEAR(s.twipsPerMetreX, w.sx, 1e-9) << w.lMax;
        EXPECT_EQ(s.labelStepX, w.cx) << w.lMax;
        if (w.lMax >= 0) {
            EXPECT_LE(w.lMax * s.twipsPerMetreX, 2500 + 1e-9) << w.lMax;  // within the 2500-twip axis
        }
    }
    const struct {
        double hMax, sy, cy;
    } depths[] = {{0, 1400, 0.1}, {1, 1400, 0.1}, {1.01, 280, 0.5}, {5, 280, 0.5}, {7, 140, 1},
                  {10, 140, 1},   {20, 70, 2},    {20.5, 28, 5},    {-1, 28, 5}};
    for (const auto& d : depths) {
        const SpillGraphScale s = SpillGraphScaleFor(1, d.hMax);
        EXPECT_NEAR(s.twipsPerMetreY, d.sy, 1e-9) << d.hMax;
        EXPECT_NEAR(s.labelStepY, d.cy, 1e-12) << d.hMax;
    }
}

// A weir's curve: L = i m, H = (Qd / (C i))^(2/3) with Qd 20, C 2: point 1 is 4.642 m deep.
SpillCurve WeirCurve(int adopted)
{
    SpillCurve c;
    for (int i = 1; i <= kSpillCurvePoints; ++i) {
        c.widthM[static_cast<std::size_t>(i - 1)] = static_cast<float>(i);
        c.depthM[static_cast<std::size_t>(i - 1)] = static_cast<float>(std::pow(20.0 / (2.0 * i), 2.0 / 3.0));
    }
    c.adopted = adopted;
    c.rowFirst = std::max(1, adopted - 5);
    c.rowLast = std::min(kSpillCurvePoints, adopted + 20);
    c.requiredWidthM = 6.5f;
    c.availableDepthM = 1.2f;
    return c;
}

struct Drawn {
    std::vector<ShapeOp> lines;
    std::vector<TextOp> texts;
};

Drawn Draw(const SpillCurve& c, bool printed)
{
    FixedPitchMetrics metrics;
    RecordingCanvas canvas(metrics);
    DrawSpillwayGraph(canvas, c, printed);
    Drawn d;
    for (const auto& op : canvas.document().pages.at(0)) {
        if (const auto* s = std::get_if<ShapeOp>(&op)) d.lines.push_back(*s);
        if (const auto* t = std::get_if<TextOp>(&op)) d.texts.push_back(*t);
    }
    return d;
}

bool HasLine(const Drawn& d, double x1, double y1, double x2, double y2)
{
    for (const ShapeOp& s : d.lines)
        if (std::abs(s.coords[0] - x1) < 1e-6 && std::abs(s.coords[1] - y1) < 1e-6 && std::abs(s.coords[2] - x2) < 1e-6 &&
            std::abs(s.coords[3] - y2) < 1e-6)
            return true;
    return false;
}

const TextOp* FindText(const Drawn& d, const std::string& text)
{
    for (const TextOp& t : d.texts)
        if (t.text == text) return &t;
    return nullptr;
}

TEST(DrawSpillwayGraph, FrameTicksAndLabels)
{
    // adopted point 3: points 1..23, Lmax 23 m (80 twips a metre, labels 0..30), Hmax 4.642 m
    const Drawn d = Draw(WeirCurve(3), false);
    EXPECT_TRUE(HasLine(d, 500, 100, 500, 1500));
    EXPECT_TRUE(HasLine(d, 500, 1500, 3000, 1500));
    for (const char* caption : {"L(m)", "H", "(m)"}) ASSERT_NE(FindText(d, caption), nullptr) << caption;
    EXPECT_EQ(FindText(d, "L(m)")->font.pt, 9);
    const std::vector<std::string> xLabels = {"0", "5", "10", "15", "20", "25", "30"};
    for (std::size_t j = 0; j < xLabels.size(); ++j) {
        const TextOp* t = FindText(d, xLabels[j]);
        ASSERT_NE(t, nullptr) << xLabels[j];
        EXPECT_EQ(t->x, 450 + 400.0 * static_cast<double>(j));
        EXPECT_EQ(t->y, 1550);
        EXPECT_TRUE(HasLine(d, 500 + 400.0 * static_cast<double>(j), 1500, 500 + 400.0 * static_cast<double>(j), 1550));
    }
    // depth labels 0.0 .. 5.0 in steps of 0.5
    const TextOp* top = FindText(d, " 5.0");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->y, 1440 - 1400);
    EXPECT_EQ(top->font.pt, 7);
    EXPECT_TRUE(HasLine(d, 500, 1500 - 1400, 450, 1500 - 1400));
}

TEST(DrawSpillwayGraph, CurveVerticesAndDeepPoints)
{
    SpillCurve c = WeirCurve(3);
    const Drawn d = Draw(c, false);
    // 80 twips a metre across, 280 down: point 1 (1 m, 4.642 m) to point 2 (2 m, 2.924 m)
    EXPECT_TRUE(HasLine(d, 580, std::nearbyint(1500 - 280 * 4.6416), 660, std::nearbyint(1500 - 280 * 2.9240)));
    // every curve vertex lies within the frame
    for (const ShapeOp& s : d.lines)
        for (std::size_t k = 0; k + 1 < s.coords.size(); k += 2) {
            EXPECT_LE(s.coords[k], 3000);
            EXPECT_GE(s.coords[k + 1], 100);
        }
    // a point deeper than 10 m starts no segment: 12 m at point 1
    c.depthM[0] = 12;
    c.rowFirst = 2;
    const Drawn deep = Draw(c, false);
    for (const ShapeOp& s : deep.lines) EXPECT_NE(s.coords[0], 580.0);
}

TEST(DrawSpillwayGraph, MarksOnScreenAndPrinted)
{
    SpillCurve c = WeirCurve(8);  // points 3..28: Lmax 28 m (80 twips a metre), Hmax 2.027 m (280)
    const Drawn screen = Draw(c, false);
    // the required width 6.5 m at Ho 1.2 m: x 500 + 520, y 1500 - 336, light red and solid
    const double rx = 1020, ry = 1164;
    ASSERT_TRUE(HasLine(screen, rx, ry, rx, 1500));
    EXPECT_TRUE(HasLine(screen, rx, ry, 500, ry));
    for (const ShapeOp& s : screen.lines)
        if (s.coords[0] == rx && s.coords[1] == ry) {
            EXPECT_EQ(s.pen, PaletteColor(12));
            EXPECT_EQ(s.penStyle, PenStyle::Solid);
        }
    // the adopted point 8 (8 m): black, down to the width axis and across to the depth axis
    const double ax = 500 + 80 * 8, ay = std::nearbyint(1500 - 280 * std::pow(20.0 / 16, 2.0 / 3.0));
    EXPECT_TRUE(HasLine(screen, ax, ay, ax, 1500));
    EXPECT_TRUE(HasLine(screen, ax, ay, 500, ay));
    EXPECT_EQ(FindText(screen, "変曲点 L=  6.500(m)"), nullptr);

    // printed: origin (9500, 4000), the mark black and dotted, the legend
    const Drawn printed = Draw(c, true);
    ASSERT_TRUE(HasLine(printed, 9500 + rx, 4000 + ry, 9500 + rx, 4000 + 1500));
    for (const ShapeOp& s : printed.lines)
        if (s.coords[0] == 9500 + rx && s.coords[1] == 4000 + ry) {
            EXPECT_EQ(s.pen, PaletteColor(0));
            EXPECT_EQ(s.penStyle, PenStyle::Dot);
        }
    const TextOp* legend = FindText(printed, "変曲点 L=  6.500(m)");
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->x, 9500 + 4100);
    EXPECT_EQ(legend->y, 4000 + 900);
    EXPECT_TRUE(HasLine(printed, 9500 + 3500, 5000, 9500 + 4000, 5000));

    // a required width beyond the width axis: only its vertical part
    c.requiredWidthM = 40;
    const Drawn beyond = Draw(c, false);
    EXPECT_TRUE(HasLine(beyond, 500 + 80 * 40, ry, 500 + 80 * 40, 1500));
    EXPECT_FALSE(HasLine(beyond, 500 + 80 * 40, ry, 500, ry));
    // a required width of 0 stands on the depth axis
    c.requiredWidthM = 0;
    EXPECT_TRUE(HasLine(Draw(c, false), 500, ry, 500, 1500));
}

}  // namespace
}  // namespace kelvo::report
