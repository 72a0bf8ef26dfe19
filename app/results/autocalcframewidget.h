// AutoCalcFrameWidget: the automatic-calculation frame "自動計算メニュー" (Frame2), built from its
// control table, with its two setting frames "許容値の設定(最小最下段オリフィス断面のみ)" (Frame3)
// and "容量の計算最大倍数の設定(最小池容量のみ)" (Frame4), which stand beside it on the main window
// and take its place there while shown. The controls show AutoCalcFrameController's state and pass
// the user's clicks, mouse releases and field edits to it.
#pragma once

#include "app/results/autocalcframe.h"
#include "gui/form.h"
#include "gui/numericfield.h"

namespace kelvo::gui {

class OptionGroup;
class ResultFrameWidget;

class AutoCalcFrameWidget : public FormFrame {
    Q_OBJECT

public:
    // `prompt`: the field messages. `results`: the result frame, kept in step with this frame,
    // whose "OK" this frame wires.
    AutoCalcFrameWidget(AutoCalcFrameController& controller, Prompt& prompt, ResultFrameWidget* results,
                        QWidget* parent = nullptr);

    // Shows the controller's state (and the result frame's), and gives the focus where asked.
    void sync() { refreshForm(); }

    // Shows or hides the frame with its setting frames: a setting frame shown stands in the
    // frame's place, which is hidden meanwhile.
    void setVisible(bool visible) override;

protected:
    void refresh() override;

private:
    void showFrames();

    AutoCalcFrameController& controller_;
    ResultFrameWidget* results_;
    OptionGroup* modes_ = nullptr;
    OptionGroup* limits_ = nullptr;
    bool shown_ = true;  // shown by the window (a setting frame may stand in its place)
};

}  // namespace kelvo::gui
