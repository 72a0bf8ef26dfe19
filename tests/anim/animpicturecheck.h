// The legibility check of a recorded simulation picture: every text inside the picture and clear
// of every other text, and the ponds' drawing above the graph panel. A text's ink is each run of
// its non-blank characters, measured with the metrics the picture was drawn with, over the middle
// four fifths of its line height (the glyphs' body: lines set closer than their height, as the
// picture's labels are, do not touch). And the check of the level curves' legend against the time
// cursor and the curves.
#pragma once

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "anim/animgraph.h"
#include "report/canvas/drawsurface.h"
#include "tests/report/textlayout.h"

namespace kelvo::anim::testing {

// The caption with which the graph panel starts drawing: every operation before it is a pond's.
inline constexpr const char* kGraphFirstText = "T(hr)";

// The faults of one recorded page of a picture of `width` x `height` twips whose graph panel
// starts at `graphTop`: "outside: <text>" for a text whose ink leaves the picture, "overlap: <a> /
// <b>" for two texts whose inks overlap, "in the graph: <text or line>" for a pond's drawing
// below graphTop. `graphTop` 0 leaves the last check out (a page of frames, which draws no
// graph panel, is checked with the picture's graphTop all the same).
inline std::vector<std::string> PictureFaults(const std::vector<report::DrawOp>& page,
                                              const report::TextMetrics& metrics, double width, double height,
                                              double graphTop)
{
    using kelvo::testing::textlayout::Ink;
    std::vector<std::string> out;
    std::vector<Ink> inks;
    bool inGraph = false;
    for (const auto& op : page) {
        if (const auto* t = std::get_if<report::TextOp>(&op)) {
            if (t->text == kGraphFirstText) inGraph = true;
            for (Ink ink : kelvo::testing::textlayout::InkOf(*t, 1, metrics)) {
                const double lead = (ink.y2 - ink.y1) / 10;
                ink.y1 += lead;
                ink.y2 -= lead;
                if (ink.x1 < 0 || ink.y1 < 0 || ink.x2 > width || ink.y2 > height) out.push_back("outside: " + t->text);
                if (!inGraph && graphTop > 0 && ink.y2 > graphTop) out.push_back("in the graph: " + t->text);
                inks.push_back(ink);
            }
        } else if (const auto* s = std::get_if<report::ShapeOp>(&op)) {
            // the pictures clearing rectangles span the picture; only lines are the ponds' own
            if (inGraph || graphTop <= 0 || s->kind != report::ShapeOp::Line) continue;
            if (std::max(s->coords[1], s->coords[3]) > graphTop)
                out.push_back("in the graph: line at y " + std::to_string(std::max(s->coords[1], s->coords[3])));
        }
    }
    for (std::size_t i = 0; i < inks.size(); ++i)
        for (std::size_t j = i + 1; j < inks.size(); ++j) {
            const Ink &a = inks[i], &b = inks[j];
            const double dx = std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
            const double dy = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
            if (dx > 1 && dy > 1) out.push_back("overlap: " + a.text + " / " + b.text);
        }
    return out;
}

// The faults of the level curves' legend in the recorded picture `page` (drawn with `metrics`),
// whose time cursor stands at each x of `cursorX` from `cursorTop` to `cursorBottom`: "no legend"
// when no white box holds the legend's first name, "outside the legend: <name>" for a name whose
// ink leaves the box, "cursor under the legend at <i>" for the cursor at cursorX[i] where it
// crosses the box, "curve under the legend" for a point or a segment of a level curve in it.
inline std::vector<std::string> LegendFaults(const std::vector<report::DrawOp>& page, const report::TextMetrics& metrics,
                                             const std::vector<double>& cursorX, double cursorTop, double cursorBottom)
{
    std::vector<const report::TextOp*> names;
    for (const auto& op : page)
        if (const auto* t = std::get_if<report::TextOp>(&op))
            if (t->text == kPondLevelLegend || t->text == kRiverLevelLegend) names.push_back(t);
    const report::ShapeOp* box = nullptr;
    for (const auto& op : page)
        if (const auto* s = std::get_if<report::ShapeOp>(&op))
            if (!names.empty() && s->kind == report::ShapeOp::Rect && s->brushStyle == report::BrushStyle::Solid &&
                s->brush == report::Rgb{255, 255, 255} && names[0]->x > s->coords[0] && names[0]->x < s->coords[2] &&
                names[0]->y > s->coords[1] && names[0]->y < s->coords[3])
                box = s;
    if (!box) return {"no legend"};
    const double x1 = box->coords[0], y1 = box->coords[1], x2 = box->coords[2], y2 = box->coords[3];
    std::vector<std::string> out;
    for (const report::TextOp* t : names)
        for (const auto& ink : kelvo::testing::textlayout::InkOf(*t, 1, metrics))
            if (ink.x1 < x1 || ink.x2 > x2 || ink.y1 < y1 || ink.y2 > y2) out.push_back("outside the legend: " + t->text);
    const bool across = cursorTop < y2 && cursorBottom > y1;
    for (std::size_t i = 0; i < cursorX.size(); ++i)
        if (across && cursorX[i] >= x1 && cursorX[i] <= x2) out.push_back("cursor under the legend at " + std::to_string(i));
    for (const auto& op : page)
        if (const auto* s = std::get_if<report::ShapeOp>(&op))
            if (s->kind == report::ShapeOp::Polyline)
                for (std::size_t k = 0; k + 1 < s->coords.size(); k += 2)
                    if (s->coords[k] >= x1 && s->coords[k] <= x2 && s->coords[k + 1] >= y1 && s->coords[k + 1] <= y2) {
                        out.push_back("curve under the legend");
                        break;
                    }
    return out;
}

}  // namespace kelvo::anim::testing
