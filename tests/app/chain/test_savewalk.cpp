// The save step as a designer meets it pond after pond. From the main window the user walks the
// chain of one pond of an opened project and saves it as "pondA" (the dialog gives the name without
// its extension), then walks the next pond: its first save proposes that pond's own name, never the
// file of the pond saved before; a name that would replace an existing file (the pond saved before,
// named as the dialog gives it) asks first, and No writes nothing, so that no file of another pond
// changes. The main window goes on naming the project's file. A chain's screen closed by its close
// box leaves as its "ﾒﾆｭｰ" does, asking first when the chain changed something.
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/chain/fileout.h"
#include "chains/pondchains.h"
#include "core/files/atomicfile.h"
#include "core/files/projectwrite.h"
#include "core/model/model.h"
#include "gui/form.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

using windowtest::OpenProject;
using windowtest::Window;

// The pond labels of stage 1 of the opened project's network, by the ponds they stand for.
std::vector<QLabel*> StageOnePonds(Window& win)
{
    std::vector<QLabel*> ponds;
    for (int slot = 1; slot <= 10; ++slot) {
        const std::string name = "Label1_" + std::to_string(slot);
        auto* label = win.w->findChild<QLabel*>(QString::fromStdString(name));
        if (label && label->isVisible() && label->isEnabled()) ponds.push_back(label);
    }
    return ponds;
}

// What the walk of one pond saw: the pond, and the save dialogs its save step showed.
struct PondWalk {
    int st = 0, p = 0;
    std::vector<FileDialogRequest> dialogs;
};

// The chain of the pond behind `label` walked from the per-pond menu's "入力" by every screen's
// forward button to the save step; there `atSave` does what the user does (it may save several
// times), then "ﾒﾆｭｰ" and the per-pond menu's "Cancel".
PondWalk WalkToTheSaveStep(Window& win, QLabel& label, const std::function<void(ScreenHarness&)>& atSave)
{
    PondWalk walk;
    ScreenHarness drive;
    int menuVisits = 0;
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        drive.open(screen);
        if (name == kPondMenuScreen) {
            if (++menuVisits == 1) {
                walk.st = win.m.CurStage;
                walk.p = win.m.CurPond;
            }
            drive.click(menuVisits == 1 ? "Command3" : "Command4");  // "入力", then "Cancel"
        } else if (name == kSaveStepScreen) {
            const std::size_t before = win.files.requests.size();
            atSave(drive);
            for (std::size_t i = before; i < win.files.requests.size(); ++i)
                walk.dialogs.push_back(win.files.requests[i].dialog);
            drive.click("Command21");  // ﾒﾆｭｰ
        } else {
            drive.click("Command21");  // 次へ, 次画面
        }
    });
    walker.start();
    ClickWithMouse(label);
    walker.stop();
    return walk;
}

// The text the save step shows beside "既ファイル名".
std::string SavedNameShown(ScreenHarness& drive) { return drive.find<QLabel>("Label3").text().toStdString(); }

