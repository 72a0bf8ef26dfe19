// The page of the permeable pavement (透水性舗装) of the unit design tool: the section of its three
// layers (surface, roadbed, filter) with their thicknesses, the mean void ratio and the formula of
// the unit design infiltration Qo = ko × (0.014 × H + 1.287) × Cw × Cm per square metre.
#pragma once

#include "report/pages/infiltration/infilpageframe.h"

namespace kelvo::report {

// Draws the block (see infilpageframe.h; the position is not read). The label form takes the
// origin (10, 5) × scale and writes it back with its text height, and prints Cw and Cm as letters;
// the value form prints the heading "透水性舗装" and the values of Cw and Cm of (item, position 1).
// The sketch shows kind 6 position 1. The block's last line stands 24 units below its origin.
void PrintPavementPage(PagePrinter& pp, InfilPageArgs& a);

}  // namespace kelvo::report
