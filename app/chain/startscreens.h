// The start screens of the input chains, for the main window to register: the pond chain's start
// screen of the first product mode (ZInput) and the calculation-condition start screen of the
// tools and of the second mode's pond (FileDialog). Both are chain screens: the navigator makes
// them from the registry and they leave by routes ("次へ"/"次画面" to the design-type screen or the
// tool's first screen, by name).
#pragma once

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/navigator.h"

namespace kelvo::gui {

// Registers "ZInput" and "FileDialog" in `screens`; the model, prompt and chooser outlive it.
void RegisterStartScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files);

}  // namespace kelvo::gui
