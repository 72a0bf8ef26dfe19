// Direct routing of a two-tank pond: an inflow tank ("流入槽") beside a regulating pond ("調節池"),
// joined by an overflow weir ("越流堰"); the regulating pond drains back into the inflow tank
// through a flap gate ("フラップゲート") or pumps out, and each tank has its own spillway.
//
// DirectRouting2 searches the level of each tank at every calculation step (inflow tank first,
// then the regulating pond) and routes both tanks as one body of water while the regulating pond
// stands above the weir crest. TwoTankStep gives the discharges of one tank at a trial level,
// TwoTankSub the discharge over the overflow weir.
//
// Tank index t in the per-step results (ResLevel, ResStorage, ResArea: (step, t);
// RoutingResultTable: (column, step, t)) and in the per-case maxima (CaseQoMax, CaseHMax, ...):
//   1 the inflow tank, 2 the regulating pond, 3 (levels and storages only) the two tanks joined,
//   set only at the steps they are joined (0 at the others).
// Slots of tank t: 1..n the facilities in compact order, slot n the overflow weir (kind 13), slot
// n+1 the tank's spillway; n = TankOutletCount(stage, pond, 1) for the inflow tank (its calculation
// copy TankCalc..., case index 1), OutletFacilityCount for the regulating pond (routing copy
// OutletRt... of case CurSectionCase). Levels m (elevations), areas m2, volumes m3, flows m3/s,
// times min; steps 1..PondStepCount, step 1 the initial state.
#pragma once

#include <cstdint>

#include "core/model/model.h"
#include "core/seams/progresssink.h"

namespace kelvo {

// Largest magnitude of a weir discharge per metre of width that is stored (m3/s/m): the largest
// power of two of the old single-precision range.
inline constexpr double kWeirDischargeLimit = 1.70141e38;

// DirectRouting2: routes pond (CurStage, CurPond), a two-tank pond, for case CurSectionCase.
// Fills ResLevel, ResStorage, ResArea (tanks 1..3), RoutingResultTable (tanks 1 and 2),
// TankOverflowSeries, TankReturnSeries, PondSummarySeries (the regulating pond's columns), the
// maxima CaseQoMax, CaseQohorMax, CaseQsMax, CaseHMax, CaseVMax, CaseFMax of tanks 1 and 2, and
// CaseStepCount, CaseEndTime (the time of the last step, RoutingResultStep x (CaseStepCount - 1),
// not rounded), CaseEmptyTime of index 1; sets RoutingEndState, PondFullFlag, OutletMix, NoOrificeCase, HvEnteredTopRow,
// RoutedStepCount, CurCaseStepCount and WorkText ("E" when the run stopped early), and rounds
// SedimentLevel to 0.000001 m. Builds the combined table of both tanks (TwoTankPrep) first.
// `progress` gets 0..100 after every step from step 2 on. Expects the routing copy of the
// regulating pond, the inflow tank's calculation copy and tables, the refined level table and the
// per-step tables sized for PondStepCount steps (it enlarges the tank dimension of the per-step and
// per-case tables and the two-tank series when they are smaller, and routes no step beyond the
// per-step tables). No message; storages and areas below 0 become 0.
void DirectRouting2(Model& m, ProgressSink& progress);

// TwoTankStep: discharges of tank `t` (1 inflow tank, 2 regulating pond) at step `i`
// (2..PondStepCount) at the trial level the caller has put into ResLevel(i, t), into columns
// 1..n+5 of RoutingResultTable(., i, t), which the caller has cleared (and, for the inflow tank,
// TankOverflowSeries(i)). `joined` is 1 while the tanks are routed as one (the overflow weir then
// passes nothing and the inflow tank's top storage is that of the combined table), else 0.
// Reads the tank's step i-1 storage, total outflow and inflow, PondFullFlag and, for the
// regulating pond's flap gate, ResLevel(i, 1). Writes the flap-gate return flow of step i+1 into
// TankReturnSeries (when the series has that step), the weir discharge of step i into
// TankOverflowSeries, LoopI and the outlet work values (RtLevel, RtSillOffset, ..., FacilityQ) as
// its last slot left them. No message.
void TwoTankStep(Model& m, int32_t i, int16_t t, int16_t joined);

// TwoTankSub: the discharge over the overflow weir at step `i` into TankOverflowSeries(i)
// (m3/s, positive from the inflow tank into the regulating pond, negative back), from the inflow
// tank's level ResLevel(i, 1) and the regulating pond's level (ResLevel(i, 2) when it stands above
// the pond's facility 1, else ResLevel(i-1, 2)), all compared in single precision, with the
// coefficients of WeirCoefCase: complete, incomplete or submerged overflow by h2/h1. A discharge
// per metre beyond +-kWeirDischargeLimit is not stored. `tank` is not used.
void TwoTankSub(Model& m, int32_t i, int16_t tank);

// Sets the seven weir coefficients (WeirCoef, WeirCoef2..5, WeirFreeLimit, WeirSubmergedLimit) of
// coefficient case `coefCase` 1..4; any other value leaves them as they are.
//   case  c1   c2    c3    c4     c5     free  submerged
//   1     2.6  0.31  0.23  0.03   1.018  0.6   0.7
//   2     2.6  0.29  0.32  0.2    1.09   0.45  0.8
//   3     2.6  0.28  0.37  0.124  1.032  0.25  0.8
//   4     2.6  0.35  0     0      0      2/3   2/3
void WeirCoefficientSet(Model& m, int16_t coefCase);

// Storage (m3, rounded as Int(V x 1000 + 0.5) / 1000) of tank `t` up to the level of its facility
// 2 when its facility 1 is a pond bottom without outlet (kind 6) and its facility 2 is not; 0
// otherwise. The outflow cut-back of a tank drained to that level compares with it.
double TwoTankLowestOutletVolume(const Model& m, int16_t t);

// The level (m) at and above which tank `t` is held at its top storage: the top of the inflow
// tank's table, the regulating pond's HWL.
double TwoTankTopLevel(const Model& m, int16_t t);

}  // namespace kelvo
