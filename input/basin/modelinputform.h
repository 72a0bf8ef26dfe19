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
#include <string>

#include "input/basin/basingrid.h"
#include "input/basin/modelinput.h"
#include "gui/form.h"
#include "gui/navigator.h"

class QShowEvent;
class QLineEdit;

namespace kelvo::gui {

class FlexGrid;

class BasinInputForm : public Form {
public:
    // `basin` and `prompt` must outlive the form; the screen (general or guideline) is the
    // controller's. `exit` is the chain's way out; `canOpen` tells whether a screen of that name
    // can be shown (empty: every one can). The controller's load runs here; its activation when
    // the window is first shown; its unload when the screen leaves.
    BasinInputForm(BasinInput& basin, Prompt& prompt, const ScreenExit& exit,
                   std::function<bool(const std::string&)> canOpen = {}, QWidget* parent = nullptr);

protected:
    void refresh() override;
    void showEvent(QShowEvent* event) override;

private:
    void wireFields();
    void wireChoices();
    void wireButtons();
    void wireGeneralGrid();
    void wireGuidelineGrid();
    void wireEditMenu();
    void leave(const Route& route);
    void redrawGrid(GridRefresh what);
    void placeGrid();
    void storeGeneralEdit(bool moveOn);
    void storeGuidelineEdit(int row, int col);
    void moveFocusLater(const std::string& name);

    BasinInput& basin_;
    ScreenExit exit_;
    std::function<bool(const std::string&)> canOpen_;
    FlexGrid& grid_;
    QLineEdit* box_ = nullptr;     // the general grid's floating edit box "Text"
    BasinGridLayout layout_;
    bool activated_ = false;
    bool unloaded_ = false;
};

}  // namespace kelvo::gui
