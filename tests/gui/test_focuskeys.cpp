// Qt's keys as the old key codes and shift states.
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "gui/focuskeys.h"

namespace kelvo::gui {
namespace {

// Each case builds a key event by hand and converts it, so no widget or focus is involved.
TEST(FocusKeys, QtKeysBecomeTheOldCodesAndShiftStates)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    // The modifiers can change the code: 5 on the main keys gives 53, but 101 on the keypad. Shift
    // does not change A, which stays 65, and Backtab gives the same 9 as Tab. A key without an old
    // code gives 0.
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 13}, {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, Qt::NoModifier, 27}, {Qt::Key_Tab, Qt::NoModifier, 9},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9}, {Qt::Key_Left, Qt::NoModifier, 37},
        {Qt::Key_Up, Qt::NoModifier, 38},     {Qt::Key_Right, Qt::NoModifier, 39},
        {Qt::Key_Down, Qt::NoModifier, 40},   {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_F12, Qt::NoModifier, 123},   {Qt::Key_5, Qt::NoModifier, 53},
        {Qt::Key_5, Qt::KeypadModifier, 101}, {Qt::Key_A, Qt::ShiftModifier, 65},
        {Qt::Key_Delete, Qt::NoModifier, 46}, {Qt::Key_Print, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(VbKeyCode(event), c.code) << c.key;
    }
    // The shift state is a sum of bits: Shift is 1, Ctrl and Alt together are 6, and all three
    // give 7.
    EXPECT_EQ(VbShift(Qt::NoModifier), 0);
    EXPECT_EQ(VbShift(Qt::ShiftModifier), 1);
    EXPECT_EQ(VbShift(Qt::ControlModifier | Qt::AltModifier), 6);
    EXPECT_EQ(VbShift(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
    // A focus change counts as going to another window for window activation and popups, but not
    // for Tab or the mouse.
    EXPECT_TRUE(FocusGoesToOtherWindow(Qt::ActiveWindowFocusReason));
    EXPECT_TRUE(FocusGoesToOtherWindow(Qt::PopupFocusReason));
    EXPECT_FALSE(FocusGoesToOtherWindow(Qt::TabFocusReason));
    EXPECT_FALSE(FocusGoesToOtherWindow(Qt::MouseFocusReason));
}

}  // namespace
}  // namespace kelvo::gui
