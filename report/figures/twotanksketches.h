// The fixed explanatory drawings of the two-tank pond's conditions screen: the plan view and the
// section A-A' of the channel, the overflow weir, the inflow tank and the regulating pond, and the
// cross-section of the trapezoidal overflow weir. Standard library only.
#pragma once

#include "report/canvas/drawsurface.h"

namespace kelvo::report {

// The plan view "平面図" on a picture `width` × `height` twips: the channel "水路" along the top
// with its flow "→→→", the overflow weir "越流堰" into the inflow tank "流入槽", the regulating
// pond "調節池" beside it, the flap gate and the orifice, and the section marks A and A'.
void DrawTwoTankPlan(DrawSurface& s, double width, double height);

// The section "断面図(A-A')": the channel, the weir, the tank and the pond, the crest level
// "天端(HHWL)" and the flows through the flap gate and the orifice.
void DrawTwoTankSection(DrawSurface& s, double width, double height);

// The weir's cross-section "越流堰横断面図": the trapezoidal weir "台形堰" between the channel side
// (h1, w, m1/n1) and the pond side (h2, m2/n2), with its crest length LL.
void DrawWeirCrossSection(DrawSurface& s, double width, double height);

}  // namespace kelvo::report
