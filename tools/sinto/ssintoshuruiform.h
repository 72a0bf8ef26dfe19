// SintoKindForm: the window of the infiltration test kind screen (Ssintoshurui) over its controller
// (tools/sinto/ssintoshurui.h): the test kind, the way a15 is obtained with its box, and the ways
// on. It leaves by routes only.
#pragma once

#include "gui/form.h"
#include "gui/navigator.h"
#include "tools/sinto/ssintoshurui.h"

namespace kelvo::gui {

class SintoKindForm : public Form {
public:
    // `choice` and `prompt` must outlive the form; `exit` is the chain's way out. Loads the screen.
    SintoKindForm(SintoKindChoice& choice, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    SintoKindChoice& choice_;
};

}  // namespace kelvo::gui
