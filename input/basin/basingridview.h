// The basin grids of the two basin screens on their FlexGrid: the applier that lays a layout out
// and puts the cell texts on the widget, shared by both forms. The rules it applies are the
// grid rules' (input/basin/basingrid.h).
#pragma once

#include "input/basin/basingrid.h"

namespace kelvo::gui {

class FlexGrid;

// Lays `layout` out on `grid`: rows, columns, fixed rows and columns, column widths, the row
// numbers 1..10 in column 0; on the guideline grid also the heading texts of rows 0..3, their
// merging (equal heading cells along each heading row and down each column; the cells beside the
// data rows never merge), word wrap, centre-top heading alignment and Daicolor (heading cells of
// columns 2..Cols-1 light green). Clears every data cell first. The grid's place and size on the
// form are the form's (the layout gives them).
void ApplyBasinGridLayout(FlexGrid& grid, const BasinGridLayout& layout);

// Fills basin rows 1..BasinRowCount of the current pond with their cell texts (Mdisp step 3,
// Faswich); with `blankBelow` the rows after the count are blanked from column 1 on (Mdisp 1).
void FillBasinGrid(FlexGrid& grid, const Model& m, const BasinGridLayout& layout, bool blankBelow);

// Daicolor: the heading cells of the guideline grid's columns 2..Cols-1 in light green.
void ColourGuidelineHeadings(FlexGrid& grid, const BasinGridLayout& layout);

}  // namespace kelvo::gui
