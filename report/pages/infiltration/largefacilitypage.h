// The page of the large storage-infiltration facility (大型貯留浸透施設): an oblique view of the
// box-shaped body under its cover slab with the infiltrating band of its position, its dimension
// lines, flow arrows and input items, and the unit design infiltration formula of the position from
// the guideline's coefficients tabulated by width W (5, 10, 20, 30, 40, 50 m), with the notes on a
// width between the tabulated ones, the infiltration at H = D and the additional head's β.
#pragma once

#include <vector>

#include "report/pages/infiltration/infilpageframe.h"

namespace kelvo::report {

// The tabulated widths (m) whose formula rows a width w prints, bracketing it: w = 5 or less the
// row 5; a tabulated width its own row; between two the pair. A width outside the table's range
// 5..50 has no row (the calculation gives no result there).
std::vector<int> LargeFacilityRows(float w);

// Whether w lies outside the table's range 5..50 m.
bool LargeFacilityOutOfRange(float w);

// Draws the facility's block (see infilpageframe.h for the arguments). The label form takes the
// origin 5 × scale across and 7 × scale (facility mode, scale up to 1), 2 × scale (unit design,
// scale up to 1) or 5 × scale down and writes it back with its text height; the sketch stands 10
// units right of and below the origin (unit design value form: 5 right, 2 below). The value form
// prints the rows of the width, with L, Cw and Cm; a width outside 5..50 m prints no row but the
// note that W lies outside the table's range. Every facility prints the β of its own dimensions.
void PrintLargeFacilityPage(PagePrinter& pp, InfilPageArgs& a);

}  // namespace kelvo::report
