// GkanoffgraphForm: the window of the off-site result diagram (Gkanoffgraph): the picture Picture3
// with the runoff-system diagram, drawn afresh from the data block each time the window is
// activated, and the buttons "前画面" and "次画面". Leaves by routes only.
#pragma once

#include "gui/form.h"
#include "tools/kanben/gkanoffgraph.h"

namespace kelvo::gui {

class SketchPicture;

class GkanoffgraphForm : public Form {
public:
    // `screen` and `prompt` must outlive the form; `exit` is the chain's way out.
    GkanoffgraphForm(Gkanoffgraph& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;
    void showEvent(QShowEvent* event) override;

private:
    // Draws the diagram from the data block as it stands and puts the focus on "次画面".
    void activate();

    Gkanoffgraph& screen_;
    SketchPicture* picture_ = nullptr;
};

}  // namespace kelvo::gui
