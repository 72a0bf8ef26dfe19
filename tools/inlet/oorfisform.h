// OorfisForm: the window of the inlet-section screen (Oorfis) over its controller
// (tools/inlet/oorfis.h): the inputs, the section shape and its ratio, "計算実行" with the result
// panel, the formula and its legend, the print panel and the two ways out. It calculates each time
// it is shown and leaves by routes only.
#pragma once

#include "gui/form.h"
#include "gui/navigator.h"
#include "tools/inlet/oorfis.h"

class QShowEvent;

namespace kelvo::gui {

class OorfisForm : public Form {
public:
    // `screen` and `prompt` must outlive the form; `exit` is the chain's way out. Loads the screen.
    OorfisForm(Oorfis& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    Oorfis& screen_;
};

}  // namespace kelvo::gui
