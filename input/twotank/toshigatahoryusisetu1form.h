// TankOutletSheetForm: the window of the inflow-tank outlet sheet of a two-tank pond
// (ToshiGatahoryusisetu1) over its controller TankOutletSheet (input/twotank/toshigatahoryusisetu1.h):
// the facility count, the facility grid edited in its own cells with the kind list, the row
// commands, the individual-input sheet with the kind's panel and the sketch area, the circular
// orifice's calculation mode and the chain's buttons. A screen of the pond chain: it leaves by routes
// only.
#pragma once

#include <string>

#include "gui/form.h"
#include "gui/navigator.h"
#include "input/twotank/toshigatahoryusisetu1.h"

namespace kelvo::gui {

class FlexGrid;

class TankOutletSheetForm : public Form {
public:
    // `sheet` and `prompt` must outlive the form; `exit` is the chain's way out. The load runs here.
    TankOutletSheetForm(TankOutletSheet& sheet, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void wireTop();
    void wireGrid();
    void wireSheet();
    void wireButtons();
    void redrawGrid();
    void colourGrid();
    void showSheetPage();

    TankOutletSheet& sheet_;
    FlexGrid& grid_;
    std::string shownPage_;  // the dump of the page the sketch area shows
};

}  // namespace kelvo::gui
