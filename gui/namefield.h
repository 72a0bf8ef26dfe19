// NameField: the text box of a name (a pond's name, a title, a file comment) whose length the data
// files limit in bytes of code page 932, as the old box's maximum did: a half-width character
// counts 1, a full-width one 2. Typing, pasting and the input method's committed text are refused
// beyond the limit (a typed key whole; a paste and a commit keep the characters that fit). A text
// set from code is shown whole, also when it is longer (QLineEdit's own maximum would cut it).
#pragma once

#include <QLineEdit>
#include <QString>
#include <string>

class QInputMethodEvent;
class QKeyEvent;

namespace kelvo::gui {

// The byte width of `text` in code page 932 (AnsiLenB).
int Cp932Width(const QString& text);
// The longest start of `text`, in whole characters, whose code-page-932 width is at most `bytes`.
QString FitCp932(const QString& text, int bytes);

class NameField : public QLineEdit {
    Q_OBJECT

public:
    explicit NameField(QWidget* parent = nullptr);

    // Most bytes the text may reach by typing (0: no limit).
    void setByteLimit(int bytes);
    int byteLimit() const { return byteLimit_; }

    // The text as UTF-8, and setting it from code (shown whole).
    std::string utf8() const { return text().toStdString(); }
    void setUtf8(const std::string& text) { setText(QString::fromStdString(text)); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Bytes that typing may still insert in place of the selection.
    int byteRoom() const;

    int byteLimit_ = 0;
};

}  // namespace kelvo::gui
