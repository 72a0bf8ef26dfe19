// GkaninpoffForm: the window of the simplified method's off-site input screen (Gkaninpoff) over its
// controller (tools/kanben/gkaninpoff.h): the title band and heading, the input column (1) to (6)
// with the formula display on the left, "計算実行" and the result frame Frame4 (the flow sketch of
// both zones into the pond with its flows, the verdict, and the table "調整池概要") on the right, and
// the navigation buttons along the bottom. Leaves by routes only.
#pragma once

#include "gui/form.h"
#include "tools/kanben/gkaninpoff.h"

namespace kelvo::gui {

class SketchPicture;

class GkaninpoffForm : public Form {
public:
    // `screen` and `prompt` must outlive the form; `exit` is the chain's way out.
    GkaninpoffForm(Gkaninpoff& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;
    void closeEvent(QCloseEvent* event) override;

private:
    Gkaninpoff& screen_;
    SketchPicture* formula_ = nullptr;
    SketchPicture* frame_ = nullptr;
};

}  // namespace kelvo::gui
