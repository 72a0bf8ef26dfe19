// The design guide windows of combined facilities, read-only and modal, opened from the main
// window's menu "設計ガイド": "浸透施設と調節池の複合施設設定" (SintoDisp, five cases) and
// "調節池の複合施設設定" (SintoDisp2, one case). Each shows the sketch and the input procedure of
// the case chosen in its frame "ケース", and remembers that case while the program runs (the
// choice itself: GuideCases, sintodisp.h).
#pragma once

#include "app/guides/sintodisp.h"
#include "gui/form.h"

class QWidget;

namespace kelvo::gui {

// The window SintoDisp: five pictures Picture1..Picture5 at one spot, the options Option1_1..5.
class SintoGuideWindow : public Form {
public:
    SintoGuideWindow(GuideMemory& memory, QWidget* parent = nullptr);
    const GuideCases& cases() const { return cases_; }

protected:
    void refresh() override;

private:
    GuideCases cases_;
};

// The window SintoDisp2: one picture Picture1 and one option Option1_1.
class Sinto2GuideWindow : public Form {
public:
    Sinto2GuideWindow(GuideMemory& memory, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    GuideCases cases_;
};

// The menu commands: show the window modally over `parent` and return when it is closed.
void ShowSintoGuide(QWidget* parent, GuideMemory& memory);   // "浸透施設と調節池の複合施設設定"
void ShowSinto2Guide(QWidget* parent, GuideMemory& memory);  // "調節池の複合施設設定"

}  // namespace kelvo::gui
