// SaveStepForm: the window of the save step "入力全データの保存" (fileout) over its controller SaveStep
// (app/chain/fileout.h). A screen of the input chains: it leaves by routes only.
#pragma once

#include <functional>
#include <string>

#include "app/chain/fileout.h"
#include "gui/form.h"
#include "gui/navigator.h"

namespace kelvo::gui {

class SaveStepForm : public Form {
public:
    // `step` and `prompt` must outlive the form; `exit` is the chain's way out.
    SaveStepForm(SaveStep& step, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    SaveStep& step_;
};

}  // namespace kelvo::gui
