// The network calculation: every pond of every stage (CalcMode 1), or the stages from the current
// one on with the automatic calculation of the current pond (CalcMode 0); the per-pond chain that
// calculates one pond; and the values the main window, the system diagram and the reports take
// from each pond's results (adopted case, "Over" marks, diagram values, stage inflow totals).
//
// Stages st 1..StageCount, ponds p 1..PondsPerStage(st), cases c 1..SectionCaseCount; flows m3/s,
// levels m, volumes m3, times min.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/calc/pondcheck.h"
#include "core/calc/pondrun.h"
#include "core/files/resultfile.h"
#include "core/model/model.h"
#include "core/routing/dispatch.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"

namespace kelvo {

// The smallest calculation pitch (min) and the message that refuses a smaller one.
inline constexpr float kMinCalcPitch = 0.1f;
inline const std::string kPitchBelowMinimum = "Δt≧0.1の値を入力のこと";
// The level mark of a pond that reached its limit level and went no higher than the printed
// rounding: full at its HWL, its spillway discharging (or the pond held there).
inline const std::string kFullMark = "満水";

// Captions of the page tab Label24(6): a lateral-overflow pond of the second product mode shows
// the levels of its channel sections, any other pond the discharge of each facility.
inline const std::string kTabChannelLevels = "各河道断面水位";
inline const std::string kTabFacilityFlows = "ｵﾘﾌｨｽごとの計算放流量";

// Message of the driver when a receiving pond's flood arrival time is not a whole multiple of the
// calculation step: kArrivalText1 + t + kArrivalText2 + kCalcLineBreak + kArrivalText3 + Δt +
// kArrivalText4 (numbers as their shortest decimal text).
inline const std::string kArrivalText1 = "洪水到達時間(";
inline const std::string kArrivalText2 = ")は、";
inline const std::string kArrivalText3 = "計算時間(";
inline const std::string kArrivalText4 = "分)の倍数を入力すること";
inline const std::string kCalcLineBreak = "\r\n";

// Notice of the per-pond chain for a pond whose arrival time does not fit the step:
// kPondArrivalText1 + DataFileName + kPondArrivalText2 + t + kPondArrivalText3 + Δt + kPondArrivalText4.
inline const std::string kPondArrivalText1 = "'";
inline const std::string kPondArrivalText2 = "'の洪水到達時間(";
inline const std::string kPondArrivalText3 = "分)は､計算時間(";
inline const std::string kPondArrivalText4 = "分)の倍数に";

// Message when a run stopped at a pond before the ponds after it (in the run's order): each of them
// lost its earlier results, which belong to the network as it was, and is named, one to a line
// (PondName), between kNotCalculatedHead and kNotCalculatedTail.
inline const std::string kNotCalculatedHead = "計算が途中で止まったため、次の池は計算していません(結果は表示も印刷もしません)：";
inline const std::string kNotCalculatedTail = "止まった池の入力を確かめてから、もう一度計算してください";
// The same for the ponds below a pond the run refused before it started.
inline const std::string kDownstreamNotCalculatedHead =
    "上流の池の入力に誤りがあるため、次の下流の池は計算していません(結果は表示も印刷もしません)：";
inline const std::string kDownstreamNotCalculatedTail = "上流の池の入力を直してから、もう一度計算してください";
// The same for every pond of a run refused before anything was calculated because the calculation
// pitch does not fit the arrival times (the proposed pitch declined, no pitch fitting every arrival
// time, or a travel time to the downstream pond that is no multiple of it).
// Each is two lines that fit the message box.
inline const std::string kPitchNotCalculatedHead =
    "計算時間ﾋﾟｯﾁΔtが到達時間に合わないため、" + kCalcLineBreak + "次の池は計算していません(結果は表示も印刷もしません)：";
inline const std::string kPitchNotCalculatedTail = "計算時間ﾋﾟｯﾁΔt(分)を、洪水到達時間と下流池への到達時間が" +
                                                   kCalcLineBreak + "割り切れる値にしてから、もう一度計算してください";

// Message (after a beep) when a network with a two-tank pond is calculated at another step:
// kTwoTankPitchText1 + FormatR(0.1, "##0.0") + kTwoTankPitchText2 + DeltaT + kTwoTankPitchText3.
inline const std::string kTwoTankPitchText1 = "２槽式洪水調節池を含む場合の計算時間は";
inline const std::string kTwoTankPitchText2 = "分に固定です(現在:";
inline const std::string kTwoTankPitchText3 = "分)";

// Message when the river side is set to a formula of its own that was never entered.
inline const std::string kRiverFormulaMissing =
    "河川側の降雨強度式が異なる設定ですが、未入力のため同じ降雨強度式で計算します";

// Mask of the calculation-pitch box, and the box's width in characters.
inline constexpr const char* kPitchMask = "##0.0";
inline constexpr int kPitchBoxLength = 5;

// Where the chain met a value that is not a number while it formatted a text it keeps (a formula
// text, a mark, a hydrograph file): the pond is stopped with kResultNotFinite.
inline const std::string kFormattedValueField = "計算値";

// How the per-pond chain ended.
enum class NodeOutcome {
    Calculated,      // the pond was calculated (its routing may have been refused, ReadStatus 2)
    ArrivalRefused,  // its arrival time is not a multiple of DeltaT: nothing calculated
    RoutingStopped,  // a case's routing stopped (ReadStatus 1): no case summary, no outflow
    CountRefused,    // a count derived from its values is over its limit: nothing calculated
};

// One pond, the current one, within a network calculation.
void NodeCalc(Model& m, CalcView& view, int calcMode, int startStage, int startPond, Prompt& prompt);
// The same, telling how the chain ended.
NodeOutcome NodeCalcPond(Model& m, CalcView& view, int calcMode, int startStage, int startPond, Prompt& prompt);
// The network calculation. Nothing at all happens while CurStage or CurPond is 0.
void MainCalc(Model& m, CalcView& view, int calcMode, Prompt& prompt);

// Runs the network calculation MainCalc in `calcMode` (kCalcAll or kCalcFromCurrentStage), unless
// the calculation pitch DeltaT is below 0.1 min: then it beeps, shows "Δt≧0.1の値を入力のこと" and
// calculates nothing (a refused pitch stays stored in DeltaT until a valid one is typed, so every
// calculation the main window starts checks it). Returns whether MainCalc ran.
bool RunMainCalc(Model& m, CalcView& view, int calcMode, Prompt& prompt);

// The refused pitch whose message the calculation last showed (none after a run it accepted).
struct PitchRefusalNotice {
    std::optional<float> toldPitch;
};
// The same, telling a refused pitch once: a calculation at the pitch `notice` already told of is
// refused with a beep only, until the pitch changes; an accepted pitch runs and clears `notice`.
bool RunMainCalc(Model& m, CalcView& view, int calcMode, Prompt& prompt, PitchRefusalNotice& notice);

// Re-samples the entered river water-level series of every pond of the layout (stages
// 1..StageCount, ponds 1..PondsPerStage) whose RiverLevelMethod is 2 (levels entered as a series)
// at the current DeltaT (SeriesResample). CurStage and CurPond are kept.
void ResampleRiverLevels(Model& m);

// ---- steps of the chain and the driver, each usable on its own --------------------------------

// The ponds of stage `st` are calculated: with calculated hydrographs always, with hand-given ones
// in a one-stage network or in stage 2 (the stage the given hydrographs flow into).
bool StageIsCalculated(const Model& m, int st);
// The pond check's fault of every pond with a data file from stage `fromStage` on whose stage is
// calculated, in stage and pond order.
std::vector<PondFault> PondDataFaults(const Model& m, int fromStage);
// Pond (st, p) is its stage's receiving pond: slot 5, CombinedUse 1, stage above 1.
bool IsReceivingPond(const Model& m, int st, int p);

// The output settings of the chain: a 0 in HqPitchCode, FlowDecimals, AreaDecimals, HqvPrintPitch
// or RoutingOption takes its default (1, 1, 2, 1, 1); DischargePitch of the current pond and
// DischargePitchCur from HqPitchCode (0.1, 0.05, 0.02, 0.01 m; another code leaves them);
// FlowRoundFactor and FlowFormat, AreaRoundFactor, AreaFormat and AreaFormatWide by the decimals;
// RoundFactor4 10000.
void ApplyOutputSettings(Model& m);

// InfilZonePresent, DirectZonePresent and InfilRatePresent of pond (st, p) from its basin rows
// 1..BasinRowCount: 1 when a row has zone 1, zone 2, or zone 1 with a void area, else 0.
void SetBasinZoneFlags(Model& m, int st, int p);

// PondStepCount of the current pond (and for a lateral-overflow pond LatArrivalSteps and
// LatStepCount), with n = RoundEven((RainHours × 60 + ArrivalTime) / DeltaT + 1) in single
// precision (no n while DeltaT is 0): an ordinary pond keeps the larger of its count and n, a pond
// without outlet section takes n; at most kMaxPondSteps. With two stages whose first stage is
// given as hydrographs, each stage-1 count is first set to its hydrograph's length (HydroCount)
// plus the largest link lag Int(PondLinkTime / DeltaT) of the stage, and PondStepCount(2, 1) to
// the largest of them, afresh in every run.
void SetPondStepCount(Model& m);

// The bounds the chain gives the result tables of pond (st, p) before routing it, from the pond's
// values and its PondStepCount: K = 1 without outlet section, kTwoTankResultCases for a two-tank
// pond, else SectionCaseCount; F = OutletFacilityCount, or TankOutletCount(st, p, 1) of a two-tank
// pond when larger; rows = HqTableRowCount + F + 1; T = s + E with E = Int((ArrivalTime +
// RainPitch) / DeltaT + 0.5001) (0 while DeltaT is 0) and s = PondStepCount, for a lateral-overflow
// pond LatStepCount + LatArrivalSteps, for a recorded rainfall at least the rainfall's steps. ReadPondResults sizes
// the tables with them.
ResultTableBounds PondResultBounds(const Model& m, int st, int p);

// The adopted case of pond (st, p): among the cases 1..SectionCaseCount whose peak outflow keeps
// AllowableQc (compared in single precision; kNoAllowableLimit keeps every case) and whose peak
// level keeps the spillway crest OutletEntryLevel(OutletFacilityCount + 1) — a two-tank pond
// compares CaseQoMax(1) and CaseHMax(2) for every case — the one with the smallest net volume
// CaseVMax − CaseVoidVolume (0 when negative); a held net volume of 0 gives way to any later
// qualifying case, equal volumes keep the earlier case. 0 when no case qualifies.
int FeasibleCase(const Model& m, int st, int p);

// The case of pond (st, p) that the report adopts, on the peak table and on the evaluation diagram
// alike: the case whose hydrograph the pond passes on (HydroFileCase: the feasible case, else the
// one the case criteria pick, or the user's choice) where it is one of the pond's cases 1..
// SectionCaseCount, else the feasible case NoOutletPond; 0 when neither is.
int AdoptedCase(const Model& m, int st, int p);

// The level that the level mark of pond (st, p) compares with: StartSectionHWL for a
// lateral-overflow pond without outlet facilities (LatOutletPresent 2) or a two-tank pond whose
// StartSectionHWL is above 0, else the spillway crest OutletEntryLevel(OutletFacilityCount + 1).
double MarkLimitLevel(const Model& m, int st, int p);

// The level mark of a peak level h against the limit level: kOverMark where h prints above the
// limit at the report's level decimals (LevelDecimals 2..6, else 3); kFullMark where it prints at
// the limit but is above it; else kWithinMark.
const std::string& LevelMarkOf(const Model& m, double h, double limit);

// The "Over" marks of every case 1..SectionCaseCount of pond (st, p): the outflow mark compares
// Int(x × RoundFactor4 + 0.5001) / RoundFactor4 of AllowableQc and of the case's peak outflow
// (never over when AllowableQc is kNoAllowableLimit), the level mark the peak level with
// MarkLimitLevel (LevelMarkOf); a two-tank pond takes CaseQoMax(1) and CaseHMax(2) for every case. No marks for
// a PondKind other than 1 and 2.
void SetOverMarks(Model& m, int st, int p);

// The inflow, outflow and infiltration of pond (st, p) on the diagram, from its adopted case
// (AdoptedCase, 1 when 0; a two-tank pond's outflow is its inflow tank's) and its peak inflow step; a receiving pond also sets UpstreamQAtPeak
// and UpstreamQsAtPeak of the previous stage's ponds. A peak step 0 (no inflow ever calculated)
// reads the step series as 0.
void SetDiagramValues(Model& m, int st, int p);

// StageInflowTotals of every stage, computed from zero: one stage, element 1 the basin inflow of
// pond (1, 1) at its peak step and element 2 the same; several stages, element 1 of stage s the
// sum over its ponds of their basin inflow at their peak step, element 2 of stage s + 1 the basin
// inflow of its first pond at the peak step of stage s's first pond plus the running total of the
// element-1 sums down to stage s.
void SumStageInflowTotals(Model& m);

// The ponds with a data file after pond (st, p) in a run's order (the rest of stage st, then every
// later stage whose ponds are calculated), which a run stopped at (st, p) did not calculate: each is
// left as MarkPondNotCalculated leaves it (ReadStatus aside, which keeps the stop's own), and one
// message (kNotCalculatedHead) names them. Nothing when there are none.
void MarkLaterPondsNotCalculated(Model& m, int st, int p, Prompt& prompt);

// Every pond with a data file of every calculated stage, none of which a run refused for its pitch
// calculated: each is left as MarkPondNotCalculated leaves it (ReadStatus aside: nothing was read
// or routed), and one message (kPitchNotCalculatedHead) names them. Nothing when there are none.
void MarkEveryPondNotCalculated(Model& m, Prompt& prompt);

// The ponds downstream of stage st that a refused run would leave with results of the network as it
// was: the receiving pond of every later calculated stage (it takes the stage's outflow, and so every
// pond's above it). Each is left as MarkPondNotCalculated leaves it (ReadStatus aside). Gives the
// lines that name them (kDownstreamNotCalculatedHead, one pond a line, kDownstreamNotCalculatedTail),
// for the refusal's message; empty when there are none. `refused` (stage, pond) are not named again.
std::string MarkDownstreamPondsNotCalculated(Model& m, int st, const std::vector<std::pair<int, int>>& refused);

}  // namespace kelvo
