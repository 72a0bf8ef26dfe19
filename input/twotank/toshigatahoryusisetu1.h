// The inflow-tank outlet sheet of a two-tank pond (ToshiGatahoryusisetu1) without widgets: it loads
// the tank's facilities, keeps the grid's texts and colours, follows the grid's current position on
// the individual-input sheet, runs the facility count, the kind choices, the row commands and every
// way of leaving with its check. What each control shows is kept in a ScreenState by the controls'
// old names. The rules are in input/twotank/toshigatahoryusisetu1grid.h; the grid's position rule
// and what else it shares with the regulating pond's sheet in input/twotank/twotanksheet.h.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/headless/fieldrows.h"
#include "gui/headless/route.h"
#include "gui/headless/screenstate.h"
#include "input/detailedoutlet/horyusisetusinto.h"
#include "input/twotank/toshigatahoryusisetu1grid.h"
#include "input/twotank/twotanksheet.h"
#include "report/canvas/pagecanvas.h"

namespace kelvo::gui {

// The panel (frame) of each kind the sheet offers, by list position 0..4, and its caption (a frame
// as the detailed outlet sheet describes its own).
using TankKindFrame = SintoKindFrame;
const std::array<TankKindFrame, kTankKindListLast + 1>& TankKindFrames();

// One box of a kind's panel: its old name, the caption beside it, the grid column whose value it
// shows and stores (1 the sill, 2 the name).
struct TankPanelField {
    int listPos;  // the kind's list position 0..4
    const char* field;
    const char* label;
    const char* caption;
    int col;
};
const std::vector<TankPanelField>& TankPanelFields();

// The button Enter reaches after the last box of a panel, or when the next box is hidden.
inline const std::string kTankNextButton = "Command21";
// A circular orifice's C1 of this or more is a code of the 三重県 formula, which the circular orifice
// does not take: refused as its box is left.
inline constexpr double kTankCircMieCode = kSintoMieC1Varying;
// The circular orifice's C2 refused while it is computed as an equivalent rectangle (a weir
// coefficient); computed as a circle the small orifice's text names it.
inline constexpr std::string_view kTankCircWeirC2Message = "0.3≦堰の流量係数(C2)≦1の範囲の数値を入力のこと";

// The box after `field` in its panel, Enter's target ("" after a panel's last box: "次画面").
std::string TankNextField(std::string_view field);

using TankGridTexts = TwoTankGridTexts;

class TankOutletSheet : public TwoTankSheet {
public:
    TankOutletSheet(Model& m, Prompt& prompt);

    void load();

    // --- What the controls show ---
    // position() is SheetFacility, slot() SheetSlot.
    int facilityCount() const override { return TankFacilityCount(m_); }
    std::vector<std::string> countItems() const;  // Combo3: " 2".."10"
    std::vector<std::string> kindItems() const { return TankKindItems(m_); }
    int kindComboIndex() const;  // Combo2's entry of the shown facility; −1 when the list lacks it
    // The kind whose headings are green (the shown facility's), −1 for none.
    int headingKind() const;
    // The sketch area's hover text: the shown facility's kind.
    std::string sketchCaption() const;
    // Printerprint's page (the sheet's page, shown in the sketch area and copied by "頁コピー"): the
    // input-item page of the shown facility's kind at the chosen scale, drawn on `canvas` as a new
    // one-page document. The orifice raised after the rain and the two weirs of the tank's HWL draw
    // the single-tank facility pages; the tank's orifices and its overflow weir the two-tank pond's.
    // It never prints and writes no file.
    void drawSheetPage(report::PageCanvas& canvas);

    // --- Grid events (grid rows and columns) ---
    bool cellEditable(int row, int col) const { return TankCellEditable(m_, row - kSintoHeadRows + 1, col); }
    // The rule of a typed value of grid cell (row, col): a numeric column refuses what is not a number.
    std::optional<GridCellRule> cellRule(int row, int col) const { return TankCellRule(m_, row - kSintoHeadRows + 1, col); }

    // --- Combos, options ---
    void chooseFacilityCount(int index);  // Combo3
    void chooseKind(int index);           // Combo2
    void chooseScale(int index);          // Combo4
    void chooseCircularMode(int mode);    // Option31 / Option32

    // --- The panel's boxes ---
    // Every numeric box of every panel: the value of the shown facility's column, refused outside the
    // range the redisplay keeps (as a typed cell is), stored only when its text was changed, then the
    // row redisplayed.
    FieldRows fields();

    // --- The edit menu ---
    void cutCell(int row, int col) { TankCutCell(m_, row - 2, col); }
    void pasteCell(int row, int col, const std::string& text) { TankPasteCell(m_, row - 2, col, text); }

    // --- Row commands ---
    void insertRow();
    void deleteRow();
    void clearValues();

    // --- Buttons ---
    // "次画面": the check, then the regulating pond's sheet; nullopt when the check fails.
    std::optional<Route> next();
    Route back() const;

private:
    int slotOfPosition(int pos) const override { return TankSlotOfPosition(pos, facilityCount()); }
    void normalise() override;
    void printerprint() override;
    void fillDefaults(int kind);
    std::optional<SintoRowTexts> rowTexts(int pos) override;
    CellCommit storeCell(int pos, int col, const std::string& text) override;
    void rowCommandDone();
};

}  // namespace kelvo::gui
