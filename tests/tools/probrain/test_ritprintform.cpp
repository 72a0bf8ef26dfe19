// The probability-rainfall print selection window: laid out well with and without the formula
// items, printing 無 hiding the settings and recaptioning "印刷", the adoption boxes wired.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPoint>
#include <QRect>
#include <QStyle>
#include <QStyleOptionButton>

#include <string>
#include <vector>

#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/tools/probrain/ritrecord_fixture.h"
#include "tools/probrain/ritprintform.h"

namespace kelvo::gui {
namespace {

TEST(RitPrintForm, LaidOutWithAndWithoutFormulasAndPrintingOffHidesTheSettings)
{
    for (const int durations : {4, 1}) {
        fixture::TempFolder folder;
        ScreenHarness h;
        h.m.DataFolder = folder / "data";
        fixture::PutRitRecord(h.m, durations);
        std::vector<Route> left;
        RitPrint print(h.m, h.prompt, {}, {"プリンタA", "プリンタB"}, "プリンタB");
        RitPrintForm form(print, h.prompt, ScreenExit([&left](const Route& r) { left.push_back(r); }));
        h.open(form);
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << durations;
        EXPECT_EQ(h.shown("Frame9"), durations == 4);
        EXPECT_EQ(h.shown("Frame7_6"), durations == 4);
        EXPECT_TRUE(h.find<QCheckBox>("Check1_24").isChecked());
        EXPECT_EQ(h.text("Command21"), "印刷");
        if (durations == 4) {
            EXPECT_TRUE(h.find<QCheckBox>("Check2_9").isChecked());  // 1/50
            h.click("Check2_15");
            EXPECT_TRUE(h.find<QCheckBox>("Check2_15").isChecked());
            EXPECT_FALSE(h.find<QCheckBox>("Check2_9").isChecked());
            EXPECT_EQ(h.m.RitAdoptIndex, 16.0f);
        }
        h.click("Option2");
        EXPECT_FALSE(h.shown("Frame3"));
        EXPECT_EQ(h.text("Command21"), "次画面");
        EXPECT_FALSE(h.find<QCheckBox>("Check1_24").isChecked());
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << durations;
        h.click("Command20");
        EXPECT_EQ(left, std::vector<Route>{Route::back(kRitResultsScreen)}) << durations;
    }
}

// Each return period's check boxes, of the print and of the adoption column, stand whole in their
// rows and apart from the next row's, so that every box is seen with its mark.
TEST(RitPrintForm, EachPeriodsBoxesStandWholeAndApart)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    h.m.DataFolder = folder / "data";
    fixture::PutRitRecord(h.m, 4);
    RitPrint print(h.m, h.prompt, {}, {"プリンタA"}, "プリンタA");
    RitPrintForm form(print, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    constexpr int kApart = 2;  // pixels between one row's box and the next's
    for (const char* column : {"Check1_", "Check2_"}) {
        QRect above;
        for (int k = 0; k < kRitReturnPeriods; ++k) {
            SCOPED_TRACE(column + std::to_string(k));
            const auto& box = h.find<QCheckBox>(column + std::to_string(k));
            QStyleOptionButton opt;
            opt.initFrom(&box);
            const QRect indicator = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, &box);
            EXPECT_TRUE(box.rect().contains(indicator)) << "the box is cut off";
            const QRect placed = indicator.translated(box.mapTo(&form, QPoint(0, 0)));
            if (k > 0) {
                EXPECT_GE(placed.top() - above.bottom() - 1, kApart);
            }
            above = placed;
        }
    }
}

}  // namespace
}  // namespace kelvo::gui
