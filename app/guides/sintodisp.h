// The design guide windows of combined facilities, read-only and modal, opened from the main
// window's menu "設計ガイド": "浸透施設と調節池の複合施設設定" (SintoDisp, five cases) and
// "調節池の複合施設設定" (SintoDisp2, one case). Each shows the sketch and the input procedure of
// the case chosen in its frame "ケース", and remembers that case while the program runs.
#pragma once

#include <cstdint>

#include "gui/form.h"

class QWidget;

namespace kelvo::gui {

// The cases last chosen in the two windows while the program runs (0 before the first choice).
// The main window keeps one and hands it to every opening.
struct GuideMemory {
    int16_t sintoCase = 0;
    int16_t sinto2Case = 0;
};

// The choice of a guide window with `cases` cases: which case is shown, remembered in `remembered`.
class GuideCases {
public:
    GuideCases(int16_t& remembered, int cases) : remembered_(remembered), cases_(cases) {}
    // The case the window selects when it loads: the remembered one, case 1 when none is.
    int caseOnLoad() const { return remembered_ >= 1 && remembered_ <= cases_ ? remembered_ : 1; }
    // A case chosen (by the user, or by the load): remembered and shown. Others are ignored.
    void choose(int kase);
    // The case whose picture is shown (0 before the load chose one).
    int shown() const { return shown_; }

private:
    int16_t& remembered_;
    int cases_;
    int shown_ = 0;
};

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
