// The screen of the guideline pond volume (Gkaninp2), registered under its old form name so that
// the navigator can make it when the simplified method's chain names it (the start screen's
// "次画面" and the print step's "前画面" with guideline data).
#pragma once

#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "gui/navigator.h"

namespace kelvo::gui {

// Registers the screen in `screens`. Every reference must outlive the registry.
void RegisterGuidelineScreens(ScreenRegistry& screens, Model& m, Prompt& prompt);

}  // namespace kelvo::gui
