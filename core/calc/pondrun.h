// What the calculation of a network knows of one pond apart from its run: whether it is a
// lateral-overflow pond, the step a network with a two-tank pond is calculated at, and what a run
// leaves for a pond it could not calculate. The driver (network.h) and the check of a run's counts
// and memory before it (calcbudget.h) both read them.
#pragma once

#include <string>

#include "core/model/model.h"

namespace kelvo {

// The "Over" marks of a case: over the limit, within it, and no result (a pond refused).
inline const std::string kOverMark = "Over";
inline const std::string kWithinMark = "    ";
inline const std::string kNoResultMark = "";

// The calculation step of a network that holds a two-tank pond (min).
inline constexpr float kTwoTankDeltaT = 0.1f;

// Pond (st, p) is a lateral-overflow pond: PondType 11..13 in the second product mode.
bool IsLateralPond(const Model& m, int st, int p);

// What the driver leaves for a pond that could not be calculated: no adopted case, no marks
// (kNoResultMark), no diagram values, no case maxima, no peak inflow, no outflow for the next
// stage and no result file; ReadStatus 1, so that callers see the calculation stopped.
void MarkPondNotCalculated(Model& m, int st, int p);

}  // namespace kelvo
