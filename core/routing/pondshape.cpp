// The result frame's caption of the lowest orifice or of the volume change rate (PondShapeText).
#include "core/routing/pondshape.h"

#include "core/vb/vbformat.h"

namespace kelvo {

namespace {

// Picks the caption from the current pond's calculation mode: the size of one opening, taken from
// the table that fits the pond kind, or a percentage. The model is only read, and the return value
// tells whether the caption was written.
constexpr int kLowestSlot = 1;
constexpr int kFirstCase = 1;

// The lowest opening as the caption shows it: kind, width, height and diameter (m).
struct Opening {
    int kind;
    // Filled by position in LowestOpening, so a changed order would swap dimensions without a
    // compile error.
    float bl, dl, d;
};

Opening LowestOpening(const Model& m, int st, int p)
{
    if (m.PondKind(st, p) == kPondKindTwoTank)
        return {m.TankCalcKind(st, p, kLowestSlot, kFirstCase), m.TankCalcBL(st, p, kLowestSlot, kFirstCase),
                m.TankCalcDL(st, p, kLowestSlot, kFirstCase), m.TankCalcDiameter(st, p, kLowestSlot, kFirstCase)};
    return {m.OutletRtShape(st, p, kLowestSlot, kFirstCase), m.OutletRtBL(st, p, kLowestSlot, kFirstCase),
            m.OutletRtDL(st, p, kLowestSlot, kFirstCase), m.OutletRtDiameter(st, p, kLowestSlot, kFirstCase)};
}

std::string Dim(float x) { return VbFormat(x, kShapeNumberMask); }

std::string OpeningText(const Model& m, const Opening& o)
{
    if (o.kind == kOutletRectOrifice) return kShapeSquare + Dim(o.bl) + kShapeTimes + Dim(o.dl) + kShapeMetre;
    if (o.kind != kOutletCircOrifice) return {};
    if (m.CircularOrificeCalc == kCircularAsCircle) return kShapeCircle + Dim(o.d) + kShapeMetre;
    // BL and DL come from the table, not from D here: 0.5 with sides 0.443 gives
    // "φ0.500(m)(0.443×0.443)".
    if (m.CircularOrificeCalc == kCircularAsSquare)
        return kShapeCircle + Dim(o.d) + kShapeSquareOpen + Dim(o.bl) + kShapeTimes + Dim(o.dl) + kShapeSquareClose;
    return {};
}

}  // namespace

bool PondShapeText(const Model& m, std::string& caption)
{
    const int st = m.CurStage, p = m.CurPond;
    // Must precede the read of AutoCalcMode, which uses the same indices.
    if (!m.AutoCalcMode.inBounds({st, p})) return false;
    switch (m.AutoCalcMode(st, p)) {
    case kAutoCalcMinOrifice:
    case kAutoCalcGivenOrifice:
        // An opening without a text still returns true, with the caption overwritten by an empty
        // one.
        caption = OpeningText(m, LowestOpening(m, st, p));
        return true;
    case kAutoCalcMinVolume:
        caption = kVolumeRateHead + VbFormat(m.AutoVolumeRate, kVolumeRateMask) + kVolumeRateTail;
        return true;
    default:
        return false;
    }
}

}  // namespace kelvo
