// A screen's window as it opens: its way out, its registered name (the window's object name) and
// the program's icon.
#pragma once

#include <string>

#include <QString>

#include "gui/form.h"
#include "gui/programicon.h"

namespace kelvo::gui {

// Gives `form` its way out `exit`, the name `name` and the program's icon.
template <class Window>
void OpenForm(FormWindow<Window>& form, const ScreenExit& exit, const std::string& name)
{
    form.setExit(exit);
    form.setObjectName(QString::fromStdString(name));
    form.setWindowIcon(ProgramIcon());
}

}  // namespace kelvo::gui
