// The spillway and overflow-weir design (see spillwaycalc.h).
#include "core/calc/spillwaycalc.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/calc/hyetograph.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr double kMinutesPerHourHa = 360;  // rational formula: Q (m3/s) = f r (mm/hr) A (ha) / 360
constexpr double kTwoG = 19.6;             // 2g (m/s2) of Honma's formula
constexpr int kRowsBefore = 5, kRowsAfter = 20;  // rows shown around the adopted one

// A design refused with NoRealValue for `why`.
SpillwayDesign NoValue(SpillNoValue why)
{
    SpillwayDesign d;
    d.refusal = SpillRefusal::NoRealValue;
    d.noValue = why;
    return d;
}

// r at t = T by the intensity-formula standard (an unknown one taken as the general form):
// NegativeBracket when the bracket of the Nagano or Kinki form is not above 0, NoRealValue
// (Denominator) when the intensity has no value or the general form's denominator is not above 0.
SpillRefusal Intensity(const Model& m, double& r, SpillNoValue& why)
{
    const double a = m.SpillRainA, b = m.SpillRainB, t = m.SpillArrivalTime;
    const double x = static_cast<double>(m.SpillRainN) / static_cast<double>(m.SpillRainM);
    const int16_t form = m.SpillFormulaForm == kFormulaFormNagano || m.SpillFormulaForm == kFormulaFormKinki
                             ? m.SpillFormulaForm
                             : kFormulaFormGeneral;
    // r = a / (T + b)^(n/m), a / (√T + b)^(n/m): the bracket itself must be above 0
    if (form == kFormulaFormNagano && !(t + b > 0)) return SpillRefusal::NegativeBracket;
    if (form == kFormulaFormKinki && !(std::sqrt(t) + b > 0)) return SpillRefusal::NegativeBracket;
    const std::optional<double> value = FormulaMeanIntensityChecked(form, a, b, x, t);
    // r = a / (T^(n/m) + b): the denominator a / r has the sign of r / a
    if (!value || (form == kFormulaFormGeneral && !(*value / a > 0))) {
        why = SpillNoValue::Denominator;
        return SpillRefusal::NoRealValue;
    }
    r = *value;
    return SpillRefusal::Done;
}

}  // namespace

float SpillCoefficientOf(const Model& m, SpillFormula formula)
{
    return formula == SpillFormula::Spillway ? m.SpillCrestCoef : m.SpillWeirMu;
}

float& SpillCoefficientOf(Model& m, SpillFormula formula)
{
    return formula == SpillFormula::Spillway ? m.SpillCrestCoef : m.SpillWeirMu;
}

SpillwayDesign SpillwayDesignOf(const Model& m, SpillFormula formula)
{
    SpillwayDesign d;
    const float el = m.SpillTopLevel, hwl = m.SpillCrestLevel, s = m.SpillFreeboard;
    const float c = SpillCoefficientOf(m, formula);
    if (m.SpillArrivalTime == 0 || m.SpillBasinArea == 0 || m.SpillRunoffCoef == 0 || m.SpillRainA == 0 ||
        m.SpillRainN == 0 || m.SpillRainM == 0 || c == 0 || el == 0 || hwl == 0)
        return d;
    if (!(el - hwl - s > 0.0f)) {
        d.refusal = SpillRefusal::NoDepth;
        return d;
    }
    // T and C below 0 give the powers of the intensity and of the depths no real value.
    if (m.SpillArrivalTime < 0) return NoValue(SpillNoValue::Time);
    if (c < 0) return NoValue(SpillNoValue::Coefficient);
    double r = 0;
    SpillNoValue why = SpillNoValue::None;
    if (const SpillRefusal refused = Intensity(m, r, why); refused != SpillRefusal::Done) {
        if (refused == SpillRefusal::NoRealValue) return NoValue(why);
        d.refusal = refused;
        return d;
    }
    d.intensity = Round5To3(r);
    d.intensityDesign = Round5To3(static_cast<double>(m.SpillRainFactor) * d.intensity);
    if (!std::isfinite(d.intensityDesign) || d.intensityDesign < 0) return NoValue(SpillNoValue::Intensity);
    d.q = Round5To3(static_cast<double>(m.SpillRunoffCoef) * d.intensityDesign * m.SpillBasinArea / kMinutesPerHourHa);
    d.designQ = Round5To3(static_cast<double>(m.SpillQFactor) * d.q);
    if (!std::isfinite(d.designQ) || d.designQ < 0) return NoValue(SpillNoValue::Flood);
    const double qd = d.designQ, cd = c;
    d.ho = static_cast<float>(Round5To3(static_cast<double>(el) - hwl - s));
    const double ho = d.ho;
    // Spillway: Lo = Qd / (Ho^1.5 × C); weir: Lo = Qd / (Ho × √(19.6 × Ho) × μ)
    float lo = 0;
    if (ho != 0)
        lo = static_cast<float>(Round5To3(formula == SpillFormula::Spillway ? qd / (std::pow(ho, 1.5) * cd)
                                                                     : qd / (ho * std::sqrt(ho * kTwoG) * cd)));
    d.fits = false;
    d.adopted = 1;
    for (int i = 1; i <= kSpillCandidates; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        d.curveL[k] = static_cast<float>(i);
        // Spillway: H = (Qd / (C × L))^(2/3); weir: H = ((Qd / (μ × L))² / 19.6)^(1/3)
        const double q1 = qd / (cd * i);
        const double base = formula == SpillFormula::Spillway ? q1 : q1 * q1 / kTwoG;
        d.curveBase[k] = static_cast<float>(Round5To3(base));
        d.curveH[k] = static_cast<float>(Round5To3(std::pow(base, formula == SpillFormula::Spillway ? 2.0 / 3.0 : 1.0 / 3.0)));
        d.curveFreeboard[k] = static_cast<float>(Round5To3(static_cast<double>(el) - hwl - d.curveH[k]));
        if (!std::isfinite(d.curveH[k])) return NoValue(SpillNoValue::Depth);
        if (!d.fits && d.curveH[k] <= d.ho && d.curveL[k] >= lo && d.curveFreeboard[k] >= s) {
            d.fits = true;
            d.adopted = i;
        }
    }
    d.requiredWidth = d.fits ? lo : 0.0f;
    d.rowFirst = std::max(1, d.adopted - kRowsBefore);
    d.rowLast = std::min(kSpillCandidates, d.adopted + kRowsAfter);
    d.refusal = SpillRefusal::Done;
    return d;
}

float SpillFloodLevel(float crestLevel, float depth)
{
    const auto h = static_cast<float>(Round5(static_cast<double>(depth), 10000));  // kept in single
    return static_cast<float>(Round5(static_cast<double>(crestLevel) + h, 10000));
}

}  // namespace kelvo
