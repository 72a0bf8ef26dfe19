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

void QtPrompt::message(const std::string& text, const std::string& title)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), BoxText(text), QMessageBox::Ok,
                    parent_.data());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtPrompt::askYesNo(const std::string& text, const std::string& title)
{
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), BoxText(text),
                    QMessageBox::Yes | QMessageBox::No, parent_.data());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtPrompt::beep()
{
    QApplication::beep();
}

}  // namespace kelvo::gui
