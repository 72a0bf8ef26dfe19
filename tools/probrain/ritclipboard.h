// Cut, copy and paste of cell blocks between the probability-rainfall input screen's two record
// grids and the clipboard, as tab-separated text (CR LF after every row), without widgets: grid
// `fa` lists the durations (one data column), grid `fb` the dates (column 1) and rainfall (column 2)
// of the current duration. Cut and paste write straight into the tool's record RitTool; the screen
// puts the text on the clipboard, takes it from there and redisplays the grid. Texts are UTF-8.
// Rows and columns are the grids' own: row 0 and column 0 are the fixed heading row and number
// column, data rows start at 1.
#pragma once

#include <string>
#include <string_view>

namespace kelvo {
struct RitTool;
}

namespace kelvo::gui {

// Which grid an operation works on (the grid selector).
enum class RitGrid { Durations = 1, Records = 2 };

// A block: first and last column, first and last row, each pair ascending.
struct RitBlock {
    int firstCol = 1, lastCol = 1, firstRow = 1, lastRow = 1;
    bool operator==(const RitBlock&) const = default;
};

// The block of a grid's selection from its current cell (curCol, curRow) to the selection's end
// (endCol, endRow), however it was dragged.
RitBlock RitSelectionBlock(int curCol, int curRow, int endCol, int endRow);

// The text grid `g` shows in cell (row, col) for duration `d` (RitCurDuration): durations
// FormatR("#####0"); dates right-aligned in ten characters (a longer one whole); rainfall
// FormatR("######0.00"). "" outside the grid's data cells.
std::string RitCellText(const RitTool& t, RitGrid g, int d, int row, int col);

// RitCopyCells (GridCopyCells): the displayed texts of the block, a tab after each cell but the
// row's last, which gets CR LF. "" when the block starts in the fixed row or column.
std::string RitCopyCells(const RitTool& t, RitGrid g, int d, const RitBlock& b);

// RitCutCells (GridCutCells): the same text, and every cell of the block cleared in the record:
// durations 0, dates empty, rainfall 0. Nothing is cleared when the block starts in the fixed row or
// column (the text is then "").
std::string RitCutCells(RitTool& t, RitGrid g, int d, const RitBlock& b);

// The result of a paste: whether anything was pasted, and the cell that becomes current (the last
// pasted column of the last pasted row).
struct RitPasteResult {
    bool pasted = false;
    int row = 0, col = 0;
};

// RitPasteCells (GridPasteCells): `clipboard` split by GridSplitTabs, its top-left cell at
// (firstCol, firstRow); cells below the grid's last row or right of its last column are dropped.
// Stored as pasted, not checked: a duration as its number rounded half to even (0 when it is no
// 16-bit number), a date as its text (tidied later by "年月日整理"), rainfall as its number (0 when it
// is beyond the number range). Nothing happens with an empty text, a block start in the fixed row or
// column, or a grid without data rows.
RitPasteResult RitPasteCells(RitTool& t, RitGrid g, int d, int firstCol, int firstRow, std::string_view clipboard);

}  // namespace kelvo::gui
