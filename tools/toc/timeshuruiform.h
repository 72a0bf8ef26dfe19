// TimeshuruiForm: the window of the concentration-time tool's formula choice (Timeshurui) over its
// controller (tools/toc/timeshurui.h). It leaves by routes only.
#pragma once

#include "gui/form.h"
#include "gui/navigator.h"
#include "tools/toc/timeshurui.h"

namespace kelvo::gui {

class TimeshuruiForm : public Form {
public:
    // `choice` and `prompt` must outlive the form; `exit` is the chain's way out. Loads the screen.
    TimeshuruiForm(Timeshurui& choice, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    Timeshurui& choice_;
};

}  // namespace kelvo::gui
