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
    // The part of in - out - stored that arises in steps held at the HWL, where the level is kept at
    // the top whatever the step's flows give, and in the step that drains the pond: the spillway
    // jumps to the flood's flow within one step (or the outflow to none), and the trapezoid of that
    // step leaves up to half a step's difference of the two unaccounted. A discretisation of the
    // hold and of the drained step, not a fault of the routing, so it is kept apart.
    double held = 0;
    double misfit() const { return inflow - outflow - stored - held; }
};

// The balance of case c of the pond last routed (CurStage, CurPond), integrated as its storage
// equation does: the trapezoid of two steps' flows, or the step's own flows under the peak-cut
// method's storage formula 2, the inflow as the peak-cut method lets it in. For a two-tank pond the
// balance of both tanks (c not read): the pond's inflow, what leaves the two tanks (the weir and
// the flap gate, which pass water from one tank to the other, apart) and the water both hold (the
// joined body's while they are joined).
CaseBalance RoutedCaseBalance(const Model& m, int c);

// A balance closes when its misfit is at most this part of the inflow volume, plus what the
// rounding of the outflows can leave (OutflowRoundingBound).
inline constexpr double kBalanceTolerance = 1e-3;

// The largest misfit (m3) the rounding of a single-tank pond's outflow can leave over `steps`
// routed steps. The routing keeps each step's outflow rounded to RoundFactor4 (0.0001 m3/s), while
// the storage follows the outflow it solved before the rounding; each kept outflow thus lies within
// half a unit, 0.5 / RoundFactor4 m3/s, of the one the storage lost, and enters the trapezoids of
// two steps with half a step each: over steps - 1 trapezoids the kept outflow volume lies within
// (steps - 1) x dt x 0.5 / RoundFactor4 of what the storage accounts for (1 min steps, four
// decimals: 0.003 m3 a step, 4.3 m3 over a day). On a pond of some hectares the part of the
// inflow is the larger allowance; on a trickle of a few tens of m3 this one is.
double OutflowRoundingBound(const Model& m, int32_t steps);

// What makes the case CurSectionCase of the pond just routed (CurStage, CurPond) impossible, as a
// line for the user: a level, storage or discharge that is not finite, a negative discharge, a water
// balance that does not close, or a peak outflow above the peak inflow where the pond has nothing
// but gates, weirs and infiltration facilities and no river acts on it. Nothing when the case is
// sound, and for a lateral-overflow pond, a two-tank pond under table routing, a pond without a
// section and the basin infiltration models of an infiltration-type pond. A two-tank pond's peak
// outflow is not compared with its inflow.
std::optional<std::string> RoutedCaseFault(const Model& m);

// The message of a case that RoutedCaseFault refuses: the head with the case, the fault's line,
// and the two lines of a refused routing.
std::string RoutedCaseFaultMessage(const Model& m, const std::string& fault);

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
