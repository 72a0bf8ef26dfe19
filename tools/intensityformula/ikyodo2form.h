// UnitConversionForm: the window of the minute/hour conversion screen (Ikyodo2) over its controller
// UnitConversion (tools/intensityformula/ikyodo2.h). It leaves by routes: back to the rainfall screen or to the menu.
#pragma once

#include "tools/intensityformula/ikyodo2.h"
#include "gui/form.h"
#include "gui/navigator.h"

namespace kelvo::gui {

class UnitConversionForm : public Form {
public:
    // `conv` and `prompt` must outlive the form; `exit` is the chain's way out. Loads the screen.
    UnitConversionForm(UnitConversion& conv, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void showGrid();

    UnitConversion& conv_;
    int gridShown_ = -1;  // the controller's grid version on the grid
};

}  // namespace kelvo::gui
