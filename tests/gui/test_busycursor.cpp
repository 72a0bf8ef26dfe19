// The busy pointer over Qt: nested guards keep the hourglass until the outer one ends (the pointer
// without widgets: tests/gui/headless/test_busycursor.cpp).
#include <QApplication>
#include <QCursor>
#include <gtest/gtest.h>

#include "gui/busycursor.h"

namespace kelvo::gui {
namespace {

// The application of the tests (one of another test file when that made one first). It is never
// destroyed: at exit Qt's own global objects, such as the keyboard device the key events use, are
// already gone.
QApplication& App()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    static int argc = 1;
    static char name[] = "kelvo_gui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

TEST(BusyCursor, NestedGuardsKeepTheHourglassUntilTheOuterEnds)
{
    App();
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        BusyCursor outer;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            BusyCursor inner;
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace kelvo::gui
