// The two grids of the level-area-volume screen on their FlexGrid: the applier that lays a layout
// out and writes the cell texts on the widget. The rules it applies are the grid rules'
// (input/leveltable/hfvgrid.h).
#pragma once

#include "input/leveltable/hfvgrid.h"

namespace kelvo::gui {

class FlexGrid;

// Lays `layout` out on `grid`: rows, columns, one fixed row and column, widths, headings, row
// numbers, the volume column's light cyan (every row) when the layout has it.
void ApplyHvGridLayout(FlexGrid& grid, const HvGridLayout& layout);
// Writes every cell text of `texts` that differs from the grid's into the grid (within the grid's
// rows and columns).
void ApplyHvGridTexts(FlexGrid& grid, const HvGridTexts& texts);

}  // namespace kelvo::gui
