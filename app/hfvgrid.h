// The two grids of the level-area-volume screen without widgets: the entered table's grid "fa" and
// the used table's grid "fb". Each grid's layout by HvInputMode (columns, widths in twips,
// headings, the light-cyan volume column), the texts of its cells (kept in HvGridTexts, the grid's
// content as the user sees it, typed texts included), the display of a table (Hdisp / Hdisp2), the
// store of a committed cell, the read-back of the whole grid, where Enter moves, the checks of a
// commit, the clipboard commands of the pop-up edit menu, and one applier that puts a layout and
// the texts on a FlexGrid.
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

#include "core/model/model.h"

namespace kelvo::gui {

class FlexGrid;

// ---- constants

// The grids' data rows (HvGridFaRows, HvGridFbRows): every load sets both to this.
inline constexpr int kHvGridRows = 100;
// Width (twips) of the row-number column and of every data column.
inline constexpr int kHvNumberColumnTw = 500;
inline constexpr int kHvDataColumnTw = 1700;
// Width (twips) of a grid with levels, areas and volumes, and with levels and volumes.
inline constexpr int kHvAreaGridTw = 5800;
inline constexpr int kHvVolumeGridTw = 4100;
// Back colour of the computed volume column (light cyan, palette entry 11).
inline constexpr int kHvComputedColour = 11;

// FormatR masks of the cells.
inline constexpr std::string_view kHvLevelMask = "###0.000";
inline constexpr std::string_view kHvAreaMask = "######0.000";
inline constexpr std::string_view kHvVolumeMask = "#########0.000";

// Headings of row 0.
inline constexpr std::string_view kHvNumberHeading = "番号";
inline constexpr std::string_view kHvLevelHeading = "    水位(m)";
inline constexpr std::string_view kHvAreaHeading = "   水面積(㎡)";
inline constexpr std::string_view kHvVolumeHeading = "   容量(m3)";

// The grid of a table, by its number in the edit menu.
enum class HvGrid {
    Entered = 1,  // "fa": HvEnt*, HvEntRowCount
    Used = 2,     // "fb": HvUsed*, HvUsedRowCount
};

// ---- layouts

struct HvGridColumn {
    int widthTw = 0;
    std::string heading;  // text of row 0
    std::string mask;     // FormatR mask of the data cells; "" for the row-number column
    bool computed = false;  // the volume column of level-and-area input (light cyan, rows 0..100)
};

struct HvGridLayout {
    int rows = kHvGridRows + 1;  // heading row + data rows
    int fixedRows = 1;
    int fixedCols = 1;
    int widthTw = 0;
    std::vector<HvGridColumn> columns;  // column c = columns[c]

    int cols() const { return static_cast<int>(columns.size()); }
};

// The layout of either grid for input mode `mode`: kHvLevelArea gives 4 columns (number, level,
// area, computed volume) 5800 wide; any other mode 3 columns (number, level, volume) 4100 wide.
HvGridLayout HvGridLayoutFor(int16_t mode);

// ---- cell texts

// The texts of one grid's cells, rows 0..100, columns 0..3 (column 3 unused in level-and-volume
// input). A fresh value holds the headings of `mode`, the row numbers "1".."100" in column 0 and
// blank data cells.
class HvGridTexts {
public:
    explicit HvGridTexts(int16_t mode = kHvLevelArea);

    // The text of cell (row 0..100, col 0..3); "" outside.
    const std::string& text(int row, int col) const;
    // Sets cell (row, col); ignored outside the grid.
    void setText(int row, int col, std::string text);
    // Headings and row numbers for `mode`, every data cell blank (the layout step of the load and
    // of the input-mode switch).
    void reset(int16_t mode);
    // Blanks the data cells of rows first..last (clipped to 1..100).
    void blankRows(int first, int last);

