// The name box limited in code-page-932 bytes (see namefield.h).
#include "gui/namefield.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>
#include <limits>

#include "core/vb/cp932.h"

namespace kelvo::gui {

// Keeps what the user enters within a byte budget: each input path asks byteRoom how much still
// fits, then refuses the key or trims the text with FitCp932 before it is inserted. Text set from
// code does not pass through this check.
int Cp932Width(const QString& text)
{
    return static_cast<int>(AnsiLenB(text.toStdString()));
}

QString FitCp932(const QString& text, int bytes)
{
    int used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        // A surrogate pair is measured and kept as one unit, so a cut never leaves half a
        // character.
        const qsizetype length = text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const int width = Cp932Width(text.mid(end, length));
        // With 3 bytes, "あいa" stops at い (2 + 2 > 3) and gives "あ"; the a is not tried.
        if (used + width > bytes) break;
        used += width;
        end += length;
    }
    return text.left(end);
}

NameField::NameField(QWidget* parent) : QLineEdit(parent)
{
    // No setMaxLength: it counts characters and would cut the texts shown from code.
}

void NameField::setByteLimit(int bytes)
{
    byteLimit_ = std::max(bytes, 0);
}

int NameField::byteRoom() const
{
    if (byteLimit_ == 0) return std::numeric_limits<int>::max();
    // The selection will be replaced, so its bytes count as free: limit 10 with 8 bytes shown and
    // 4 selected leaves 6. A text already over the limit gives 0.
    return std::max(byteLimit_ - (Cp932Width(text()) - Cp932Width(selectedText())), 0);
}

void NameField::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        insert(FitCp932(QGuiApplication::clipboard()->text(), byteRoom()));
        return;
    }
    const QString typed = event->text();
    // Backspace and Ctrl shortcuts do not count as inserting, so they still reach QLineEdit when
    // the box is full.
    const bool inserts = !typed.isEmpty() && typed.at(0).isPrint() &&
                         !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (inserts && Cp932Width(typed) > byteRoom()) {
        event->accept();  // refused: the box is full
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NameField::inputMethodEvent(QInputMethodEvent* event)
{
    const int room = byteRoom();
    if (Cp932Width(event->commitString()) <= room) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent clipped(event->preeditString(), event->attributes());
    clipped.setCommitString(FitCp932(event->commitString(), room), event->replacementStart(),
                            event->replacementLength());
    QLineEdit::inputMethodEvent(&clipped);
    event->accept();
}

}  // namespace kelvo::gui
