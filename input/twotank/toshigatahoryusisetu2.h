// The regulating pond's outlet sheet of a two-tank pond (ToshiGatahoryusisetu2) without widgets: it
// loads the pond's shape (one flap gate or pump, the overflow weir, the pond-HWL weir), keeps the
// grid's texts, follows the grid's current position on the individual-input sheet with its kind's
// panel, runs the kind choices, the refused row commands, clearing and every way of leaving with its
// check. What each control shows is kept in a ScreenState by the controls' old names. The rules are
// in input/twotank/toshigatahoryusisetu2grid.h.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/chain/pondchains.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "input/detailedoutlet/sheetfields.h"
#include "input/twotank/toshigatahoryusisetu2grid.h"
#include "report/canvas/pagecanvas.h"

namespace kelvo::gui {

// The panel (frame) of each kind of the list, by list index 0..5, and its caption.
struct PondKindFrame {
    const char* name;
    const char* caption;
};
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

using PondGridTexts = std::array<std::array<std::string, kSintoGridCols>, kSintoGridRows>;

class PondOutletSheet {
public:
    PondOutletSheet(Model& m, Prompt& prompt);

    Model& model() { return m_; }

    void load();

    // --- What the controls show ---
    const ScreenState& state() const { return state_; }
    std::string caption() const { return m_.InputCaption; }
    int position() const { return pos_; }   // SheetNo
    int slot() const { return slot_; }      // SheetFacility
    int kindListIndex() const { return kindIndex_; }
    int facilityCount() const { return PondFacilityCount(m_); }
    bool sheetOpen() const { return state_.shown("Frame3"); }
    int scrollMax() const { return facilityCount() + 1; }
    std::vector<std::string> kindItems() const { return PondKindItems(m_); }
    std::vector<std::string> scaleItems() const { return {"1倍", "2倍", "3倍"}; }
    int scale() const { return scale_; }
    // Combo2's entry of the shown facility; −1 for none (the overflow weir, a kind the list lacks).
    int kindComboIndex() const;
    const PondGridTexts& grid() const { return grid_; }
    // The kind whose headings are green (the shown facility's stored kind), −1 for none.
    int headingKind() const;
    bool takeGridRefresh();
    std::optional<std::pair<int, int>> takeCursor();  // grid row, column

    // Printerprint's page: the sketch of the shown facility's kind at the chosen scale as a new
    // one-page document on `canvas` (nothing drawn for a kind the list lacks).
    // The page settings the drawing sets are put back afterwards: they never reach a later print.
    void drawSheetPage(report::PageCanvas& canvas);

    // --- Grid events (grid rows and columns) ---
    void gridClicked(int row);
    void gridKey(int row, int col, int keyCode);
    bool cellEditable(int row, int col) const { return PondCellEditable(m_, row - kSintoHeadRows + 1, col); }
    std::string commitCell(int row, int col, const std::string& text);

    // --- Combos, scroll bar ---
    void chooseKind(int entry);   // Combo2
    void chooseScale(int entry);  // Combo4
    void scrolled(int value);     // VScroll1
    void showSheet(bool open);    // Command7 / Command6
    // The redisplay of the shown facility's row (Hyoji 2), after a field stored its value.
    void redisplayRow();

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
    // The name box: the stored name shown, and a left name stored as typed, then the row redisplayed.
    std::string nameShown() const;
    void storeName(const std::string& text);

    // --- The edit menu ---
    void cutCell(int row, int col) { PondCutCell(m_, row - 2, col); }
    void pasteCell(int row, int col, const std::string& text) { PondPasteCell(m_, row - 2, col, text); }
    // After a cut or a paste: every position redrawn, the shown facility followed.
    void editDone();

    // --- Row commands: the sheet keeps one facility ---
    void insertRow();
    void deleteRow();
    void clearValues();

    // --- Buttons ---
    // "次画面": the check, then the level tables; nullopt when the check fails.
    std::optional<Route> next();
    Route back() const;
    Route first() const;
    Route menu() const;

private:
    void hyoji(bool all);
    void drawPosition(int pos);
    void headings();
    void printerprint();
    void fillDefaults(int kind);
    void select(int pos);
    void normalise();

    Model& m_;
    Prompt& prompt_;
    SheetFields unshown_;
    ScreenState state_;
    PondGridTexts grid_;
    int pos_ = 1;
    int slot_ = 1;
    int kindIndex_ = 0;  // kept from one use of the sheet to the next, as the old form kept it
    int scale_ = 1;
    bool gridDirty_ = false;
    std::optional<std::pair<int, int>> cursor_;
};

}  // namespace kelvo::gui
