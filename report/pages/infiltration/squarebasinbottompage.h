// The page of the rectangular infiltration basin with bottom infiltration in the unit design
// infiltration tool (kind 3, position 2): the basin's section and plan with D, L and W, the square
// basin's bottom formulas by width range or the oblong basin's formula, and the corrections.
#pragma once

#include "report/pages/infiltration/infilpageframe.h"

namespace kelvo::report {

// Draws the block (see infilpageframe.h for the arguments); nothing in facility mode. The label
// form takes the origin (10, 15) × scale and writes it back with its text height and prints both
// the square and the oblong block; the value form prints the square block when W and L of (3, 2)
// are equal to 0.001 m (InfilSquareBasin), else the oblong one. The sketch shows (3, 2)'s D, L and
// W in both forms; Cw and Cm are read at the kind and position passed.
void PrintSquareBasinBottomPage(PagePrinter& pp, InfilPageArgs& a);

}  // namespace kelvo::report
