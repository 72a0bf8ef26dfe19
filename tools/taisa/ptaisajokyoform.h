// SedimentRemovalForm: the window of the planned sediment volume with yearly removal (Ptaisajokyo)
// over its controller SedimentRemoval (tools/taisa/ptaisajokyo.h): the item table with its fields,
// "計算実行", the print panel and the four ways out.
#pragma once

#include "gui/form.h"
#include "gui/navigator.h"
#include "tools/taisa/ptaisajokyo.h"

namespace kelvo::gui {

class SedimentRemovalForm : public Form {
public:
    // `screen` must outlive the form; the form loads it. `exit` is the chain's way out.
    SedimentRemovalForm(SedimentRemoval& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    SedimentRemoval& screen_;
};

}  // namespace kelvo::gui
