// The graph panel in the program's fonts at the smallest, the default and a very wide window: every
// text of the panel stands inside the panel's band and inside the video frame cut from the picture,
// clear of every other text and of the axes and their ticks, and the band under the rainfall axis is
// left to the video frames' time caption; the level axis's labels stand a text's height apart and
// name both its ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "anim/animgraph.h"
#include "anim/animlayout.h"
#include "anim/animplayback.h"
#include "anim/videoplan.h"
#include "gui/print/qtmetrics.h"
#include "gui/twips.h"
#include "tests/anim/animpicturecheck.h"
#include "tests/anim/test_animpicture_scene.h"

namespace kelvo::anim {
namespace {

using testing::AnimScene;

// The frames' sizes and the window's client widths: the smallest, the default, and maximised on a
// screen 3840 pixels wide.
constexpr AnimFrameSizes kWindowFrames{2580, 1500};
struct Size {
    const char* name;
    int state;
    double width;
};
constexpr Size kSizes[] = {{"smallest", kAnimStateNormal, kAnimMinWindowWidth},
                           {"default", kAnimStateNormal, 12600},
                           {"maximised", kAnimStateMaximised, 57600}};

struct Box {
    double x1, y1, x2, y2;
};

bool Inside(const Box& b, const Box& outer)
{
    return b.x1 >= outer.x1 && b.y1 >= outer.y1 && b.x2 <= outer.x2 && b.y2 <= outer.y2;
}

// Whether the segment (x1, y1)-(x2, y2) of an axis or a tick (horizontal or vertical) runs into `b`.
bool Crosses(const std::vector<double>& c, const Box& b)
{
    const double lx = std::min(c[0], c[2]), hx = std::max(c[0], c[2]);
    const double ly = std::min(c[1], c[3]), hy = std::max(c[1], c[3]);
    return hx > b.x1 && lx < b.x2 && hy > b.y1 && ly < b.y2;
}

// The faults of the panel drawn at the end of the scene's picture.
std::vector<std::string> PanelFaults(AnimScene& scene)
{
    const gui::QtTextMetrics metrics;
    report::RecordingCanvas canvas(metrics);
    BYOGA(scene.m, scene.d, scene.l, scene.st, canvas);
    const std::vector<report::DrawOp>& page = canvas.document().pages.at(0);
    const AnimLayout& l = scene.l;
    // the frame a video cuts from the picture, and the panel's band in it
    const Box frame{0, 0, VideoEvenSize(gui::Twips::ToPixels(l.pictureWidth)) * 15.0,
                    VideoEvenSize(gui::Twips::ToPixels(l.pictureHeight)) * 15.0};
    const Box band{0, l.graphTop, frame.x2, CursorBottom(l)};
    std::vector<std::string> out;
    if (!Inside(band, frame)) out.push_back("the panel leaves the frame");
    std::vector<std::pair<std::string, Box>> texts;  // each text's box and its glyphs' body
    std::vector<std::vector<double>> axes;
    bool panel = false;
    for (const report::DrawOp& op : page) {
        if (const auto* t = std::get_if<report::TextOp>(&op)) {
            panel = panel || t->text == testing::kGraphFirstText;
            if (!panel) continue;
            const double w = metrics.width(t->text, t->font), h = metrics.height(t->font);
            if (!Inside({t->x, t->y, t->x + w, t->y + h}, band)) out.push_back("outside: " + t->text);
            for (const auto& ink : kelvo::testing::textlayout::InkOf(*t, 1, metrics))
                texts.push_back({t->text, {ink.x1, ink.y1 + h / 10, ink.x2, ink.y2 - h / 10}});
        } else if (const auto* s = std::get_if<report::ShapeOp>(&op)) {
            if (!panel || s->kind != report::ShapeOp::Line) continue;
            if (!Inside({std::min(s->coords[0], s->coords[2]), std::min(s->coords[1], s->coords[3]),
                         std::max(s->coords[0], s->coords[2]), std::max(s->coords[1], s->coords[3])},
                        band))
                out.push_back("a line outside the panel");
            // the axes and their ticks are black; the curves have colours of their own
            if (s->pen == report::PaletteColor(0)) axes.push_back(s->coords);
        }
    }
    // the band under the rainfall axis, right of it, is the video frames' (their time caption)
    const double axisEnd = l.graphTop + 200 + l.printPosY;
    for (const auto& [text, ink] : texts)
        if (text != "R(mm)" && ink.x2 > l.graphX0 && ink.y2 > axisEnd + 1) out.push_back("in the caption band: " + text);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (const auto& a : axes)
            if (Crosses(a, texts[i].second)) {
                out.push_back("on an axis: " + texts[i].first);
                break;
            }
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Box &a = texts[i].second, &b = texts[j].second;
            if (std::min(a.x2, b.x2) - std::max(a.x1, b.x1) > 1 && std::min(a.y2, b.y2) - std::max(a.y1, b.y1) > 1)
                out.push_back("overlap: " + texts[i].first + " / " + texts[j].first);
        }
    }
    return out;
}

