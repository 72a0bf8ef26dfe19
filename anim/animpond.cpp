// One pond's state at one frame (see animpond.h).
#include "anim/animpond.h"

#include "anim/animlayout.h"

#include <algorithm>
#include "core/model/model.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"

namespace kelvo::anim {

namespace {

using report::DrawSurface;
using report::PaletteColor;
using report::Rgb;

constexpr int kCentreSlot = 5;
constexpr int kLastLeftSlot = 4;
constexpr int kLastSlot = 10;
constexpr int kWaterColour = 11;    // light cyan
constexpr int kWarningColour = 12;  // red
// The river level at the pond's outlet: a dashed line in the colour the design report's graphs
// draw the river level with (light blue), and its label under "V=".
constexpr int kRiverColour = 9;
constexpr double kRiverLabelBelowTop = 400;
constexpr const char* kRiverLabel = "Hr=";
// The warning's size by the box size (points), and the box size above which it is the larger.
constexpr double kWarningPtLarge = 8;
constexpr double kWarningPtSmall = 6;
constexpr double kWarningLargeAbove = 1500;
// A deep network (this many stages or more) puts its bottom row's warning lower.
constexpr int kDeepNetworkStages = 4;

Rgb Water() { return PaletteColor(kWaterColour); }
Rgb Black() { return PaletteColor(0); }

int Kind(const Model& m, int st, int p) { return m.PondKind.get(st, p); }
int SlotPond(const Model& m, int st, int slot)
{
    return slot >= 1 && slot <= kLastSlot ? m.SlotPond.get(st, slot) : 0;
}

// A filled rectangle of `colour` drawn with the pond pen: one whose two x are equal paints a
// vertical stroke of the pen's width.
void Fill(DrawSurface& s, double x1, double y1, double x2, double y2, Rgb colour)
{
    s.setPenColor(colour);
    s.setBrushColor(colour);
    s.setBrushStyle(report::BrushStyle::Solid);
    s.rectangle(x1, y1, x2, y2);
    s.setBrushStyle(report::BrushStyle::Transparent);
    s.setPenColor(Black());
}
void Clear(DrawSurface& s, double x1, double y1, double x2, double y2) { Fill(s, x1, y1, x2, y2, kAnimBackground); }

void Line(DrawSurface& s, double x1, double y1, double x2, double y2, Rgb colour)
{
    s.setPenColor(colour);
    s.line(x1, y1, x2, y2);
    s.setPenColor(Black());
}

// The infiltration band: cross-hatched in the water colour while the pond still infiltrates
// (frames before its last print-pitch step), cleared from then on.
void Band(DrawSurface& s, double x1, double y1, double x2, double y2, bool infiltrating)
{
    if (!infiltrating) {
        Clear(s, x1, y1, x2, y2);
        return;
    }
    s.setPenColor(Water());
    s.setBrushColor(Water());
    s.setBrushStyle(report::BrushStyle::DiagCross);
    s.rectangle(x1, y1, x2, y2);
    s.setBrushStyle(report::BrushStyle::Transparent);
    s.setPenColor(Black());
}

void Warning(DrawSurface& s, double x, double y, const char* text, double pt)
{
    s.setTextColor(PaletteColor(kWarningColour));
    s.setFontSize(pt);
    s.text(x, y, text);
    s.setTextColor(Black());
}

// Whether the level warning at x in `pt` points keeps clear of the pond's captions "H(m)" and
// "V(m )" (left edge L, width W) in the static picture's label size.
bool WarningPassesCaptions(const AnimData& d, const AnimLayout& layout, DrawSurface& s, double L, double W, double x,
                           double pt)
{
    const double labelPt = StaticLabelPoints(d, layout);
    const double before = s.fontSize();
    s.setFontSize(labelPt);
    const double levelEnd = LevelCaptionX(L, labelPt) + s.textWidth("H(m)");
    s.setFontSize(pt);
    const double end = x + s.textWidth(kPondLevelOverText);
    s.setFontSize(before);
    return x >= levelEnd + kLabelGap && end + kLabelGap <= VolumeLabelX(L, W);
}

// The x range (A1, A2) of the water in the pond's outlet column; false for a pond without one.
bool OutletColumn(const Model& m, const AnimData& d, const PondBox& b, int S, int P, double& A1, double& A2)
{
    if (d.productMode == kProductLateral) return false;
    const int kind = Kind(m, S, P);
    if (kind == kPondKindSingle) {
        A1 = b.C - 10;
        A2 = b.C + 10;
        return true;
    }
    if (kind == kPondKindTwoTank) {
        A1 = b.L + b.W / 6 - 10;
        A2 = b.L + b.W / 6 + 10;
        return true;
    }
    return false;
}

// Step 3: the pond's own areas.
void ClearPond(const Model& m, const AnimData& d, const AnimPictureState& st, const PondBox& b, int S, int P,
               DrawSurface& s)
{
    const double L = b.L, W = b.W, B = b.B, Hd = b.Hd;
    const int kind = Kind(m, S, P);
    if (kind == kPondKindSingle && d.productMode != kProductLateral) {
        Clear(s, L, B - Hd - 100, L + W, B - 30);
    } else if (kind == kPondKindSingle) {
        const double crest = st.crestDrawHeight.at(S, P);
        Clear(s, L, B - st.sectionDrawValues[3] - 2000, L + W / 3 - 60, B - st.bedDrawHeight - 30);
        Clear(s, L + W / 3 + 80, B - st.sectionDrawValues[4] - 2000, L + W, B - st.bottomDrawHeight - 30);
        Clear(s, L + W / 3 - 80, B - st.sectionDrawValues[3] - 2000, L + W / 3 + 80, B - crest - 90);
    } else if (kind == kPondKindTwoTank) {
        const double crest = st.crestDrawHeight.at(S, P);
        Clear(s, L, B - Hd - 30, L + W / 3 - 30, B - 30);
        Clear(s, L + W / 3 + 30, B - Hd - 30, L + W, B - 30);
        Clear(s, L + W / 3, B - crest, L + W / 3, b.T - 200);
    }
}

// Whether pond P + 1 is the left pond's neighbour: only a pond of the stage is one.
bool HasNextPond(const AnimData& d, int S, int P) { return P + 1 <= d.pondsOfStage(S); }

// Step 4: the pipes and the collector segment.
void ClearPipes(const Model& m, const AnimData& d, const AnimLayout& layout, AnimPictureState& st,
                const PondBox& b, bool drawn, int S, int P, DrawSurface& s)
{
    double A1 = 0, A2 = 0;
    const bool column = OutletColumn(m, d, b, S, P, A1, A2);
    if (d.productMode == kProductLateral) return;
    const double B = b.B, U3 = b.U3, C = b.C;
    if (b.slot != kCentreSlot) {
        if (column && drawn && d.pondDischargeSeen.at(S, P) == 1) Clear(s, A1, B - 10, A2, B + U3 - 80);
        if (b.slot >= 1 && b.slot <= kLastLeftSlot) {
            if (P >= d.stageFirstDrawn[S] && HasNextPond(d, S, P) && d.pondInStageSpan.at(S, P + 1) == 1) {
                st.lateralX1X2 = YOKOHORYU_1_X1X2(m, layout, S, P, st.lateralX1X2);
                Clear(s, C + st.lateralX1X2[0], B + U3 - 50, C + st.lateralX1X2[1], B + U3 - 30);
            }
        } else if (b.slot > kCentreSlot && b.slot <= kLastSlot && column) {
            if (P <= d.stageLastDrawn[S] && P > 1 && d.pondInStageSpan.at(S, P - 1) == 1) {
                st.lateralX1X2 = YOKOHORYU_2_X1X2(m, layout, S, P, st.lateralX1X2);
                Clear(s, A1 + st.lateralX1X2[0], B + U3 - 50, A1 + st.lateralX1X2[1], B + U3 - 30);
            }
        }
    } else if (column) {
        if (drawn) Clear(s, A1, B - 10, A2, B + U3 + 150);
        else Clear(s, A1, B + U3, A2, B + U3 + 150);
    }
}

// Step 5.5 for the lateral-overflow pond's outlet gate at the foot of the side weir.
void LateralGate(const Model& m, AnimPictureState& st, const PondBox& b, int S, int P, int F, float riverLevel,
                 DrawSurface& s)
{
    if (m.LatOutletPresent.get(S, P) != 1 || m.LatRiverInfluence.get(S, P) != 1) return;
    const int n = m.OutletFacilityCount.get(S, P);
    const double discharge = m.RoutingResultTable.get(n + 5, F, 1);
    const double first = m.RoutingResultTable.get(n + 1, F, 1);
    const bool closed = Round5001(discharge - first, 1000.0) <= 0 || m.ResStorage.get(F, 1) == 0;
    const double y0 = b.B - st.bottomDrawHeight, xw = b.L + b.W / 3;
    if (closed) {
        if (st.drawStateFlag == 1) {
            const bool dry = static_cast<float>(m.OutletSill.get(S, P, 1)) >= riverLevel;
            Fill(s, xw - 30, y0 - 80, xw - 130, y0 - 50, dry ? kAnimBackground : Water());
        }
        Fill(s, xw - 30, y0 - 80, xw + 30, y0, Black());
        st.drawStateFlag = 0;
    } else {
        Clear(s, xw - 30, y0 - 80, xw + 30, y0);
        Fill(s, xw - 30, y0 - 80, xw - 130, y0 - 50, Black());
        Line(s, xw - 35, y0 - 80, xw + 35, y0 - 80, Black());
        Line(s, xw - 35, y0, xw + 35, y0, Black());
        Fill(s, xw - 30, y0 - 50, xw + 60, y0 - 30, Water());
        st.drawStateFlag = 1;
    }
}

// Whether the pond's water is drawn: a single-tank pond with a level table, a two-tank pond.
bool PondDrawn(const Model& m, const AnimData& d, int S, int P)
{
    const int kind = Kind(m, S, P);
    return (kind == kPondKindSingle && d.pondTopRow.at(S, P) > 0) || kind == kPondKindTwoTank;
}

// Pond (S, P) at frame F as the steps of the frame read it.
struct PondFrame {
    int S = 0, P = 0, F = 0;
    PondBox b;
    int kind = 0;
    bool lateral = false;           // second product mode
    bool drawn = false;             // see PondDrawn
    double bottom = 0, top = 0;     // the levels at the bottom and the top of the pond's scale
    double crest = 0;               // the drawn height of the weir crest
    double level = 0, tank = 0;     // the pond's and its inflow tank's level at the frame
    double tankBottom = 0;          // the inflow tank's bottom level
    float pondLevel = 0;            // PondLevelSeries at the frame
    float riverLevel = 0;           // ChanDownLevelSeries at the frame
    double xw() const { return b.L + b.W / 3; }  // the x of the side weir or the two-tank gate
};

PondFrame ReadPondFrame(const Model& m, const AnimData& d, const AnimPictureState& st, const PondBox& b, int S, int P,
                        int F)
{
    PondFrame fr;
    fr.S = S;
    fr.P = P;
    fr.F = F;
    fr.b = b;
    fr.kind = Kind(m, S, P);
    fr.lateral = d.productMode == kProductLateral;
    fr.drawn = PondDrawn(m, d, S, P);
    fr.bottom = d.pondLevelBottom.at(S, P);
    fr.top = d.pondLevelTop.at(S, P);
    fr.crest = st.crestDrawHeight.at(S, P);
    fr.level = d.frameLevel(S, P, F);
    fr.tank = d.frameTankLevel(S, P, F);
    fr.tankBottom = m.TankHvH.get(S, P, 1, 1);
    fr.pondLevel = m.PondLevelSeries.get(S, P, F);
    fr.riverLevel = m.ChanDownLevelSeries.get(S, P, F);
    return fr;
}

// Step 5.1: water flows out of the pond (the lateral pond's always, once it is drawn).
bool Flowing(const AnimData& d, const PondFrame& fr)
{
    bool aboveBottom = false;
    if (fr.kind == kPondKindSingle) aboveBottom = fr.level > fr.bottom;
    else if (fr.kind == kPondKindTwoTank) aboveBottom = fr.tank > fr.tankBottom || fr.level > fr.bottom;
    return fr.drawn && (fr.lateral || (d.pondDischargeSeen.at(fr.S, fr.P) == 1 && aboveBottom));
}

// Step 5.2: the two-tank gate's strokes cleared.
void ClearTwoTankGate(const PondFrame& fr, DrawSurface& s)
{
    const double xw = fr.xw(), B = fr.b.B;
    Line(s, xw, B - 80, xw - 130, B - 50, kAnimBackground);
    Line(s, xw, B - 80, xw, B - 30, kAnimBackground);
}

// The heights of the water above the base line: f of the pond, e of the inflow tank or channel.
struct WaterHeights {
    double e = 0, f = 0;
};

// Step 5.3.
WaterHeights Heights(const Model& m, const AnimPictureState& st, const PondFrame& fr)
{
    WaterHeights h;
    if (!fr.drawn) return h;
    const double Hd = fr.b.Hd, bottom = fr.bottom, top = fr.top;
    if (fr.kind == kPondKindSingle && !fr.lateral) {
        if (top != bottom) h.f = (fr.level - bottom) * Hd / (top - bottom);
    } else if (fr.kind == kPondKindTwoTank) {
        if (top != bottom) {
            h.f = (fr.level - bottom) * Hd / (top - bottom);
            h.e = (fr.tank - fr.tankBottom) * Hd / (top - bottom);
        }
    } else if (fr.kind == kPondKindSingle) {
        if (fr.pondLevel > static_cast<float>(bottom) && st.sectionDepth != 0)
            h.f = (fr.pondLevel - st.drawBaseLevel) * Hd / st.sectionDepth;
        if (fr.riverLevel > m.RiverBedLevel.get(fr.S, fr.P) && st.sectionDepth != 0)
            h.e = (fr.riverLevel - st.drawBaseLevel) * Hd / st.sectionDepth;
        h.f = Round5001(h.f, 10000.0);
        h.e = Round5001(h.e, 10000.0);
    }
    return h;
}

// Step 5.4: the warnings, left on the picture outside the cleared areas.
void Warnings(const Model& m, const AnimData& d, const AnimLayout& layout, const PondFrame& fr, DrawSurface& s)
{
    const int S = fr.S, P = fr.P;
    const double L = fr.b.L, W = fr.b.W, T = fr.b.T, C = fr.b.C;
    if (fr.lateral) {
        if (m.CaseHMax.get(m.CurStage, m.CurPond, 1) > m.StartSectionHWL.get(S, P))
            Warning(s, L + W + 1900, T - 300, kPondLevelOverText, layout.labelFontSize);
        if (m.LatOutletPresent.get(S, P) == 1 && static_cast<float>(m.LatOutletQMax.get(S, P, 1)) > m.AllowableQc.get(S, P))
            Warning(s, L + W + 2000, T - 100, kDischargeOverText, layout.labelFontSize);
        return;
    }
    if (!(fr.drawn && fr.level >= m.PondHWL.get(S, P))) return;
    const double pt = layout.pondBoxSize > kWarningLargeAbove ? kWarningPtLarge : kWarningPtSmall;
    // Above the captions; lower, on the captions' line, in a deep network's bottom row and where
    // the rows stand so close that it would lie on the collector of the row above, but only where
    // it passes between the captions (a narrow pond's leave it no room).
    const bool deepBottom = d.lastStage >= kDeepNetworkStages && S == d.lastStage;
    bool onCollectorAbove = false;
    if (S > d.firstStage) {
        const double U = layout.pondBoxSize;
        const double floorAbove = Int(1.5 * U + layout.pondRowTop.at(S - 1, 1) + 40) + Int(U / 3);
        onCollectorAbove = T - 300 < floorAbove + kLabelGap;
    }
    double y = T - 300;
    if ((deepBottom || onCollectorAbove) && WarningPassesCaptions(d, layout, s, L, W, C - 500, pt)) y = T - 180;
    Warning(s, C - 500, y, kPondLevelOverText, pt);
}

// Step 5.5: the water and the gates.
void WaterAndGates(const Model& m, AnimPictureState& st, const PondFrame& fr, const WaterHeights& h, DrawSurface& s)
{
    const double L = fr.b.L, W = fr.b.W, B = fr.b.B, xw = fr.xw(), crest = fr.crest, e = h.e, f = h.f;
    const float weirCrest = m.WeirCrest.get(fr.S, fr.P);
    if (fr.kind == kPondKindSingle && !fr.lateral) {
        if (f > 0) Fill(s, L, B - 30, L + W, B - 30 - f, Water());
    } else if (fr.kind == kPondKindSingle) {
        if (e > 0) Fill(s, L, B - e - 30, xw - 60, B - st.bedDrawHeight - 30, Water());
        if (f > 0) Fill(s, xw + 80, B - 30 - f, L + W, B - st.bottomDrawHeight - 30, Water());
        if (fr.riverLevel > weirCrest && fr.pondLevel > weirCrest && e > 0)
            Fill(s, xw - 80, B - e - 30, xw + 80, B - crest - 90, Water());
        LateralGate(m, st, fr.b, fr.S, fr.P, fr.F, fr.riverLevel, s);
    } else if (fr.kind == kPondKindTwoTank) {
        if (e > 0) Fill(s, L, B - 30, xw - 30, B - 30 - e, Water());
        if (f > 0) Fill(s, xw + 30, B - 30, L + W, B - 30 - f, Water());
        if (static_cast<float>(fr.tank) >= weirCrest && static_cast<float>(fr.level) >= weirCrest)
            Fill(s, xw, B - crest, xw, B - 30 - e, Water());
        if (fr.tank >= fr.level) {
            Line(s, xw, B - 80, xw, B - 30, Black());
        } else {
            Line(s, xw, B - 80, xw, B - 30, Water());
            Line(s, xw, B - 80, xw - 130, B - 50, Black());
        }
    }
}

// The river level at the outlet, on the pond's scale, across the pond (for a two-tank pond its
// regulating pond), while it stands above the pond's bottom.
void RiverLine(const AnimData& d, const PondFrame& fr, DrawSurface& s)
{
    const double yRiver = RiverLevelY(d, fr.b, fr.S, fr.P, fr.F);
    if (!(fr.drawn && !fr.lateral && yRiver > 0)) return;
    s.setPenStyle(report::PenStyle::Dash);
    Line(s, fr.kind == kPondKindTwoTank ? fr.xw() + 30 : fr.b.L, yRiver, fr.b.L + fr.b.W, yRiver, PaletteColor(kRiverColour));
    s.setPenStyle(report::PenStyle::Solid);
}

// Step 5.6: the water in the outlet column and the collector segment.
void PipeWater(const Model& m, const AnimData& d, const AnimLayout& layout, AnimPictureState& st, const PondFrame& fr,
               bool flowing, DrawSurface& s)
{
    const int S = fr.S, P = fr.P, F = fr.F;
    const PondBox& b = fr.b;
    const double B = b.B, C = b.C, U3 = b.U3;
    double A1 = 0, A2 = 0;
    const bool column = OutletColumn(m, d, b, S, P, A1, A2);
    if (fr.lateral || !column) return;
    if (b.slot >= 1 && b.slot <= kLastLeftSlot) {
        const int r = HORYUL(m, d, S, P, F);
        // the neighbour is pond P + 1, and only a pond of the stage is one
        if ((flowing || r == 1) && SlotPond(m, S, b.slot + 1) > 0 && P + 1 <= d.pondsOfStage(S)) {
            st.lateralX1X2 = YOKOHORYU_1_X1X2(m, layout, S, P, st.lateralX1X2);
            Fill(s, C + st.lateralX1X2[0], B + U3 - 50, C + st.lateralX1X2[1], B + U3 - 30, Water());
        }
    } else if (b.slot > kCentreSlot && b.slot <= kLastSlot) {
        const int r = HORYUR(m, d, S, P, F);
        if ((flowing || r == 1) && (SlotPond(m, S, b.slot - 1) > 0 || r == 1)) {
            st.lateralX1X2 = YOKOHORYU_2_X1X2(m, layout, S, P, st.lateralX1X2);
            Fill(s, A1 + st.lateralX1X2[0], B + U3 - 50, A1 + st.lateralX1X2[1], B + U3 - 30, Water());
        }
    }
    if (b.slot != kCentreSlot && flowing) Fill(s, A1, B - 10, A2, B + U3 - 80, Water());
    if (b.slot == kCentreSlot) {
        int state = 0;
        if (HORYUR(m, d, S, P, F) == 1 || HORYUL(m, d, S, P, F) == 1) state = 1;
        if (flowing) state = 2;
        if (fr.drawn && state == 1) Fill(s, A1, B + U3 - 80, A2, B + U3 + 150, Water());
        else if (fr.drawn && state == 2) Fill(s, A1, B - 10, A2, B + U3 + 150, Water());
        else if (!fr.drawn && state == 1) Fill(s, A1, B + U3, A2, B + U3 + 150, Water());
    }
}

// Step 5.7: the infiltration band.
void InfiltrationBand(const Model& m, const AnimData& d, const PondFrame& fr, DrawSurface& s)
{
    const int S = fr.S, P = fr.P;
    if (fr.lateral || !(m.OutletMix.get(S, P) == 0 || d.pondInfilSeen.at(S, P) == 1)) return;
    const double L = fr.b.L, W = fr.b.W, B = fr.b.B, C = fr.b.C;
    const bool infil = d.pondInfilSeen.at(S, P) == 1, discharge = d.pondDischargeSeen.at(S, P) == 1;
    const bool infiltrating = fr.F < d.lastPitchStep.at(S, P);
    if (fr.drawn && infil && discharge) {
        Band(s, L, B + 30, C - 70, B + 120, infiltrating);
        Band(s, C + 70, B + 30, L + W + 30, B + 120, infiltrating);
    } else if ((fr.kind == kPondKindSingle && d.pondTopRow.at(S, P) == 0) || (infil && !discharge)) {
        Band(s, L, B + 30, L + W + 30, B + 120, infiltrating);
    }
}

// Step 6: the labels "H=", "V=", the river level's "Hr=" and the lateral pond's "Ho=".
void Labels(const Model& m, const AnimData& d, const AnimLayout& layout, const AnimPictureState& st,
            const PondFrame& fr, DrawSurface& s)
{
    const int S = fr.S, P = fr.P, F = fr.F;
    const double L = fr.b.L, W = fr.b.W, B = fr.b.B, T = fr.b.T;
    const PondLabelLayout labels = PondLabelLayoutFor(W);
    double x = L + W / 3 + 30;
    if (fr.lateral && fr.kind == kPondKindSingle) x = L + W / 3 + 100;
    else if (fr.kind == kPondKindSingle) x = L + labels.shift;
    s.setTextColor(Black());
    s.setFontSize(layout.labelFontSize);
    s.text(x, T + 100, "H=" + VbFormat(d.frameLevel(S, P, F), labels.levelMask));
    s.text(x, T + 250, "V=" + VbFormat(d.frameStorage(S, P, F), labels.volumeMask));
    // the river level's value, in the river's colour, where the pond's cleared area has room for it
    if (!fr.lateral && d.riverShown(S, P) && T + kRiverLabelBelowTop + s.textHeight() <= B - 30) {
        s.setTextColor(PaletteColor(kRiverColour));
        s.text(x, T + kRiverLabelBelowTop, kRiverLabel + VbFormat(d.frameRiverLevel(S, P, F), labels.levelMask));
        s.setTextColor(Black());
    }
    if (fr.lateral)
        s.text(L + 50, B - st.sectionDrawValues[3] + 100,
               "Ho=" + VbFormat(m.ChanDownLevelSeries.get(S, P, F), labels.levelMask));
}

}  // namespace

double RiverLevelY(const AnimData& d, const PondBox& b, int stage, int pond, int frame)
{
    if (!d.riverShown(stage, pond) || frame < 1 || frame > d.pond(stage, pond)->riverSteps) return 0;
    const double bottom = d.pondLevelBottom.at(stage, pond), top = d.pondLevelTop.at(stage, pond);
    const double river = d.frameRiverLevel(stage, pond, frame);
    if (top == bottom || river <= bottom) return 0;
    // the water's scale: (level - bottom) * Hd / (top - bottom) above B - 30, the line's whole width
    // kept inside the area each frame clears
    const double half = kPondPenWidth / 2;
    const double h = std::clamp((river - bottom) * b.Hd / (top - bottom), half, std::max(half, b.Hd - half));
    return b.B - 30 - h;
}

PondLabelLayout PondLabelLayoutFor(double width)
{
    if (width < 1000) return {0, "###0.00", "######0"};
    if (width <= 1500) return {100, "###0.000", "######0.00"};
    if (width <= 2000) return {200, "###0.000", "######0.00"};
    if (width <= 2500) return {300, "###0.000", "######0.00"};
    return {500, "###0.000", "######0.00"};
}

bool PondDischarges(const Model& m, const AnimData& d, int stage, int i, int frame)
{
    if (i < 1 || i > d.pondsOfStage(stage)) return false;
    const int kind = Kind(m, stage, i);
    const double bottom = d.pondLevelBottom.at(stage, i);
    if (kind == kPondKindSingle) {
        const int n = m.OutletFacilityCount.get(stage, i);
        return d.frameResult(stage, i, n + 5, frame) > 0 && n > 0 && d.frameLevel(stage, i, frame) > bottom;
    }
    if (kind == kPondKindTwoTank)
        return d.frameTankLevel(stage, i, frame) > m.TankHvH.get(stage, i, 1, 1) ||
               d.frameLevel(stage, i, frame) > bottom;
    return false;
}

int HORYUR(const Model& m, const AnimData& d, int stage, int pond, int frame)
{
    const int slot = m.PondSlot.get(stage, pond);
    for (int k = 1; k <= kLastSlot - pond; ++k) {
        const int at = slot + k;
        if (at >= 1 && at <= kLastSlot && SlotPond(m, stage, at) > 0 && PondDischarges(m, d, stage, pond + k, frame))
            return 1;
    }
    return 0;
}

int HORYUL(const Model& m, const AnimData& d, int stage, int pond, int frame)
{
    const int slot = m.PondSlot.get(stage, pond);
    for (int k = 1; k <= pond - 1; ++k) {
        const int at = slot - k;
        if (at >= 1 && at <= kLastLeftSlot && SlotPond(m, stage, at) > 0 &&
            PondDischarges(m, d, stage, pond - k, frame))
            return 1;
    }
    return 0;
}

std::array<double, 2> YOKOHORYU_1_X1X2(const Model& m, const AnimLayout& layout, int stage, int pond,
                                       std::array<double, 2> current)
{
    const int kind = Kind(m, stage, pond), next = Kind(m, stage, pond + 1);
    const double K = layout.pondBoxSize + layout.pondGap;
    const double W = layout.pondDrawWidth.at(stage, pond);
    const double x2 = next == kPondKindSingle ? K : K - layout.pondDrawWidth.at(stage, pond + 1) / 3;
    if (kind == kPondKindSingle) return {0, x2};
    if (kind == kPondKindTwoTank) return {-W / 3, x2};
    return current;
}

std::array<double, 2> YOKOHORYU_2_X1X2(const Model& m, const AnimLayout& layout, int stage, int pond,
                                       std::array<double, 2> current)
{
    const int kind = Kind(m, stage, pond), prev = Kind(m, stage, pond - 1);
    const double K = layout.pondBoxSize + layout.pondGap;
    const double W = layout.pondDrawWidth.at(stage, pond);
    if (kind == kPondKindSingle)
        return {20, prev == kPondKindSingle ? -K + 50 : -K - layout.pondDrawWidth.at(stage, pond - 1) / 3 + 60};
    if (kind == kPondKindTwoTank) return {30, prev == kPondKindSingle ? -K + W / 3 + 50 : -K};
    return current;
}

void MakeAnimeData(const Model& m, const AnimData& d, const AnimLayout& layout, AnimPictureState& st, int S, int P,
                   int F, DrawSurface& s)
{
    if (F > d.frameCount || S > d.lastStage || P > d.pondsOfStage(S) || S < 1 || P < 1) return;
    s.setPenWidth(kPondPenWidth);
    s.setPenStyle(report::PenStyle::Solid);
    const PondBox b = AnimPondBox(m, layout, S, P);
    st.pondBoxThird = b.U3;
    const bool drawn = PondDrawn(m, d, S, P);
    ClearPond(m, d, st, b, S, P, s);
    ClearPipes(m, d, layout, st, b, drawn, S, P, s);
    if (F <= 0) return;

    const PondFrame fr = ReadPondFrame(m, d, st, b, S, P, F);
    const bool flowing = Flowing(d, fr);
    if (fr.kind == kPondKindTwoTank) ClearTwoTankGate(fr, s);
    const WaterHeights h = Heights(m, st, fr);
    Warnings(m, d, layout, fr, s);
    WaterAndGates(m, st, fr, h, s);
    RiverLine(d, fr, s);
    PipeWater(m, d, layout, st, fr, flowing, s);
    InfiltrationBand(m, d, fr, s);
    if (fr.drawn) Labels(m, d, layout, st, fr, s);
}

}  // namespace kelvo::anim
