// The layout check finds overlapping controls, cut captions, controls outside their parent and a
// table column behind the edge, and lets alone what only shares a border or is hidden.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "app/network/startup.h"
#include "gui/fonts.h"
#include "gui/layoutcheck.h"

namespace kelvo::gui {
namespace {

// A window with a font of its own (the screens' gothic face).
struct Screen {
    QWidget window;
    Screen()
    {
        window.setObjectName(QStringLiteral("Form"));
        window.setFont(UiFont(kGothicFace, 10));
        window.resize(400, 300);
    }
    template <class W, class... A>
    W* add(const char* name, QRect at, A&&... args)
    {
        auto* w = new W(std::forward<A>(args)..., &window);
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(at);
        return w;
    }
    QStringList check()
    {
        window.show();
        QApplication::processEvents();
        return CheckLayout(window);
    }
};

TEST(LayoutCheck, ACleanScreenHasNoFault)
{
    Screen s;
    s.add<QLabel>("Label1", QRect(10, 10, 120, 20), QStringLiteral("池の段数"));
    s.add<QPushButton>("Command1", QRect(130, 10, 100, 28), QStringLiteral("池確定"));  // shares x 130
    s.add<QRadioButton>("Option1", QRect(10, 40, 120, 20), QStringLiteral("縦"));
    s.add<QLabel>("Hidden", QRect(10, 10, 20, 20), QStringLiteral("隠れたラベルの長い文字"))->hide();
    auto* box = s.add<QGroupBox>("Frame1", QRect(10, 70, 200, 80), QStringLiteral("凡例"));
    auto* inBox = new QLabel(QStringLiteral("上池から流入あり池"), box);
    inBox->setObjectName(QStringLiteral("Label2"));
    inBox->setGeometry(8, 30, 180, 20);
    EXPECT_EQ(s.check(), QStringList());
}

TEST(LayoutCheck, FindsEachKindOfFault)
{
    Screen s;
    s.add<QLabel>("Label1", QRect(10, 10, 40, 20), QStringLiteral("計算時間ﾋﾟｯﾁΔt(分)"));
    s.add<QLabel>("Label2", QRect(40, 15, 60, 20), QStringLiteral("池"));
    s.add<QRadioButton>("Option21", QRect(10, 40, 30, 20), QStringLiteral("縦横"));
    s.add<QPushButton>("Command6", QRect(10, 70, 40, 28), QStringLiteral("ｼﾐｭﾚｰｼｮﾝ"));
    auto* combo = s.add<QComboBox>("Combo1_0", QRect(10, 110, 36, 20));
    combo->addItems({QStringLiteral(" 1"), QStringLiteral("10")});
    s.add<QLineEdit>("Text2", QRect(100, 110, 30, 20), QStringLiteral("1234.567"));
    auto* box = s.add<QGroupBox>("Frame17", QRect(200, 10, 60, 80), QStringLiteral("表示ページの一覧"));
    auto* label = new QLabel(QStringLiteral("表紙"), box);
    label->setObjectName(QStringLiteral("Label24_0"));
    label->setGeometry(4, 2, 40, 18);  // over the title
    s.add<QLabel>("Label35", QRect(380, 250, 60, 20), QStringLiteral("外"));  // past the right edge
    auto* table = s.add<QTableWidget>("fa", QRect(10, 150, 200, 80), 10, 2);
    table->setColumnWidth(0, 100);
    table->setColumnWidth(1, 98);  // fills the width, but for the frame and the scroll bar

    const QStringList faults = s.check();
    const QString all = faults.join(QLatin1Char('\n'));
    for (const char* expected :
         {"caption cut: Label1", "overlap: Label1 and Label2 in Form", "caption cut: Option21", "caption cut: Command6",
          "text cut: Combo1_0 entry", "text cut: Text2", "caption cut: Frame17 title",
          "overlap: Label24_0 and the title of Frame17", "outside: Label35", "column cut: fa"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected << "\n" << all.toStdString();
    EXPECT_EQ(faults.size(), 10) << all.toStdString();
}

// The screens are checked in the font the program draws them with (the tests' application font
// is the program's), so a caption cut only in that font is found: the explanation of
// 三角形単位図法 in its old width of 10920 twips fitted the default font, but not the program's.
TEST(LayoutCheck, ScreensAreCheckedInTheProgramsFont)
{
    EXPECT_EQ(QApplication::font().family(), FontFamilyFor(kGothicFace));
    EXPECT_EQ(QApplication::font().pointSizeF(), kScreenFontPoints);
    QWidget window;  // the application's font, as every screen
    window.setObjectName(QStringLiteral("Form"));
    window.resize(800, 100);
    auto* label = new QLabel(
        QStringLiteral("Qo=0.8･f･A/(3.6･tc)･{Ri+R(i-1)/3}(洪水到達時間10分の場合)､20分､30分､40分､50分､60分では式が異なる ､ 実績降雨のみ対応"),
        &window);
    label->setObjectName(QStringLiteral("Label14"));
    label->setGeometry(16, 10, 10920 / 15, 16);
    window.show();
    QApplication::processEvents();
    const QStringList faults = CheckLayout(window);
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults.front().startsWith(QStringLiteral("caption cut: Label14"))) << faults.front().toStdString();
}

}  // namespace
}  // namespace kelvo::gui
