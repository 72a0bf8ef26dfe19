// The channel cross-section figure (see channelsectionfigure.h).
#include "report/pages/lateral/channelsectionfigure.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

// Every text of the figure is set at the page's least label size, whatever the figure's scale:
// 3 mm letters are the graphs' labels' size and three quarters of the body text.
constexpr float kTextMm = 3.0f;
constexpr float kLabelGapMm = 0.6f;      // a label stands this far from the line it names
constexpr float kRowPitchMm = kTextMm + 0.4f;  // the bed texts' rows
constexpr float kTopGapMm = 5.0f;        // the highest top lies this far below the top reference
constexpr float kLeveeTopGapMm = 8.0f;   // ... a levee crown this far (a label's room above the crown)
constexpr float kEndPieceMm = 5.0f;      // the level pieces left and right of the outline
constexpr float kDimGapMm = 2.0f;        // vertical dimensions stand this far outside the outline
constexpr float kBedDimDropMm = 5.0f;    // the B dimension below the bed
constexpr float kBermDimRiseMm = 2.0f;   // the BL and BR dimensions above the floodplains
constexpr float kLabelDxMm = 4.0f;       // the bed-level texts right of the right toe, just past its tick
constexpr float kCoordLabelDxMm = 30.0f; // ... right of the bed segment's end (coordinate section)
constexpr float kNextGapMm = 40.0f;      // SectionFigureNextX right of the figure's end
constexpr float kCoordLeadMm = 3.0f;     // a coordinate section's first point right of x
constexpr float kCoordEndMm = 10.0f;     // the level pieces at both ends of a coordinate section
constexpr float kVerticalLabelMm = kLabelGapMm + kTextMm + 0.5f;  // room a vertical dimension's label takes right of its line
constexpr float kTickMm = 0.6f;             // half the length of a dimension line's end ticks
constexpr int kDimHorizontal = 1, kDimVertical = 2;
constexpr int kCoordLines = 2;              // text lines a coordinate figure takes
constexpr int kLabelMoves = 12;             // label heights a label may move to stay clear of the others
constexpr int kSlopeLabelMoves = 48;        // quarter label heights a slope label may move along its slope
constexpr int kSlopeLabelOffs = 16;         // half label heights it may stand off the slope
constexpr float kClearMm = 0.05f;           // labels closer than this count as touching
constexpr float kLabelSpaceMm = 1.5f;       // a blank's width at least between two labels on a line

constexpr const char* kLengthMask = "###0.000";
constexpr const char* kSlopeRatioMask = "##0.0##";
constexpr const char* kBedSlopeMask = "###0.0";
constexpr const char* kRoughnessMask = "0.0000";
constexpr const char* kPointMask = "#####0.0##";

bool Landscape(const Model& m) { return m.PaperOrientation == kPaperLandscape; }

// Width (mm) of `text` at the figure's text height: half an em a byte.
float TextWidthMm(const std::string& text) { return static_cast<float>(AnsiLenB(text)) * kTextMm / 2; }

struct Pt {
    float x, y;
};

// The box a label covers on the page (mm, y down).
struct Box {
    float x1, y1, x2, y2;
    Box shifted(float dy) const { return {x1, y1 + dy, x2, y2 + dy}; }
};

bool Intersect(const Box& a, const Box& b)
{
    return a.x1 < b.x2 - kClearMm && b.x1 < a.x2 - kClearMm && a.y1 < b.y2 - kClearMm && b.y1 < a.y2 - kClearMm;
}

struct Segment {
    Pt a, b;
};

