// RainfallConditionsForm: the window of the rainfall-conditions screen (Kouujoken) over its
// controller RainfallConditions (app/kouujoken.h): the five rainfall shapes with their sketches,
// the duration, the return period, one or two intensity formulas drawn in the standard of the
// data, the listing of a formula with negative intensities, and the tools' formula. A screen of the
// pond chain: it leaves by routes only.
#pragma once

#include "gui/form.h"
#include "gui/navigator.h"

namespace kelvo::gui {

class RainfallConditionsForm : public Form {
public:
    RainfallConditionsForm(Prompt& prompt, QWidget* parent = nullptr);

protected:
    void refresh() override;
};

}  // namespace kelvo::gui
