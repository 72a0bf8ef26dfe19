// Entered data that the project file does not hold is not lost without a question. From the main
// window the user walks a pond's input chain of an opened project of several ponds (the per-pond
// menu's "入力", "次へ" and "次画面" through the start, design-type, basin and rainfall screens to the
// outlet sheet), changes the spillway's width there, goes on over the level table to the save step,
// saves the pond's own file ("保存"), leaves by "ﾒﾆｭｰ" and "Cancel" on the per-pond menu, and then
// chooses a command that would discard the project: each asks to save first, as the window's guard
// asks. A chain walked without a change asks nothing.
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "app/chain/sekkeishurui.h"
#include "app/chain/startchain.h"
#include "app/network/projectcommands.h"
#include "core/files/projectread.h"
#include "core/model/model.h"
#include "gui/flexgrid.h"
#include "input/outlet/outletsheet.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

using windowtest::OpenProject;
using windowtest::Window;

constexpr int kWidthCol = 4;          // the outlet sheet's column of a facility's width (m)
const QString kNewWidth = "7.5";      // the spillway's width typed (m)
constexpr float kNewWidthValue = 7.5f;

// The spillway's width (m) of pond (st, p).
float SpillwayWidth(const Model& m, int st, int p) { return m.OutletBL(st, p, kOutletSlots, 1); }

// The spillway's width (m) of the pond (st, p) that the project file `path` holds.
float SavedSpillwayWidth(const std::string& path, const std::string& folder, int st, int p)
{
    Model back;
    fixture::FillNetwork(back, folder);
    back.JobKind = kJobProject;
    std::string read = path;
    ScriptedPrompt quiet;
    EXPECT_EQ(ProjectRead(back, read, 2, quiet), ReadOutcome::Read) << path;
    return SpillwayWidth(back, st, p);
}

// What a walk saw: the screens in order, and the pond (stage, pond) the outlet sheet showed.
struct Walked {
    std::vector<std::string> screens;
    int st = 0, p = 0;
};

// The chain walked from a click on a pond of the opened project: every screen passed by its
// forward button, the outlet sheet after `changeWidth` typed the spillway's new width there, the
// save step after "保存" as pond.dat in the data folder, then "ﾒﾆｭｰ" and the per-pond menu's
// "Cancel".
Walked WalkThroughTheSaveStep(Window& win, bool changeWidth)
{
    win.files.answers = {win.data + "/pond.dat"};
    Walked walked;
    ScreenHarness drive;
    int menuVisits = 0;
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        drive.open(screen);
        if (name == kPondMenuScreen) {
            drive.click(++menuVisits == 1 ? "Command3" : "Command4");  // "入力", then "Cancel"
        } else if (name == kOutletSheetScreen) {
            const Model& m = win.m;
            walked.st = m.CurStage;
            walked.p = m.CurPond;
            if (changeWidth) {
                const int spillwayRow = m.OutletFacilityCount(m.CurStage, m.CurPond);  // the row after the facilities
                TypeCell(drive, drive.find<FlexGrid>("fa"), spillwayRow, kWidthCol, kNewWidth);
            }
            drive.click("Command21");  // 次画面
        } else if (name == kSaveStepScreen) {
            drive.click("Command6");   // 保存
            drive.click("Command21");  // ﾒﾆｭｰ
        } else {
            drive.click("Command21");  // 次へ, 次画面
        }
    });
    walker.start();
    QLabel* pond = win.find<QLabel>("Label1_5");
    EXPECT_TRUE(pond->isEnabled());
    ClickWithMouse(*pond);
    walker.stop();
    walked.screens = walker.seen();
    return walked;
}

const std::vector<std::string> kWalked = {kPondMenuScreen,   kZInputScreen,   kDesignTypeScreen,
                                          kBasinScreen,      kRainfallScreen, kOutletSheetScreen,
                                          kLevelTableScreen, kSaveStepScreen, kPondMenuScreen};

