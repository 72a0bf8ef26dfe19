// The graph panel of the simulation picture: the axis scale's divisions and masks, the rainfall and
// time ticks with their labels, the panel's time span, and the stepped rainfall curve.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <variant>
#include <vector>

#include "anim/animgraph.h"
#include "core/model/model.h"
#include "report/canvas/pagecanvas.h"
#include "tests/anim/test_animpicture_scene.h"

namespace kelvo::anim {
namespace {

using report::RecordingCanvas;
using report::ShapeOp;
using report::TextOp;

std::vector<TextOp> Texts(const report::PageDocument& doc)
{
    std::vector<TextOp> out;
    for (const auto& op : doc.pages.at(0))
        if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(*t);
    return out;
}

std::vector<ShapeOp> Lines(const report::PageDocument& doc)
{
    std::vector<ShapeOp> out;
    for (const auto& op : doc.pages.at(0))
        if (const auto* s = std::get_if<ShapeOp>(&op); s && s->kind == ShapeOp::Line) out.push_back(*s);
    return out;
}

TEST(AnimGraph, TheAxisScaleTakesTheSmallestWholeNumberOfDivisionsAboveTheRange)
{
    struct Case {
        double range;
        float tick;
        float divisions;
        const char* rainMask;
        const char* timeMask;
    };
    // 24 and 10 are whole multiples of their division and get one more; the single-precision
    // factors 0.01 and 10 make 150 and 0.5 fit without it.
    const Case cases[] = {
        {35.2, 1.0f, 36, "###0.0", "###0"},   {1.0, 0.1f, 11, "###0.0", "#0.00"},
        {24.0, 1.0f, 25, "###0.0", "###0"},   {6.0, 0.1f, 61, "###0.0", "#0.00"},
        {150.0, 10.0f, 15, "###0.0", "###0"}, {10.0, 1.0f, 11, "###0.0", "###0"},
        {0.5, 0.01f, 50, "###0.0", "#0.00"},  {0.05, 0.001f, 51, "##0.00", "0.000"},
    };
    for (const Case& c : cases) {
        AnimGraphState g;
        g.axisDataRange = c.range;
        g.axisDivisionsGiven = 1;
        grjoken(g, 10000, 900);
        EXPECT_FLOAT_EQ(g.axisTickValue, c.tick) << c.range;
        EXPECT_EQ(g.axisDivisions, c.divisions) << c.range;
        // the division to 0.001 twip of the 900 twips of the rainfall axis, and the axis of them
        EXPECT_NEAR(g.panelDivisionLength, 900.0 / c.divisions, 0.0005) << c.range;
        EXPECT_NEAR(g.axisLength, c.divisions * g.panelDivisionLength, 0.01) << c.range;
        EXPECT_EQ(RainAxisMask(g.axisTickValue), c.rainMask) << c.range;
        EXPECT_EQ(TimeAxisMask(g.axisTickValue), c.timeMask) << c.range;
        // the time axis fits the panel's width instead
        g.axisDivisionsGiven = 0;
        grjoken(g, 10000, 900);
        EXPECT_NEAR(g.panelDivisionLength, 10000.0 / c.divisions, 0.0005) << c.range;
    }
}

TEST(AnimGraph, ARangeOf10000OrMoreKeepsTheLastFactorAndAnUnknownLengthKeepsTheDivisions)
{
    AnimGraphState g;
    g.axisDataRange = 500;  // factor 0.01
    g.axisDivisionsGiven = 1;
    grjoken(g, 10000, 900);
    EXPECT_FLOAT_EQ(g.axisStepFactor, 0.01f);
    g.axisDataRange = 20000;
    grjoken(g, 10000, 900);
    EXPECT_FLOAT_EQ(g.axisStepFactor, 0.01f);
    EXPECT_FLOAT_EQ(g.axisTickValue, 10.0f);
    const float divisions = g.axisDivisions;
    const double length = g.panelDivisionLength;
    g.axisDataRange = 5;
    g.axisDivisionsGiven = 7;
    grjoken(g, 10000, 900);
    EXPECT_EQ(g.axisDivisions, divisions);
    EXPECT_EQ(g.panelDivisionLength, length);
}

// The panel of `frameCount` steps at `deltaT` minutes with the rainfall peak `peak`, drawn.
struct Panel {
    Model m;
    AnimData d;
    AnimLayout l;
    AnimGraphState g;
    report::FixedPitchMetrics metrics;
    report::PageDocument doc;

