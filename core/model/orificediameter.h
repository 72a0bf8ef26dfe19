// The diameter a page prints for a circular orifice (kind 2), which the routing keeps in one place
// or another by the way circular orifices are computed (CircularOrificeCalc).
#pragma once

namespace kelvo {

struct Model;

// Computed as the square of equal area (kCircularAsSquare) a circular orifice keeps its diameter
// aside (`kept`) while its width and height hold the square's side; computed as a circle, or before
// a way is chosen, its width (`width`) is the diameter.
float PrintedDiameter(const Model& m, float kept, float width);

// The printed diameter of routing slot `slot` of case c of pond (st, p), from OutletRtDiameter and
// OutletRtBL (0 outside the tables).
float RoutingCopyDiameter(const Model& m, int st, int p, int slot, int c);

// The printed diameter of slot `slot` of case c of the inflow tank's calculation copy, from
// TankCalcDiameter and TankCalcBL (0 outside the tables).
float TankCopyDiameter(const Model& m, int st, int p, int slot, int c);

}  // namespace kelvo
