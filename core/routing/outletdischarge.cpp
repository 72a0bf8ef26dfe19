// Discharge of one outlet facility at one water level, by flow regime.
#include "core/routing/outletdischarge.h"

#include <cmath>
#include <cstdint>

#include "core/routing/miecoef.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

// Constants exactly as the discharge formulas write them.
constexpr double kPiOrifice = 3.14159;               // pi of the circular orifice area
constexpr double kHalfPi = 1.5708;                   // pi/2 in arccos x = pi/2 - atan(x / sqrt(1 - x^2))
constexpr double kUnlimitedWeirFactor = 10000000.0;  // regime 4: C2 x 10^7
constexpr double kTrapWeirFactor = 2.0 / 15.0;       // (2/15) of the trapezoidal weir
constexpr double kMieWeirCoef = 0.6;                 // Mie set, regime 1: C fixed at 0.6
constexpr float kStripHeight = 0.01f;                // m, strips of the circle integration (single)
constexpr double kTankDefaultPerimeter = 100.0;      // m, inflow tank rim when PondCircumference is 0
constexpr double kWeirLimitFactor = 1.2;             // weir limit: sill + 1.2 DL (m)
constexpr double kOrificeLimitFactor = 1.8;          // orifice limit: sill + 1.8 DL (m)


// Weir term h^1.5, 0 for a head that is not positive (guard: a negative head never reaches the
// fractional power; the callers evaluate weirs only at or above the sill anyway). h^1.5 is taken
// as h sqrt(h): the same value to the last bit or one, at a fraction of the cost of pow in the
// level searches.
double WeirPower(double h) { return h > 0.0 ? h * std::sqrt(h) : 0.0; }

// Regime 1 of a circular opening of diameter d computed as a circle: the sum over horizontal strips
// of height dy from the water surface down, q = C2 b dy sqrt(2g i dy), b the chord at the strip's
// lower edge y = h - i dy above the invert.
double CircleStripWeir(double h, double d, double c2)
{
    const double dy = static_cast<double>(kStripHeight);
    // n = h / dy, rounded to the nearest whole number, halves to even
    const double n = RoundHalfEven(h / dy);
    if (!(n > 0.0)) return 0.0;
    const double r = d / 2.0;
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
        // q = C2 b dy sqrt(2g i dy)
        q += c2 * chord * dy * std::sqrt(units::kTwoG * i * dy);
    }
    return q;
}

// Regime 1 of any other opening: a weir C2 BL h^1.5; in direct routing a level above the high water
// level overflows the rim instead, C2 P (level - HWL)^1.5.
double OpeningWeir(const FacilityView& f, double level, double h)
{
    const double absolute = level + f.datum;
    if (f.direct && absolute > f.hwl) {
        // Q = C2 P (RtLevel + L1 - HWL)^1.5
        return f.c2 * f.perimeter * WeirPower(absolute - f.hwl);
    }
    // Q = C2 BL h^1.5
    return f.c2 * f.bl * WeirPower(h);
}

// Regime 2 with the coefficient `c`: Q = c BL DL sqrt(2g (h - DL/2)); a circle computed as a
// circle: Q = c pi BL^2 / 4 sqrt(2g (h - BL/2)). 0 while h - DL/2 is not positive.
double OrificeFlow(const FacilityView& f, double c, double h)
{
    const double headDL = h - f.dl / 2.0;
    if (headDL <= 0.0) return 0.0;
    if (f.circle) {
        const double headD = h - f.bl / 2.0;
        if (headD <= 0.0) return 0.0;
        return c * kPiOrifice * f.bl * f.bl / 4.0 * std::sqrt(units::kTwoG * headD);
    }
    return c * f.bl * f.dl * std::sqrt(units::kTwoG * headDL);
}

// Regime 5: Q = (2/15) C2 sqrt(2g) (3 BL + 2 (BL + 2 h m)) h^1.5, the water-surface width
// BL + 2 h m entering as the second width.
double TrapezoidWeir(const FacilityView& f, double h)
{
    if (h <= 0.0) return 0.0;
    return kTrapWeirFactor * f.c2 * std::sqrt(units::kTwoG) * (3.0 * f.bl + 2.0 * (f.bl + 2.0 * h * f.m2)) *
           WeirPower(h);
}

// Regime 6: Q = C2 (2 m DL + 2 BL) DL / 2 sqrt(2g (h - DL/2)), the flow area of the trapezoid of
// bottom BL, height DL and side slope m. The slope is the facility's side slope M2; the C1 column
// is no slope (the outlet sheet holds 0 there for a trapezoidal spillway, which would leave only
// the rectangle BL x DL).
double TrapezoidOrifice(const FacilityView& f, double h)
{
    const double headDL = h - f.dl / 2.0;
    if (headDL <= 0.0) return 0.0;
    return f.c2 * (2.0 * f.m2 * f.dl + 2.0 * f.bl) * f.dl / 2.0 * std::sqrt(units::kTwoG * headDL);
}

