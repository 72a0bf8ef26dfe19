// The texts a screen's controller holds for a grid, shown on the grid.
#pragma once

#include <functional>
#include <string>

#include "gui/flexgrid.h"

namespace kelvo::gui {

// Every cell of rows firstRow..rowEnd-1 and columns firstCol..colEnd-1 of `grid` takes
// `cell(row, col)` where its text differs; a cell that already shows it is left alone. The grid's
// redrawing is the caller's.
void ShowGridTexts(FlexGrid& grid, int firstRow, int rowEnd, int firstCol, int colEnd,
                   const std::function<std::string(int row, int col)>& cell);

}  // namespace kelvo::gui
