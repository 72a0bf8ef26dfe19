// TwoTankSheet: what the two outlet sheets of a two-tank pond (the inflow tank's, TankOutletSheet,
// and the regulating pond's, PondOutletSheet) share without widgets: the facility grid's texts and
// headings, the position shown on the individual-input sheet with its slot, the grid's click, Enter
// and edit rule, the sheet's opening, scrolling and redisplays, the facility name box, and the ways
// out both take. Each sheet gives its own rules: the slot of a position, its kind list, a row's
// texts, a cell's store and its panel.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "input/detailedoutlet/horyusisetusintogrid.h"

namespace kelvo::gui {

using TwoTankGridTexts = std::array<std::array<std::string, kSintoGridCols>, kSintoGridRows>;

class TwoTankSheet {
public:
    virtual ~TwoTankSheet() = default;

    Model& model() { return m_; }

    // --- What the controls show ---
    const ScreenState& state() const { return state_; }
    std::string caption() const { return m_.InputCaption; }
    // The facilities the grid lists before the HWL weir (the overflow weir the last of them).
    virtual int facilityCount() const = 0;
    int position() const { return pos_; }  // the grid position shown on the sheet, 1..facilityCount()+1
    int slot() const { return slot_; }      // its slot in the tables
    int kindListIndex() const { return kindIndex_; }
    bool sheetOpen() const { return state_.shown("Frame3"); }
    int scrollMax() const { return facilityCount() + 1; }
    std::vector<std::string> scaleItems() const { return {"1倍", "2倍", "3倍"}; }
    int scale() const { return scale_; }
    const TwoTankGridTexts& grid() const { return grid_; }
    // Whether the grid's texts changed since the last call.
    bool takeGridRefresh();
    // The cell the grid's cursor is sent to (grid row, column), once.
    std::optional<std::pair<int, int>> takeCursor();

    // --- Grid events (grid rows and columns) ---
    // A click on grid row `row`: a facility row opens the sheet on its position; a row below the
    // last position sends the cursor to the first cell.
    void gridClicked(int row);
    // A key (`keyCode`, 13 Enter) on cell (row, col): Enter moves one cell right, or from the last
    // column to the next row's first; the sheet follows the row reached when it holds a position,
    // which GridRow keeps. Below the last position the cursor goes to the first cell.
    void gridKey(int row, int col, int keyCode);
    // The end of the edit of cell (row, col) holding `text`: stored by the sheet's rules, a refusal
    // told (with a beep where the rules say); returns what the cell shows. Below the last position
    // nothing is stored and `text` is returned.
    std::string commitCell(int row, int col, const std::string& text);

    // --- The sheet ---
    void scrolled(int value);   // VScroll1: the position shown, while the sheet is open
    void showSheet(bool open);  // Command7 / Command6
    // The redisplay of the shown facility's row (Hyoji 2), after a field stored its value.
    void redisplayRow();
    // After a cut or a paste: every position redrawn, the shown facility followed.
    void editDone();
    // The name box: the stored name shown, and a left name stored as typed (the overflow weir keeps
    // its name), then the row redisplayed.
    std::string nameShown() const;
    void storeName(const std::string& text);

    // --- Buttons ---
    Route first() const;
    Route menu() const;

protected:
    // `names` and `sheetCase`: the facility names' table and its last index for this sheet;
    // `kindIndex`: the kind list's index before the first load.
    TwoTankSheet(Model& m, Prompt& prompt, PondTable<std::string, 2> Model::*names, int sheetCase, int kindIndex);
    // Moved, never copied: the screen registry moves each sheet into the form that shows it.
    TwoTankSheet(TwoTankSheet&&) = default;

    // --- What each sheet says ---
    // The slot of grid position `pos` (1..facilityCount()+1).
    virtual int slotOfPosition(int pos) const = 0;
    // The shown slot's kind made one the sheet offers, its list index kept (NormaliseKind).
    virtual void normalise() = 0;
    // Printerprint: the number label and the panel of the shown facility's kind.
    virtual void printerprint() = 0;
    // The texts of position `pos`'s grid row (columns 1..35); nullopt to leave the row as it is.
    virtual std::optional<SintoRowTexts> rowTexts(int pos) = 0;
    // The store of a cell's edit by the sheet's rules (the kind list index may change).
    struct CellCommit {
        std::string cellText;                // what the cell shows now
        std::optional<std::string> message;  // a refusal
        bool beep = false;
    };
    virtual CellCommit storeCell(int pos, int col, const std::string& text) = 0;

    // --- Shared steps ---
    // The load's start: position, slot and scale 1, the kind normalised.
    void startAtFirst();
    // The load's display: the grid cleared and headed, every position drawn, the kind normalised,
    // the cursor on the first cell and the panel shown.
    void showLoaded();
    // Hyoji: every position (`all`, the rows after them cleared) or the shown one drawn again.
    void hyoji(bool all);
    // Every position drawn again, the kind normalised and the panel shown.
    void redrawAll();
    // The sheet follows grid position `pos`: its slot, kind and panel, then every row drawn.
    void select(int pos);
    // The cursor sent to the first cell of the grid.
    void cursorToFirst();
    // The shapes (report::kTankShapeRect or kTankShapeCircle) in which the overflow weir's figure
    // draws the inflow tank's first orifice and the regulating pond's gate (both of section or tank
    // 1): circles only for circular orifices computed as circles.
    std::pair<int, int> weirFigureShapes() const;

    Model& m_;
    Prompt& prompt_;
    ScreenState state_;
    TwoTankGridTexts grid_;
    int pos_ = 1;
    int slot_ = 1;
    int kindIndex_;
    int scale_ = 1;
    bool gridDirty_ = false;
    std::optional<std::pair<int, int>> cursor_;

private:
    void headings();
    void drawPosition(int pos);

    PondTable<std::string, 2> Model::*names_;
    int sheetCase_;
};

}  // namespace kelvo::gui
