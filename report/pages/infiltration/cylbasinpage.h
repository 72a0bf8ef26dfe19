// The page of the cylindrical infiltration basin (浸透円筒ます): in facility mode an oblique view of
// the basin in its crushed-stone body with its input items, in unit design mode its cross-section
// and plan; the basin's design infiltration formulas of the infiltrating faces (the guideline's two
// diameter ranges, R ≤ 1 and 1 < R ≤ 10), the infiltration at H = D, the note on the additional head
// and the correction text; and the infiltration arrows of the faces.
#pragma once

#include "report/pages/infiltration/infilpageframe.h"

namespace kelvo::report {

// Draws the basin's block (see infilpageframe.h for the arguments). The label form takes the origin
// (5, 5) × scale (facility mode) or (10, 15) × scale (unit design) and writes it back with its text
// height. Facility mode reads the facility's report copies at case 1 (facility 0: the sheet's
// sketch, names and ranges in light blue, every face's formulas in symbols); unit design mode shows
// kind 2 position 1's dimensions in the sketch and the position's own in the formulas, and serves
// positions 1 and 3 (position 2 has PrintCylBasinBottomPage). In unit design mode the arrows move
// the caller's origin: position 1 leaves it 13 units left and 4 down, position 3 13 left and 2 down.
// Every facility of a pond prints the correction of its own face and dimensions.
void PrintCylBasinPage(PagePrinter& pp, InfilPageArgs& a);

}  // namespace kelvo::report
