// The screen of the unit design infiltration tool (UsuiSinTani), registered under its old form
// name so that the tools menu's "単位設計浸透量" can start it.
#pragma once

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/navigator.h"

namespace kelvo::gui {

// Registers the tool's screen in `screens`; its "ﾌﾟﾚﾋﾞｭｰ" previews the report of print job 12 over
// the screen. The combination last shown stays in the model for the next opening. Every argument
// must outlive the registry.
void RegisterUnitInfilScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files);

}  // namespace kelvo::gui