TEST(SaveWalk, TheNextPondsFirstSaveProposesItsOwnNameAndNeverReplacesAnotherPondsFile)
{
    Window win;
    const std::string project = OpenProject(win);
    win.w->activate();
    const std::vector<QLabel*> ponds = StageOnePonds(win);
    ASSERT_EQ(ponds.size(), 2u);
    // the ponds of stage 1 as entered in this project, without files of their own yet
    for (int p = 1; p <= 2; ++p) win.m.PondFilePath(1, p).clear();

    // The first pond saved as "pondA", the name as the dialog gives it back.
    const std::string pondA = win.data + "/pondA.dat";
    std::string shownAfterSave, firstName;
    const PondWalk first = WalkToTheSaveStep(win, *ponds[0], [&](ScreenHarness& drive) {
        firstName = win.m.PondName(win.m.CurStage, win.m.CurPond);
        win.files.answers = {win.data + "/pondA"};
        drive.click("Command6");  // ファイル保存
        shownAfterSave = SavedNameShown(drive);
    });
    ASSERT_EQ(first.dialogs.size(), 1u);
    EXPECT_EQ(first.dialogs[0].fileName, SaveNameFromPondName(firstName));
    EXPECT_NE(firstName, "");
    ASSERT_TRUE(std::filesystem::exists(pondA));
    EXPECT_EQ(win.m.PondFilePath(first.st, first.p), pondA);
    EXPECT_EQ(shownAfterSave, pondA) << "既ファイル名 shows the file saved";
    EXPECT_EQ(win.m.ProjectFileTitle, "net.kel") << "the main window goes on naming the project's file";
    EXPECT_EQ(win.m.ProjectFileLabel.rfind("net.kel", 0), 0u) << win.m.ProjectFileLabel;
    const auto pondABytes = ReadWholeFile(pondA);
    const auto projectBytes = ReadWholeFile(project);
    ASSERT_TRUE(pondABytes && projectBytes);

    // The second pond: its own name proposed; "pondA" typed over it asks, and No writes nothing;
    // Yes to a file that is no pond's replaces it; then its own name saves it.
    const std::string stray = win.data + "/stray.dat";
    std::filesystem::copy_file(pondA, stray);
    std::vector<bool> savedEachTime;
    std::vector<std::string> questions;
    std::string own;
    const PondWalk second = WalkToTheSaveStep(win, *ponds[1], [&](ScreenHarness& drive) {
        own = SaveNameFromPondName(win.m.PondName(win.m.CurStage, win.m.CurPond));
        win.prompt.events.clear();
        win.prompt.answers = {false, true};
        win.files.answers = {win.data + "/pondA", win.data + "/" + own};
        drive.click("Command6");  // ファイル保存: "pondA", then No
        savedEachTime.push_back(std::filesystem::exists(win.data + "/" + own + ".dat"));
        drive.click("Command6");  // ファイル保存: its own name
        savedEachTime.push_back(std::filesystem::exists(win.data + "/" + own + ".dat"));
        questions = win.questions();
    });
    ASSERT_NE(second.p, first.p);
    ASSERT_FALSE(own.empty());
    EXPECT_NE(own, SaveNameFromPondName(firstName));
    ASSERT_EQ(second.dialogs.size(), 2u);
    EXPECT_EQ(second.dialogs[0].fileName, own) << "the pond's first save proposes its own name";
    EXPECT_NE(second.dialogs[0].fileName, "pondA");
    EXPECT_EQ(second.dialogs[0].folder, win.data + "/") << "in the folder saved to last";
    EXPECT_EQ(questions, std::vector<std::string>{ReplaceQuestion("pondA.dat")});
    EXPECT_EQ(savedEachTime, (std::vector<bool>{false, true}));
    EXPECT_EQ(win.m.PondFilePath(second.st, second.p), win.data + "/" + own + ".dat");
    EXPECT_EQ(win.m.PondFilePath(first.st, first.p), pondA);
    EXPECT_TRUE(ReadWholeFile(pondA) == pondABytes) << "the first pond's file changed";
    EXPECT_TRUE(ReadWholeFile(project) == projectBytes) << "the project's file changed";

    // Yes to the question replaces the file named.
    const auto strayBefore = ReadWholeFile(stray);
    WalkToTheSaveStep(win, *ponds[1], [&](ScreenHarness& drive) {
        win.prompt.events.clear();
        win.prompt.answers = {true};
        win.files.answers = {win.data + "/stray"};
        drive.click("Command6");
        questions = win.questions();
    });
    EXPECT_EQ(questions, std::vector<std::string>{ReplaceQuestion("stray.dat")});
    EXPECT_FALSE(ReadWholeFile(stray) == strayBefore);
    EXPECT_TRUE(ReadWholeFile(pondA) == pondABytes);
}

// The close box of a chain's screen: after a change it asks, No keeps the screen and Yes leaves
// as "ﾒﾆｭｰ" (to the per-pond menu); without a change it leaves as "ﾒﾆｭｰ" at once.
TEST(SaveWalk, TheCloseBoxIsTheScreensMenuAndAsksAfterAChange)
{
    for (const bool change : {true, false}) {
        Window win;
        OpenProject(win);
        win.w->activate();
        const std::vector<QLabel*> ponds = StageOnePonds(win);
        ASSERT_FALSE(ponds.empty());
        int st = 0, p = 0;
        float qcBefore = 0;
        std::vector<std::string> asked;
        bool stayedAfterNo = false;
        ScreenHarness drive;
        std::map<std::string, int> visits;
        ChainWalker walker([&](QWidget& screen, const std::string& name) {
            drive.open(screen);
            const int visit = ++visits[name];
            if (name == kPondMenuScreen) {
                if (visit == 1) {
                    st = win.m.CurStage;
                    p = win.m.CurPond;
                    qcBefore = win.m.AllowableQc(st, p);
                }
                drive.click(visit == 1 ? "Command3" : "Command4");  // "入力", then "Cancel"
                return;
            }
            if (name != kBasinScreen) {
                drive.click("Command21");  // 次へ, 次画面
                return;
            }
            win.prompt.events.clear();
            if (change) {
                drive.type("Text2", "0.3");  // Qc
                drive.pressEnter();
                win.prompt.answers = {false};
                screen.close();
                QApplication::processEvents();
                stayedAfterNo = screen.isVisible();
                win.prompt.answers = {true};
            }
            screen.close();
            asked = win.questions();
        });
        walker.start();
        ClickWithMouse(*ponds[0]);
        walker.stop();

        EXPECT_EQ(walker.seen(), (std::vector<std::string>{kPondMenuScreen, kZInputScreen, kDesignTypeScreen,
                                                           kBasinScreen, kPondMenuScreen}))
            << change;
        if (change) {
            EXPECT_TRUE(stayedAfterNo) << "No keeps the screen";
            EXPECT_EQ(asked, (std::vector<std::string>{kCloseUnsavedQuestion, kCloseUnsavedQuestion}));
        } else {
            EXPECT_TRUE(asked.empty());
        }
        // Left without the save step: the pond as the chain found it.
        EXPECT_EQ(win.m.AllowableQc(st, p), qcBefore) << change;
        EXPECT_EQ(win.m.ProjectFileLabel.rfind("net.kel", 0), 0u) << win.m.ProjectFileLabel;
    }
}

}  // namespace
}  // namespace kelvo::gui
