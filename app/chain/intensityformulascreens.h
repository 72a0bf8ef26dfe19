// The screens of the two intensity-formula tools of the rainfall screen: the method choice
// (Ikyodo1), the two-formula synthesis (Ikyodo1input) and the minute/hour conversion (Ikyodo2),
// registered under their old form names so that the navigator can make them when a route names them.
#pragma once

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/navigator.h"

namespace kelvo::gui {

// Registers the three screens in `screens` (the print panels list the installed printers; the
// preview opens over the screen that prints). Every argument must outlive the registry.
void RegisterIntensityFormulaScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files);

}  // namespace kelvo::gui
