// The screen of the inlet-section tool (Oorfis), registered under its old form name so that the
// navigator can make it when an outlet sheet's "呑口断面概略計算" or the tools menu's chain names it.
#pragma once

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/navigator.h"

namespace kelvo::gui {

// Registers the tool's screen in `screens` (its print panel lists the installed printers). Every
// argument must outlive the registry.
void RegisterInletScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files);

}  // namespace kelvo::gui
