// The concentration-time tool's windows over their controllers, driven through the harness: the
// formula choice, the PWRI and the Kadoya screens laid out in each route (from a basin screen or
// from the tools menu) with the result print on and off, and their wiring: the fields and options,
// "計算実行", the main button's recalculation of an edited input and its refusal, the ways out.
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
#include "tools/toc/timeshuruiform.h"
#include "tools/toc/tkadoyaform.h"

namespace kelvo::gui {
namespace {

using toctest::kWays;
using toctest::Opened;
using toctest::Way;

TEST(TimeshuruiForm, LaidOutInEachRouteAndLeavesToTheChosenMethod)
{
    for (const bool basin : {true, false}) {
        SCOPED_TRACE(basin ? "basin" : "menu");
        Opened<Timeshurui, TimeshuruiForm> x(Way{"", basin, 1});
        x.open();
        EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
        EXPECT_EQ(x.form->windowTitle().toStdString(), basin ? "厳密解法データ入力" : "洪水到達時間の計算");
        EXPECT_TRUE(x.h.find<QAbstractButton>("Option1").isChecked());
        EXPECT_EQ(x.h.shown("Command4"), !basin);
        EXPECT_FALSE(x.h.shown("Command1"));
        EXPECT_EQ(x.h.text("Command20"), "戻る");
        x.h.click("Option5");
        EXPECT_EQ(x.h.m.TocFormula, kTocKadoya);
        x.h.click("Command21");
        ASSERT_EQ(x.left.size(), 1u);
        EXPECT_EQ(x.left[0], Route::next("Tkadoya"));
    }
}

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

TEST(TkadoyaForm, LaidOutInEachRouteWithThePrintOnAndOff)
{
    for (const Way& way : kWays) {
        for (const int16_t decimals : {int16_t(1), int16_t(2)}) {
            SCOPED_TRACE(testing::Message() << way.name << ", b decimals " << decimals);
            Opened<Tkadoya, TkadoyaForm> x(way);
            x.h.m.FormulaBDecimals = decimals;
            x.h.m.FormulaBFormat = decimals == 2 ? "####0.0000" : "####0.000";
            x.open(x.preview(), toctest::kPrinters, std::string("LP-1"));
            EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{}) << "fresh";
            EXPECT_EQ(x.h.text("Command21"), way.print == 1 ? "印刷" : (way.basin ? "戻る" : "ﾒﾆｭｰ"));
            EXPECT_EQ(x.h.shown("Command4"), !way.basin && way.print == 1);
            EXPECT_FALSE(x.h.shown("Text1"));
            EXPECT_TRUE(x.h.messages().empty()) << "a fresh screen says nothing";
            for (const char* option : {"Option31", "Option32", "Option4", "Option7"}) {
                x.h.click(option);
                EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{}) << option;
            }
        }
    }
}

TEST(TkadoyaForm, ActivationCalculatesTheStoredInputs)
{
    Opened<Tkadoya, TkadoyaForm> x(kWays[1]);
    Model& m = x.h.m;
    m.KadoyaArea1 = 10;
    m.KadoyaArea2 = 30;
    m.TocKadoyaCoef1 = 0.9f;
    m.TocKadoyaCoef2 = 0.5f;
    m.KadoyaA = 5000;
    m.KadoyaB = 40;
    m.KadoyaN = 1;
    m.KadoyaM = 1;
    x.open(x.preview(), toctest::kPrinters, std::string("LP-1"));
    EXPECT_EQ(x.h.text("Label19"), " 33.5");
    EXPECT_EQ(x.h.text("Label24"), "(分)");
    EXPECT_EQ(m.ToolEditedSinceResult, 0);
    // the formula's exponent follows the form
    const int formLeft = x.h.find<QWidget>("Label26").x();
    x.h.click("Option31");
    EXPECT_GT(x.h.find<QWidget>("Label26").x(), formLeft);
    EXPECT_EQ(x.h.text("Label11"), "(ti + b)");
    // the form changed: leaving recalculates and hands over the new result
    x.h.click("Command21");
    ASSERT_EQ(x.left.size(), 1u);
    EXPECT_EQ(x.left[0], Route::to("Modelinput"));
    EXPECT_EQ(m.KadoyaConvergedStep > 0, true);
    EXPECT_NE(m.TocStoredTime, 0.0f);
}

}  // namespace
}  // namespace kelvo::gui
