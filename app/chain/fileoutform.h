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
    // `step` and `prompt` must outlive the form; `exit` is the chain's way out; `canOpen` tells
    // whether a screen of that name can be shown (empty: every one can).
    SaveStepForm(SaveStep& step, Prompt& prompt, const ScreenExit& exit,
                 std::function<bool(const std::string&)> canOpen = {}, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void leave(const Route& route) { exit_.leave(route); }

    SaveStep& step_;
    ScreenExit exit_;
    std::function<bool(const std::string&)> canOpen_;
};

}  // namespace kelvo::gui
