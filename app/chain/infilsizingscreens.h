// The screen of the infiltration-facility sizing tool (UsuiSinKanben), registered under its old
// form name so that the tools menu's "浸透施設規模決定(簡便法)" can start it.
#pragma once

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/navigator.h"

namespace kelvo::gui {

// Registers the tool's screen in `screens`; its "次画面" previews the report of print job 11 over
// the screen. Every argument must outlive the registry.
void RegisterInfilSizingScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files);

}  // namespace kelvo::gui
