// OutletSheetForm: the window of the outlet-facility screen (horyusisetu) over its controller
// OutletSheetInput (input/outlet/horyusisetu.h): the facility count and the assumed sections, the
// explanation list, the frame of the 三重県 flow formula, the options of a lateral-overflow pond
// with the river frame and its two sketches, the facility grid edited through the floating box
// with its headings, the row commands, the tools' buttons and the chain's buttons. A screen of the
// pond chain: it leaves by routes only.
#pragma once

#include <functional>
#include <string>

#include "input/outlet/horyusisetu.h"
#include "gui/form.h"
#include "gui/navigator.h"


namespace kelvo::gui {

class FlexGrid;

class OutletSheetForm : public Form {
public:
    // `sheet` and `prompt` must outlive the form. `exit` is the chain's way out. The controller's
    // load runs here.
    OutletSheetForm(OutletSheetInput& sheet, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void wireFields();
    void wireChoices();
    void wireButtons();
    void wireGrid();
    void redrawGrid(OutletGridRefresh what);

    OutletSheetInput& sheet_;
    FlexGrid& grid_;
};

}  // namespace kelvo::gui
