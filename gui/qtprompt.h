// QtPrompt: the program's message boxes and beep over Qt. A message is an OK-only box without an
// icon; a question is a Yes/No box with the critical icon whose default button is No (Yes where
// the question says so), and Esc answers No; a question whose No loses work adds キャンセル, which
// Esc and the box's close button answer, while its default button stays No. A box without
// a title of its own (an empty title) is titled "ﾒｯｾｰｼﾞ" (kMessageTitle), never with the program's
// file name that the window system would show in its place. A box is at least as wide as its title
// needs, so a short message does not have its title cut.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>

#include "core/seams/prompt.h"

class QMessageBox;

namespace kelvo::gui {

class QtPrompt : public Prompt {
public:
    // `parent`: the window the boxes are centred on and modal to (none: application-modal).
    explicit QtPrompt(QWidget* parent = nullptr) : parent_(parent) {}

    void setParent(QWidget* parent) { parent_ = parent; }
    QWidget* parent() const { return parent_; }

    void message(const std::string& text, const std::string& title = kMessageTitle) override;
    bool askYesNo(const std::string& text, const std::string& title = kMessageTitle) override;
    bool askYesNoDefaultYes(const std::string& text, const std::string& title = kMessageTitle) override;
    Answer askYesNoCancel(const std::string& text, const std::string& title = kMessageTitle) override;
    void beep() override;

    // Text of a box: the program joins lines with CR LF; the box shows a line break for it.
    static QString BoxText(const std::string& text);
    // The boxes message() and askYesNo() show, built but not shown.
    static std::unique_ptr<QMessageBox> MessageBox(const std::string& text, const std::string& title,
                                                   QWidget* parent = nullptr);
    static std::unique_ptr<QMessageBox> QuestionBox(const std::string& text, const std::string& title,
                                                    QWidget* parent = nullptr, bool defaultYes = false);
    // The box askYesNoCancel() shows, built but not shown.
    static std::unique_ptr<QMessageBox> CancellableQuestionBox(const std::string& text, const std::string& title,
                                                               QWidget* parent = nullptr);
    // The answer a box of CancellableQuestionBox gave as its exec() result.
    static Answer CancellableAnswer(int result);

private:
    QPointer<QWidget> parent_;
};

}  // namespace kelvo::gui
