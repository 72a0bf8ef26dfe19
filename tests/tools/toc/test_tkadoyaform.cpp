// The Kadoya screen's window Tkadoya over its controller, driven through the harness: laid out in
// each route (from a basin screen or from the tools menu) with the result print on and off, and its
// activation calculating the stored inputs.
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
#include "tools/toc/tkadoyaform.h"

namespace kelvo::gui {
namespace {

using toctest::kWays;
using toctest::Opened;
using toctest::Way;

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
