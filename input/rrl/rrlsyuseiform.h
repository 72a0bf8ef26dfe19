// RrlConditionsForm: the window of the modified RRL runoff-conditions screen over its controller
// RrlConditions (input/rrl/rrlsyusei.h): the curve constants, the grid of the user's (Q, S2) rows
// and the grid of the band areas, each edited through its floating box, and the graph of the S~Q
// table. A screen of the pond chain: it leaves by routes only.
#pragma once

#include <string>

#include "gui/form.h"
#include "gui/navigator.h"
#include "input/rrl/rrlsyusei.h"

namespace kelvo::gui {

class FlexGrid;

class RrlConditionsForm : public Form {
public:
    RrlConditionsForm(RrlConditions& conditions, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void layOutGrids();
    void wireGrids();
    void fillGrids();
    void moveFocusLater(const std::string& name);

    RrlConditions& rrl_;
    FlexGrid& rows_;
    FlexGrid& bands_;
};

}  // namespace kelvo::gui
