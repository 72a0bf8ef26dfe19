// The channel cross-section figure (see channelsectionfigure.h).
#include "report/pages/lateral/channelsectionfigure.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {

namespace {

constexpr float kTextMm = 2.0f;          // every text of the figure
constexpr float kTopGapMm = 5.0f;        // the highest top lies this far below the top reference
constexpr float kEndPieceMm = 5.0f;      // the level pieces left and right of the outline
constexpr float kDimGapMm = 2.0f;        // vertical dimensions stand this far outside the outline
constexpr float kBedDimDropMm = 5.0f;    // the B dimension below the bed
constexpr float kBermDimRiseMm = 2.0f;   // the BL and BR dimensions above the floodplains
constexpr float kLabelDxMm = 20.0f;      // the bed-level texts right of the right toe
constexpr float kCoordLabelDxMm = 30.0f; // ... right of the bed segment's end (coordinate section)
constexpr float kNextGapMm = 40.0f;      // SectionFigureNextX right of the figure's end
constexpr float kCoordLeadMm = 3.0f;     // a coordinate section's first point right of x
constexpr float kCoordEndMm = 10.0f;     // the level pieces at both ends of a coordinate section
constexpr float kLeveeLabelRoomMm = 9.0f;   // the UL label stays on the levee when this far above the floodplain
constexpr float kLeveeLabelLiftMm = 5.0f;   // ... else this far above the floodplain
constexpr float kVerticalLabelMm = 5.5f;    // room a vertical dimension's label takes right of its line
constexpr int kDimLabelSide = 2;            // labels below / right of their dimension line
constexpr int kDimLabelEnd = 1;             // a short vertical dimension's label below its end
constexpr int kDimHorizontal = 1, kDimVertical = 2;
constexpr int kCoordLines = 2;              // text lines a coordinate figure takes
constexpr int kLabelMoves = 12;             // label heights a label may move to stay clear of the others
constexpr float kClearMm = 0.05f;           // labels closer than this count as touching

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

// A horizontal text whose left end is x and bottom y.
Box TextBox(float x, float y, const std::string& t) { return {x, y - kTextMm, x + TextWidthMm(t), y}; }

// A vertical text written downwards from (x, y) as the dimension labels are: the glyphs stand left
// of x, the first one's top a text height above y.
Box VerticalTextBox(float x, float y, const std::string& t)
{
    return {x - kTextMm, y - kTextMm, x, y - kTextMm + TextWidthMm(t)};
}

// The bed-level texts of a figure: level, slope (when shown) and roughness, one under the other.
std::string BedLevelText(float level) { return "河床敷高=" + VbFormat(level, kLengthMask); }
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
    }
    void outline(Pt a, Pt b) { line(a, b, 2 * m_.ThinLineWidth); }
    // The vertical move (mm) that keeps the boxes clear of every label placed before: none when
    // they are clear where they stand, else the nearest of one, two, ... label heights down (or up,
    // when `up` allows it, down first); the boxes are then taken as placed.
    float clearMove(const std::vector<Box>& boxes, bool up)
    {
        const auto clear = [&](float dy) {
            for (const Box& b : boxes)
                for (const Box& o : placed_)
                    if (Intersect(b.shifted(dy), o)) return false;
            return true;
        };
        float move = 0;
        for (int k = 1; !clear(move) && k <= kLabelMoves; ++k) {
            if (clear(k * kTextMm)) {
                move = k * kTextMm;
                break;
            }
            if (up && clear(-k * kTextMm)) {
                move = -k * kTextMm;
                break;
            }
            move = 0;
        }
        for (const Box& b : boxes) placed_.push_back(b.shifted(move));
        return move;
    }

    // A text whose left end is x and bottom y, moved off the labels placed before.
    void text(float x, float y, const std::string& t)
    {
        const float dy = clearMove({TextBox(x, y, t)}, true);
        m_.PrintText = t;
        pp_.prnText({.x = x, .y = y + dy, .text = m_.PrintText, .height = kTextMm});
    }
    void horizontal(Pt a, Pt b, const std::string& label)
    {
        DimensionArgs d{.mode = kDimHorizontal, .x1 = a.x, .y1 = a.y, .x2 = b.x, .y2 = b.y, .label = {},
                        .labelSide = kDimLabelSide, .labelEnd = kDimLabelEnd, .labelHeight = kTextMm};
        pp_.prnDimensionLine(d);
        d.label = label;
        const auto [lx, ly] = pp_.dimensionLabelAt(d);
        text(lx, ly, label);
    }
    void vertical(Pt top, Pt bottom, const std::string& label)
    {
        m_.PrintTextAngleMode = 1;
        DimensionArgs d{.mode = kDimVertical, .x1 = top.x, .y1 = top.y, .x2 = bottom.x, .y2 = bottom.y, .label = {},
                        .labelSide = kDimLabelSide, .labelEnd = kDimLabelEnd, .labelHeight = kTextMm};
        pp_.prnDimensionLine(d);
        d.label = label;
        const auto [lx, ly] = pp_.dimensionLabelAt(d);
        const float dy = clearMove({VerticalTextBox(lx, ly, label)}, true);
        m_.PrintText = label;
        pp_.prnText({.x = lx, .y = ly + dy, .text = m_.PrintText, .height = kTextMm});
        m_.PrintTextAngleMode = 0;
    }
    // The bed tick right of (x, y) and the bed texts from (x + dx, y + 2) down, the three moved
    // down together when they would cover another label; returns the move (mm).
    float bedTexts(float x, float y, float dx, float level)
    {
        line({x + 1, y}, {x + 3, y}, m_.ThinLineWidth);
        std::vector<std::pair<float, std::string>> rows{{2.0f, BedLevelText(level)}};
        if (s_.showSlope) rows.emplace_back(4.0f, BedSlopeText(s_.slope));
        rows.emplace_back(6.0f, RoughnessText(s_.roughness));
        std::vector<Box> boxes;
        for (const auto& [dyRow, t] : rows) boxes.push_back(TextBox(x + dx, y + dyRow, t));
        const float move = clearMove(boxes, false);
        for (const auto& [dyRow, t] : rows) {
            m_.PrintText = t;
            pp_.prnText({.x = x + dx, .y = y + dyRow + move, .text = m_.PrintText, .height = kTextMm});
        }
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
        }
        const float S = fittedScale(x0, y0, compound);
        const float left = compound ? s_.HL + s_.HUL : s_.HL;
        const float right = compound ? s_.HR + s_.HUR : s_.HR;
        const float t = left > right ? kTopGapMm : kTopGapMm + (right - left) * S;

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
        horizontal({LT.x, LT.y + kBedDimDropMm}, {RT.x, RT.y + kBedDimDropMm}, "B=" + VbFormat(s_.B, kLengthMask));
        vertical({LO.x - kDimGapMm, LO.y}, {LO.x - kDimGapMm, LT.y}, "HL=" + VbFormat(s_.HL, kLengthMask));
        text((LB.x + LT.x) / 2 - 2, (LB.y + LT.y) / 2, "1:" + VbFormat(s_.DL, kSlopeRatioMask));
        vertical({RO.x + kDimGapMm, RO.y}, {RO.x + kDimGapMm, RT.y}, "HR=" + VbFormat(s_.HR, kLengthMask));
        text((RT.x + RB.x) / 2 - 1, (RT.y + RB.y) / 2, "1:" + VbFormat(s_.DR, kSlopeRatioMask));
        if (compound) {
            horizontal({q[2].x, q[2].y - kBermDimRiseMm}, {q[3].x, q[3].y - kBermDimRiseMm},
                       "BL=" + VbFormat(s_.BL, kLengthMask));
            vertical({q[0].x - kDimGapMm, q[0].y}, {q[0].x - kDimGapMm, q[2].y}, "HUL=" + VbFormat(s_.HUL, kLengthMask));
            const float mid = (q[1].y + q[2].y) / 2;
            const float yUL = mid <= q[3].y - kLeveeLabelRoomMm ? mid : q[3].y - kLeveeLabelLiftMm;
            text((q[1].x + q[2].x) / 2 - 2, yUL, "1:" + VbFormat(s_.UL, kSlopeRatioMask));
            horizontal({q[7].x, q[7].y - kBermDimRiseMm}, {q[6].x, q[6].y - kBermDimRiseMm},
                       "BR=" + VbFormat(s_.BR, kLengthMask));
            vertical({q[9].x + kDimGapMm, q[9].y}, {q[9].x + kDimGapMm, q[7].y}, "HUR=" + VbFormat(s_.HUR, kLengthMask));
            text((q[7].x + q[8].x) / 2 - 1, (q[7].y + q[8].y) / 2, "1:" + VbFormat(s_.UR, kSlopeRatioMask));
        }
        const float moved = bedTexts(RT.x, RT.y, kLabelDxMm, s_.bedLevel);
        m_.SectionFigureNextX = E.x + kNextGapMm;
        return {E.x, RT.y + kBedDimDropMm + moved, labelsRight()};
    }

    // Coordinate section (step 6).
    SectionFigureEnd coordinates(float x0, float y0, bool keepScale)
    {
        const auto& p = s_.points;
        const int n = static_cast<int>(p.size());
        float minX = p[0].first, minY = p[0].second, maxX = p[0].first, maxY = 0;
        for (const auto& [X, Y] : p) {
            minX = std::min(minX, X);
            maxX = std::max(maxX, X);
            minY = std::min(minY, Y);
            maxY = std::max(maxY, Y);
        }
        const auto [a, b] = bedSegment(minY);  // 0-based
        if (!keepScale && p[a].first != p[b].first) {
            const float wc = Landscape(m_) ? kCoordinateBedWidthLandscapeMm : kCoordinateBedWidthPortraitMm;
            m_.SectionFigureScale = wc / std::fabs(p[a].first - p[b].first);
        }
        // Keep the drawing and its texts inside the printable area: the last point's end piece and
        // the widest point label on the right, the bed texts below the bed line.
        float S = m_.SectionFigureScale;
        float widestLabel = 0;
        for (const auto& [X, Y] : p) widestLabel = std::max(widestLabel, TextWidthMm(pointLabel(X, Y)));
        S = FitScale(S, x0, kCoordLeadMm + std::max(kCoordEndMm, widestLabel), maxX - minX, m_.PrintRightMm);
        S = FitScale(S, x0, kCoordLeadMm + kCoordLabelDxMm + BedTextsWidthMm(s_, minY), p[b].first - minX,
                     m_.PrintRightMm);
        S = FitScale(S, y0, kTopGapMm + 6, maxY - minY, m_.PrintBottomMm);

        const float yBed = y0 + kTopGapMm + (maxY - minY) * S;
        const auto at = [&](int j) {
            return Pt{x0 + kCoordLeadMm + (p[j].first - minX) * S, yBed - (p[j].second - minY) * S};
        };
        const Pt first = at(0);
        outline({first.x - kCoordEndMm, first.y}, first);
        text(first.x, first.y + 2, pointLabel(p[0].first, p[0].second));
        for (int j = 1; j < n; ++j) {
            outline(at(j - 1), at(j));
            text(at(j).x, at(j).y + 2, pointLabel(p[j].first, p[j].second));
        }
        const Pt last = at(n - 1);
        outline(last, {last.x + kCoordEndMm, last.y});
        m_.PrintLineNo = static_cast<int16_t>(m_.PrintLineNo + kCoordLines);
        const float xb = at(b).x;
        const float moved = bedTexts(xb, yBed, kCoordLabelDxMm, minY);
        m_.SectionFigureNextX = last.x + kCoordEndMm;
        return {last.x + kCoordEndMm, yBed + 6 + moved, labelsRight()};
    }

