// The rules of the detailed outlet and infiltration facility sheet ("horyusisetuSinto"), without
// widgets: the facility-kind and face lists, the 36 grid columns with the table and kinds behind
// each, the redisplay with its range corrections, the heading colours, the commit of an edited
// cell, the kind choice with its slot rules, the row commands, cut and paste, and the check before
// the next screen. The controller (input/detailedoutlet/horyusisetusinto.h) shows what these hand back.
//
// Everything works on the current pond (CurStage, CurPond) and the section shown (SectionCase).
// Rows are counted as on the sheet: facility rows 1..n (n = OutletFacilityCount) use slots 1..n,
// row n + 1 is the spillway in slot 11; grid row = row + 2 under the three heading rows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/model.h"
#include "gui/headless/gridcellrule.h"
#include "gui/headless/gridclipboard.h"
#include "input/detailedoutlet/sintocolumns.h"

namespace kelvo::gui {

// ---- texts

inline constexpr std::string_view kSintoSheetTitle = "放流施設（ｵﾘﾌｨｽ､浸透､ﾎﾟﾝﾌﾟ等）諸元の入力";
inline constexpr std::string_view kSintoFacilityPrefix = "施設-";
inline constexpr std::string_view kSintoSpillwayName = "洪水吐";
inline constexpr std::string_view kSintoKindRefusedSlot1 = "選択できません\r\n矩形堰･台形堰以外を選択";
inline constexpr std::string_view kSintoKindRefusedFacility = "選択できません\r\n穴無底･矩形堰･台形堰以外を選択";
inline constexpr std::string_view kSintoKindRefusedSpillway = "選択できません\r\n矩形堰か台形堰を選択";
inline constexpr std::string_view kSintoMieWithoutFormula = "三重県流量公式基準を選択";
inline constexpr std::string_view kSintoMieCircular = "三重県基準は円形オリフィスには対応していません";
inline constexpr std::string_view kSintoSillOrder = "敷高の設定が間違ってします";
inline constexpr std::string_view kSintoFaultTail = " に入力不備あり";
inline constexpr std::string_view kSintoInsertFull = "放流施設数は１０までです";
inline constexpr std::string_view kSintoDeleteOnly = "放流施設が１つのときは削除できません";
inline constexpr std::string_view kSintoClearQuestion = "全ての仮定断面の放流施設の数値を消去します\r\nよろしいですか";
inline constexpr std::string_view kSintoModeQuestion =
    "円形オリフィスの計算方法は全ての調節池に共通です\r\n他の調節池の円形オリフィスの計算方法も変わります\r\nよろしいですか";
inline constexpr std::string_view kSintoC2Weir = "堰の流量係数(C2) 　　　　　　              一般にC2=1.8";
inline constexpr std::string_view kSintoC2Small = "微小ｵﾘﾌｨｽの流量係数(C2)                一般にC2=0.6";

// ---- rows and slots

// The current pond's facility count limited to 0..10.
int SintoFacilityCount(const Model& m);
// The slot of sheet row `rowNo` (1..n + 1) with n facilities: rowNo, or 11 for the spillway row.
int SintoSlotOfRow(int rowNo, int n);
// Whether sheet row `rowNo` is a facility row or the spillway row.
inline bool SintoRowInUse(int rowNo, int n) { return rowNo >= 1 && rowNo <= n + 1; }

// ---- lists

// The kind list: position 0..12, its text and kind code.
struct SintoKind {
    std::string_view text;
    int16_t code;
};
const std::array<SintoKind, kSintoKindCount>& SintoKinds();
// The list position of kind `code` 0..12; nullopt for any other code.
std::optional<int> SintoKindPosition(int code);
// The position of the first and last entry offered: lateral ponds 1..6, else 1..12 (0..12 with the
// raised-orifice rule).
int SintoKindFirst(const Model& m);
int SintoKindLast(const Model& m);
// The entries offered, in order.
std::vector<std::string> SintoKindItems(const Model& m);
// The position whose text equals `text` exactly among 0..SintoKindLast; nullopt when none.
std::optional<int> SintoKindOfText(const Model& m, std::string_view text);

// The face list (OutletInfilPos 1..5 in this order) and how many of them kind `kind` offers (5 for
// the trench, 3 for the basins and the large facility, 0 for other kinds).
const std::array<std::string_view, kSintoFaceCount>& SintoFaces();
int SintoFacesOffered(int kind);

// ---- reading and writing values

// The value of table `t` at (slot, section) of the current pond as a number (the sill without the
// section); 0 for a text or no table.
double SintoValue(const Model& m, SintoTable t, int slot, int sec);
// Stores `v` into table `t` with the table's precision (singles rounded to the nearest single,
// limited to the single range; faces and kinds rounded half to even).
void SintoStore(Model& m, SintoTable t, int slot, int sec, double v);

// ---- the load

// The load's model steps: CircularOrificeCalc from its default when 0, forced to 1 under the river
// level's influence (returns whether it was forced: the options are then disabled); counts 0 become
// 1; the spillway of sections 1..SectionCaseCount gets 10.0 × 9.9 where 0; section 1's empty names
// their defaults; SectionCase 1.
bool LoadSintoSheet(Model& m);
// Default names of section `sec` for rows 1..n + 1 where empty.
void SintoDefaultNames(Model& m, int sec);

// NOSEIRI: the stored kind of (slot, sec) normalised (a spillway of kind 1 or less becomes 8; kind 0
// becomes 1 without the raised-orifice rule; both stored) and its list position; nullopt for a kind
// the list lacks (the caller keeps its position).
std::optional<int> SintoNormaliseKind(Model& m, int slot, int sec);

// ---- the redisplay

// The texts of columns 1..35 of sheet row `rowNo` (index 0 unused) after the row's default name,
// kind corrections and range corrections are written into the model; nullopt for a kind outside
// 0..12 (the row keeps what it showed). The circular orifice's C2 is kept in the range of the
// pond's mode: 1..3 (else 1.8) as a weir coefficient, (0, 1] (else 0.6) as a small orifice's.
using SintoRowTexts = std::array<std::string, kSintoGridCols>;
std::optional<SintoRowTexts> SintoDrawRow(Model& m, int rowNo);

// facolor's heading colours: whether the heading of column `col` is green for kind `kind`.
inline bool SintoHeadingGreen(int col, int kind) { return col >= 1 && SintoColumnOfKind(col, kind); }

// ---- editing a cell

struct SintoCommit {
    bool stored = false;                 // false for a row not in use or a read-only cell
    std::string cellText;                // what the cell shows now
    std::optional<std::string> refusal;  // a refused kind or a 三重県 code (the caller beeps for the code)
    bool beep = false;
};
// Whether cell (rowNo, col) takes typed or pasted values: columns 1..35 of a row in use whose kind
// uses the column (cells of other columns are read-only).
bool SintoCellEditable(const Model& m, int rowNo, int col);
// The after-edit of cell (rowNo, col) holding `text`: the spillway's height default in every
// section, the row's default name, GridRow, then the store by column (numbers with the column's
// precision and mask, the C1 code check, the name with the previous section's name for an empty
// one, the kind with its slot rules, the faces by their text).
SintoCommit SintoCommitCell(Model& m, int rowNo, int col, std::string_view text);
// The rule a typed value of cell (rowNo, col) goes through before SintoCommitCell: for a numeric
// column the kind of the row uses, the storage of its table, the cell named "No.<rowNo> <heading's
// first word>" ("No.1 敷高(m)"); nullopt for a row not in use, a column the kind does not use, and
// the name, kind and faces columns (texts).
std::optional<kelvo::gui::GridCellRule> SintoCellRule(const Model& m, int rowNo, int col);
// The rule of numeric column `col` (1 .. kSintoGridCols - 1) for a row of kind `kind` numbered `rowNo`,
// its cell named by the first word of `heading`; nullopt for the name, kind and faces columns (texts).
// The columns' kinds are the caller's to check.
std::optional<kelvo::gui::GridCellRule> SintoColumnRule(int rowNo, int col, int kind, std::string_view heading);

// The kind chosen at list position `pos` for row `rowNo` with the slot rules; the refusal message
// or nullopt (the kind is then stored).
std::optional<std::string> SintoChooseKind(Model& m, int rowNo, int pos, bool slotRules);

// ---- rows, clearing, cut and paste

enum class SintoRowResult { Done, Full, OnlyOne, Outside };
// "一行追加" / "一行削除" at GridRow (0 counts as 1): every section's values, the sill and the
// additional head move together. Insert at 10 facilities and deleting the only one are refused.
SintoRowResult SintoInsertDelete(Model& m, bool insert);
// "数値消去": every value of all slots and sections; kinds 1; then section 1's default names.
void SintoClearValues(Model& m);
// Cut of cell (rowNo, col): the value behind it when the row's kind uses the column (the kind
// becomes 1, the name empty, numbers 0).
void SintoCutCell(Model& m, int rowNo, int col);

// A paste block: the clipboard's table at grid anchor (gridRow, gridCol).
struct SintoPaste {
    bool refused = false;  // anchor or block refused: nothing changes
    int lastRow = 0;       // grid row and column of the block's bottom-right cell
    int lastCol = 0;
};
// The paste of `table` anchored at grid cell (gridRow, gridCol): refused whole when the anchor is a
// heading cell or the spillway row, or the block passes column 35 or row 13. The kind cells are
// looked up first (a text that matches no entry keeps the row's kind); then each facility or
// spillway row stores the block cells of the columns its kind uses (cells outside the block are not
// stored again). Faces outside the kind's range become 1.
SintoPaste SintoPasteTable(Model& m, const GridTabTable& table, int gridRow, int gridCol);

// ---- the check before the next screen

struct SintoCheck {
    bool pass = false;
    // Messages in order; the last of a blocked check is the refusal (with a beep), earlier ones warnings.
    std::vector<std::string> warnings;
    std::string refusal;
    std::string focus;  // where a lateral refusal puts the focus ("Combo3"); "" otherwise
};
// "次画面"'s steps A to E (the lateral pond's short check, the sill order, each section's required
// values and warnings, the fault list, the clearing of unused values).
SintoCheck CheckSintoSheet(Model& m);

// ---- leaving

// The screen "前画面" goes back to (the lateral pond's channel screen, modified RRL, recorded
// rainfall, or the rainfall screen).
std::string SintoPreviousScreen(const Model& m);
// Whether a pond other than the current one holds a circular orifice (in a row in use).
bool OtherPondHasCircularOrifice(const Model& m);

}  // namespace kelvo::gui
