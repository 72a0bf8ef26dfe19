// Steps that the storage kinds and the infiltration pond share: the set-up defaults, the scan of ti,
// the search of the maximum by formula form, the choice of the adopted root and the candidate
// solutions of the volume step. Used by
// storagevolume.cpp and infiltrationpondvolume.cpp only; the screens call the public procedures.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/model/kanbenpole.h"
#include "core/model/model.h"
#include "core/vb/vbmath.h"
#include "tools/kanben/kanbenblock.h"
#include "tools/kanben/kanbensearch.h"

namespace kelvo {

// The exponent k = n / m of the intensity formula, a single quotient.
inline float KanbenExponent(const KanbenTool& t) { return t.KanbenN / t.KanbenM; }
// The same exponent in double precision, n/m as the pages print it (2/3, not the single 0.6666667),
// for the volumes and times of the storage kinds and the infiltration pond.
inline double KanbenExponentExact(const KanbenTool& t) { return static_cast<double>(t.KanbenN) / t.KanbenM; }

// KanbenTiFactor, or the factor of KanbenTiUnit while no set-up has applied the unit yet.
inline float KanbenFactor(const KanbenTool& t)
{
    if (t.KanbenTiFactor > 0) return t.KanbenTiFactor;
    return t.KanbenTiUnit == kKanbenTiHours ? kKanbenHoursFactor : kKanbenMinutesFactor;
}

// A negative root counts as 0.
inline double KanbenNonNegative(double x) { return x < 0 ? 0.0 : x; }

// The adopted root: X1 with "+" when X1 > X2, else X2 with "-".
inline void KanbenAdoptRoot(KanbenTool& t)
{
    if (t.KanbenRootX1 > t.KanbenRootX2) {
        t.KanbenRootX = t.KanbenRootX1;
        t.KanbenRootSign = "+";
    } else {
        t.KanbenRootX = t.KanbenRootX2;
        t.KanbenRootSign = "-";
    }
}

// The set-up both kinds share: the ti unit, per-pitch printing 2 when 0, the time-change option at
// "なし" and its flags cleared.
inline void KanbenCommonSetup(KanbenTool& t)
{
    KanbenApplyTiUnit(t);
    if (t.KanbenPitchPrint == 0) t.KanbenPitchPrint = kKanbenPitchPrintNo;
    t.KanbenTimeChange = kKanbenChangeNo;
    t.KanbenTimeBasis = 0;
    t.KanbenTimeChangeArmed = 0;
}

// The scan of forms 1 and 2: ti = 0, 0.1, ... (kKanbenScanSteps values, advanced by adding 0.1);
// KanbenVolume holds the last defined volume, KanbenTiMax the earliest ti of the strictly largest
// volume above 0, KanbenVolumeRounded that volume as Int(x * 1000 + 0.5001) / 1000. Times whose
// volume is undefined are passed over. True when that maximum lies at the first defined time past
// an undefined one: next to the formula's pole, where the volume grows without bound.
template <class VolumeAt>
bool KanbenScanMaximum(KanbenTool& t, VolumeAt volumeAt)
{
    t.KanbenVolume = 0;
    t.KanbenTiMax = 0;
    double best = 0;
    double ti = 0;
    bool previousUndefined = false, bestAtPole = false;
    for (int step = 0; step < kKanbenScanSteps; ++step) {
        if (const std::optional<double> v = volumeAt(ti)) {
            t.KanbenVolume = *v;
            if (*v > best) {
                best = *v;
                t.KanbenTiMax = ti;
                bestAtPole = previousUndefined;
            }
            previousUndefined = false;
        } else {
            previousUndefined = true;
        }
        ti += kKanbenScanStep;
    }
    t.KanbenVolumeRounded = Round5001To3(best);
    return bestAtPole;
}

// The time of a candidate of the volume step: its own time, or the longest duration the method admits
// when it lies beyond (V is monotonic between the last stationary point inside and that duration).
inline double KanbenAdmittedTime(double t) { return std::min(t, kKanbenLongestDuration); }

// The largest volume of the closed form's stationary points: the default of the volume step (the
// positive roots X at t = X^(1/k), at most the longest duration); nothing when none is defined.
template <class VolumeAt>
std::optional<double> KanbenStationaryMaximum(const KanbenTool& t, VolumeAt volumeAt, double k)
{
    std::optional<double> best;
    for (const double x : {t.KanbenRootX1, t.KanbenRootX2}) {
        if (x <= 0) continue;
        if (const std::optional<double> v = volumeAt(KanbenAdmittedTime(std::pow(x, 1.0 / k))); v && (!best || *v > *best))
            best = *v;
    }
    return best;
}

// True when V at the shortest design duration is above the volume the search adopted (or that volume
// is undefined while V there is positive): the storage is then largest at the shortest duration, next to
// the formula's pole, and no required volume can be taken from it.
template <class VolumeAt>
bool KanbenLargestAtShortest(VolumeAt volumeAt, std::optional<double> adopted)
{
    const std::optional<double> first = volumeAt(kKanbenShortestDuration);
    if (!first) return false;
    if (!adopted) return *first > 0;
    // a relative margin keeps a maximum that falls on the shortest duration itself
    return *first > *adopted + 1e-9 * std::abs(*adopted);
}

// Ends a search whose storage is largest next to the pole: no roots, no solutions, no volume handed
// on, and the message.
inline KanbenMessage KanbenRefuseAtPole(Model& t)
{
    t.KanbenNoMaximum = kKanbenNoMaximumAtPole;
    t.KanbenRootX1 = 0;
    t.KanbenRootX2 = 0;
    t.KanbenSolutionCount = 0;
    t.KanbenVolume = 0;
    t.KanbenVolumeRounded = 0;
    t.RoughVolume = 0;
    return {kKanbenLargestAtPole, true};
}

// Steps 2 to 6 of the volume step: the evaluation time, V and its adopted value, then the typed-time
// path or the one or two candidates (two when both roots are positive and one of their times lies
// within the longest duration; time of candidate i Int(Xi^timeExponent * 1000 + 0.5) / 1000 in
// KanbenSolutionRootT, bounded by the longest duration in KanbenSolutionT, where its volume is
// taken). Without a typed time KanbenTiMax is bounded likewise. Nothing is written and the bracket
// message comes back when a volume to evaluate is undefined.
template <class VolumeAt>
std::optional<KanbenMessage> KanbenSetSolutions(KanbenTool& t, VolumeAt volumeAt, double timeExponent)
{
    const bool typedTime = t.KanbenTimeChange == kKanbenChangeYes;
    const int c = KanbenChoice(t);
    const double rootTiMax = t.KanbenTiMax;
    double te = typedTime ? t.KanbenTiMax : KanbenAdmittedTime(t.KanbenTiMax);
    if (typedTime && t.KanbenSolutionCount == 2) te = t.KanbenSolutionT(c);
    const std::optional<double> v = volumeAt(te);
    if (!v) return KanbenMessage{kKanbenIntensityBracket, true};
    const double rounded = KanbenAdoptedVolume(*v);
    if (typedTime) {
        t.KanbenVolume = *v;
        t.KanbenVolumeRounded = rounded;
        t.KanbenValueChoice = static_cast<int16_t>(c);
        t.KanbenRootV(c) = *v;
        t.KanbenRootVAdopted(c) = rounded;
        if (t.KanbenSolutionCount == 1) t.KanbenSolutionT(1) = t.KanbenTiMax;
        return std::nullopt;
    }
    const double x[2] = {t.KanbenRootX1, t.KanbenRootX2};
    double rootTimes[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        if (x[i] > 0) rootTimes[i] = Round5To3(std::pow(x[i], timeExponent));
    // both beyond the longest duration: one candidate there
    const bool bothBeyond = rootTimes[0] > kKanbenLongestDuration && rootTimes[1] > kKanbenLongestDuration;
    if (t.KanbenRootX1 <= 0 || t.KanbenRootX2 <= 0 || bothBeyond) {
        t.KanbenTiMax = te;
        t.KanbenVolume = *v;
        t.KanbenVolumeRounded = rounded;
        t.KanbenSolutionCount = 1;
        t.KanbenValueChoice = 1;
        t.KanbenSolutionX(1) = t.KanbenRootX;
        t.KanbenSignText(1) = t.KanbenRootSign;
        t.KanbenSolutionRootT(1) = rootTiMax;
        t.KanbenSolutionRootT(2) = 0;
        t.KanbenSolutionT(1) = te;
        t.KanbenRootV(1) = *v;
        t.KanbenRootVAdopted(1) = rounded;
        return std::nullopt;
    }
    double times[2], volumes[2];
    for (int i = 0; i < 2; ++i) {
        times[i] = KanbenAdmittedTime(rootTimes[i]);
        const std::optional<double> vi = volumeAt(times[i]);
        if (!vi) return KanbenMessage{kKanbenIntensityBracket, true};
        volumes[i] = *vi;
    }
    t.KanbenTiMax = te;
    t.KanbenVolume = *v;
    t.KanbenVolumeRounded = rounded;
    t.KanbenSolutionCount = 2;
    for (int i = 1; i <= 2; ++i) {
        t.KanbenSolutionX(i) = x[i - 1];
        t.KanbenSignText(i) = i == 1 ? "+" : "-";
        t.KanbenSolutionRootT(i) = rootTimes[i - 1];
        t.KanbenSolutionT(i) = times[i - 1];
        t.KanbenRootV(i) = volumes[i - 1];
        t.KanbenRootVAdopted(i) = KanbenAdoptedVolume(volumes[i - 1]);
    }
    return std::nullopt;
}

// The start of a search: no "no maximum" mark and both roots at 0.
inline void KanbenClearRoots(KanbenTool& t)
{
    t.KanbenNoMaximum = 0;
    t.KanbenRootX1 = 0;
    t.KanbenRootX2 = 0;
}

// The maximum of the search by formula form, V(ti) = volumeAt(ti): form 0 by its closed form
// `quadratic` (a KanbenTool& -> optional message, the message when there is none), forms 1 and 2 by
// the scan. Without a stationary point V of a formula with a pole falls from it all the way, so form
// 0 without a maximum is still checked at the pole when `poleWithoutMaximum`. A volume that only the
// formula's pole gives is no design value: such a search is refused (KanbenRefuseAtPole) and nothing
// of it is handed on. Returns the message to show.
template <class VolumeAt, class Quadratic>
std::optional<KanbenMessage> KanbenSearchMaximum(Model& m, VolumeAt volumeAt, Quadratic quadratic,
                                                 bool poleWithoutMaximum)
{
    std::optional<KanbenMessage> message;
    bool atPole = false;
    switch (m.KanbenFormulaForm) {
    case kFormulaFormGeneral:
        message = quadratic(m);
        if (!message)
            atPole = KanbenLargestAtShortest(volumeAt, KanbenStationaryMaximum(m, volumeAt, KanbenExponentExact(m)));
        else if (poleWithoutMaximum)
            atPole = KanbenLargestAtShortest(volumeAt, std::nullopt);
        break;
    case kFormulaFormNagano:
    case kFormulaFormKinki:
        atPole = KanbenScanMaximum(m, volumeAt);
        atPole = atPole || KanbenLargestAtShortest(volumeAt, m.KanbenTiMax > 0 ? volumeAt(m.KanbenTiMax) : std::nullopt);
        break;
    default: break;
    }
    if (atPole) message = KanbenRefuseAtPole(m);
    return message;
}

// The volume step past its guard, V(t) = volumeAt(t): the solutions (KanbenSetSolutions) and their
// rows, or the bracket message with nothing written. `ran` is set.
template <class VolumeAt>
KanbenVolumeResult KanbenVolumeRowsOf(Model& m, VolumeAt volumeAt)
{
    KanbenVolumeResult result;
    result.ran = true;
    if (auto refused = KanbenSetSolutions(m, volumeAt, 1.0 / KanbenExponentExact(m))) {
        result.message = refused;
        return result;
    }
    result.view = KanbenResultRows(m);
    return result;
}

// The end of the volume step: the time change back at "なし"; with two candidates the default choice
// (the larger volume, a tie to the shorter time) unless the time change was armed; Text12 with the
// time in use; RoughVolume the unrounded volume in use.
void KanbenFinishVolumeStep(Model& m, KanbenResultView& view);

}  // namespace kelvo
