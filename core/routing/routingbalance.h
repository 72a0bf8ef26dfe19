// The physical check of a routed pond: every routed case of a single-tank pond, and the direct
// routing of a two-tank pond over both its tanks, must close its water balance and give finite,
// non-negative discharges. A case that does not is a failure of the
// calculation, not a design: the pond's results are then never shown, written or printed.
#pragma once

#include <optional>
#include <string>

#include "core/model/model.h"

namespace kelvo {

// The balance of one routed case (m3): the inflow that entered over the routed steps, the outflow of
// all facilities and the spillway (infiltration included), and the storage gained from the first
// step to the last.
struct CaseBalance {
    double inflow = 0;
    double outflow = 0;
    double stored = 0;
    // The part of in - out - stored that the steps whose end the routing fixes leave within their
    // bound: a step held at the HWL keeps the top volume whatever the step's flows give, and the
    // step that drains the pond ends empty (as does the empty step after it, which starts from the
    // flow the pond drained with); within such a step the spillway jumps to the flood's
    // flow (or the outflow to what an empty pond passes), and the trapezoid of the step's two ends
    // may leave up to half a step of the change of the net inflow I - O between them
    // (kFixedStepShare). What such a step leaves beyond that stays in the misfit.
    double held = 0;
    // What the kept storages may lie off the storages the routing carried where the balance does
    // not telescope it away (the last step, and the start of each run of fixed steps), and the water
    // a table-routed run that ends with the pond empty drops from its last row (the band of level
    // within which the pond counts as empty): allowed beside the misfit, not part of it.
    double recordSlack = 0;
    double misfit() const { return inflow - outflow - stored - held; }
};

// The share of a step, times the change of the net inflow between its two ends, that a step whose
// end the routing fixes may leave unaccounted: the trapezoid weighs each end's flow with half a
// step, while the flow that jumps within the step holds its value before or after the jump.
inline constexpr double kFixedStepShare = 0.5;

// The balance of case c of the pond last routed (CurStage, CurPond), integrated as its storage
// equation does: the trapezoid of two steps' flows, or the step's own flows under the peak-cut
// method's storage formula 2, the inflow as the peak-cut method lets it in. For a two-tank pond the
// balance of both tanks (c not read): the pond's inflow, what leaves the two tanks (the weir and
// the flap gate, which pass water from one tank to the other, apart) and the water both hold (the
// joined body's while they are joined); a step that holds a tank at its top or drains it is bounded
// by the change of that tank's own net inflow.
CaseBalance RoutedCaseBalance(const Model& m, int c);

// A balance closes when its misfit is at most this part of the inflow volume, plus what the
// rounding of the outflows can leave (OutflowRoundingBound) and the balance's recordSlack.
inline constexpr double kBalanceTolerance = 1e-3;

// The largest misfit (m3) the rounding of a single-tank pond's outflow can leave over `steps`
// routed steps. The table routing keeps each step's outflow rounded to RoundFactor4 (0.0001 m3/s)
// while the storage of that step follows the outflow it solved before the rounding; the next step's
// storage equation reads the kept outflow, as the balance does. Each kept outflow thus lies within
// half a unit, 0.5 / RoundFactor4 m3/s, of the one the storage lost, in its own step's trapezoid
// alone, with half a step: (steps - 1) x dt / 2 x 0.5 / RoundFactor4 (1 min steps, four decimals:
// 0.0015 m3 a step, 2.2 m3 over a day). The direct routing's storage follows the rounded totals
// themselves: nothing.
double OutflowRoundingBound(const Model& m, int32_t steps);

// What makes the case CurSectionCase of the pond just routed (CurStage, CurPond) impossible, as a
// line for the user: a level, storage or discharge that is not finite, a negative discharge, a water
// balance that does not close, or a peak outflow above the peak inflow where the pond has nothing
// but gates, weirs and infiltration facilities and no river acts on it. Nothing when the case is
// sound, and for a lateral-overflow pond, a two-tank pond under table routing, a pond without a
// section and the basin infiltration models of an infiltration-type pond. A two-tank pond's peak
// outflow is not compared with its inflow.
std::optional<std::string> RoutedCaseFault(const Model& m);

// The message of a case that RoutedCaseFault refuses: the head with the pond (PondName, as every
// refusal names its pond) and the case, the fault's line, and the two lines of a refused routing.
std::string RoutedCaseFaultMessage(const Model& m, const std::string& fault);

inline const std::string kRoutingFailedPond = "の";  // between the pond's name and kRoutingFailedHead1
inline const std::string kRoutingFailedHead1 = "洪水調節計算(ケース";
inline const std::string kRoutingFailedHead2 = ")の結果が物理的にあり得ない値になりました。";
inline const std::string kRoutingFailedLine2 = "この池の計算結果は不適のため､表示･印刷しません。";
inline const std::string kBalanceMisfit1 = "水量収支が合いません(流入量";
inline const std::string kBalanceMisfit2 = "m3､放流量";
inline const std::string kBalanceMisfit3 = "m3､貯留量の増分";
inline const std::string kBalanceMisfit4 = "m3､差";
inline const std::string kBalanceMisfit5 = "m3)。";
inline const std::string kNegativeDischarge1 = "放流量または貯留量が負になりました(";
inline const std::string kNegativeDischarge2 = "分)。";
inline const std::string kResultNotFiniteAt1 = "計算値が数値になりません(";
inline const std::string kResultNotFiniteAt2 = "分)。";
inline const std::string kPeakAboveInflow1 = "最大放流量";
inline const std::string kPeakAboveInflow2 = "m3/sが最大流入量";
inline const std::string kPeakAboveInflow3 = "m3/sを超えました。";
inline const std::string kRoutingReview = "放流施設･池の条件や計算時間ピッチを見直してください";

}  // namespace kelvo
