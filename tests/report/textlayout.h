// The legibility check of a recorded page: every printed text at least a least size in points
// (an exponent, drawn smaller over the room its base text leaves for it, at least a smaller one)
// and no two texts' ink overlapping. A text's ink is each run of non-blank characters, measured
// with the bench's fixed pitch; a text turned by ±90 degrees covers the box it is turned into.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "report/canvas/pagecanvas.h"

namespace kelvo::testing::textlayout {

struct Ink {
    std::string text;  // the whole text the run belongs to
    double x1, y1, x2, y2;
    int page;
};

// The UTF-8 length of the character starting `s[i]`.
inline std::size_t CharLength(std::string_view s, std::size_t i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
}

inline bool Blank(std::string_view ch) { return ch == " " || ch == "\u3000"; }

// The ink boxes of text `t` (twips): its runs of non-blank characters.
inline std::vector<Ink> InkOf(const report::TextOp& t, int page, const report::TextMetrics& metrics)
{
    std::vector<Ink> out;
    const std::string_view s = t.text;
    const double h = metrics.height(t.font);
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && Blank(s.substr(i, CharLength(s, i)))) i += CharLength(s, i);
        if (i >= s.size()) break;
        std::size_t j = i;
        while (j < s.size() && !Blank(s.substr(j, CharLength(s, j)))) j += CharLength(s, j);
        const double a = metrics.width(s.substr(0, i), t.font), b = metrics.width(s.substr(0, j), t.font);
        Ink ink{t.text, t.x + a, t.y, t.x + b, t.y + h, page};
        if (t.angle <= -450) ink = {t.text, t.x - h, t.y + a, t.x, t.y + b, page};       // written downwards
        else if (t.angle >= 450) ink = {t.text, t.x, t.y - b, t.x + h, t.y - a, page};   // written upwards
        out.push_back(ink);
        i = j;
    }
    return out;
}

// The faults of `doc`: "small: <text> <pt>" for a text under `leastPt` that is not an exponent (a
// text at least `leastExponentPt` within the span of the last full-size text before it), and
// "overlap: <a> / <b>" for two texts whose ink overlaps by more than `slackTwips` both ways.
inline std::vector<std::string> Faults(const report::PageDocument& doc, double leastPt, double leastExponentPt,
                                       double slackTwips = 1)
{
    const report::FixedPitchMetrics metrics;
    std::vector<std::string> out;
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        std::vector<Ink> inks;
        const report::TextOp* base = nullptr;
        for (const auto& op : doc.pages[p]) {
            const auto* t = std::get_if<report::TextOp>(&op);
            if (!t) continue;
            const std::vector<Ink> ink = InkOf(*t, static_cast<int>(p) + 1, metrics);
            if (ink.empty()) continue;
            if (t->font.pt + 1e-6 >= leastPt) {
                base = t;
            } else {
                const bool exponent = base && t->font.pt + 1e-6 >= leastExponentPt && t->angle == base->angle &&
                                      t->x >= base->x && t->x < base->x + metrics.width(base->text, base->font);
                if (!exponent) out.push_back("small: " + t->text + " " + std::to_string(t->font.pt));
            }
            inks.insert(inks.end(), ink.begin(), ink.end());
        }
        for (std::size_t i = 0; i < inks.size(); ++i)
            for (std::size_t j = i + 1; j < inks.size(); ++j) {
                const Ink &a = inks[i], &b = inks[j];
                const double dx = std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
                const double dy = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
                if (dx > slackTwips && dy > slackTwips)
                    out.push_back("overlap on page " + std::to_string(a.page) + ": " + a.text + " / " + b.text);
            }
    }
    return out;
}

}  // namespace kelvo::testing::textlayout
