// BasinInputForm: the window of both basin screens over their controller BasinInput
// (input/basin/modelinput.h): the general screen (Modelinput) with its plain grid edited through the
// floating box, the heading labels above it, the totals lines under it and the picture of the
// pond's evaluation model; the guideline screen (ModelinputUsui) with its grid of merged heading
// rows edited in the grid's own editor and the frame of the infiltration model. Both carry the
// fields Qc, t, Δt and print pitch, the option frames, the row commands and the chain's buttons.
// A screen of the pond chain: it leaves by routes only.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "input/basin/basingridview.h"
#include "input/basin/modelinput.h"
#include "gui/form.h"
#include "gui/navigator.h"

class QShowEvent;

namespace kelvo::gui {

class FlexGrid;

class BasinInputForm : public Form {
public:
    // `basin` and `prompt` must outlive the form; the screen (general or guideline) is the
    // controller's. `exit` is the chain's way out. The controller's load runs here; its activation
    // when the window is first shown; its unload when the screen leaves.
    BasinInputForm(BasinInput& basin, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void wireFields();
    void wireChoices();
    void wireButtons();
    void wireGeneralGrid();
    void wireGuidelineGrid();
    GridEditHooks editHooks();
    std::optional<Route> unloading(std::optional<Route> route);
    void redrawGrid(GridRefresh what);
    void placeGrid();
    void storeGuidelineEdit(int row, int col, std::string text);
    void moveFocusLater(const std::string& name);

    BasinInput& basin_;
    FlexGrid& grid_;
    BasinGridLayout layout_;
    bool unloaded_ = false;
    std::set<int> pastedRows_;  // basin rows the paste in hand stored a text into
};

}  // namespace kelvo::gui
