// The program's icon: the application's window icon, which every window carries. The program has
// no icon file of its own, so one is drawn here: a small pond (a basin holding water, with an
// inflow pipe and a ripple).
#pragma once

#include <QIcon>

namespace kelvo::gui {

// The application's window icon. When none is set, the drawn pond is set as the application's
// window icon first (so every window made afterwards carries it) and returned.
QIcon ProgramIcon();

}  // namespace kelvo::gui
