// The planned sediment volume's screens, registered under their old form names: the method choice
// (Ptaisashurui) and the two method screens (Ptaisakouku, Ptaisajokyo), whose report preview opens
// over them.
#pragma once

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/navigator.h"

namespace kelvo::gui {

// Registers the three screens in `screens`; every argument must outlive the registry.
void RegisterTaisaScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files);

}  // namespace kelvo::gui
