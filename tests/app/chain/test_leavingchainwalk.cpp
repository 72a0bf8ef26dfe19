// A pond's input chain left without its save step gives the pond back as the chain found it. From
// the main window the user walks the chain of a pond of an opened project (whose ponds have no
// files of their own), changes the pond on the way and leaves it without saving: "新規入力" and the
// start screen's "Cancel", "新規入力" and the start screen closed, a Qc the basin screen's "次画面"
// refuses and "前画面" back to the start screen's "Cancel", a Qc changed and "ﾒﾆｭｰ" with the per-pond
// menu's "Cancel". Each time the pond's record is the one it had before the chain, and the project's
// 全データ上書き保存 writes the pond as the save before the chain wrote it. The second product mode's
// pond, opened from its data file and walked from its start screen, comes back the same way, with
// the values of the whole model its file holds (the standards, the side of the river, the pitch).
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/chain/filedialog.h"
#include "app/chain/zinput.h"
#include "chains/pondchains.h"
#include "core/files/atomicfile.h"
#include "core/files/pondrecord.h"
#include "core/files/projectread.h"
#include "core/model/model.h"
#include "core/vb/record.h"
#include "gui/form.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

using windowtest::OpenProject;
using windowtest::Window;

// Pond (st, p)'s record as the project file would hold it (written from a copy: the writer stamps
// the record's version into the model).
std::string PondBytes(const Model& m, int st, int p)
{
    Model copy = m;
    RecordWriter w;
    PondRecordWrite(copy, w, st, p);
    return w.bytes();
}

// Pond (st, p)'s record in the project file `path`, read as the project is opened.
std::string SavedPondBytes(const std::string& path, const std::string& folder, int st, int p)
{
    Model back;
    fixture::FillNetwork(back, folder);
    back.JobKind = kJobProject;
    std::string read = path;
    ScriptedPrompt quiet;
    EXPECT_EQ(ProjectRead(back, read, 2, quiet), ReadOutcome::Read) << path;
    return PondBytes(back, st, p);
}

// One way out of the chain: what the user does on each screen at its `visit`-th showing (the
// per-pond menu's first showing always leads in by "入力", its second always ends by "Cancel").
struct Way {
    const char* name;
    bool newInput;  // "新規入力" first on the start screen (its question answered Yes)
    std::function<void(ScreenHarness&, QWidget&, const std::string& screen, int visit)> act;
    std::vector<std::string> screens;
    std::vector<std::string> alsoAsked = {};  // asked besides the new input's question
};

void NewInput(Window& win, ScreenHarness& drive)
{
    win.prompt.answers.push_back(true);  // the pond's data erased
    drive.click("Command7");             // 新規入力
}

TEST(LeavingChainWalk, WithoutTheSaveStepThePondComesBack)
{
    const Way ways[] = {
        {"新規入力, then the start screen's Cancel", true,
         [](ScreenHarness& drive, QWidget&, const std::string&, int) { drive.click("Command4"); },
         {kPondMenuScreen, kZInputScreen, kPondMenuScreen}},
        {"新規入力, then the start screen closed", true,
         [](ScreenHarness&, QWidget& screen, const std::string&, int) { screen.close(); },
         {kPondMenuScreen, kZInputScreen}},
        {"a refused Qc, back to the start screen and its Cancel", false,
         [](ScreenHarness& drive, QWidget&, const std::string& screen, int visit) {
             if (screen == kBasinScreen) {
                 drive.type("Text2", "-1");  // Qc
                 drive.pressEnter();
                 drive.click("Command21");  // 次画面: refused, the screen stays
                 drive.click("Command20");  // 前画面
             } else if (screen == kZInputScreen && visit == 2) {
                 drive.click("Command4");  // Cancel
             } else {
                 drive.click(visit == 1 ? "Command21" : "Command20");  // on, and back
             }
         },
         {kPondMenuScreen, kZInputScreen, kDesignTypeScreen, kBasinScreen, kDesignTypeScreen, kZInputScreen,
          kPondMenuScreen}},
        {"a Qc changed, then ﾒﾆｭｰ and the per-pond menu's Cancel", false,
         [](ScreenHarness& drive, QWidget&, const std::string& screen, int) {
             if (screen == kBasinScreen) {
                 drive.type("Text2", "2.5");  // Qc
                 drive.pressEnter();
                 drive.click("Command4");  // ﾒﾆｭｰ
             } else {
                 drive.click("Command21");  // 次へ, 次画面
             }
         },
         {kPondMenuScreen, kZInputScreen, kDesignTypeScreen, kBasinScreen, kPondMenuScreen}},
    };
    for (const Way& way : ways) {
        Window win;
        const std::string project = OpenProject(win);
        win.w->activate();
        win.menu("mnuFileSave");  // the file holds the project as the window holds it
        int st = 0, p = 0;
        std::string before, file;

        ScreenHarness drive;
        std::map<std::string, int> visits;
        ChainWalker walker([&](QWidget& screen, const std::string& name) {
            drive.open(screen);
            const int visit = ++visits[name];
            if (name == kPondMenuScreen) {
                if (visit == 1) {
                    st = win.m.CurStage;
                    p = win.m.CurPond;
                    before = PondBytes(win.m, st, p);
                    file = win.m.PondFilePath(st, p);
                }
                drive.click(visit == 1 ? "Command3" : "Command4");  // 入力, then Cancel
                return;
            }
            if (name == kZInputScreen && visit == 1 && way.newInput) NewInput(win, drive);
            way.act(drive, screen, name, visit);
        });
        walker.start();
        QLabel* pond = win.find<QLabel>("Label1_5");
        ASSERT_TRUE(pond->isEnabled());
        ClickWithMouse(*pond);
        walker.stop();

        EXPECT_EQ(walker.seen(), way.screens) << way.name;
        ASSERT_GE(st, 1) << way.name;
        const std::string saved = SavedPondBytes(project, win.data + "/", st, p);
        const std::vector<std::string> asked = way.newInput ? std::vector<std::string>{kZInputNewInputQuestion}
                                                            : std::vector<std::string>{};
        EXPECT_EQ(win.questions(), asked) << way.name;
        EXPECT_TRUE(PondBytes(win.m, st, p) == before) << way.name << ": the pond is not as the chain found it";
        EXPECT_EQ(win.m.PondFilePath(st, p), file) << way.name;

        win.menu("mnuFileSave");  // 全データ上書き保存
        EXPECT_TRUE(SavedPondBytes(project, win.data + "/", st, p) == saved)
            << way.name << ": the save wrote another pond";
    }
}

