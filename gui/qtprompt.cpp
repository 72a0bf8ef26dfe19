// Message boxes and beep over Qt (see qtprompt.h).
#include "gui/qtprompt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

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

// Makes `box` at least as wide as its title needs in the window manager's title bar: the title
// set in bold (title bars commonly are) and room for the bar's icon and its three buttons. Qt
// sizes a box by its text and allows only a little for the title, so a short message under a
// longer title had its title cut to "…". The box's grid gets an empty row that wide; a box
// whose text is wider is not changed.
void WidenForTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const QMargins margins = grid->contentsMargins();
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 6 * metrics.height() - margins.left() -
                      margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

std::unique_ptr<QMessageBox> QtPrompt::MessageBox(const std::string& text, const std::string& title, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, BoxTitle(title), BoxText(text), QMessageBox::Ok,
                                             parent);
    box->setTextFormat(Qt::PlainText);
    WidenForTitle(*box);
    return box;
}

std::unique_ptr<QMessageBox> QtPrompt::QuestionBox(const std::string& text, const std::string& title,
                                                   QWidget* parent, bool defaultYes)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, BoxTitle(title), BoxText(text),
                                             QMessageBox::Yes | QMessageBox::No, parent);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    WidenForTitle(*box);
    return box;
}

std::unique_ptr<QMessageBox> QtPrompt::CancellableQuestionBox(const std::string& text, const std::string& title,
                                                              QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, BoxTitle(title), BoxText(text),
                                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::Cancel);
    WidenForTitle(*box);
    return box;
}

Prompt::Answer QtPrompt::CancellableAnswer(int result)
{
    if (result == QMessageBox::Yes) return Answer::Yes;
    if (result == QMessageBox::No) return Answer::No;
    // Cancel, Esc, the close button, or a box closed by the program: nothing is decided.
    return Answer::Cancel;
}

void QtPrompt::message(const std::string& text, const std::string& title)
{
    MessageBox(text, title, parent_.data())->exec();
}

bool QtPrompt::askYesNo(const std::string& text, const std::string& title)
{
    return QuestionBox(text, title, parent_.data())->exec() == QMessageBox::Yes;
}

bool QtPrompt::askYesNoDefaultYes(const std::string& text, const std::string& title)
{
    return QuestionBox(text, title, parent_.data(), true)->exec() == QMessageBox::Yes;
}

Prompt::Answer QtPrompt::askYesNoCancel(const std::string& text, const std::string& title)
{
    return CancellableAnswer(CancellableQuestionBox(text, title, parent_.data())->exec());
}

void QtPrompt::beep()
{
    QApplication::beep();
}

}  // namespace kelvo::gui