// The width changed on the outlet sheet and kept by the save step, then "終了": the guard asks;
// Yes saves the opened project where it is (its file holds the new width) and ends; without a
// project file, Yes asks for a name as the first save does, and that dialog cancelled keeps the
// program running with the edit; No ends without saving.
TEST(UnsavedEntryWalk, AWidthChangedOnTheOutletSheetIsAskedAboutOnExit)
{
    struct Case {
        const char* name;
        bool yes;
        bool projectFile;    // the project keeps the file it was opened from
        const char* saveAs;  // the save dialog's answer; "" cancels it
        bool ends;
        bool saved;          // the project's file (or the one named) holds the new width
    };
    const Case cases[] = {
        {"Yes saves the opened project", true, true, "", true, true},
        {"Yes without a project file, the save dialog cancelled", true, false, "", false, false},
        {"Yes without a project file, saved as named", true, false, "saved.kel", true, true},
        {"No discards", false, true, "", true, false},
    };
    for (const Case& c : cases) {
        Window win;
        const std::string project = OpenProject(win);
        win.w->activate();
        const Walked walked = WalkThroughTheSaveStep(win, true);
        EXPECT_EQ(walked.screens, kWalked) << c.name;
        const int st = walked.st, p = walked.p;
        ASSERT_GE(st, 1) << c.name;
        const float opened = SavedSpillwayWidth(project, win.data + "/", st, p);
        ASSERT_EQ(win.m.JobKind, kJobNetwork) << c.name;  // the chain ended
        ASSERT_EQ(SpillwayWidth(win.m, st, p), kNewWidthValue) << c.name;
        ASSERT_NE(opened, kNewWidthValue) << c.name;
        if (!c.projectFile) win.m.ProjectFilePath.clear();
        win.prompt.events.clear();

        win.prompt.answers = {c.yes};
        const std::string named = *c.saveAs ? win.data + "/" + c.saveAs : std::string();
        win.files.answers = {named};
        win.menu("mnuFileExit");

        EXPECT_EQ(win.questions(), std::vector<std::string>{kGuardExitQuestion}) << c.name;
        EXPECT_EQ(win.quits, c.ends ? 1 : 0) << c.name;
        const std::string written = named.empty() ? project : named;
        if (c.saved) {
            ASSERT_TRUE(std::filesystem::exists(written)) << c.name;
            EXPECT_EQ(SavedSpillwayWidth(written, win.data + "/", st, p), kNewWidthValue) << c.name;
        } else {
            EXPECT_EQ(SavedSpillwayWidth(project, win.data + "/", st, p), opened) << c.name;
        }
        if (!c.ends) {
            EXPECT_EQ(SpillwayWidth(win.m, st, p), kNewWidthValue) << c.name << ": the edit is kept";
            EXPECT_EQ(win.m.EntryUnsaved, kFlagOn) << c.name << ": and still asked about";
        }
    }
}

// Every command that discards or replaces the project asks with its own question of the guard; for
// a project without a file, a Yes whose save dialog is cancelled stops it, and the edit stays with
// its mark.
TEST(UnsavedEntryWalk, EveryCommandThatDiscardsTheProjectAsksFirst)
{
    Window win;
    OpenProject(win);
    win.w->activate();
    const Walked walked = WalkThroughTheSaveStep(win, true);
    EXPECT_EQ(walked.screens, kWalked);
    const int st = walked.st, p = walked.p;
    win.m.ProjectFilePath.clear();  // Yes then asks for a name
    struct Case {
        const char* entry;
        std::string question;
    };
    const Case cases[] = {
        {"mnuFileExit", kGuardExitQuestion},          // 終了
        {"mnuFileClose", kGuardCloseQuestion},        // 閉じる
        {"mnuFileOpen", kGuardNewOpenQuestion},       // 開く
        {"mnuFileNew", kGuardNewOpenQuestion},        // 新規作成
        {"mnuKeisanKe1Ke2", kGuardCloseQuestion},     // the mode switch closes the project first
    };
    for (const Case& c : cases) {
        win.prompt.events.clear();
        win.prompt.answers = {true};
        win.files.answers = {""};  // the save dialog cancelled
        win.menu(c.entry);
        EXPECT_EQ(win.questions(), std::vector<std::string>{c.question}) << c.entry;
        EXPECT_EQ(win.quits, 0) << c.entry;
        EXPECT_EQ(SpillwayWidth(win.m, st, p), kNewWidthValue) << c.entry;
        EXPECT_EQ(win.m.EntryUnsaved, kFlagOn) << c.entry;
    }
}

// Screens visited without a change store nothing new: 終了 asks nothing and ends.
TEST(UnsavedEntryWalk, AChainWalkedWithoutAChangeAsksNothing)
{
    Window win;
    OpenProject(win);
    win.w->activate();
    EXPECT_EQ(WalkThroughTheSaveStep(win, false).screens, kWalked);
    EXPECT_EQ(win.m.EntryUnsaved, 0);
    win.prompt.events.clear();
    win.menu("mnuFileExit");
    EXPECT_EQ(win.questions(), std::vector<std::string>{});
    EXPECT_EQ(win.quits, 1);
}

}  // namespace
}  // namespace kelvo::gui
