// The infiltration test evaluation screen of the design-infiltration tool (Ssintokeisu), registered
// under its old form name so that the test kind screen's "次画面" and the design-infiltration
// screen's "前画面" can make it.
#pragma once

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/navigator.h"

namespace kelvo::gui {

// Registers the screen in `screens`; every argument must outlive the registry.
void RegisterSintoEvalScreens(ScreenRegistry& screens, Model& m, Prompt& prompt);

}  // namespace kelvo::gui
