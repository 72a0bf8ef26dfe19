// The rules of the inflow-tank outlet sheet of a two-tank pond ("ToshiGatahoryusisetu1"), without
// widgets: the positions and their slots, the sheet's kind list, the load, and the redisplay (Hyoji)
// with its role rules and range corrections. The grid's columns, masks and headings are the detailed
// outlet sheet's (input/detailedoutlet/horyusisetusintogrid.h); the corrections are its shared ones
// (input/detailedoutlet/sheetslot.h) with the tank's kept ranges.
//
// Everything works on the current pond (CurStage, CurPond) and inflow tank 1. With N facilities
// (TankOutletCount, the overflow weir included, 2..10) positions 1..N−1 are orifices in slots 1..N−1,
// position N is the overflow weir in slot N, position N+1 the tank-HWL weir in slot 11; grid row =
// position + 2 under the three heading rows.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "input/detailedoutlet/horyusisetusintogrid.h"
#include "input/detailedoutlet/sheetslot.h"

namespace kelvo::gui {

// ---- constants

inline constexpr int kTankSheetTank = 1;          // the only inflow tank the sheet edits
inline constexpr int kTankHwlSlot = 11;            // slot of the tank-HWL weir
inline constexpr int kTankMinFacilities = 2;       // an orifice and the overflow weir
inline constexpr int kTankMaxFacilities = 10;
inline constexpr int kTankKindListLast = 4;        // list positions 0..4 are offered
inline constexpr float kTankHwlWeirBL = 10.0f;     // m, the tank-HWL weir's width when 0
inline constexpr float kTankHwlWeirDL = 9.9f;      // m, its height when 0
inline constexpr int kTankLargeInfilFaces = 2;     // LenN of a large facility: 1 all faces, 2 bottom

// ---- texts

inline constexpr std::string_view kTankSheetTitle = "２槽式洪水調節池の流入槽､調節池の放流施設諸元の入力";
inline constexpr std::string_view kTankSheetSection = "１．流入槽の条件";
inline constexpr std::string_view kTankOrificePrefix = "施設-";
inline constexpr std::string_view kTankOverflowName = "越流堰";
inline constexpr std::string_view kTankHwlName = "槽HWL";
inline constexpr std::string_view kTankPumpStop = "ポンプ停止水位≧ポンプ敷高です。ポンプ敷高に変更します";
inline constexpr std::array<std::string_view, 2> kTankInfilParts = {"側面･底面浸透", "底面浸透"};

// ---- positions and slots

// The current pond's facility count N of tank 1 as stored (0 when never set).
int TankFacilityCount(const Model& m);
// The slot of position `pos` (1..n + 1) with n facilities: pos, or 11 for the tank-HWL weir.
inline int TankSlotOfPosition(int pos, int n) { return pos <= n ? pos : kTankHwlSlot; }
// The default name of position `pos` with n facilities ("施設-p", "越流堰", "槽HWL").
std::string TankDefaultName(int pos, int n);

// ---- the kind list

struct TankKind {
    std::string_view text;
    int16_t code;
};
// List positions 0..4: the raised orifice, the rectangular and circular orifices, the rectangular and
// trapezoidal weirs of the tank's HWL.
const std::array<TankKind, kTankKindListLast + 1>& TankKinds();
// The list position of kind `code`; nullopt for a kind the list lacks (13 included).
std::optional<int> TankKindPosition(int code);
// The entries offered (from position 1 − OrificeRaiseRule to 4), in order.
std::vector<std::string> TankKindItems(const Model& m);
// The caption of kind `code` in grid column 3: the list's entry, "越流堰" for 13, the detailed sheet's
// caption for a kind this list lacks, "" for a code outside 0..13.
std::string TankKindCaption(int code);

// ---- the load

// The load's model steps: TankCaseCount 1; a count of 0 becomes 2; the tank-HWL weir's width and
// height take their defaults where 0; empty names of positions 1..N+1 their defaults.
void LoadTankSheet(Model& m);

// NOSEIRI: a tank-HWL weir of kind 0 or 1 becomes 8 (stored); returns the list position of the
// slot's kind, nullopt for a kind the list lacks (the caller keeps its position).
std::optional<int> TankNormaliseKind(Model& m, int slot);

// ---- the redisplay

// What the redisplay keeps of each value on this sheet.
const SheetKeptRanges& TankKeptRanges();
// The heading of grid column `col` (0..35) on both two-tank sheets: the detailed sheet's, but for the
// infiltration pond's top area and the large facility's faces.
std::string_view TwoTankColumnHeading(int col);
// Whether column `col` (1..35) shows a value of kind `kind` on both two-tank sheets (column 33 is a
// large facility's faces: on this sheet from its LenN, on the regulating pond's from OutletInfilPos).
bool TwoTankColumnOfKind(int col, int kind);

// The rule a typed value of column `col` of position `pos` goes through on either two-tank sheet
// before the sheet stores it, for a cell that takes values (`editable`) of kind `kind`: a numeric
// column with the storage of its table (the sill and C1 double, the others single), the cell named
// "No.<pos> <heading's first word>" ("No.1 敷高(m)"); nullopt for a cell that takes no value and for
// the name, kind and faces columns (texts).
std::optional<GridCellRule> TwoTankCellRule(int pos, int col, int kind, bool editable);

// A number typed or pasted into a cell of either two-tank sheet, by the leading-number rule; 0 for
// a text that gives none that is finite.
double ReadTwoTankNumber(std::string_view text);

// The overflow weir on both two-tank sheets. A slot that was the overflow weir (kind 13 or the name
// "越流堰") gives up the weir's values: kind 13 becomes the raised orifice, the name is emptied and a
// sill equal to the crest `crest` (both taken as singles) is cleared; a facility merely set at the
// crest keeps its sill. Any other slot is left as it is.
void ClearFormerOverflowWeir(SheetSlot s, float crest);
// The overflow weir's automatic values: kind 13, the name "越流堰" and the crest `crest` as its sill
// (a sill that equals it as a single is kept).
void SetOverflowWeir(SheetSlot s, float crest);

// Hyoji for one position: the clean-up of a former overflow weir (only on a slot that still carries
// kind 13 or its name, where a sill equal to the crest is cleared too), the default name, the role
// rules (the overflow weir follows WeirCrest), the range corrections, then the texts of columns 1..35
// (index 0 unused). A pump whose sill lies above its stop level is told through `prompt` and its stop
// level raised to the sill. Positions outside 1..N+1 give nullopt.
using TankRowTexts = std::array<std::string, kSintoGridCols>;
std::optional<TankRowTexts> TankDrawPosition(Model& m, int pos, Prompt& prompt);

}  // namespace kelvo::gui