    Panel(int frameCount, float deltaT, double peak, int mode = kGraphDraw)
    {
        d.deltaT = deltaT;
        l.graphTop = 6000;
        l.printPosX = 9000;
        l.printPosY = 900;
        RecordingCanvas canvas(metrics);
        graphkozi(m, d, l, g, frameCount, peak, mode, mode == kGraphDraw ? &canvas : nullptr);
        doc = canvas.takeDocument();
    }
    // The texts that end at x.
    std::vector<std::string> labels(double x) const
    {
        std::vector<std::string> out;
        for (const TextOp& t : Texts(doc))
            if (std::abs(t.x + metrics.width(t.text, t.font) - x) < 1e-6) out.push_back(t.text);
        return out;
    }
    std::vector<std::string> timeLabels() const
    {
        std::vector<std::string> out;
        for (const TextOp& t : Texts(doc))
            if (t.y == g.graphY0 - 200) out.push_back(t.text);
        return out;
    }
};

TEST(AnimGraph, TheRainfallAxisLabelsEveryTenthTickDownwardsFromTheTimeAxis)
{
    const Panel p(120, 1.0f, 35.2);
    // right-aligned 30 left of the labelled ticks, which reach 50 left of the axis
    EXPECT_EQ(p.labels(500 - 50 - 30), (std::vector<std::string>{"   0.0", "  10.0", "  20.0", "  30.0"}));
    // 37 ticks on the rainfall axis (0..36), drawn leftwards from x = 500
    int ticks = 0;
    for (const ShapeOp& s : Lines(p.doc))
        if (s.coords[0] == 500 && s.coords[1] == s.coords[3] && s.coords[2] < 500) ++ticks;
    EXPECT_EQ(ticks, 37);

    const Panel dry(120, 1.0f, 0.0);  // scaled as 1 mm: 11 divisions of 0.1 mm
    EXPECT_EQ(dry.g.rainTickValue, 0.1f);
    EXPECT_EQ(dry.labels(500 - 50 - 30), (std::vector<std::string>{"   0.0", "   1.0"}));
}

TEST(AnimGraph, TheTimeAxisLabelsEveryFifthTickAboveTheAxis)
{
    // 1441 steps of 1 minute: 24.0 hours, 25 divisions of 1 h, labels every 5 h
    const Panel day(1441, 1.0f, 10);
    EXPECT_DOUBLE_EQ(day.g.panelHours, 24.0);
    EXPECT_EQ(day.g.axisDivisions, 25);
    EXPECT_EQ(day.timeLabels(), (std::vector<std::string>{"   0", "   5", "  10", "  15", "  20", "  25"}));
    // 6 hours: 61 divisions of 0.1 h, labels every half hour with "#0.00"
    const Panel six(360, 1.0f, 10);
    EXPECT_DOUBLE_EQ(six.g.panelHours, 6.0);
    EXPECT_EQ(six.g.axisDivisions, 61);
    const std::vector<std::string> labels = six.timeLabels();
    ASSERT_EQ(labels.size(), 13u);
    EXPECT_EQ(labels.front(), " 0.00");
    EXPECT_EQ(labels[1], " 0.50");
    EXPECT_EQ(labels.back(), " 6.00");
    // 150 hours: 15 divisions of 10 h, labels 0, 50, 100, 150
    const Panel long_(9000, 1.0f, 10);
    EXPECT_EQ(long_.g.axisDivisions, 15);
    EXPECT_EQ(long_.timeLabels(), (std::vector<std::string>{"   0", "  50", " 100", " 150"}));
}

TEST(AnimGraph, TheScalesAloneDrawNothingAndLeaveTheCursorAlone)
{
    const Panel p(1441, 1.0f, 35.2, kGraphScalesOnly);
    EXPECT_TRUE(p.doc.pages.empty() || p.doc.pages.at(0).empty());
    EXPECT_DOUBLE_EQ(p.g.panelHours, 24.0);
    EXPECT_EQ(p.g.axisDivisions, 25);
    EXPECT_FALSE(p.g.cursorVisible);
    EXPECT_EQ(p.l.graphX0, 500);

    const Panel drawn(1441, 1.0f, 35.2);
    EXPECT_TRUE(drawn.g.cursorVisible);
    EXPECT_EQ(drawn.g.cursorX, 500);
    EXPECT_EQ(drawn.g.cursorTop, 6000 + 200);
    EXPECT_EQ(drawn.g.cursorBottom, 6000 + 400 + 900);
}

TEST(AnimGraph, TheRainfallHangsFromTheTimeAxisAsASteppedOutline)
{
    testing::AnimScene scene(testing::AnimScene::Singles({1}));
    report::RecordingCanvas canvas(scene.metrics);
    graphkozi(scene.m, scene.d, scene.l, scene.st.graph, scene.d.frameCount, scene.d.graphRainPeak, kGraphDraw,
              &canvas);
    const AnimGraphState& g = scene.st.graph;
    // 12 steps of 10 minutes: 2 hours in 21 divisions of 0.1 h; one 10-minute value spans 10/6 of one
    EXPECT_EQ(g.axisDivisions, 21);
    EXPECT_NEAR(g.graphStepWidth, g.panelDivisionLength * 10 / 6, 1e-3);
    std::vector<ShapeOp> curve;
    for (const ShapeOp& s : Lines(canvas.document()))
        if (s.pen == report::PaletteColor(9)) curve.push_back(s);
    // two segments per value and the closing one, starting and ending on the time axis
    ASSERT_EQ(curve.size(), 2u * 6 + 1);
    const double y0 = g.graphY0, x0 = 500, w = g.graphStepWidth;
    EXPECT_EQ(curve.front().coords, (std::vector<double>{x0, y0, x0, y0 + g.axisDivisionLength * 10 / 1.0}));
    // the third value, 35.2 mm, lies 35.2 divisions of the rainfall axis below the time axis
    EXPECT_NEAR(curve[5].coords[1], y0 + g.axisDivisionLength * 35.2, 1e-6);
    EXPECT_NEAR(curve[5].coords[2], x0 + 3 * w, 1e-3);
    EXPECT_EQ(curve.back().coords[3], y0);
    EXPECT_NEAR(curve.back().coords[0], x0 + 6 * w, 1e-3);
}

}  // namespace
}  // namespace kelvo::anim
