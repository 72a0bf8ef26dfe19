// ChannelInflowForm: the window of the channel inflow screen (Kelvo2Iryuryo) over its controller
// ChannelInflow (lateral/kelvo2iryuryo.h). A screen of the second mode's pond chain; leaves by
// routes only.
#pragma once

#include <string>

#include "gui/form.h"
#include "gui/navigator.h"
#include "lateral/kelvo2iryuryo.h"

namespace kelvo::gui {

class FlexGrid;

class ChannelInflowForm : public Form {
public:
    // `inflow` and `prompt` must outlive the form; `exit` is the chain's way out. The grid's pop-up
    // edit menu "編集" is its GridEditMenu (gui/grideditmenu.h).
    ChannelInflowForm(ChannelInflow& inflow, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void moveFocusLater(const std::string& name);

    ChannelInflow& inflow_;
    FlexGrid* grid_ = nullptr;
};

}  // namespace kelvo::gui
