// The screen of the non-uniform flow tool of the menu of other calculations (FutoryuKeisan),
// registered under its old form name so that the tools menu's chain can make it.
#pragma once

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/navigator.h"

namespace kelvo::gui {

// Registers the tool's screen in `screens` (its print panel lists the installed printers; its
// preview opens over it). Every argument must outlive the registry.
void RegisterNonUniformFlowScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files);

}  // namespace kelvo::gui
