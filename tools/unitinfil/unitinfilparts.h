// What the unit design infiltration screen is made of, handed to its window by the registration:
// the model, the prompt, the file dialogs and the preview of print job 12. The window makes the
// controller, its fields and its files from them.
#pragma once

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "tools/unitinfil/tanifiles.h"
#include "tools/unitinfil/usuisintani.h"

namespace kelvo::gui {

// Every pointer must outlive the screen.
struct UnitInfilParts {
    Model* m;
    Prompt* prompt;
    FileChooser* files;
    TaniFiles::Preview preview;
};

}  // namespace kelvo::gui
