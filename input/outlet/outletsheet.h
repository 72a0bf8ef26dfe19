// The rules of the simple outlet sheet ("horyusisetu"), without widgets: which facility slot a grid
// row shows, the grid's columns and headings, the cell texts of the redisplay, the defaults of the
// load, the facility-count check, the commit of an edited cell with its checks, the row commands
// and the clearing, the stores behind cut and paste, the check before the next screen and the
// screen "前画面" goes back to. The controller (input/outlet/horyusisetu.h) shows what these hand back.
//
// Everything works on the current pond (CurStage, CurPond). Facility slots 1..10 are the
// facilities, slot 11 the spillway; sections (assumed outlet sections) are 1..5. Grid rows and
// columns are counted from 0: column 0 is the fixed row-number column, columns 1..9 the values.
// With n facilities, grid row r shows facility r + 1 while r < n, row n shows the spillway, and the
// rows below it are blank and not editable (typing or pasting there never reaches the spillway).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "gui/headless/gridcellrule.h"

namespace kelvo::gui {

// ---- constants

inline constexpr int kOutletGridRows = 11;  // rows 0..10: up to 10 facilities and the spillway
inline constexpr int kOutletGridCols = 10;  // column 0 the row number, 1..9 the values
inline constexpr int kSpillwaySlot = 11;
inline constexpr int kMaxFacilities = 10;
inline constexpr int kOutletWindowHeight = 9720;  // twips, set on every activation

// Defaults of the load and of a commit.
inline constexpr double kDefaultOrificeC1 = 0.6;     // C1 of kinds 0..2 when 0; also the reset of a refused C1
inline constexpr float kDefaultWeirC2 = 1.8f;        // C2 of kinds 0..2 when 0
inline constexpr float kSpillwayDefaultBL = 10.0f;   // spillway width when 0
inline constexpr float kSpillwayDefaultDL = 9.9f;    // spillway height when 0 (and, for a rectangular spillway, 10 or more)
inline constexpr float kSpillwayHeightLimit = 10.0f; // a rectangular spillway's height from here up becomes 9.9
inline constexpr int16_t kRefusedShapeReset = 1;     // shape after a refused code
// The 三重県 flow formula's codes in C1: "C1=0.85固定" and "hi/aによりC1が変化".
inline constexpr double kMieC1Fixed = 9.9;
inline constexpr double kMieC1Varying = 9.0;

// ---- texts

inline constexpr std::string_view kOutletSheetTitle = "放流施設（ｵﾘﾌｨｽ､浸透､ﾎﾟﾝﾌﾟ等）諸元の入力";
inline constexpr std::string_view kFacilityNamePrefix = "施設-";  // + the facility number: "施設-3"
inline constexpr std::string_view kSpillwayName = "洪水吐";
inline constexpr std::string_view kNameColumnNote = "(最下段から入力)";
// Shape legends: Label26 (network layout), Label53 (lateral-overflow layout).
inline constexpr std::string_view kShapeLegendNetwork =
    "仮定断面　施設（１．矩形　２．円形　３．浸透(-定量差引ﾓﾃﾞﾙ)　               ４．ﾎﾞﾝﾌﾟ　5．浸透ﾄﾚﾝﾁ(貯留浸透ﾓﾃﾞﾙ)　６．穴無底 ７．台形）";
inline constexpr std::string_view kShapeLegendLateral = "仮定断面　施設（１．矩形　２．円形　４．ﾎﾞﾝﾌﾟ　６．穴無底）";
// Label2, the count field's caption by layout.
inline constexpr std::string_view kCountCaptionNetwork = "１．放流施設数(1～10､含同敷高施設)";
inline constexpr std::string_view kCountCaptionLateral = "放流施設数(1～10､含同敷高施設)";
// Tool results shown on the load after the tool returns (Label34, Label36).
inline constexpr std::string_view kInletVerticalMark = "縦";
inline constexpr std::string_view kInletHorizontalMark = "横";
inline constexpr std::string_view kInletDiameterMark = "φ";

// The facility-count message is kOutletFacilityCountRange.message ("放流施設数は\r\n１～１0の整数値を入力のこと").
// The C1 message is kMieCodeWithoutFormula ("三重県流量公式基準を選択"), both in core/model/outlettables.h.

// Shape check, by the city standard (OrificeRaiseRule != 0) and the pond (lateral-overflow or not);
// a refusal on LeaveCell and on GotFocus lays the lines out differently without the standard.
inline constexpr std::string_view kShapeRuleLateral = "呑口形状は\r\n０,１,２,４,６の整数値を入力のこと";
inline constexpr std::string_view kShapeRuleNetwork = "呑口形状は\r\n０～７の整数値を入力のこと";
inline constexpr std::string_view kShapeLateralOnLeave = "呑口形状は１,２,４,６の整数値\r\n0を入力したい場合は静岡県榊野市基準を選択";
inline constexpr std::string_view kShapeLateralOnFocus = "呑口形状は\r\n１,２,４,６の整数値\r\n0を入力したい場合は静岡県榊野市基準を選択";
inline constexpr std::string_view kShapeNetworkOnLeave = "呑口形状は１～７の整数値\r\n0を入力したい場合は静岡県榊野市基準を選択";
inline constexpr std::string_view kShapeNetworkOnFocus = "呑口形状は\r\n１～７の整数値\r\n0を入力したい場合は静岡県榊野市基準を選択";

// Check before the next screen.
inline constexpr std::string_view kLateralHwlMessage = "HWLは\r\n河道条件等の入力で入力したHWLと同じにすること";
inline constexpr std::string_view kLateralOrificeMessage = "オリフィス敷高は\r\n河道敷高より大きくないと放流できません";
// Notes of the eight tests, appended in test order; test 8 by the failing row's kind.
inline constexpr std::string_view kNoteSill = "敷高:× ";
inline constexpr std::string_view kNoteShape = "形状:× ";
inline constexpr std::string_view kNoteWidth = "幅･径:× ";
inline constexpr std::string_view kNoteHeight = "高さ､Wm､停止敷高:× ";
inline constexpr std::string_view kNoteC1 = "C1,Qo:× ";
inline constexpr std::string_view kNoteC2 = "C2､a:× ";
inline constexpr std::string_view kNoteLength = "全長Lm:× ";
inline constexpr std::string_view kNoteM2Raised = "高さ2:×";     // kind 0
inline constexpr std::string_view kNoteM2Porosity = "空隙率:× ";  // kind 5
inline constexpr std::string_view kNoteM2Slope = "法勾配m2:×";    // kind 7
// The verdict of several sections: "No" + section + "断面不備 " per faulty section.
inline constexpr std::string_view kVerdictHead = "No";
inline constexpr std::string_view kVerdictTail = "断面不備 ";

// ---- layout and row slots

// The lateral-overflow layout: PondType 11 or 12 while ProductMode is 1 (second product mode).
bool IsLateralOutletSheet(const Model& m);

// The current pond's facility count as the grid uses it: OutletFacilityCount limited to 0..10, so
// no stored value outside the tables' slots addresses them.
int SheetFacilityCount(const Model& m);

// The facility slot grid row `row` (0..10) addresses with `n` facilities: row + 1 while row < n,
// else 11 (the spillway row and the rows below it).
int RowSlot(int row, int n);
// The grid row showing slot `slot` with n facilities: slot - 1 for 1..n, n for the spillway;
// -1 for a slot the grid does not show.
int GridRowOfSlot(int slot, int n);
// Whether cell (row, col) takes typed or pasted values: columns 1..9 of rows 0..n.
bool OutletCellEditable(int row, int col, int n);
// GridRow after a key press or a mouse release on grid row `row`: row + 1 on a facility row, else
// row (n on the spillway row, above n on a blank row).
int16_t GridRowOnEvent(int row, int n);

// ---- columns and headings

// One grid column of the column table.
struct OutletColumn {
    int widthTw = 0;              // twips
    std::string_view mask;        // FormatR mask of the cell; "" for the name and row-number columns
    std::string_view heading;     // the generic heading
    bool required = false;        // heading always green (columns 1 and 3)
};
// Columns 0..9.
const std::array<OutletColumn, kOutletGridCols>& OutletColumns();

// One heading label over columns 4..9; each label keeps its colour: green (RGB 0, 255, 0) when it
// marks a required item.
struct OutletHeadingLabel {
    std::string_view name;     // control name, e.g. "Label13"
    int col = 0;               // grid column 4..9
    std::string_view caption;
    bool required = false;
};
// Every heading label of columns 4..9, "法勾配" (Label51, never shown) included.
const std::vector<OutletHeadingLabel>& OutletHeadingLabels();
// The labels shown over columns 4..9 (element 0 = column 4) for kind `shape` 0..7; every other
// heading label is hidden. nullopt for a kind outside 0..7: the headings stay as they are.
std::optional<std::array<std::string_view, 6>> OutletHeadingsForShape(int shape);
// The generic headings shown until the first commit: the plain labels Label28..Label33.
std::array<std::string_view, 6> OutletGenericHeadings();

// The items of the facility-kind list List1 (index 0..) by layout, and the first and last index
// that open the explanation window (network: 1 with the city standard, else 2, to 8; lateral: 2..5).
std::vector<std::string> OutletKindListItems(bool lateral, bool orificeRaiseRule);
std::pair<int, int> OutletHelpRange(bool lateral, bool orificeRaiseRule);

// ---- the load and the redisplay

// What the load leaves for the screen beside the model.
struct OutletSheetLoad {
    bool lateral = false;  // the lateral-overflow layout
    // Tool results (Label34, Label36, Label37): the text, or nullopt when the label is hidden.
    std::optional<std::string> label34, label36, label37;
};

// The load's model steps in their order: CircularOrificeCalc = 1; the tool result of ReturnContext
// 4 (inlet section: "縦" + FormatR(InletHeight, "#0.000") and "横" + FormatR(InletWidth, "#0.000")
// for a rectangle, "φ" + FormatR(InletHeight, "##0.000") for a circle) or 7 (infiltration amount:
// FormatR(SintoQD, "###0.000")), then ReturnContext = 0; network layout: LatOutletPresent = 0;
// lateral layout: LatOutletPresent 0 becomes 2, then the choice's effects (SelectLatOutletPresent);
// counts 0 become 1; every shape 0 becomes 1 unless OrificeRaiseRule is 1; C1 0.6 and C2 1.8 where
// 0 for kinds below 3; the spillway's width 10.0 and height 9.9 where 0 in sections
// 1..SectionCaseCount; the default names of section 1; SectionCase = 1; check flags cleared.
OutletSheetLoad LoadOutletSheet(Model& m);

// "あり" (1) or "なし" (2) of a lateral-overflow pond's outflow facilities: "あり" sets
// LatOutletPresent 1, SectionCaseCount 1 and turns a LatRiverInfluence of 0 into 1; "なし" sets
// LatOutletPresent 2, SectionCaseCount 0 and LatRiverInfluence 0. The facility data stay.
void SelectLatOutletPresent(Model& m, int16_t choice);

// Default names of section 1: facilities 1..n named "施設-k" when empty, the spillway "洪水吐".
void DefaultSectionOneNames(Model& m);

// The texts of all cells (rows 0..10, columns 0..9) of the grid.
using OutletGridTexts = std::array<std::array<std::string, kOutletGridCols>, kOutletGridRows>;

// Hyoji's model steps and texts: default names of section 1; for SectionCase above 1 every empty
// name of a shown slot takes the previous section's name; check flags cleared; then column 0 holds
// "1".."11", rows 0..n show slot RowSlot(r, n) of SectionCase with the column masks (the name as
// stored), the rows below the spillway are empty from column 1 on.
OutletGridTexts TakeOutletGridTexts(Model& m);
// The text of cell (row, col) from the model as it stands (column 0: the row number; a blank row
// or a column outside 1..9: "").
std::string OutletCellText(const Model& m, int row, int col);

// ---- the facility count

// The count field's value: the leading number of `text` rounded half to even; nullopt when it is
// not 1..10 (the caller beeps, shows kOutletFacilityCountRange.message and stores nothing).
std::optional<int16_t> CheckedFacilityCount(std::string_view text);

// ---- the rule of a typed or pasted cell

// A width or diameter below 0 (column 4); the cell is named "No.<row> <heading>".
inline constexpr std::string_view kNegativeWidthMessage = "幅・径は0以上の数値を入力してください";

// The rule of cell (row, col) for a typed edit and a paste alike (gui/headless/gridcellrule.h): the
// storage kind of the table behind the column (the sill and C1 doubles, the kind a 16-bit integer,
// the others singles); the sill within kOutletSillRange (the pond check's, with its message), the
// width or diameter of 0 or more (the ranges of each kind are the check before the next screen's). The cell is named by its row number and
// the heading its column shows for the row's kind (the generic heading for a kind without its own).
// nullopt for the name column and for a cell that takes no values.
std::optional<GridCellRule> OutletCellRule(const Model& m, int row, int col);

// ---- committing an edited cell

// The event that commits the edit box: a click elsewhere (LeaveCell) or Enter, Up, Down (the grid's
// GotFocus). The shape check words its message by it.
enum class OutletCommitEvent { LeaveCell, GotFocus };

struct OutletCommit {
    bool stored = false;    // false for column 0 and for a row that is not editable
    int slot = 0;           // the row slot written (also GridRow)
    std::string cellText;   // the cell's text after the commit
    // The message of a refusal (shape or C1): the caller beeps, shows it and keeps the cursor on
    // the cell (no heading switch, no Enter move). The value is already reset and in cellText.
    std::optional<std::string> refusal;
    // The kind whose headings the caller shows now (OutletHeadingsForShape); nullopt: leave them.
    std::optional<int> headingShape;
};

// The commit of `text` into cell (row, col) for SectionCase, in order: the rectangular spillway's
// height default in sections 1..SectionCaseCount (0 or 10 and more → 9.9); empty names of the
// section shown named; GridRow = the row slot; the store by column (numbers by the leading-number
// rule, single columns to their nearest single, the shape rounded half to even; an empty name in
// section 2..5 takes the previous section's); the shape check and the C1 check. A row below the
// spillway stores nothing.
OutletCommit CommitOutletCell(Model& m, int row, int col, std::string_view text, OutletCommitEvent event);

struct OutletCell {
    int row = 0;
    int col = 0;
    bool operator==(const OutletCell&) const = default;
};
// Enter's move after a completed commit at (row, col): columns 1..8 one right; column 9 to
// column 1 of the next row for rows 0..8; nullopt (stays) on rows 9 and 10.
std::optional<OutletCell> OutletEnterMove(int row, int col);

// ---- rows, clearing, cut and paste

// "一行追加" (insert) or "一行削除" at GridRow (0 counts as 1 and GridRow becomes 1): the sill of
// every section and the other eight values of SectionCase move. Refused (false, nothing changes):
// GridRow above the count, insert at 10 facilities, delete at none. The caller then shows the count
// and redisplays.
bool OutletInsertDelete(Model& m, bool insert);

// "数値消去": sills, names, kinds, every number and the infiltrating faces of all 11 slots and all 5
// sections become 0 or empty; the counts and the section shown stay.
void ClearOutletValues(Model& m);

// Cut: resets the values behind the cells of columns col1..col2, rows row1..row2 (corners in any
// order) at their row slots: column 1 the sill (all sections), 2 the name, 3 the kind, 4..9 their
// numbers, for SectionCase. A block that starts in column 0 is refused (nothing changes, as for
// copy and paste); rows below the spillway are left alone. The caller puts the block text on the
// clipboard before and redisplays after.
void CutOutletCells(Model& m, int col1, int col2, int row1, int row2);

// Paste of one cell: `text` stored at the row slot of `row` for SectionCase (the sill for all
// sections) as the commit reads it, without any check or default. false (nothing stored) for a
// cell that is not editable.
bool StorePastedOutletCell(Model& m, int row, int col, std::string_view text);

// Paste of split clipboard lines (line i → row + i, field j → col + j): cells beyond column 9 and
// lines below the spillway row are dropped. Returns the bottom-right cell stored (the cursor goes
// there), nullopt when nothing was stored. The caller redisplays.
std::optional<OutletCell> PasteOutletLines(Model& m, int row, int col, const std::vector<std::vector<std::string>>& lines);

// ---- the check before the next screen

struct OutletNextCheck {
    bool pass = false;
    // The message of a blocked move (the caller beeps, shows it, focuses Text3); "" when passing.
    std::string message;
    // Lateral-overflow pond "なし": the facility data were cleared and the move goes on at once.
    bool lateralCleared = false;
    std::string checkMessage;  // CheckMessage: "No1断面不備 No3断面不備 ..."
};

// "次画面"'s check, steps 1..4: the lateral-overflow steps (HWL equal to StartSectionHWL at three
// decimals; first orifice's sill not below RiverBedLevel; "なし" clears every facility value); the
// count (1..10); the eight tests with their tidy-ups over sections 1..SectionCaseCount (limited to
// 5), notes in OutletCheckNotes and flags; the verdict. InputErrorShown becomes 1 when blocked, 0
// once the count passed. The tidy-ups stay in the model also when the move is blocked.
OutletNextCheck CheckOutletSheet(Model& m);

// ---- leaving

// The screen "前画面" goes back to: Kelvo2Ikadojoken for a lateral-overflow pond of the second mode;
// jiseki for recorded rainfall (HyetoShape 5) without the modified RRL method; RRLsyusei for the
// modified RRL method (RunoffMethod 2); else Kouujoken.
std::string PreviousOutletScreen(const Model& m);

// "呑口断面概略計算" of every outlet sheet (the simple and the detailed one, the two-tank pond's
// regulating sheet): fills the inlet-section tool's inputs that are 0 from the current pond:
// InletHHL the spillway crest, InletHL facility 1's sill, InletQc AllowableQc, InletC1 and
// InletSectionShape facility 1's C1 and kind code in section 1, each as it stands. The tool takes
// a shape of 0 as the rectangle and any code but the rectangle's as the circle, and judges the
// values handed over by its boxes' ranges.
void FillInletToolInputs(Model& m);

}  // namespace kelvo::gui
