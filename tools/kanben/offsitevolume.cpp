// The off-site two-zone calculation and the sub-area table's sums (see offsitevolume.h).
#include "tools/kanben/offsitevolume.h"

#include <algorithm>
#include <cmath>

#include "core/calc/hyetograph.h"
#include "core/format/formatr.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"
#include "tools/kanben/kanbencommon.h"

namespace kelvo {

namespace {

// Areas of the table are in m2, the formulas take ha.
constexpr double kM2PerHa = 10000.0;
// Fc = Q (m3/hr) / (A1 (m2) / 1000) gives mm/hr.
constexpr double kM2PerMmM3 = 1000.0;
// Q = f ri A / 360: mm/hr over ha gives m3/s; rc = 360 Qc / (f A) the reverse.
constexpr float kRcPerQc = 360.0f;
constexpr double kFlowDivisor = 360.0;
// F = f A / 6.
constexpr double kF6Divisor = 6.0;

int RowsInUse(const KanbenTool& t)
{
    return std::clamp<int>(t.KanbenFacilityRows, 0, kKanbenRows);
}

// ---- Per-zone results ---------------------------------------------------------------------------

void ClearZone(KanbenTool& t, int z)
{
    t.KanbenOffRc(z) = 0;
    t.KanbenOffRcZFc(z) = 0;
    t.KanbenOffZoneRc(z) = 0;
    t.KanbenOffFA6(z) = 0;
    t.KanbenOffZoneCoefB(z) = 0;
    t.KanbenOffZoneCoefC(z) = 0;
    t.KanbenOffDiscriminant(z) = 0;
    t.KanbenOffRootX1(z) = 0;
    t.KanbenOffRootX2(z) = 0;
    t.KanbenOffRootX(z) = 0;
    t.KanbenOffRootSign(z).clear();
    t.KanbenRootValid(z) = 0;
    t.KanbenRootPick(z) = 1;
    for (int s = 1; s <= kKanbenZones; ++s) {
        t.KanbenOffTableText(z, s).clear();
        t.KanbenOffTableSign(z, s).clear();
        t.KanbenOffRootT(z, s) = 0;
    }
    for (int s = 1; s <= kKanbenOffRootVSize; ++s) t.KanbenOffRootV(z, s) = 0;
}

// The volumes of a run that ends without one: V, V1, V2 and V0.
void ClearVolumes(KanbenTool& t)
{
    t.KanbenVolumeRounded = 0;
    t.KanbenV1 = 0;
    t.KanbenV2 = 0;
    t.KanbenOffRootV(3, 1) = 0;
}

// The deducted intensity and the factor of one maximum search.
struct ZoneTerms {
    float p = 0;      // P as a single (KanbenOffRcZFc)
    double pd = 0;    // P as the double it was rounded to (KanbenOffZoneRc)
    double f6 = 0;    // F = f A / 6 at full precision (KanbenOffFA6)
};

// V(t) = R3((ri(t) - P) F t factor); nothing where ri(t) is undefined.
std::optional<double> ZoneVolume(const Model& m, const ZoneTerms& z, double t)
{
    const auto ri = KanbenOffIntensity(m, t);
    if (!ri) return std::nullopt;
    const double v = (*ri - static_cast<double>(z.p)) * z.f6 * t *
                     static_cast<double>(KanbenFactor(m));
    if (!std::isfinite(v)) return std::nullopt;
    return Round5To3(v);
}

// A maximum search's outcome in the layout of the per-zone tables.
struct ZoneMaximum {
    std::optional<KanbenMessage> stop;  // set when the calculation stops here
    double b = 0, c = 0;
    float d = 0;
    double x1 = 0, x2 = 0, x = 0;
    std::string sign;
    int16_t valid = 0, pick = 1;
    std::string text[2], tsign[2];
    double time[2] = {0, 0};       // the roots' own times; their volumes are taken at most at the longest duration
    double volume[3] = {0, 0, 0};  // at solution 1, at solution 2, at T' (form 0) or the scan maximum
    bool atPole = false;           // the stop is that of a volume largest next to the formula's pole
};

// Stops a zone whose volume is largest next to the formula's pole.
ZoneMaximum& StopAtPole(ZoneMaximum& r)
{
    r.stop = KanbenMessage{kKanbenLargestAtPole, true};
    r.atPole = true;
    return r;
}

KanbenMessage IntensityStop() { return {kKanbenIntensityBracket, true}; }

// Step 6: the maximum of form 0 by the quadratic P X^2 + B X + C = 0, X = t^(n/m).
ZoneMaximum QuadraticMaximum(const Model& m, const ZoneTerms& z, int zone)
{
    ZoneMaximum r;
    const float k = KanbenExponent(m);
    const double a = m.KanbenA, b = m.KanbenB;
    const double p = static_cast<double>(z.p);
    r.b = Round5To3(2.0 * p * b + (static_cast<double>(k) - 1.0) * a);
    r.c = Round5To3((p * b - a) * b);
    r.d = static_cast<float>(r.b * r.b - 4.0 * z.pd * r.c);
    const std::string& noMaximum = zone == kKanbenZoneInfil ? kKanbenOffNoMaximumInfil : kKanbenOffNoMaximumDirect;
    if (z.pd == 0 || r.d < 0) {
        r.stop = KanbenMessage{noMaximum, true};
        return r;
    }
    const double dd = r.b * r.b - 4.0 * z.pd * r.c;
    if (r.d > 0 && dd > 0) {
        r.x1 = Round5To3((-r.b + std::sqrt(dd)) / (2.0 * z.pd));
        r.x2 = Round5To3((-r.b - std::sqrt(dd)) / (2.0 * z.pd));
    } else {
        r.x1 = Round5To3(-r.b / (2.0 * z.pd));  // the double root
    }
    r.x1 = std::max(r.x1, 0.0);
    r.x2 = std::max(r.x2, 0.0);
    if (r.x1 == 0 && r.x2 == 0) {
        r.stop = KanbenMessage{zone == kKanbenZoneInfil ? kKanbenOffNoRootInfil : kKanbenOffNoRootDirect, true};
        return r;
    }
    r.x = r.x1 > r.x2 ? r.x1 : r.x2;
    r.sign = r.x1 > r.x2 ? "+" : "-";
    // t(X) = X^(m/n) to 0.001
    const float inverse = 1.0f / k;
    const auto timeOf = [inverse](double x) { return Round5To3(std::pow(x, static_cast<double>(inverse))); };
    if (r.x1 == 0 || r.x2 == 0) {
        r.valid = 1;
        r.pick = 1;
        r.text[0] = NumText(r.x);
        r.tsign[0] = r.sign;
        r.time[0] = timeOf(r.x);
        const auto v = ZoneVolume(m, z, KanbenAdmittedTime(r.time[0]));
        if (!v) {
            r.stop = IntensityStop();
            return r;
        }
        r.volume[0] = *v;
    } else {
        r.valid = 2;
        const double xs[2] = {r.x1, r.x2};
        for (int s = 0; s < 2; ++s) {
            r.text[s] = NumText(xs[s]);
            r.tsign[s] = s == 0 ? "+" : "-";
            r.time[s] = timeOf(xs[s]);
            const auto v = ZoneVolume(m, z, KanbenAdmittedTime(r.time[s]));
            if (!v) {
                r.stop = IntensityStop();
                return r;
            }
            r.volume[s] = *v;
        }
        // Solution 2 unless V1' is positive and V2' is negative or below V1'.
        const double v1 = r.volume[0], v2 = r.volume[1];
        r.pick = (v1 <= 0 || v2 <= 0 || v1 <= v2) && (v1 <= 0 || v2 >= 0) ? 2 : 1;
    }
    if (KanbenLargestAtShortest([&m, &z](double t) { return ZoneVolume(m, z, t); }, r.volume[r.pick - 1]))
        return StopAtPole(r);
    const auto atT = ZoneVolume(m, z, m.KanbenTFormula);
    if (!atT) {
        r.stop = IntensityStop();
        return r;
    }
    r.volume[2] = *atT;
    return r;
}

// Step 7: the maximum of forms 1 and 2 by the scan of the storage-alone volume, and, as under
// form 0, the volume at T' that the duration basis adopts when the maximum lies after the rain.
ZoneMaximum ScannedMaximum(Model& m, const ZoneTerms& z)
{
    ZoneMaximum r;
    const auto volumeAt = [&m, &z](double ti) { return ZoneVolume(m, z, ti); };
    const bool atPole = KanbenScanMaximum(m, volumeAt);
    if (atPole || KanbenLargestAtShortest(volumeAt, m.KanbenTiMax > 0 ? volumeAt(m.KanbenTiMax) : std::nullopt))
        return StopAtPole(r);
    r.time[0] = r.time[1] = m.KanbenTiMax;
    r.volume[0] = r.volume[1] = m.KanbenVolumeRounded;
    r.pick = 1;
    const auto atT = ZoneVolume(m, z, m.KanbenTFormula);
    if (!atT) {
        r.stop = IntensityStop();
        return r;
    }
    r.volume[2] = *atT;
    return r;
}

ZoneMaximum SearchMaximum(Model& m, const ZoneTerms& z, int zone)
{
    if (m.KanbenFormulaForm == kFormulaFormGeneral) {
        ZoneMaximum r = QuadraticMaximum(m, z, zone);
        // without a stationary point V of a formula with a pole falls from it all the way
        if (r.stop && !r.atPole && r.valid == 0 && m.KanbenB < 0 && z.pd > 0 &&
            KanbenLargestAtShortest([&m, &z](double t) { return ZoneVolume(m, z, t); }, std::nullopt))
            StopAtPole(r);
        return r;
    }
    return ScannedMaximum(m, z);
}

void StoreZone(KanbenTool& t, int z, const ZoneMaximum& r)
{
    t.KanbenOffZoneCoefB(z) = r.b;
    t.KanbenOffZoneCoefC(z) = r.c;
    t.KanbenOffDiscriminant(z) = r.d;
    t.KanbenOffRootX1(z) = r.x1;
    t.KanbenOffRootX2(z) = r.x2;
    t.KanbenOffRootX(z) = r.x;
    t.KanbenOffRootSign(z) = r.sign;
    t.KanbenRootValid(z) = r.valid;
    t.KanbenRootPick(z) = r.pick;
    for (int s = 1; s <= kKanbenZones; ++s) {
        t.KanbenOffTableText(z, s) = r.text[s - 1];
        t.KanbenOffTableSign(z, s) = r.tsign[s - 1];
        t.KanbenOffRootT(z, s) = r.time[s - 1];
    }
    for (int s = 1; s <= kKanbenOffRootVSize; ++s) t.KanbenOffRootV(z, s) = r.volume[s - 1];
}

// P = rc/Z + Fc to 0.001 (the rc/Z term only where Z is not 0) and F as it comes.
ZoneTerms DeductedIntensity(float rc, float zConst, double fc, double f6)
{
    ZoneTerms terms;
    const double deducted = zConst != 0 ? static_cast<double>(rc / zConst) + fc : fc;
    terms.pd = Round5To3(deducted);
    terms.p = static_cast<float>(terms.pd);
    // F unrounded: to 0.001 it would take up to 0.0005 / F of the volume of a small zone
    terms.f6 = f6;
    return terms;
}

bool TimeLimited(const KanbenTool& t, double time)
{
    return time > t.KanbenTFormula && t.KanbenTimeBasis == kKanbenTimeBasisDuration;
}

// Step 3: ri at the flood arrival time, the bracket taken to 0.001.
std::optional<double> ArrivalIntensity(const Model& m)
{
    const double tt = static_cast<double>(m.KanbenOffTpch / KanbenFactor(m));
    const double x = static_cast<double>(KanbenExponent(m));
    if (m.KanbenFormulaForm == kFormulaFormKinki)  // a / (R3(sqrt tt) + b)^x, as form 1 at R3(sqrt tt)
        return FormulaMeanIntensityChecked(kFormulaFormNagano, m.KanbenA, m.KanbenB, x, Round5To3(std::sqrt(tt)));
    return FormulaMeanIntensityChecked(m.KanbenFormulaForm, m.KanbenA, m.KanbenB, x, Round5To3(tt));
}

bool FormEvaluated(const Model& m)
{
    return m.KanbenFormulaForm == kFormulaFormGeneral || m.KanbenFormulaForm == kFormulaFormKinki ||
           (m.KanbenFormulaForm == kFormulaFormNagano && m.KanbenStd == 0);
}

std::string Flow(float v) { return FormatR(v, kKanbenOffFlowMask); }

void VolumeCells(const KanbenTool& t, OffsiteVolumeView& view)
{
    view.label32 = FormatR(t.KanbenV1, kKanbenOffResultMask);
    view.label33 = FormatR(t.KanbenV2, kKanbenOffResultMask);
    view.label20 = FormatR(t.KanbenVolumeRounded, kKanbenOffResultMask);
    view.label23 = FormatR(t.KanbenOffRootV(3, 1), kKanbenOffResultMask);
}

// Ends a run that found no volume: the message, V, V1, V2 and V0 at 0, KanbenNoMaximum 1.
OffsiteVolumeView& Stopped(Model& m, OffsiteVolumeView& view, const KanbenMessage& message)
{
    m.KanbenNoMaximum = 1;
    ClearVolumes(m);
    view.message = message;
    VolumeCells(m, view);
    return view;
}

// Step 4: the flows and the verdict.
void Flows(Model& m, OffsiteVolumeView& view)
{
    KanbenTool& t = m;
    const double a1 = t.KanbenA1Infil / kM2PerHa, a2 = t.KanbenA2Direct / kM2PerHa;
    const float ri = t.KanbenOffRi;
    t.KanbenOffFlow1 = static_cast<float>(Round5To3(static_cast<double>(t.KanbenOffCoefInfil * ri) * a1 / kFlowDivisor));
    t.KanbenOffFc = static_cast<float>(Round5To3(t.KanbenFc * a1 / kFlowDivisor));
    t.KanbenOffFlow2 = std::max(0.0f, t.KanbenOffFlow1 - t.KanbenOffFc);
    t.KanbenOffFlow3(1) = static_cast<float>(static_cast<double>(t.KanbenOffCoefDirect * ri) * a2 / kFlowDivisor);
    t.KanbenOffFlow4 = t.KanbenOffFlow2 + t.KanbenOffFlow3(1);
    view.pondNeeded = t.KanbenOffFlow4 > t.KanbenQc;
    t.KanbenOffPondNeeded = view.pondNeeded ? kKanbenPondNeeded : kKanbenPondNotNeeded;
    t.KanbenOffFlow3(2) = t.KanbenOffFlow1 + t.KanbenOffFlow3(1);
    view.label42 = Flow(t.KanbenOffFlow1);
    view.label37 = Flow(t.KanbenOffFc);
    view.label38 = Flow(t.KanbenOffFlow2);
    view.label43 = Flow(t.KanbenOffFlow3(1));
    view.label44 = Flow(t.KanbenOffFlow4);
    view.label46 = FormatR(t.KanbenQc, kKanbenOffQcMask);
    view.label18 = FormatR(t.KanbenOffFlow4, kKanbenOffResultMask);
    view.label21 = FormatR(t.KanbenOffFlow3(2), kKanbenOffResultMask);
}

// Step 9: V0 = R3(Fw (ri(t) - P) t factor) at the time t of zone 2 (or of the whole area's own
// maximum without a zone 2); 0 where it cannot be formed.
double ReferenceVolume(Model& m, const ZoneTerms& whole, double t2, bool ownMaximum)
{
    if (ownMaximum) {
        const ZoneMaximum r = SearchMaximum(m, whole, kKanbenZoneDirect);
        if (r.stop) return 0;
        t2 = KanbenAdmittedTime(r.time[r.pick - 1]);
        if (TimeLimited(m, r.time[r.pick - 1])) t2 = m.KanbenTFormula;
    }
    return ZoneVolume(m, whole, t2).value_or(0.0);
}

}  // namespace

// ---- The sub-area table's sums ------------------------------------------------------------------

KanbenSubAreaTotals KanbenSubAreaSums(Model& m)
{
    KanbenTool& t = m;
    t.KanbenVc = t.KanbenVNet = t.KanbenS = t.KanbenVcr = t.KanbenVcs = t.KanbenSumQcs = 0;
    t.KanbenRm = 0;
    t.KanbenA1Infil = t.KanbenA2Direct = 0;
    t.KanbenOffCoefInfil = t.KanbenOffCoefDirect = 0;
    t.KanbenNBasinsSum = t.KanbenNTrenchSum = t.KanbenNPavementSum = 0;
    t.KanbenQNBasinsSum = t.KanbenQNTrenchSum = t.KanbenQNPavementSum = 0;
    for (int r = 1; r <= RowsInUse(t); ++r) {
        t.KanbenFacArea(r) = Int(t.KanbenFacArea(r) + 0.5);
        const double area = t.KanbenFacArea(r);
        const double weighted = static_cast<double>(t.KanbenSubCoef(r)) * area;
        if (t.KanbenRowZone(r) == kKanbenZoneInfil) {
            t.KanbenA1Infil += area;
            t.KanbenOffCoefInfil = static_cast<float>(static_cast<double>(t.KanbenOffCoefInfil) + weighted);
            t.KanbenNBasinsSum += t.KanbenSubBasinN(r);
            t.KanbenNTrenchSum += t.KanbenSubTrenchN(r);
            t.KanbenNPavementSum += t.KanbenSubPavementN(r);
            t.KanbenSubBasinQN(r) = t.KanbenSubBasinQ(r) * t.KanbenSubBasinN(r);
            t.KanbenSubTrenchQN(r) = t.KanbenSubTrenchQ(r) * t.KanbenSubTrenchN(r);
            t.KanbenSubPavementQN(r) = t.KanbenSubPavementQ(r) * t.KanbenSubPavementN(r);
            t.KanbenSubQN(r) = t.KanbenSubBasinQN(r) + t.KanbenSubTrenchQN(r) + t.KanbenSubPavementQN(r);
            t.KanbenQNBasinsSum += t.KanbenSubBasinQN(r);
            t.KanbenQNTrenchSum += t.KanbenSubTrenchQN(r);
            t.KanbenQNPavementSum += t.KanbenSubPavementQN(r);
        } else if (t.KanbenRowZone(r) == kKanbenZoneDirect) {
            t.KanbenA2Direct += area;
            t.KanbenOffCoefDirect = static_cast<float>(static_cast<double>(t.KanbenOffCoefDirect) + weighted);
            t.KanbenSubBasinN(r) = t.KanbenSubTrenchN(r) = t.KanbenSubPavementN(r) = 0;
            t.KanbenSubBasinQN(r) = t.KanbenSubTrenchQN(r) = t.KanbenSubPavementQN(r) = 0;
        }
    }
    t.KanbenSumArea = t.KanbenA1Infil + t.KanbenA2Direct;
    const double a = t.KanbenSumArea, a1 = t.KanbenA1Infil, a2 = t.KanbenA2Direct;
    if (a != 0) {
        const float sum = t.KanbenOffCoefInfil + t.KanbenOffCoefDirect;
        t.KanbenOffCoefTotal = static_cast<float>(Round5To3(static_cast<double>(sum) / a));
    }
    if (a1 != 0) t.KanbenOffCoefInfil = static_cast<float>(Round5To3(static_cast<double>(t.KanbenOffCoefInfil) / a1));
    if (a2 != 0) t.KanbenOffCoefDirect = static_cast<float>(Round5To3(static_cast<double>(t.KanbenOffCoefDirect) / a2));
    t.KanbenRm = t.KanbenQNBasinsSum + t.KanbenQNTrenchSum + t.KanbenQNPavementSum;
    if (t.FcFormula == 0 || t.FcFormula == 1) {
        // Fc = Q / (10 A) or Q / (10 f A), A in ha: with A1 in m2 Q / (A1 / 1000) or Q / (A1 f1 / 1000)
        const double divisor = t.FcFormula == 0 ? a1 / kM2PerMmM3 : a1 * static_cast<double>(t.KanbenOffCoefInfil) / kM2PerMmM3;
        t.KanbenFc = divisor > 0 ? Round5To3(t.KanbenRm / divisor) : 0.0;
        t.KanbenRcc = t.KanbenFc;
    }
    m.ToolCalcDone = a != 0 ? 1 : 0;

    KanbenSubAreaTotals totals;
    totals.area[0] = FormatR(a1, kKanbenSubAreaMask);
    totals.area[1] = FormatR(a2, kKanbenSubAreaMask);
    totals.coef[0] = FormatR(t.KanbenOffCoefInfil, kKanbenSubCoefMask);
    totals.coef[1] = FormatR(t.KanbenOffCoefDirect, kKanbenSubCoefMask);
    totals.basinN = FormatR(t.KanbenNBasinsSum, kKanbenSubNMask);
    totals.trenchN = FormatR(t.KanbenNTrenchSum, kKanbenSubNMask);
    totals.pavementN = FormatR(t.KanbenNPavementSum, kKanbenSubNMask);
    return totals;
}

// ---- The two-zone volume ------------------------------------------------------------------------

std::optional<double> KanbenOffIntensity(const Model& m, double t)
{
    return FormulaMeanIntensityChecked(m.KanbenFormulaForm, m.KanbenA, m.KanbenB,
                                       static_cast<double>(KanbenExponent(m)), t);
}

bool KanbenOffPondIsNeeded(const Model& m) { return m.KanbenOffPondNeeded == kKanbenPondNeeded; }

OffsiteVolumeView OFFSIOTKEISAN(Model& m)
{
    KanbenTool& t = m;
    OffsiteVolumeView view;
    const double areaHa = t.KanbenSumArea / kM2PerHa;
    const float f = t.KanbenOffCoefTotal;
    if (!(t.KanbenSumArea > 0 && f > 0 && t.KanbenA != 0 && t.KanbenM != 0 && t.KanbenN != 0 &&
          t.KanbenOffTpch > 0 && t.KanbenDuration > 0 && FormEvaluated(m)))
        return view;
    view.ran = true;
    m.ToolCalcFresh = 1;
    t.KanbenTFormula = static_cast<double>(t.KanbenDuration / KanbenFactor(t));
    t.KanbenOffPondNeeded = kKanbenPondCalculating;
    t.KanbenNoMaximum = 0;
    for (int z = 1; z <= kKanbenZones; ++z) ClearZone(t, z);

    const auto ri = ArrivalIntensity(m);
    if (!ri) return Stopped(m, view, IntensityStop());
    t.KanbenOffRi = static_cast<float>(Round5To3(*ri));
    Flows(m, view);
    if (!view.pondNeeded) {
        ClearVolumes(t);
        m.RoughVolume = 0;
        VolumeCells(t, view);
        return view;
    }

    // rc = 360 Qc / (f A) of the whole area, the same for both zones.
    const float rc = static_cast<float>(static_cast<double>(kRcPerQc * t.KanbenQc) / (static_cast<double>(f) * areaHa));
    const double zoneArea[2] = {t.KanbenA1Infil / kM2PerHa, t.KanbenA2Direct / kM2PerHa};
    const float zoneCoef[2] = {t.KanbenOffCoefInfil, t.KanbenOffCoefDirect};
    const double zoneFc[2] = {t.KanbenFc, 0.0};
    for (int z = 1; z <= kKanbenZones; ++z) {
        if (zoneArea[z - 1] == 0) continue;
        const ZoneTerms terms = DeductedIntensity(rc, t.KanbenZ, zoneFc[z - 1],
                                                  SingleValue(zoneCoef[z - 1]) * zoneArea[z - 1] / kF6Divisor);
        t.KanbenOffRc(z) = rc;
        t.KanbenOffRcZFc(z) = terms.p;
        t.KanbenOffZoneRc(z) = terms.pd;
        t.KanbenOffFA6(z) = terms.f6;
        const ZoneMaximum r = SearchMaximum(m, terms, z);
        StoreZone(t, z, r);
        if (r.stop) {
            Stopped(m, view, *r.stop);
            // a volume only the pole gives: nothing of it is handed on or printed
            if (r.atPole) {
                m.KanbenNoMaximum = kKanbenNoMaximumAtPole;
                m.RoughVolume = 0;
            }
            return view;
        }
    }

    // Adoption: at T' when the time of the maximum exceeds it and the duration is the basis.
    double t2 = 0;
    t.KanbenV1 = 0;
    t.KanbenV2 = 0;
    if (zoneArea[0] != 0) {
        const int p1 = t.KanbenRootPick(1);
        t.KanbenV1 = TimeLimited(t, t.KanbenOffRootT(1, p1)) ? t.KanbenOffRootV(1, 3) : t.KanbenOffRootV(1, p1);
    }
    if (zoneArea[1] != 0) {
        const int p2 = t.KanbenRootPick(2);
        if (TimeLimited(t, t.KanbenOffRootT(2, p2))) {
            t.KanbenV2 = t.KanbenOffRootV(2, 3);
            t2 = t.KanbenTFormula;
        } else {
            t.KanbenV2 = t.KanbenOffRootV(2, p2);
            t2 = KanbenAdmittedTime(t.KanbenOffRootT(2, p2));
        }
    }

    // The whole area without infiltration facilities, deducting rc/Z only (its own search, when it
    // runs, uses the scan's running values, so V is set after it).
    const ZoneTerms whole = DeductedIntensity(rc, t.KanbenZ, 0.0, SingleValue(f) * areaHa / kF6Divisor);
    t.KanbenOffRootV(3, 1) = ReferenceVolume(m, whole, t2, zoneArea[1] == 0);
    t.KanbenVolumeRounded = t.KanbenV1 + t.KanbenV2;
    VolumeCells(t, view);
    m.RoughVolume = t.KanbenVolumeRounded;
    return view;
}

}  // namespace kelvo
