// The rules of the regulating pond's outlet sheet of a two-tank pond ("ToshiGatahoryusisetu2"),
// without widgets: the positions and their slots, the sheet's kind list and the kind normalisation
// (NOSEIRI), the load, the redisplay (Hyoji) with its role rules, range corrections and pump check,
// the commit of an edited cell, the kind choices, cut and paste, clearing, and the check before the
// next screen. The grid's columns, masks and headings are the detailed outlet sheet's
// (input/detailedoutlet/horyusisetusintogrid.h); the slot references, the corrections, the facility
// check and the clearing of unused values are the shared sheet core (input/detailedoutlet/sheetslot.h)
// over the pond's ordinary outlet tables, with the ranges both two-tank sheets keep.
//
// Everything works on the current pond (CurStage, CurPond) and assumed section 1. The sheet fixes the
// pond's shape: N = OutletFacilityCount is 2, position 1 is the flap-gate orifice or the pump in
// slot 1, position 2 the overflow weir (kind 13, "越流堰", sill WeirCrest) in slot 2, position 3 the
// pond-HWL weir in slot 11; grid row = position + 2 under the three heading rows. Rows below the
// pond-HWL weir address no slot.
#pragma once

#include <array>
#include <cstdint>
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

inline constexpr int kPondSheetFacilities = 2;     // the flap gate or pump, and the overflow weir
inline constexpr int kPondSheetCase = 1;           // the only assumed section the sheet shows
inline constexpr int kPondHwlSlot = 11;            // slot of the pond-HWL weir
inline constexpr int kPondKindListLast = 5;        // list positions 0..5 are offered
inline constexpr int kPondOverflowIndex = 13;      // the list index standing for the overflow weir
inline constexpr float kPondHwlWeirBL = 10.0f;     // m, the pond-HWL weir's width when 0
inline constexpr float kPondHwlWeirDL = 9.9f;      // m, its height when 0
inline constexpr float kPondHwlDLLimit = 10.0f;    // m, a rectangular orifice's height there from here up gets 9.9

// ---- texts

inline constexpr std::string_view kPondSheetSection = "２．調節池の条件";
inline constexpr std::string_view kPondOneFacility =
    "放流施設数はプラップゲート(オリフィス)またはポンプの１施設のみ可､越流堰は自動設定";
inline constexpr std::string_view kPondFacilityPrefix = "施設-";
inline constexpr std::string_view kPondOverflowName = "越流堰";
inline constexpr std::string_view kPondHwlName = "池HWL";
inline constexpr std::string_view kPondPumpStop = "ポンプ停止水位≧ポンプ敷高です。ポンプ敷高に変更します";
inline constexpr std::string_view kPondKindRefused = "選択できません";
inline constexpr std::string_view kPondKindRefusedFirst = "選択できません\r\n矩形堰･台形堰以外を選択";
inline constexpr std::string_view kPondKindRefusedOrifice = "選択できません\r\n穴無底･矩形堰･台形堰以外を選択";
inline constexpr std::string_view kPondKindRefusedHwl = "選択できません\r\n矩形堰か台形堰を選択";
inline constexpr std::string_view kPondMieWithoutFormula = "三重県流量公式基準を選択";
inline constexpr std::string_view kPondMieCircular = "三重県基準は円形オリフィス\r\nには対応していません";
inline constexpr std::string_view kPondFaultTail = " に入力不備あり";
inline constexpr std::string_view kPondClearQuestion = "調節池の放流施設の数値を消去します\r\nよろしいですか";
inline constexpr std::string_view kPondPumpQoMessage = "ポンプ仕事量Qo≧0の範囲の数値を入力のこと";
inline constexpr std::array<std::string_view, 2> kPondInfilFaces = {"側面･底面浸透", "底面浸透"};

// ---- positions and slots

// The current pond's facility count N as stored.
int PondFacilityCount(const Model& m);
// The slot of position `pos` (1..n + 1) with n facilities: pos, or 11 for the pond-HWL weir.
inline int PondSlotOfPosition(int pos, int n) { return pos <= n ? pos : kPondHwlSlot; }
// The default name of position `pos` with n facilities ("施設-p", "越流堰", "池HWL").
std::string PondDefaultName(int pos, int n);

// ---- the kind list

struct PondKind {
    std::string_view text;
    int16_t code;
};
// List positions 0..5: the orifice raised after the rain, the flap gate's rectangular and circular
// orifices, the pump, the rectangular and trapezoidal weirs of the pond's HWL.
const std::array<PondKind, kPondKindListLast + 1>& PondKinds();
// NOSEIRIMOTO's inverse: the list index of kind `code` (13 for the overflow weir); nullopt for a kind
// the list lacks.
std::optional<int> PondKindIndex(int code);
// The kind code of list index `index` (0..5, 13); 0 for any other index.
int16_t PondKindOfIndex(int index);
// The entries offered (from index 1 − OrificeRaiseRule to 5), in order.
std::vector<std::string> PondKindItems(const Model& m);
// The first list index offered: 1 − OrificeRaiseRule.
int PondFirstKindIndex(const Model& m);
// The caption of kind `code` in grid column 3: the list's entry, "" for 13, the detailed sheet's caption
// for a kind this list lacks (shown, never offered), "" for a code outside 0..13.
std::string PondKindCaption(int code);
// NOSEIRI: a pond-HWL weir of kind 1 or less becomes 8 (stored); returns the list index of the slot's
// kind, nullopt for a kind the list lacks (the caller keeps its index).
std::optional<int> PondNormaliseKind(Model& m, int slot);

