// SedimentMethodForm: the window of the planned sediment volume's method choice (Ptaisashurui) over
// its controller SedimentMethodChoice (tools/taisa/ptaisashurui.h). A screen of the chain: it
// leaves by routes only; each option acts on its click, by the mouse or the keyboard.
#pragma once

#include "gui/form.h"
#include "gui/navigator.h"
#include "tools/taisa/ptaisashurui.h"

namespace kelvo::gui {

class SedimentMethodForm : public Form {
public:
    // `choice` must outlive the form; the form loads it. `exit` is the chain's way out.
    SedimentMethodForm(SedimentMethodChoice& choice, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    SedimentMethodChoice& choice_;
};

}  // namespace kelvo::gui
