// RrlBasinForm: the window of the modified RRL basin screen over its controller RrlBasin
// (input/rrl/rrlryuiki.h): the table of the basin rows under its three heading lines, edited
// through the floating box, the fields Qc, t and Δt, the row commands, the picture of the pond's
// evaluation model and the chain's buttons. A screen of the pond chain: it leaves by routes only.
#pragma once

#include <string>

#include "gui/form.h"
#include "gui/navigator.h"
#include "input/rrl/rrlryuiki.h"

namespace kelvo::gui {

class FlexGrid;

class RrlBasinForm : public Form {
public:
    // `basin` and `prompt` must outlive the form; `exit` is the chain's way out. The controller's
    // load runs here.
    RrlBasinForm(RrlBasin& basin, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void wireGrid();
    void wireButtons();
    void fillGrid();
    void moveFocusLater(const std::string& name);

    RrlBasin& basin_;
    FlexGrid& grid_;
};

}  // namespace kelvo::gui
