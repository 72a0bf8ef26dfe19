// River water level at the pond's discharge point, step by step, from the river discharge: the
// uniform-flow depth of Manning's formula in the river cross-section, found by a decimal search.
#pragma once

#include <vector>

#include "core/model/model.h"

namespace kelvo {

// RoutingStep: for pond (CurStage, CurPond) sets RiverLevelAtStep to 0 for steps 1..PondStepCount
// (enlarging the table when it is shorter) and fills it with the river level (elevation, m) that
// carries RiverFlow of each step through channel section 1: a single (shape 1) or compound (2)
// section above RiverBedLevel, or a coordinate section (3) above its lowest point. The depth is
// searched on a 0.0001 m grid up to 21.111 m; a flow above a single or compound section's bank-full
// capacity gives the bank-top level. Levels rounded with FineRoundFactor (+0.5001); bank-top levels
// unrounded. A shape outside 1..3 leaves every level 0. No message.
void RoutingStep(Model& m);

// Wetted perimeter (m) below the water level `level` (elevation, m) of the open polyline through
// the points (x[k], y[k]), k = 0..count-1, rounded to 5 decimals. A segment lying at or above the
// level adds nothing.
double SectionWettedPerimeter(double level, const std::vector<float>& x, const std::vector<float>& y,
                              int count);

// Flow area (m2) below `level` of the same polyline, rounded to 5 decimals.
double SectionFlowArea(double level, const std::vector<float>& x, const std::vector<float>& y, int count);

}  // namespace kelvo
