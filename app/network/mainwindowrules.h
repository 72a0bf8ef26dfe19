// The main window's own writes of the model, without widgets: the window state it keeps, the
// second mode's pond it opens on the start screen, and the one-load flag that keeps its frames.
// The window passes what it sees (its state flags) and does the widget work with the answers.
#pragma once

#include <cstdint>

#include "core/model/model.h"

namespace kelvo::gui {

// MainWindowState of a window state: minimised wins over maximised (or full screen), which wins
// over normal.
int16_t WindowStateCode(bool minimized, bool maximized);

// At every resize and every change of the window state: MainWindowState of the state now.
void KeepWindowState(Model& m, bool minimized, bool maximized);

// Before the second mode's pond chain starts on its start screen: its single pond (stage 1, pond
// 1) current, PrintJobKind and PrintJobSubKind those of the pond chain, and a data file name
// already given replaced by that pond's file path (an empty one stays empty).
void OpenLateralPond(Model& m);

// At the window's load: whether the pond-setup and result frames stay as they are
// (KeepFramesOnLoad 1). The flag serves one load: it is 0 afterwards.
bool TakeKeepFramesOnLoad(Model& m);

}  // namespace kelvo::gui
