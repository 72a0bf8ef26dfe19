// The caution window "ﾜﾝﾎﾟｲﾝﾄ" of the peak-cut method (frmTipPeakCut), read-only and modal: the
// basin and runoff screens open it from their button "注意" and when the user chooses
// "熊本県ピークカット方式による".
#pragma once

#include "gui/form.h"

class QWidget;

namespace kelvo::gui {

class PeakCutTipWindow : public Form {
public:
    explicit PeakCutTipWindow(QWidget* parent = nullptr);
};

// Shows the window modally over `parent` until "OK" closes it.
void ShowPeakCutTip(QWidget* parent);

}  // namespace kelvo::gui
