// TtokrabenForm: the window of the velocity / Kraven screen (Ttokraben) over its controller
// (tools/toc/ttokraben.h), laid out and wired as both reach screens are (tools/toc/tocreachscreenform.h).
#pragma once

#include "tools/toc/tocreachscreenform.h"
#include "tools/toc/ttokraben.h"

namespace kelvo::gui {

class TtokrabenForm : public TocReachForm {
public:
    // `screen` and `prompt` must outlive the form; `exit` is the chain's way out. Loads the screen.
    TtokrabenForm(Ttokraben& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr)
        : TocReachForm(screen, prompt, exit, parent)
    {
    }
};

}  // namespace kelvo::gui
