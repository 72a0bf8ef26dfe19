// HydroOutputForm: the window of the hydrograph output "ハイドロファイル出力" (ksogofileout) over its
// controller HydroOutput (input/hydro/ksogofileout.h). Opened from the per-pond menu; leaves by routes only.
#pragma once

#include <QEvent>
#include <string>

#include "input/hydro/ksogofileout.h"
#include "gui/form.h"
#include "gui/navigator.h"

namespace kelvo::gui {

class HydroOutputForm : public Form {
public:
    // `output` and `prompt` must outlive the form; `exit` is the way out.
    HydroOutputForm(HydroOutput& output, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void choiceFocus(const std::string& name);
    float choiceValue(const std::string& name) const;

    HydroOutput& output_;
    std::string mouseFocus_;  // where a mouse click on an item moves the focus once released
};

}  // namespace kelvo::gui
