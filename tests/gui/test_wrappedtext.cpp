// A wrapped text: its lines fit its width in its own font and follow a resize and a font change; a
// text longer than its place scrolls, wrapped beside the scroll bar, down to its last line; the
// picture shows its lines down to the last, with no ink at the right edge.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "gui/fonts.h"
#include "gui/wrappedtext.h"

namespace kelvo::gui {
namespace {

const QString kGuide = QStringLiteral(
    "１．ファイル保存の必要性\n"
    "　　個々のデータを含めた全体データは１つのファイルとしてメニュー画面の「ファイル－全データ名前を付けて保存」"
    "で登録出来ますが、個々池のデータは取り出せません。");

struct Shown {
    QWidget window;
    WrappedText* text;
    explicit Shown(QSize size, const QString& t = kGuide)
    {
        window.setFont(UiFont(kGothicFace, 9));
        window.resize(600, 400);
        text = new WrappedText(t, &window);
        text->setGeometry(QRect(QPoint(10, 10), size));
        window.show();
        QApplication::processEvents();
    }
};

// Every line fits the width the text is wrapped to, and nothing of the text is lost.
void ExpectFits(const WrappedText& t)
{
    const QFontMetricsF fm(t.label().font());
    QString joined;
    for (const QString& line : t.lines()) {
        EXPECT_LE(fm.horizontalAdvance(line), t.lineWidth()) << line.toStdString();
        joined += line.trimmed() + QLatin1Char('\n');
    }
    QString plain;
    for (const QString& para : t.text().split(QLatin1Char('\n'))) plain += para.trimmed();
    EXPECT_EQ(joined.remove(QLatin1Char('\n')).remove(QChar(0x3000)), plain.remove(QChar(0x3000)));
}

TEST(WrappedText, LinesFitTheWidthAndFollowResizeAndFont)
{
    Shown s(QSize(300, 300));
    EXPECT_FALSE(s.text->scrolls());
    EXPECT_EQ(s.text->lineWidth(), 300);
    ExpectFits(*s.text);
    EXPECT_EQ(s.text->lines().front(), QStringLiteral("１．ファイル保存の必要性"));
    // the body keeps its indent on every line
    for (qsizetype k = 1; k < s.text->lines().size(); ++k)
        EXPECT_TRUE(s.text->lines()[k].startsWith(QStringLiteral("　　"))) << k;
    const qsizetype wide = s.text->lines().size();

    s.text->resize(200, 300);
    QApplication::processEvents();
    ExpectFits(*s.text);
    EXPECT_GT(s.text->lines().size(), wide);
    const qsizetype narrow = s.text->lines().size();

    QFont bigger = s.text->font();
    bigger.setPointSizeF(bigger.pointSizeF() * 1.5);
    s.text->setFont(bigger);
    QApplication::processEvents();
    ExpectFits(*s.text);
    EXPECT_GT(s.text->lines().size(), narrow);
    EXPECT_EQ(s.text->focusPolicy(), Qt::NoFocus);  // no stop in the tab chain
}

TEST(WrappedText, ALongTextScrollsToItsLastLine)
{
    Shown s(QSize(300, 60));
    ASSERT_TRUE(s.text->scrolls());
    const QScrollBar& bar = *s.text->verticalScrollBar();
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(s.text->lineWidth(), 300 - bar.width());
    ExpectFits(*s.text);
    // the whole text can be scrolled into view
    EXPECT_EQ(bar.maximum(), s.text->label().height() - s.text->viewport()->height());
    EXPECT_GE(s.text->label().height(), s.text->label().fontMetrics().lineSpacing() * s.text->lines().size());

    // made short again, the scroll bar goes and the lines take the whole width back
    s.text->setText(QStringLiteral("池の選択"));
    QApplication::processEvents();
    EXPECT_FALSE(s.text->scrolls());
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(s.text->lines(), QStringList{QStringLiteral("池の選択")});
}

TEST(WrappedText, ThePictureHasNoInkBeyondTheLines)
{
    for (const QSize size : {QSize(300, 300), QSize(220, 60)}) {
        Shown s(size);
        const QImage picture = s.text->grab().toImage();
        const QColor back = picture.pixelColor(picture.width() - 1, 0);  // no text reaches the corner
        int right = -1, bottom = -1;
        const int lineRight = s.text->lineWidth();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < lineRight && x < picture.width(); ++x)
                if (picture.pixelColor(x, y).lightness() < back.lightness() - 80) {
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
        EXPECT_GT(right, lineRight / 2) << "the lines fill their width";
        EXPECT_LT(right, lineRight - 1) << "nothing cut at the right edge";
        // the last line shown is drawn (the last of all, or the one at the bottom of a scrolling box)
        const int spacing = s.text->label().fontMetrics().lineSpacing();
        const int drawn = std::min(picture.height(), static_cast<int>(s.text->lines().size()) * spacing);
        EXPECT_GT(bottom, drawn - spacing) << "the lines go down the box";
    }
}

}  // namespace
}  // namespace kelvo::gui
