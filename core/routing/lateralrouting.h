// The two lateral-overflow routings of the second product mode: a river channel carries its flood
// past a side weir, part of it overflows into the pond, and the pond drains through its outlets.
// In every step the discharge leaving the weir reach downstream is found by bisection so that the
// channel inflow less the overflow along the weir (from the water-surface tracking at the step's
// pond level) equals it; the pond part of the step then finds the pond level through the pond's
// level-discharge table (LateralRoutingTable) or by evaluating the outlets directly at trial levels
// (LateralRoutingDetailed). Where a pond with outlets stands above the crest, the level the balance
// tracks at is the one that pond step gives for the trial's overflow, its outflow of the step
// taken out: the pond and the weir are solved together.
#pragma once

#include <string>

#include "core/model/model.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"

namespace kelvo {

// Shown (after a beep) when the step series of a run do not fit in memory; ReadStatus 1.
inline const std::string kLateralOutOfMemory = "メモリー不足。計算時間ピッチを大きくしてください";
// Shown when the weir reach cannot be divided into calculation sections; ReadStatus 1.
inline const std::string kLateralReachNotDivided = "越流堰区間の計算断面数が多すぎます。計算距離ピッチを大きくしてください";
// OverflowStatus of a pond that received overflow, and of one that never did.
inline const std::string kOverflowSeen = "　　　　";
inline const std::string kNoOverflow = "越流なし";
// LatCrestOverMark of a direct run whose pond level reached the crest: the prefix, then
// "(堰敷高=" + crest "###0.000" + "m)".
inline const std::string kCrestOverPrefix = "堰敷高をOver";

// What the reports say of a routing that met `count` steps without a solution (NonConvergeCount).
inline std::string LateralNonConvergeText(int count)
{
    return "不等流計算収れん無しが" + std::to_string(count) + "計算水位で発生､結果は不適";
}
// What they say of a routing whose pond held more than its level table reaches (PondAboveTableStep).
inline const std::string kPondAboveTableText = "遊水池の貯留量が池の水位・容量の表を超え､結果は不適";

// Whether the last lateral routing was refused for its results: a step without a solution, or a
// pond that held more than its level table reaches. Its reports then say why (LateralFailedText)
// and print none of the run's results.
inline bool LateralRunFailed(const Model& m) { return m.NonConvergeCount > 0 || m.PondAboveTableStep > 0; }
inline std::string LateralFailedText(const Model& m)
{
    return m.NonConvergeCount > 0 ? LateralNonConvergeText(m.NonConvergeCount) : kPondAboveTableText;
}

// Routes pond (CurStage, CurPond) through its level-discharge table: the set-up of the reach and
// the level table, then per weir the step series sized for PondStepCount steps (refused with
// kLateralOutOfMemory and ReadStatus 1 when memory runs out), the channel inflow, the overflow
// balance of every step, the pond step with outlets, the end test after the rain ("E" in WorkText),
// the end of the run, refused, at a step whose pond holds more than the top row of its level
// table (PondAboveTableStep), and after the loop the step counts, the end time (extrapolated to the empty level, or marked "*"
// when the run was cut while the level still changed), the channel maxima per section and, for a
// pond without outlets, the storage above the crest held at the crest's after the peak. Progress
// is the share of steps routed.
void LateralRoutingTable(Model& m, ProgressSink& progress, Prompt& prompt);

// Routes the same pond with the outlets evaluated directly at each trial level (LateralPondOutflow),
// the pond level searched to 0.000001 m, held at the HWL when the pond is full, ended when nothing
// changes any more after the rain, and LatCrestOverMark set when the pond level reaches the crest.
void LateralRoutingDetailed(Model& m, ProgressSink& progress, Prompt& prompt);

}  // namespace kelvo
