// The outlet-facility screen (horyusisetu) without widgets: the simple facility sheet of a pond's
// input chain. OutletSheetInput loads the current pond's facilities (layout of the network or of a
// lateral-overflow pond, defaults, the result of a tool that has just returned), runs the facility
// count, the section count and section boxes, the explanation list, the options "あり"/"なし" and
// "有"/"無", the commits of the facility grid, the row commands, clearing and the clipboard stores,
// and every way of leaving with its check. It keeps what each control shows in a ScreenState by the
// controls' old names. The facility rules themselves (row slots, cell texts, stores and checks,
// row operations, the check before the next screen) are the sheet rules' (input/outlet/outletsheet.h). The
// form (input/outlet/horyusisetuform.h) builds the controls, applies state() in its refresh, redraws the
// grid when takeGridRefresh() asks and calls one method below per user event.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/route.h"
#include "gui/headless/numericrule.h"
#include "gui/headless/screenstate.h"
#include "gui/headless/fieldrows.h"
#include "input/outlet/outletsheet.h"
#include "chains/pondchains.h"

namespace kelvo::gui {

// The window's client area (twips).
inline constexpr int kOutletSheetWidth = 12975, kOutletSheetHeight = 9390;

// The places of the count caption and field by layout (twips; the field 2 characters wide).
inline constexpr TwipsPlace kCountLabelNetworkPlace{1080, 1560, 3600, 240};
inline constexpr TwipsPlace kCountFieldNetworkPlace{4740, 1515, 420, 315};
inline constexpr TwipsPlace kCountLabelLateralPlace{1080, 1920, 3600, 240};
inline constexpr TwipsPlace kCountFieldLateralPlace{4740, 1875, 420, 315};

// --- Texts the sheet's rules do not give ------------------------------------------------------------
// "一行追加" at 10 facilities is refused with this.
inline const std::string kInsertFullMessage = "放流施設数は１０までです";

// What the form redraws in the grid after an event (the last asked since the last take).
enum class OutletGridRefresh {
    None,     // nothing
    Fill,     // rows 0..count from the model for the section shown, the rows below blank (Hyoji)
    Cleared,  // every cell emptied, the row numbers written again ("数値消去")
};

// What a commit of the floating edit box did to its cell.
struct OutletCellCommit {
    std::string text;       // what the cell shows now
    bool refused = false;   // the shape or C1 check refused the value (reset and shown, cursor stays)
};

// Hooks the registration hands in (tests pass fakes).
struct OutletSheetHooks {
    // Opens the facility-kind help window (horyusisetuDisp) for the clicked list index, modally.
    std::function<void(int listIndex)> help;
};

// The controller. Every method is one user event (or the load) and runs to its end without
// widgets; messages and beeps go to the Prompt. After each call the form applies state(), redraws
// the grid as takeGridRefresh() says, moves the grid's current cell to takeCursor() and moves the
// focus to takeFocus() when that names a control ("fa" the grid).
//
// The facility count field Text3 (OutletFacilityCount, "#0", 2 characters): fields() declares its
// row (the rule countRule(), the typed count as a 16-bit integer through countValue() /
// storeCount()) and the form binds it; a count outside 1..10 is refused by the rule (beep,
// kOutletFacilityCountRange.message) and never reaches the model, which keeps the last valid
// count. An accepted Enter: countEntered() returns where the focus goes.
class OutletSheetInput {
public:
    OutletSheetInput(Model& m, Prompt& prompt, OutletSheetHooks hooks = {});

    Model& model() { return m_; }
    const Model& model() const { return m_; }

    // --- Load ---
    // The load: CircularOrificeCalc 1, the layout, the tool's result by ReturnContext (then 0), the
    // options of a lateral-overflow pond with their Click actions, the counts at least 1, the
    // stored defaults, the count field, the section combo and boxes, section 1 shown, the generic
    // headings, the current cell at row 0, column 1.
    void load();

    // --- What the controls show ---
    const ScreenState& state() const { return state_; }
    std::string caption() const { return m_.InputCaption; }
    // Whether the lateral-overflow layout is shown (PondType 11 or 12 in the second product mode).
    bool lateral() const { return lateral_; }
    // The assumed section shown (SectionCase), 1..5.
    int section() const { return m_.SectionCase; }
    // The items of List1 and of Combo1.
    std::vector<std::string> listItems() const;
    std::vector<std::string> comboItems() const;
    // The text of grid cell (row 0..10, column 0..9) as the display shows it.
    std::string cellText(int row, int col) const;
    // The control the focus moves to after the last event, once; "" when it does not move.
    std::string takeFocus();
    // What the grid must redraw after the last events, once.
    OutletGridRefresh takeGridRefresh();
    // Where the grid's current cell moves after the last event, once; nothing when it stays.
    std::optional<OutletCell> takeCursor();
    // CheckMessage: the faulty sections found by the last "次画面" ("No1断面不備 ...").
    const std::string& checkMessage() const { return checkMessage_; }

