// A two-tank pond's chain walked from the main window without a change: the per-pond menu's "入力",
// "次へ" and "次画面" through the start, design-type, basin and rainfall screens to the two-tank
// conditions, on into the inflow tank's outlet sheet, "前画面" back to the conditions, then "ﾒﾆｭｰ"
// and "Cancel" on the per-pond menu. Every screen lays out whole (the sheet also with its individual-
// input sheet on each position), nothing is told, and the pond's record as the project file would
// hold it is the same on the way back as on the way in.
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "app/chain/sekkeishurui.h"
#include "app/chain/startchain.h"
#include "core/files/pondrecord.h"
#include "core/files/projectwrite.h"
#include "core/vb/record.h"
#include "core/model/model.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

using windowtest::Window;

constexpr float kDeltaT = 0.1f;  // min, the calculation step of a project with a two-tank pond
constexpr int16_t kDirect = 1;    // RoutingOption: routed directly
constexpr int kHwlSlot = 11;      // the inflow tank's weir at its high water level
constexpr float kHwlWeirHeight = 1.0f;  // m, that weir's height as the sheet keeps it (above 0)

// A project of one stage holding one two-tank pond as the screens store it.
void WriteTwoTankProject(const std::string& path, const std::string& folder, Prompt& prompt)
{
    Model w;
    fixture::SetNetworkSettings(w, kDeltaT, kDirect);
    fixture::SizeNetwork(w, {1}, folder, 10.0f);
    fixture::FillDesignPond(w, 1, 1, {});
    fixture::MakeTwoTankPond(w, 1, 1);
    w.GuidelineInfiltration = kGuidelineSheet;  // the rainfall screen leads a two-tank pond on
    // the tank's HWL weir with a height: the sheet gives a weir without one its default height
    w.TankOutletDL(1, 1, kHwlSlot, 1) = kHwlWeirHeight;
    w.InputCaptionHead = "厳密解法データ入力";
    std::string p = path;
    ASSERT_TRUE(ProjectWrite(w, p, prompt).ok);
}

// The pond's record as the project file would hold it.
std::string PondBytes(Model& m, int st, int p)
{
    RecordWriter w;
    PondRecordWrite(m, w, st, p);
    return w.bytes();
}

TEST(TwoTankWalk, IntoTheInflowTankSheetAndBackChangesNothing)
{
    Window win;
    const std::string project = win.data + "/twotank.kel";
    WriteTwoTankProject(project, win.data + "/", win.prompt);
    win.files.answers = {project};
    win.menu("mnuFileOpen");
    ASSERT_EQ(win.m.ProjectFilePath, project);
    win.w->activate();
    std::string before, after;  // the pond as the conditions screen first shows it, and again

    ScreenHarness drive;
    int menuVisits = 0, conditionsVisits = 0;
    std::vector<std::string> faults;
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        drive.open(screen);
        for (const std::string& f : drive.layoutFaults()) faults.push_back(name + ": " + f);
        if (name == kPondMenuScreen) {
            drive.click(++menuVisits == 1 ? "Command3" : "Command4");  // "入力", then "Cancel"
        } else if (name == kTwoTankPondScreen) {
            (++conditionsVisits == 1 ? before : after) = PondBytes(win.m, win.m.CurStage, win.m.CurPond);
            drive.click(conditionsVisits == 1 ? "Command21" : "Command4");  // 次画面, then ﾒﾆｭｰ
        } else if (name == kTankSheetScreen) {
            drive.click("Command7");  // the individual-input sheet shown, then each position visited
            const int n = win.m.TankOutletCount(1, 1, 1);
            auto& bar = drive.find<QScrollBar>("VScroll1");
            for (int pos = 1; pos <= n + 1; ++pos) {
                bar.setValue(pos);
                ScreenHarness::settle();
            }
            for (const std::string& f : drive.layoutFaults()) faults.push_back(name + " (sheet shown): " + f);
            drive.click("Command20");  // 前画面
        } else if (name == kZInputScreen || name == kDesignTypeScreen || name == kBasinGuidelineScreen ||
                   name == kRainfallScreen) {
            drive.click("Command21");  // 次へ, 次画面
        } else {
            drive.click("Command4");  // a screen this walk does not expect: ﾒﾆｭｰ ends the chain
        }
    });
    walker.start();
    QLabel* pond = win.find<QLabel>("Label1_4");
    ASSERT_TRUE(pond->isEnabled());
    ClickWithMouse(*pond);
    walker.stop();

    EXPECT_EQ(walker.seen(), (std::vector<std::string>{kPondMenuScreen, kZInputScreen, kDesignTypeScreen, kBasinGuidelineScreen,
                                                       kRainfallScreen, kTwoTankPondScreen, kTankSheetScreen,
                                                       kTwoTankPondScreen, kPondMenuScreen}));
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
    EXPECT_EQ(win.m.JobKind, kJobNetwork);  // the chain ended
    ASSERT_FALSE(before.empty());
    EXPECT_TRUE(after == before) << "the inflow-tank sheet changed the pond";
}

}  // namespace
}  // namespace kelvo::gui
