// The hourglass pointer of the widget layer: once UseQtBusyCursor has run, every BusyCursor guard
// (gui/headless/busycursor.h) shows Qt's wait pointer over the whole application and restores the
// previous one when it ends; guards nest (Qt keeps a stack of override pointers), so an inner guard
// leaves the outer one's pointer. The application object (gui/application.h) runs it.
#pragma once

#include "gui/headless/busycursor.h"

namespace kelvo::gui {

// Lets BusyCursor show Qt's wait pointer (QApplication's override pointer).
void UseQtBusyCursor();

}  // namespace kelvo::gui
