// The legibility check of a recorded simulation picture: every text inside the picture and clear
// of every other text, and the ponds' drawing above the graph panel. A text's ink is each run of
// its non-blank characters, measured with the metrics the picture was drawn with, over the middle
// four fifths of its line height (the glyphs' body: lines set closer than their height, as the
// picture's labels are, do not touch).
#pragma once

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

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

}  // namespace kelvo::anim::testing
