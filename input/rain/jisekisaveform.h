// PatternWindowForm: the registration window JisekiSave and the deletion window JisekiDelete of
// the pattern library over their controller PatternWindow (input/rain/jisekisave.h), opened
// modally over the recorded-rainfall screen.
#pragma once

#include "gui/form.h"
#include "input/rain/jisekisave.h"

namespace kelvo::gui {

class PatternWindowForm : public Form {
public:
    PatternWindowForm(PatternWindow& window, Prompt& prompt, QWidget* parent = nullptr);

protected:
    void refresh() override;
    // Esc is "戻る": the window closes.
    void keyPressEvent(QKeyEvent* event) override;

private:
    PatternWindow& window_;
};

// Opens the registration (or, with `deleting`, the deletion) window over `parent` and waits until
// it is closed.
void ShowPatternWindow(QWidget* parent, Model& m, Prompt& prompt, bool deleting);

}  // namespace kelvo::gui
