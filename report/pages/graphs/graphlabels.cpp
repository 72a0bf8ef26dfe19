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
// A unit text's exponent is set at two thirds of the height a quarter of its own height over the
// text's top: it rises a sixth of the height above the top.
constexpr float kRaisedRisePerMm = 1.0f / 6;
// An exponent reaching less than this (mm) into the row above only touches it (the rounding of the
// rows' places), and the row stays.
constexpr float kTouchMm = 0.01f;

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

std::vector<GraphBox> LineLabelPlaces(const GraphBox& own, const GraphBox& area, float lineY, float firstX, float step,
                                      float ceiling)
{
    const float width = own.right - own.left, height = own.bottom - own.top;
    const float gap = lineY - own.bottom;  // the label's foot above the line
    const float above = lineY - gap - height, under = lineY + gap;
    std::vector<float> xs{own.left, area.right - (own.left - area.left) - width};
    if (step > 0)
        for (float x = firstX; x + width <= area.right; x += step) xs.push_back(x);
    std::vector<GraphBox> places;
    const auto at = [&](float x, float top, float least) {
        if (x >= area.left && x + width <= area.right && top >= least && top + height <= area.bottom)
            places.push_back({.left = x, .top = top, .right = x + width, .bottom = top + height});
    };
    for (const float x : xs)
        for (const float top : {above, under}) at(x, top, std::min(ceiling, area.top));
    // (rows a label's height apart, while either side still has one inside the area)
    for (float off = height; height > 0 && (above - off >= area.top || under + off + height <= area.bottom); off += height)
        for (const float top : {above - off, under + off})
            for (const float x : xs) at(x, top, area.top);
    if (places.empty()) places.push_back(own);
    return places;
}

namespace {

// The column (half-width characters from the text's start) of a unit text's raised exponent; -1
// for a text without one.
int RaisedColumn(const LabelLine& l)
{
    if (!l.unit) return -1;
    for (const char* marker : {"m3", "m2"})
        if (const std::size_t at = l.text.find(marker); at != std::string::npos) return AnsiLenB(l.text.substr(0, at + 1));
    return -1;
}

float RaisedLeft(const LabelLine& l, int column)
{
    return l.x + static_cast<float>(column) * l.height * kHalfWidthPerMm;
}

}  // namespace

void DropRaisedRows(std::vector<LabelLine>& lines)
{
    std::vector<float> rows;
    for (const LabelLine& l : lines) rows.push_back(l.y);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<float> drops(rows.size(), 0);
    float drop = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        float need = 0;
        for (const LabelLine& b : lines) {
            const int column = RaisedColumn(b);
            if (b.y != rows[r] || column < 0) continue;
            const float left = RaisedLeft(b, column), right = left + b.height * kHalfWidthPerMm;
            const float top = b.y - b.height - b.height * kRaisedRisePerMm;
            for (const LabelLine& a : lines) {
                if (a.y != rows[r - 1]) continue;
                const GraphBox over = LabelLineBox(a);
                if (right <= over.left || left >= over.right) continue;
                // under the row above's own exponent the row above leaves a gap for it
                if (const int c = RaisedColumn(a); c >= 0 && std::fabs(RaisedLeft(a, c) - left) < kTouchMm) continue;
                if (a.y - top > kTouchMm) need = std::max(need, a.y - top);
            }
        }
        drop += need;
        drops[r] = drop;
    }
    for (LabelLine& l : lines)
        l.y += drops[static_cast<std::size_t>(std::lower_bound(rows.begin(), rows.end(), l.y) - rows.begin())];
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
