// The hourglass pointer of the widget layer (see the header).
#include "gui/busycursor.h"

#include <QApplication>
#include <QCursor>

namespace kelvo::gui {

void UseQtBusyCursor()
{
    SetBusyPointer({[] { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); },
                    [] { QApplication::restoreOverrideCursor(); }});
}

}  // namespace kelvo::gui