// Whether the segment passes through the inside of `box` (Liang-Barsky clipping).
bool Crosses(const Segment& s, const Box& box)
{
    const float x1 = box.x1 + kClearMm, x2 = box.x2 - kClearMm, y1 = box.y1 + kClearMm, y2 = box.y2 - kClearMm;
    const float dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    float t0 = 0, t1 = 1;
    const auto clip = [&](float p, float q) {
        if (p == 0) return q >= 0;
        const float r = q / p;
        if (p < 0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    return clip(-dx, s.a.x - x1) && clip(dx, x2 - s.a.x) && clip(-dy, s.a.y - y1) && clip(dy, y2 - s.a.y) && t0 <= t1;
}

// A horizontal text whose left end is x and bottom y.
Box TextBox(float x, float y, const std::string& t) { return {x, y - kTextMm, x + TextWidthMm(t), y}; }

// A vertical text written downwards from (x, y) as the dimension labels are: the glyphs stand left
// of x, the first one's top a text height above y.
Box VerticalTextBox(float x, float y, const std::string& t)
{
    return {x - kTextMm, y - kTextMm, x, y - kTextMm + TextWidthMm(t)};
}

// The bed-level texts of a figure: level, slope (when shown) and roughness, one under the other.
std::string BedLevelText(float level) { return "河床敷高=" + VbFormat(level, kLengthMask) + "(m)"; }
// A dimension's label with its unit, as the facilities' sketches write theirs ("BL=0.450(m)").
std::string LengthText(const char* name, float value) { return std::string(name) + "=" + VbFormat(value, kLengthMask) + "(m)"; }
std::string BedSlopeText(float slope) { return "河床勾配 1/" + VbFormat(slope, kBedSlopeMask); }
std::string RoughnessText(float n) { return "粗度係数=" + VbFormat(n, kRoughnessMask); }

float BedTextsWidthMm(const ChannelSectionOutline& s, float level)
{
    float w = std::max(TextWidthMm(BedLevelText(level)), TextWidthMm(RoughnessText(s.roughness)));
    if (s.showSlope) w = std::max(w, TextWidthMm(BedSlopeText(s.slope)));
    return w;
}

// The largest scale not above `scale` at which a figure whose right end lies at x0 + fixed + k·S
// stays left of `limit`; the scale itself when it fits or nothing can be fitted.
float FitScale(float scale, float x0, float fixed, float perScale, float limit)
{
    if (perScale <= 0 || scale <= 0) return scale;
    const float room = limit - x0 - fixed;
    if (room <= 0) return scale;
    return std::min(scale, room / perScale);
}

class Figure {
public:
    Figure(PagePrinter& pp, const ChannelSectionOutline& s) : pp_(pp), m_(pp.model()), s_(s) {}

    void line(Pt a, Pt b, float width)
    {
        pp_.prnLine({.x1 = a.x, .y1 = a.y, .x2 = b.x, .y2 = b.y, .width = width});
        lines_.push_back({a, b});
    }
    void outline(Pt a, Pt b) { line(a, b, 2 * m_.ThinLineWidth); }

    // Whether `box` stands clear of every label placed before and of every line drawn before.
    bool clear(const Box& box) const
    {
        if (box.y1 < topLimit_) return false;
        for (const Box& o : placed_)
            if (Intersect(box, {o.x1 - kLabelSpaceMm, o.y1, o.x2 + kLabelSpaceMm, o.y2})) return false;
        for (const Segment& s : lines_)
            if (Crosses(s, box)) return false;
        return true;
    }
    // The vertical move (mm) that keeps the boxes clear of the labels placed and the lines drawn
    // before: none when they are clear where they stand, else the nearest of one, two, ... label
    // heights down (or up, when `up` allows it, down first); the boxes are then taken as placed.
    float clearMove(const std::vector<Box>& boxes, bool up)
    {
        const float move = clearingMove(boxes, up).value_or(0.0f);
        for (const Box& b : boxes) placed_.push_back(b.shifted(move));
        return move;
    }
    // The move clearMove would take, none where no move within its reach clears the boxes.
    std::optional<float> clearingMove(const std::vector<Box>& boxes, bool up) const
    {
        const auto clearAt = [&](float dy) {
            for (const Box& b : boxes)
                if (!clear(b.shifted(dy))) return false;
            return true;
        };
        if (clearAt(0)) return 0.0f;
        for (int k = 1; k <= kLabelMoves; ++k) {
            if (clearAt(k * kTextMm)) return k * kTextMm;
            if (up && clearAt(-k * kTextMm)) return -k * kTextMm;
        }
        return std::nullopt;
    }

    void print(float x, float y, const std::string& t)
    {
        m_.PrintText = t;
        pp_.prnText({.x = x, .y = y, .text = m_.PrintText, .height = kTextMm});
    }
    // The left end (mm) of a text `width` wide that would start at x: moved left, where it would
    // pass the printable area's right edge, to end on it.
    float insideX(float x, float width) const { return std::min(x, m_.PrintRightMm - width); }
    // A text whose left end is x and bottom y, moved off the labels and lines placed before.
    void text(float x, float y, const std::string& t)
    {
        x = insideX(x, TextWidthMm(t));
        const float dy = clearMove({TextBox(x, y, t)}, true);
        print(x, y + dy, t);
    }

    // A horizontal dimension line from a to b (its label comes with horizontalLabel once every
    // line of the figure is drawn).
    void horizontalLine(Pt a, Pt b)
    {
        pp_.prnDimensionLine({.mode = kDimHorizontal, .x1 = a.x, .y1 = a.y, .x2 = b.x, .y2 = b.y});
        lines_.push_back({a, b});
        lines_.push_back({{a.x, a.y - kTickMm}, {a.x, a.y + kTickMm}});
        lines_.push_back({{b.x, b.y - kTickMm}, {b.x, b.y + kTickMm}});
    }
    // Its label centred under the line, or over it when `over` (a floodplain's width, whose line
    // stands just above the ground).
    void horizontalLabel(Pt a, Pt b, const std::string& label, bool over = false)
    {
        text((a.x + b.x) / 2 - TextWidthMm(label) / 2, over ? a.y - kLabelGapMm : a.y + kLabelGapMm + kTextMm, label);
    }
    // A vertical dimension line at top.x from top.y down to bottom.y; a short one is drawn with
    // its extension lines and outward arrows.
    void verticalLine(Pt top, Pt bottom)
    {
        pp_.prnDimensionLine({.mode = kDimVertical, .x1 = top.x, .y1 = top.y, .x2 = bottom.x, .y2 = bottom.y});
        lines_.push_back({top, bottom});
        // a short one (under 1.6 mm) has extension lines and outward stubs, a longer one end ticks
        constexpr float kShortMm = 1.6f, kExtensionMm = 1.2f, kStubMm = 1.3f;
        const bool shortLine = bottom.y - top.y < kShortMm;
        const float across = shortLine ? kExtensionMm : kTickMm;
        lines_.push_back({{top.x - across, top.y}, {top.x + across, top.y}});
        lines_.push_back({{top.x - across, bottom.y}, {top.x + across, bottom.y}});
        if (shortLine) {
            lines_.push_back({{top.x, top.y - kStubMm}, top});
            lines_.push_back({bottom, {top.x, bottom.y + kStubMm}});
        }
    }
    // Its label written downwards right of the line, centred on it; one longer than the line
    // starts at the line's top and reaches below it, where the figure leaves room.
    void verticalLabel(Pt top, Pt bottom, const std::string& label)
    {
        const float lx = top.x + kLabelGapMm + kTextMm;
        const float length = TextWidthMm(label);
        const float labelTop =
            length + 2 * kLabelGapMm <= bottom.y - top.y ? (top.y + bottom.y) / 2 - length / 2 : top.y + kLabelGapMm;
        const float ly = labelTop + kTextMm;
        const float dy = clearMove({VerticalTextBox(lx, ly, label)}, true);
        m_.PrintTextAngleMode = 1;
        print(lx, ly + dy, label);
        m_.PrintTextAngleMode = 0;
    }
    // The slope label "1:n" of the bank from `top` down to `toe`, inside the channel beside the
    // bank line (right of it when `insideRight`), at half the bank's height or the nearest height
    // along the bank where it is clear of the lines and the labels.
    // A vertical wall (1:0) has no slope to name: it gets no label.
    void slopeLabel(Pt top, Pt toe, bool insideRight, float ratio)
    {
        if (ratio == 0) return;
        const std::string label = "1:" + VbFormat(ratio, kSlopeRatioMask);
        const float w = TextWidthMm(label);
        const auto lineX = [&](float y) {
            if (toe.y == top.y) return top.x;
            const float c = std::clamp(y, top.y, toe.y);
            return top.x + (c - top.y) * (toe.x - top.x) / (toe.y - top.y);
        };
        // The box's corner nearest the line is its bottom one (the bank leans away above it); where
        // the bank is crowded, the label stands further off it into the channel.
        const auto boxAt = [&](float bottom, float off, bool right) {
            const float x = right ? lineX(bottom) + kLabelGapMm + off : lineX(bottom) - kLabelGapMm - off - w;
            return TextBox(x, bottom, label);
        };
        const float middle = (top.y + toe.y) / 2 + kTextMm / 2;
        const float lowest = toe.y - kLabelGapMm;
        Box chosen = boxAt(std::min(middle, lowest), 0, insideRight);
        bool found = false;
        // inside the channel first; where a small figure leaves no room there, on the bank's
        // other side
        for (const bool right : {insideRight, !insideRight})
            for (int j = 0; j <= kSlopeLabelOffs && !found; ++j)
                for (int k = 0; k <= 2 * kSlopeLabelMoves; ++k) {
                    const float step = static_cast<float>((k + 1) / 2) * kTextMm / 4;
                    const float bottom = std::min(k % 2 == 1 ? middle + step : middle - step, lowest);
                    const Box b = boxAt(bottom, static_cast<float>(j) * kTextMm / 2, right);
                    if (clear(b)) {
                        chosen = b;
                        found = true;
                        break;
                    }
                }
        placed_.push_back(chosen);
        print(chosen.x1, chosen.y2, label);
    }
    // The bed tick right of (x, y) and the bed texts from (x + dx) under the bed line, one row
    // under the other, the rows moved down together when they would cover another label or a line;
    // returns the move (mm).
    void bedTick(float x, float y) { line({x + 1, y}, {x + 3, y}, m_.ThinLineWidth); }
    float bedTexts(float x, float y, float dx, float level)
    {
        std::vector<std::string> rows{BedLevelText(level)};
        if (s_.showSlope) rows.push_back(BedSlopeText(s_.slope));
        rows.push_back(RoughnessText(s_.roughness));
        const auto rowBottom = [&](std::size_t i) {
            return y + kLabelGapMm + kTextMm + static_cast<float>(i) * kRowPitchMm;
        };
        // the rows start together, moved left as far as the widest needs to end on the right edge
        float left = x + dx;
        for (const std::string& row : rows) left = insideX(left, TextWidthMm(row));
        std::vector<Box> boxes;
        for (std::size_t i = 0; i < rows.size(); ++i) boxes.push_back(TextBox(left, rowBottom(i), rows[i]));
        const float move = clearMove(boxes, false);
        for (std::size_t i = 0; i < rows.size(); ++i) print(left, rowBottom(i) + move, rows[i]);
        return move;
    }

    // Single and compound sections (steps 2 to 5).
    SectionFigureEnd trapezoid(float partnerTopWidth, float x0, float y0, bool keepScale)
    {
        const bool compound = s_.shape == kSectionCompound;
        if (!keepScale) {
            const float w = Landscape(m_) ? kSectionFigureWidthLandscapeMm : kSectionFigureWidthPortraitMm;
            const float total = SectionTopWidth(s_) + partnerTopWidth;
            if (total > 0) m_.SectionFigureScale = w / total;
            if (partnerTopWidth > 0) m_.SectionFigureScale = pairScale(m_.SectionFigureScale, x0, partnerTopWidth, compound);
        }
        const float S = fittedScale(x0, y0, compound);
        topLimit_ = y0 + kLabelGapMm;
        const float left = compound ? s_.HL + s_.HUL : s_.HL;
        const float right = compound ? s_.HR + s_.HUR : s_.HR;
        const float gap = compound ? kLeveeTopGapMm : kTopGapMm;
        const float t = left > right ? gap : gap + (right - left) * S;

        std::vector<Pt> q;
        q.push_back({x0, y0 + t});
        q.push_back({x0 + kEndPieceMm, y0 + t});
        const auto next = [&](float dx, float dy) { q.push_back({q.back().x + dx * S, q.back().y + dy * S}); };
        if (compound) {
            next(s_.HUL * s_.UL, s_.HUL);
            next(s_.BL, 0);
        }
        next(s_.HL * s_.DL, s_.HL);
        next(s_.B, 0);
        next(s_.HR * s_.DR, -s_.HR);
        if (compound) {
            next(s_.BR, 0);
            next(s_.HUR * s_.UR, -s_.HUR);
        }
        q.push_back({q.back().x + kEndPieceMm, q.back().y});
        for (std::size_t k = 1; k < q.size(); ++k) outline(q[k - 1], q[k]);

        const std::size_t o = compound ? 2 : 0;  // LO = q[o], LB, LT, RT, RB, RO follow
        const Pt LO = q[o], LB = q[o + 1], LT = q[o + 2], RT = q[o + 3], RB = q[o + 4], RO = q[o + 5];
        const Pt E = q.back();
        // every line first, so that each label can keep clear of all of them
        const Pt bedDimL{LT.x, LT.y + kBedDimDropMm}, bedDimR{RT.x, RT.y + kBedDimDropMm};
        const Pt hlTop{LO.x - kDimGapMm, LO.y}, hlBottom{LO.x - kDimGapMm, LT.y};
        const Pt hrTop{RO.x + kDimGapMm, RO.y}, hrBottom{RO.x + kDimGapMm, RT.y};
        horizontalLine(bedDimL, bedDimR);
        verticalLine(hlTop, hlBottom);
        verticalLine(hrTop, hrBottom);
        Pt blL{}, blR{}, brL{}, brR{}, hulTop{}, hulBottom{}, hurTop{}, hurBottom{};
        if (compound) {
            blL = {q[2].x, q[2].y - kBermDimRiseMm};
            blR = {q[3].x, q[3].y - kBermDimRiseMm};
            brL = {q[6].x, q[6].y - kBermDimRiseMm};
            brR = {q[7].x, q[7].y - kBermDimRiseMm};
            hulTop = {q[0].x - kDimGapMm, q[0].y};
            hulBottom = {q[0].x - kDimGapMm, q[2].y};
            hurTop = {q[9].x + kDimGapMm, q[9].y};
            hurBottom = {q[9].x + kDimGapMm, q[7].y};
            horizontalLine(blL, blR);
            horizontalLine(brL, brR);
            verticalLine(hulTop, hulBottom);
            verticalLine(hurTop, hurBottom);
        }
        bedTick(RT.x, RT.y);

        // the labels bound to their slopes first, then the dimensions' labels, which may move off
        // their lines by whole label heights
        slopeLabel(LB, LT, true, s_.DL);
        slopeLabel(RB, RT, false, s_.DR);
        if (compound) {
            slopeLabel(q[1], q[2], true, s_.UL);
            slopeLabel(q[8], q[7], false, s_.UR);
        }
        horizontalLabel(bedDimL, bedDimR, LengthText("B", s_.B));
        if (compound) {
            horizontalLabel(blL, blR, LengthText("BL", s_.BL), true);
            horizontalLabel(brL, brR, LengthText("BR", s_.BR), true);
        }
        verticalLabel(hlTop, hlBottom, LengthText("HL", s_.HL));
        verticalLabel(hrTop, hrBottom, LengthText("HR", s_.HR));
        if (compound) {
            verticalLabel(hulTop, hulBottom, LengthText("HUL", s_.HUL));
            verticalLabel(hurTop, hurBottom, LengthText("HUR", s_.HUR));
        }
        bedTexts(RT.x, RT.y, kLabelDxMm, s_.bedLevel);
        m_.SectionFigureNextX = E.x + kNextGapMm;
        return {E.x, std::max(RT.y + kBedDimDropMm, labelsBottom()), labelsRight()};
    }

    // The extent of a coordinate section: its points' span, its bed segment and the widths of its
    // texts.
    struct CoordinateSpan {
        float minX, maxX, minY, maxY;
        int a, b;            // the bed segment's points (0-based)
        float widestLabel;   // the widest point label (mm)
        float bedWidth;      // the widest bed text (mm)
        float width() const { return maxX - minX; }
    };
    CoordinateSpan coordinateSpan() const
    {
        const auto& p = s_.points;
        CoordinateSpan c{p[0].first, p[0].first, p[0].second, p[0].second, 0, 0, 0, 0};
        for (const auto& [X, Y] : p) {
            c.minX = std::min(c.minX, X);
            c.maxX = std::max(c.maxX, X);
            c.minY = std::min(c.minY, Y);
            c.maxY = std::max(c.maxY, Y);
            c.widestLabel = std::max(c.widestLabel, TextWidthMm(pointLabel(X, Y)));
        }
        std::tie(c.a, c.b) = bedSegment(c.minY);
        c.bedWidth = BedTextsWidthMm(s_, c.minY);
        return c;
    }
    // How far (m) right of the leftmost point the bed segment ends.
    float toBedEnd(const CoordinateSpan& c) const { return s_.points[static_cast<std::size_t>(c.b)].first - c.minX; }
    // The right end (mm) of a coordinate figure drawn at x0 at scale S with its bed texts dx right
    // of the bed segment's end: the last end piece or the widest point label right of the
    // rightmost point, or the bed texts.
    float coordinateRight(const CoordinateSpan& c, float x0, float S, float dx) const
    {
        return x0 + kCoordLeadMm +
               std::max(c.width() * S + std::max(kCoordEndMm, c.widestLabel), toBedEnd(c) * S + dx + c.bedWidth);
    }

    // Coordinate section (step 6), its drawing and texts left of `rightMm`.
    SectionFigureEnd coordinates(float x0, float y0, bool keepScale, float rightMm)
    {
        const auto& p = s_.points;
        const int n = static_cast<int>(p.size());
        const CoordinateSpan c = coordinateSpan();
        const float minX = c.minX, minY = c.minY, maxY = c.maxY;
        const int a = c.a, b = c.b;
        if (!keepScale && p[a].first != p[b].first) m_.SectionFigureScale = bedScale(c);
        // Keep the drawing and its texts inside: the last point's end piece and the widest point
        // label on the right, the bed texts below the bed line. The bed texts stand
        // kCoordLabelDxMm right of the bed segment's end, nearer it where they would pass the
        // right end (down to just past the bed tick), and only where even there they would is the
        // figure drawn smaller.
        float S = m_.SectionFigureScale;
        S = FitScale(S, x0, kCoordLeadMm + std::max(kCoordEndMm, c.widestLabel), c.width(), rightMm);
        S = FitScale(S, y0, kTopGapMm + bedTextsDepthMm(), maxY - minY, m_.PrintBottomMm);
        const float dx = std::clamp(rightMm - (x0 + kCoordLeadMm + toBedEnd(c) * S) - c.bedWidth, kLabelDxMm,
                                    kCoordLabelDxMm);
        S = FitScale(S, x0, kCoordLeadMm + dx + c.bedWidth, toBedEnd(c), rightMm);

        const float yBed = y0 + kTopGapMm + (maxY - minY) * S;
        topLimit_ = y0 + kLabelGapMm;
        const auto at = [&](int j) {
            return Pt{x0 + kCoordLeadMm + (p[j].first - minX) * S, yBed - (p[j].second - minY) * S};
        };
        const Pt first = at(0);
        outline({first.x - kCoordEndMm, first.y}, first);
        for (int j = 1; j < n; ++j) outline(at(j - 1), at(j));
        const Pt last = at(n - 1);
        outline(last, {last.x + kCoordEndMm, last.y});
        const float xb = at(b).x;
        bedTick(xb, yBed);
        // each point's label starts under its point, or, where no move clears it there (a label
        // wider than the channel crosses its other bank), ends at its point above it (over the
        // ground beside a bank's top)
        for (int j = 0; j < n; ++j) {
            const std::string label = pointLabel(p[j].first, p[j].second);
            const float w = TextWidthMm(label);
            const float y = at(j).y + kLabelGapMm + kTextMm, x = insideX(at(j).x, w);
            const float leftX = at(j).x - w - kLabelGapMm, aboveY = at(j).y - kLabelGapMm;
            const bool left = !clearingMove({TextBox(x, y, label)}, true) && leftX >= m_.PrintLeftMm &&
                              clearingMove({TextBox(leftX, aboveY, label)}, true);
            if (left) text(leftX, aboveY, label);
            else text(x, y, label);
        }
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + kCoordLines);
        bedTexts(xb, yBed, dx, minY);
        m_.SectionFigureNextX = last.x + kCoordEndMm;
        return {last.x + kCoordEndMm, std::max(yBed, labelsBottom()), labelsRight()};
    }
    // The one scale of this figure at x0 and `other` beside it at NextSectionFigureX with the
    // pair's gap: the pair's common scale (both top widths fill the figure width, less where the
    // pair's texts would pass the right edge), lowered until this figure and then the other, drawn
    // right of this one's texts, both fit the printable area at y0. SectionFigureScale is left as it was.
    float pairFittedScale(const Figure& other, float x0, float y0)
    {
        const bool compound = s_.shape == kSectionCompound;
        const float saved = m_.SectionFigureScale;
        const float T = SectionTopWidth(s_), partnerT = SectionTopWidth(other.s_);
        const float w = Landscape(m_) ? kSectionFigureWidthLandscapeMm : kSectionFigureWidthPortraitMm;
        if (T + partnerT > 0) m_.SectionFigureScale = pairScale(w / (T + partnerT), x0, partnerT, compound);
        float S = fittedScale(x0, y0, compound);
        const SectionFigureEnd first{x0 + 2 * kEndPieceMm + T * S, 0,
                                     labelsReach(x0, S, T, toRightToe(compound), BedTextsWidthMm(s_, s_.bedLevel))};
        m_.SectionFigureScale = S;
        S = other.fittedScale(NextSectionFigureX(first, kSectionFigurePairGapMm), y0,
                              other.s_.shape == kSectionCompound);
        m_.SectionFigureScale = saved;
        return S;
    }

    // The scale of this coordinate section's bed segment, Wc wide.
    float bedScale(const CoordinateSpan& c) const
    {
        const float wc = Landscape(m_) ? kCoordinateBedWidthLandscapeMm : kCoordinateBedWidthPortraitMm;
        const float bed = std::fabs(s_.points[static_cast<std::size_t>(c.a)].first - s_.points[static_cast<std::size_t>(c.b)].first);
        return bed > 0 ? wc / bed : m_.SectionFigureScale;
    }

    // This coordinate section at x0 and `other` beside it at NextSectionFigureX with the pair's
    // gap, both at one scale, their bed texts the same distance right of their bed segments: this
    // section's bed scale and the texts kCoordLabelDxMm off where the pair fits the printable
    // area so; else the texts nearer, as far off as lets the other keep its texts inside; else,
    // the texts just past their ticks, the largest scale at which the pair fits.
    CoordinatePairLayout coordinatePair(const Figure& other, float x0) const
    {
        const CoordinateSpan c = coordinateSpan(), o = other.coordinateSpan();
        const float R = m_.PrintRightMm;
        const auto secondRight = [&](float S, float dx) {
            const SectionFigureEnd first{x0 + kCoordLeadMm + c.width() * S + kCoordEndMm, 0, coordinateRight(c, x0, S, dx)};
            return other.coordinateRight(o, NextSectionFigureX(first, kSectionFigurePairGapMm), S, dx);
        };
        const float S0 = bedScale(c);
        const auto layout = [&](float S, float dx) { return CoordinatePairLayout{S, coordinateRight(c, x0, S, dx)}; };
        if (secondRight(S0, kCoordLabelDxMm) <= R) return {S0, R};
        constexpr int kSteps = 30;
        if (secondRight(S0, kLabelDxMm) <= R) {
            float lo = kLabelDxMm, hi = kCoordLabelDxMm;
            for (int k = 0; k < kSteps; ++k) {
                const float mid = (lo + hi) / 2;
                (secondRight(S0, mid) <= R ? lo : hi) = mid;
            }
            return layout(S0, lo);
        }
        float lo = 0, hi = S0;
        for (int k = 0; k < kSteps; ++k) {
            const float mid = (lo + hi) / 2;
            (secondRight(mid, kLabelDxMm) <= R ? lo : hi) = mid;
        }
        return layout(lo > 0 ? lo : S0, kLabelDxMm);
    }

private:
    // The depth (mm) the bed texts reach below the bed line.
    float bedTextsDepthMm() const
    {
        const int rows = s_.showSlope ? 3 : 2;
        return kLabelGapMm + kTextMm + static_cast<float>(rows - 1) * kRowPitchMm;
    }
    float labelsBottom() const
    {
        float r = 0;
        for (const Box& b : placed_) r = std::max(r, b.y2);
        return r;
    }
    float labelsRight() const
    {
        float r = 0;
        for (const Box& b : placed_) r = std::max(r, b.x2);
        return r;
    }

    static std::string pointLabel(float X, float Y)
    {
        return "(" + VbFormat(X, kPointMask) + "," + VbFormat(Y, kPointMask) + ")";
    }

    // The neighbouring pair of points at the lowest level (0-based): one lowest point k pairs with
    // its lower neighbour (the next one on a tie; the only neighbour at either end); two or more
    // lowest points give the last of them and the point before it.
    std::pair<int, int> bedSegment(float minY) const
    {
        const auto& p = s_.points;
        const int n = static_cast<int>(p.size());
        int count = 0, last = 0;
        for (int j = 0; j < n; ++j)
            if (p[j].second == minY) {
                ++count;
                last = j;
            }
        if (count == 1) {
            if (last == 0) return {0, 1};
            if (last == n - 1) return {n - 2, n - 1};
            return p[last - 1].second < p[last + 1].second ? std::pair{last - 1, last} : std::pair{last, last + 1};
        }
        if (last == 0) return {0, 1};
        return {last - 1, last};
    }

    // How far right (mm) the texts of a trapezoid figure drawn at x reach at scale S: the right
    // vertical dimension's label beyond the top width, or the bed texts (`bedTextsWidth` mm wide)
    // right of the right toe `toRightToe` (m) from the left end.
    static float labelsReach(float x, float S, float topWidth, float toRightToe, float bedTextsWidth)
    {
        return x + std::max(2 * kEndPieceMm + kDimGapMm + kVerticalLabelMm + topWidth * S,
                            kEndPieceMm + kLabelDxMm + bedTextsWidth + toRightToe * S);
    }
    float toRightToe(bool compound) const
    {
        return SectionTopWidth(s_) - s_.HR * s_.DR - (compound ? s_.BR + s_.HUR * s_.UR : 0);
    }
    // The largest scale not above `scale` at which this figure at x0 and its partner of top width
    // `partnerTopWidth` (m), drawn beside it at NextSectionFigureX with the pair's gap, both keep
    // their texts left of the printable area's right edge (the partner's bed texts taken as wide as
    // this one's and a letter more, right of its whole top width).
    float pairScale(float scale, float x0, float partnerTopWidth, bool compound) const
    {
        const float T = SectionTopWidth(s_), toe = toRightToe(compound);
        const float bedWidth = BedTextsWidthMm(s_, s_.bedLevel);
        const auto reach = [&](float S) {
            const SectionFigureEnd first{x0 + 2 * kEndPieceMm + T * S, 0, labelsReach(x0, S, T, toe, bedWidth)};
            return labelsReach(NextSectionFigureX(first, kSectionFigurePairGapMm), S, partnerTopWidth, partnerTopWidth,
                               bedWidth + kTextMm);
        };
        if (reach(scale) <= m_.PrintRightMm) return scale;
        float lo = 0, hi = scale;
        for (int k = 0; k < 30; ++k) {
            const float mid = (lo + hi) / 2;
            (reach(mid) <= m_.PrintRightMm ? lo : hi) = mid;
        }
        return lo > 0 ? lo : scale;
    }

    // The stored scale, or the largest below it at which the figure stays inside the printable
    // area: its right end (E with the vertical dimension's label beside it), the bed texts right of
    // the right toe, and its bottom (the B label or the bed texts below the bed).
    float fittedScale(float x0, float y0, bool compound) const
    {
        float S = m_.SectionFigureScale;
        const float T = SectionTopWidth(s_);
        S = FitScale(S, x0, 2 * kEndPieceMm + kDimGapMm + kVerticalLabelMm, T, m_.PrintRightMm);
        S = FitScale(S, x0, kEndPieceMm + kLabelDxMm + BedTextsWidthMm(s_, s_.bedLevel), toRightToe(compound),
                     m_.PrintRightMm);
        const float depth = compound ? std::max(s_.HL + s_.HUL, s_.HR + s_.HUR) : std::max(s_.HL, s_.HR);
        S = FitScale(S, y0, (compound ? kLeveeTopGapMm : kTopGapMm) + std::max(kBedDimDropMm + kLabelGapMm + kTextMm, bedTextsDepthMm()), depth,
                     m_.PrintBottomMm);
        return S;
    }

    PagePrinter& pp_;
    Model& m_;
    const ChannelSectionOutline& s_;
    std::vector<Box> placed_;      // the labels drawn so far
    std::vector<Segment> lines_;   // the lines drawn so far
    float topLimit_ = 0;           // no label above this (the figure's caption stands over it)
};

}  // namespace

