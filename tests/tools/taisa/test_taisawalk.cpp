// The planned sediment volume walked through its registered screens: from the tools menu's chain
// (the start screen's new data, the method choice, the removal screen with 30 design years, the
// save step back once and on, the file saved) with the file reading back what was entered; and from
// the level-area-volume screen's "計画堆砂量計算m3" through the schedule screen and back to it, which
// shows the volume and takes it over only while the pond's sediment volume is 0.
#include <QDialog>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/chain/pondscreens.h"
#include "app/chain/startscreens.h"
#include "app/chain/toolfilesaving.h"
#include "chains/pondchains.h"
#include "chains/tooldirectory.h"
#include "core/files/toolblocks.h"
#include "core/format/formatr.h"
#include "gui/flexgrid.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tools/taisa/taisacalc.h"
#include "tools/taisa/taisaframe.h"

namespace kelvo::gui {
namespace {

TEST(TaisaMenuWalk, RemovalScreenSaveStepAndTheFileReadBackUnchanged)
{
    fixture::TempFolder folder;
    Model m;
    m.DataFolder = folder / "data";
    m.AreaFormatWide = "##0.0000";
    m.PrintJobKind = kPrintJobTaisa;
    const std::string path = folder / "taisa.dat";

    chainwalk::PondChainWalk walk(m);
    ToolFileWriters writers;
    chainwalk::RegisterToolChain(walk, m, writers);
    walk.steps[kFileDialogScreen] = chainwalk::NewEntry("堆砂量の検討");
    walk.steps[kTaisaKindScreen] = [](ScreenHarness& h, int) {
        EXPECT_TRUE(h.shown("Command1"));
        EXPECT_TRUE(h.shown("Command4"));
        EXPECT_EQ(h.text("Command20"), "戻る");
        h.click("Option2");
        h.click("Command21");
    };
    walk.steps[kSedimentByRemovalScreen] = [](ScreenHarness& h, int visit) {
        if (visit == 1) {
            h.type("Text1", "2");
            h.pressEnter();
            h.type("Text2", "30");
            h.pressEnter();
            h.type("Text5_0", "2.5");
            h.pressEnter();
            h.type("Text5_1", "1");
            h.pressEnter();
            h.click("Option2");  // no report: the save step follows at once
            EXPECT_EQ(h.text("Command21"), "次画面");
        }
        h.click("Command21");
    };
    walk.steps[kSaveStepScreen] = [&walk, path](ScreenHarness& h, int visit) {
        if (visit == 1) {
            h.click("Command20");  // back to the removal screen
            return;
        }
        walk.files.answers.push_back(path);
        h.click("Command6");
        h.click("Command21");
    };
    const Route end = walk.run(TaisaToolChain());

    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kFileDialogScreen, kTaisaKindScreen, kSedimentByRemovalScreen,
                                                     kSaveStepScreen, kSedimentByRemovalScreen, kSaveStepScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(walk.messages(), std::vector<std::string>{});
    EXPECT_EQ(end, Route::menu());
    EXPECT_EQ(m.JobKind, kJobTaisaTool);
    EXPECT_EQ(m.SkipToolPrint, 0);
    // 150 · 2.5 · S and 150 · 1 · S with S = 2 - 0.5^29
    EXPECT_EQ(m.TaisaPlanVolume, 750 + 300);

    Model back;
    ScriptedPrompt quiet;
    ASSERT_TRUE(ToolRecordLoad(back, ToolRecord::Taisa, path, quiet));
    EXPECT_EQ(back.SedimentMethod, 2);
    EXPECT_EQ(back.SedimentItemCount, 2);
    EXPECT_EQ(back.SedimentYears, 30);
    EXPECT_EQ(back.TaisaAreaName(1), "開発地");
    EXPECT_EQ(back.TaisaArea(1, 1), 2.5);
    EXPECT_EQ(back.TaisaArea(2, 1), 1);
    EXPECT_EQ(back.TaisaUnitVolume(2), 150);
    EXPECT_EQ(back.TaisaTitle, "堆砂量の検討");
}

// Pond (1, 1) of a one-stage network on its level table in the pond chain.
void LevelTablePond(Model& m, const std::string& folder)
{
    fixture::SetNetworkSettings(m, 10.0f, 1);
    fixture::SizeNetwork(m, {1}, folder, 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    m.DataFolder = folder + "data";
    m.AreaFormatWide = "##0.0000";
    m.InputCaptionHead = "厳密解法データ入力";
    m.CurStage = m.CurPond = m.SelStage = m.SelPond = 1;
    m.PrintJobKind = kPrintJobMainReport;
}

class TaisaLevelTableWalk : public ::testing::TestWithParam<double> {};

TEST_P(TaisaLevelTableWalk, ScheduleAndBackToTheLevelTableWhichTakesTheVolumeOnlyWhenZero)
{
    const double pondVolume = GetParam();
    fixture::TempFolder folder;
    Model m;
    LevelTablePond(m, folder.root());
    m.SedimentRecalc(1, 1) = 1;  // the pond keeps a sediment volume ("あり")
    m.SedimentVolume(1, 1) = pondVolume;
    m.ResultPrintOn = 1;
    chainwalk::PondChainWalk walk(m);
    walk.onlyStepped = true;
    std::string shown;
    walk.steps[kLevelTableScreen] = [&shown](ScreenHarness& h, int visit) {
        if (visit == 1) {
            h.click("Command3");  // 計画堆砂量計算m3
            return;
        }
        EXPECT_TRUE(h.shown("Label34"));
        shown = h.text("Label34");
        h.click("Command4");  // ﾒﾆｭｰ
    };
    walk.steps[kTaisaKindScreen] = [](ScreenHarness& h, int) {
        EXPECT_FALSE(h.shown("Command1"));
        EXPECT_FALSE(h.shown("Command4"));
        EXPECT_EQ(h.text("Command20"), "戻る");
        h.click("Option1");
        h.click("Command21");
    };
    walk.steps[kSedimentByAreaScreen] = [](ScreenHarness& h, int) {
        EXPECT_FALSE(h.shown("Command1"));
        EXPECT_EQ(h.text("Command21"), "戻る");  // the result print starts off for the level table
        h.type("Text1", "1");
        h.pressEnter();
        h.type("Text2", "2");
        h.pressEnter();
        auto& fa = h.find<FlexGrid>("fa");
        TypeCell(h, fa, 0, 1, "1");
        TypeCell(h, fa, 1, 1, "2");
        TypeCell(h, fa, 2, 1, "0.5");
        TypeCell(h, fa, 3, 1, "0");
        h.click("Command21");  // stale: the checks and the calculation run first
    };
    const Route end = walk.run(Chain{{kLevelTableScreen}, kJobPondChain, false});

    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kLevelTableScreen, kTaisaKindScreen, kSedimentByAreaScreen,
                                                     kLevelTableScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(walk.messages(), std::vector<std::string>{});
    EXPECT_EQ(end, Route::menu());
    EXPECT_EQ(m.SedimentYears, 3);
    EXPECT_EQ(m.TaisaPlanVolume, 600);  // 150, 375, 75
    EXPECT_EQ(shown, FormatR(600.0, "####,##0"));
    EXPECT_EQ(m.SedimentVolume(1, 1), pondVolume == 0 ? 600 : pondVolume);
    EXPECT_EQ(m.ReturnContext, 0);
}

INSTANTIATE_TEST_SUITE_P(PondVolume, TaisaLevelTableWalk, ::testing::Values(0.0, 250.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return info.param == 0 ? std::string("unset") : std::string("set");
                         });

}  // namespace
}  // namespace kelvo::gui
