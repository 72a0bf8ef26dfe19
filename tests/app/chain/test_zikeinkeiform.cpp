// The per-pond menu's window over its controller, driven through the screen harness.
#include <QComboBox>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/chain/zikeinkei.h"
#include "app/chain/zikeinkeiform.h"
#include "core/files/lastdir.h"
#include "core/model/modelalloc.h"
#include "core/vb/record.h"
#include "tests/app/chain/zikeinkei_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

using zikeinkeitest::Network;

// ---- the window

struct WindowFixture {
    ScreenHarness h;
    ScriptedFileChooser files;
    PondMenuSession session;
    std::vector<Route> routes;
    // The callback holds this fixture's address, so the fixture must stay where it was built and
    // outlive the form. The tests declare it before the menu and the form, which are therefore
    // destroyed first.
    ScreenExit exit{[this](const Route& r) { routes.push_back(r); }};
};

// Pond 2 of stage 2 lies in slot 4, so the label reads 4番 although the model is indexed (2, 2).
TEST(PondMenuWindow, ShowsThePondAndStoresTheArrivalTime)
{
    WindowFixture w;
    Network(w.h.m, 3, 2, 2, 4);
    w.h.m.PondLinkTime(2, 2) = 10;
    PondMenu menu(w.h.m, w.h.prompt, w.files, w.session);
    PondMenuForm form(menu, w.h.prompt, w.exit);
    w.h.open(form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("各池のﾃﾞｰﾀ入力・計算"));
    EXPECT_EQ(w.h.text("Label16"), "2段目4番");
    EXPECT_EQ(w.h.find<QComboBox>("Combo1").currentText(), QStringLiteral("貯留"));
    EXPECT_TRUE(w.h.shown("Text1"));
    EXPECT_EQ(w.h.layoutFaults(), std::vector<std::string>{});

    // 25 is in range but is two and a half steps of 10 minutes, so Enter brings the refusal and
    // the model must keep the 10 set above.
    w.h.type("Text1", QStringLiteral("25"));
    w.h.pressEnter();
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{"計算時間(10分)の倍数を入力すること"});
    EXPECT_EQ(w.h.m.PondLinkTime(2, 2), 10.0f);  // a refused time is not stored
    // 30 is three steps of 10 and passes; since it differs from the stored 10, it also sets
    // OptionsChanged.
    w.h.type("Text1", QStringLiteral("30"));
    w.h.pressEnter();
    EXPECT_EQ(w.h.focused(), "Command1");
    EXPECT_EQ(w.h.m.PondLinkTime(2, 2), 30.0f);
    EXPECT_EQ(w.h.m.OptionsChanged, 1);

    // The changed arrival time keeps SkipMainRefresh at 0, so the main window refreshes after the
    // menu closes; an unchanged visit would set it to 1.
    w.h.click("Command4");
    ASSERT_EQ(w.routes.size(), 1u);
    EXPECT_EQ(w.routes[0], Route::done());
    EXPECT_EQ(w.h.m.SkipMainRefresh, 0);
}

// Esc is "Cancel".
TEST(PondMenuWindow, EscapeIsCancel)
{
    WindowFixture w;
    Network(w.h.m, 3, 2, 2, 4);
    PondMenu menu(w.h.m, w.h.prompt, w.files, w.session);
    PondMenuForm form(menu, w.h.prompt, w.exit);
    w.h.open(form);
    // Comparing the whole list of routes also fails if one key press leaves the window twice.
    w.h.pressKey(Qt::Key_Escape);
    EXPECT_EQ(w.routes, std::vector<Route>{Route::done()});
}

// With hydrographs given by hand and three stages, stage 3 takes a hydrograph, so "入力" would lead
// to HydoGamenInput and not to the chain.
TEST(PondMenuWindow, AHydrographPondOfTheLastStage)
{
    WindowFixture w;
    Network(w.h.m, 3, 3, 1, 5);
    w.h.m.AutoHydroCalc = kHydroByHand;
    PondMenu menu(w.h.m, w.h.prompt, w.files, w.session);
    PondMenuForm form(menu, w.h.prompt, w.exit);
    // The check answers which screens can be opened. Accepting ZInput alone makes the hydrograph
    // table's route unavailable, which the click below depends on.
    form.form().setRouteCheck([](const std::string& screen) { return screen == "ZInput"; });
    w.h.open(form);
    EXPECT_EQ(w.h.text("Label16"), "最終池");
    EXPECT_FALSE(w.h.shown("Text1"));
    EXPECT_FALSE(w.h.shown("Label23"));
    EXPECT_FALSE(w.h.shown("Combo1"));
    EXPECT_FALSE(w.h.shown("Command2"));
    EXPECT_TRUE(w.h.enabled("Command1"));
    EXPECT_EQ(w.h.layoutFaults(), std::vector<std::string>{});
    // the hydrograph table does not exist here: "入力" says so and changes nothing
    const Model before = w.h.m;
    // The route has to be checked before the controller acts: a completed input() would have set
    // JobKind to kJobPondData and SkipMainRefresh to 1, and the menu would stay open over a
    // changed model.
    w.h.click("Command3");
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{kScreenNotAvailableMessage});
    EXPECT_EQ(w.routes, std::vector<Route>{});
    EXPECT_EQ(w.h.m.JobKind, before.JobKind);
    EXPECT_EQ(w.h.m.SkipMainRefresh, before.SkipMainRefresh);
    EXPECT_EQ(w.h.m.PrintJobKind, before.PrintJobKind);
}

// The mode is set before the form is built and opened, so the buttons are judged in the state the
// user would first see. "入力" has to stay enabled, as it leads into the chain.
TEST(PondMenuWindow, TheSecondModeOffersNoFileOrHydrographOutput)
{
    WindowFixture w;
    Network(w.h.m, 2, 1, 1);
    w.h.m.ProductMode = kProductLateral;
    PondMenu menu(w.h.m, w.h.prompt, w.files, w.session);
    PondMenuForm form(menu, w.h.prompt, w.exit);
    w.h.open(form);
    EXPECT_FALSE(w.h.enabled("Command1"));
    EXPECT_FALSE(w.h.enabled("Command2"));
    EXPECT_FALSE(w.h.enabled("Combo1"));
    EXPECT_TRUE(w.h.enabled("Command3"));
}

}  // namespace
}  // namespace kelvo::gui
