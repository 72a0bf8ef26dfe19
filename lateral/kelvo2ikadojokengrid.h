// The three grids of the channel-conditions screen ("Kelvo2Ikadojoken") without widgets: the
// sections "fa", the start section's level-discharge table "fb" and the coordinate points of the
// current section "fc". Their layouts (columns, widths in twips, headings, masks), the texts of
// their cells (kept in ChannelGridTexts, the grids' content as the user sees it), the display of
// each table, the store of a committed or pasted cell, the clearing of a cut cell, which cells take
// input and where Enter moves. The controller (kelvo2ikadojoken.h) keeps the focus, the current
// cells and what the rest of the screen shows, and calls these rules.
//
// Everything works on the current pond (CurStage, CurPond) and weir 1. Grid rows and columns are
// counted from 0 as the grids count them: fa's row 0 holds the headings and its column 0 the row
// numbers (row r is section r); fb has no heading row (row r is point r + 1, column 0 its number);
// fc's row 0 holds the headings (row r is point r).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/model.h"

namespace kelvo::gui {

// ---- constants

inline constexpr int kChannelWeir = 1;           // the screen works on weir 1
inline constexpr int kChannelStartPoints = 100;  // points of the start-section table
inline constexpr int kChannelCoordPoints = 50;   // points of a coordinate section
inline constexpr int kChannelFaMinDataRows = 9;  // fa shows at least 9 data rows (10 rows)
inline constexpr int kChannelFaCols = 17;        // row numbers and 16 data columns
inline constexpr int kChannelFbRows = 101;       // fb: no heading row; row r is point r + 1
inline constexpr int kChannelFcRows = 51;        // fc: heading row and 50 points

// fa's columns: the name, distance, bed slope, roughness and shape, then the eleven dimensions; a
// single section uses them up to DR, a compound one up to HUR.
inline constexpr int kChannelColName = 1;
inline constexpr int kChannelColDistance = 2;
inline constexpr int kChannelColSlope = 3;
inline constexpr int kChannelColRoughness = 4;
inline constexpr int kChannelColShape = 5;
inline constexpr int kChannelLastSingleCol = 10;
inline constexpr int kChannelLastCol = 16;

// The names an empty section name reads as at the two ends of the weir.
inline const std::string kDownstreamEndName = "越流堰下流端";
inline const std::string kUpstreamEndName = "越流堰上流端";

// The grids of the screen, numbered as the edit menu numbers them.
enum class ChannelGrid { Sections = 1, StartTable = 2, Points = 3 };

// The texts of one grid's cells (rows × cols, fixed ones included).
class ChannelGridTexts {
public:
    ChannelGridTexts() = default;
    ChannelGridTexts(int rows, int cols) { resize(rows, cols); }
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // Keeps the texts within the new size.
    void resize(int rows, int cols);
    const std::string& text(int row, int col) const;
    void setText(int row, int col, std::string text);

private:
    int rows_ = 0, cols_ = 0;
    std::vector<std::string> cells_;
};

// The sixteen data columns of fa: headings, widths (twips) and masks.
struct ChannelColumn {
    const char* heading;
    int widthTw;
    const char* mask;  // "" for the name
};
extern const std::array<ChannelColumn, kChannelFaCols> kChannelFaColumns;
inline constexpr std::array<int, 3> kChannelFbWidths = {815, 935, 1055};
// (narrower than the old table's 1000, 1300, 1300 so that the table fits its frame whole)
inline constexpr std::array<int, 3> kChannelFcWidths = {840, 1160, 1160};
inline constexpr std::array<const char*, 3> kChannelFcHeadings = {" 座標No ", "   Ｘ座標 ", "   Ｙ座標 "};
inline constexpr const char* kChannelLevelMask = "##0.000";
inline constexpr const char* kChannelFlowMask = "###0.000";
inline constexpr const char* kChannelPointMask = "#####0.000";

// The fixed texts of each grid: fa's headings, fb's point numbers, fc's headings and point numbers.
void ChannelGridHeadings(ChannelGridTexts& fa, ChannelGridTexts& fb, ChannelGridTexts& fc);

// ---- the model behind fa

// The eleven dimension tables (fa's columns 6..16), in the order of the section message's items
// where they appear.
std::array<PondTable<float, 2>*, 11> ChannelSectionDimensions(Model& m);
// The single-precision table behind fa's column `col` (the slope, the roughness and columns
// 6..16), nullptr for the others.
PondTable<float, 2>* ChannelFloatColumn(Model& m, int col);

// ---- display

// fa holds the rows of `sections` sections (at least 9 data rows), every row with its number.
void ChannelLayoutSections(ChannelGridTexts& fa, int sections);
// The text of section s in fa's column `col` (1..16), with the column's mask.
std::string ChannelSectionText(const Model& m, int s, int col);
// fa from the model (Hdisp): the layout, then each of the `sections` sections, a section without a
// shape taking the input method's (a shape once given stays); the rows after them blank.
void ChannelShowSections(Model& m, ChannelGridTexts& fa, int sections);
// The start table's point count: the last point with a level and a flow above 0 (kept when none).
int ChannelRecountStart(Model& m);
// fb from the model (Hdisp2): the points up to the count, and any point after it that holds a value.
void ChannelShowStartTable(Model& m, ChannelGridTexts& fb, bool recount);
// Section s's point count: its last point with X or Y above 0.
int ChannelRecountPoints(Model& m, int s);
// fc from the model (Hdisp3): the points of section s up to its count.
void ChannelShowPoints(Model& m, ChannelGridTexts& fc, int s, bool recount);

// ---- input

// Whether cell (row, col) of `grid` takes input with `sections` sections and `section` the current
// one (fc edits the current section's points).
bool ChannelCellEditable(ChannelGrid grid, int row, int col, int sections, int section);

// The store of fa's cell (s, col) holding `text` (the cell then shows the stored value): an empty
// name reads as the weir's downstream end (section 1) or upstream end (the last); a shape outside
// 1..2 is single, and every shape coordinates under the coordinate input method.
void ChannelStoreSectionCell(Model& m, ChannelGridTexts& fa, int s, int col, std::string_view text, int sections);
// The store of fb's cell (row, col): the level (column 1) or the flow (column 2) of point row + 1;
// `show` puts the stored value in the cell.
void ChannelStoreStartCell(Model& m, ChannelGridTexts& fb, int row, int col, std::string_view text, bool show = true);
// The store of fc's cell (row, col) of section s, and the section's point count recounted.
void ChannelStorePointCell(Model& m, ChannelGridTexts& fc, int s, int row, int col, std::string_view text);
// Whether a level of the start table's first `points` points lies below the one before it.
bool ChannelStartLevelsFall(const Model& m, int points);
// The value behind a cut cell cleared (an editable cell; fc's of section `section`).
void ChannelClearCell(Model& m, ChannelGrid grid, int row, int col, int section);

// Where Enter moves after a commit in (row, col): fa along the columns a section of `shape` uses,
// then to the next row; fb and fc from the level (X) to the flow (Y), then to the next row (fc from
// its last point back to the first).
std::optional<std::pair<int, int>> ChannelSectionEnterMove(int16_t shape, int row, int col, int sections);
std::optional<std::pair<int, int>> ChannelStartEnterMove(int row, int col);
std::optional<std::pair<int, int>> ChannelPointEnterMove(int row, int col);

}  // namespace kelvo::gui
