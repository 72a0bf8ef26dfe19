// The page of the infiltration pond (浸透池), which infiltrates through its bottom: its section
// filled with gravel, the sill level, depth, top water area S2, bottom area S1, void ratio and the
// soil's permeability, the design infiltration formula ko × (0.014 × H + 1.287) × Cw × Cm (× S1 /
// 3600 for a pond's facility), the infiltration at H = D, the note on the additional head and the
// correction β of the bottom.
#pragma once

#include "report/pages/infiltration/infilpageframe.h"

namespace kelvo::report {

// Draws the page (see infilpageframe.h; the position is not read, the pond infiltrates through its
// bottom). The label form takes the origin (5, 5) × scale and writes it back with its text height.
// Facility mode reads the facility's report copies at case 1 (facility 0: the sheet's sketch, the
// items' names and ranges in light blue); unit design mode reads kind 5 position 1, Cw and Cm of
// (item, 1). Every facility of a pond prints the β of its own depth and width.
void PrintInfilPondPage(PagePrinter& pp, InfilPageArgs& a);

}  // namespace kelvo::report
