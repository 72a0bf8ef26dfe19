// TrucihaForm: the window of the Rziha screen (Truciha) over its controller (tools/toc/truciha.h),
// laid out and wired as both reach screens are (tools/toc/tocreachscreenform.h).
#pragma once

#include "tools/toc/tocreachscreenform.h"
#include "tools/toc/truciha.h"

namespace kelvo::gui {

class TrucihaForm : public TocReachForm {
public:
    // `screen` and `prompt` must outlive the form; `exit` is the chain's way out. Loads the screen.
    TrucihaForm(Truciha& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr)
        : TocReachForm(screen, prompt, exit, parent)
    {
    }
};

}  // namespace kelvo::gui
