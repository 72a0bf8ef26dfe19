// GhaisuiForm: the window of the ponding-time screen (Ghaisui) over its controller
// (tools/kanben/ghaisui.h): the sketch of the storage and its orifice, the five inputs, the result
// with "計算実行", and the ways out "戻る", "当初" and "ﾒﾆｭｰ" / "Cancel". Leaves by routes only.
#pragma once

#include "gui/form.h"
#include "tools/kanben/ghaisui.h"

namespace kelvo::gui {

class GhaisuiForm : public Form {
public:
    // `screen` and `prompt` must outlive the form; `exit` is the chain's way out.
    GhaisuiForm(Ghaisui& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    Ghaisui& screen_;
};

}  // namespace kelvo::gui
