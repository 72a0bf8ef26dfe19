// The river level of a pond whose outflow the river level acts on: in the picture a dashed line at
// its height on the pond's own scale with its value under "V=", and in the graph panel a second
// curve beside the pond's level with a legend naming both, beyond the time the cursor and the
// curves reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "anim/animgraph.h"
#include "anim/animpicture.h"
#include "anim/animplayback.h"
#include "anim/animpond.h"
#include "tests/anim/animpicturecheck.h"
#include "tests/anim/test_animpicture_scene.h"

namespace kelvo::anim {
namespace {

using report::PaletteColor;
using report::ShapeOp;
using report::TextOp;
using testing::AnimScene;

template <class Op>
std::vector<Op> OpsOf(const std::vector<report::DrawOp>& page)
{
    std::vector<Op> out;
    for (const auto& op : page)
        if (const auto* o = std::get_if<Op>(&op)) out.push_back(*o);
    return out;
}

// The river levels of the scene's flood: 9.0 m at step 1 (below the pond's bottom, 10 m, where the
// orifice sits), then 9.0 + 0.3 t m at step t, to 12.6 m at step 12.
std::vector<double> RiverLevels()
{
    std::vector<double> v;
    for (int t = 1; t <= testing::kSceneSteps; ++t) v.push_back(t == 1 ? 9.0 : 9.0 + 0.3 * t);
    return v;
}

TEST(AnimRiver, ThePictureDrawsTheRiverLevelAtItsHeightOnThePondsScale)
{
    AnimScene scene(AnimScene::Singles({1}));
    scene.river(1, 1, RiverLevels());
    const PondBox b = AnimPondBox(scene.m, scene.l, 1, 1);
    ASSERT_GT(b.Hd, 1000);
    struct Case {
        int frame;
        double river;  // m
        bool line;
        const char* label;
    };
    // the pond's bottom 10 m lies at B - 30, its top 13 m Hd above it; below the bottom only the
    // value is shown
    const Case cases[] = {{1, 9.0, false, "Hr=9.000"}, {4, 10.2, true, "Hr=10.200"}, {10, 12.0, true, "Hr=12.000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const report::PageDocument doc = scene.record({c.frame});
        std::vector<ShapeOp> river;
        for (const ShapeOp& s : OpsOf<ShapeOp>(doc.pages.at(1)))
            if (s.kind == ShapeOp::Line && s.pen == PaletteColor(kRiverLevelColour)) river.push_back(s);
        std::vector<std::string> labels;
        for (const TextOp& t : OpsOf<TextOp>(doc.pages.at(1)))
            if (t.colour == PaletteColor(kRiverLevelColour)) labels.push_back(t.text);
        EXPECT_EQ(labels, std::vector<std::string>{c.label});
        if (!c.line) {
            EXPECT_TRUE(river.empty()) << "a river below the pond's bottom draws no line";
            continue;
        }
        ASSERT_EQ(river.size(), 1u);
        const double y = b.B - 30 - (c.river - 10.0) * b.Hd / 3.0;
        EXPECT_NEAR(river[0].coords[1], y, 1e-6);
        EXPECT_NEAR(river[0].coords[3], y, 1e-6);
        EXPECT_EQ(river[0].coords[0], b.L);
        EXPECT_EQ(river[0].coords[2], b.L + b.W);
        EXPECT_EQ(river[0].penStyle, report::PenStyle::Dash);
    }
    // a pond on which the river does not act draws none
    AnimScene dry(AnimScene::Singles({1}));
    for (const ShapeOp& s : OpsOf<ShapeOp>(dry.record({10}).pages.at(1)))
        EXPECT_NE(s.pen, PaletteColor(kRiverLevelColour));
}

TEST(AnimRiver, TheGraphShowsThePondsLevelAndTheRiverLevelWithTheirLegend)
{
    AnimScene scene(AnimScene::Singles({1}));
    scene.river(1, 1, RiverLevels());
    const std::vector<report::DrawOp> page = scene.record({}).pages.at(0);
    std::vector<ShapeOp> curves;
    for (const ShapeOp& s : OpsOf<ShapeOp>(page))
        if (s.kind == ShapeOp::Polyline) curves.push_back(s);
    ASSERT_EQ(curves.size(), 2u) << "the pond's level and the river level";
    const ShapeOp& pond = curves[0];
    const ShapeOp& river = curves[1];
    EXPECT_EQ(pond.pen, PaletteColor(kPondLevelColour));
    EXPECT_EQ(river.pen, PaletteColor(kRiverLevelColour));
    EXPECT_EQ(river.penStyle, report::PenStyle::Dash);
    ASSERT_EQ(pond.coords.size(), 2u * testing::kSceneSteps);
    ASSERT_EQ(river.coords.size(), 2u * testing::kSceneSteps);
    // each point at its step's time: step t at (t - 1) * 10 minutes on the time axis
    const AnimGraphState& g = scene.st.graph;
    const double hourWidth = g.panelDivisionLength / g.hoursPerDivision;
    for (int t = 1; t <= testing::kSceneSteps; ++t) {
        EXPECT_NEAR(river.coords[2 * (t - 1)], 500 + (t - 1) * 10.0 / 60.0 * hourWidth, 1e-6) << t;
        EXPECT_EQ(river.coords[2 * (t - 1)], pond.coords[2 * (t - 1)]);
    }
    // both on one level scale: equal levels at one height, a higher level higher up; the river's
    // 12.6 m at step 12 lower than the pond's peak of 13 m
    const auto y = [](const ShapeOp& c, int t) { return c.coords[2 * (t - 1) + 1]; };
    EXPECT_LT(y(river, 12), y(river, 2));
    EXPECT_GT(y(river, 12), y(pond, testing::kScenePeakStep)) << "12.6 m below the pond's 13 m";
    const double perMetre = (y(river, 2) - y(river, 12)) / (12.6 - 9.6);
    EXPECT_NEAR(y(pond, 1) - y(pond, testing::kScenePeakStep), 3.0 * perMetre, 1e-6);
    std::vector<std::string> legend;
    for (const TextOp& t : OpsOf<TextOp>(page))
        if (t.text == kPondLevelLegend || t.text == kRiverLevelLegend) legend.push_back(t.text);
    EXPECT_EQ(legend, (std::vector<std::string>{kPondLevelLegend, kRiverLevelLegend}));
}

TEST(AnimRiver, TheCursorStandsOnTheCurvesPointAndTheTimeAxisAtEveryStep)
{
    // one day of 10-minute steps (the axis's divisions of an hour, no tick at most steps' time) and
    // the scene's twelve steps alone (divisions of 0.1 h)
    for (const int frames : {144, testing::kSceneSteps}) {
        SCOPED_TRACE(frames);
        AnimScene scene(AnimScene::Singles({1}));
        scene.d.frameCount = frames;
        scene.river(1, 1, RiverLevels());
        const std::vector<report::DrawOp> page = scene.record({}).pages.at(0);
        const AnimGraphState& g = scene.st.graph;
        const ShapeOp* pond = nullptr;
        std::vector<double> ticks;  // the time ticks, above the time axis, from the start
        for (const auto& op : page)
            if (const auto* s = std::get_if<ShapeOp>(&op)) {
                if (s->kind == ShapeOp::Polyline && !pond) pond = s;
                if (s->kind == ShapeOp::Line && s->coords[0] == s->coords[2] && s->coords[1] == g.graphY0 &&
                    s->coords[3] < g.graphY0)
                    ticks.push_back(s->coords[0]);
            }
        ASSERT_NE(pond, nullptr);
        ASSERT_GE(ticks.size(), 3u);
        for (const int t : {1, testing::kScenePeakStep, testing::kSceneSteps}) {
            SCOPED_TRACE(t);
            const double x = CursorX(scene.d, scene.l, t);
            EXPECT_NEAR(x, pond->coords[2 * (t - 1)], 1e-6) << "the curves' point of the step";
            // the time axis at the step's time, between the ticks it falls between
            const double divisions = (t - 1) * scene.d.deltaT / 60.0 / g.hoursPerDivision;
            const std::size_t k = static_cast<std::size_t>(std::floor(divisions + 1e-9));
            ASSERT_LT(k + 1, ticks.size());
            EXPECT_NEAR(x, ticks[k] + (divisions - k) * (ticks[k + 1] - ticks[k]), 1e-6) << "the time axis";
        }
    }
}

TEST(AnimRiver, TheLegendStandsBeyondTheTimeCursorAndTheCurvesAtEveryFrame)
{
    // one day of 10-minute steps and the scene's twelve steps alone, in the scene's window and the
    // narrowest one: the time axis ends short of the legend and its last tick stands at its end
    for (const int frames : {144, testing::kSceneSteps})
        for (const double width : {testing::kSceneWindowWidth, kAnimMinWindowWidth}) {
            SCOPED_TRACE(std::to_string(frames) + " frames, width " + std::to_string(width));
            AnimScene scene(AnimScene::Singles({1}));
            scene.d.frameCount = frames;
            scene.river(1, 1, RiverLevels());
            ResizeLayout(scene.d, kAnimStateNormal, width, {}, scene.l);
            const std::vector<report::DrawOp> page = scene.record({}).pages.at(0);
            std::vector<double> cursor;
            for (int t = 1; t <= frames; ++t) cursor.push_back(CursorX(scene.d, scene.l, t));
            EXPECT_EQ(testing::LegendFaults(page, scene.metrics, cursor, CursorTop(scene.l), CursorBottom(scene.l)),
                      std::vector<std::string>{});
            const AnimGraphState& g = scene.st.graph;
            double lastTick = 0;
            for (const ShapeOp& s : OpsOf<ShapeOp>(page))
                if (s.kind == ShapeOp::Line && s.coords[0] == s.coords[2] && s.coords[1] == g.graphY0 &&
                    s.coords[3] < g.graphY0)
                    lastTick = std::max(lastTick, s.coords[0]);
            EXPECT_NEAR(lastTick, scene.l.graphX0 + g.axisLength, 1e-6);
            EXPECT_LT(g.axisLength, scene.l.printPosX - 1000) << "room for the legend";
        }
}

}  // namespace
}  // namespace kelvo::anim
