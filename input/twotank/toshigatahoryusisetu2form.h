// PondOutletSheetForm: the window of the regulating pond's outlet sheet of a two-tank pond
// (ToshiGatahoryusisetu2) over its controller PondOutletSheet (input/twotank/toshigatahoryusisetu2.h):
// the header note on the pond's fixed shape, the facility grid edited in its own cells with the kind
// list, the row commands, the individual-input sheet with the kind's panel and the facility's sketch
// on a page preview, and the chain's buttons. A screen of the pond chain: it leaves by routes only.
#pragma once

#include <string>

#include "gui/form.h"
#include "gui/navigator.h"
#include "input/twotank/toshigatahoryusisetu2.h"

namespace kelvo::gui {

class FlexGrid;

class PondOutletSheetForm : public Form {
public:
    // `sheet` and `prompt` must outlive the form; `exit` is the chain's way out. The load runs here.
    PondOutletSheetForm(PondOutletSheet& sheet, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void wireGrid();
    void wireSheet();
    void wireButtons();
    void redrawGrid();
    void colourGrid();
    void showSheetPage();

    PondOutletSheet& sheet_;
    FlexGrid& grid_;
    std::string shownPage_;
};

}  // namespace kelvo::gui
