// PrintStepForm: the window of the simplified method's print step (Gatomenu) over its controller
// PrintStepMenu (tools/kanben/gatomenu.h): the print panel with its labels, the cover-date button
// and the four ways out. A screen of the chain: it leaves by routes only.
#pragma once

#include "gui/form.h"
#include "gui/navigator.h"
#include "tools/kanben/gatomenu.h"

namespace kelvo::gui {

class PrintStepForm : public Form {
public:
    // `menu` must outlive the form; the form loads it. `exit` is the chain's way out.
    PrintStepForm(PrintStepMenu& menu, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    PrintStepMenu& menu_;
};

}  // namespace kelvo::gui
