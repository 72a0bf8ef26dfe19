// A pond's input chain walked from the main window as the user walks it: a click on the pond opens
// the per-pond menu, "入力" the start screen, "新規入力" empties the pond and "次へ" leads to the
// design-type screen, its choice to the save step (the basin and later screens stand in, passing
// on at once), which writes the pond's file; back on the per-pond menu "Cancel" ends the chain and
// the window catches up. The saved file is read back into another pond.
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/files/projectread.h"
#include "core/model/model.h"
#include "chains/pondchains.h"
#include "tests/app/chain/pondwalk_fixture.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

using windowtest::OpenProject;
using windowtest::Window;

TEST(PondChainWalk, FromThePondClickThroughStartDesignTypeAndSaveToTheFileReadBack)
{
    Window win;
    OpenProject(win);
    win.w->activate();
    ASSERT_EQ(win.m.PondClickMode, kPondClickOpensMenu);
    win.w->screens().add("Modelinput", PassingScreen(Route::next(kSaveStepScreen)));
    const std::string saved = win.data + "/walked pond.dat";

    // what the user does on each screen the chain shows, once per screen
    ScreenHarness drive;
    int menuVisits = 0;
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        drive.open(screen);
        if (name == kPondMenuScreen) {
            drive.click(++menuVisits == 1 ? "Command3" : "Command4");  // "入力", then "Cancel"
        } else if (name == kZInputScreen) {
            drive.click("Command7");   // 新規入力
            drive.click("Command21");  // 次へ
        } else if (name == kDesignTypeScreen) {
            drive.click("Command3_5");
            drive.click("Command21");  // 次画面
        } else if (name == kSaveStepScreen) {
            win.files.answers = {saved};
            drive.click("Command6");   // 保存
            drive.click("Command21");  // ﾒﾆｭｰ
        }
    });
    walker.start();
    QLabel* pond = win.find<QLabel>("Label1_5");
    ASSERT_TRUE(pond->isEnabled());
    ClickWithMouse(*pond);
    walker.stop();

    EXPECT_EQ(walker.seen(), (std::vector<std::string>{kPondMenuScreen, kZInputScreen, kDesignTypeScreen, kSaveStepScreen,
                                              kPondMenuScreen}));
    const int st = win.m.SelStage, p = win.m.CurPond;
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(win.m.PondFilePath(st, p), saved);
    EXPECT_EQ(win.m.JobKind, kJobNetwork);  // the chain ended: the window caught up

    // the saved file, read into another pond, is the new pond of the chosen design type
    Model back;
    ASSERT_EQ(pondwalk::ReadIntoAnotherPond(back, win.data, saved), ReadOutcome::Read);
    EXPECT_EQ(back.PondType(1, 2), 5);
    EXPECT_EQ(back.PondFacilityClass(1, 2), kFacilityClassStorage);
}

}  // namespace
}  // namespace kelvo::gui