// ---- the load

// The load's model steps: N = 2 and SectionCaseCount = 1, the pond-HWL weir's width and height their
// defaults where 0, empty names of positions 1..3 their defaults. Returns true when a stored count
// above 2 was lowered (the facilities beyond the first are no longer shown).
bool LoadPondSheet(Model& m);

// ---- the redisplay

// Hyoji for one position: the clean-up of a former overflow weir (only on a slot that still carries
// kind 13 or its name, where a sill equal to the crest is cleared too), the default name, the role
// rules (the overflow weir follows WeirCrest; the pond-HWL weir of kind 1 or less becomes 8; without
// the after-rain rule kind 0 becomes 1), the range corrections, the pump's stop level raised to its
// sill with `prompt`'s message, then the texts of columns 1..35 (index 0 unused). Positions outside
// 1..N+1 give nullopt.
using PondRowTexts = std::array<std::string, kSintoGridCols>;
std::optional<PondRowTexts> PondDrawPosition(Model& m, int pos, Prompt& prompt);

// ---- editing a cell

// The range a typed value of column `col` keeps for kind `kind` and its message; nullopt where the
// sheet keeps no range (the sill, the pump's stop level).
struct PondKeptCell {
    NumericRange kept;
    std::string message;
};
std::optional<PondKeptCell> PondCellRange(int col, int kind);

// Whether cell (pos, col) takes typed or pasted values: columns 1..3 of the flap gate or pump and of
// the pond-HWL weir, and the columns of their kind when the sheet offers it. The overflow weir's row
// and the rows below the pond-HWL weir are read-only.
bool PondCellEditable(const Model& m, int pos, int col);
// The rule of a typed value of cell (pos, col) (TwoTankCellRule of the position's kind).
std::optional<GridCellRule> PondCellRule(const Model& m, int pos, int col);

struct PondCommit {
    bool stored = false;                 // false for a read-only cell or a refused value
    std::string cellText;                // what the cell shows now
    std::optional<std::string> message;  // a refusal (a kind, a range, a 三重県 code)
    bool beep = false;
};
// The end of the edit of cell (pos, col) holding `text`: a rectangular orifice's height on the
// pond-HWL slot, the clean-up of a former overflow weir, the default name, GridRow, then the store by
// column (a number only within the range the redisplay keeps for the row's kind; the 三重県 codes of
// a rectangular orifice only under their formula; the name as typed; the kind with the slot's rules,
// a caption matching no entry keeping the kind). `kindIndex` is the sheet's KindListIndex.
PondCommit PondCommitCell(Model& m, int pos, int col, std::string_view text, int& kindIndex);

// The kind at list index `index` chosen in the grid's kind column for position `pos`: the slot's
// refusal texts, or nullopt (stored).
std::optional<std::string> PondChooseKindInGrid(Model& m, int pos, int index);
// The kind at list index `index` chosen in the kind combo for position `pos`, with the fallback of a
// refusal: an ordinary position its previous kind (a weir becomes 1), the overflow weir 13, the
// pond-HWL weir its previous weir (8 after an orifice or a pump); a fallback before the first entry
// gives kind 1. `kindIndex` is updated to the kind now stored. Returns the refusal or nullopt.
std::optional<std::string> PondChooseKindInCombo(Model& m, int pos, int index, int& kindIndex);

// ---- cut and paste

// A pasted text stored into cell (pos, col) of an editable cell: numbers without a range check (the
// next redisplay puts the kind's range in order), the name as pasted, the kind by its list text (a
// text that matches no entry keeps the kind; a kind the slot refuses is not stored), the faces of a
// large facility by their text. Returns false when nothing was stored.
bool PondPasteCell(Model& m, int pos, int col, std::string_view text);
// The cut of cell (pos, col) of an editable cell: a number 0, the name empty (the redisplay gives the
// default), the kind a rectangular orifice at the flap gate (a weir keeps its kind).
void PondCutCell(Model& m, int pos, int col);
// A value of the facility at position `pos` typed into a box of the individual-input sheet, stored
// into the table behind column `col` (after the box's own range check).
void PondStoreNumber(Model& m, int pos, int col, double v);

// ---- clearing

// "数値消去" (after the question): slots 1..N and 11 of section 1, the ones the sheet shows, emptied
// (kind 1, the sills 0), then the overflow weir set again and the default names given.
void PondClearValues(Model& m);

// ---- the check before the next screen

struct PondCheck {
    bool pass = false;
    std::vector<std::string> notices;  // guideline notices in order (OK only)
    std::string refusal;               // the refusal of a failed check (with a beep)
};
// "次画面"'s check: the flap gate not below the inflow tank's orifice, the sill order, each
// facility's needed values and notices in every section, the 三重県 refusal of a circular orifice,
// the fault list; a passing check clears the values the kinds do not use. A failed check changes no
// outlet value.
PondCheck CheckPondSheet(Model& m);

}  // namespace kelvo::gui
