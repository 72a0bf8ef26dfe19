// The storage volume of an infiltration pond (calculation kind 2, "浸透施設の単独計算"): a pond
// without outlet that empties only through its bottom at the constant capacity qo = K a' / 100. The
// volume after a rainfall of duration t (unit of ti)
//   Vi(t) = (F t / 6 a) / R(t) * f * A - 60 qo t F      (m3)
// with R(t) = t^k + b, (t + b)^k or (sqrt t + b)^k (k = n/m) by the formula form, maximised over t
// in closed form for form 0 and by a scan for forms 1 and 2. Every value lives in the
// simplified-method data block; the functions hand the screen only what it shows. Standard library
// only.
#pragma once

#include <optional>
#include <string>

#include "core/model/model.h"
#include "tools/kanben/kanbenblock.h"
#include "tools/kanben/storagevolume.h"

namespace kelvo {

// qo = K (cm/s) * a' (m2) / 100 (m3/s).
inline constexpr double kKanbenInfilCmPerM = 100.0;

// Message of an infiltration capacity that is not above 0.
inline const std::string kKanbenInfilTooSmall = "浸透量が小さすぎます";

// SINTOONLY, without the layout: the set-up of kind 2 when the input screen loads.
// KanbenScreenMode = 2; KanbenTiUnit 0 becomes 1 with its factor and text (KanbenApplyTiUnit);
// KanbenPitchPrint 0 becomes 2; KanbenZ 0 becomes 2; KanbenTimeChange and KanbenRcChange 2;
// KanbenTimeChangeArmed and KanbenTimeBasis 0. Computes nothing.
void SINTOONLY(Model& m);

// SINTOKEISAN1: qo and the time of the largest storage. Guard: a', K, a, m, n and T all > 0, else
// nothing changes (ran false). Then KanbenNoMaximum = 0, KanbenRootX1 = KanbenRootX2 = 0,
// KanbenTFormula = T / F, KanbenInfilQo = qo; qo not above 0 gives "浸透量が小さすぎます" with a
// beep. qo and the volumes are computed in double precision from K and f as entered (SingleValue),
// so that the page's coefficients agree with its printed operands. Form 0: the quadratic
// A X^2 + B X + C = 0 (X = t^k) with A = 360 qo, B = 720 b qo + (k - 1) a f A, C = (360 qo b - f a A) b
// (none rounded); a negative
// discriminant gives "最大値は存在しません" with a beep, an exactly zero one the double root -B/(2A)
// as the one solution, no positive root "条件を満たす最大値は存在しません" without a beep; each of
// these messages sets KanbenNoMaximum = 1. KanbenTiMax = KanbenRootX^(1/k), unrounded. Forms 1 and
// 2: the scan of 57,601 steps (times with an undefined intensity skipped), its maximum in
// KanbenVolumeRounded rounded as Int(x * 1000 + 0.5001) / 1000. Any form: a volume largest next to
// the formula's pole is refused as in CHORYUKEISAN1 (kKanbenLargestAtPole).
KanbenSearchResult SINTOKEISAN1(Model& m);

// SINTOKEISAN2: the volume at the adopted time (KanbenTiMax, or with KanbenTimeChange 1 the typed
// time), one or two candidates (two when both roots are positive; their times rounded to 0.001), the
// adopted volumes (whole hundreds from 10000 up), the default candidate (the larger volume, a tie to
// the shorter time) unless KanbenTimeChangeArmed is 1, RoughVolume = the unrounded volume in use,
// KanbenTimeChange back at 2. Same guard as SINTOKEISAN1. The value choice stays hidden in this
// kind (view.showValueChoice false, view.rcText empty). When the volume is undefined at a time to
// evaluate, the step changes nothing and hands back the message kKanbenIntensityBracket.
KanbenVolumeResult SINTOKEISAN2(Model& m);

// Vi(t) of the infiltration pond at the time t (unit of ti) from the block's inputs and
// KanbenInfilQo; nothing when R(t) is undefined. The per-pitch table uses it as well.
std::optional<double> KanbenInfilPondVolume(const Model& m, double t);

}  // namespace kelvo
