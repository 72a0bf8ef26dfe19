// The design guide window "自動計算方法" (JidoDisp), read-only and modal, opened from the main
// window's menu "設計ガイド": how the automatic calculation of a pond is run, its cautions, and the
// four patterns of the automatic-calculation menu with their explanations.
#pragma once

#include "gui/form.h"

class QWidget;

namespace kelvo::gui {

class AutoGuideWindow : public Form {
public:
    explicit AutoGuideWindow(QWidget* parent = nullptr);
};

// The menu command "自動計算方法": shows the window modally over `parent` until it is closed.
void ShowAutoGuide(QWidget* parent);

}  // namespace kelvo::gui
