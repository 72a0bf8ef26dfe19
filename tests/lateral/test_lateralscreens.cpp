// The side-weir and channel inflow windows over their controllers: the layout check in each state
// (every caption whole, no two visible controls overlapping), fields typed with Enter and the focus
// they send on, the grid typed into, and a walk through the navigator from the channel inflow
// screen over the side weir to the channel screen, which says it is not available yet.
#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "app/chain/pondscreens.h"
#include "core/model/lateraltables.h"
#include "core/model/modelalloc.h"
#include "core/seams/filechooser.h"
#include "gui/flexgrid.h"
#include "gui/headless/route.h"
#include "lateral/kelvo2iryuryo.h"
#include "lateral/kelvo2iryuryoform.h"
#include "lateral/kelvo2isekijoken.h"
#include "lateral/kelvo2isekijokenform.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

void LateralPond(Model& m)
{
    m.ProductMode = kProductLateral;
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    m.PondsPerStage(1) = 1;
    m.SlotPond(1, 1) = 1;
    m.CurStage = 1;
    m.CurPond = 1;
    m.JobKind = kJobPondChain;
    m.GuidelineInfiltration = 1;
    m.FlowFormat = "###0.000";
    m.ArrivalTime(1, 1) = 10;
    m.InputCaption = "KELVO2データ入力  池.k2d";
}

struct SideWeirScreen {
    ScreenHarness h;
    std::unique_ptr<SideWeirConditions> weir;
    std::unique_ptr<SideWeirConditionsForm> form;
    Route left;
    void open()
    {
        weir = std::make_unique<SideWeirConditions>(h.m, h.prompt);
        form = std::make_unique<SideWeirConditionsForm>(*weir, h.prompt, ScreenExit([this](const Route& r) { left = r; }));
        h.open(*form);
    }
    SideWeirScreen() { LateralPond(h.m); }
};

TEST(SideWeirScreen, LaidOutWellInEveryStateOfTheOptions)
{
    SideWeirScreen s;
    s.open();
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    EXPECT_FALSE(s.h.shown("Text4"));
    EXPECT_FALSE(s.h.shown("Text5"));
    EXPECT_FALSE(s.h.shown("Text3"));
    EXPECT_EQ(s.h.text("Text9"), "1.00");
    s.h.click("Option2");
    s.h.click("Option3");
    EXPECT_TRUE(s.h.shown("Text4"));
    EXPECT_TRUE(s.h.shown("Text8"));
    EXPECT_EQ(s.h.focused(), "Text5");
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    EXPECT_EQ(s.h.m.WeirSlopeMode(1, 1), 2);
    EXPECT_EQ(s.h.m.WeirCoefCase(1, 1), 1);
}

TEST(SideWeirScreen, FieldsStoreAndMoveOnEnterAndRefuseWithTheirMessage)
{
    SideWeirScreen s;
    s.open();
    s.h.type("Text1", "20");
    s.h.pressEnter();
    EXPECT_FLOAT_EQ(s.h.m.WeirWidth(1, 1), 20);
    EXPECT_EQ(s.h.focused(), "Option1");
    s.h.type("Text2", "-1");
    s.h.pressEnter();
    EXPECT_EQ(s.h.focused(), "Text2");
    EXPECT_FLOAT_EQ(s.h.m.WeirCrest(1, 1), -1);  // stored as typed
    EXPECT_EQ(s.h.messages().back(), "敷高は\r\n0又は､0より大きい数値を入力のこと ");
    s.h.type("Text2", "10.5");
    s.h.pressEnter();
    EXPECT_EQ(s.h.focused(), "Option6");
    s.h.click("Command21");
    EXPECT_EQ(s.left, Route::next(kLateralChannelScreen));
}

struct InflowScreen {
    ScreenHarness h;
    ScriptedFileChooser files;
    std::unique_ptr<ChannelInflow> inflow;
    std::unique_ptr<ChannelInflowForm> form;
    Route left;
    void open()
    {
        inflow = std::make_unique<ChannelInflow>(h.m, h.prompt, files);
        form = std::make_unique<ChannelInflowForm>(*inflow, h.prompt, ScreenExit([this](const Route& r) { left = r; }));
        h.open(*form);
    }
    InflowScreen() { LateralPond(h.m); }
};

TEST(ChannelInflowScreen, FlowDataTypedIntoTheGridAndLeftForTheSideWeir)
{
    InflowScreen s;
    s.open();
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    EXPECT_FALSE(s.h.shown("Frame3"));
    s.h.click("Option2");
    EXPECT_TRUE(s.h.shown("Frame3"));
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    EXPECT_EQ(s.h.text("Text2"), "  10");
    EXPECT_EQ(s.h.text("Label1"), " t=10分");
    s.h.type("Text1", "計画洪水");
    EXPECT_EQ(s.h.m.StageFloodName(1), "計画洪水");
    auto& grid = s.h.find<FlexGrid>("fa");
    TypeCell(s.h, grid, 0, kInflowColFlow, "5");
    TypeCell(s.h, grid, 1, kInflowColFlow, "1.2");
    TypeCell(s.h, grid, 2, kInflowColFlow, "3.4");
    EXPECT_EQ(s.h.m.InflowFlows(1, 1, 1), 0);
    EXPECT_EQ(s.h.m.InflowCount(1, 1), 3);
    EXPECT_EQ(grid.TextMatrix(2, kInflowColFlow).toStdString(), "      3.400");
    EXPECT_EQ(grid.TextMatrix(2, kInflowColTime).toStdString(), "        20");
    s.h.click("Command21");
    EXPECT_EQ(s.left, Route::next(kSideWeirScreen));
    EXPECT_EQ(s.h.messages(), std::vector<std::string>{});
}

