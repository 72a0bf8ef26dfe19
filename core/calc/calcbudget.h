// The counts a calculation derives from a pond's values (step counts from durations, arrival
// times and pitches, rows of the level-discharge table from its span and pitch), computed in
// double before anything is sized and checked against the stated limits, and the memory budget
// of a whole run. A pond over a limit, or a run over the budget, is refused with a message and
// never attempted.
#pragma once

#include <string>

#include "core/model/model.h"
#include "core/model/stepbudget.h"
#include "core/seams/prompt.h"

namespace kelvo {

// Message of a count over its limit: the pond's name (PondName) + kCountText3 + the count's name +
// "(" + value + ")" + kCountText4 + limit + kCountText5 + the hint.
inline const std::string kCountText3 = "：";
inline const std::string kCountText4 = "が上限 ";
inline const std::string kCountText5 = " を超えます。";
// Names of the counts.
inline const std::string kCountSteps = "計算ステップ数";
inline const std::string kCountArrivalSteps = "洪水到達時間のステップ数";
inline const std::string kCountRainBlocks = "降雨ブロック数";
inline const std::string kCountRecordedSteps = "実績降雨のステップ数";
inline const std::string kCountRiverSteps = "河川側の計算ステップ数";
inline const std::string kCountHydroSteps = "ハイドログラフのステップ数";
inline const std::string kCountHqRows = "水位-放流量テーブルの行数";
inline const std::string kCountRecordedValues = "実績降雨の値の数";
// Hints.
inline const std::string kHintSteps = "計算時間間隔または降雨継続時間を見直してください。";
inline const std::string kHintHqRows = "水位表または水位刻みを見直してください。";
inline const std::string kHintRecordedSpan = "実績降雨の開始・終了日時または入力時間ピッチを見直してください。";
// Message of a run over the memory budget: kBudgetText1 + MB needed + kBudgetText2 + budget MB +
// kBudgetText3.
inline const std::string kBudgetText1 = "この計算には約 ";
inline const std::string kBudgetText2 = " MB のメモリが必要で、上限 ";
inline const std::string kBudgetText3 = " MB を超えるため計算できません。計算時間間隔または降雨継続時間を見直してください。";

// The first count of pond (st, p) beyond its limit at the pitch dt (min).
struct CountExcess {
    bool over = false;
    std::string name;    // the count's name (kCountSteps ...)
    double value = 0;    // the count as computed, in double
    double limit = 0;    // kMaxPondSteps or kMaxHqRows
    std::string hint;
};

// Every count the per-pond chain derives for pond (st, p) at the step dt, computed in double as
// the chain computes it: the steps of the rainfall and its response (RainHours × 60 + ArrivalTime)
// / dt + 1, the arrival steps (ArrivalTime + RainPitch) / dt, the design rainfall's blocks, the
// recorded rainfall's steps (its span / JisekiPitch and RecRainEntryCount × JisekiPitch / dt), the
// the values of its span at the input pitch (at most the kRecRainMaxRows rows of its tables), the
// river side's steps and blocks, a hand-given hydrograph's length and link lag (two stages given
// as hydrographs), and with the table routing the rows (span of the used level table + 0.5 m) /
// level pitch. Each is compared with its limit on its own (a pond's series hold its step count
// plus its arrival steps). A stored PondStepCount is no count of its own here: the chain keeps at
// most kMaxPondSteps of it. Nothing is formed while dt is not above 0.
CountExcess PondCountExcess(const Model& m, int st, int p, float dt);

// The message of a count over its limit, naming pond (st, p) as the pond check names it.
std::string CountExcessMessage(const Model& m, int st, int p, const CountExcess& e);

// Whether pond (st, p) is routed over exactly its rainfall's steps: a pond without outlet sections
// whose outflow is its inflow. An infiltration-type pond of the guideline sheet (under either
// routing) stores its inflow in its trench by the basin's model and is routed on, as a pond with
// outlets is, until the trench is empty.
bool RoutedOverItsRainOnly(const Model& m, int st, int p);

// The steps the step series of pond (st, p) take at the step dt: the larger of its step count
// (the stored count, at most kMaxPondSteps, and the rainfall's steps) and its recorded rainfall's
// steps, plus its arrival steps; each part at most kMaxPondSteps.
double PondSeriesSteps(const Model& m, int st, int p, float dt);

// Bytes per step of the lateral-overflow routing's own series of pond (st, p), 0 for another pond:
// three double and two single step series and the channel level of every calculation section (the
// entered sections, or as many as the reach set-up divides the reach into), each sized for every
// stage and pond index as the routing sizes them.
double LateralStepBytes(const Model& m, int st, int p);

// Bytes the run of MainCalc in `calcMode` would need: over the ponds it calculates, the sum of
// PondSeriesSteps × PondStepBytes, plus the largest PondSeriesSteps × (RoutingStepBytes +
// LateralStepBytes). The step
// is 0.1 min when the network holds a two-tank pond (the chain fixes it there), else DeltaT.
double RunBytesEstimate(const Model& m, int calcMode);

// The check MainCalc makes before it sizes anything: every pond it calculates has its counts
// within their limits, and the run fits kCalcMemoryBudget. On a refusal the message is shown
// through `prompt` (after a beep), a pond over a limit is left as not calculated (no result of an
// earlier run remains shown for it), ReadStatus becomes 1, and false is returned.
bool CalcCountsCheck(Model& m, int calcMode, Prompt& prompt);

}  // namespace kelvo
