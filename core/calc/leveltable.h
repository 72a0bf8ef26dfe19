// Rules of the level-area-volume screen ("hfv") over the current pond (CurStage, CurPond): the
// volume rule, the copy of the entered table to the used table, the row counts, the defaults of
// loading, the read-back of a grid, the checks of a committed cell and of "次画面", the row
// commands, the automatic table, the input-mode switch, the four fields and the clipboard stores.
//
// Two tables of the pond: the entered table (HvEntH/A/V, HvEntRowCount; grid fa) and the used table
// (HvUsedH/A/V, HvUsedRowCount; grid fb), rows from 1. Levels in m, areas in m2, volumes in m3.
// Nothing here shows anything or keeps state between calls: values go into the model, and texts,
// messages and focus targets are handed back for the screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/hvtables.h"
#include "core/model/model.h"

namespace kelvo {

class Prompt;

// Data rows of each grid and rows of each table as the screen fills them.
inline constexpr int kHvRowsMax = 100;

// Masks of the grid cells and of the four fields.
inline constexpr std::string_view kHvLevelMask = "###0.000";
inline constexpr std::string_view kHvAreaMask = "######0.000";
inline constexpr std::string_view kHvVolumeMask = "#########0.000";
inline constexpr std::string_view kHvPitAreaMask = "####0.000";         // Text2
inline constexpr std::string_view kHvSedimentVolumeMask = "#######0.000";  // Text3
inline constexpr std::string_view kHvBottomLevelMask = "###0.000";      // Text5
inline constexpr std::string_view kHvPitchMask = "#0.000";              // Text8

// Messages (lines joined by CR LF).
inline constexpr std::string_view kHvLastLevelText1 = "最後の水位は\r\n洪水吐き(HWL=";  // + crest +
inline constexpr std::string_view kHvLastLevelText2 = "m)敷高か敷高より大きいこと";
inline constexpr std::string_view kHvFirstLevelText1 = "最初の水位は\r\n下段オリフィスの敷高(";  // + sill +
inline constexpr std::string_view kHvFirstLevelText2 = "m)と\r\n同じ値を入力のこと";
inline constexpr std::string_view kHvPitAreaMessage = "桝の内面積は\r\n0または0より大きい整数値を入力のこと";
inline constexpr std::string_view kHvSedimentVolumeMessage = "堆砂量は\r\n0より大きく湛水容量より小さい数値を入力のこと";
inline constexpr std::string_view kHvBottomLevelMessage = "底の敷高は\r\n水位底より大きい数値を入力のこと";
inline constexpr std::string_view kHvPitchMessage = "計算水位ﾋﾟｯﾁは\r\n0より大きい数値を入力のこと";
inline constexpr std::string_view kHvAutoOverwriteQuestion = "入力されているデータがあります\r\n自動作成を行いますか";
inline constexpr std::string_view kHvAutoBottomNote = "池底=河川敷高にしています。最初の水位を池底に修正のこと";  // Label16
// The spillway's crest (HWL) at or below the pond's floor (the table's first level): the pond holds
// nothing below its spillway. Said by "次画面" and by the pond check before a calculation.
inline constexpr std::string_view kHvCrestAtFloorText1 = "洪水吐き(HWL=";  // + crest +
inline constexpr std::string_view kHvCrestAtFloorText2 = "m)の敷高が\r\n池の底(最初の水位=";  // + floor +
inline constexpr std::string_view kHvCrestAtFloorText3 =
    "m)より高くありません\r\n「放流施設（ｵﾘﾌｨｽ､浸透､ﾎﾟﾝﾌﾟ等）諸元の入力」画面で\r\n"
    "洪水吐きの敷高(HWL)を池の底より高くすること";
// The automatic table needs the top (the crest, HWL) above the bottom.
inline constexpr std::string_view kHvAutoNoHeightMessage = "天端(HWL)の敷高が池底より高くないため\r\n自動作成できません";

// ---- pond kind

// A lateral pond: PondType 11 or 12 in the second product mode (ProductMode 1).
bool HvLateralPond(const Model& m);
// A lateral pond without outlets: a lateral pond whose LatOutletPresent is 2.
bool HvLateralWithoutOutlets(const Model& m);

// A pond with an outlet section, neither two-tank nor lateral-overflow (PondType 11..13): the pond
// whose spillway the outlet sheet enters (OutletSill(11), OutletEntryLevel(n + 1)) over its level
// table.
bool HvSpillwayPond(const Model& m, int st, int p);
// Whether a spillway crest `crest` stands at or below the pond's floor `floor` (the level table's
// first level), both in m taken to the mm the screens enter levels to.
bool HvCrestAtFloor(double crest, double floor);
// kHvCrestAtFloorText1 + crest + kHvCrestAtFloorText2 + floor + kHvCrestAtFloorText3, the levels as
// plain numbers.
std::string HvCrestAtFloorMessage(double crest, double floor);

// ---- row counts (the volume rule and the copy: hvtables.h)

// The last filled row: the highest row, from the grid's data rows (HvGridFaRows / HvGridFbRows)
// down, whose area (HvInputMode 1) or volume (2) is above 0; 0 when none.
int16_t HvLastFilledRow(const Model& m, HvTable t);
// Re-derives the table's row count as its last filled row; keeps the count when no row is filled.
void HvRecountRows(Model& m, HvTable t);
// The model part of Hdisp (Entered) and Hdisp2 (Used) with argument k (1 or 2): with k = 2 the row
// count is re-derived (HvRecountRows); in level-and-area mode the volumes of rows 1..count are
// recomputed by the volume rule.
void HvDisplayPrepare(Model& m, HvTable t, int k);
// Text of data cell (row, col) of the table's grid, col 1..HvGridColumns: the level, the area (mode 1)
// or volume (mode 2), and in mode 1 the volume, each with its mask through FormatR.
std::string HvCellText(const Model& m, HvTable t, int row, int col);
// Data columns of the grids: 3 in level-and-area mode (level, area, computed volume), 2 in
// level-and-volume mode.
int HvGridColumns(const Model& m);

// ---- loading

// What loading shows of a tool's result (step 9 of the loading).
struct HvToolReturn {
    bool showSedimentLabel = false;  // Label34 with sedimentLabel ("####,##0")
    double sedimentLabel = 0;
    bool showRoughVolume = false;    // Label15 with roughVolume ("##,###,##0") and the button "H-F-Vの自動作成"
    double roughVolume = 0;
};
// Steps 5, 9, 10 and 11 of the loading: HvGridFaRows and HvGridFbRows (100, HvGridFbRows at least
// HvUsedRowCount); the take-over of a tool's result by ReturnContext (5: a zero SedimentVolume takes
// the planned-sediment result; 9: PrintJobKind and PrintJobSubKind 1); ReturnContext and
// KanbenFromHfv 0; the defaults of the current pond (HvInputMode 1 when not 1..2, HvEntRowCount 0
// -> 1, HvEntH(1) := lowest sill unless a lateral pond without outlets, SedimentRecalcAt 0 -> 1,
// HvRecalcPitch 0 -> 1, SedimentRecalc 0 -> 2, SedimentLevel := lowest sill when DataVersion <
// 2.225f or SedimentLevel below the sill, unless a lateral pond without outlets).
HvToolReturn HvLoadDefaults(Model& m);

// ---- grid commit (read-back and checks)

// Leading number of a cell text: Val, and also "&H" (hexadecimal) and "&O" (octal) prefixes.
double HvCellNumber(std::string_view text);
// The texts of columns 1 and 2 of one data row of a grid.
struct HvRowTexts {
    std::string level;
    std::string second;  // area (mode 1) or volume (mode 2)
};
// Read-back of a grid: rows[k - 1] are the texts of data row k (all N data rows of the grid). Every
// level of rows 1..N is stored; column 2 is read from row 1 up to the row before the first row after
// row 1 whose number is 0, which ends the table; mode 1 stores the areas and recomputes those rows'
// volumes, mode 2 stores the volumes. The row count becomes the table's length. Returns it.
int16_t HvReadBack(Model& m, HvTable t, const std::vector<HvRowTexts>& rows);

// Store of one committed cell (col 1 level, col 2 area or volume by mode); other columns store
// nothing. Returns true when a value was stored (the read-back follows).
bool HvStoreCell(Model& m, HvTable t, int row, int col, std::string_view text);

// The checks of a committed cell, on the table as it is.
enum class HvCellCheck { Passed, LevelsFalling, FirstLevel };
struct HvCellCheckResult {
    HvCellCheck check = HvCellCheck::Passed;
    bool beep = false;
    std::string message;
};
// Only when the row count is not 0: (1) levels falling (kHvLevelsFalling; beep for Used always,
// for Entered only when `committedRow` is not the table's last row); (2) first level equal to the
// lowest sill (skipped for a lateral pond without outlets; beep, kHvFirstLevelText1 + sill +
// kHvFirstLevelText2).
HvCellCheckResult HvCheckCommittedTable(const Model& m, HvTable t, int committedRow);

// ---- "次画面"

// Where the focus goes after a failed check.
enum class HvFocus {
    None,
    GridLevel,      // fa, row 1, column 1
    GridSecond,     // fa, row 1, column 2
    PitArea,        // Text2
    SedimentVolume, // Text3
    BottomLevel,    // Text5
    Pitch,          // Text8
    InputModeArea,  // Option1 "水位と水面積": the pitch check in level-and-volume input, where Text8 is hidden
    BackButton,     // Command20 "前画面": the value to change is on the outlet sheet
};
enum class HvNextCheck { Passed, FirstVolume, LastLevel, CrestAtFloor, PitArea, SedimentVolume, BottomLevel, Pitch };
struct HvNextResult {
    HvNextCheck check = HvNextCheck::Passed;
    std::string message;  // empty when passed
    HvFocus focus = HvFocus::None;
};
// Steps 1-8 of "次画面": prepares the used table (recalculation or SedimentVolume/PitArea 0),
// re-derives and trims the row counts, copies the table when SedimentRecalc is 2, and checks.
// `lastLevelShownBefore`: the previous press of "次画面" on this showing ended with the last-level
// message; only then (and with InputErrorShown set) is the last-level check passed over. An empty
// entered table (row count 0, or no row with an area or volume) always fails the last-level check,
// never passed over. A spillway pond (HvSpillwayPond) whose crest stands at or below the entered
// table's first level fails next (HvCrestAtFloorMessage, focus on "前画面"), never passed over. A failed check sets InputErrorShown to 1; passing step 4 sets it to 0. The caller beeps and shows the message. Shows nothing itself.
HvNextResult HvNextChecks(Model& m, bool lastLevelShownBefore);

// Where "次画面" goes once the checks passed.
enum class HvForward { RiverConditions, RiverOutlet, FileOut, Return };
// Step 9 without the navigation flags: the target by RiverConditions, JobKind, the lateral pond's
// LatOutletPresent and RiverHeadFormula; before FileOut of a lateral pond the conduit defaults are
// applied (HvConduitDefaults).
HvForward HvForwardTarget(Model& m);
// The same target, told without applying anything.
HvForward HvForwardOf(const Model& m);
// Conduit defaults of a lateral pond: for facilities 1..OutletFacilityCount and sections
// 1..SectionCaseCount of kinds 0, 1, 2, 7, 8, a zero OutletOrificeLen becomes 5 m, a zero
// OutletEntryLoss 0.5 and a zero OutletRoughness 0.025.
void HvConduitDefaults(Model& m);

// ---- row commands

// InsertDelete on the entered table at `selRow` (HvSelRow; 0 is taken as 1 and stored back).
// Insert puts an empty row at selRow and moves the rows below down; delete removes it. Then the model
// part of Hdisp 1. Returns false and changes nothing (apart from selRow 0 -> 1) when selRow lies
// below the table, or an insert finds 100 rows (HvGridFaRows).
bool HvInsertDelete(Model& m, int16_t& selRow, bool insert, bool del);
// "数値消去": H, A and V of rows 1..HvEntRowCount become 0; the row count and the used table stay.
void HvClearEntered(Model& m);

// "H-F-Vの自動作成": a three-row table of a pond with vertical walls from RoughVolume. Bottom and top
// are RiverBedLevel and WeirCrest for a lateral pond without outlets (showNote), else the sills of
// facility 1 and 11. Top at or below the bottom: the message kHvAutoNoHeightMessage and nothing
// changes. When data is entered (HvEntV(2) > 0 or more than one row) the Yes/No question comes
// first, and only Yes goes on. Then the rows, HvCopyEnteredToUsed and the model part of Hdisp 1.
struct HvAutoResult {
    bool built = false;
    bool showNote = false;  // Label16 shown (else hidden) when built
};
HvAutoResult HvAutoTable(Model& m, Prompt& prompt);

// ---- options and fields

// Option1/Option2: HvInputMode := mode (1 or 2). Mode 1 recomputes the entered volumes from the
// areas (rows 1..HvEntRowCount). With SedimentRecalc 1, the model part of Hdisp2 with 2.
void HvSetInputMode(Model& m, int16_t mode);
// Option4 "なし": SedimentRecalc 2, SedimentVolume and PitArea 0. ("あり" sets SedimentRecalc 1 and
// runs HfvSedimentRecalc, core/calc/sediment.h.)
void HvSedimentOff(Model& m);

// The four fields.
enum class HvField { PitArea, SedimentVolume, BottomLevel, Pitch };  // Text2, Text3, Text5, Text8
struct HvFieldRule {
    std::string_view control;  // "Text2" ...
    std::string_view mask;
    int maxLength;
    std::string_view message;
    bool beep;
};
HvFieldRule HvFieldRuleOf(HvField f);
// The stored value of the field, and storing a read value (Text8 in single precision).
double HvFieldValue(const Model& m, HvField f);
void HvStoreField(Model& m, HvField f, double value);
// The check of the stored value.
bool HvFieldValid(const Model& m, HvField f);
// Leaving with an invalid value shows the message: Text2 always; Text3 and Text8 only while
// InputErrorShown is 0; Text5 while it is 0, and always for a lateral pond without outlets.
bool HvFieldMessageOnLeave(const Model& m, HvField f);
// Leaving runs HfvSedimentRecalc: Text2 when valid; Text3 when valid or InputErrorShown is set.
bool HvFieldRecalcOnLeave(const Model& m, HvField f);

// ---- clipboard stores (grid number 1 = Entered, 2 = Used)

// A block may start at data row 1 and column 1 (fixed row 0 and column 0).
bool HvBlockStartValid(int col, int row);
// Cut: the model fields behind the block's cells become 0 (col 1 level, col 2 area or volume by
// mode; col 3 has none), then the model part of the redraw (HvDisplayPrepare with 2).
void HvCutCells(Model& m, HvTable t, int c1, int c2, int r1, int r2);
// Paste of one written cell: its text stored into the field behind its column (leading number);
// columns without a field store nothing. The caller redraws after the block (HvDisplayPrepare 2).
void HvPasteStore(Model& m, HvTable t, int row, int col, std::string_view text);

}  // namespace kelvo
