// The lateral-overflow screens as a whole: a walk through the navigator from the channel inflow
// screen over the side weir to the channel screen and from the rainfall over the rainfall
// conditions, the channel inflow screen opened in every way without a word before the user acts,
// and the rule both windows share that a pond without lateral data is told so and left.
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

// The channel inflow screen opened on a new pond, on a pond read with flows, on one read with the
// flow data chosen and none entered, and again from the side weir and from the rainfall: it shows
// its grid where the flows are entered and says nothing until the user acts; "次画面" over no
// flows says "流入データがありません" once and stays.
TEST(LateralPondChain, TheChannelInflowScreenSaysNothingBeforeTheUserActs)
{
    struct Case {
        const char* name;
        int16_t method;  // InflowMethod as read (0 a new pond)
        int flows;       // flows read after the first value 0
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"new pond", 0, 0, {kLateralInflowScreen, kLateralInflowScreen}},
        {"read with flows", kInflowSeries, 2, {kLateralInflowScreen, kSideWeirScreen, kLateralInflowScreen}},
        {"read as flows of the old record", kInflowSeriesAlt, 2,
         {kLateralInflowScreen, kSideWeirScreen, kLateralInflowScreen}},
        {"read with no flows", kInflowSeries, 0, {kLateralInflowScreen}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        LateralPond(m);
        m.InflowMethod(1, 1) = c.method;
        m.InflowPitch(1, 1) = c.method == 0 ? 0 : 10;
        m.InflowFlows.growLast(kInflowMinValues);
        for (int k = 2; k <= c.flows + 1; ++k) m.InflowFlows(1, 1, k) = k;
        m.InflowCount(1, 1) = static_cast<int16_t>(c.flows == 0 ? 0 : c.flows + 1);
        chainwalk::PondChainWalk walk(m);
        walk.onlyStepped = true;
        // the rainfall conditions lead back at once
        walk.standIn(kRainfallScreen, Route::back(kLateralInflowScreen));
        const bool series = c.method != 0;
        walk.steps[kLateralInflowScreen] = [&](ScreenHarness& drive, int visit) {
            ScreenHarness::settle();
            EXPECT_EQ(walk.messages(), std::vector<std::string>{}) << "on opening, visit " << visit;
            EXPECT_EQ(drive.shown("fa"), series) << visit;
            EXPECT_EQ(drive.find<QWidget>("Option2").property("checked").toBool(), series) << visit;
            if (visit > 1) {
                drive.click("Command4");  // ﾒﾆｭｰ
                return;
            }
            drive.click("Command21");  // 次画面
            if (c.flows > 0 || !series) return;
            // no flows: told once, and the screen stays until the user leaves it
            EXPECT_EQ(walk.messages(), std::vector<std::string>{kNoChannelInflowMessage});
            drive.click("Command4");
        };
        walk.steps[kSideWeirScreen] = [](ScreenHarness& drive, int) { drive.click("Command20"); };  // 前画面
        walk.run(kLateralInflowScreen);
        EXPECT_EQ(walk.seen(), c.seen);
        EXPECT_EQ(walk.faults(), std::vector<std::string>{});
        EXPECT_EQ(m.InflowCount(1, 1), c.flows == 0 ? 0 : c.flows + 1);
    }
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
