// The storage volume of an infiltration pond by the simplified method (see infiltrationpondvolume.h).
#include "tools/kanben/infiltrationpondvolume.h"

#include <cmath>

#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "tools/kanben/kanbencommon.h"

namespace kelvo {

namespace {

// Vi = F t / 6 a / R f A - 60 qo t F: mm over ha in 10 m3 per minute of rain, m3/s over minutes.
constexpr double kRainDivisor = 6.0;
constexpr double kSecondsPerMinute = 60.0;
// The quadratic's coefficients 360 qo and 720 b qo.
constexpr double kQuadA = 360.0;
constexpr double kQuadB = 720.0;

// The guard of both steps: a', K, a, m, n and T all above 0.
bool PondGuard(const KanbenTool& t)
{
    return t.KanbenInfilPondArea > 0 && t.KanbenInfilK > 0 && t.KanbenA > 0 && t.KanbenM > 0 && t.KanbenN > 0 &&
           t.KanbenDuration > 0;
}

// R(t) of the formula form: t^k + b, (t + b)^k, (sqrt t + b)^k; nothing where it is not a finite
// number other than 0 (a base below 0 under a fractional k, a negative t under the root).
std::optional<double> Denominator(int16_t form, double b, double k, double t)
{
    const bool wholeExponent = k == std::trunc(k);
    auto power = [&](double base) -> std::optional<double> {
        if (base < 0 && !wholeExponent) return std::nullopt;
        return std::pow(base, k);
    };
    std::optional<double> r;
    switch (form) {
    case kFormulaFormGeneral:
        if (const auto w = power(t)) r = *w + b;
        break;
    case kFormulaFormNagano: r = power(t + b); break;
    case kFormulaFormKinki:
        if (t >= 0) r = power(std::sqrt(t) + b);
        break;
    default: break;
    }
    if (!r || *r == 0 || !std::isfinite(*r)) return std::nullopt;
    return r;
}

// Step 4 of the first step: the closed form of formula form 0. Returns the message when there is
// no maximum.
std::optional<KanbenMessage> QuadraticMaximum(KanbenTool& t)
{
    const double k = KanbenExponentExact(t);
    const double qo = t.KanbenInfilQo;
    const double b = t.KanbenB;
    // f as the decimal it was entered as: the page prints these coefficients beside their operands
    const double f = SingleValue(t.KanbenCoefF);
    const double fA = f * t.KanbenArea;
    // A X^2 + B X + C = 0 with A = 360 qo, B = 720 b qo + (k - 1) a f A, C = (360 qo b - f a A) b
    t.KanbenQuadA = kQuadA * qo;
    t.KanbenQuadB = kQuadB * b * qo + (k - 1.0) * t.KanbenA * fA;
    t.KanbenQuadC = (kQuadA * qo * b - f * t.KanbenA * t.KanbenArea) * b;
    const double qa = t.KanbenQuadA, qb = t.KanbenQuadB, qc = t.KanbenQuadC;
    const double d = qb * qb - 4.0 * qa * qc;
    t.KanbenDiscriminant(1) = static_cast<float>(d);
    const float ds = t.KanbenDiscriminant(1);
    if (ds < 0 || qa == 0) {
        t.KanbenNoMaximum = 1;
        return KanbenMessage{kKanbenNoMaximum, true};
    }
    if (ds == 0) {
        // The double root -B / (2 A), one solution.
        t.KanbenRootX1 = KanbenNonNegative(-qb / (2.0 * qa));
        t.KanbenRootX2 = 0;
    } else if (d > 0) {
        const double root = std::sqrt(d);
        t.KanbenRootX1 = KanbenNonNegative((root - qb) / (2.0 * qa));
        t.KanbenRootX2 = KanbenNonNegative((-qb - root) / (2.0 * qa));
    }
    if (t.KanbenRootX1 == 0 && t.KanbenRootX2 == 0) {
        t.KanbenNoMaximum = 1;
        return KanbenMessage{kKanbenNoMaximumInRange, false};
    }
    KanbenAdoptRoot(t);
    t.KanbenTiMax = std::pow(t.KanbenRootX, 1.0 / k);
    return std::nullopt;
}

}  // namespace

std::optional<double> KanbenInfilPondVolume(const Model& m, double t)
{
    const auto r = Denominator(m.KanbenFormulaForm, m.KanbenB, KanbenExponentExact(m), t);
    if (!r) return std::nullopt;
    const double f = KanbenFactor(m);
    // (F t / 6 a) / R f A - 60 qo t F, in this order
    const double rain = f * t / kRainDivisor * m.KanbenA / *r * SingleValue(m.KanbenCoefF) * m.KanbenArea;
    return rain - kSecondsPerMinute * m.KanbenInfilQo * t * f;
}

void SINTOONLY(Model& m)
{
    m.KanbenScreenMode = 2;
    KanbenCommonSetup(m);
    if (m.KanbenZ == 0) m.KanbenZ = kKanbenZOffSite;
    m.KanbenRcChange = kKanbenChangeNo;
}

KanbenSearchResult SINTOKEISAN1(Model& m)
{
    KanbenSearchResult result;
    if (!PondGuard(m)) return result;
    result.ran = true;
    KanbenClearRoots(m);
    m.KanbenTFormula = static_cast<double>(m.KanbenDuration / KanbenFactor(m));
    // qo = K a' / 100, from K as entered
    m.KanbenInfilQo = SingleValue(m.KanbenInfilK) * m.KanbenInfilPondArea / kKanbenInfilCmPerM;
    if (!(m.KanbenInfilQo > 0)) {
        m.KanbenNoMaximum = 1;
        result.message = KanbenMessage{kKanbenInfilTooSmall, true};
        return result;
    }
    const auto volumeAt = [&m](double ti) { return KanbenInfilPondVolume(m, ti); };
    result.message = KanbenSearchMaximum(m, volumeAt, QuadraticMaximum, m.KanbenB < 0);
    return result;
}

KanbenVolumeResult SINTOKEISAN2(Model& m)
{
    if (!PondGuard(m)) return {};
    KanbenVolumeResult result = KanbenVolumeRowsOf(m, [&m](double t) { return KanbenInfilPondVolume(m, t); });
    if (result.message) return result;
    KanbenFinishVolumeStep(m, result.view);
    if (result.view.count > 0) m.KanbenTAdopted = m.KanbenSolutionT(KanbenChoice(m));
    return result;
}

}  // namespace kelvo