    static constexpr int kCols = 4;

private:
    std::vector<std::string> cells_;  // (kHvGridRows + 1) x kCols, row-major
};

// Hdisp (Entered) and Hdisp2 (Used) with argument `k` (1 or 2): with k = 2 the table's row count
// is first re-derived as its last filled row; then rows 1..count are written (level "###0.000";
// area "######0.000" and the volume by the volume rule, also stored, in level-and-area input;
// the volume "#########0.000" in level-and-volume input). Hdisp blanks the data cells of the rows
// after the count; Hdisp2 leaves them as they are.
void HvDisplay(Model& m, HvGrid grid, HvGridTexts& texts, int k);

// ---- storing a committed cell

// Stores the text of committed cell (row 1..100, col) of `grid` into the grid's table of the
// current pond: column 1 the level, column 2 the area (level and area) or the volume (level and
// volume), each read by the leading-number rule; the cell then shows the stored value with its
// mask. Any other column only takes the text. Returns whether a value was stored.
bool StoreHvCell(Model& m, HvGrid grid, HvGridTexts& texts, int row, int col, std::string_view text);

// The read-back of the whole grid after a committed cell (and on the grid's MouseUp): the levels
// of all 100 rows from column 1; then column 2 row by row until the first row after row 1 whose
// number is 0, which ends the table before it; in level-and-area input the volumes by the volume
// rule, stored and written into column 3. Sets the table's row count and returns it.
int HvReadBack(Model& m, HvGrid grid, HvGridTexts& texts);

// Where Enter moves after a commit in (row, col): from column 1 to column 2 of the row; from
// column 2 to column 1 of the next row (no move on row 100); from any other column nowhere.
std::optional<std::pair<int, int>> HvEnterMove(int row, int col);

// ---- checks of a commit

// "水位の入力{H(i)>=H(i-1)}が間違っています" (also kHvLevelsFalling of the model).
inline const std::string kHvRisingLevelsMessage = "水位の入力{H(i)>=H(i-1)}が間違っています";
// The first-level message: kHvFirstLevelHead + the lowest sill in its shortest decimal form + kHvFirstLevelTail.
inline const std::string kHvFirstLevelHead = "最初の水位は\r\n下段オリフィスの敷高(";
inline const std::string kHvFirstLevelTail = "m)と\r\n同じ値を入力のこと";

// ---- clipboard commands of the edit menu (grid rows and columns as the grid counts them)

// The block text of cells (r1..r2, c1..c2): the texts as shown, TAB between the cells of a row and
// CR LF after every row. Empty when the block starts in the fixed row or column.
std::string HvCopyCells(const HvGridTexts& texts, int c1, int c2, int r1, int r2);
// Cut: the block text as above (the caller puts it on the clipboard); the cells blanked, their
// levels and areas (level and area) or volumes (level and volume) zeroed, then the grid redrawn
// (Hdisp / Hdisp2 with 2). Nothing when the block starts in the fixed row or column.
std::string HvCutCells(Model& m, HvGrid grid, HvGridTexts& texts, int c1, int c2, int r1, int r2);
// Paste `clip` (the clipboard's text, "" when it holds none) with its top-left cell at (r1, c1):
// the lines and cells within the grid written and stored by the leading-number rule, no checks,
// then the grid redrawn (Hdisp / Hdisp2 with 2). Returns the new current cell (the last cell
// written), or nothing when nothing was pasted or the start lies in the fixed row or column.
std::optional<std::pair<int, int>> HvPasteCells(Model& m, HvGrid grid, HvGridTexts& texts, int c1, int r1,
                                                std::string_view clip);

// ---- the applier

// Lays `layout` out on `grid`: rows, columns, one fixed row and column, widths, the volume
// column's light cyan (rows 0..100) when the layout has it, left-top alignment of the current cell.
void ApplyHvGridLayout(FlexGrid& grid, const HvGridLayout& layout);
// Writes every cell text of `texts` that differs from the grid's into the grid (columns within
// the grid's columns).
void ApplyHvGridTexts(FlexGrid& grid, const HvGridTexts& texts);

}  // namespace kelvo::gui
