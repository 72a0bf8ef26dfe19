// The margins that what a report page drew leaves to the printable area across every sheet: from
// the left edge PrintLeftMm to the leftmost drawn x and from the rightmost drawn x to PrintLeftMm +
// PrintWidthMm, texts (measured with the bench's fixed pitch) and lines alike, the page numbers
// aside.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "core/model/model.h"
#include "core/vb/units.h"
#include "report/canvas/pagecanvas.h"

namespace kelvo::testing {

struct PrintAreaMargins {
    double left = 0, right = 0;  // mm
};

// Whether `text` is a page number as the bench prints them, "-n-".
inline bool IsPageNumber(const std::string& text)
{
    return text.size() >= 3 && text.front() == '-' && text.back() == '-' &&
           text.find_first_not_of("0123456789", 1) == text.size() - 1;
}

// The margins of sheet `sheet` (1-based), or of all sheets together when 0.
inline PrintAreaMargins MarginsOf(const report::PageDocument& doc, const Model& m, int sheet = 0)
{
    const report::FixedPitchMetrics metrics;
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (std::size_t k = 0; k < doc.pages.size(); ++k)
        for (const auto& op : doc.pages[k]) {
            if (sheet != 0 && static_cast<int>(k) + 1 != sheet) continue;
            if (const auto* t = std::get_if<report::TextOp>(&op)) {
                if (IsPageNumber(t->text) || t->text.find_first_not_of(' ') == std::string::npos) continue;
                lo = std::min(lo, t->x);
                hi = std::max(hi, t->angle == 0 ? t->x + metrics.width(t->text, t->font) : t->x);
                continue;
            }
            const auto& s = std::get<report::ShapeOp>(op);
            if (s.kind == report::ShapeOp::Circle && s.coords.size() >= 3) {
                lo = std::min(lo, s.coords[0] - s.coords[2]);
                hi = std::max(hi, s.coords[0] + s.coords[2]);
                continue;
            }
            for (std::size_t i = 0; i < s.coords.size(); i += 2) {
                lo = std::min(lo, s.coords[i]);
                hi = std::max(hi, s.coords[i]);
            }
        }
    const double left = m.PrintLeftMm, right = m.PrintLeftMm + m.PrintWidthMm;
    return {kelvo::TwipsToMm(static_cast<float>(lo)) - left, right - kelvo::TwipsToMm(static_cast<float>(hi))};
}

}  // namespace kelvo::testing
