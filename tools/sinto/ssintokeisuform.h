// SsintokeisuForm: the window of the infiltration test evaluation (Ssintokeisu) over its controller
// (tools/sinto/ssintokeisu.h): the 50-point grid `fa` edited through the framework's floating box and
// pop-up menu, the two result lines, the row buttons and the four buttons at the foot.
#pragma once

#include "gui/form.h"
#include "gui/navigator.h"
#include "tools/sinto/ssintokeisu.h"

namespace kelvo::gui {

class FlexGrid;

class SsintokeisuForm : public Form {
public:
    // `screen` must outlive the form; the form loads it. `exit` is the chain's way out.
    SsintokeisuForm(Ssintokeisu& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void showGrid();

    Ssintokeisu& screen_;
    FlexGrid* fa_ = nullptr;
};

}  // namespace kelvo::gui
