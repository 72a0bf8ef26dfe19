// The planned sediment volume's method choice Ptaisashurui without widgets: its buttons, caption and
// routes by the way the tool was opened, an unset method taken as the schedule, and "次画面" to the
// chosen method's screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chains/screennames.h"
#include "core/model/mainwindowvalues.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "tests/tools/taisa/taisa_fixture.h"
#include "tools/taisa/ptaisashurui.h"
#include "tools/taisa/taisacalc.h"

namespace kelvo::gui {
namespace {

using taisatest::Opened;
using taisatest::OpenBy;

TEST(TaisaChoice, ButtonsCaptionAndRoutesByTheWayTheToolWasOpened)
{
    struct Case {
        Opened how;
        bool firstAndMenu;
        std::string caption;
        Route back;
    };
    const Case cases[] = {
        {Opened::LevelTable, false, "厳密解法データ入力 [池１]", Route::to(kLevelTableScreen)},
        {Opened::Menu, true, "計画堆砂量の計算", Route::menu()},
        {Opened::Other, true, "計画堆砂量の計算", Route::menu()},
    };
    for (const Case& c : cases) {
        Model m;
        OpenBy(m, c.how);
        m.ResultPrintOn = 1;
        SedimentMethodChoice choice(m);
        choice.load();
        EXPECT_EQ(choice.state().shown("Command1"), c.firstAndMenu);
        EXPECT_EQ(choice.state().shown("Command4"), c.firstAndMenu);
        // the back button reads "ﾒﾆｭｰ" outside the tool's chain, as everywhere else
        EXPECT_EQ(choice.state().text("Command20"), c.how == Opened::Other ? "ﾒﾆｭｰ" : "戻る");
        EXPECT_EQ(choice.caption(), c.caption);
        EXPECT_EQ(choice.back(), c.back);
        EXPECT_EQ(m.ResultPrintOn, c.how == Opened::LevelTable ? 2 : 1);
        EXPECT_EQ(choice.first(), Route::first(kFileDialogScreen));
        EXPECT_EQ(choice.menu(), Route::menu());
    }
}

TEST(TaisaChoice, AnUnsetMethodIsTheScheduleAndNextOpensTheChosenMethod)
{
    Model m;
    SedimentMethodChoice choice(m);
    choice.load();
    EXPECT_EQ(m.SedimentMethod, kTaisaBySchedule);
    EXPECT_TRUE(choice.state().checked("Option1"));
    EXPECT_EQ(choice.next(), Route::next(kSedimentByAreaScreen));
    choice.choose(2);
    EXPECT_FALSE(choice.state().checked("Option1"));
    EXPECT_EQ(choice.next(), Route::next(kSedimentByRemovalScreen));
    choice.choose(3);
    EXPECT_EQ(m.SedimentMethod, kTaisaByRemoval);
}

}  // namespace
}  // namespace kelvo::gui
