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

#include "app/network/caption.h"
#include "app/network/projectcommands.h"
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

    // what the user does on each screen the chain shows, once per screen: "新規入力" and "次へ" on
    // the start screen, design type 5
    pondwalk::EntryWalk walk(win, saved);
    walk.title = "";
    walk.fill[kDesignTypeScreen] = [&walk] { walk.drive.click("Command3_5"); };
    ASSERT_NO_FATAL_FAILURE(walk.walkFrom("Label1_5"));

    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kPondMenuScreen, kZInputScreen, kDesignTypeScreen, kSaveStepScreen,
                                                     kPondMenuScreen}));
    EXPECT_EQ(walk.check.list(), std::vector<std::string>{});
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

// The data-file label after the input chain of a one-pond project is the project's, in the form
// 開く gives it: the project file's title with the program version that wrote the data, "(Ver6)",
// not the data version, and not the pond file the chain saved.
TEST(PondChainWalk, TheFileLabelAfterTheChainIsTheOneOpeningGives)
{
    Window win;
    ASSERT_NO_FATAL_FAILURE(pondwalk::OpenOnePondProject(win, "one.kel", 10.0f));
    win.w->activate();
    const std::string opened = win.m.ProjectFileLabel;
    ASSERT_EQ(opened, "one.kel(Ver6)");
    win.w->screens().add("Modelinput", PassingScreen(Route::next(kSaveStepScreen)));
    const std::string saved = win.data + "/walked pond.dat";

    pondwalk::EntryWalk walk(win, saved);
    walk.fill[kDesignTypeScreen] = [&walk] { walk.drive.click("Command3_5"); };
    ASSERT_NO_FATAL_FAILURE(walk.walkFrom("Label1_4"));
    ASSERT_TRUE(std::filesystem::exists(saved));
    ASSERT_GT(win.m.DataVersion(1, 1), 6.0f);  // the data of this program's version

    EXPECT_EQ(win.m.ProjectFileLabel, opened);
    EXPECT_EQ(win.m.ProjectFileLabel, ProjectFileLabelFor(win.m));
    EXPECT_EQ(win.w->network().state().frame14Caption, kNetworkFrameSelecting + win.m.ProjectFileLabel);

    // the saved pond opened anew is labelled in the same form
    win.files.answers = {saved};
    win.menu("mnuFileOpen");
    ASSERT_EQ(win.m.ProjectFilePath, saved);
    EXPECT_EQ(win.m.ProjectFileLabel, "walked pond.dat(Ver6)");
}

}  // namespace
}  // namespace kelvo::gui
