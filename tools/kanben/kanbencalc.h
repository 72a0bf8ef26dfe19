// The on-site input screen's calculation steps that serve every kind: the calculation sequence, the
// check of the intensity formula at the whole durations 1..1440 and the per-pitch volume table.
// Standard library only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "tools/kanben/kanbenblock.h"
#include "tools/kanben/storagevolume.h"

namespace kelvo {

// Whole durations of the intensity check and the masks of its grid fb.
inline constexpr int kKanbenCheckDurations = 1440;
inline constexpr const char* kKanbenCheckTimeMask = "##########0";
inline constexpr const char* kKanbenCheckIntensityMask = "##########0.000";

// The result codes of the intensity check (IntensityFormulaCheck(1)).
inline constexpr int16_t kKanbenIntensityUsable = 0;
inline constexpr int16_t kKanbenIntensityIsNegative = 1;
inline constexpr int16_t kKanbenIntensityUndefined = 2;

// The calculation sequence of "計算実行", of the activation and of "次画面" before any calculation:
// kinds 1, 3, 4 and 5 CHORYUKEISAN1, then CHORYUKEISAN2 unless KanbenNoMaximum is set; kind 2
// SINTOKEISAN1, then SINTOKEISAN2 likewise. Any other kind calculates nothing. A volume step whose
// results (rc, P, F6, qo, the roots, the solutions' times and volumes) are not all finite numbers
// gives no view: its message names the first such result (NonFiniteResultMessage, with a beep) and
// the solutions are cleared.
struct KanbenCalcResult {
    KanbenSearchResult search;
    std::optional<KanbenVolumeResult> volume;  // when the volume step ran
    // The messages to show, in order (at most one of each step).
    std::vector<KanbenMessage> messages() const;
};
KanbenCalcResult KanbenCalculate(Model& m);

// One row of the grid fb: the duration with kKanbenCheckTimeMask and its intensity with
// kKanbenCheckIntensityMask (blank padding to the mask's width; "" where the intensity is undefined).
struct KanbenIntensityRow {
    std::string duration;
    std::string intensity;
};

// The intensity check. For t = 1 .. 1440 (whole, in the formula's own unit) the intensity of
// KanbenFormulaForm with KanbenA, KanbenB and k = KanbenN / KanbenM: the first t where it is not
// defined gives code 2 ("この降雨強度式は" CR LF "括弧の中が負の値になっています", beep, no table), the
// first where it is negative code 1 (kKanbenIntensityNegative, beep, the table of all 1440 rows);
// with `nextScreen` (the check of "次画面") form 2 gives code 2 already where sqrt(t) + b <= 0,
// before the intensity is evaluated. Code 0: no message, no rows (the screen hides Frame7).
struct KanbenIntensityCheck {
    int16_t code = kKanbenIntensityUsable;
    std::optional<KanbenMessage> message;
    std::vector<KanbenIntensityRow> rows;  // rows 1..1440 of fb with code 1, else empty
};
KanbenIntensityCheck KanbenCheckIntensity(const Model& m, bool nextScreen);

// The per-pitch volume table of "次画面" when KanbenPitchPrint is 1: KANBNSUBB, then
// KanbenPitchVolumes sized 1..KanbenStepCount + 41 (cleared) and entries i = 1..KanbenStepCount
// filled at ti = PCH * i minutes (tf = ti / KanbenTiFactor in the formula's unit):
//   storage kinds: (ri(tf) - KanbenRcZFc) * KanbenFA6 * ti
//   kind 2:        ri(tf) * ti / 6 * f * A - 60 * KanbenInfilQo * ti
// with the values the last calculation left; an entry whose intensity is undefined stays 0.
void KanbenFillPitchVolumes(Model& m);

}  // namespace kelvo
