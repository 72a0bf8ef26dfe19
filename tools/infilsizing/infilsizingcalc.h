// The calculation of the infiltration-facility sizing tool without widgets: which land-use rows are
// in use, the design infiltration of every row and the column totals, the design infiltration
// intensity of the whole area and its verdict against the target, and the row commands on the
// tables (insert, delete, empty). Everything works on the tool's record (UsuiKanbnTool).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/fieldrange.h"
#include "core/model/toolrecords.h"

namespace kelvo {

// Masks of the quantities (columns 4..10, the totals and the intensity); areas use AreaFormat.
inline constexpr const char* kSizingValueMask = "####0.000";
// The mask of the basins' count (column 5 and its total): a count of facilities is a whole number.
inline constexpr const char* kSizingCountMask = "####0";
// The area mask when the settings give none.
inline constexpr const char* kSizingDefaultAreaMask = "##0.0000";
// One hectare over ten: m3/hr per ha × 1/10 is mm/hr (1 ha = 10 000 m2, 1 m = 1000 mm).
inline constexpr double kSizingHaToMmPerHr = 10.0;
// Decimals kept of a row's design infiltration and of the intensity (Int(x × 1000 + …) / 1000).
inline constexpr double kSizingRounding = 1000.0;

// The values the screen's fields take, typed or read from a file.
// The target (Text1): 0 or above, and at most the widest value its box shows whole ("####0.000" in
// nine characters), which the box refuses above when typed.
inline constexpr NumericRange kSizingTargetAccepted{0.0, true, 99999.999, true};
inline const std::string kSizingTargetMessage = "浸透量の目標値は\r\n0又は0より大きい数値を入力のこと";
// A target above the range, read from a file: the field, then the box's words.
inline const std::string kSizingTargetTooLarge = "浸透量の目標値は\r\nこの欄には 99999.999 以下の数値を入力してください";
// The grid's input columns 2..9 take a value of nine characters (the grid's cells have no box of
// their own width): a negative
// one is summed as it is (a row counts it as empty), and with every value at a bound the sums of
// quantity × unit infiltration over the 20 rows stay far inside a single.
inline constexpr NumericRange kSizingCellAccepted{-99999999.0, true, 999999999.0, true};
inline const std::string kSizingCountMessage = "浸透ますの個数は整数を入力のこと";
// A grid value outside kSizingCellAccepted: the column's caption, then this tail.
inline const std::string kSizingCellRangeTail = "は\r\n-99999999以上999999999以下の数値を入力のこと";

// The caption of input column 2..9 ("透水性舗装(㎡)"); "" for another column.
std::string SizingColumnCaption(int col);
// What the grid's input column `col` (2..9) says of `value`: none when it takes it; a count of
// basins that is not whole kSizingCountMessage; a value outside kSizingCellAccepted the column's
// caption and kSizingCellRangeTail.
std::optional<std::string> SizingCellRefusal(int col, double value);
// What the target field says of `value` read from a file (none when it takes it), with the range;
// typed, a value above the range is refused by the box as too wide, and the field judges the foot
// only.
std::optional<std::string> SizingTargetRefusal(double value);

// The verdict texts and signs of the screen's result line.
inline const std::string kSizingSignOk = "≧";
inline const std::string kSizingSignNo = "＜";
inline const std::string kSizingVerdictOk = "ＯＫ";
inline const std::string kSizingVerdictNo = "ＮＯ(再設定)";

// Whether row k (1..20) has data: a land-use text, or one of its eight input values above 0.
// Zero and negative values count as empty; the row's design infiltration is not looked at.
bool SizingRowHasData(const UsuiKanbnTool& t, int k);
// The last row with data, searched from row 20 down; 0 when none has (the last-row rule).
int16_t SizingLastRowInUse(const UsuiKanbnTool& t);
// The rows with data before the first row without (the leading-row rule).
int16_t SizingLeadingRows(const UsuiKanbnTool& t);

// The calculation: KanbnRowCount by the last-row rule; the row values of rows 1..count,
// Σ(quantity × unit infiltration) rounded as Int(x × 1000 + 0.5001) / 1000; the five quantity
// totals, the total design infiltration and the total area; the intensity
// Int(Q / A / 10 × 1000 + 0.5) / 1000 in mm/hr (0 when the total area is 0, no division). Rows
// after the count get the row value 0. Returns whether the total design infiltration is not 0.
bool SizingCalculate(UsuiKanbnTool& t);

// What the stored results lack to be a result, as the message that refuses to show or print one:
// a result that is no finite number (a row's design infiltration, a total, the intensity) is none,
// told by NonFiniteResultMessage naming it; a row's design infiltration below 0, or a total of the
// areas or of the facilities' quantities below 0, is none either, told naming it (the first row,
// then the totals in the columns' order); otherwise
// "" when the total area and the total design infiltration are both above 0; else the message
// naming the missing inputs (the area of the land-use rows, the facilities' quantities with
// their unit design infiltration, or both) and asking for them.
std::string SizingMissingInput(const UsuiKanbnTool& t);

// Whether the intensity reaches the target: equality counts as reached ("≧", "ＯＫ").
bool SizingTargetReached(const UsuiKanbnTool& t);

// The result line of the screen, from the stored results: Q "/(" A "×10)=" I "(mm/hr)" sign target
// "(mm/hr)", two blanks and the verdict; the numbers formatted with their masks, not padded.
// `areaMask` is AreaFormat (the default mask when empty). "" while SizingMissingInput refuses a
// result: a calculation of no input has none to show.
std::string SizingResultLine(const UsuiKanbnTool& t, const std::string& areaMask);

// The area mask in use: AreaFormat, or the default when the settings give none.
std::string SizingAreaMask(const std::string& areaFormat);

// Empties row k: land use "", the eight input values and the row value 0.
void SizingEmptyRow(UsuiKanbnTool& t, int k);
// Empties all 20 rows and the totals and the intensity; the target and the count stay.
void SizingEmptyAll(UsuiKanbnTool& t);
// Empties the rows after KanbnRowCount (up to row 20).
void SizingEmptyRowsAfterCount(UsuiKanbnTool& t);

// Row commands at data row `row` (1..20; 0 is taken as 1). Nothing changes and false is returned
// when `row` lies after KanbnRowCount, and for an insertion when the 20 rows are all in use.
// Insert: the rows from `row` move down by one and row `row` becomes empty; the count grows by one.
// Delete: the rows after `row` move up by one, the former last row is emptied; the count shrinks.
bool SizingInsertRow(UsuiKanbnTool& t, int row);
bool SizingDeleteRow(UsuiKanbnTool& t, int row);

}  // namespace kelvo
