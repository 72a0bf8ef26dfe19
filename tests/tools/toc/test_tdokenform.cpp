// The PWRI screen's window Tdoken over its controller, driven through the harness: laid out in each
// route (from a basin screen or from the tools menu) with the result print on and off, the main
// button's recalculation of an edited input, and its refusal that keeps the screen.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/model/runvalues.h"
#include "tests/gui/screenharness.h"
#include "tests/tools/toc/toc_formfixture.h"
#include "tools/toc/tdokenform.h"

namespace kelvo::gui {
namespace {

using toctest::kWays;
using toctest::Opened;
using toctest::Way;

TEST(TdokenForm, LaidOutInEachRouteWithThePrintOnAndOff)
{
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        Opened<Tdoken, TdokenForm> x(way);
        x.h.m.DokenL = 1000;
        x.h.m.DokenH = 10;
        x.open(x.preview(), toctest::kPrinters, std::string("LP-1"));
        EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
        EXPECT_EQ(x.h.text("Label1_1"), "土研式による洪水到達時間の計算");
        EXPECT_EQ(x.h.text("Command21"), way.print == 1 ? "印刷" : (way.basin ? "戻る" : "ﾒﾆｭｰ"));
        EXPECT_EQ(x.h.shown("Command4"), !way.basin && way.print == 1);
        EXPECT_FALSE(x.h.shown("Command1"));
        EXPECT_FALSE(x.h.shown("Frame13"));
        EXPECT_EQ(x.h.text("Text1"), " 1000.00");
        EXPECT_EQ(x.h.text("Label19"), "");  // no calculation on activation
        x.h.click("Option3");
        x.h.click("Command2");
        EXPECT_EQ(x.h.text("Label19"), "  9.1");
        EXPECT_EQ(x.h.text("Label4"), "平均勾配 Ｓ=1/");
        EXPECT_EQ(x.h.text("Label14"), "範囲内");
        EXPECT_EQ(x.h.find<QLabel>("Label14").palette().color(QPalette::WindowText), QColor(0, 255, 0));
        EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{}) << "with the result";
    }
}

TEST(TdokenForm, AnEditRecalculatesOnLeaving)
{
    Opened<Tdoken, TdokenForm> x(kWays[1]);
    x.open(x.preview(), toctest::kPrinters, std::string("LP-1"));
    x.h.type("Text1", "1000");
    x.h.pressEnter();
    EXPECT_EQ(x.h.focused(), "Text2");
    x.h.type("Text2", "10");
    x.h.pressEnter();
    EXPECT_EQ(x.h.focused(), "Option4");
    x.h.click("Command2");
    EXPECT_EQ(x.h.text("Label19"), " 63.2");
    // H changed after "計算実行": leaving calculates again and returns to the basin screen
    x.h.type("Text2", "5");
    x.h.pressEnter();
    x.h.click("Command21");
    ASSERT_EQ(x.left.size(), 1u);
    EXPECT_EQ(x.left[0], Route::to("Modelinput"));
    EXPECT_GT(x.h.m.TocResult, 63.3f);
}

// Inputs the checks refuse (as read from the settings file): leaving stays, nothing is handed over.
TEST(TdokenForm, ARefusalOnLeavingKeepsTheScreen)
{
    Opened<Tdoken, TdokenForm> x(kWays[1]);
    x.h.m.DokenL = 1000;
    x.h.m.DokenH = 0;
    x.h.m.TocResult = 63.2f;  // an earlier result
    x.open(x.preview(), toctest::kPrinters, std::string("LP-1"));
    x.h.click("Command21");
    EXPECT_TRUE(x.left.empty());
    EXPECT_EQ(x.h.messages(), std::vector<std::string>{"0＜H＜1000の数値を入力のこと"});
    EXPECT_EQ(x.h.m.TocResult, 0.0f);
    x.h.click("Command20");
    ASSERT_EQ(x.left.size(), 1u);
    EXPECT_EQ(x.left[0], Route::back("Timeshurui"));
}

}  // namespace
}  // namespace kelvo::gui
