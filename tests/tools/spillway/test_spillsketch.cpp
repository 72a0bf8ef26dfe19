// The sketches of the spillway and weir screens' second diagram: each draws its names and shapes
// inside the picture at the screens' sizes and at a smaller one, the marks read from the top down
// (EL, the freeboard, the flood level in the water, H, the crest), and the drain tower's
// side-length caption stands under its plan.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "report/canvas/pagecanvas.h"
#include "tools/spillway/spillsketch.h"

namespace kelvo::gui {
namespace {

struct Drawn {
    report::FixedPitchMetrics metrics;
    report::RecordingCanvas canvas{metrics};
    const std::vector<report::DrawOp>& ops() const { return canvas.document().pages.at(0); }
    // The first text `text` (its top left and size).
    const report::TextOp& text(std::string_view text) const
    {
        for (const auto& op : ops())
            if (const auto* t = std::get_if<report::TextOp>(&op); t && t->text == text) return *t;
        throw std::runtime_error("no text " + std::string(text));
    }
    double middle(std::string_view name) const { return text(name).y + metrics.height(text(name).font) / 2; }
    // The shapes filled with the water's colour.
    std::vector<report::ShapeOp> water() const
    {
        std::vector<report::ShapeOp> out;
        for (const auto& op : ops())
            if (const auto* s = std::get_if<report::ShapeOp>(&op);
                s && s->brushStyle == report::BrushStyle::Solid && s->brush == report::PaletteColor(11))
                out.push_back(*s);
        return out;
    }
};

enum class Kind { Overflow, Tower };

void Draw(Drawn& d, Kind kind, const char* flood, double w, double h)
{
    if (kind == Kind::Overflow) DrawOverflowSketch(d.canvas, flood, w, h);
    else DrawDrainTowerSketch(d.canvas, flood, w, h);
}

TEST(SpillSketch, EachDrawsItsNamesAndShapesInsideThePicture)
{
    struct Case {
        Kind kind;
        const char* flood;
        double w, h;
        std::multiset<std::string> texts;
    };
    const std::multiset<std::string> overflow = {"L", "H", "余裕", "EL", "越流頂"};
    const std::multiset<std::string> tower = {"H", "余裕", "EL"};
    const Case cases[] = {
        {Kind::Overflow, "HHWL", kSpillSketchWidth, kSpillSketchHeight, overflow},
        {Kind::Overflow, "HWL", kSpillSketchWidth, kSpillSketchHeight, overflow},
        {Kind::Overflow, "HHWL", 1800, 1100, overflow},
        {Kind::Tower, "HHWL", kSpillSketchWidth, kSpillSketchHeight, tower},
        {Kind::Tower, "HHWL", 1900, 1000, tower},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flood) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
        Drawn d;
        Draw(d, c.kind, c.flood, c.w, c.h);
        std::multiset<std::string> texts;
        for (const auto& op : d.ops()) {
            if (const auto* t = std::get_if<report::TextOp>(&op)) {
                texts.insert(t->text);
                EXPECT_GE(t->x, 0) << t->text;
                EXPECT_LE(t->x + d.metrics.width(t->text, t->font), c.w) << t->text;
                EXPECT_GE(t->y, 0) << t->text;
                EXPECT_LE(t->y + d.metrics.height(t->font), c.h) << t->text;
            } else {
                const auto& s = std::get<report::ShapeOp>(op);
                for (std::size_t i = 0; i + 1 < s.coords.size(); i += 2) {
                    EXPECT_GE(s.coords[i], 0);
                    EXPECT_LE(s.coords[i], c.w);
                    EXPECT_GE(s.coords[i + 1], 0);
                    EXPECT_LE(s.coords[i + 1], c.h);
                }
            }
        }
        std::multiset<std::string> expected = c.texts;
        expected.insert(c.flood);
        EXPECT_EQ(texts, expected);
    }
}

TEST(SpillSketch, TheMarksReadFromTheTopDown)
{
    for (const Kind kind : {Kind::Overflow, Kind::Tower}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Drawn d;
        Draw(d, kind, "HHWL", kSpillSketchWidth, kSpillSketchHeight);
        // EL over the freeboard over H; the flood level's name in the water, whose top is the
        // flood level between the freeboard and H
        EXPECT_LT(d.middle("EL"), d.middle("余裕"));
        EXPECT_LT(d.middle("余裕"), d.middle("H"));
        const std::vector<report::ShapeOp> water = d.water();
        ASSERT_EQ(water.size(), 1u);
        const double surface = water[0].coords[1], depth = water[0].coords[3];
        EXPECT_LT(d.middle("余裕"), surface);
        EXPECT_GT(d.middle("H"), surface);
        const report::TextOp& flood = d.text("HHWL");
        EXPECT_GT(flood.y, surface);
        EXPECT_LT(flood.y + d.metrics.height(flood.font), depth);
        if (kind == Kind::Overflow) {
            EXPECT_LT(d.middle("L"), surface);         // the width mark above the notch
            EXPECT_GT(d.middle("越流頂"), d.middle("H"));  // the crest under the water
        }
    }
}

TEST(SpillSketch, TheSideLengthCaptionStandsUnderThePlan)
{
    const double w = kSpillSketchWidth, h = kSpillSketchHeight;
    Drawn d;
    DrawDrainTowerSketch(d.canvas, "HHWL", w, h);
    // the plan is the first square drawn
    const report::ShapeOp* plan = nullptr;
    for (const auto& op : d.ops())
        if (const auto* s = std::get_if<report::ShapeOp>(&op); s && s->kind == report::ShapeOp::Rect && !plan) plan = s;
    ASSERT_TRUE(plan);
    const double left = plan->coords[0], right = plan->coords[2], bottom = plan->coords[3];
    EXPECT_DOUBLE_EQ(right - left, bottom - plan->coords[1]);
    const SpillSketchBox caption = DrainTowerSideCaption(w, h);
    EXPECT_GT(caption.top, bottom);
    EXPECT_LE(caption.top + caption.height, h);
    EXPECT_GE(caption.left, 0);
    EXPECT_NEAR(caption.left + caption.width / 2.0, (left + right) / 2, 1);
    EXPECT_LT(caption.left + caption.width, w * 0.42);  // clear of the section
}

}  // namespace
}  // namespace kelvo::gui
