// The volume reduction by combined storage and infiltration facilities (see combinedvolume.h).
#include "tools/kanben/combinedvolume.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/format/formatr.h"
#include "core/vb/vbformat.h"
#include "core/vb/vbmath.h"
#include "tools/kanben/kanbencommon.h"

namespace kelvo {

namespace {

// rci = Qcsi * 360 / Si: m3/s over ha gives mm/hr.
constexpr double kMmHrPerM3sHa = 360.0;
// Vcs = (R1 + R2) * S * 10: mm over ha gives m3.
constexpr double kM3PerMmHa = 10.0;
// R1 and R2 are intensities (mm/hr) times durations in minutes: / 60 gives mm.
constexpr double kMinutesPerHour = 60.0;
// The terms of the closed formula of t1 are held to five decimals.
constexpr double kTermScale = 100000.0;
// t of the stepped search is held to 0.001.
constexpr float kSearchScale = 1000.0f;
// What a t of the search held in single precision may lie below its value to 0.001.
constexpr double kSearchTolerance = 1e-4;
// The steps of the stages of the stepped search (1, 0.1, 0.01, 0.001).
constexpr float kStageStep[kKanbenT1Stages] = {1.0f, 0.1f, 0.01f, 0.001f};

void ResetRunResults(KanbenTool& t)
{
    t.KanbenVc = 0;
    t.KanbenVNet = 0;
    t.KanbenVNetRounded = 0;
    t.KanbenSumArea = 0;
    t.KanbenS = 0;
    t.KanbenVcr = 0;
    t.KanbenVcs = 0;
    t.KanbenSumQcs = 0;
    t.KanbenRm = 0;
    t.KanbenReductionKind = 0;
    t.KanbenStorageMark.clear();
    t.KanbenInfilMark.clear();
    t.KanbenT1Term1 = t.KanbenT1Term2 = t.KanbenT1Term3 = t.KanbenT1 = t.KanbenT1Root = 0;
    t.KanbenR1Term1 = t.KanbenR1Term2 = t.KanbenR1Term3 = t.KanbenR1 = t.KanbenR2 = 0;
}

int RowsInUse(const KanbenTool& t)
{
    return t.KanbenFacilityRows < 0 ? 0 : (t.KanbenFacilityRows > kKanbenRows ? kKanbenRows : t.KanbenFacilityRows);
}

// V' of the chosen solution of the storage-alone volume.
double PondAloneVolume(const KanbenTool& t) { return t.KanbenRootV(KanbenChoice(t)); }

std::string Reduction(double v) { return FormatR(v, kKanbenReductionMask); }

// The R1 terms t / R(t) of the formula form: t / (t^k + b), t / (t + b)^k, t / (sqrt t + b)^k.
double RainTerm(int16_t form, double t, double k, double b)
{
    switch (form) {
    case kFormulaFormGeneral: return t / (std::pow(t, k) + b);
    case kFormulaFormNagano: return t / std::pow(t + b, k);
    default: return t / std::pow(std::sqrt(t) + b, k);
    }
}

// Form 0: t1 where f d(I t)/dt = rc in closed form; the terms go into the block. 0 when the
// intensity at t = 0 does not exceed rc (X not above 0); not finite when the root is undefined.
double ClosedFormT1(KanbenTool& t, double rc)
{
    const float k = KanbenExponent(t);
    const double oneMinusK = 1.0 - static_cast<double>(k);
    const double fa = static_cast<double>(t.KanbenCoefF) * t.KanbenA;
    const double b = t.KanbenB;
    // t1 = X^(1/k), X = (1 - k + sqrt((1 - k)^2 + 4 b k rc / (f a))) / (2 rc / (f a)) - b
    t.KanbenT1Term1 = Round5(oneMinusK, kTermScale);
    const double root = std::sqrt(oneMinusK * oneMinusK + 4.0 * b * static_cast<double>(k) * rc / fa);
    if (!std::isfinite(root)) return std::numeric_limits<double>::quiet_NaN();
    t.KanbenT1Term2 = Round5(root, kTermScale);
    t.KanbenT1Term3 = Round5(2.0 * rc / fa, kTermScale);
    if (!(t.KanbenT1Term3 > 0)) return 0;
    const double x = (oneMinusK + t.KanbenT1Term2) / t.KanbenT1Term3 - b;
    if (!(x > 0)) return 0;
    return Round5To3(std::pow(x, 1.0 / static_cast<double>(k)));
}

// The infiltration part of kinds 2 and 3: t1, R1, R2 and Vcs into the block; false (Vcs stays 0)
// when the form gives none or an intensity is undefined.
bool InfiltrationPart(Model& m, double rc)
{
    KanbenTool& t = m;
    const int16_t form = m.KanbenFormulaForm;
    const bool searched = form == kFormulaFormKinki || (form == kFormulaFormNagano && m.KanbenStd == 0);
    if (form != kFormulaFormGeneral && !searched) return false;
    const double k = static_cast<double>(KanbenExponent(t));
    const double u = static_cast<double>(KanbenFactor(t));
    const double bigT = t.KanbenTFormula;
    double root = searched ? KanbenT1Search(m, rc, bigT) : ClosedFormT1(t, rc);
    // Nothing infiltrates after the rain: beyond T the facilities take rc through the whole rain.
    // The search stops at T held to 0.001, which counts as T.
    if (searched && root >= Round5To3(bigT) - kSearchTolerance) root = std::max(root, bigT);
    const double t1 = root >= bigT ? bigT : root;
    const double term1 = Round5To3(RainTerm(form, bigT, k, t.KanbenB));
    const double term2 = t1 > 0 ? Round5To3(RainTerm(form, t1, k, t.KanbenB)) : 0.0;
    if (!std::isfinite(term1) || !std::isfinite(term2) || !std::isfinite(t1)) return false;
    t.KanbenT1 = t1;
    t.KanbenT1Root = root;
    t.KanbenR1Term1 = term1;
    t.KanbenR1Term2 = term2;
    // R1 = (T / R(T) - t1 / R(t1)) f a / 60 u, R2 = rc t1 / 60 u, never negative
    t.KanbenR1Term3 = Round5To3(static_cast<double>(t.KanbenCoefF) * t.KanbenA / kMinutesPerHour * u);
    t.KanbenR1 = Round5To3(std::max(0.0, (term1 - term2) * t.KanbenR1Term3));
    t.KanbenR2 = Round5To3(std::max(0.0, rc * t1 / kMinutesPerHour * u));
    t.KanbenVcs = Round5To3((t.KanbenR1 + t.KanbenR2) * t.KanbenS * kM3PerMmHa);
    return true;
}

void SetKind(KanbenTool& t)
{
    if (t.KanbenVcr != 0 && t.KanbenSumQcs == 0) {
        t.KanbenReductionKind = kKanbenReduceStorage;
        t.KanbenStorageMark = kKanbenMarkFirst;
    } else if (t.KanbenVcr == 0) {
        t.KanbenReductionKind = kKanbenReduceInfil;
        t.KanbenInfilMark = kKanbenMarkFirst;
    } else {
        t.KanbenReductionKind = kKanbenReduceBoth;
        t.KanbenStorageMark = kKanbenMarkFirst;
        t.KanbenInfilMark = kKanbenMarkSecond;
    }
}

// V = V' - Vc to 0.001 and its value to whole hundreds.
void SetNetVolume(KanbenTool& t)
{
    t.KanbenVNet = Round5To3(PondAloneVolume(t) - t.KanbenVc);
    t.KanbenVNetRounded = KanbenAdoptedVolume(t.KanbenVNet);
}

}  // namespace

double KanbenT1Intensity(const Model& m, double t)
{
    const double k = static_cast<double>(KanbenExponent(m));
    const double fa = static_cast<double>(m.KanbenCoefF) * m.KanbenA;
    double bracket, slope;  // R = bracket^k; d(t / R)/dt = (R - slope R / bracket) / R^2
    switch (m.KanbenFormulaForm) {
    case kFormulaFormNagano:
        bracket = t + m.KanbenB;
        slope = k * t;
        break;
    case kFormulaFormKinki: {
        const double root = std::sqrt(t);
        bracket = root + m.KanbenB;
        slope = k * root / 2.0;
        break;
    }
    default: return 0;
    }
    // f a ((B)^k - slope (B)^(k-1)) / (B)^(2k), one power: (B)^(k-1) = (B)^k / B
    const double r = std::pow(bracket, k);
    return fa * (r - slope * r / bracket) / (r * r);
}

double KanbenT1Search(Model& m, double rc, double tLimit)
{
    const float limit = static_cast<float>(Round5001f(static_cast<float>(tLimit), kSearchScale));
    const double atLimit = KanbenT1Intensity(m, static_cast<double>(limit));
    m.KanbenT1Term1 = atLimit;
    if (!std::isfinite(atLimit)) return std::numeric_limits<double>::quiet_NaN();
    if (!(rc > atLimit)) return Round5001f(limit, kSearchScale);  // above rc through the whole rain
    // rc is passed before tLimit: the first stage needs at most ceil(tLimit) steps of 1.
    const int firstSteps = static_cast<int>(std::ceil(static_cast<double>(limit))) + 1;
    float t = 0;
    for (int s = 0; s < kKanbenT1Stages; ++s) {
        const float step = kStageStep[s];
        const int steps = s == 0 ? firstSteps : kKanbenT1StageSteps;
        for (int j = 0; j < steps; ++j) {
            t = static_cast<float>(Round5001f(t + step, kSearchScale));
            const bool atEnd = t >= limit;
            if (atEnd) t = limit;
            const double d = atEnd ? atLimit : KanbenT1Intensity(m, static_cast<double>(t));
            m.KanbenT1Term1 = d;
            if (rc > d) {
                t = static_cast<float>(Round5001f(t - step, kSearchScale));
                break;
            }
        }
    }
    return Round5001f(t, kSearchScale);
}

std::string KanbenNetVolumeNegativeText(double vc, double vPond, double vcr, double vcs)
{
    const auto whole = [](double v) { return VbFormat(v, kKanbenReductionMask); };
    return "併用施設による容量低減量 Vc=" + whole(vc) + " m3 (貯留分 Vcr=" + whole(vcr) + " m3、浸透分 Vcs=" +
           whole(vcs) + " m3)が\r\n調節池単独の調節容量 V'=" + whole(vPond) +
           " m3 を超え、必要調節容量が負になります。\r\n施設の集水面積・貯留可能容量・浸透量を見直してください。";
}

std::optional<KanbenMessage> KanbenNetVolumeCheck(const Model& m)
{
    const double vPond = PondAloneVolume(m);
    if (!(Round5To3(vPond - m.KanbenVc) < 0)) return std::nullopt;
    return KanbenMessage{KanbenNetVolumeNegativeText(m.KanbenVc, vPond, m.KanbenVcr, m.KanbenVcs), true};
}

std::optional<KanbenMessage> KanbenFacAreaCheck(const Model& m)
{
    double sum = 0;
    for (int i = 1; i <= RowsInUse(m); ++i) {
        sum += m.KanbenFacArea(i);
        if (m.KanbenArea < sum) return KanbenMessage{kKanbenFacAreaOver, true};
    }
    return std::nullopt;
}

CombinedVolumeView teikeisan(Model& m)
{
    KanbenTool& t = m;
    CombinedVolumeView view;
    ResetRunResults(t);
    const int rows = RowsInUse(t);
    for (int i = 1; i <= rows; ++i) {
        const double si = t.KanbenFacArea(i), q = t.KanbenFacQ(i);
        t.KanbenFacRc(i) = si == 0 || q == 0 ? 0.0 : q * kMmHrPerM3sHa / si;
    }
    for (int i = 1; i <= rows; ++i) view.rcCells.push_back(FormatR(t.KanbenFacRc(i), kKanbenFacRcMask));
    view.label21 = Reduction(PondAloneVolume(t));

    for (int i = 1; i <= rows; ++i) {
        t.KanbenSumArea += t.KanbenFacArea(i);
        if (t.KanbenArea < t.KanbenSumArea) {
            // Refused: the result lines show 0 until the table is mended.
            view.message = KanbenMessage{kKanbenFacAreaOver, true};
            view.areaOver = true;
            view.label8 = FormatR(0.0, kKanbenFacAreaMask);
            view.label9 = FormatR(0.0, kKanbenFacVolumeMask);
            view.label10 = FormatR(0.0, kKanbenFacMeanRcMask);
            view.label18 = view.label19 = view.label20 = view.label22 = view.label24 = Reduction(0);
            return view;
        }
        t.KanbenVcr += t.KanbenFacVolume(i);
        t.KanbenSumQcs += t.KanbenFacQ(i);
        if (t.KanbenFacQ(i) != 0) t.KanbenS += t.KanbenFacArea(i);
        t.KanbenFacSiRc(i) = t.KanbenFacRc(i) * t.KanbenFacArea(i);
        t.KanbenRm += t.KanbenFacSiRc(i);
    }
    t.KanbenVcr = Round5To3(t.KanbenVcr);
    view.label8 = FormatR(t.KanbenSumArea, kKanbenFacAreaMask);

    if (t.KanbenVcr == 0 && t.KanbenSumQcs == 0) {
        // Nothing reduces the pond's own volume.
        t.KanbenRcMean = 0;
        SetNetVolume(t);
        view.label9 = FormatR(t.KanbenVcr, kKanbenFacVolumeMask);
        view.label18 = view.label19 = view.label20 = view.label22 = Reduction(0);
        view.label24 = Reduction(t.KanbenVNet);
        return view;
    }
    SetKind(t);
    const bool storage = t.KanbenReductionKind != kKanbenReduceInfil;
    const bool infil = t.KanbenReductionKind != kKanbenReduceStorage;
    // rc = rm / S; without an infiltration-treated area there is no intensity to deduct.
    t.KanbenRcMean = infil && t.KanbenS > 0 ? Round5To3(t.KanbenRm / t.KanbenS) : 0.0;
    if (t.KanbenRcMean < 0) t.KanbenRcMean = 0;
    if (storage) view.label9 = FormatR(t.KanbenVcr, kKanbenFacVolumeMask);
    if (infil) view.label10 = FormatR(t.KanbenRcMean, kKanbenFacMeanRcMask);

    if (infil && t.KanbenRcMean > 0 && !InfiltrationPart(m, t.KanbenRcMean)) {
        // An intensity the formula does not define: no infiltration part, and no term of it.
        t.KanbenVcs = 0;
        t.KanbenT1Term1 = t.KanbenT1Term2 = t.KanbenT1Term3 = t.KanbenT1 = t.KanbenT1Root = 0;
        t.KanbenR1Term1 = t.KanbenR1Term2 = t.KanbenR1Term3 = t.KanbenR1 = t.KanbenR2 = 0;
    }
    t.KanbenVc = t.KanbenVcr + t.KanbenVcs;
    SetNetVolume(t);
    if (storage) view.label18 = Reduction(t.KanbenVcr);
    if (infil) view.label19 = Reduction(t.KanbenVcs);
    view.label20 = view.label22 = Reduction(t.KanbenVc);
    if (const std::optional<KanbenMessage> refused = KanbenNetVolumeCheck(m)) {
        // A required volume is never negative: the facilities take more than the pond alone needs.
        view.message = refused;
        view.volumeNegative = true;
        t.KanbenVNet = 0;
        t.KanbenVNetRounded = 0;
        return view;
    }
    view.label24 = Reduction(t.KanbenVNet);
    return view;
}

}  // namespace kelvo
