// RiverOutletSheetForm: the window of the screen of the outlets under the river level over its
// controller RiverOutletSheet (input/river/kadohoryusisetu.h): the figure of the sluice formula,
// the labels of the assumed sections, the table of the facilities edited through its floating box
// and edit menu, "数値消去" and the chain's buttons. A screen of the pond chain: it leaves by routes
// only.
#pragma once

#include "gui/form.h"
#include "gui/navigator.h"
#include "input/river/kadohoryusisetu.h"

namespace kelvo::gui {

class FlexGrid;

class RiverOutletSheetForm : public Form {
public:
    RiverOutletSheetForm(RiverOutletSheet& sheet, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void layOutGrid();
    void wireGrid();
    void fillGrid();

    RiverOutletSheet& sheet_;
    FlexGrid& grid_;
};

}  // namespace kelvo::gui
