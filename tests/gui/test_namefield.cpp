// The byte-limited name field: typing stops at the byte limit while code shows long texts whole.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "gui/namefield.h"

namespace kelvo::gui {
namespace {

TEST(NameField, TypingStopsAtTheByteLimitWhileCodeShowsLongTextsWhole)
{
    struct Case {
        const char* text;
        int bytes;
        const char* fits;
    };
    const Case cases[] = {
        {"ab池池c", 6, "ab池池"}, {"ab池池", 5, "ab池"}, {"ｱｲｳ", 2, "ｱｲ"},  // half-width katakana: 1 byte
        {"池", 1, ""},           {"abc", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitCp932(QString::fromUtf8(c.text), c.bytes), QString::fromUtf8(c.fits)) << c.text << " " << c.bytes;

    NameField box;
    box.setByteLimit(6);
    box.setUtf8("調節池の名称です");  // 16 bytes, shown whole
    EXPECT_EQ(box.utf8(), "調節池の名称です");
    box.clear();
    auto typeText = [&box](const QString& text) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(&box, &key);
    };
    for (const char* t : {"a", "b", "池", "池", "c"}) typeText(QString::fromUtf8(t));
    EXPECT_EQ(box.utf8(), "ab池池");
    box.setText(QStringLiteral("abcde"));  // 5 bytes: a full-width character no longer fits, a half-width one does
    typeText(QStringLiteral("池"));
    typeText(QStringLiteral("f"));
    EXPECT_EQ(box.utf8(), "abcdef");
    box.selectAll();  // typing replaces the selection
    typeText(QStringLiteral("池"));
    EXPECT_EQ(box.utf8(), "池");
    QApplication::clipboard()->setText(QStringLiteral("調節池"));
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(&box, &paste);
    EXPECT_EQ(box.utf8(), "池調節");  // what fits the 4 bytes left
}

}  // namespace
}  // namespace kelvo::gui
