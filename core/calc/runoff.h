// Inflow of a pond: the upstream inflow of its stage, the runoff of its basin and of its river
// basin, and the combined inflow the routing takes.
#pragma once

#include "core/model/model.h"

namespace kelvo {

// The outflow hydrographs of the ponds of stage CurStage - 1, each delayed by its link time
// (UpstreamLagged, from the undelayed UpstreamOutflow), summed into UpstreamInflowSum.
void UpstreamInflow(Model& m);
// The runoff of the current pond's basin (InflowFlows), of its river basin (RiverFlow), and the
// combined inflow (PondInflowSeries) with its peak (PeakInflow, PeakInflowStep).
void PondInflow(Model& m);

}  // namespace kelvo
