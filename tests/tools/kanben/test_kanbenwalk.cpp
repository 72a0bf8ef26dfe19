// The simplified method walked through its registered screens: from the tools menu's chain (the
// start screen's new data, the kind screen, the input screen with the ponding-time side trip for
// kind 2, the print step back once and on, the save step back once, then the file saved) for kinds
// 1 and 2, the file reading back what was entered; and from the level-area-volume screen's
// "概略容量m3" through the chain and back to it, which shows the rough volume.
#include <QDialog>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/chain/toolfilesaving.h"
#include "chains/pondchains.h"
#include "core/format/formatr.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/tools/kanben/kanbenwalk_fixture.h"
#include "tools/kanben/kanbenroutes.h"

namespace kelvo::gui {
namespace {

// The inputs of a storage-alone (kind 1) or infiltration-pond (kind 2) calculation, as the user
// enters them on the input screen: minutes, A 20 ha, f 0.9, I = 100 / (t + 4), T 60 min, Qc 0.25 m3/s,
// Z 2 (off-site); the pond 1000 m2 with K 0.001 cm/s.
void EnterInputs(Model& m)
{
    m.KanbenTiUnit = 1;
    m.KanbenArea = 20;
    m.KanbenCoefF = 0.9f;
    m.KanbenA = 100;
    m.KanbenB = 4;
    m.KanbenN = 1;
    m.KanbenM = 1;
    m.KanbenDuration = 60;
    m.KanbenQc = 0.25f;
    m.KanbenZ = 2.0f;
    m.KanbenInfilPondArea = 1000;
    m.KanbenInfilK = 0.001f;
}

class KanbenMenuWalk : public ::testing::TestWithParam<int> {};

TEST_P(KanbenMenuWalk, KindScreenPrintStepAndSaveStepWithTheFileReadBack)
{
    const int kind = GetParam();
    kanbenwalk::MenuWalk w("簡便法の検討");
    Model& m = w.m;
    w.walk.steps[kKanbenKindScreen] = [kind, &m](ScreenHarness& h, int) {
        EXPECT_TRUE(h.shown("Command1"));
        EXPECT_TRUE(h.shown("Command4"));
        h.click("Option" + std::to_string(kind));
        if (kind == 1) h.click("Option7");  // off-site
        EnterInputs(m);
        h.click("Command21");
    };
    // kind 2: the ponding time on the way, left by "Cancel"; then on
    w.walk.steps[kKanbenInputScreen] = [kind](ScreenHarness& h, int visit) {
        EXPECT_FALSE(h.shown("Command1"));
        EXPECT_FALSE(h.shown("Command4"));
        h.click(kind == 2 && visit == 1 ? "Command6" : "Command21");
    };
    w.walk.steps[kKanbenPondingScreen] = [](ScreenHarness& h, int) {
        EXPECT_EQ(h.text("Command4"), "Cancel");
        h.click("Command4");
    };
    const Route end = w.run();

    std::vector<std::string> expected = {kFileDialogScreen, kKanbenKindScreen, kKanbenInputScreen};
    if (kind == 2) expected.insert(expected.end(), {kKanbenPondingScreen, kKanbenInputScreen});
    const std::vector<std::string> rest = kanbenwalk::MenuWalk::FromPrintStep(kKanbenInputScreen);
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(w.walk.seen(), expected);
    EXPECT_EQ(w.walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(w.walk.messages(), std::vector<std::string>{});
    EXPECT_EQ(end, Route::menu());
    EXPECT_EQ(m.SkipToolPrint, 0);
    EXPECT_EQ(m.JobKind, kJobKanbenTool);

    Model back;
    ASSERT_TRUE(w.readBack(back));
    const KanbenTool& a = m;
    const KanbenTool& b = back;
    EXPECT_EQ(b.KanbenKind, kind);
    EXPECT_EQ(b.KanbenSite, kind == 1 ? 2 : 0);
    EXPECT_EQ(b.KanbenTitle, "簡便法の検討");
    EXPECT_EQ(b.KanbenArea, 20.0);
    EXPECT_EQ(b.KanbenCoefF, 0.9f);
    EXPECT_EQ(b.KanbenA, 100.0);
    EXPECT_EQ(b.KanbenB, 4.0);
    EXPECT_EQ(b.KanbenDuration, 60.0f);
    EXPECT_EQ(b.KanbenQc, 0.25f);
    EXPECT_EQ(b.KanbenZ, a.KanbenZ);
    EXPECT_EQ(b.KanbenInfilPondArea, 1000.0);
    EXPECT_EQ(b.KanbenInfilK, 0.001f);
    EXPECT_EQ(b.KanbenTiUnit, a.KanbenTiUnit);
    EXPECT_EQ(b.KanbenN, a.KanbenN);
    EXPECT_EQ(b.KanbenM, a.KanbenM);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KanbenMenuWalk, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "kind" + std::to_string(info.param); });

// Pond (1, 1) of a one-stage network on its level table in the pond chain.
void LevelTablePond(Model& m, const std::string& folder)
{
    fixture::SetNetworkSettings(m, 10.0f, 1);
    fixture::SizeNetwork(m, {1}, folder, 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    m.DataFolder = folder + "data";
    m.InputCaptionHead = "厳密解法データ入力";
    m.CurStage = m.CurPond = m.SelStage = m.SelPond = 1;
    m.PrintJobKind = kPrintJobMainReport;
}

TEST(KanbenLevelTableWalk, RoughVolumeThroughTheChainAndBackToTheLevelTable)
{
    fixture::TempFolder folder;
    Model m;
    LevelTablePond(m, folder.root());
    chainwalk::PondChainWalk walk(m);
    ToolFileWriters writers;
    chainwalk::RegisterToolChain(walk, m, writers);
    std::string shownVolume;
    walk.steps[kLevelTableScreen] = [&shownVolume](ScreenHarness& h, int visit) {
        if (visit == 1) {
            h.click("Command5");  // 概略容量m3
            return;
        }
        EXPECT_TRUE(h.shown("Label15"));
        shownVolume = h.text("Label15");
        h.click("Command4");  // ﾒﾆｭｰ
    };
    walk.steps[kFileDialogScreen] = [](ScreenHarness& h, int visit) {
        h.click(visit == 1 ? "Command21" : "Command20");  // on; then 答･ﾒﾆｭｰ back to the level table
    };
    walk.steps[kKanbenKindScreen] = [&m](ScreenHarness& h, int) {
        EXPECT_FALSE(h.shown("Command1"));
        EXPECT_FALSE(h.shown("Command4"));
        h.click("Option1");
        h.click("Option7");  // off-site: no ponding time needed
        EnterInputs(m);
        h.click("Command21");
    };
    walk.steps[kKanbenInputScreen] = [](ScreenHarness& h, int) {
        EXPECT_FALSE(h.shown("Command1"));
        EXPECT_FALSE(h.shown("Command4"));
        h.click("Command21");
    };
    walk.steps[kSimplifiedMenuScreen] = [](ScreenHarness& h, int) {
        EXPECT_FALSE(h.shown("Command3"));
        EXPECT_FALSE(h.shown("Command4"));
        h.click("Option2");
        h.click("Command21");
    };
    walk.steps[kSaveStepScreen] = [](ScreenHarness& h, int) {
        EXPECT_FALSE(h.shown("Command21"));  // no "ﾒﾆｭｰ" for a rough volume
        h.click("Command7");                 // 保存なし
        h.click("Command3");                 // 当初
    };
    const Route end = walk.run(Chain{{kLevelTableScreen}, kJobPondChain, false});

    EXPECT_EQ(walk.seen(),
              (std::vector<std::string>{kLevelTableScreen, kFileDialogScreen, kKanbenKindScreen, kKanbenInputScreen,
                                        kSimplifiedMenuScreen, kSaveStepScreen, kFileDialogScreen, kLevelTableScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(walk.messages(), std::vector<std::string>{});
    EXPECT_EQ(end, Route::menu());
    EXPECT_GT(m.RoughVolume, 0.0);
    EXPECT_EQ(shownVolume, FormatR(m.RoughVolume, "##,###,##0"));
    EXPECT_EQ(m.KanbenFromHfv, 0);
    EXPECT_EQ(m.ReturnContext, 0);
}

}  // namespace
}  // namespace kelvo::gui