namespace kelvo::gui {

// ---- editing a cell

inline constexpr std::string_view kTankKindRefused = "選択できません";
inline constexpr std::string_view kTankKindRefusedFirst = "選択できません\r\n矩形堰･台形堰以外を選択";
inline constexpr std::string_view kTankKindRefusedOrifice = "選択できません\r\n穴無底･矩形堰･台形堰以外を選択";
inline constexpr std::string_view kTankKindRefusedHwl = "選択できません\r\n矩形堰か台形堰を選択";
inline constexpr std::string_view kTankMieWithoutFormula = "三重県流量公式基準を選択";
inline constexpr std::string_view kTankHwlEditName = "槽天端";  // the tank-HWL weir's name after a stored edit

// The range a typed value of column `col` keeps for kind `kind` (a value outside it is refused with
// `message`); nullopt where the sheet keeps no range of its own.
struct TankKeptCell {
    const SheetKeptRange* kept;
    std::string_view message;
};
std::optional<TankKeptCell> TankCellRange(int col, int kind);

// Whether cell (pos, col) takes typed or pasted values: columns 1..35 of an orifice or the tank-HWL
// weir whose kind is one the sheet offers and uses the column. The overflow weir's row, the rows
// below the tank-HWL weir and the columns of stored kinds the sheet does not offer are read-only.
bool TankCellEditable(const Model& m, int pos, int col);
// The rule of a typed value of cell (pos, col) (TwoTankCellRule of the position's kind).
std::optional<GridCellRule> TankCellRule(const Model& m, int pos, int col);

struct TankCommit {
    bool stored = false;                 // false for a read-only cell or a refused value
    std::string cellText;                // what the cell shows now
    std::optional<std::string> message;  // a refusal (a kind, a range, a 三重県 code)
    bool beep = false;
};
// The end of the edit of cell (pos, col) holding `text`: the tank-HWL weir's height default, the
// clean-up of a former overflow weir, the default name, GridRow, then the store by column (a number
// only within the range the redisplay keeps for the row's kind; the C1 code check; the name as
// typed; the kind with the position's rules; the faces of a large facility by their text).
TankCommit TankCommitCell(Model& m, int pos, int col, std::string_view text, int& kindListIndex);

// The kind chosen at list position `listPos` (0..4) for position `pos`, with the position's rules
// of the grid's kind column; the refusal or nullopt (the kind is then stored).
std::optional<std::string> TankChooseKindInGrid(Model& m, int pos, int listPos);
// The kind chosen in the kind combo for the facility at position `pos`: on refusal "選択できません"
// and the fallback kind (an orifice its previous kind, a rectangular orifice after a weir; the
// tank-HWL weir its previous weir, else a rectangular weir; the overflow weir stays 13).
std::optional<std::string> TankChooseKindInCombo(Model& m, int pos, int listPos);

// ---- cut and paste

// A pasted text stored into cell (pos, col) of an editable cell: numbers without a range check (the
// next redisplay puts the kind's range in order), the name as pasted, the kind by its list text (a
// text that matches no entry keeps the kind; a kind the position refuses is not stored), the faces of
// a large facility by their text. Returns false when nothing was stored.
bool TankPasteCell(Model& m, int pos, int col, std::string_view text);
// Number `v` stored into the table behind column `col` of position `pos` with the table's precision
// (a box of the individual-input sheet, after its own range check).
void TankStoreNumber(Model& m, int pos, int col, double v);
// The cut of cell (pos, col) of an editable cell: a number 0, the name empty (the redisplay gives the
// default), the kind a rectangular orifice at an orifice position (a weir keeps its kind).
void TankCutCell(Model& m, int pos, int col);

// ---- rows and clearing

inline constexpr std::string_view kTankInsertFull = "放流施設数は１０までです";
inline constexpr std::string_view kTankDeleteLast = "放流施設数(越流堰を含む)は２より少なくできません";
inline constexpr std::string_view kTankClearQuestion = "流入槽の放流施設の数値を消去します\r\nよろしいですか";

enum class TankRowResult { Done, Full, AtLeastTwo, Outside };
// "一行追加" / "一行削除" at GridRow (0 counts as 1): the slots from there move up or down whole; the
// tank-HWL weir's slot 11 never moves. Insert at 10 facilities and delete at 2 are refused; a delete
// at the tank-HWL weir deletes nothing (Outside), as does any command beyond it.
TankRowResult TankInsertDelete(Model& m, bool insert);
// "数値消去" (after the question): every slot 1..11 of tank 1 emptied (kind 1), the count kept, the
// overflow weir set again and the default names given.
void TankClearValues(Model& m);

// ---- the check before the next screen

inline constexpr std::string_view kTankMieCircular = "三重県基準は円形オリフィスには\r\n対応していません";
inline constexpr std::string_view kTankFaultTail = " に入力不備あり";

struct TankCheck {
    bool pass = false;
    std::vector<std::string> notices;  // guideline notices in order (OK only)
    std::string refusal;               // the refusal of a failed check (with a beep)
};
// "次画面"'s check: the sill order, each facility's needed values and notices, the 三重県 refusal of a
// circular orifice, the fault list; a passing check clears the values the kinds do not use.
TankCheck CheckTankSheet(Model& m);

}  // namespace kelvo::gui