// Whether `s` is drawn as a coordinate section: of that form and of two points at least.
static bool DrawnByCoordinates(const ChannelSectionOutline& s)
{
    return s.shape == kSectionCoordinates && s.points.size() >= 2;
}

float SectionTopWidth(const ChannelSectionOutline& s)
{
    const float low = s.HL * s.DL + s.B + s.HR * s.DR;
    if (s.shape == kSectionSingle) return low;
    if (s.shape == kSectionCompound) return s.HUL * s.UL + s.BL + low + s.BR + s.HUR * s.UR;
    return 0;
}

float SectionPairScale(PagePrinter& pp, const ChannelSectionOutline& first, const ChannelSectionOutline& second,
                       float x, float y)
{
    const auto trapezoid = [](const ChannelSectionOutline& s) {
        return s.shape == kSectionSingle || s.shape == kSectionCompound;
    };
    if (!trapezoid(first) || !trapezoid(second)) return pp.model().SectionFigureScale;
    Figure a(pp, first);
    const Figure b(pp, second);
    return a.pairFittedScale(b, x, y);
}

SectionFigureEnd DrawChannelSection(PagePrinter& pp, const ChannelSectionOutline& section, float partnerTopWidth,
                                    float x, float y, bool keepScale, float rightMm)
{
    Figure f(pp, section);
    if (section.shape == kSectionSingle || section.shape == kSectionCompound)
        return f.trapezoid(partnerTopWidth, x, y, keepScale);
    if (DrawnByCoordinates(section))
        return f.coordinates(x, y, keepScale, rightMm > 0 ? rightMm : pp.model().PrintRightMm);
    return {x, y, x};
}

