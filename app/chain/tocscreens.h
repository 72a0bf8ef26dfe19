// The screens of the flood concentration-time tool: the formula choice (Timeshurui) and its method
// screens, registered under their old form names so that the navigator can make them when the
// basin screens' "洪水到達時間計算" or the tools menu's chain names them.
#pragma once

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/navigator.h"

namespace kelvo::gui {

// Registers the tool's screens in `screens` (the print panels list the installed printers). Every
// argument must outlive the registry.
void RegisterTocScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files);

}  // namespace kelvo::gui
