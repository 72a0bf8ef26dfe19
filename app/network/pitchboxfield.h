// PitchBox: the calculation-pitch box Text2 of the main window's frame "池の設定と選択", a
// NumericField over DeltaT (mask "##0.0", five characters) whose checks and apply step are
// PitchBoxController's. The main window's control table places it (a custom row) and wires its
// apply step through the window's run.
#pragma once

#include "gui/numericfield.h"
#include "app/network/pitchbox.h"

namespace kelvo::gui {

class PitchBox : public NumericField {
    Q_OBJECT

public:
    // `controller` and `prompt` must outlive the box.
    PitchBox(PitchBoxController& controller, Prompt& prompt, QWidget* parent = nullptr);

    // Where an accepted Enter sends the focus: the result-kind option Option23 "流出抑制効 果 図"
    // when it is shown; otherwise the focus stays in the box.
    void setOption23(QWidget* option23) { setEnterTarget(option23); }
};

}  // namespace kelvo::gui
