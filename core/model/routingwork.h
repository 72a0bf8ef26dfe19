// Work values of the outlet-discharge primitives (outlet discharge at a level, Mie coefficient,
// river head formulas, river level from the river flow, basin infiltration totals).
//
// The outlet evaluation point that the callers fill and the result they read (RtLevel,
// RtSillOffset, RtFlowRegime, RtOpeningTop, RtWeirLimit, RtOrificeLimit, RtWeirLimit2,
// RtOrificeLimit2, RtCircleTop, RtCircleOrificeLimit, FacilityQ) are routing run values and live
// in RoutingState (routingstate.h); the facility slot LoopI is in RunValues (runvalues.h) and the
// level rounding factor FineRoundFactor in OptionValues (optionvalues.h). One value, one field:
// this group holds only work values of these primitives that none of those groups has, and at
// present there is none (the search depths, section constants and the Mie ratio X are locals of
// one call).
#pragma once

#include "core/model/routingstate.h"

namespace kelvo {

struct RoutingWork {};

}  // namespace kelvo
