// The basin grids of the two basin screens, without widgets: each grid's layout (shape, column
// widths in twips, headings, masks, which columns the user fills in), the text of every cell from
// the model, the store of an edited cell into the model, and where Enter moves the cursor. The
// applier that puts a layout and the cell texts on a FlexGrid, shared by both forms, is
// input/basin/basingridview.h.
//
// Everything works on the current pond (CurStage, CurPond) and its facility class m.NodeClass as
// the screen set it on loading. Basin rows are 1..10; grid rows and columns are counted from 0,
// fixed ones included.
//
//   General grid (the screen "Modelinput"): 10 rows, no heading rows (the headings are labels above
//     the grid), column 0 fixed (row numbers); basin row r is grid row r - 1; 14 columns with
//     InfilTableKind 1, 9 with any other kind. Edited through the floating box (gui/gridedit.h).
//   Guideline grid ("ModelinputUsui"): 14 rows, heading rows 0..3 (equal heading cells merge along a
//     row and down a column), columns 0 (row number) and 1 (zone) fixed; basin row r is grid row
//     r + 3; 5 to 17 columns by NodeClass, InfilTableKind and InfilModel. Edited in the grid's own
//     editor (afterEdit).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/basintotals.h"
#include "core/model/model.h"
#include "gui/headless/gridcellrule.h"

namespace kelvo::gui {

// ---- constants

inline constexpr int kGeneralGridRows = 10;          // data rows only
inline constexpr int kBasinNameCol = 2;              // the basin name column of either grid
inline constexpr int kGuidelineHeadingRows = 4;      // grid rows 0..3
inline constexpr int kGuidelineGridRows = 14;        // 4 heading rows + 10 data rows
inline constexpr int kGuidelineWideGridTw = 12615;   // width of the guideline grid with InfilModel 3
inline constexpr int kGuidelineWidthAllowanceTw = 320;  // added to the column widths for the grid's width
inline constexpr int kGeneralUnitRatesWidthTw = 11030;  // general grid, InfilTableKind 1
inline constexpr int kGeneralAmountsWidthTw = 8340;     // general grid, any other kind
// Row height of the general grid: its 1215 twips show five whole rows, the other five scroll.
inline constexpr int kGeneralRowHeightTw = 240;

// Texts of the guideline grid's zone column, by BasinRowZone.
inline constexpr std::string_view kZoneCaptionInfil = "浸透処理区域";
inline constexpr std::string_view kZoneCaptionDirect = "直接流出域";
// A land-use name stored empty becomes this text followed by the row number ("区域-3").
inline constexpr std::string_view kDefaultAreaNamePrefix = "区域-";
// Masks of the screens' fields that the grid's redisplay also fills.
inline constexpr std::string_view kAllowableQcMask = "##0.0000";
// AllowableQc stored as exactly this is shown, and kept, as 0 by the full redisplay.
inline constexpr float kAllowableQcShownAsZero = 100.0f;

// ---- layouts

// One column of a grid layout.
struct BasinGridColumn {
    int widthTw = 0;     // width in twips
    // Guideline grid: the group heading of row 0 ("" when the column's own heading fills all four
    // heading rows). General grid: "" (its headings are labels).
    std::string group;
    // Guideline grid: the column heading of rows 1..3 (of rows 0..3 when `group` is ""), blanks
    // included. General grid: the caption of the column's heading label on its lowest line.
    std::string heading;
    // FormatR mask of the cell text of the full redisplay; "" for a text column (the land-use name,
    // the guideline grid's zone caption) and for the row-number column.
    std::string mask;
    // Entered by the user. On the guideline grid its heading cells are the ones coloured light
    // green (palette entry 10) as input headings; the row number and zone columns are not.
    bool input = false;
};

// The layout of one grid for one pond: the shape, the columns and where the screen places the
// grid and the controls that follow it (positions in twips, from the form's top-left corner).
struct BasinGridLayout {
    BasinScreen screen = BasinScreen::General;
    int rows = 0;
    int fixedRows = 0;
    int fixedCols = 0;
    std::vector<BasinGridColumn> columns;  // column c = columns[c]; Cols = columns.size()
    int leftTw = 0;
    int topTw = 0;
    int widthTw = 0;
    // Guideline grid only: left of the row-button frame "Frame4", and whether the frames of the
    // table choice and of the infiltration model ("Frame1", "Frame3") are shown.
    int rowButtonsLeftTw = 0;
    bool infilFramesVisible = false;
    // Height of every row in twips; 0 leaves the grid's own row height (from its font).
    int rowHeightTw = 0;