CoordinatePairLayout CoordinateSectionPair(PagePrinter& pp, const ChannelSectionOutline& first,
                                           const ChannelSectionOutline& second, float x)
{
    const Model& m = pp.model();
    if (!DrawnByCoordinates(first) || !DrawnByCoordinates(second)) return {m.SectionFigureScale, m.PrintRightMm};
    const Figure a(pp, first), b(pp, second);
    return a.coordinatePair(b, x);
}

bool LateralSectionPond(const Model& m, int st, int p)
{
    const int type = m.PondType.get(st, p);
    return m.ProductMode == kProductLateral && (type == kPondTypeLateralStorage || type == kPondTypeLateralInfil);
}

ChannelSectionOutline ChannelSectionFromTables(const Model& m, int st, int p, float section)
{
    constexpr int w = 1;
    const int k = static_cast<int>(RoundHalfEven(section));
    ChannelSectionOutline s;
    s.shape = m.ChannelSectionShape.get(st, p, w, k);
    s.B = m.ChannelSectionB.get(st, p, w, k);
    s.HL = m.ChannelSectionHL.get(st, p, w, k);
    s.HR = m.ChannelSectionHR.get(st, p, w, k);
    s.DL = m.ChannelSectionDL.get(st, p, w, k);
    s.DR = m.ChannelSectionDR.get(st, p, w, k);
    s.BL = m.ChannelSectionBL.get(st, p, w, k);
    s.BR = m.ChannelSectionBR.get(st, p, w, k);
    s.UL = m.ChannelSectionUL.get(st, p, w, k);
    s.UR = m.ChannelSectionUR.get(st, p, w, k);
    s.HUL = m.ChannelSectionHUL.get(st, p, w, k);
    s.HUR = m.ChannelSectionHUR.get(st, p, w, k);
    s.slope = m.ChannelSectionSlope.get(st, p, w, k);
    s.roughness = m.ChannelSectionRoughness.get(st, p, w, k);
    if (s.shape == kSectionCoordinates) {
        const int n = static_cast<int>(RoundHalfEven(m.ChannelSectionPointCount.get(st, p, w, k)));
        for (int j = 1; j <= n; ++j)
            s.points.emplace_back(m.ChannelSectionX.get(st, p, w, k, j), m.ChannelSectionY.get(st, p, w, k, j));
    }
    if (LateralSectionPond(m, st, p)) {
        const int point = k == 1 ? 1 : static_cast<int>(RoundHalfEven(m.CalcSectionCount.get(st, p, w)));
        s.bedLevel = m.PointBedLevel.get(st, p, w, point);
    } else {
        s.bedLevel = m.RiverBedLevel.get(st, p);
    }
    return s;
}

