// The message boxes (no box is opened): line breaks of the text, the default title, and a box wide
// enough for its title.
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QMessageBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "gui/qtprompt.h"
#include "tests/gui/testapp.h"

namespace kelvo::gui {
namespace {

using apptest::App;

TEST(QtPrompt, BoxTextShowsLineBreaksForCrLf)
{
    App();
    QWidget owner;
    QtPrompt prompt(&owner);
    EXPECT_EQ(prompt.parent(), &owner);
    EXPECT_EQ(QtPrompt::BoxText("(Δt)は\r\n1以上の場合は整数値を入力のこと"),
              QStringLiteral("(Δt)は\n1以上の場合は整数値を入力のこと"));
}

TEST(QtPrompt, BoxesWithoutATitleOfTheirOwnAreTitledMessage)
{
    App();
    struct Case {
        std::string title;
        QString shown;
    };
    for (const Case& c : {Case{"", QStringLiteral("ﾒｯｾｰｼﾞ")}, Case{"ＫＥＬＶＯ", QStringLiteral("ＫＥＬＶＯ")}}) {
        const auto message = QtPrompt::MessageBox("データが入力されていません", c.title);
        EXPECT_EQ(message->windowTitle(), c.shown) << c.title;
        EXPECT_EQ(message->text(), QStringLiteral("データが入力されていません"));
        const auto question = QtPrompt::QuestionBox("全データを消去します\r\nよろしいですか", c.title);
        EXPECT_EQ(question->windowTitle(), c.shown) << c.title;
        EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::No));
        const auto yesFirst = QtPrompt::QuestionBox("再度、作成しますか？", c.title, nullptr, true);
        EXPECT_EQ(yesFirst->defaultButton(), yesFirst->button(QMessageBox::Yes));
        EXPECT_EQ(yesFirst->escapeButton(), yesFirst->button(QMessageBox::No));
    }
}

// A box with a short text is at least as wide as its title set in bold, with room for the title
// bar's icon and buttons (a window manager cuts a longer title to "…"); a box whose text is wider
// than its title keeps the width Qt gives it.
TEST(QtPrompt, ABoxIsWideEnoughForItsTitle)
{
    App();
    const auto shownWidth = [](const std::unique_ptr<QMessageBox>& box) {
        box->show();
        QApplication::processEvents();
        const int width = box->width();
        box->hide();
        return width;
    };
    const std::string longTitle = "ﾌﾟﾘﾝﾀｰ設定の確認 - 計算結果の印刷と頁コピーの出力先";
    const std::string shortText = "OK";
    for (const bool question : {false, true}) {
        const auto make = [&](const std::string& text, const std::string& title) {
            return question ? QtPrompt::QuestionBox(text, title) : QtPrompt::MessageBox(text, title);
        };
        const auto titled = make(shortText, longTitle);
        QFont bold = QApplication::font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        const int titleWidth = metrics.horizontalAdvance(QString::fromStdString(longTitle));
        EXPECT_GE(shownWidth(titled), titleWidth + 6 * metrics.height()) << question;

        // A short title changes nothing: the box is as wide as with a one-letter title.
        const std::string longText = "計算に使用する降雨強度式の係数が入力されていません。降雨の画面で入力してください。";
        EXPECT_EQ(shownWidth(make(longText, "ﾒｯｾｰｼﾞ")), shownWidth(make(longText, "A"))) << question;
        EXPECT_EQ(shownWidth(make(shortText, "")), shownWidth(make(shortText, "ﾒｯｾｰｼﾞ"))) << question;
    }
}

// A question whose No loses work offers はい, いいえ and キャンセル; its default button stays No,
// while Esc and the box's close button answer キャンセル, through the prompt the program uses.
TEST(QtPrompt, ASaveQuestionCanBeCancelledByEscOrItsCloseButton)
{
    App();
    const std::string text = "全データが保存されていません。保存しますか";
    const auto box = QtPrompt::CancellableQuestionBox(text, {});
    EXPECT_EQ(box->windowTitle(), QStringLiteral("ﾒｯｾｰｼﾞ"));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));

    using A = Prompt::Answer;
    const auto key = [](Qt::Key k) {
        return [k](QWidget& shown) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
            QApplication::sendEvent(&shown, &press);
        };
    };
    const auto click = [](QMessageBox::StandardButton b) {
        return [b](QWidget& shown) { static_cast<QMessageBox&>(shown).button(b)->click(); };
    };
    struct Case {
        const char* how;
        std::function<void(QWidget&)> act;
        A answer;
    };
    const Case cases[] = {
        {"Esc", key(Qt::Key_Escape), A::Cancel},
        {"close button", [](QWidget& shown) { shown.close(); }, A::Cancel},
        {"キャンセル", click(QMessageBox::Cancel), A::Cancel},
        {"はい", click(QMessageBox::Yes), A::Yes},
        {"いいえ", click(QMessageBox::No), A::No},
        {"Enter (the default button)", key(Qt::Key_Return), A::No},
    };
    QWidget owner;
    QtPrompt prompt(&owner);
    for (const Case& c : cases) {
        bool acted = false;
        QTimer::singleShot(0, [&] {
            QWidget* shown = QApplication::activeModalWidget();
            ASSERT_NE(qobject_cast<QMessageBox*>(shown), nullptr) << c.how;
            acted = true;
            c.act(*shown);
        });
        EXPECT_EQ(prompt.askYesNoCancel(text), c.answer) << c.how;
        EXPECT_TRUE(acted) << c.how;
    }
}

}  // namespace
}  // namespace kelvo::gui
