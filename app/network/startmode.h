// The start's work on the model without widgets: the data folder the run uses, the splash's load
// (the single instance and the first product mode) and the rules of the product-mode choice
// (ModeChoice). The splash KelvoGamen and the choice window Ke1Ke2Menu (startup.h) show them.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/model.h"
#include "core/seams/prompt.h"

namespace kelvo::gui {

// --- The data folder ---------------------------------------------------------------------------

// The old start routine's set-up below the documents folder `documentsPath`: sets m.DataFolder to
// documents/Lunetra/KELVO-1 (without a trailing separator), creating the folders, and runs
// MakeUserFolders with the program folder `programFolder`. Shows nothing; returns false when some
// folder or copy failed.
bool PrepareDataFolderIn(Model& m, const std::string& documentsPath, const std::string& programFolder);

// --- The splash window -------------------------------------------------------------------------

// The splash's Load without widgets. `locked`: whether this run took the single-instance lock.
// Without it: a beep, `refusal` through `prompt`, nothing else changed, false. With it: the
// program starts in the first product mode (ProductMode 2), true.
bool SplashLoad(Model& m, Prompt& prompt, bool locked, const std::string& refusal);

// --- The product-mode choice -------------------------------------------------------------------

// ModeChoice: the rules of the mode-choice window, without widgets. Buttons: 1 = first product
// mode (ProductMode 2), 2 = second product mode (ProductMode 1).
class ModeChoice {
public:
    explicit ModeChoice(Model& m) : m_(m) {}

    // Load: reads the stored mode into ProductMode when the file exists (a missing file keeps the
    // mode in force); a mode other than 1 then counts as the first product mode (ProductMode 2), so
    // the second mode is reached only by choosing it. Returns the button highlighted: 2 for
    // ProductMode 1, else 1.
    int load();
    // The button highlighted now (1 or 2).
    int highlighted() const { return highlighted_; }
    // A mouse press on a button highlights it, whether or not it is then clicked.
    void press(int button);
    // A click on a button: ProductMode = 2 for button 1, 1 for button 2, written to the
    // product-mode file. A file that cannot be written is not reported: the choice holds for this
    // run and the window's next preselection comes from the old file. Returns whether it was written.
    bool choose(int button);

    static int16_t ModeOfButton(int button);
    static int ButtonOfMode(int16_t mode);

private:
    Model& m_;
    int highlighted_ = 1;
};

}  // namespace kelvo::gui
