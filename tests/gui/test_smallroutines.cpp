// The small shared routines of the widget layer: the focus moved to the next control that can take
// it, and the development-build check (the report text helpers are tested in
// tests/format/test_reporttext.cpp).
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include "gui/smallroutines.h"

namespace kelvo::gui {
namespace {

TEST(SmallRoutines, NotADevelopmentBuild)
{
    EXPECT_FALSE(InDevEnvironment());
}

TEST(SmallRoutines, FocusNextSkipsControlsThatCannotTakeTheFocusAndWraps)
{
    QWidget window;
    auto* first = new QPushButton(QStringLiteral("1"), &window);
    auto* disabled = new QPushButton(QStringLiteral("2"), &window);
    auto* hidden = new QPushButton(QStringLiteral("3"), &window);
    auto* last = new QPushButton(QStringLiteral("4"), &window);
    disabled->setEnabled(false);
    window.show();
    hidden->hide();
    first->setFocus();
    FocusNext(window);
    EXPECT_EQ(window.focusWidget(), last);
    FocusNext(window);  // past the last control: back to the first
    EXPECT_EQ(window.focusWidget(), first);
}

}  // namespace
}  // namespace kelvo::gui