private:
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

    // The stored scale, or the largest below it at which the figure stays inside the printable
    // area: its right end (E with the vertical dimension's label beside it), the bed texts right of
    // the right toe, and its bottom (the bed texts 6 mm below the bed).
    float fittedScale(float x0, float y0, bool compound) const
    {
        float S = m_.SectionFigureScale;
        const float T = SectionTopWidth(s_);
        S = FitScale(S, x0, 2 * kEndPieceMm + kDimGapMm + kVerticalLabelMm, T, m_.PrintRightMm);
        const float toRightToe = T - s_.HR * s_.DR - (compound ? s_.BR + s_.HUR * s_.UR : 0);
        S = FitScale(S, x0, kEndPieceMm + kLabelDxMm + BedTextsWidthMm(s_, s_.bedLevel), toRightToe, m_.PrintRightMm);
        const float depth = compound ? std::max(s_.HL + s_.HUL, s_.HR + s_.HUR) : std::max(s_.HL, s_.HR);
        S = FitScale(S, y0, kTopGapMm + kBedDimDropMm + 2, depth, m_.PrintBottomMm);
        return S;
    }

    PagePrinter& pp_;
    Model& m_;
    const ChannelSectionOutline& s_;
    std::vector<Box> placed_;  // the labels drawn so far
};

}  // namespace

float SectionTopWidth(const ChannelSectionOutline& s)
{
    const float low = s.HL * s.DL + s.B + s.HR * s.DR;
    if (s.shape == kSectionSingle) return low;
    if (s.shape == kSectionCompound) return s.HUL * s.UL + s.BL + low + s.BR + s.HUR * s.UR;
    return 0;
}

SectionFigureEnd DrawChannelSection(PagePrinter& pp, const ChannelSectionOutline& section, float partnerTopWidth,
                                    float x, float y, bool keepScale)
{
    Figure f(pp, section);
    if (section.shape == kSectionSingle || section.shape == kSectionCompound)
        return f.trapezoid(partnerTopWidth, x, y, keepScale);
    if (section.shape == kSectionCoordinates && section.points.size() >= 2) return f.coordinates(x, y, keepScale);
    return {x, y, x};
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

}  // namespace kelvo::report
