// The Kadoya formula of the concentration-time tool (see tockadoya.h).
#include "tools/toc/tockadoya.h"

#include <cmath>
#include <optional>

#include "core/calc/hyetograph.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

// Single values are kept in single precision at each step.
float Single(double x) { return static_cast<float>(x); }

}  // namespace

KadoyaEnd KadoyaCalculate(Model& m)
{
    // CA = CA1 + CA2 (ha); nothing to compute without an area or an exponent.
    const double ca1 = m.KadoyaArea1, ca2 = m.KadoyaArea2;
    m.KadoyaArea = ca1 + ca2;
    const double ca = m.KadoyaArea;
    if (ca == 0 || m.KadoyaM == 0) {
        m.KadoyaConvergedStep = 0;
        return KadoyaEnd::NoInput;
    }

    // F = (F1·CA1 + F2·CA2) / CA, to 0.001.
    const float f = Single((m.TocKadoyaCoef1 * ca1 + m.TocKadoyaCoef2 * ca2) / ca);
    m.TocKadoyaF = Single(Round5f(f, 1000.0f));
    // C = (60·CA1 + 180·CA2) / CA, to the whole number (mode 1); the entered C otherwise.
    if (m.KadoyaCoefCMode == kKadoyaCWeighted) {
        const float c = Single((ca1 * kKadoyaDevelopedC + ca2 * kKadoyaNaturalC) / (ca1 + ca2));
        m.TocKadoyaC = Single(Int(c + 0.5));
    }
    // A = CA / 100 (km2).
    m.TocKadoyaAreaKm2 = Single(ca / kKadoyaHaPerKm2);

    const double F = m.TocKadoyaF, C = m.TocKadoyaC, A = m.TocKadoyaAreaKm2;
    const double divisor = m.KadoyaTiDivisor == 0 ? 1.0 : m.KadoyaTiDivisor;
    const double a = m.KadoyaA, b = m.KadoyaB, x = m.KadoyaN / m.KadoyaM;
    const int16_t form = m.KadoyaFormulaForm;
    m.KadoyaNotComputable = 0;
    m.KadoyaConvergedStep = 0;

    double r = kKadoyaFirstIntensity;
    for (int k = 1; k <= kKadoyaTrials; ++k) {
        m.TocKadoyaRTrial(k) = r;
        // re = F·r; a trial without a positive effective intensity ends the iteration.
        const double re = F * r;
        m.TocKadoyaReTrial(k) = re;
        if (re <= 0) {
            m.KadoyaNotComputable = 1;
            return KadoyaEnd::NotComputable;
        }
        // tp = A^0.22 · (C · re^-0.35), in the unit of ti.
        const double rePow = std::pow(re, kKadoyaIntensityExponent);
        m.TocKadoyaRePowTrial(k) = rePow;
        const double tp = std::pow(A, kKadoyaAreaExponent) * (C * rePow) / divisor;
        m.TocKadoyaTpTrial(k) = tp;
        // r(i): the formula's intensity for ti = tp.
        if (form == kKadoyaFormNagano && tp + b <= 0) return KadoyaEnd::Bracket;
        if (form == kKadoyaFormKinki && std::sqrt(tp) + b <= 0) return KadoyaEnd::Bracket;
        const std::optional<double> ri = FormulaMeanIntensityChecked(form, a, b, x, tp);
        if (!ri) {
            m.KadoyaNotComputable = 1;
            return KadoyaEnd::NotComputable;
        }
        m.TocKadoyaRFormulaTrial(k) = *ri;
        if (std::fabs(r - *ri) <= kKadoyaTolerance) {
            // the trial's every value a number, or no result
            if (!std::isfinite(tp) || !std::isfinite(rePow) || !std::isfinite(F) || !std::isfinite(C) || !std::isfinite(A)) {
                m.KadoyaNotComputable = 1;
                return KadoyaEnd::NotComputable;
            }
            // tp is in the unit of ti: times the divisor (60 for hours) it is in minutes
            if (tp * divisor > kKadoyaLongestMinutes) return KadoyaEnd::TooLong;
            m.KadoyaConvergedStep = static_cast<int16_t>(k);
            return KadoyaEnd::Converged;
        }
        r = *ri;
    }
    return KadoyaEnd::NotComputable;
}

RecordValues KadoyaSettingsValues(const TocTool& t)
{
    if (t.TocFormula != kTocKadoya) return {};
    return {GivenValue(kKadoyaAreaRange, t.KadoyaArea1), GivenValue(kKadoyaCoefRange, t.TocKadoyaCoef1),
            GivenValue(kKadoyaAreaRange, t.KadoyaArea2), GivenValue(kKadoyaCoefRange, t.TocKadoyaCoef2),
            GivenValue(kKadoyaCRange, t.TocKadoyaC),     GivenValue(kKadoyaARange, t.KadoyaA),
            GivenValue(kKadoyaBRange, t.KadoyaB),        GivenValue(kKadoyaNRange, t.KadoyaN),
            GivenValue(kKadoyaMRange, t.KadoyaM)};
}

}  // namespace kelvo
