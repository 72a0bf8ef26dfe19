// The special-standard defaults screens " 特殊基準", built from their control tables: ZKizyunForm of
// the first product mode and its reduced twin ZKizyunK2Form of the second. The controls show
// ZKizyunController's settings and state and pass the user's choices to it. Shown modally by the
// main window (see ShowSpecialDefaults, app/settings/settingsscreens.h).
#pragma once

#include <QPixmap>
#include <QSize>

#include "app/settings/zkizyun.h"
#include "gui/form.h"

class QFont;

namespace kelvo::gui {

// The intensity formula of a FormulaFormCode drawn as a fraction: a over t^(n/m) + b (0),
// (t + b)^(n/m) (1) or (√t + b)^(n/m) (2), centred in a picture of `size` pixels.
QPixmap FormulaPicture(int formulaForm, QSize size, const QFont& font);

// What both screens share: the window, the heading, the outlet, intensity-formula and inflow frames
// with their option groups, and OK. The mode's own frames are built with them; a screen wires its
// own groups in its constructor and ends it with open(); its refresh() calls this one first.
class SpecialDefaultsForm : public Form {
public:
    ZKizyunController& controller() { return controller_; }

protected:
    SpecialDefaultsForm(Model& m, Prompt& prompt, bool secondMode, QWidget* parent);

    // The window's load, then the window centred: the last step of a screen's constructor.
    void open();
    void refresh() override;

    ZKizyunController controller_;

private:
    OptionGroup* outlet_ = nullptr;
    OptionGroup* formula_ = nullptr;
    OptionGroup* inflow_ = nullptr;
};

class ZKizyunForm : public SpecialDefaultsForm {
public:
    // Opens on `m`'s settings at once (the window's load runs in the constructor).
    ZKizyunForm(Model& m, Prompt& prompt, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    OptionGroup* kanben_ = nullptr;
    OptionGroup* river_ = nullptr;
    OptionGroup* riverHead_ = nullptr;
    OptionGroup* peakCut_ = nullptr;
    OptionGroup* storage_ = nullptr;
    OptionGroup* guideline_ = nullptr;
    OptionGroup* circular_ = nullptr;
};

// The second mode's screen: the shared frames only.
class ZKizyunK2Form : public SpecialDefaultsForm {
public:
    ZKizyunK2Form(Model& m, Prompt& prompt, QWidget* parent = nullptr);
};

}  // namespace kelvo::gui
