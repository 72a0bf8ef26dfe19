// The static network picture of the simulation window (see animpicture.h).
#include "anim/animpicture.h"

#include <string>

#include "anim/animlayout.h"
#include "core/format/formatr.h"
#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"

namespace kelvo::anim {

namespace {

using report::DrawSurface;
using report::PaletteColor;

// Slots of the diagram: 5 is the centre, 1..4 lie left of it and 6..10 right of it.
constexpr int kCentreSlot = 5;
constexpr int kLastLeftSlot = 4;
constexpr int kLastSlot = 10;

constexpr const char* kLevelMask = "###0.000";
constexpr const char* kVolumeMask = "######0.00";
constexpr const char* kHwlMask = "##0.000";
constexpr const char* kVolumeCaption = "V(m )";
// The raised "3" of "V(m )" stands this far left of the caption's end (87 twips a byte).
constexpr double kTwipsPerCaptionByte = 87;
constexpr double kRaisedUnitBack = 180;

// Line from (x1, y1) to (x2, y2) in the current pen.
void Ln(DrawSurface& s, double x1, double y1, double x2, double y2) { s.line(x1, y1, x2, y2); }

void Text(DrawSurface& s, double x, double y, const std::string& text) { s.text(x, y, text); }

// "V(m )" at (x0, y) in `pt` points with the raised "3" in its blank (at 8 points 255 twips right
// of x0 in 6 points; a smaller caption scales both).
void VolumeCaption(DrawSurface& s, double x0, double y, double pt = kPondLabelPt)
{
    const double scale = pt / kPondLabelPt;
    s.setFontSize(pt);
    Text(s, x0, y, kVolumeCaption);
    s.setFontSize(kRaisedUnitPt * scale);
    Text(s, x0 + (kTwipsPerCaptionByte * AnsiLenB(kVolumeCaption) - kRaisedUnitBack) * scale, y, "3");
    s.setFontSize(pt);
}

int Kind(const Model& m, int st, int p) { return m.PondKind.get(st, p); }
int SlotPond(const Model& m, int st, int slot) { return m.SlotPond.get(st, slot); }

// Body of a first-mode pond (single-tank or two-tank) with its labels in `pt` points.
void DrawPondBody(const Model& m, const AnimData& d, const PondBox& b, AnimPictureState& st, int S, int P,
                  double pt, DrawSurface& s)
{
    const double L = b.L, W = b.W, B = b.B, T = b.T, C = b.C, U = b.U;
    const int kind = Kind(m, S, P);
    Ln(s, L - 30, T + 10, L - 100, T + 10);
    Ln(s, L + W + 30, T + 10, L + W + 100, T + 10);
    Ln(s, L - 30, T, L - 30, B);
    Ln(s, L + W + 30, T, L + W + 30, B);
    if (kind == kPondKindSingle) {
        Ln(s, L - 30, B, C - 40, B);
        Ln(s, C + 16, B, L + W + 30, B);
    } else {
        Ln(s, L - 40, B, L + W / 6 - 40, B);
        Ln(s, L + W / 6 + 20, B, L + W + 40, B);
        // the weir between inflow tank and regulating pond, its crest on the regulating pond's scale
        const double depth = d.pondDepth.at(S, P);
        const double c = depth > 0 ? depth : d.maxPondDepth;
        if (c != 0) st.crestDrawHeight.set(S, P, (m.WeirCrest.get(S, P) - d.pondLevelBottom.at(S, P)) * U / c);
        const double crest = st.crestDrawHeight.at(S, P);
        Ln(s, L + W / 3, B - crest, L + W / 3, B - 80);
        Ln(s, L + W / 3, B - 80, L + W / 3, B);
    }
    // "H(m)" ends and the volumes start where they do at 8 points, however small the neighbours
    // make them; the levels end clear of the wall by their measured width
    const PondLabelTexts t = StaticLabelTexts(d, S, P);
    s.setFontSize(pt);
    Text(s, LevelCaptionX(L, pt), T - 180, "H(m)");
    Text(s, LevelLabelRight(L) - s.textWidth(t.levelBottom), B - 50, t.levelBottom);
    Text(s, LevelLabelRight(L) - s.textWidth(t.levelTop), TopLevelLabelY(T), t.levelTop);
    const double x0 = VolumeLabelX(L, W);
    VolumeCaption(s, x0, T - 180, pt);
    Text(s, x0, B - 50, t.volumeBottom);
    Text(s, x0, T - 40, t.volumeTop);
    s.setFontSize(kPondLabelPt);
}

// The lateral-overflow pond as a cross-section: river channel, side weir, pond, levels and HWL.
void DrawLateralSection(const Model& m, const AnimData& d, const PondBox& b, AnimPictureState& st, int S, int P,
                        DrawSurface& s)
{
    const double L = b.L, W = b.W, B = b.B, Hd = b.Hd;
    const double bottom = d.pondLevelBottom.at(S, P), top = d.pondLevelTop.at(S, P);
    const float bed = m.RiverBedLevel.get(S, P);
    // the base line carries the lower of pond bottom and river bed
    st.drawBaseLevel = static_cast<float>(bottom) >= bed ? Round5001(bed, 10000.0) : Round5001(bottom, 10000.0);
    const int rows = static_cast<int>(RoundHalfEven(m.StartTableRowCount.get(S, P, 1)));
    const double bankTop = m.StartTableLevel.get(S, P, 1, rows);
    const double base = st.drawBaseLevel;
    st.sectionDrawValues[1] = bankTop - base;
    st.sectionDrawValues[2] = top - base;
    st.sectionDepth =
        st.sectionDrawValues[1] >= st.sectionDrawValues[2] ? st.sectionDrawValues[1] : st.sectionDrawValues[2];
    const double hwl = m.StartSectionHWL.get(S, P);
    const double crestLevel = m.WeirCrest.get(S, P);
    if (st.sectionDepth != 0) {
        const double scale = Hd / st.sectionDepth;
        st.sectionDrawValues[3] = (bankTop - base) * scale;
        st.sectionDrawValues[4] = (top - base) * scale;
        st.bedDrawHeight = (bed - base) * scale;
        st.bottomDrawHeight = (bottom - base) * scale;
        st.crestDrawHeight.set(S, P, (crestLevel - base) * scale);
        st.sectionDrawValues[0] = (hwl - base) * scale;
    }
    st.bedDrawHeight = Round5001(st.bedDrawHeight, 1000.0);
    st.bottomDrawHeight = Round5001(st.bottomDrawHeight, 1000.0);
    const double hc = st.sectionDrawValues[3], hp = st.sectionDrawValues[4], hb = st.bedDrawHeight;
    const double hf = st.bottomDrawHeight, hw = st.crestDrawHeight.at(S, P), hh = st.sectionDrawValues[0];
    const double xw = L + W / 3;
    Ln(s, L - 30, B - hc + 10, L - 100, B - hc + 10);
    Ln(s, L + W + 30, B - hp + 10, L + W + 100, B - hp + 10);
    Ln(s, L - 40, B - hb, xw - 35, B - hb);
    Ln(s, L - 30, B - hc + 10, L - 30, B - hb);
    Ln(s, L - 100, B - hc + 10, L - 100, B + 80);
    Ln(s, xw + 35, B - hf, L + W + 40, B - hf);
    Ln(s, L - 80, B + 80, L + W + 80, B + 80);
    Ln(s, L + W + 30, B - hp + 10, L + W + 30, B - hf);
    Ln(s, L + W + 100, B - hp + 10, L + W + 100, B + 80);
    Ln(s, xw - 35, B - hw - 60, xw + 35, B - hw - 60);
    Ln(s, xw - 35, B - hw - 60, xw - 35, B - hb);
    Ln(s, xw + 35, B - hw - 60, xw + 35, B - hf);
    s.setFontSize(kPondLabelPt);
    Text(s, L - 600, B - hc - 240, "Ho(m)");
    // the channel's levels end clear of its outer wall (L - 100, its pen half either side)
    const double levelRight = L - 100 - kPondPenWidth / 2 - kWallGap;
    const std::string bedText = VbFormat(m.StartTableLevel.get(S, P, 1, 1), kLevelMask);
    const std::string bankText = VbFormat(static_cast<float>(bankTop), kLevelMask);
    Text(s, levelRight - s.textWidth(bedText), B - hb - 50, bedText);
    Text(s, levelRight - s.textWidth(bankText), B - hc - 40, bankText);
    Text(s, L + W + 300, B - hp - 230, "H(m)");
    Text(s, L + W + 150, B - hf - 50, FormatR(bottom, kLevelMask));
    Text(s, L + W + 150, B - hp - 30, FormatR(top, kLevelMask));
    VolumeCaption(s, L + W + 1150, B - hp - 230);
    Text(s, L + W + 1000, B - hf - 50, VbFormat(d.pondVolumeBottom.at(S, P), kVolumeMask));
    Text(s, L + W + 1000, B - hp - 30, VbFormat(d.pondVolumeTop.at(S, P), kVolumeMask));
    // the HWL mark of the channel
    s.setPenWidth(kMarkPenWidth);
    Ln(s, L + W + 1800, B - hh, L + W + 2000, B - hh);
    Text(s, L + W + 2000, B - hh - 75, " HWL=" + VbFormat(hwl, kHwlMask) + "(m)");
    s.setPenWidth(kPondPenWidth);
}

// The values of the collector walk that carry from one pond to the next within one call.
struct CollectorWalk {
    double XL = 0, XR = 0, G = 0;
};

// The pond's outlet pipe and its part of the stage's collector.
void DrawPipeAndCollector(const Model& m, const AnimData& d, const AnimLayout& layout, const PondBox& b,
                          CollectorWalk& w, AnimPictureState& st, int S, int P, DrawSurface& s)
{
    const int slot = b.slot;
    const int kind = Kind(m, S, P);
    const int ponds = d.pondsOfStage(S);
    const bool lateral = d.productMode == kProductLateral;
    const bool notLast = d.lastStage > S;
    const double C = b.C, L = b.L, W = b.W, B = b.B, U = b.U;
    if (kind == kPondKindSingle) {
        w.XL = C - 40;
        w.XR = C + 40;
    } else if (kind == kPondKindTwoTank) {
        w.XL = L + W / 6 - 40;
        w.XR = L + W / 6 + 40;
    }
    st.pondBoxThird = b.U3;
    const double XL = w.XL, XR = w.XR;
    const double Y1 = B + b.U3 - 80, Y2 = B + b.U3;
    const int firstDrawn = d.stageFirstDrawn[S], lastDrawn = d.stageLastDrawn[S];
    const double k = notLast ? 0 : 80;
    // (a) the pipe
    if (d.pondDrawFlag.at(S, P) == 1 && !lateral) {
        Ln(s, XL, B, XL, Y1);
        if (notLast && slot >= 2 && P >= 2) {
            if (SlotPond(m, S, slot - 1) == 0) Ln(s, XL, B, XL, Y2);
            else if (slot == kCentreSlot && !FeedsCollector(m, d, S, P - 1)) Ln(s, XL, B, XL, Y2);
        }
        Ln(s, XR, B, XR, Y1);
        if (notLast) {
            // a slot beyond the last one is empty
            const bool rightEmpty = slot + 1 > kLastSlot || SlotPond(m, S, slot + 1) == 0;
            if (rightEmpty) Ln(s, XR, B, XR, Y2);
            else if (slot == kCentreSlot && !FeedsCollector(m, d, S, P + 1)) Ln(s, XR, B, XR, Y2);
        }
    }
    // (b) left of the centre: the collector runs to the right, towards pond P + 1
    if (slot >= 1 && slot <= kLastLeftSlot) {
        if (P >= firstDrawn) {
            bool runKnown = false;
            if (P + 1 <= ponds && d.pondInStageSpan.at(S, P + 1) == 1) {
                const int next = Kind(m, S, P + 1);
                w.G = U + layout.pondGap - 80;
                if (kind == kPondKindSingle && next == kPondKindTwoTank) w.G -= layout.pondDrawWidth.at(S, P + 1) / 3;
                if (kind == kPondKindTwoTank && next == kPondKindSingle) w.G += W / 3;
                Ln(s, XR, Y1, XR + w.G, Y1);
                Ln(s, XR - 14, Y2, XR + w.G, Y2);
                runKnown = true;
            }
            // a floor whose run was not found for this pond is not drawn
            if (HORYUR2(m, d, S, P) == 1 && runKnown) Ln(s, XL, Y2, XR + w.G, Y2);
            if (P == firstDrawn) {
                Ln(s, XL, Y1, XL, Y2);
                Ln(s, XR, Y2 - k, XR, Y2);
            }
            if (notLast && P == lastDrawn) {
                Ln(s, XR, Y1, XR, Y2);
                Ln(s, XL, Y2, XR, Y2);
            }
        }
        if (P == firstDrawn) Ln(s, C + 26, Y2, XL, Y2);
    }
    // (c) the centre and right of it: the collector runs to the left, towards pond P - 1
    if (slot >= kCentreSlot && slot <= kLastSlot) {
        if (P <= lastDrawn && !lateral) {
            bool runKnown = false;
            if (P > 1 && slot != kCentreSlot && d.pondInStageSpan.at(S, P - 1) == 1) {
                const int prev = Kind(m, S, P - 1);
                w.G = -(U + layout.pondGap) + 80;
                if (kind == kPondKindSingle && prev == kPondKindTwoTank) w.G -= layout.pondDrawWidth.at(S, P - 1) / 3;
                if (kind == kPondKindTwoTank && prev == kPondKindSingle) w.G += W / 3;
                Ln(s, XL, Y1, XL + w.G, Y1);
                runKnown = true;
            }
            if (slot == kCentreSlot && !FeedsCollector(m, d, S, P)) Ln(s, XL, Y1, XR, Y1);
            if (slot == kCentreSlot || HORYUL2(m, d, S, P) != 1) {
                Ln(s, XL, Y2, XL, Y2 + 150);
                Ln(s, XR, Y2, XR, Y2 + 150);
            } else if (runKnown) {
                Ln(s, XR, Y2, XL + w.G, Y2);
            }
            if (P == firstDrawn) {
                const double down = slot == kCentreSlot ? 80 : 0;
                Ln(s, XL, Y1, XL, Y2 + down);
                Ln(s, XR, Y2 - k, XR, Y2 + down);
            }
            if (notLast && P == lastDrawn) Ln(s, XR, Y1, XR, Y2);
        }
        if (P == lastDrawn && slot != kCentreSlot) Ln(s, XR - 80, Y2, XR, Y2);
    }
}

}  // namespace

PondBox AnimPondBox(const Model& m, const AnimLayout& layout, int stage, int pond)
{
    PondBox b;
    b.slot = m.PondSlot.get(stage, pond);
    b.W = layout.pondDrawWidth.at(stage, pond);
    b.Hd = layout.pondDrawHeight.at(stage, pond);
    b.U = layout.pondBoxSize;
    b.L = Int(layout.pondCentreX.at(stage, pond) - b.W / 2);
    b.C = Int(b.W * 0.5 + b.L);
    b.B = Int(1.5 * b.U + layout.pondRowTop.at(stage, pond) + 40);
    b.T = Int(b.B - b.Hd - 40);
    b.U3 = Int(b.U / 3);
    return b;
}

bool FeedsCollector(const Model& m, const AnimData& d, int stage, int q)
{
    if (q < 1 || q > d.pondsOfStage(stage)) return false;
    return (Kind(m, stage, q) != kPondKindSingle || d.pondTopRow.at(stage, q) != 0) &&
           (d.pondInfilSeen.at(stage, q) != 1 || d.pondDischargeSeen.at(stage, q) != 0);
}

int HORYUR2(const Model& m, const AnimData& d, int stage, int pond)
{
    if (d.pondDrawFlag.at(stage, pond) != 1 || d.pondInStageSpan.at(stage, pond) != 1) return 0;
    const int slot = m.PondSlot.get(stage, pond);
    for (int j = 1; j <= kCentreSlot - pond; ++j) {
        const int at = slot + j;
        if (at >= 1 && at <= kCentreSlot && SlotPond(m, stage, at) > 0) return 1;
    }
    return 0;
}

int HORYUL2(const Model& m, const AnimData& d, int stage, int pond)
{
    if (d.pondDrawFlag.at(stage, pond) != 1 || d.pondInStageSpan.at(stage, pond) != 1) return 0;
    const int slot = m.PondSlot.get(stage, pond);
    for (int j = 1; j <= pond - 1; ++j) {
        const int at = slot - j;
        if (at >= 1 && at <= kCentreSlot && SlotPond(m, stage, at) > 0) return 1;
    }
    return 0;
}

void BYOGA(const Model& m, const AnimData& d, AnimLayout& layout, AnimPictureState& st, DrawSurface& s)
{
    // clear the picture
    s.setPenWidth(0);
    s.setPenColor(kAnimBackground);
    s.setBrushColor(kAnimBackground);
    s.setBrushStyle(report::BrushStyle::Solid);
    s.rectangle(0, 0, layout.pictureWidth, layout.pictureHeight);
    s.setBrushStyle(report::BrushStyle::Transparent);
    s.setPenColor(PaletteColor(0));
    s.setTextColor(PaletteColor(0));
    s.setPenStyle(report::PenStyle::Solid);
    s.setFontSize(kPondLabelPt);
    const bool lateral = d.productMode == kProductLateral;
    const double labelPt = StaticLabelPoints(d, layout);
    CollectorWalk walk;
    for (int S = d.firstStage; S <= d.lastStage; ++S) {
        const int ponds = d.pondsOfStage(S);
        for (int P = 1; P <= ponds; ++P) {
            const PondBox b = AnimPondBox(m, layout, S, P);
            s.setPenWidth(kPondPenWidth);
            if (d.maxPondDepth == 0) break;
            const int kind = Kind(m, S, P);
            if (d.pondDrawFlag.at(S, P) != 1) {
                Ln(s, b.L - 30, b.B, b.L + b.W + 30, b.B);
            } else if (kind == kPondKindSingle && lateral) {
                DrawLateralSection(m, d, b, st, S, P, s);
            } else if (kind == kPondKindSingle || kind == kPondKindTwoTank) {
                DrawPondBody(m, d, b, st, S, P, labelPt, s);
            }
            DrawPipeAndCollector(m, d, layout, b, walk, st, S, P, s);
        }
    }
    graphkozi(m, d, layout, st.graph, d.frameCount, d.graphRainPeak, kGraphDraw, &s);
}

}  // namespace kelvo::anim