    // --- Facility count (Text3) ---
    // The row of the field, bound by the form; its rule keeps a reference to the controller.
    FieldRows fields();
    NumericRule countRule() const;
    double countValue() const { return typedCount_; }
    void storeCount(double count);
    // An accepted Enter: section 1 shown, the grid redrawn; returns where the focus goes.
    std::string countEntered();

    // --- Sections ---
    // Combo1 Click: index 0..4 of the list; SectionCaseCount = index + 1, section 1 shown.
    void chooseSectionCount(int index);
    // A click on section box n (Label7..Label11 for 1..5): section n shown, the grid gets the focus.
    void chooseSection(int n);

    // --- Explanation list (List1 Click) ---
    void listClicked(int index);

    // --- Options of a lateral-overflow pond ---
    void chooseOutlets(bool present);          // Option1 "あり" / Option2 "なし", Click
    void chooseRiverInfluence(bool influence); // Option7 "有" / Option8 "無", Click
    // The mouse released over Option1, 2, 7 or 8: where the focus goes (takeFocus).
    void optionMouseUp(int option);

    // --- Grid ---
    // A key pressed or the mouse released on grid row `row` (0..10): GridRow.
    void gridTouched(int row);
    // Whether a cell of grid row `row` may be edited or pasted into: the facility rows and the
    // spillway row; the blank rows below the spillway are not.
    bool rowEditable(int row) const;
    // Commits the edit box's `text` into cell (row, col): stores it for the section shown, runs the
    // shape and C1 checks (a refusal beeps and shows its message) and switches the headings by the
    // row's shape; GridRow := the row slot. A cell of a blank row keeps its text and stores nothing.
    OutletCellCommit commitCell(int row, int col, const std::string& text, OutletCommitEvent event);

    // --- Row commands, clearing, clipboard ---
    void insertRow();   // "一行追加" (Command8): InsertDelete(1, 0) at GridRow
    void deleteRow();   // "一行削除" (Command9): InsertDelete(0, 1) at GridRow
    void clearValues(); // "数値消去" (Command10): every outlet value of the pond 0, no question
    // The pop-up edit menu "編集" (gui/grideditmenu.h) over the grid, cell by cell:
    // whether cell (row, col) may be cut or pasted into (columns 1..9 of the facility rows and the
    // spillway row; a paste drops what falls below it);
    bool cellWritable(int row, int col) const;
    // a cut cell's value reset for the section shown (the sill for all sections);
    void cutCell(int row, int col);
    // a pasted cell's text that OutletCellRule accepted, stored for the section shown without the
    // commit's checks or defaults;
    void pasteCell(int row, int col, const std::string& text);
    // after the cut or paste: the grid redrawn from the model (Hyoji with 0).
    void cellsChanged();

    // --- Buttons ---
    // "次画面": the check of every assumed section (its tidy-ups stay); nothing when it blocks (beep,
    // message, InputErrorShown 1, focus in Text3), else the route to the level-area-volume screen.
    std::optional<Route> next();
    Route back() const;  // "前画面": by the pond's chain
    Route first() const; // "当初": ZInput (first mode, pond chain) or FileDialog
    Route menu() const;  // "ﾒﾆｭｰ"
    Route inletTool();   // "呑口断面概略計算": the tool's zero inputs from the pond, ReturnContext 4 (kReturnFromInletTool)
    Route sintoTool();   // "浸透量計算 (m3/s)": ReturnContext 7 (kReturnFromInfilTool)

private:
    int st() const { return m_.CurStage; }
    int p() const { return m_.CurPond; }
    int count() const;
    void ask(OutletGridRefresh refresh);
    void hyoji(bool cursorHome);
    void showSectionBoxes();
    void colourSectionBoxes();
    void genericHeadings();
    void headingsForShape(int shape);
    void showGridArea(bool shown);
    void outletControls(bool present);
    void riverControls(bool influence);
    void insertDelete(bool insert);

    Model& m_;
    Prompt& prompt_;
    OutletSheetHooks hooks_;
    ScreenState state_;
    bool lateral_ = false;
    double typedCount_ = 1;
    std::string focus_;
    OutletGridRefresh refresh_ = OutletGridRefresh::None;
    std::optional<OutletCell> cursor_;
    std::string checkMessage_;
};

}  // namespace kelvo::gui
