// The bottom-infiltration page of the cylindrical infiltration basin of the unit design tool: the
// basin's section and plan with its depth D and diameter R, the two formulas of the unit design
// infiltration for 0.3 ≤ R ≤ 1 and 1 < R ≤ 10 with their Cw × Cm lines, the note on the
// additional head and its correction β.
#pragma once

#include "report/pages/infiltration/infilpageframe.h"

namespace kelvo::report {

// Draws the page (see infilpageframe.h for the arguments); facility mode draws nothing and leaves
// the arguments. The label form takes the origin (10, 5) × scale and writes it back with its text
// height. The sketch shows kind 2 position 2's D and R whatever the arguments name; Cw and Cm are
// those of (item, position). Both formulas are printed, whatever the diameter.
void PrintCylBasinBottomPage(PagePrinter& pp, InfilPageArgs& a);

}  // namespace kelvo::report
