// The screens of the simplified method's chain: the kind screen (Gkanshurui), the on-site input
// (Gkaninp) with its ponding-time side trip (Ghaisui), the reduction screens (Gteigenryo,
// Gteigenryos, Gteigenryoff), the off-site input and graph (Gkaninpoff, Gkanoffgraph) and the print
// step (Gatomenu), registered under their old form names so that the chain can make them.
#pragma once

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "gui/navigator.h"

namespace kelvo::gui {

// Registers the chain's screens in `screens` (the print step lists the installed printers; its
// preview opens over it). Every argument must outlive the registry.
void RegisterKanbenScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files);

}  // namespace kelvo::gui
