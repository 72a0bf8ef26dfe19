// The lateral-overflow screens as a whole: a walk through the navigator from the channel inflow
// screen over the side weir to the channel screen and from the rainfall over the rainfall
// conditions, and the rule both windows share that a pond without lateral data is told so and left.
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
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/lateral/lateralscreens_fixture.h"

namespace kelvo::gui {
namespace {

using lateraltest::LateralPond;

// The second mode's pond chain from the channel inflow screen: flow data, the side weir, and the
// channel screen and back.
TEST(LateralPondChain, FromTheChannelInflowOverTheSideWeirToTheChannelScreen)
{
    Model m;
    LateralPond(m);
    m.InflowMethod(1, 1) = kInflowSeries;
    m.InflowPitch(1, 1) = 10;
    m.InflowFlows.growLast(kInflowMinValues);
    m.InflowFlows(1, 1, 2) = 3;
    m.InflowFlows(1, 1, 3) = 1;
    m.InflowCount(1, 1) = 3;
    chainwalk::PondChainWalk walk(m);
    walk.onlyStepped = true;
    walk.steps[kLateralInflowScreen] = [&walk](ScreenHarness& drive, int) {
        if (walk.visits(kSideWeirScreen) == 0) drive.click("Command21");  // 次画面
        else drive.click("Command4");                                   // ﾒﾆｭｰ
    };
    walk.steps[kLateralChannelScreen] = [](ScreenHarness& drive, int) {
        drive.click("Command20");  // 前画面: back to the side weir
    };
    walk.steps[kSideWeirScreen] = [](ScreenHarness& drive, int visit) {
        if (visit == 1) {
            drive.type("Text1", "20");
            drive.pressEnter();
            drive.type("Text2", "10");
            drive.pressEnter();
            drive.click("Command21");  // 次画面: on to the channel screen
        } else {
            drive.click("Command20");  // 前画面: back to the channel inflow
        }
    };
    const Route end = walk.run(kLateralInflowScreen);
    EXPECT_EQ(end, Route::menu());
    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kLateralInflowScreen, kSideWeirScreen, kLateralChannelScreen,
                                                     kSideWeirScreen, kLateralInflowScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    EXPECT_FLOAT_EQ(m.WeirWidth(1, 1), 20);
    EXPECT_FLOAT_EQ(m.WeirCrest(1, 1), 10);
    EXPECT_EQ(m.InflowCount(1, 1), 3);
    EXPECT_EQ(m.InflowFlows(1, 1, 2), 3);
}

// The inflow from the rainfall: the channel inflow screen leaves no hydrograph behind and the chain
// goes over the rainfall conditions (passed here) to the side weir, whose "前画面" leads back to them.
TEST(LateralPondChain, TheInflowFromTheRainfallGoesOverTheRainfallConditions)
{
    Model m;
    LateralPond(m);
    m.InflowFlows.growLast(kInflowMinValues);
    m.InflowFlows(1, 1, 2) = 3;
    chainwalk::PondChainWalk walk(m);
    int rainfallVisits = 0;
    walk.screens.add(kRainfallScreen, [&rainfallVisits](QWidget* parent, const ScreenExit& exit) {
        ++rainfallVisits;
        return PassingScreen(rainfallVisits == 1 ? Route::next(kSideWeirScreen) : Route::menu())(parent, exit);
    });
    walk.onlyStepped = true;
    walk.steps[kLateralInflowScreen] = [](ScreenHarness& drive, int) {
        EXPECT_TRUE(drive.find<QWidget>("Option1").property("checked").toBool());
        drive.click("Command21");
    };
    walk.steps[kSideWeirScreen] = [](ScreenHarness& drive, int) {
        drive.click("Command20");  // 前画面: the rainfall conditions
    };
    const Route end = walk.run(kLateralInflowScreen);
    EXPECT_EQ(end, Route::menu());
    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kLateralInflowScreen, kSideWeirScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(rainfallVisits, 2);
    EXPECT_EQ(m.InflowMethod(1, 1), kInflowFromRain);
    EXPECT_EQ(m.InflowFlows(1, 1, 2), 0);
}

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
