// Discharge of every outlet facility of the case at the level the table routing has found for a
// step, with the step's summary columns (total outflow, in-pond infiltration, discharge downstream),
// and the discharge of a gate facility under the river level.
#pragma once

#include <cstdint>

#include "core/model/model.h"
#include "core/routing/tablerun.h"

namespace kelvo {

// FacilityDischarges: fills columns 1..n+5 of step t = w.Step of RoutingResultTable (case w.c) for
// the level H(t) and storage V(t), and sets O(t) = RRT(n+2, t) and, for case 1, PondSummarySeries
// (columns n+2, n+4, n+5). Per slot f = 1..n+1 (m3/s):
//   pond bottom without outlet (6), holding water at or above its level: C1;
//   pump (4): C1 from its start level up to its stop level DL (an empty pond passes at most the
//     inflow); a running pump never delivers less than in the previous step;
//   other kinds of code 3 and above (3, 5, 6, 9..13): the rate C2 (H - L1) + C1 up to the limit level
//     DL and C2 (DL - L1) + C1 above it (trench LenN C1 + C2 head), from the sill up; exactly at the sill at most the inflow (empty pond), or nothing while a second
//     facility's pond receives less than the rate;
//   orifices, trapezoidal and rectangular weirs (0, 1, 2, 7, 8): their own column of the table,
//     linear in level, 0 outside the table; under a river level above the facility the river head
//     formulas (RiverGateDischarge); the spillway of an infiltration-type pond (PondType 9) whose
//     facility 1 lies at the HWL passes the inflow the other slots leave.
// Each column is rounded with RoundFactor4. Above the HWL the spillway passes at least the inflow
// the facilities leave. A pond empty at the previous step (or a trench-first pond holding at most
// 30 m3) never releases more than the inflow: the excess is taken off facilities n..1.
// Sets w.DryFacilityCount, w.LastPumpSlot and, at a gate under the river, w.BackflowFlag. With the
// river level acting on the outlets (RiverConditions 1, RiverLevelInfluence 1) it also sets V(t)
// by continuity. Whatever step t's columns held before is replaced.
void FacilityDischarges(Model& m, TableRunState& w);

// Discharge (m3/s) of gate slot f (an orifice of kind 0, 1, 2, the trapezoidal weir 7 or the
// rectangular spillway weir 8, which routes as the simple sheet's kind-1 spillway) at pond level H
// with the river at R above the slot's level (elevations, m): nothing, with
// w.BackflowFlag = 1, when the pond does not stand above the river; nothing for a kind-0 orifice;
// otherwise the river head formula chosen by RiverHeadFormula (nothing for formula 0).
double RiverGateDischarge(Model& m, TableRunState& w, int16_t f, double H, double R);

}  // namespace kelvo
