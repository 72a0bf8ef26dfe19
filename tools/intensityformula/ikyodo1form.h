// SynthMethodForm: the window of the synthesis tool's method screen (Ikyodo1) over its controller
// SynthMethodChoice (tools/intensityformula/ikyodo1.h). A screen of a chain: it leaves by routes only.
#pragma once

#include "tools/intensityformula/ikyodo1.h"
#include "gui/form.h"
#include "gui/navigator.h"

namespace kelvo::gui {

class SynthMethodForm : public Form {
public:
    // `choice` must outlive the form; the form loads it. `exit` is the chain's way out.
    SynthMethodForm(SynthMethodChoice& choice, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    SynthMethodChoice& choice_;
};

}  // namespace kelvo::gui
