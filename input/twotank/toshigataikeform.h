// TwoTankConditionsForm: the window of the two-tank pond's conditions screen over its controller
// TwoTankConditions (input/twotank/toshigataike.h): the explanatory drawings with the weir's width
// and sill fields, the case table with its option buttons and the face-slope fields. A screen of
// the pond chain: it leaves by routes only.
#pragma once

#include <string>

#include "gui/form.h"
#include "gui/navigator.h"
#include "input/twotank/toshigataike.h"

namespace kelvo::gui {

class TwoTankConditionsForm : public Form {
public:
    TwoTankConditionsForm(TwoTankConditions& conditions, Prompt& prompt, const ScreenExit& exit,
                          QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    TwoTankConditions& c_;
};

}  // namespace kelvo::gui
