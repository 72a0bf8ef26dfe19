// KanbenKindForm: the window of the simplified method's kind screen (Gkanshurui) over its
// controller KanbenKindChoice (tools/kanben/gkanshurui.h). A screen of the chain: it leaves by routes
// only. Every option acts on its click, whether the mouse or the keyboard chose it.
#pragma once

#include "gui/form.h"
#include "gui/navigator.h"
#include "tools/kanben/gkanshurui.h"

namespace kelvo::gui {

class KanbenKindForm : public Form {
public:
    // `choice` must outlive the form; the form loads it. `exit` is the chain's way out.
    KanbenKindForm(KanbenKindChoice& choice, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    KanbenKindChoice& choice_;
};

}  // namespace kelvo::gui
