// GkaninpForm: the window of the simplified method's on-site input screen (Gkaninp) over its
// controller (tools/kanben/gkaninp.h): the input rows (1) to (9) with the formula display in the
// left frame and "計算実行" below them, the result block with the value choice, the recalculation
// block and the navigation buttons on the right, and the intensity table Frame7, which covers the
// right half while it is shown. Leaves by routes only.
#pragma once

#include "gui/form.h"
#include "tools/kanben/gkaninp.h"

namespace kelvo::gui {

class FlexGrid;
class SketchPicture;

class GkaninpForm : public Form {
public:
    // `screen` and `prompt` must outlive the form; `exit` is the chain's way out.
    GkaninpForm(Gkaninp& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void wireChoices();
    void fillGrid();

    Gkaninp& screen_;
    FlexGrid* fb_ = nullptr;
    SketchPicture* formula_ = nullptr;
};

}  // namespace kelvo::gui
