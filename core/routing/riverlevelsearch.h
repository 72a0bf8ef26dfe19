// Table routing of a pond whose outlets discharge into a river whose water level acts on them: the
// digit-by-digit level search of a step and the discharge of a gate facility under the river level.
#pragma once

#include <cstdint>

#include "core/model/model.h"
#include "core/routing/tablerouting.h"

namespace kelvo {

// RiverLevelSearch: solves step t = w.Step. From the whole metres of facility 1 the level is raised
// by 1 m, 0.1 m, .. 0.0001 m (at most ten raises per digit; search values single precision) while
// the storage that continuity gives with the discharges at the trial level still reaches that
// level; the step then takes the highest such level, rounded to 0.0001 m, with its discharges,
// outflow and storage (FacilityDischarges). The level is not recomputed from the storage; it lies
// at most 11.111 m above the whole metres of facility 1.
void RiverLevelSearch(Model& m, TableRunState& w);

// Discharge (m3/s) of gate slot f (an orifice of kind 0, 1, 2, the trapezoidal weir 7 or the
// rectangular spillway weir 8, which routes as the simple sheet's kind-1 spillway) at pond level H
// with the river at R above the slot's level (elevations, m): nothing, with
// w.BackflowFlag = 1, when the pond does not stand above the river; nothing for a kind-0 orifice;
// otherwise the river head formula chosen by RiverHeadFormula (nothing for formula 0).
double RiverGateDischarge(Model& m, TableRunState& w, int16_t f, double H, double R);

}  // namespace kelvo
