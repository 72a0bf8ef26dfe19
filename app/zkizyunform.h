// The special-standard defaults screens " 特殊基準", built from their control tables: ZKizyunForm of
// the first product mode and its reduced twin ZKizyunK2Form of the second. The controls show
// ZKizyunController's settings and state and pass the user's choices to it. Shown modally by the
// main window (see ShowSpecialDefaults, app/settingsscreens.h).
#pragma once

#include <QPixmap>
#include <QSize>

#include "app/zkizyun.h"
#include "gui/form.h"

class QFont;

namespace kelvo::gui {

// The intensity formula of a FormulaFormCode drawn as a fraction: a over t^(n/m) + b (0),
// (t + b)^(n/m) (1) or (√t + b)^(n/m) (2), centred in a picture of `size` pixels.
QPixmap FormulaPicture(int formulaForm, QSize size, const QFont& font);

class ZKizyunForm : public Form {
public:
    // Opens on `m`'s settings at once (the window's load runs in the constructor).
    ZKizyunForm(Model& m, Prompt& prompt, QWidget* parent = nullptr);

    ZKizyunController& controller() { return controller_; }

protected:
    void refresh() override;

private:
    ZKizyunController controller_;
    OptionGroup* outlet_ = nullptr;
    OptionGroup* kanben_ = nullptr;
    OptionGroup* formula_ = nullptr;
    OptionGroup* inflow_ = nullptr;
    OptionGroup* river_ = nullptr;
    OptionGroup* riverHead_ = nullptr;
    OptionGroup* peakCut_ = nullptr;
    OptionGroup* storage_ = nullptr;
    OptionGroup* guideline_ = nullptr;
    OptionGroup* circular_ = nullptr;
};

class ZKizyunK2Form : public Form {
public:
    ZKizyunK2Form(Model& m, Prompt& prompt, QWidget* parent = nullptr);

    ZKizyunController& controller() { return controller_; }

protected:
    void refresh() override;

private:
    ZKizyunController controller_;
    OptionGroup* outlet_ = nullptr;
    OptionGroup* formula_ = nullptr;
    OptionGroup* inflow_ = nullptr;
};

}  // namespace kelvo::gui