// The discharge of regime `regime` at `level` over the sill `sill`; false for a regime outside 1..6.
bool EvaluateRegime(const FacilityView& f, int16_t regime, double level, double sill, float& out)
{
    // h: head over the sill (m)
    const double h = level - sill;
    double q;
    switch (regime) {
    case kRegimeOpeningWeir:
        if (f.mie) {
            // Mie set: Q = 0.6 sqrt(g) BL h^1.5 (the open-channel state with C fixed at 0.6)
            q = kMieWeirCoef * std::sqrt(units::kGravity) * f.bl * WeirPower(h);
        } else if (f.circle) {
            q = CircleStripWeir(h, f.bl, f.c2);
        } else {
            q = OpeningWeir(f, level, h);
        }
        break;
    case kRegimeOrifice:
        if (f.mie) {
            // the Mie set always takes the rectangle BL x DL, with the coefficient of the level
            FacilityView rect = f;
            rect.circle = false;
            const float coef = MieFlowCoefficient(level, sill, static_cast<float>(f.dl), f.c1);
            q = OrificeFlow(rect, static_cast<double>(coef), h);
        } else {
            q = OrificeFlow(f, f.c1, h);
        }
        break;
    case kRegimeRectWeir:
        // Q = C2 BL h^1.5
        q = f.c2 * f.bl * WeirPower(h);
        break;
    case kRegimeUnlimitedWeir:
        // Q = C2 10^7 h^1.5
        q = f.c2 * kUnlimitedWeirFactor * WeirPower(h);
        break;
    case kRegimeTrapWeir:
        q = TrapezoidWeir(f, h);
        break;
    case kRegimeTrapOrifice:
        q = TrapezoidOrifice(f, h);
        break;
    default:
        return false;
    }
    out = static_cast<float>(q);
    return true;
}

}  // namespace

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
    FacilityView f;
    f.bl = m.OutletRtBL(st, p, slot, c);
    f.dl = m.OutletRtDL(st, p, slot, c);
    f.c1 = m.OutletRtC1(st, p, slot, c);
    f.c2 = m.OutletRtC2(st, p, slot, c);
    f.m2 = m.OutletRtM2(st, p, slot, c);
    f.datum = m.OutletRtLevel(st, p, 1, c);
    f.hwl = m.PondHWL(st, p);
    f.perimeter = m.PondCircumference(st, p);
    f.circle = kind == kOutletCircOrifice && m.CircularOrificeCalc == kCircularAsCircle;
    f.mie = f.c1 >= kMieCoefCode && m.MieFlowFormula == kMieFormulaOn;
    f.direct = m.RoutingOption == kRoutingDirect;
    return f;
}

FacilityView TankFacility(const Model& m, int st, int p, int slot, int16_t kind)
{
    constexpr int kTankCase = 1;  // the inflow tank's tables use case index 1
    FacilityView f;
    f.bl = m.TankCalcBL(st, p, slot, kTankCase);
    f.dl = m.TankCalcDL(st, p, slot, kTankCase);
    f.c1 = m.TankCalcC1(st, p, slot, kTankCase);
    f.c2 = m.TankCalcC2(st, p, slot, kTankCase);
    f.m2 = m.TankCalcM2(st, p, slot, kTankCase);
    f.datum = m.TankCalcSill(st, p, 1, kTankCase);
    // the tank's high water level: the sill of its overflow crest, slot TankOutletCount + 1
    f.hwl = m.TankCalcSill(st, p, m.TankOutletCount(st, p, kTankCase) + 1, kTankCase);
    f.perimeter = m.PondCircumference(st, p);
    if (f.perimeter == 0.0) f.perimeter = kTankDefaultPerimeter;
    f.circle = kind == kOutletCircOrifice && m.CircularOrificeCalc == kCircularAsCircle;
    f.mie = f.c1 >= kMieCoefCode && m.MieFlowFormula == kMieFormulaOn;
    f.direct = m.RoutingOption == kRoutingDirect;
    return f;
}

bool FacilityDischarge(const FacilityView& f, int16_t regime, double level, double sill, float& q)
{
    return EvaluateRegime(f, regime, level, sill, q);
}

double EvaluateFacility(Model& m, const FacilityView& f, int16_t regime, double level)
{
    m.RtFlowRegime = regime;
    m.RtLevel = level;
    float q;
    if (EvaluateRegime(f, regime, level, m.RtSillOffset, q)) m.FacilityQ = q;
    return static_cast<double>(m.FacilityQ);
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
    if (head > orificeLimit) return EvaluateFacility(m, f, kRegimeOrifice, head);
    if (head > weirLimit) {
        // straight line between the weir flow at WL and the orifice flow at OL (OL > WL here)
        const double qWeir = EvaluateFacility(m, f, kRegimeOpeningWeir, weirLimit);
        const double qOrifice = EvaluateFacility(m, f, kRegimeOrifice, orificeLimit);
        return qWeir + (head - weirLimit) * (qOrifice - qWeir) / (orificeLimit - weirLimit);
    }
    return EvaluateFacility(m, f, kRegimeOpeningWeir, head);
}

}  // namespace kelvo
