// Where a graph's labels stand (see graphlabels.h).
#include "report/pages/graphs/graphlabels.h"

#include <algorithm>
#include <cmath>

#include "core/vb/cp932.h"

namespace kelvo::report {

namespace {

constexpr float kHalfWidthPerMm = 0.5f;  // width of a half-width character per mm of height
constexpr float kInkMarginMm = 0.5f;  // a curve keeps this far from a label's letters (pen, side bearing)
constexpr float kExponentRisePerMm = 0.2f;  // how far a unit's raised exponent stands above the text
constexpr float kColumnStepMm = 5.0f;       // the columns a label tries across its area, last

GraphBox Shifted(const GraphBox& b, float dx, float dy)
{
    return {.left = b.left + dx, .top = b.top + dy, .right = b.right + dx, .bottom = b.bottom + dy};
}

bool Inside(const GraphBox& b, const GraphBox& area)
{
    return b.left >= area.left && b.right <= area.right && b.top >= area.top && b.bottom <= area.bottom;
}

}  // namespace

GraphBox LabelBox(float x, float y, const std::string& text, float height, bool unit)
{
    const float width = static_cast<float>(AnsiLenB(text)) * height * kHalfWidthPerMm;
    const float rise = unit ? height * kExponentRisePerMm : 0;
    return {.left = x, .top = y - height - rise, .right = x + width, .bottom = y};
}

GraphBox BoxUnion(const GraphBox& a, const GraphBox& b)
{
    return {.left = std::min(a.left, b.left), .top = std::min(a.top, b.top), .right = std::max(a.right, b.right),
            .bottom = std::max(a.bottom, b.bottom)};
}

GraphBox LabelLineBox(const LabelLine& l)
{
    GraphBox b = LabelBox(l.x, l.y, l.text, l.height, l.unit);
    if (l.fitWidth > 0) b.right = std::min(b.right, l.x + static_cast<float>(l.fitWidth));
    if (l.sample) {
        const float y = l.y - l.sampleDropMm;
        b = BoxUnion(b, {.left = l.x - l.sampleMm - 1, .top = y, .right = l.x, .bottom = y});
    }
    return b;
}

GraphBox LabelBlockBox(const std::vector<LabelLine>& lines)
{
    GraphBox box = LabelLineBox(lines.front());
    for (const LabelLine& l : lines) box = BoxUnion(box, LabelLineBox(l));
    return box;
}

bool BoxesOverlap(const GraphBox& a, const GraphBox& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::vector<GraphBox> LabelPlaces(const GraphBox& box, const GraphBox& area, float pitch)
{
    std::vector<GraphBox> places{box};
    if (pitch <= 0) return places;
    const float span = area.bottom - area.top;
    const int rows = static_cast<int>(std::floor(span / pitch)) + 1;
    const auto side = [&](float dx) {
        const GraphBox at = Shifted(box, dx, 0);
        if (dx != 0 && Inside(at, area)) places.push_back(at);
        for (int k = 1; k <= rows; ++k)
            for (const float dy : {static_cast<float>(k) * pitch, -static_cast<float>(k) * pitch})
                if (const GraphBox b = Shifted(box, dx, dy); Inside(b, area)) places.push_back(b);
    };
    side(0);
    // the other side: as far from the right edge as the box stands from the left, or the reverse
    const float fromLeft = box.left - area.left, fromRight = area.right - box.right;
    side(fromLeft <= fromRight ? (area.right - fromLeft) - box.right : (area.left + fromRight) - box.left);
    // last, for a label that finds no room on either side: the same rows at every column across the
    // area, nearest its own place first
    const float width = box.right - box.left;
    std::vector<float> columns;
    for (float x = area.left; x + width <= area.right; x += kColumnStepMm) columns.push_back(x);
    std::stable_sort(columns.begin(), columns.end(),
                     [&](float a, float b) { return std::fabs(a - box.left) < std::fabs(b - box.left); });
    for (const float x : columns) {
        const float dx = x - box.left;
        for (int k = 0; k <= rows; ++k)
            for (const float dy : {static_cast<float>(k) * pitch, -static_cast<float>(k) * pitch}) {
                if (k == 0 && dy < 0) continue;
                if (const GraphBox b = Shifted(box, dx, dy); Inside(b, area)) places.push_back(b);
            }
    }
    return places;
}

bool GraphLabelPlacer::clear(const GraphBox& box, bool ink) const
{
    for (const GraphBox& t : taken_)
        if (BoxesOverlap(t, box)) return false;
    return !ink || !TracesCross(ink_, {.left = box.left - kInkMarginMm, .top = box.top - kInkMarginMm,
                                        .right = box.right + kInkMarginMm, .bottom = box.bottom + kInkMarginMm});
}

GraphBox GraphLabelPlacer::place(const std::vector<GraphBox>& places)
{
    if (places.empty()) return {};
    GraphBox chosen = places.front();
    bool found = false;
    for (const bool ink : {true, false}) {
        for (const GraphBox& b : places)
            if (clear(b, ink)) {
                chosen = b;
                found = true;
                break;
            }
        if (found) break;
    }
    taken_.push_back(chosen);
    return chosen;
}

}  // namespace kelvo::report
