// The screens of a pond's input chain built here: the per-pond menu (ZikeInKei), the design-type
// screen (Sekkeishurui), the two basin screens (Modelinput, ModelinputUsui), the rainfall conditions
// (Kouujoken), the save step (fileout), the hydrograph output (ksogofileout) and table
// (HydoGamenInput), the outlet sheets and the river, two-tank and second-mode screens, registered
// under their old form names so that the navigator can make them when a chain's route names them;
// with them the screens of every tool (app/chain/toolscreens.h).
#pragma once

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/navigator.h"

namespace kelvo::gui {

class ToolFileSaving;
struct PondMenuSession;

// Registers these screens in `screens`. Every argument must outlive the registry; `tools` (the
// tools' file writers) may be null until they exist. `session` ties the per-pond menu's openings
// and the save step to the pond chain the window runs (the window tells it when a chain ends); when
// null the registry keeps one of its own. A button whose route leads to a screen that `screens`
// does not hold (yet) says so when clicked and changes nothing.
void RegisterPondScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files,
                         ToolFileSaving* tools = nullptr, PondMenuSession* session = nullptr);

}  // namespace kelvo::gui
