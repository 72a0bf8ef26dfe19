// The storage volume of the storage kinds by the simplified method (see storagevolume.h).
#include "tools/kanben/storagevolume.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/calc/hyetograph.h"
#include "core/format/formatr.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "tools/kanben/kanbencommon.h"

namespace kelvo {

namespace {

// rc = 360 Qc / (f A): mm/hr from m3/s over ha.
constexpr float kRcPerQc = 360.0f;
// F6 = f A / 6.
constexpr double kF6Divisor = 6.0;
// Fc of kind 3: Vcr (m3/hr) * 1000 / area (m2) gives mm/hr; area m2 / 10000 gives ha.
constexpr double kMmPerM = 1000.0;
constexpr double kM2PerHa = 10000.0;

// The guard of both steps: f A > 0, a, m, n not 0 and T > 0.
bool StorageGuard(const KanbenTool& t)
{
    const double fA = static_cast<double>(t.KanbenCoefF) * t.KanbenArea;
    return fA > 0 && t.KanbenA != 0 && t.KanbenM != 0 && t.KanbenN != 0 && t.KanbenDuration > 0;
}

// Step 3: Fc by kind; false when kinds 3 and 5 lack a positive area (the search stops there).
bool SetFc(KanbenTool& t)
{
    switch (t.KanbenKind) {
    case kKanbenKindWithInfil:
        if (!(t.KanbenSumArea > 0 && t.KanbenArea > 0)) return false;
        // Rcc = Vcr 1000 / SumArea (FcFormula 0) or Vcr 1000 / (f SumArea) (FcFormula 1)
        if (t.FcFormula == 0)
            t.KanbenRcc = Round5To3(t.KanbenVcr * kMmPerM / t.KanbenSumArea);
        else
            t.KanbenRcc = Round5To3(t.KanbenVcr * kMmPerM / (static_cast<double>(t.KanbenCoefF) * t.KanbenSumArea));
        // Fc = Rcc SumArea / 10000 / A
        t.KanbenFc = Round5To3(t.KanbenRcc * t.KanbenSumArea / kM2PerHa / t.KanbenArea);
        return true;
    case kKanbenKindCombinedInfil:
        if (!(t.KanbenSumArea > 0 && t.KanbenArea > 0)) return false;
        t.KanbenRcc = Round5To3(t.KanbenVcr / t.KanbenSumArea);
        t.KanbenFc = Round5To3(t.KanbenRcc * t.KanbenSumArea / t.KanbenArea);
        return true;
    default: t.KanbenFc = 0; return true;
    }
}

// The message of a quadratic without maximum: "最大値は存在しません", with the hint on Qc when Qc is 0.
KanbenMessage NoMaximumMessage(const KanbenTool& t)
{
    std::string text = kKanbenNoMaximum;
    if (t.KanbenQc == 0) text += kKanbenQcMustBePositive;
    return {text, true};
}

// Step 7: the closed form of formula form 0. Returns the message when there is no maximum.
std::optional<KanbenMessage> QuadraticMaximum(KanbenTool& t)
{
    const double k = KanbenExponentExact(t);
    // P = rc/Z + Fc as the page prints it (3 decimals), not the single's binary value: the
    // coefficients stand beside their operands
    const double p = SingleValue(t.KanbenRcZFc);
    const double b = t.KanbenB;
    // P X^2 + (2 P b + (k - 1) a) X + b (P b - a) = 0
    t.KanbenQuadA = p;
    t.KanbenQuadB = Round5To3(2.0 * p * b + (k - 1.0) * t.KanbenA);
    t.KanbenQuadC = Round5To3((p * b - t.KanbenA) * b);
    const double qa = t.KanbenQuadA, qb = t.KanbenQuadB, qc = t.KanbenQuadC;
    const double d = qb * qb - 4.0 * qa * qc;
    t.KanbenDiscriminant(1) = static_cast<float>(d);
    const float ds = t.KanbenDiscriminant(1);
    if ((ds != 0 && !(ds >= 0 && p != 0)) || (ds == 0 && qa == 0)) {
        t.KanbenNoMaximum = 1;
        return NoMaximumMessage(t);
    }
    if (ds == 0) {
        // The double root -B / (2 A), one solution.
        t.KanbenRootX1 = KanbenNonNegative(Round5To3(-qb / (2.0 * qa)));
        t.KanbenRootX2 = 0;
    } else {
        const double root = std::sqrt(std::max(d, 0.0));
        t.KanbenRootX1 = KanbenNonNegative(Round5To3((-qb + root) / (2.0 * qa)));
        t.KanbenRootX2 = KanbenNonNegative(Round5To3((-qb - root) / (2.0 * qa)));
    }
    if (t.KanbenRootX1 == 0 && t.KanbenRootX2 == 0) {
        t.KanbenNoMaximum = 1;
        return KanbenMessage{kKanbenNoMaximumInRange, false};
    }
    KanbenAdoptRoot(t);
    t.KanbenTiMax = Round5To3(std::pow(t.KanbenRootX, 1.0 / k));
    return std::nullopt;
}

}  // namespace

std::optional<double> KanbenStorageVolume(const Model& m, double t)
{
    const auto r = FormulaMeanIntensityChecked(m.KanbenFormulaForm, m.KanbenA, m.KanbenB, KanbenExponentExact(m), t);
    if (!r) return std::nullopt;
    // (ri - P) F6 ti factor, P as printed
    return (*r - SingleValue(m.KanbenRcZFc)) * m.KanbenFA6 * t * static_cast<double>(KanbenFactor(m));
}

std::optional<KanbenResultView> CHORYUONLY(Model& m)
{
    m.KanbenScreenMode = 1;
    KanbenCommonSetup(m);
    if (m.KanbenZ == 0) {
        const bool onSite = m.KanbenKind == kKanbenKindWithInfil ||
                            (m.KanbenKind == kKanbenKindStorage && m.KanbenSite == kKanbenOnSite);
        m.KanbenZ = onSite ? kKanbenZOnSite : kKanbenZOffSite;
    }
    m.KanbenRcChange = kKanbenChangeNo;
    m.KanbenRcChangeArmed(1) = 0;
    m.KanbenRcChangeArmed(2) = 0;
    std::optional<KanbenResultView> refill;
    if (m.KanbenSite == kKanbenOnSite && m.ReturnContext == kReturnFromPondingTime) {
        refill = KanbenResultRows(m);
        refill->showSecondRow = false;
        refill->showValueChoice = false;
    }
    m.ReturnContext = 0;
    return refill;
}

KanbenSearchResult CHORYUKEISAN1(Model& m)
{
    KanbenSearchResult result;
    if (!StorageGuard(m)) return result;
    result.ran = true;
    KanbenClearRoots(m);
    // Without the facilities' area there is no Fc: no maximum either, so no volume of an earlier
    // run is carried on.
    if (!SetFc(m)) {
        m.KanbenNoMaximum = 1;
        return result;
    }
    m.KanbenTFormula = static_cast<double>(m.KanbenDuration / KanbenFactor(m));
    const double fA = static_cast<double>(m.KanbenCoefF) * m.KanbenArea;
    // rc = 360 Qc / (f A), unless the typed rc is used.
    if (m.KanbenRcChange != kKanbenChangeYes) m.KanbenRc = static_cast<float>(static_cast<double>(kRcPerQc * m.KanbenQc) / fA);
    if (m.KanbenZ != 0) m.KanbenRcZFc = static_cast<float>(Round5To3(static_cast<double>(m.KanbenRc / m.KanbenZ) + m.KanbenFc));
    // F6 at full precision, from f as the decimal it was typed as: rounded to 0.001 it would take up
    // to 0.0005 / F6 of every volume, several per cent on the small sites this method serves
    m.KanbenFA6 = SingleValue(m.KanbenCoefF) * m.KanbenArea / kF6Divisor;
    const auto volumeAt = [&m](double ti) { return KanbenStorageVolume(m, ti); };
    result.message = KanbenSearchMaximum(m, volumeAt, QuadraticMaximum, m.KanbenB < 0 && m.KanbenRcZFc > 0);
    return result;
}

KanbenVolumeResult CHORYUKEISAN2(Model& m)
{
    if (!StorageGuard(m)) return {};
    KanbenVolumeResult result = KanbenVolumeRowsOf(m, [&m](double t) { return KanbenStorageVolume(m, t); });
    if (result.message) return result;
    result.view.showValueChoice = m.KanbenSolutionCount == 2;
    // Both change options back at "なし"; Text1 shows the rc in use.
    m.KanbenRcChange = kKanbenChangeNo;
    result.view.rcText = RightAlignText(FormatR(m.KanbenRc, kKanbenRcMask), kKanbenRcLength);
    KanbenFinishVolumeStep(m, result.view);
    return result;
}

void KANBNSUBB(Model& m)
{
    const int c = KanbenChoice(m);
    const double x = static_cast<double>(KanbenFactor(m)) * m.KanbenSolutionT(c);
    m.KanbenCalcLength = static_cast<float>(x) > m.KanbenDuration ? x : static_cast<double>(m.KanbenDuration);
    // n = Int(length / PCH + 0.5) + 10, at most 5760
    constexpr double kExtraPitches = 10.0;
    const double n = m.KanbenPitch > 0 ? Int(m.KanbenCalcLength / m.KanbenPitch + 0.5) + kExtraPitches : kKanbenMaxSteps;
    m.KanbenStepCount = static_cast<int16_t>(n > kKanbenMaxSteps ? kKanbenMaxSteps : std::max(n, 0.0));
}

}  // namespace kelvo
