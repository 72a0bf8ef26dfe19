// The input chains the main window starts: the per-pond menu of the first product mode and the
// start screen of the second mode's pond. Screens register themselves under these names in the
// window's screen registry as they are built; until then the clicks that would open them are
// disabled.
#pragma once

#include <string>

#include "core/model/runvalues.h"
#include "gui/navigator.h"

namespace kelvo::gui {

inline const std::string kPondMenuScreen = "ZikeInKei";  // the per-pond menu
inline const std::string kStartScreen = "FileDialog";    // the start screen of a calculation chain

// PrintJobKind and PrintJobSubKind of the second mode's pond chain on its start screen.
inline constexpr int16_t kPrintJobLateralPond = 1;
inline constexpr int16_t kPrintJobLateralPondSub = 1;

// A pond's input chain, entered through the per-pond menu.
inline Chain PondMenuChain() { return Chain{{kPondMenuScreen}, kJobPondChain, false}; }
// The second mode's pond chain, entered through its start screen.
inline Chain LateralPondChain() { return Chain{{kStartScreen}, kJobPondChain, false}; }

}  // namespace kelvo::gui
