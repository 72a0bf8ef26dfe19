// RitInputForm: the window of the probability-rainfall input screen (RitInput) over its controller
// (tools/probrain/ritinput.h): the duration frame with grid `fa`, the annual-maximum frame with
// grid `fb`, its stepping and date commands, the method list, the points of the plot method,
// "確率年の１年増", the four formula types drawn beside their options, and the two navigation
// buttons. Leaves by routes only.
#pragma once

#include "gui/form.h"
#include "tools/probrain/ritinput.h"

namespace kelvo::gui {

class FlexGrid;

class RitInputForm : public Form {
public:
    // `screen` and `prompt` must outlive the form; `exit` is the chain's way out.
    RitInputForm(RitInput& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void wireGrids();
    void wireChoices();
    void fillGrid(FlexGrid& grid, int rows, int cols, bool durations);
    void sizeGrids();

    RitInput& screen_;
    FlexGrid* fa_ = nullptr;
    FlexGrid* fb_ = nullptr;
};

}  // namespace kelvo::gui