// The second mode's pond chain from the channel inflow screen: flow data, the side weir, and the
// channel screen and back.
TEST(LateralPondChain, FromTheChannelInflowOverTheSideWeirToTheChannelScreen)
{
    ScreenHarness drive;
    LateralPond(drive.m);
    drive.m.InflowMethod(1, 1) = kInflowSeries;
    drive.m.InflowPitch(1, 1) = 10;
    drive.m.InflowFlows.growLast(kInflowMinValues);
    drive.m.InflowFlows(1, 1, 2) = 3;
    drive.m.InflowFlows(1, 1, 3) = 1;
    drive.m.InflowCount(1, 1) = 3;
    ScriptedFileChooser files;
    ScreenRegistry screens;
    RegisterPondScreens(screens, drive.m, drive.prompt, files);
    int weirVisits = 0;
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        drive.open(screen);
        EXPECT_EQ(drive.layoutFaults(), std::vector<std::string>{}) << name;
        if (name == kLateralInflowScreen) {
            if (weirVisits == 0) drive.click("Command21");  // 次画面
            else drive.click("Command4");                  // ﾒﾆｭｰ
            return;
        }
        if (name == kLateralChannelScreen) {
            drive.click("Command20");  // 前画面: back to the side weir
            return;
        }
        ASSERT_EQ(name, kSideWeirScreen);
        if (++weirVisits == 1) {
            drive.type("Text1", "20");
            drive.pressEnter();
            drive.type("Text2", "10");
            drive.pressEnter();
            drive.click("Command21");  // 次画面: on to the channel screen
        } else {
            drive.click("Command20");  // 前画面: back to the channel inflow
        }
    });
    Navigator navigator(drive.m, screens, {});
    walker.start();
    const Route end = navigator.run(Chain{{kLateralInflowScreen}, kJobPondChain, false});
    walker.stop();
    EXPECT_EQ(end, Route::menu());
    EXPECT_EQ(walker.seen(), (std::vector<std::string>{kLateralInflowScreen, kSideWeirScreen, kLateralChannelScreen,
                                                       kSideWeirScreen, kLateralInflowScreen}));
    EXPECT_FLOAT_EQ(drive.m.WeirWidth(1, 1), 20);
    EXPECT_FLOAT_EQ(drive.m.WeirCrest(1, 1), 10);
    EXPECT_EQ(drive.m.InflowCount(1, 1), 3);
    EXPECT_EQ(drive.m.InflowFlows(1, 1, 2), 3);
}

// The inflow from the rainfall: the channel inflow screen leaves no hydrograph behind and the chain
// goes over the rainfall conditions (passed here) to the side weir, whose "前画面" leads back to them.
TEST(LateralPondChain, TheInflowFromTheRainfallGoesOverTheRainfallConditions)
{
    ScreenHarness drive;
    LateralPond(drive.m);
    drive.m.InflowFlows.growLast(kInflowMinValues);
    drive.m.InflowFlows(1, 1, 2) = 3;
    ScriptedFileChooser files;
    ScreenRegistry screens;
    RegisterPondScreens(screens, drive.m, drive.prompt, files);
    int rainfallVisits = 0;
    screens.add(kRainfallScreen, [&rainfallVisits](QWidget* parent, const ScreenExit& exit) {
        ++rainfallVisits;
        return PassingScreen(rainfallVisits == 1 ? Route::next(kSideWeirScreen) : Route::menu())(parent, exit);
    });
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        drive.open(screen);
        if (name == kLateralInflowScreen) {
            EXPECT_TRUE(drive.find<QWidget>("Option1").property("checked").toBool());
            drive.click("Command21");
            return;
        }
        ASSERT_EQ(name, kSideWeirScreen);
        drive.click("Command20");  // 前画面: the rainfall conditions
    });
    Navigator navigator(drive.m, screens, {});
    walker.start();
    const Route end = navigator.run(Chain{{kLateralInflowScreen}, kJobPondChain, false});
    walker.stop();
    EXPECT_EQ(end, Route::menu());
    EXPECT_EQ(walker.seen(), (std::vector<std::string>{kLateralInflowScreen, kSideWeirScreen}));
    EXPECT_EQ(rainfallVisits, 2);
    EXPECT_EQ(drive.m.InflowMethod(1, 1), kInflowFromRain);
    EXPECT_EQ(drive.m.InflowFlows(1, 1, 2), 0);
}

}  // namespace
}  // namespace kelvo::gui

namespace kelvo::gui {
namespace {

// A pond without the lateral-overflow tables (the first product mode): each screen says so and
// leaves at once, before it is shown.
TEST(LateralScreens, APondWithoutLateralDataIsToldAndLeft)
{
    ScreenHarness h;
    h.m.StageCount = 1;
    h.m.MaxPondsPerStage = 1;
    ModelAlloc(h.m);
    h.m.CurStage = 1;
    h.m.CurPond = 1;
    ScriptedFileChooser files;
    std::vector<Route> left;
    const ScreenExit exit([&left](const Route& r) { left.push_back(r); });
    SideWeirConditions weir(h.m, h.prompt);
    SideWeirConditionsForm weirForm(weir, h.prompt, exit);
    ChannelInflow inflow(h.m, h.prompt, files);
    ChannelInflowForm inflowForm(inflow, h.prompt, exit);
    EXPECT_EQ(left, (std::vector<Route>{Route::menu(), Route::menu()}));
    EXPECT_EQ(h.messages(), (std::vector<std::string>{kLateralDataMissingMessage, kLateralDataMissingMessage}));
}

}  // namespace
}  // namespace kelvo::gui
