// The busy pointer over Qt: nested guards keep the hourglass until the outer one ends (the pointer
// without widgets: tests/gui/headless/test_busycursor.cpp).
#include <QApplication>
#include <QCursor>
#include <gtest/gtest.h>

#include "gui/busycursor.h"
#include "tests/gui/testapp.h"

namespace kelvo::gui {
namespace {

using apptest::App;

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
