// RainfallConditionsForm: the window of the rainfall-conditions screen (Kouujoken) over its
// controller RainfallConditions (input/rain/kouujoken.h): the five rainfall shapes under their sketches,
// the duration, the return period, one or two intensity formulas drawn in the standard of the
// data, the listing of a formula with negative intensities, and the formula a tool handed back.
// A screen of the pond chain: it leaves by routes only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "input/rain/kouujoken.h"
#include "input/rain/rainfallform.h"
#include "gui/navigator.h"

class QShowEvent;

namespace kelvo::gui {

class RainfallConditionsForm : public RainfallForm {
public:
    // `rain` and `prompt` must outlive the form; `exit` is the chain's way out. The controller's
    // load runs here; its activation when the window is first shown.
    RainfallConditionsForm(RainfallConditions& rain, Prompt& prompt, const ScreenExit& exit,
                           QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void wireButtons();

    RainfallConditions& rain_;
};

}  // namespace kelvo::gui