ChannelSectionOutline ReachSectionOutline(const Model& m, int st, int p, int point)
{
    constexpr int w = 1;
    ChannelSectionOutline s;
    s.shape = static_cast<int>(RoundHalfEven(m.CalcSectionShape.get(st, p, w, point)));
    s.B = m.CalcSectionB.get(st, p, w, point);
    s.HL = m.CalcSectionHL.get(st, p, w, point);
    s.HR = m.CalcSectionHR.get(st, p, w, point);
    s.DL = m.CalcSectionDL.get(st, p, w, point);
    s.DR = m.CalcSectionDR.get(st, p, w, point);
    s.BL = m.CalcSectionBL.get(st, p, w, point);
    s.BR = m.CalcSectionBR.get(st, p, w, point);
    s.UL = m.CalcSectionUL.get(st, p, w, point);
    s.UR = m.CalcSectionUR.get(st, p, w, point);
    s.HUL = m.CalcSectionHUL.get(st, p, w, point);
    s.HUR = m.CalcSectionHUR.get(st, p, w, point);
    s.slope = m.CalcSectionSlope.get(st, p, w, point);
    s.roughness = m.CalcSectionRoughness.get(st, p, w, point);
    if (s.shape == kSectionCoordinates) {
        const int n = static_cast<int>(RoundHalfEven(m.ChannelSectionPointCount.get(st, p, w, point)));
        for (int j = 1; j <= n; ++j)
            s.points.emplace_back(m.ChannelSectionX.get(st, p, w, point, j), m.ChannelSectionY.get(st, p, w, point, j));
    }
    s.bedLevel = m.PointBedLevel.get(st, p, w, point);
    return s;
}

