// SideWeirConditionsForm: the window of the side-weir conditions screen (Kelvo2Isekijoken) over its
// controller SideWeirConditions (lateral/kelvo2isekijoken.h), with the screen's explanatory figures.
// A screen of the second mode's pond chain; leaves by routes only.
#pragma once

#include <string>

#include "gui/form.h"
#include "gui/navigator.h"
#include "lateral/kelvo2isekijoken.h"

namespace kelvo::gui {

class SideWeirConditionsForm : public Form {
public:
    // `weir` and `prompt` must outlive the form; `exit` is the chain's way out. The controller's
    // load runs here.
    SideWeirConditionsForm(SideWeirConditions& weir, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void moveFocusLater(const std::string& name);

    SideWeirConditions& weir_;
};

}  // namespace kelvo::gui
