// The program's QApplication (see application.h).
#include "gui/application.h"

#include <exception>

#include "gui/busycursor.h"
#include "gui/errorboundary.h"

namespace kelvo::gui {

// Runs once the QApplication base is built, because the callbacks it installs act on
// QApplication's override pointer.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) { UseQtBusyCursor(); }

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The catch names no type, so current_exception, valid only inside this block, carries the
        // exception to the boundary.
        ErrorBoundary::handle(kDoingUnwrappedEvent, std::current_exception());
    }
    return false;
}

}  // namespace kelvo::gui
