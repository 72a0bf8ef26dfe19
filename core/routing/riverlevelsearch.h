// Table routing of a pond whose outlets discharge into a river whose water level acts on them: the
// digit-by-digit level search of a step.
#pragma once

#include <cstdint>

#include "core/model/model.h"
#include "core/routing/tablerun.h"

namespace kelvo {

// RiverLevelSearch: solves step t = w.Step. From the whole metres of facility 1 the level is raised
// by 1 m, 0.1 m, .. 0.0001 m (at most ten raises per digit; search values single precision) while
// the storage that continuity gives with the discharges at the trial level still reaches that
// level; the step then takes the highest such level, rounded to 0.0001 m, with its discharges,
// outflow and storage (FacilityDischarges). The level is not recomputed from the storage; it lies
// at most 11.111 m above the whole metres of facility 1.
void RiverLevelSearch(Model& m, TableRunState& w);

}  // namespace kelvo
