// The screen of the outlets under the river level without widgets (Kadohoryusisetu): when the
// sluice formula gives the outflow against the river level, each orifice or weir of the pond is a
// short conduit through the embankment, and the formula needs its length L, its entrance loss λ
// and its Manning roughness n, per facility and per assumed section. The screen lists the pond's
// facilities from the lowest (sill, name and kind read only beside the three values), gives the
// values their defaults, and keeps the chain from going on while one is missing.
// RiverOutletSheet holds the rules; RiverOutletSheetForm (input/river/kadohoryusisetuform.h) is the
// window.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/gridcellrule.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"

namespace kelvo::gui {

// --- Texts ---------------------------------------------------------------------------------------
inline const std::string kRiverOutletTitle = "河川水位の影響を受ける放流施設(ｵﾘﾌｨｽ)の諸元入力";
inline const std::string kRiverOutletMissing = "データが、未入力";
inline const std::string kRiverOutletClearQuestion =
    "河川水位の影響を受ける放流施設の諸元をすべて０にします\r\nよろしいですか";

// --- The table -----------------------------------------------------------------------------------
// 11 rows (row r shows facility r + 1), no fixed row; columns 0..3 fixed.
inline constexpr int kRiverOutletRows = 11;
inline constexpr int kRiverOutletCols = 7;
inline constexpr int kRiverOutletFixedCols = 4;
enum RiverOutletColumn : int {
    kRoColNo = 0,         // "No"
    kRoColSill = 1,       // 敷高(m)
    kRoColName = 2,       // 放流施設
    kRoColKind = 3,       // 呑口断面形
    kRoColLength = 4,     // ｵﾘﾌｨｽ長さL(m)
    kRoColEntryLoss = 5,  // 流入損失係数(λ)
    kRoColRoughness = 6,  // ｵﾘﾌｨｽ粗度係数(n)
};
// Column widths (twips), columns 0..6; the kind column holds the longest kind text whole.
inline constexpr int kRiverOutletColWidths[kRiverOutletCols] = {465, 945, 2145, 2280, 1060, 1060, 1070};
// The section labels "１".."５": Label7..Label11 for sections 1..5.
std::string RiverOutletSectionLabel(int section);

// Whether a facility of kind `kind` is a conduit through the embankment that takes L, λ and n:
// the orifices (0, 1, 2) and the weirs (7, 8).
bool TakesConduitValues(int kind);
// The text of kind `kind` in the kind column: the short one when the screen loads, the long one
// whenever it redisplays the table of a section; "" for a kind without one.
std::string RiverOutletKindText(int kind, bool longText);

// The controller: each method is one user event; messages and beeps go to the Prompt.
class RiverOutletSheet {
public:
    RiverOutletSheet(Model& m, Prompt& prompt);

    Model& model() { return m_; }
    const Model& model() const { return m_; }

    // The load: the section labels of the pond's sections shown, the conduit defaults given, section
    // 1 chosen, the table filled (short kind texts) and the cursor on L of the first facility.
    void load();
    const ScreenState& state() const { return state_; }
    std::string caption() const { return m_.InputCaption; }

    // The pond's facilities (rows of the table that hold one, 0..10) and assumed sections (0..5).
    int facilities() const;
    int sections() const;
    // The section shown and edited (SectionCase).
    int section() const { return m_.SectionCase; }

    // A section label clicked ("１".."５"): that section shown, its label green, the cursor on L of
    // the first facility. A label of a section the pond does not have does nothing.
    void chooseSection(int section);

    // --- the table ---
    // The text of cell (row 0..10, col 1..6) as the table shows it now.
    std::string cellText(int row, int col) const;
    // Whether cell (row, col) takes an edit: a value column of a facility's row. The rows below the
    // last facility take none (they stand for no facility of the sheet).
    bool editable(int row, int col) const;
    // The rule of a value cell of a facility whose kind takes the values: the pond check's range of
    // the value. nullopt for the other cells (their text is not kept).
    std::optional<GridCellRule> rule(int row, int col) const;
    // Stores the text of value cell (row, col), as a commit and a paste store it: for a kind that
    // takes the value its number, else 0. Returns what the cell shows then ("" where the kind takes
    // no value). A cell that is not editable stores nothing and shows "".
    std::string storeCell(int row, int col, const std::string& text);
    // Where Enter moves from cell (row, col): L → λ → n of the row, then L of the next row from the
    // first six rows; nullopt where the cursor stays.
    static std::optional<std::pair<int, int>> enterMove(int row, int col);
    // A cut of value cell (row, col): its value becomes 0.
    void clearCell(int row, int col);
    // After a cut or a paste: the table of the section redisplayed, the cursor left where it is.
    void cellsChanged();

    // "数値消去": after a Yes, every L, λ and n of the pond becomes 0 and the table is redisplayed.
    // Returns whether the values were cleared.
    bool clearValues();

    // --- what the form shows next (each taken once) ---
    // The table to fill again from cellText.
    bool takeGridFill() { return std::exchange(fill_, false); }
    // The cursor to place (row, col), and whether the grid takes the focus.
    std::optional<std::pair<int, int>> takeCursor() { return std::exchange(cursor_, std::nullopt); }
    bool takeGridFocus() { return std::exchange(focusGrid_, false); }

    // --- buttons ---
    std::optional<Route> next();  // "次画面": the check, then the save step
    RouteTarget nextTarget() const;
    Route back();                 // "前画面"
    RouteTarget backTarget() const;
    Route first();                // "当初"
    RouteTarget firstTarget() const;
    Route menu();                 // "ﾒﾆｭｰ"
    RouteTarget menuTarget() const;
    Route done();                 // "完了" (hidden)

private:
    int st() const { return m_.CurStage; }
    int p() const { return m_.CurPond; }
    int kindOf(int facility, int section) const;
    bool applies(int row) const;  // row's facility takes the values in the section shown
    void giveDefaults();
    void redisplay(bool cursorHome);
    void colourLabels();
    std::string valueText(int facility, int col) const;

    Model& m_;
    Prompt& prompt_;
    ScreenState state_;
    bool longTexts_ = false;
    bool fill_ = false;
    bool focusGrid_ = false;
    std::optional<std::pair<int, int>> cursor_;
};

}  // namespace kelvo::gui
