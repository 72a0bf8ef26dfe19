// Discharge of one outlet facility at one water level, by flow regime.
#include "core/routing/outletdischarge.h"

#include <cmath>
#include <cstdint>

#include "core/model/pondrouting.h"
#include "core/routing/miecoef.h"
#include "core/routing/outletformulas.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

// Constants exactly as the discharge formulas write them (the others: outletformulas.h).
constexpr double kHalfPi = 1.5708;                   // pi/2 in arccos x = pi/2 - atan(x / sqrt(1 - x^2))
constexpr float kStripHeight = 0.01f;                // m, strips of the circle integration (single)
constexpr double kTankDefaultPerimeter = 100.0;      // m, inflow tank rim when PondCircumference is 0
constexpr double kWeirLimitFactor = 1.2;             // weir limit: sill + 1.2 DL (m)
constexpr double kOrificeLimitFactor = 1.8;          // orifice limit: sill + 1.8 DL (m)

using outletformulas::EvaluateRegime;

}  // namespace

namespace outletformulas {

double CircleStripWeir(double h, double d, double c2)
{
    const double dy = static_cast<double>(kStripHeight);
    // n = h / dy, rounded to the nearest whole number, halves to even
    const double n = RoundHalfEven(h / dy);
    if (!(n > 0.0)) return 0.0;
    const double r = d / 2.0;
    // C2 is a weir coefficient, C2 = 2/3 Cd sqrt(2g) of a rectangular weir: each strip passes
    // Cd b dy sqrt(2g depth), so that strips under a level crest of width B add up to C2 B h^1.5
    // (with C2 itself in place of Cd the circle would pass three times what the weir formula gives)
    const double cd = c2 / (2.0 / 3.0 * std::sqrt(units::kTwoG));
    double q = 0.0;
    for (double i = 1.0; i <= n; i += 1.0) {
        // lower edge of the strip above the invert, single precision
        const float y = static_cast<float>(h - i * dy);
        double x;
        if (y >= r && y <= d) {
            x = 2.0 * y / d - 1.0;
        } else if (y >= 0.0f && y <= r) {
            x = 1.0 - 2.0 * y / d;
        } else {
            continue;  // the strip's edge lies off the circle: nothing
        }
        if (x >= 1.0) continue;  // at the top or the invert the chord is 0
        // half-angle theta = arccos x = pi/2 - atan(x / sqrt(1 - x^2)); chord b = D sin(theta)
        const double theta = kHalfPi - std::atan(x / std::sqrt(1.0 - x * x));
        const double chord = d * std::sin(theta);
        // q = Cd b dy sqrt(2g i dy)
        q += cd * chord * dy * std::sqrt(units::kTwoG * i * dy);
    }
    return q;
}

double MieOrificeFlow(const FacilityView& f, double level, double sill, double h)
{
    // the Mie set always takes the rectangle BL x DL, with the coefficient of the level
    const float coef = MieFlowCoefficient(level, sill, static_cast<float>(f.dl), f.c1);
    return OrificeFlow(f, static_cast<double>(coef), h, false);
}

}  // namespace outletformulas

OpeningLimits ComputeOpeningLimits(double level, double l1, double bl, double dl, double dl2, double F, bool afterRain,
                                   bool circle)
{
    OpeningLimits L;
    L.off = Round5001(level - l1, F);
    L.top = Round5001(dl + L.off, F);
    L.wl = Round5001(kWeirLimitFactor * dl + L.off, F);
    L.ol = Round5001(kOrificeLimitFactor * dl + L.off, F);
    if (afterRain) {
        L.wl2 = Round5001(kWeirLimitFactor * dl2 + L.off, F);
        L.ol2 = Round5001(kOrificeLimitFactor * dl2 + L.off, F);
    }
    if (circle) {
        L.circleTop = Round5001(bl + L.off, F);
        L.circleOl = Round5001(kOrificeLimitFactor * bl + L.off, F);
    }
    return L;
}

