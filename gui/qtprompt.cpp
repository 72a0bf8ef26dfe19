// Message boxes and beep over Qt (see qtprompt.h).
#include "gui/qtprompt.h"

#include <QApplication>
#include <QMessageBox>

namespace kelvo::gui {

QString QtPrompt::BoxText(const std::string& text)
{
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

namespace {

QString BoxTitle(const std::string& title)
{
    return QString::fromStdString(title.empty() ? kMessageTitle : title);
}

}  // namespace

std::unique_ptr<QMessageBox> QtPrompt::MessageBox(const std::string& text, const std::string& title, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, BoxTitle(title), BoxText(text), QMessageBox::Ok,
                                             parent);
    box->setTextFormat(Qt::PlainText);
    return box;
}

std::unique_ptr<QMessageBox> QtPrompt::QuestionBox(const std::string& text, const std::string& title,
                                                   QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, BoxTitle(title), BoxText(text),
                                             QMessageBox::Yes | QMessageBox::No, parent);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    return box;
}

void QtPrompt::message(const std::string& text, const std::string& title)
{
    MessageBox(text, title, parent_.data())->exec();
}

bool QtPrompt::askYesNo(const std::string& text, const std::string& title)
{
    return QuestionBox(text, title, parent_.data())->exec() == QMessageBox::Yes;
}

void QtPrompt::beep()
{
    QApplication::beep();
}

}  // namespace kelvo::gui
