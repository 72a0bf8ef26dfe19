// Keys, mouse buttons and focus moves in the old runtime's terms, for every control of the screens:
// the key codes and shift states the old KeyDown/KeyUp/MouseUp handlers received, and whether a
// focus change is the user leaving a control or only another window taking the focus for a while.
#pragma once

#include <QString>
#include <Qt>

class QKeyEvent;

namespace kelvo::gui {

// Key codes of the old runtime (KeyDown, KeyUp).
namespace VbKey {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int ShiftKey = 16;
inline constexpr int ControlKey = 17;
inline constexpr int AltKey = 18;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Numpad0 = 96;
inline constexpr int F1 = 112;        // F1..F16 are 112..127
inline constexpr int FunctionKeys = 16;
}  // namespace VbKey

// Shift states of the old runtime, added together.
namespace VbShiftState {
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
}  // namespace VbShiftState

// Mouse buttons of the old runtime.
namespace VbMouseButton {
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Middle = 4;
}  // namespace VbMouseButton

// The key code the old runtime gave a key (13 Enter, 27 Esc, 37..40 arrows, 65..90 letters,
// 48..57 digits, 96..105 keypad digits, 112.. F1.., 8 Backspace, 9 Tab, 32 space, 46 Delete);
// 0 for keys it had none for.
int VbKeyCode(const QKeyEvent& event);
// The shift state of the old runtime: 1 shift + 2 ctrl + 4 alt.
int VbShift(Qt::KeyboardModifiers modifiers);
// The character code of a typed text as the old KeyPress passed it: the code of an ASCII
// character (13 for Enter, 27 for Esc, 8 for Backspace); a negative code for any other character
// (the old double-byte characters arrived negative), a half-width katakana as its single byte;
// 0 for an empty text.
int VbCharCode(const QString& text);
// The old runtime's code of a mouse button (1 left, 2 right, 4 middle; 0 for any other).
int VbButton(Qt::MouseButton button);

// Whether Return or Enter (keypad) was pressed.
bool IsEnterKey(const QKeyEvent& event);

// Whether a focus change with this reason is another window taking the focus (a message box, a
// popup menu, another program becoming active) rather than the user moving between the controls of
// the screen: a control that loses the focus so is not being left, and gets it back without being
// entered afresh.
bool FocusGoesToOtherWindow(Qt::FocusReason reason);

}  // namespace kelvo::gui
