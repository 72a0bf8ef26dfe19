// Length in minutes of a recorded rainfall, from its start and end date and time.
#pragma once

#include "core/model/model.h"

namespace kelvo {

// Minutes from RecRainStartDate/Time to RecRainEndDate/Time of the current pond.
float RecordedRainMinutes(const Model& m);
// The same for the river basin's recorded rainfall (RiverRecRainStartDate ...).
float RecordedRainMinutesRiver(const Model& m);

}  // namespace kelvo
