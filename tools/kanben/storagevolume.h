// The storage volume a regulating pond needs by the simplified method, for the storage kinds 1, 3,
// 4 and 5 of the on-site input screen: the volume of a rainfall of duration ti
//   Vi = (ri - rc/Z - Fc) * 60 * ti * f * A / 360 = (ri - P) * F6 * ti * factor
// maximised over ti, in closed form for formula form 0 and by a scan for forms 1 and 2.
// Every value lives in the simplified-method data block (KanbenTool); the functions read and write
// it and hand the screen only what it shows. Standard library only.
//
// The screen's calculation sequence ("計算実行", activation, "次画面" before any calculation):
// CHORYUKEISAN1, then CHORYUKEISAN2 unless KanbenNoMaximum is set (KanbenCalculate in kanbencalc.h
// runs it for every kind).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/model.h"
#include "tools/kanben/kanbenblock.h"
#include "tools/kanben/kanbenranges.h"
#include "tools/kanben/kanbensearch.h"

namespace kelvo {

// The constant Z: on-site 5/4, off-site 2 (kKanbenZOnSite, kKanbenZOffSite in kanbenranges.h).

// CHORYUONLY, without the layout: the set-up of the storage kinds when the input screen loads.
// KanbenScreenMode = 1; KanbenTiUnit 0 becomes 1 with its factor and text (KanbenApplyTiUnit);
// KanbenPitchPrint 0 becomes 2; KanbenZ 0 becomes 1.25 for kind 1 on-site (KanbenSite 1) and kind
// 3, else 2; KanbenRcChange and KanbenTimeChange 2; KanbenTimeBasis, KanbenTimeChangeArmed and both
// entries of KanbenRcChangeArmed 0. When KanbenSite is 1 and ReturnContext is 8 (back from the
// ponding-time screen) it returns the result block refilled from the stored solutions (second row
// and value choice hidden); otherwise nothing. ReturnContext becomes 0 in every case.
// The Fc option to select is FcFormula (element 1 when it is not 0, else element 0).
std::optional<KanbenResultView> CHORYUONLY(Model& m);

// CHORYUKEISAN1: the maximum search. Guard: f*A > 0, a, m, n not 0 and T > 0, else nothing changes
// (ran false). Then KanbenNoMaximum = 0 and KanbenRootX1 = KanbenRootX2 = 0; Fc by kind (kinds 3 and
// 5 stop here, with ran true and no message, unless KanbenSumArea > 0 and A > 0); KanbenTFormula;
// rc = 360 Qc / (f A) unless KanbenRcChange is 1 (the typed rc stays); P rounded to 0.001 (a
// single, taken at its decimals by the quadratic and the volumes, SingleValue); F6 = f A / 6 at full
// precision (f as typed), rounded only where it is printed. Form 0: the quadratic P X^2 + (2 P b + (k - 1) a) X + b (P b - a) = 0, X = ti^k, k = n/m; a
// negative discriminant (or P = 0 with any discriminant) gives "最大値は存在しません" (followed by
// "-許容放流量は０より大きい値です" when Qc is 0) with a beep; an exactly zero one the double root
// -B/(2A) as the one solution; no positive root "条件を満たす最大値は存在しません" without a beep;
// each of these sets KanbenNoMaximum = 1. Forms 1 and 2: the scan of 57,601 steps; times at which
// the intensity is undefined are skipped; it never reports a missing maximum. Any form: when the
// volume is largest next to the formula's pole (V at kKanbenShortestDuration above the volume the
// step would adopt, or the scan's maximum at the first time past an undefined one) the search
// refuses with kKanbenLargestAtPole (beep), KanbenNoMaximum = kKanbenNoMaximumAtPole, no roots, no
// solutions and no volume (RoughVolume 0).
KanbenSearchResult CHORYUKEISAN1(Model& m);

// CHORYUKEISAN2: the volume at the adopted time (KanbenTiMax, or with KanbenTimeChange 1 the typed
// time), the one or two candidate solutions (two when both roots are positive), their volumes and
// adopted volumes (whole hundreds from 10000 up), the default choice (the larger V', a tie to the
// shorter time) unless KanbenTimeChangeArmed is 1, RoughVolume = the unrounded V' in use, and both
// change options back at 2. Same guard as CHORYUKEISAN1. When the intensity is undefined at a time
// to evaluate, the step changes nothing and hands back the message kKanbenIntensityBracket.
KanbenVolumeResult CHORYUKEISAN2(Model& m);

// KANBNSUBB: the length of the per-pitch volume table: x = factor * KanbenSolutionT(choice) (choice
// 0 taken as 1); KanbenCalcLength = x when x in single precision exceeds T, else T; KanbenStepCount
// = Int(KanbenCalcLength / PCH + 0.5) + 10, at most 5760 (a PCH not above 0 gives 5760).
void KANBNSUBB(Model& m);

// (ri(t) - P) * F6 * t * factor of the storage kinds at the time t (unit of ti) from the block's
// inputs, KanbenRcZFc (as its 3-decimal value) and the unrounded KanbenFA6; nothing when ri(t) is undefined.
std::optional<double> KanbenStorageVolume(const Model& m, double t);

}  // namespace kelvo
