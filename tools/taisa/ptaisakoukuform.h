// SedimentScheduleForm: the window of the planned sediment volume by construction-area schedule
// (Ptaisakouku) over its controller SedimentSchedule (tools/taisa/ptaisakouku.h): the item fields,
// the area table `fa` edited through the floating box "Text", "計算実行", the result grid `fb`, the
// print panel and the four ways out.
#pragma once

#include "gui/form.h"
#include "gui/navigator.h"
#include "tools/taisa/ptaisakouku.h"

namespace kelvo::gui {

class FlexGrid;

class SedimentScheduleForm : public Form {
public:
    // `screen` must outlive the form; the form loads it. `exit` is the chain's way out.
    SedimentScheduleForm(SedimentSchedule& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void shapeAreaTable();

    SedimentSchedule& screen_;
    FlexGrid* fa_ = nullptr;
    FlexGrid* fb_ = nullptr;
};

}  // namespace kelvo::gui
