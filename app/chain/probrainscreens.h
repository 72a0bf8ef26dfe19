// The screens of the probability-rainfall tool of the menu of other calculations: its input
// (RitInput), results (Ritkotae) and print selection (Ritprint), registered under their old form
// names so that the tools menu's chain can make them.
#pragma once

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/navigator.h"

namespace kelvo::gui {

// Registers the three screens in `screens` (the print selection lists the installed printers; its
// preview opens over it). Every argument must outlive the registry.
void RegisterProbRainScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files);

}  // namespace kelvo::gui
