// The screens of the design infiltration amount (the test kind screen Ssintoshurui, the infiltration
// test evaluation Ssintokeisu and the design-infiltration screen Ssintoryo), registered under their
// old form names so that the tools menu's chain, the start screen, the save step's "前画面", the
// outlet sheets' "浸透量計算 (m3/s)" and the test kind screen's "次画面" can make them.
#pragma once

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/navigator.h"

namespace kelvo::gui {

// Registers the three screens in `screens` (the print panel lists the installed printers). Every
// argument must outlive the registry.
void RegisterSintoScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files);

}  // namespace kelvo::gui
