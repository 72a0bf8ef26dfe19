// TdokenForm: the window of the PWRI-formula screen (Tdoken) over its controller (tools/toc/tdoken.h):
// the inputs, the result panel, the print panel and the frame's buttons. It leaves by routes only.
#pragma once

#include "gui/form.h"
#include "gui/navigator.h"
#include "tools/toc/tdoken.h"

namespace kelvo::gui {

class TdokenForm : public Form {
public:
    // `screen` and `prompt` must outlive the form; `exit` is the chain's way out. Loads the screen.
    TdokenForm(Tdoken& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    Tdoken& screen_;
};

}  // namespace kelvo::gui
