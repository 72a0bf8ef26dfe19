// Application: the program's QApplication. Its event dispatch is the last line of the error
// boundary: an exception that escapes a handler not wrapped in ErrorBoundary::guard (a raw Qt
// connection, an event handler of a widget) is caught here and handed to the boundary, which keeps
// the data and reports it; the event then counts as not handled and the program runs on.
// It also lets BusyCursor show the wait pointer (UseQtBusyCursor, gui/busycursor.h).
#pragma once

#include <QApplication>

namespace kelvo::gui {

class Application : public QApplication {
    Q_OBJECT
public:
    // `argc` and `argv` must outlive the application, as QApplication's own.
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace kelvo::gui