// The values of the whole model a second-mode pond's data file holds, and the chain's hold on it.
auto WideValues(const Model& m)
{
    return std::make_tuple(m.DeltaT, m.PondSide, m.OrificeRaiseRule, m.MieFlowFormula, m.RunoffMethod,
                           m.CircularOrificeCalc, m.PrintPitch, m.DataFileName, m.InputOrigin);
}

TEST(LeavingChainWalk, WithoutTheSaveStepTheSecondModePondComesBack)
{
    const Way ways[] = {
        {"the standards, the side of the river and the HWL changed, then ﾒﾆｭｰ", false,
         [](ScreenHarness& drive, QWidget&, const std::string& screen, int) {
             if (screen == kFileDialogScreen) {
                 drive.click("Option4");  // the orifice raised after the rain
             } else if (screen == kLateralChannelScreen) {
                 drive.click("Option11");  // 河川の左側
                 drive.type("Text2", "103");  // HWL
                 drive.pressEnter();
                 drive.click("Command4");  // ﾒﾆｭｰ
                 return;
             }
             drive.click("Command21");  // 次画面
         },
         {kFileDialogScreen, kDesignTypeScreen, kBasinScreen, kLateralInflowScreen, kSideWeirScreen,
          kLateralChannelScreen}},
        {"新規入力, then the start screen's 答･ﾒﾆｭｰ", true,
         [](ScreenHarness& drive, QWidget&, const std::string&, int) { drive.click("Command20"); },
         {kFileDialogScreen}},
        // the close box is the screen's ﾒﾆｭｰ: after the change it asks first, and Yes leaves
        {"the weir length changed, then the screen closed", false,
         [](ScreenHarness& drive, QWidget& screen, const std::string& name, int) {
             if (name != kSideWeirScreen) {
                 drive.click("Command21");  // 次画面
                 return;
             }
             drive.type("Text1", "25");  // L
             drive.pressEnter();
             screen.close();
         },
         {kFileDialogScreen, kDesignTypeScreen, kBasinScreen, kLateralInflowScreen, kSideWeirScreen},
         {kCloseUnsavedQuestion}},
    };
    for (const Way& way : ways) {
        Window win;
        win.m.ProductMode = kProductLateral;
        win.menu("mnuFileNew");
        const std::string path = win.data + "/pond.dat";
        std::filesystem::copy_file(std::string(KELVO_TESTS_DIR) + "/data/lateral/constant_series.dat", path);
        win.files.answers = {path};
        win.menu("mnuFileOpen");
        ASSERT_EQ(win.m.ProjectFilePath, path) << way.name;
        win.w->activate();
        win.menu("mnuFileSave");  // the file holds the pond as the window holds it
        const std::string saved = ReadWholeFile(path).value_or("");
        win.prompt.events.clear();
        const std::string before = PondBytes(win.m, 1, 1);
        const auto wide = WideValues(win.m);
        ASSERT_EQ(win.m.PondSide, kPondSideRight) << way.name;

        for (std::size_t i = 0; i < way.alsoAsked.size(); ++i) win.prompt.answers.push_back(true);
        ScreenHarness drive;
        std::map<std::string, int> visits;
        ChainWalker walker([&](QWidget& screen, const std::string& name) {
            drive.open(screen);
            const int visit = ++visits[name];
            if (name == kFileDialogScreen && visit == 1 && way.newInput) {
                win.prompt.answers.push_back(true);  // the pond's data erased
                drive.click("Command7");             // 新規入力
            }
            way.act(drive, screen, name, visit);
        });
        walker.start();
        ClickWithMouse(*win.find<QLabel>("Label1_4"));
        walker.stop();

        EXPECT_EQ(walker.seen(), way.screens) << way.name;
        std::vector<std::string> asked = way.newInput ? std::vector<std::string>{kFileDialogNewInputQuestion}
                                                      : std::vector<std::string>{};
        asked.insert(asked.end(), way.alsoAsked.begin(), way.alsoAsked.end());
        EXPECT_EQ(win.questions(), asked) << way.name;
        EXPECT_TRUE(PondBytes(win.m, 1, 1) == before) << way.name << ": the pond is not as the chain found it";
        EXPECT_TRUE(WideValues(win.m) == wide) << way.name << ": the values of the whole model are not as the chain found them";

        win.menu("mnuFileSave");  // 全データ上書き保存
        EXPECT_TRUE(ReadWholeFile(path).value_or("") == saved) << way.name << ": the save wrote another pond";
    }
}

}  // namespace
}  // namespace kelvo::gui
