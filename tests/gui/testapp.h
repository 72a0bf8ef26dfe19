// The application of the widget layer's tests, for the tests that need one before anything else.
#pragma once

#include <QApplication>
#include <QCoreApplication>

namespace kelvo::gui::apptest {

// The application of the tests (one of another test file when that made one first). It is never
// destroyed: at exit Qt's own global objects, such as the keyboard device the key events use, are
// already gone.
inline QApplication& App()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    static int argc = 1;
    static char name[] = "kelvo_gui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace kelvo::gui::apptest
