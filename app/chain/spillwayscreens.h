// The screens of the spillway tool (Kouzibaki) and the overflow-weir tool (EtsuryuZeki),
// registered under their old form names so that the tools menu's "洪水吐" and "越流堰" open them.
#pragma once

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/navigator.h"

namespace kelvo::gui {

// Registers both tools' screens in `screens` (their print panels list the installed printers;
// "印刷" opens the preview of print job 8 or 13 over the screen). Every argument must outlive the
// registry.
void RegisterSpillwayScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files);

}  // namespace kelvo::gui
