// SintoAmountForm: the window of the design infiltration amount screen (Ssintoryo) over its
// controller (tools/sinto/ssintoryo.h): the K1 region by test kind and shape, the K2 region, the
// coefficients K3..AP, the result with "計算実行", the print panel and the ways on. It calculates
// once the window stands (so a missing input is told over it) and leaves by routes only.
#pragma once

#include <string>

#include "gui/form.h"
#include "gui/navigator.h"
#include "tools/sinto/ssintoryo.h"

class QShowEvent;

namespace kelvo::gui {

class SintoAmountForm : public Form {
public:
    // `screen` and `prompt` must outlive the form; `exit` is the chain's way out. Loads the screen.
    SintoAmountForm(SintoAmount& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void showMainIcon();

    SintoAmount& screen_;
};

}  // namespace kelvo::gui