    int cols() const { return static_cast<int>(columns.size()); }
    // Text of heading cell (row 0..fixedRows-1, col) of the guideline grid; "" elsewhere.
    std::string headingText(int row, int col) const;
};

// The guideline grid's layout (Midashi) for m.NodeClass and the current pond's InfilTableKind and
// InfilModel: class 1 with kind 1: 11 columns (17 with model 3), kind 2: 8 (14 with model 3); class
// 1 with no table kind: the 5 common columns, left and frames as class 1; classes 2 and 5 (and any
// other): the 5 common columns. Masks are BasinColMask: column 3 m.AreaFormat, 4 "0.000", 5..7
// "#####0.00" with kind 1 and "####0.000" otherwise, 8 and up "####0.000". Every column from 2 on
// is input. Width FAWIDTHD, or 12615 with model 3.
BasinGridLayout GuidelineGridLayout(const Model& m);
// The general grid's layout for the current pond's InfilTableKind: 14 columns, 11030 wide with
// kind 1; 9 columns, 8340 wide with any other kind. Masks of the full redisplay (column 3
// m.AreaFormat). Every column from 1 on is input.
BasinGridLayout GeneralGridLayout(const Model& m);
// The layout of the screen's grid: one of the two above.
BasinGridLayout BasinGridLayoutFor(const Model& m, BasinScreen screen);

// FAWIDTHD: 320 plus the widths of all the layout's columns, in twips.
int BasinGridColumnsWidth(const BasinGridLayout& layout);

// The grid row that shows basin row r (1..10), and the basin row a grid row shows (outside 1..10
// for a heading row or a row beyond the grid).
int GridRowOfBasinRow(BasinScreen screen, int basinRow);
int BasinRowOfGridRow(BasinScreen screen, int gridRow);

// ---- cell texts

// The zone column's text on the guideline grid: the caption of zone 1 or 2, "" for any other.
std::string ZoneCaption(int16_t zone);
// The text of basin row r (1..10), grid column c (1..Cols-1) in the full redisplay and in the
// refill after a table switch, from the current pond's tables as the layout's columns show them;
// "" for column 0 or a column beyond the layout.
std::string BasinCellText(const Model& m, const BasinGridLayout& layout, int basinRow, int col);

// The allowable discharge field's text of the full redisplay: an AllowableQc of exactly 100 is
// first set to 0 in the model; then the value with "##0.0000" ("100.5000"; padded by FormatR).
std::string TakeAllowableQcText(Model& m);

// ---- heading labels of the general grid

// The labels of the general grid's infiltration headings that Daicolor2 colours light green
// (colouring true) or Daicolor1 gives the form's background colour (false), for the current pond's
// InfilTableKind, as control names ("Label16", "Label56"). Daicolor1 with kind 1 also names
// "Label32".
std::vector<std::string> GeneralInfilHeadingLabels(const Model& m, bool colouring);
// Whether those headings are input headings for facility class `nodeClass`: true (Daicolor2) for
// 1 and 3, false (Daicolor1) for any other.
bool GeneralInfilHeadingsInput(int16_t nodeClass);
// The heading and totals labels that the general screen shows with table kind `tableKind` (1, or
// any other) and hides with the other kind, as control names ("Label8_3" for Label8(3)).
std::vector<std::string> GeneralKindLabels(int16_t tableKind);

// ---- storing an edited cell

// What a store did and what the screen shows after it.
struct BasinCellStore {
    int basinRow = 0;          // basin row r of the edited cell (the screen's GridRow)
    bool stored = false;       // a value went into the model (false for a fixed or unknown column)
    // The edited cell's new text; nullopt leaves the cell as typed (the land-use name).
    std::optional<std::string> cellText;
    // Guideline grid: the zone caption of the row's zone, written into the zone cell (column 1) when
    // that cell is empty.
    std::string zoneCaption;
    // General grid, zone column: true when the stored zone is 1 (Daicolor2), false when 2
    // (Daicolor1); nullopt for other columns or zones.
    std::optional<bool> infilHeadingsInput;
};

// The guideline grid's after-edit of cell (gridRow, col) holding `text`: the row's zone becomes 1
// (NodeClass 1) or 2 (NodeClass 2 or 5); column 2 stores the name (empty: "区域-" + r, cell left
// as it is); columns 3..16 store the leading number of the text (Val; not a number: 0) into the
// column's table of the current InfilTableKind, column 4 in single precision, and the cell shows
// the stored value with the layout's mask. Nothing is checked. The caller then runs Teikeisan.
BasinCellStore StoreGuidelineCell(Model& m, const BasinGridLayout& layout, int gridRow, int col,
                                  std::string_view text);

// The general grid's store of cell (gridRow 0..9, col) holding `text`: the leading number (Val)
// into the column's table of the current InfilTableKind in the table's type; the zone column
// rounds half to even, then by NodeClass: 1 or 3 turn 0 into 2, 2, 4 and 5 always store 2; the
// name column stores the text as typed (empty: "区域-" + r, cell left empty); the cell shows the
// stored value with the store's mask (one digit shorter than the redisplay's in columns 6, 8 and
// 10 of kind 1). Then BasinRowCount = the leading complete rows. The caller then runs Teikeisan
// and sets ToolCalcDone = 0.
BasinCellStore StoreGeneralCell(Model& m, int gridRow, int col, std::string_view text);

// The zone a basin row of the pond takes from facility class `nodeClass` when the screen counts it
// on loading and when an edit or a paste writes into it; `zone` is the row's zone before.
//   Guideline: class 1 gives zone 1, classes 2 and 5 zone 2; any other class keeps `zone`.
//   General:   classes 1 and 3 turn a zone not yet given (0) into 1 and keep any other; classes 2,
//              4 and 5 give zone 2; any other class keeps `zone`. (A typed or pasted zone cell
//              follows its own rule, ZoneOfClass in the zone column's store.)
int16_t RowZoneOfClass(int16_t zone, int16_t nodeClass, BasinScreen screen);

// ---- the rule of a typed or pasted cell

// The rule of cell (gridRow, col) for a typed edit and a paste alike (gui/headless/gridcellrule.h):
// the storage kind of the table behind the column, and the ranges the pond check holds the basin
// rows to, with their messages: the area kBasinAreaRange, the runoff coefficient kRunoffCoefRange,
// the infiltration quantities and amounts (Q, N, Q·N) kBasinInfilRange, the guideline grid's void
// storages kBasinUnitVoidRange (of one facility) and kBasinVoidStorageRange (of all), its design
// heads kBasinDesignHeadRange. The cell is named by its
// row number and its column's heading. nullopt for the name column, the columns without a field
// and the heading rows.
std::optional<GridCellRule> BasinCellRule(const Model& m, const BasinGridLayout& layout, int gridRow, int col);

// The column of `layout` that shows the per-row table `table` of the current pond's InfilTableKind
// (columns 3 and up); 0 when none of its columns does.
int GuidelineColumnOf(const Model& m, const BasinGridLayout& layout, PondTable<double, 1> Model::*table);

// ---- cut and paste of cells (the grid's edit menu, gui/grideditmenu.h)

// A cut of cell (gridRow, col): the model field behind it cleared, numbers to 0, the land-use name
// to its default ("区域-" + r), the general grid's zone to 0 and then to 2 for NodeClass 1 to 5 (0
// for any other class). The row-number column, the guideline grid's zone column and columns the
// layout lacks have no field. Returns whether a field changed. Nothing is recounted or totalled.
bool CutBasinCell(Model& m, const BasinGridLayout& layout, int gridRow, int col);
// A paste of `text` (the cell's text as written, which the edit menu wrote only once BasinCellRule
// accepted it) into cell (gridRow, col), stored without the edit's own steps into the field behind
// its column (the columns of StoreGuidelineCell / StoreGeneralCell): numbers by the leading-number rule in the field's type (a number the type cannot hold is not stored),
// the name as the text (empty: its default), the general grid's zone rounded half to even and then
// by NodeClass (1 and 3: 0 becomes 2; 2, 4 and 5: always 2; any other: as pasted). The rows' zones
// are not set as an edit sets them. Returns whether a field changed. Nothing is recounted.
bool PasteBasinCell(Model& m, const BasinGridLayout& layout, int gridRow, int col, std::string_view text);

// ---- Enter

struct GridCell {
    int row = 0;
    int col = 0;
    bool operator==(const GridCell&) const = default;
};
// Enter on the guideline grid at (gridRow, col) of a grid of `cols` columns: one column right up
// to the last column; from the last column to column 2 of the next row; nullopt (no move) at the
// last column of the last row (13). Both basin grids move along the row, as a row of the basin is
// entered (land use, area, coefficient, facilities) before the next.
std::optional<GridCell> GuidelineEnterMove(int gridRow, int col, int cols);
// The move after an edit ended by Enter on the general grid at (gridRow 0..9, col) of `cols`
// columns, for a row of zone `zone`: the last input column is cols - 1 for zone 0 or 1 (and any
// zone outside 0..2), 4 for zone 2; before it one column right; from it to column 1 of the next
// row, from row 9 to row 0; beyond it (an infiltration column of a zone-2 row) nullopt.
std::optional<GridCell> GeneralEnterMove(int gridRow, int col, int cols, int16_t zone);

}  // namespace kelvo::gui