TEST(AnimGraphFit, ThePanelStandsWholeInsideTheFrameAtEveryWindowSize)
{
    struct Flood {
        const char* name;
        int frames;     // 10-minute steps
        double peak;    // rainfall peak (mm)
        bool river;     // the river level acts on the graph's pond: its levels and legend too
    };
    // a day with a peak whose last label lies at the axis's end; ten days; a short flood with
    // hundredths of a millimetre; a day under the river
    const Flood floods[] = {{"day", 144, 30.0, false},
                            {"ten days", 1441, 35.2, false},
                            {"short", 30, 0.05, false},
                            {"river", 144, 30.0, true}};
    for (const Size& size : kSizes)
        for (const Flood& f : floods) {
            SCOPED_TRACE(std::string(size.name) + ", " + f.name);
            AnimScene scene(AnimScene::Singles({2, 1}));
            scene.d.frameCount = f.frames;
            scene.d.graphRainPeak = f.peak;
            for (int k = 1; k <= 6; ++k) scene.m.RainSeries(2, 1, k) = f.peak * k / 6;
            if (f.river) scene.river(2, 1, std::vector<double>(testing::kSceneSteps, 11.25));
            ResizeLayout(scene.d, size.state, size.width, kWindowFrames, scene.l);
            EXPECT_EQ(PanelFaults(scene), std::vector<std::string>{});
        }
}

TEST(AnimGraphFit, TheLevelAxissLabelsStandApartAndNameBothEnds)
{
    struct Flood {
        const char* name;
        double pondTop;     // the pond's level runs from 10 m to this and back
        double riverFrom, riverTo;  // the river level rises evenly between these
        const char* foot;   // the axis's foot, a whole metre below both curves
    };
    const Flood floods[] = {{"three metres", 13, 11.25, 11.25, "10.0"},
                            {"four metres", 13, 9.0, 12.6, "9.0"},
                            {"half a metre", 10.6, 10.1, 10.5, "10.0"},
                            {"eleven metres", 13, 2.0, 12.0, "2.0"}};
    const gui::QtTextMetrics metrics;
    for (const Size& size : kSizes)
        for (const Flood& f : floods) {
            SCOPED_TRACE(std::string(size.name) + ", " + f.name);
            AnimScene scene({{testing::PondShape{kPondKindSingle, 10, f.pondTop}}});
            std::vector<double> river;
            for (int t = 0; t < testing::kSceneSteps; ++t)
                river.push_back(f.riverFrom + (f.riverTo - f.riverFrom) * t / (testing::kSceneSteps - 1));
            scene.river(1, 1, river);
            ResizeLayout(scene.d, size.state, size.width, kWindowFrames, scene.l);
            report::RecordingCanvas canvas(metrics);
            BYOGA(scene.m, scene.d, scene.l, scene.st, canvas);
            const double xr = scene.l.graphX0 + scene.l.printPosX, y0 = scene.st.graph.graphY0;
            std::vector<const report::TextOp*> labels;  // the level axis's, from its foot up
            std::vector<double> ticks;                  // its ticks' heights
            for (const report::DrawOp& op : canvas.document().pages.at(0)) {
                if (const auto* t = std::get_if<report::TextOp>(&op);
                    t && t->x > xr && t->y > y0 && t->text != "H(m)" && t->text != "T(hr)")
                    labels.push_back(t);
                if (const auto* l = std::get_if<report::ShapeOp>(&op);
                    l && l->kind == report::ShapeOp::Line && l->coords[0] == xr && l->coords[1] == l->coords[3])
                    ticks.push_back(l->coords[1]);
            }
            ASSERT_GE(labels.size(), 2u);
            ASSERT_GE(ticks.size(), 2u);
            const double h = metrics.height(labels[0]->font);
            for (std::size_t i = 1; i < labels.size(); ++i)
                EXPECT_GE(labels[i - 1]->y - (labels[i]->y + h), h - 1e-6)
                    << labels[i - 1]->text << " / " << labels[i]->text << ": a text's height of room between them";
            // the ends: the foot's value level with the lowest tick, a label level with the highest
            EXPECT_EQ(labels.front()->text.substr(labels.front()->text.find_first_not_of(' ')), f.foot);
            EXPECT_NEAR(labels.front()->y + h / 2, *std::max_element(ticks.begin(), ticks.end()), 1e-6);
            EXPECT_NEAR(labels.back()->y + h / 2, *std::min_element(ticks.begin(), ticks.end()), 1e-6);
            EXPECT_EQ(PanelFaults(scene), std::vector<std::string>{});
        }
}

}  // namespace
}  // namespace kelvo::anim
