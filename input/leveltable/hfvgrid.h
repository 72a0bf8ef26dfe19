// The two grids of the level-area-volume screen without widgets: the entered table's grid "fa" and
// the used table's grid "fb". Each grid's layout by HvInputMode (columns, widths in twips,
// headings, the light-cyan volume column), the texts of its cells (kept in HvGridTexts, the grid's
// content as the user sees it, typed texts included), the display of a table (Hdisp / Hdisp2), the
// store of a committed cell, the read-back of the whole grid, where Enter moves, the checks of a
// commit, and the clipboard commands of the pop-up edit menu. The applier that puts a layout and
// the texts on a FlexGrid is input/leveltable/hfvgridview.h.
//
// Everything works on the current pond (CurStage, CurPond). Grid rows and columns are counted from
// 0 as the grid counts them: row 0 holds the headings, column 0 the row numbers (both fixed); data
// rows 1..100 are table rows 1..100.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/leveltable.h"
#include "core/model/model.h"

namespace kelvo::gui {


// ---- constants

// The grids' data rows as every load sets them (HvGridFaRows; HvGridFbRows may grow beyond it when
// the sediment recalculation makes the used table longer).
inline constexpr int kHvGridRows = kHvRowsMax;
// Width (twips) of the row-number column and of every data column.
inline constexpr int kHvNumberColumnTw = 500;
inline constexpr int kHvDataColumnTw = 1700;
// Width (twips) of a grid with levels, areas and volumes, and with levels and volumes.
inline constexpr int kHvAreaGridTw = 5800;
inline constexpr int kHvVolumeGridTw = 4100;
// Back colour of the computed volume column (light cyan, palette entry 11).
inline constexpr int kHvComputedColour = 11;
// The cell masks are the table rules' (kHvLevelMask, kHvAreaMask, kHvVolumeMask).

// Headings of row 0.
inline constexpr std::string_view kHvNumberHeading = "番号";
inline constexpr std::string_view kHvLevelHeading = "    水位(m)";
inline constexpr std::string_view kHvAreaHeading = "   水面積(㎡)";
inline constexpr std::string_view kHvVolumeHeading = "   容量(m3)";

// The grid of a table (grid number 1 of the edit menu is fa, the entered table; 2 is fb, the used
// table).
using HvGrid = HvTable;

// ---- layouts

struct HvGridColumn {
    int widthTw = 0;
    std::string heading;  // text of row 0
    std::string mask;     // FormatR mask of the data cells; "" for the row-number column
    bool computed = false;  // the volume column of level-and-area input (light cyan, every row)
};

struct HvGridLayout {
    int rows = kHvGridRows + 1;  // heading row + data rows
    int fixedRows = 1;
    int fixedCols = 1;
    int widthTw = 0;
    std::vector<HvGridColumn> columns;  // column c = columns[c]

    int cols() const { return static_cast<int>(columns.size()); }
};

// The layout of either grid for input mode `mode` with `dataRows` data rows (HvGridFaRows or
// HvGridFbRows): kHvLevelArea gives 4 columns (number, level, area, computed volume) 5800 wide;
// any other mode 3 columns (number, level, volume) 4100 wide.
HvGridLayout HvGridLayoutFor(int16_t mode, int dataRows = kHvGridRows);

// ---- cell texts

// The texts of one grid's cells, rows 0..dataRows, columns 0..3 (column 3 unused in
// level-and-volume input). A fresh value holds the headings of `mode`, the row numbers in column 0
// and blank data cells.
class HvGridTexts {
public:
    explicit HvGridTexts(int16_t mode = kHvLevelArea, int dataRows = kHvGridRows);

    int dataRows() const { return rows_; }
    // The text of cell (row 0..dataRows, col 0..3); "" outside.
    const std::string& text(int row, int col) const;
    // Sets cell (row, col); ignored outside the grid.
    void setText(int row, int col, std::string text);
    // Headings and row numbers for `mode` and `dataRows`, every data cell blank (the layout step of
    // the load and of the input-mode switch).
    void reset(int16_t mode, int dataRows = kHvGridRows);
    // Blanks the data cells of rows first..last (clipped to the data rows).
    void blankRows(int first, int last);

    static constexpr int kCols = 4;

private:
    int rows_ = 0;
    std::vector<std::string> cells_;  // (rows_ + 1) x kCols, row-major
};

// Hdisp (Entered) and Hdisp2 (Used) with argument `k` (1 or 2): the table rules' model part
// (HvDisplayPrepare: with k = 2 the row count re-derived; in level-and-area input the volumes
// recomputed), then rows 1..count written with their masks. Hdisp blanks the data cells of the
// rows after the count; Hdisp2 leaves them as they are.
void HvGridDisplay(Model& m, HvGrid grid, HvGridTexts& texts, int k);

// ---- a committed cell

// The commit's store of cell (row, col) holding `text`: the cell takes the text; columns 1 and 2
// store their value (HvStoreCell) and the cell shows it with its mask. Returns whether a value was
// stored.
bool HvGridStoreCell(Model& m, HvGrid grid, HvGridTexts& texts, int row, int col, std::string_view text);

// The read-back of the whole grid (HvReadBack over the texts of columns 1 and 2 of every data
// row); in level-and-area input the volume cells of rows 1..count show the recomputed volumes.
// Returns the new row count.
int HvGridReadBack(Model& m, HvGrid grid, HvGridTexts& texts);

// Where Enter moves after a commit in (row, col) of a grid of `dataRows` data rows: from column 1
// to column 2 of the row; from column 2 to column 1 of the next row (no move on the last row);
// from any other column nowhere.
std::optional<std::pair<int, int>> HvEnterMove(int row, int col, int dataRows = kHvGridRows);

// ---- clipboard commands of the edit menu (grid rows and columns as the grid counts them)

// The block text of cells (r1..r2, c1..c2): the texts as shown, TAB between the cells of a row and
// CR LF after every row. Empty when the block starts in the fixed row or column.
std::string HvGridCopy(const HvGridTexts& texts, int c1, int c2, int r1, int r2);
// Cut: the block text as above (the caller puts it on the clipboard); the cells blanked, the
// model fields behind them zeroed, then the grid redrawn (Hdisp / Hdisp2 with 2). Nothing when
// the block starts in the fixed row or column.
std::string HvGridCut(Model& m, HvGrid grid, HvGridTexts& texts, int c1, int c2, int r1, int r2);
// Paste `clip` (the clipboard's text, "" when it holds none) with its top-left cell at (r1, c1):
// split by GridSplitTabs (gui/headless/gridclipboard.h), the lines and cells within the grid written and
// stored by the leading-number rule, no checks,
// then the grid redrawn (Hdisp / Hdisp2 with 2). Returns the new current cell (the last cell
// written), or nothing when nothing was pasted or the start lies in the fixed row or column.
std::optional<std::pair<int, int>> HvGridPaste(Model& m, HvGrid grid, HvGridTexts& texts, int c1, int r1,
                                               std::string_view clip);

}  // namespace kelvo::gui
