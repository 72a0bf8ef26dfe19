// Keys, mouse buttons and focus moves in the old runtime's terms (see focuskeys.h).
#include "gui/focuskeys.h"

#include <QKeyEvent>
#include <cstdint>
#include <string>

#include "core/vb/cp932.h"

namespace kelvo::gui {

int VbKeyCode(const QKeyEvent& event)
{
    const int key = event.key();
    switch (key) {
    case Qt::Key_Return: case Qt::Key_Enter: return VbKey::Enter;
    case Qt::Key_Escape: return VbKey::Escape;
    case Qt::Key_Backspace: return VbKey::Backspace;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VbKey::Tab;
    case Qt::Key_Space: return VbKey::Space;
    case Qt::Key_PageUp: return VbKey::PageUp;
    case Qt::Key_PageDown: return VbKey::PageDown;
    case Qt::Key_End: return VbKey::End;
    case Qt::Key_Home: return VbKey::Home;
    case Qt::Key_Left: return VbKey::Left;
    case Qt::Key_Up: return VbKey::Up;
    case Qt::Key_Right: return VbKey::Right;
    case Qt::Key_Down: return VbKey::Down;
    case Qt::Key_Insert: return VbKey::Insert;
    case Qt::Key_Delete: return VbKey::Delete;
    case Qt::Key_Shift: return VbKey::ShiftKey;
    case Qt::Key_Control: return VbKey::ControlKey;
    case Qt::Key_Alt: return VbKey::AltKey;
    default: break;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Qt's digit keys carry the ASCII codes the old runtime used; the keypad had its own.
        return (event.modifiers() & Qt::KeypadModifier) ? VbKey::Numpad0 + (key - Qt::Key_0) : key;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    if (key >= Qt::Key_F1 && key < Qt::Key_F1 + VbKey::FunctionKeys) return VbKey::F1 + (key - Qt::Key_F1);
    return 0;
}

int VbShift(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= VbShiftState::Shift;
    if (modifiers & Qt::ControlModifier) shift |= VbShiftState::Ctrl;
    if (modifiers & Qt::AltModifier) shift |= VbShiftState::Alt;
    return shift;
}

int VbCharCode(const QString& text)
{
    if (text.isEmpty()) return 0;
    const char16_t first = text.at(0).unicode();
    if (first < 0x80) return first;
    // Other characters: their code in the ANSI code page, a double-byte code read as a signed
    // 16-bit number (negative), a single byte (half-width katakana) as itself.
    const int length = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    const std::string bytes = Cp932Encode(text.left(length).toStdString());
    if (bytes.size() == 1) return static_cast<unsigned char>(bytes[0]);
    const auto high = static_cast<unsigned char>(bytes[0]);
    const auto low = bytes.size() > 1 ? static_cast<unsigned char>(bytes[1]) : 0;
    return static_cast<int16_t>(static_cast<uint16_t>((high << 8) | low));
}

int VbButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return VbMouseButton::Left;
    case Qt::RightButton: return VbMouseButton::Right;
    case Qt::MiddleButton: return VbMouseButton::Middle;
    default: return 0;
    }
}

bool IsEnterKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool FocusGoesToOtherWindow(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace kelvo::gui
