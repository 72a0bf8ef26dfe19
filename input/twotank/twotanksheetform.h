// TwoTankSheetForm: the window part both outlet sheets of a two-tank pond share, over the sheet's
// controller (TankOutletSheet or PondOutletSheet, both a TwoTankSheet: input/twotank/twotanksheet.h):
// the facility grid edited in its own cells with the kind list, the panels' name boxes, the kind and
// scale lists, the scroll bar, the sketch area with "頁コピー", the row commands and the chain's
// buttons, and the refresh of all these. Each sheet's window builds its own control table, wires the
// controls only it has and shows them in refreshOwn.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gui/form.h"
#include "gui/navigator.h"

namespace kelvo::gui {

class FlexGrid;

// A panel's name box and the box Enter moves on to ("" for none: the next button).
struct TwoTankNameBox {
    std::string field;
    std::string next;
};

// What the shared part needs to know of a sheet's window.
struct TwoTankSheetLook {
    std::string screen;  // the window's name (its screen's)
    // Builds the window's controls; `scrollBar` makes its ControlKind::Custom row VScroll1.
    std::function<void(FormCore& form, const FormCore::ControlFactory& scrollBar)> build;
    std::vector<TwoTankNameBox> names;
    std::string nextScreen;  // where "次画面" leads
};

template <class Sheet>
class TwoTankSheetForm : public Form {
protected:
    // Builds the window as `look` says and wires the shared controls. `sheet` and `prompt` must
    // outlive the form; `exit` is the chain's way out.
    TwoTankSheetForm(Sheet& sheet, Prompt& prompt, const ScreenExit& exit, TwoTankSheetLook look, QWidget* parent);

    // The end of a sheet window's constructor, once it has wired its own controls: the load, the
    // lists filled (`ownLists` first, then the kind list, also the grid's, and the scale list), the
    // first refresh, the window centred.
    using ComboList = std::pair<const char*, std::vector<std::string>>;
    void start(const std::vector<ComboList>& ownLists = {});

    // The controls only this sheet's window has, shown after the state and the kind list's entry.
    virtual void refreshOwn() {}

    Sheet& sheet_;
    FlexGrid& grid_;

private:
    void refresh() final;
    void wireGrid();
    void wireSheet();
    void wireButtons();
    void colourGrid();

    TwoTankSheetLook look_;
    std::string shownPage_;  // the dump of the page the sketch area shows
};

}  // namespace kelvo::gui