FacilityView PondFacility(const Model& m, int st, int p, int slot, int c, int16_t kind)
{
    return PondFacility(m, st, p, ReadRoutingFacility(m, st, p, slot, c), m.OutletRtLevel(st, p, 1, c), kind);
}

namespace {

// The view of a slot read beforehand: facility 1 of its pond or tank at level `datum`, the high
// water level `hwl`, the rim `perimeter` long.
FacilityView ViewOf(const Model& m, int st, int p, const RoutingFacility& slot, double datum, double hwl,
                    double perimeter, int16_t kind)
{
    FacilityView f;
    f.bl = slot.bl;
    f.dl = slot.dl;
    f.c1 = slot.c1;
    f.c2 = slot.c2;
    f.m2 = slot.m2;
    f.datum = datum;
    f.hwl = hwl;
    f.perimeter = perimeter;
    f.circle = kind == kOutletCircOrifice && m.CircularOrificeCalc == kCircularAsCircle;
    f.mie = f.c1 >= kMieCoefCode && m.MieFlowFormula == kMieFormulaOn;
    f.direct = !RoutedThroughTable(m, st, p);
    return f;
}

}  // namespace

FacilityView PondFacility(const Model& m, int st, int p, const RoutingFacility& slot, double datum, int16_t kind)
{
    return ViewOf(m, st, p, slot, datum, m.PondHWL(st, p), m.PondCircumference(st, p), kind);
}

FacilityView TankFacility(const Model& m, int st, int p, int slot, int16_t kind)
{
    constexpr int kTankCase = 1;  // the inflow tank's tables use case index 1
    return TankFacility(m, st, p, ReadTankFacility(m, st, p, slot), m.TankCalcSill(st, p, 1, kTankCase), kind);
}

FacilityView TankFacility(const Model& m, int st, int p, const RoutingFacility& slot, double datum, int16_t kind)
{
    constexpr int kTankCase = 1;
    // the tank's high water level: the sill of its overflow crest, slot TankOutletCount + 1
    const double hwl = m.TankCalcSill(st, p, m.TankOutletCount(st, p, kTankCase) + 1, kTankCase);
    const double rim = m.PondCircumference(st, p);
    return ViewOf(m, st, p, slot, datum, hwl, rim == 0.0 ? kTankDefaultPerimeter : rim, kind);
}

bool FacilityDischarge(const FacilityView& f, int16_t regime, double level, double sill, float& q)
{
    return EvaluateRegime(f, regime, level, sill, q);
}

double EvaluateFacility(Model& m, const FacilityView& f, int16_t regime, double level)
{
    return outletformulas::Evaluate(m, f, regime, level);
}

void OutletDischarge(Model& m, int16_t& kind)
{
    const FacilityView f = PondFacility(m, m.CurStage, m.CurPond, m.LoopI, m.CurSectionCase, kind);
    float q;
    if (EvaluateRegime(f, m.RtFlowRegime, m.RtLevel, m.RtSillOffset, q)) m.FacilityQ = q;
}

void OutletDischarge2(Model& m, int16_t& kind)
{
    const FacilityView f = TankFacility(m, m.CurStage, m.CurPond, m.LoopI, kind);
    float q;
    if (EvaluateRegime(f, m.RtFlowRegime, m.RtLevel, m.RtSillOffset, q)) m.FacilityQ = q;
}

double OrificeRuleDischarge(Model& m, int16_t& kind, double head, double weirLimit, double orificeLimit,
                            OutletSide side)
{
    const FacilityView f = side == OutletSide::Pond
                               ? PondFacility(m, m.CurStage, m.CurPond, m.LoopI, m.CurSectionCase, kind)
                               : TankFacility(m, m.CurStage, m.CurPond, m.LoopI, kind);
    return OrificeRuleDischarge(m, f, head, weirLimit, orificeLimit);
}

double OrificeRuleDischarge(Model& m, const FacilityView& f, double head, double weirLimit, double orificeLimit)
{
    return outletformulas::OrificeRule(m, f, head, weirLimit, orificeLimit);
}

}  // namespace kelvo
