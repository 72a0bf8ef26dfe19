// The design infiltration amount walked through its registered screens: from the tools menu's chain
// (the start screen's new data, the test kind with a typed a15, the design screen, the save step
// back once and on, the file saved) with the file reading back what was entered; and from a pond's
// outlet sheet's "浸透量計算 (m3/s)" to the design screen and back to the sheet, which shows QD.
#include <QDialog>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/chain/pondscreens.h"
#include "app/chain/startscreens.h"
#include "app/chain/toolfilesaving.h"
#include "chains/pondchains.h"
#include "core/files/toolfiles.h"
#include "core/format/formatr.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tools/menu/zsonotakeisan.h"
#include "tools/sinto/sintocalc.h"
#include "tools/sinto/ssintoshurui.h"

namespace kelvo::gui {
namespace {

// What the user does on the kind screen: a full-size model test, a15 typed as 0.5.
void ModelTestTypedA15(ScreenHarness& h)
{
    h.click("Option2");
    h.click("Option4");
    h.type("Text1", "0.5");
    h.pressEnter();
    h.click("Command21");
}

// What the user types on the design screen: K2 0.9, HD 1 m and AP `ap` m2.
void TypedK2(ScreenHarness& h, const char* ap)
{
    h.type("Text18", "0.9");
    h.pressEnter();
    h.type("Text15", "1");
    h.pressEnter();
    h.type("Text16", ap);
    h.pressEnter();
}

const std::string kNoInfilArea = "施設の浸透面積L(㎡)＞0のこと";

// The fresh model test stands with the focus on So: leaving it for the typed K2 tells nothing.
TEST(SintoMenuWalk, KindDesignScreenSaveStepAndTheFileReadBackUnchanged)
{
    fixture::TempFolder folder;
    Model m;
    m.DataFolder = folder / "data";
    m.PrintJobKind = kPrintJobSinto;
    m.ResultPrintOn = 1;
    const std::string path = folder / "Sinto.dat";

    chainwalk::PondChainWalk walk(m);
    ToolFileWriters writers;
    chainwalk::RegisterToolChain(walk, m, writers);
    walk.steps[kFileDialogScreen] = chainwalk::NewEntry("浸透施設の検討");
    walk.steps[kSintoKindScreen] = [](ScreenHarness& h, int) {
        EXPECT_EQ(h.text("Command20"), "戻る");
        EXPECT_TRUE(h.shown("Command4"));
        ModelTestTypedA15(h);
    };
    walk.steps[kInfiltrationScreen] = [](ScreenHarness& h, int visit) {
        if (visit == 1) {
            TypedK2(h, "1");
            h.click("Option2");  // no report: the save step follows at once
            EXPECT_EQ(h.text("Command21"), "次画面");
        }
        EXPECT_EQ(h.text("Label33"), "     500.175");
        h.click("Command21");
    };
    walk.steps[kSaveStepScreen] = [&walk, path](ScreenHarness& h, int visit) {
        if (visit == 1) {
            h.click("Command20");  // back to the design screen
            return;
        }
        walk.files.answers.push_back(path);
        h.click("Command6");
        h.click("Command21");
    };
    const MenuTool* tool = MenuToolOfJob(kJobSintoTool);
    ASSERT_NE(tool, nullptr);
    const Route end = walk.run(tool->chain);

    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kFileDialogScreen, kSintoKindScreen, kInfiltrationScreen,
                                                     kSaveStepScreen, kInfiltrationScreen, kSaveStepScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    // the fresh model test stands stopped on the design screen, and says so to nobody: the user
    // types before anything is calculated on request
    EXPECT_EQ(walk.messages(), std::vector<std::string>{});
    EXPECT_EQ(end, Route::menu());
    EXPECT_EQ(m.SkipToolPrint, 0);
    EXPECT_NEAR(m.SintoQD, 500.17495 / 3.6e6, 1e-10);

    const auto back = ReadSintoFile(path, m);
    ASSERT_TRUE(back.read()) << back.message();
    const SintoTool& t = back.record;
    EXPECT_EQ(t.InfilTestKind, kSintoTestModel);
    EXPECT_EQ(t.A15Mode, kSintoA15Typed);
    EXPECT_EQ(t.SintoA15, 0.5f);
    EXPECT_EQ(t.SintoK2Input, 0.9f);
    EXPECT_EQ(t.SintoK3, 0.9f);
    EXPECT_EQ(t.SintoHD, 1.0f);
    EXPECT_EQ(t.SintoAP, 1.0f);
    EXPECT_EQ(t.SintoTitle, "浸透施設の検討");
}

// Pond (1, 1) of a one-stage network on its outlet sheet in the pond chain.
void SheetPond(Model& m, const std::string& folder, int16_t guideline)
{
    fixture::SetNetworkSettings(m, 10.0f, 1);
    fixture::SizeNetwork(m, {1}, folder, 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    m.DataFolder = folder + "data";
    m.InputCaptionHead = "厳密解法データ入力";
    m.CurStage = m.CurPond = m.SelStage = m.SelPond = 1;
    m.JobKind = kJobPondChain;
    m.PrintJobKind = kPrintJobMainReport;
    m.GuidelineInfiltration = guideline;
    m.ResultPrintOn = 2;  // no report on the way back
}

class SintoSheetWalk : public ::testing::TestWithParam<int16_t> {};

TEST_P(SintoSheetWalk, FromTheOutletSheetToTheDesignScreenAndBackWithQDShown)
{
    const int16_t guideline = GetParam();
    const std::string sheet = guideline == 1 ? kOutletSheetScreen : kOutletInfilSheetScreen;
    fixture::TempFolder folder;
    Model m;
    SheetPond(m, folder.root(), guideline);
    m.SintoQD = 0.5;  // an earlier run's
    chainwalk::PondChainWalk walk(m);
    walk.standIn(kLevelTableScreen, Route::menu());
    std::string shown;
    walk.steps[sheet] = [&](ScreenHarness& h, int visit) {
        if (visit == 1) {
            h.click("Command5");  // 浸透量計算 (m3/s)
            return;
        }
        EXPECT_TRUE(h.shown("Label37"));
        shown = h.text("Label37");
        h.click("Command21");  // on to the level table, which ends the walk
    };
    walk.steps[kSintoKindScreen] = [](ScreenHarness& h, int) {
        EXPECT_FALSE(h.shown("Command4"));
        ModelTestTypedA15(h);
    };
    walk.steps[kInfiltrationScreen] = [](ScreenHarness& h, int) {
        EXPECT_FALSE(h.shown("Command4"));
        EXPECT_EQ(h.text("Command21"), "戻る");
        h.click("Command21");  // the missing infiltration area: told, the screen stays
        TypedK2(h, "999");  // the widest AP the box shows whole ("##0.000", 7 characters)
        h.click("Command21");
    };
    walk.run(Chain{{sheet}, kJobPondChain, false});

    EXPECT_EQ(walk.seen(), (std::vector<std::string>{sheet, kSintoKindScreen, kInfiltrationScreen, sheet}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(walk.messages(), std::vector<std::string>{kNoInfilArea});
    // 1000 · 0.9 · 0.9 · 0.95 · 1.3 · 0.5 · 1 · 999 l/hr = 0.139 m3/s
    EXPECT_NEAR(m.SintoQD, 500.17495 * 999 / 3.6e6, 1e-9);
    EXPECT_EQ(shown, FormatR(m.SintoQD, "###0.000"));
    EXPECT_EQ(shown, "   0.139");
    EXPECT_EQ(m.ReturnContext, 0);
}

INSTANTIATE_TEST_SUITE_P(Sheets, SintoSheetWalk, ::testing::Values(int16_t{1}, int16_t{2}),
                         [](const auto& info) { return std::string(info.param == 1 ? "Simple" : "Guideline"); });

}  // namespace
}  // namespace kelvo::gui
