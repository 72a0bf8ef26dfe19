// The registration of every tool's screens: RegisterToolScreens calls each tool's own
// Register<Tool>Screens (what those share to print stands in toolprinting.h).
#pragma once

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/navigator.h"

namespace kelvo::gui {

// Registers every tool's screens in `screens`. Every argument must outlive the registry.
void RegisterToolScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files);

}  // namespace kelvo::gui
