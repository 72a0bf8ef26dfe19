// The report-choice window over its controller: its wiring and its layout in each state, Esc as
// "戻る", and the lateral mode hiding the pond grid.
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printframe/zprintout.h"
#include "printframe/zprintoutform.h"
#include "core/model/modelalloc.h"
#include "tests/gui/screenharness.h"
#include "tests/printframe/reportchoice_fixture.h"

namespace kelvo::gui {
namespace {

using reportchoicetest::kAll;
using reportchoicetest::MakeNetwork;

TEST(ReportChoiceWindow, WiringAndLayoutInEachState)
{
    ScreenHarness h;
    MakeNetwork(h.m, 3, 3, 2);
    ReportItemsAvailable some = kAll;
    some[8] = some[9] = false;  // the graphs' pages do not exist yet
    ReportChoice choice(h.m, h.prompt, some);
    ReportChoiceForm form(choice, h.prompt);
    h.open(form);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    EXPECT_EQ(h.text("Label3_4"), "最終池");
    EXPECT_FALSE(h.shown("Label4_4"));
    EXPECT_FALSE(h.enabled("Option13_8"));
    EXPECT_EQ(h.find<QWidget>("Label11_9").toolTip().toStdString(), kItemNotAvailableTip);
    EXPECT_EQ(h.find<QWidget>("Label1_5").toolTip().toStdString(), "P12");
    EXPECT_TRUE(h.shown("Frame4"));
    EXPECT_FALSE(h.shown("Command20"));
    EXPECT_FALSE(h.shown("Text1"));

    h.click("Label1_4");
    EXPECT_EQ(h.m.PrintPondSelect(1, 1), 1);
    EXPECT_TRUE(h.find<QWidget>("Label1_4").styleSheet().contains("00ffff"));
    h.click("Option5");  // あり: the boxes show the initial values, the focus in Text1
    EXPECT_TRUE(h.shown("Text1"));
    EXPECT_EQ(h.focused(), "Text1");
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    h.type("Text1", "0");
    h.pressEnter();
    EXPECT_EQ(h.messages(), std::vector<std::string>{kChoiceHourMaxMessage});
    EXPECT_GT(h.m.GraphHourMax, 0.0f);  // refused: not stored
    h.type("Text1", "24");
    h.pressEnter();
    const float levelMin = h.m.GraphLevelMin;
    h.type("Text4", QString::number(h.m.GraphLevelMax + 1));
    h.pressEnter();
    h.click("Command21");  // refused while the level range is upside down
    EXPECT_FALSE(h.shown("Command20"));
    h.type("Text4", QString::number(levelMin));
    h.pressEnter();
    h.click("Command21");
    EXPECT_TRUE(h.shown("Command20"));
    EXPECT_FLOAT_EQ(h.m.GraphAxisUser(kAxisHourMax), 24);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    h.click("Command20");
    EXPECT_EQ(h.m.AutoPrintRequest, 1);
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// Esc is "戻る": the window closes and nothing is printed.
TEST(ReportChoiceWindow, EscapeIsBack)
{
    ScreenHarness h;
    MakeNetwork(h.m, 3, 3, 2);
    ReportChoice choice(h.m, h.prompt, kAll);
    ReportChoiceForm form(choice, h.prompt);
    h.open(form);
    h.pressKey(Qt::Key_Escape);
    EXPECT_EQ(h.m.SkipMainRefresh, 1);
    EXPECT_EQ(h.m.AutoPrintRequest, 0);
    EXPECT_FALSE(form.isVisible());
}

TEST(ReportChoiceWindow, LateralModeHidesTheGrid)
{
    ScreenHarness h;
    MakeNetwork(h.m, 1, 1, 1);
    h.m.ProductMode = kProductLateral;
    ModelAlloc(h.m);
    h.m.HvPitchH(1, 1, 1) = 10;
    ReportChoice choice(h.m, h.prompt, kAll);
    ReportChoiceForm form(choice, h.prompt);
    h.open(form);
    EXPECT_FALSE(h.shown("Frame3"));
    EXPECT_FALSE(h.shown("Label20"));
    EXPECT_EQ(h.text("Label11_6"), "７．各河道断面水位");
    EXPECT_FALSE(h.enabled("Option13_4"));  // no outflow facility
    EXPECT_EQ(h.m.OrificeCaseMode, 2);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kelvo::gui
