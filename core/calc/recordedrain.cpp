#include "core/calc/recordedrain.h"

namespace kelvo {

float RecordedRainMinutes(const Model&) { return 0.0f; }
float RecordedRainMinutesRiver(const Model&) { return 0.0f; }

}  // namespace kelvo
