// The regulating pond's outlet sheet of a two-tank pond (ToshiGatahoryusisetu2) without widgets: it
// loads the pond's shape (one flap gate or pump, the overflow weir, the pond-HWL weir), keeps the
// grid's texts, follows the grid's current position on the individual-input sheet with its kind's
// panel, runs the kind choices, the refused row commands, clearing and every way of leaving with its
// check. What each control shows is kept in a ScreenState by the controls' old names. The rules are
// in input/twotank/toshigatahoryusisetu2grid.h; the grid's position rule and what else it shares with
// the inflow tank's sheet in input/twotank/twotanksheet.h.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chains/pondchains.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "input/detailedoutlet/horyusisetusinto.h"
#include "input/detailedoutlet/sheetfields.h"
#include "input/twotank/toshigatahoryusisetu2grid.h"
#include "input/twotank/twotanksheet.h"
#include "report/canvas/pagecanvas.h"

namespace kelvo::gui {

// The panel (frame) of each kind of the list, by list index 0..5, and its caption (a frame as the
// detailed outlet sheet describes its own).
using PondKindFrame = SintoKindFrame;
const std::array<PondKindFrame, kPondKindListLast + 1>& PondKindFrames();

// One box of a kind's panel: its old name, the label beside it and its caption, the grid column whose
// value it shows and stores (1 the sill, 2 the name), its mask, its typing limit, the message that
// refuses 0 and below ("" for a box without that check) and the box Enter goes to ("" the next button).
struct PondPanelField {
    int index;  // the kind's list index 0..5
    const char* field;
    const char* label;
    const char* caption;
    int col;
    const char* mask;
    int width;
    const char* positiveMessage;
    const char* next;
};
const std::vector<PondPanelField>& PondPanelFields();

using PondGridTexts = TwoTankGridTexts;

class PondOutletSheet : public TwoTankSheet {
public:
    PondOutletSheet(Model& m, Prompt& prompt);
    // The screen registry moves the sheet into its form: the moved sheet's unshown boxes ask it, not
    // the object it was moved from.
    PondOutletSheet(PondOutletSheet&& other);

    void load();

    // --- What the controls show ---
    // position() is SheetNo, slot() SheetFacility.
    int facilityCount() const override { return PondFacilityCount(m_); }
    std::vector<std::string> kindItems() const { return PondKindItems(m_); }
    // Combo2's entry of the shown facility; −1 for none (the overflow weir, a kind the list lacks).
    int kindComboIndex() const;
    // The kind whose headings are green (the shown facility's stored kind), −1 for none.
    int headingKind() const;

    // Printerprint's page: the sketch of the shown facility's kind at the chosen scale as a new
    // one-page document on `canvas` (nothing drawn for a kind the list lacks).
    // The page settings the drawing sets are put back afterwards: they never reach a later print.
    void drawSheetPage(report::PageCanvas& canvas);

    // --- Grid events (grid rows and columns) ---
    bool cellEditable(int row, int col) const { return PondCellEditable(m_, row - kSintoHeadRows + 1, col); }
    // The rule of a typed value of grid cell (row, col): a numeric column refuses what is not a number.
    std::optional<GridCellRule> cellRule(int row, int col) const { return PondCellRule(m_, row - kSintoHeadRows + 1, col); }

    // --- Combos ---
    void chooseKind(int entry);   // Combo2
    void chooseScale(int entry);  // Combo4

    // --- The panel's boxes ---
    // Every numeric box of the shown panels: the value of the shown facility's column, refused
    // outside the range the redisplay keeps, stored only when its text was changed, then the row
    // redisplayed.
    FieldRows fields();
    // The boxes of the panels the sheet keeps but never shows (pond bottom, infiltration pond, trench,
    // cylindrical and rectangular basins, constant-amount infiltration, large facility, influence
    // coefficients): the outlet sheet's field rules on the shown facility, with this sheet's kept
    // soil conductivity (up to 10). No panel wires them; they can never take the focus.
    FieldRows unshownFields();
    // The kinds of those panels.
    static const std::vector<int>& UnshownPanelKinds();

    // --- The edit menu ---
    void cutCell(int row, int col) { PondCutCell(m_, row - 2, col); }
    void pasteCell(int row, int col, const std::string& text) { PondPasteCell(m_, row - 2, col, text); }

    // --- Row commands: the sheet keeps one facility ---
    void insertRow();
    void deleteRow();
    void clearValues();

    // --- Buttons ---
    // "次画面": the check, then the level tables; nullopt when the check fails.
    std::optional<Route> next();
    Route back() const;
    // "呑口断面概略計算": the tool's inputs still 0 from the pond, ReturnContext 4, the tool.
    Route inletTool();

private:
    int slotOfPosition(int pos) const override { return PondSlotOfPosition(pos, facilityCount()); }
    void normalise() override;
    void printerprint() override;
    std::optional<SintoRowTexts> rowTexts(int pos) override;
    CellCommit storeCell(int pos, int col, const std::string& text) override;
    void fillDefaults(int kind);
    // The unshown boxes' rules on this sheet's shown facility (their hooks ask this object).
    SheetFields unshownOnThis();

    SheetFields unshown_;
};

}  // namespace kelvo::gui
