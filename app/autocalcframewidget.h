// AutoCalcFrameWidget: the automatic-calculation frame "自動計算メニュー" (Frame2) built in code, with
// its two setting frames "許容値の設定(最小最下段オリフィス断面のみ)" (Frame3) and
// "容量の計算最大倍数の設定(最小池容量のみ)" (Frame4), which take its place on the main window. The
// widgets show AutoCalcFrameController's state and pass the user's clicks, mouse releases and
// field edits to it.
#pragma once

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <map>
#include <string>

#include "app/autocalcframe.h"
#include "gui/mouseup.h"
#include "gui/numericfield.h"

class QComboBox;
class QLabel;

namespace kelvo::gui {

class ResultFrameWidget;

// The rule of a lowest-orifice box: its mask, single storage, its typing limit (2 characters for
// the ratios Text4 and Text5, 6 for the sizes Text6..Text8), and the refusal of a value not above
// 0 with its message.
NumericRule OrificeBoxRule(OrificeBox box);

class AutoCalcFrameWidget : public QGroupBox {
    Q_OBJECT

public:
    // `prompt`: the field messages. `results`: the result frame, kept in step with this frame.
    AutoCalcFrameWidget(AutoCalcFrameController& controller, Prompt& prompt, ResultFrameWidget* results,
                        QWidget* parent = nullptr);

    // Shows the controller's state (and the result frame's), and gives the focus where asked.
    void sync();

    QGroupBox* frame3() const { return frame3_; }
    QGroupBox* frame4() const { return frame4_; }
    // Shows or hides the frame with its setting frames: a setting frame shown stands in the
    // frame's place, which is hidden meanwhile.
    void setVisible(bool visible) override;
    // A control of the three frames by its name ("Option3", "Text6", "Combo3").
    QWidget* control(const std::string& name) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class W>
    W* add(W* widget, const std::string& name, int left, int top, int width, int height);
    void act(const std::function<void()>& action);
    void showFrames();

    AutoCalcFrameController& controller_;
    ResultFrameWidget* results_;
    QGroupBox* frame3_ = nullptr;
    QGroupBox* frame4_ = nullptr;
    QComboBox* combo3_ = nullptr;
    std::map<std::string, QWidget*> controls_;
    std::map<int, MouseUpRadio*> modeOptions_;  // by mode 1..4
    bool shown_ = true;  // shown by the window (a setting frame may stand in its place)
};

}  // namespace kelvo::gui
