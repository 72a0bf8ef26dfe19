// Discharge coefficient of the "三重県の流量公式使用" flow formula: an orifice whose entered C1
// is 9 or more takes a coefficient that rises with X = (head over the bottom of the opening) / DL,
// from 0.6 below X = 1.4 to 0.8 from X = 8; a C1 of 9.9 or more (bell-mouth entry) takes 0.85.
#pragma once

#include <cstdint>

#include "core/model/model.h"

namespace kelvo {

// C1 code from which a facility uses the Mie coefficient, and from which it is the fixed 0.85.
inline constexpr double kMieCoefCode = 9.0;
inline constexpr double kMieBellMouthCode = 9.9;

// The coefficient for the water levels `upper` and `lower` (m), an opening of height `dl` (m) and
// the facility's entered C1 code `c1`: X = (upper - lower) / dl in single precision, the
// coefficient from the piecewise table, 0.85 when c1 >= 9.9, rounded as Int(C x 1000 + 0.5001) /
// 1000 and returned as a single. An opening height of 0 or less gives no ratio; the coefficient
// is then that of the lowest band, 0.6 (0.85 when c1 >= 9.9).
float MieFlowCoefficient(double upper, double lower, float dl, double c1);

// LevelToDischarge: the coefficient for slot `slot` (1..11) of the routing copy of pond (CurStage,
// CurPond), case CurSectionCase (its OutletRtDL and OutletRtC1). `upper` and `lower` are water
// levels (m): the outlet discharge passes RtLevel and RtSillOffset (head over the sill), the river
// head formula 3 the pond level and the river level of the step (head across the outlet).
float LevelToDischarge(Model& m, double& upper, double& lower, int16_t& slot);

}  // namespace kelvo