SectionFigureEnd DrawPondChannelSection(PagePrinter& pp, int source, float section, float x, float y, bool keepScale)
{
    const Model& m = pp.model();
    const int st = m.CurStage, p = m.CurPond;
    const ChannelSectionOutline s = ChannelSectionFromTables(m, st, p, section);
    float partner = 0;
    if (LateralSectionPond(m, st, p)) {
        const float other = source == 2 ? m.ChannelSectionCount.get(st, p, 1) : 1.0f;
        partner = SectionTopWidth(ChannelSectionFromTables(m, st, p, other));
    }
    return DrawChannelSection(pp, s, partner, x, y, keepScale);
}

float DrawChannelSectionForReport(PagePrinter& pp, int mode, int section, float x, float y, int /*figures*/, int reuse)
{
    DrawPondChannelSection(pp, mode, static_cast<float>(section), x, y, reuse == 1);
    return pp.model().SectionFigureNextX;
}

float DrawFirstChannelSectionOfPairForReport(PagePrinter& pp, int mode, int section, float x, float y, int figures,
                                             int reuse, int partnerStage, int partnerPond)
{
    Model& m = pp.model();
    const ChannelSectionOutline first = ChannelSectionFromTables(m, m.CurStage, m.CurPond, static_cast<float>(section));
    const ChannelSectionOutline second = ChannelSectionFromTables(m, partnerStage, partnerPond, static_cast<float>(section));
    if (!DrawnByCoordinates(first) || !DrawnByCoordinates(second))
        return DrawChannelSectionForReport(pp, mode, section, x, y, figures, reuse);
    const CoordinatePairLayout pair = CoordinateSectionPair(pp, first, second, x);
    m.SectionFigureScale = pair.scale;
    const SectionFigureEnd end = DrawChannelSection(pp, first, 0, x, y, true, pair.firstRightMm);
    return NextSectionFigureX(end, kSectionFigurePairGapMm);
}

}  // namespace kelvo::report
