// Grid editing without widgets: a block of cells, the one splitter of clipboard texts into a table
// of cells that every grid screen uses (GridSplitTabs), where a paste lands on a grid, and the hooks
// by which a screen's rules take part in the edit menu's cut and paste (GridEditHooks). The grid
// itself is FlexGrid (gui/flexgrid.h), the menu GridEditMenu (gui/grideditmenu.h). Texts are UTF-8.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/headless/gridcellrule.h"

namespace kelvo::gui {

// A block of cells, corners included, rows and columns 0-based; empty when bottom < top.
struct GridBlock {
    int top = 0;
    int left = 0;
    int bottom = -1;
    int right = -1;
    bool empty() const { return bottom < top || right < left; }
};

// ---- splitting a clipboard text

// The cell table of a clipboard text: `lines` lines of exactly `cols` cells each.
struct GridTabTable {
    int cols = 0;   // one more than the number of TABs in the first line; 0 when no line
    int lines = 0;
    std::vector<std::vector<std::string>> cells;  // cells[line][col], both from 0
    // Text of cell (line, col), both from 0; "" outside the table.
    std::string cell(int line, int col) const;
};

// Splits a clipboard text into lines and cells. Lines end at CR LF (also at a lone LF or CR, as
// other programs write them); each line and each rest after a line break is trimmed of spaces (not
// of TABs or line breaks) and the splitting ends when the trimmed rest is empty: nothing after the
// last line break makes no further line, while an empty line before it does ("5\r\n\r\n" gives the
// lines "5" and ""); a last line without a line break is a line. Each line is cut at its TABs into
// cells trimmed of spaces; cells beyond the first line's count are dropped, missing ones are "".
// Only the space character is trimmed (a full-width space stays).
GridTabTable GridSplitTabs(std::string_view text);

// The block a paste of `table` with its first cell at (row, col) writes on a grid of `gridRows` ×
// `gridCols` cells: clipped at the grid's last row and column; empty when the table has no line or
// (row, col) lies outside the grid. Its bottom-right corner is where the current cell moves.
GridBlock GridPasteBlock(const GridTabTable& table, int row, int col, int gridRows, int gridCols);

// ---- the screen's hooks of the edit menu

struct GridEditHooks {
    // Cut: clears the model field behind cell (row, col), whose text the cut has just blanked
    // (numbers 0, a name its default, ...). Unset: cells only lose their text.
    std::function<void(int row, int col)> clear;
    // Paste: stores `text` (the written cell's text read back from the grid) into the model field
    // behind cell (row, col). Unset: cells are written to the grid only.
    std::function<void(int row, int col, const std::string& text)> store;
    // Whether a cut may blank and clear, and a paste may write and store, cell (row, col). Unset:
    // every cell of the grid. A refused cell is left as it is (a paste drops its text).
    std::function<bool(int row, int col)> writable;
    // The rule of cell (row, col)'s column (gui/headless/gridcellrule.h), the same one a typed edit
    // goes through: a pasted text it refuses is neither written nor stored and the cell keeps its
    // text; an accepted one is written and stored in its half-width form. Unset, or nullopt for a
    // cell (a name column): the text is written as pasted.
    std::function<std::optional<GridCellRule>(int row, int col)> rule;
    // Tells the user what a paste left out (refused cells, lines below the grid's last row): a
    // beep, then the message (GridPasteReport). Unset: nothing is told.
    std::function<void(const std::string& message)> notice;
    // Redraws the grid from the model after a cut or a paste.
    std::function<void()> redraw;
    // Runs a chosen command, e.g. through the screen form's run (error boundary, re-entry guard,
    // refresh afterwards). Unset: the command runs directly.
    std::function<void(const std::function<void()>& command)> run;
    // First row and column where a block may start; −1: the grid's fixed rows and columns.
    int firstRow = -1;
    int firstCol = -1;
};

}  // namespace kelvo::gui
