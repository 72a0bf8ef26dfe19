// The discharge formulas of one outlet facility by flow regime (see outletdischarge.h), inline so
// that the level searches, which evaluate a few facilities at every trial level, call no function
// per regime: the regime the caller names is mostly a constant there, and its branch is all that is
// left of the switch. The strip integration of a circle and the Mie coefficient stay out of line.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/model/model.h"
#include "core/routing/facilityview.h"
#include "core/vb/units.h"

namespace kelvo::outletformulas {

// Constants exactly as the discharge formulas write them.
inline constexpr double kPiOrifice = 3.14159;               // pi of the circular orifice area
inline constexpr double kUnlimitedWeirFactor = 10000000.0;  // regime 4: C2 x 10^7
inline constexpr double kTrapWeirFactor = 2.0 / 15.0;       // (2/15) of the trapezoidal weir
inline constexpr double kMieWeirCoef = 0.6;                 // Mie set, regime 1: C fixed at 0.6

// Weir term h^1.5, 0 for a head that is not positive (guard: a negative head never reaches the
// fractional power; the callers evaluate weirs only at or above the sill anyway). h^1.5 is taken
// as h sqrt(h): the same value to the last bit or one, at a fraction of the cost of pow in the
// level searches.
inline double WeirPower(double h) { return h > 0.0 ? h * std::sqrt(h) : 0.0; }

// Regime 1 of a circular opening of diameter d computed as a circle: the sum over horizontal strips
// of height dy from the water surface down, q = Cd b dy sqrt(2g i dy), b the chord at the strip's
// lower edge y = h - i dy above the invert, Cd = C2 / (2/3 sqrt(2g)) the discharge coefficient of
// the weir coefficient C2.
double CircleStripWeir(double h, double d, double c2);

// Regime 1 of any other opening: a weir C2 BL h^1.5; in direct routing a level above the high water
// level overflows the rim instead, C2 P (level - HWL)^1.5.
inline double OpeningWeir(const FacilityView& f, double level, double h)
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
inline double OrificeFlow(const FacilityView& f, double c, double h, bool circle)
{
    const double headDL = h - f.dl / 2.0;
    if (headDL <= 0.0) return 0.0;
    if (circle) {
        const double headD = h - f.bl / 2.0;
        if (headD <= 0.0) return 0.0;
        return c * kPiOrifice * f.bl * f.bl / 4.0 * std::sqrt(units::kTwoG * headD);
    }
    return c * f.bl * f.dl * std::sqrt(units::kTwoG * headDL);
}

// Regime 2 of the Mie set: the rectangle BL x DL, with the coefficient of the level.
double MieOrificeFlow(const FacilityView& f, double level, double sill, double h);

// Regime 5: Q = (2/15) C2 sqrt(2g) (3 BL + 2 (BL + 2 h m)) h^1.5, the water-surface width
// BL + 2 h m entering as the second width.
inline double TrapezoidWeir(const FacilityView& f, double h)
{
    if (h <= 0.0) return 0.0;
    return kTrapWeirFactor * f.c2 * std::sqrt(units::kTwoG) * (3.0 * f.bl + 2.0 * (f.bl + 2.0 * h * f.m2)) *
           WeirPower(h);
}

// Regime 6: Q = C2 (2 m DL + 2 BL) DL / 2 sqrt(2g (h - DL/2)), the flow area of the trapezoid of
// bottom BL, height DL and side slope m. The slope is the facility's side slope M2; the C1 column
// is no slope (the outlet sheet holds 0 there for a trapezoidal spillway, which would leave only
// the rectangle BL x DL).
inline double TrapezoidOrifice(const FacilityView& f, double h)
{
    const double headDL = h - f.dl / 2.0;
    if (headDL <= 0.0) return 0.0;
    return f.c2 * (2.0 * f.m2 * f.dl + 2.0 * f.bl) * f.dl / 2.0 * std::sqrt(units::kTwoG * headDL);
}

// The discharge of regime `regime` at `level` over the sill `sill`; false for a regime outside 1..6.
inline bool EvaluateRegime(const FacilityView& f, int16_t regime, double level, double sill, float& out)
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
        q = f.mie ? MieOrificeFlow(f, level, sill, h) : OrificeFlow(f, f.c1, h, f.circle);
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

// EvaluateFacility (outletdischarge.h), inline.
inline double Evaluate(Model& m, const FacilityView& f, int16_t regime, double level)
{
    m.RtFlowRegime = regime;
    m.RtLevel = level;
    float q;
    if (EvaluateRegime(f, regime, level, m.RtSillOffset, q)) m.FacilityQ = q;
    return static_cast<double>(m.FacilityQ);
}

// OrificeRuleDischarge of a facility read beforehand (outletdischarge.h), inline.
inline double OrificeRule(Model& m, const FacilityView& f, double head, double weirLimit, double orificeLimit)
{
    if (head > orificeLimit) return Evaluate(m, f, kRegimeOrifice, head);
    if (head > weirLimit) {
        // straight line between the weir flow at WL and the orifice flow at OL (OL > WL here)
        const double qWeir = Evaluate(m, f, kRegimeOpeningWeir, weirLimit);
        const double qOrifice = Evaluate(m, f, kRegimeOrifice, orificeLimit);
        return qWeir + (head - weirLimit) * (qOrifice - qWeir) / (orificeLimit - weirLimit);
    }
    return Evaluate(m, f, kRegimeOpeningWeir, head);
}

}  // namespace kelvo::outletformulas
