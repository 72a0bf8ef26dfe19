// A two-tank pond entered by hand through the real screens of the pond chain, from the main window as
// the user walks it: the per-pond menu's "入力", the start screen's "新規入力", the design type with
// "２槽式", the basin on the guideline's grid, the rainfall, the two-tank conditions (the overflow
// weir), the inflow tank's outlet sheet (its orifice and its HWL weir), the regulating pond's outlet
// sheet (the flap gate and the pond-HWL weir), the level tables of both, the save step's "保存" and
// "ﾒﾆｭｰ". The main window then calculates the network: the pond's peaks are those of the same pond
// built in the core (MakeTwoTankPond) and calculated by the core's network calculation, the saved
// file reads back with the values entered, and the hydrograph output of the per-pond menu writes what
// the writer gives. Walked again with "次画面" alone, the pond's tables stay as they were.
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "app/chain/pondscreens.h"
#include "core/seams/filechooser.h"
#include "gui/navigator.h"
#include "app/chain/sekkeishurui.h"
#include "app/chain/startchain.h"
#include "core/calc/network.h"
#include "core/files/projectread.h"
#include "core/files/projectwrite.h"
#include "core/files/readprep.h"
#include "core/files/hydrograph.h"
#include "app/chain/zikeinkei.h"
#include <fstream>
#include <sstream>
#include "core/model/model.h"
#include "core/seams/calcview.h"
#include "gui/flexgrid.h"
#include "input/twotank/toshigatahfv.h"
#include "input/twotank/toshigatahoryusisetu1.h"
#include "input/twotank/toshigatahoryusisetu2.h"
#include "tests/app/chain/pondwalk_fixture.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {


using windowtest::Window;

constexpr float kDeltaT = 0.1f;  // min, the calculation step a two-tank pond is calculated at
constexpr int16_t kDirect = 1;    // RoutingOption: routed directly

// The two-tank pond of the core's fixture under the infiltration guideline's sheet, its ponds' files
// in `folder`, with what the sheets give where they cannot hold the fixture's value: the regulating
// pond's spillway is a rectangular weir there (an orifice at the pond's HWL becomes one on the
// sheet), every HWL weir is 9.9 m high unless typed. None of it changes the routing.
void BuildTwoTankPondAsTheSheetsKeepIt(Model& m, const std::string& folder)
{
    fixture::SetNetworkSettings(m, kDeltaT, kDirect);
    m.GuidelineInfiltration = kGuidelineSheet;
    fixture::SizeNetwork(m, {1}, folder, 10.0f);
    fixture::FillDesignPond(m, 1, 1, {});
    fixture::MakeTwoTankPond(m, 1, 1);
    m.OutletShape(1, 1, 11, 1) = kOutletRectWeir;
    m.OutletDL(1, 1, 11, 1) = 9.9f;
    m.OutletC1(1, 1, 11, 1) = 0;
    m.TankOutletDL(1, 1, 11, 1) = 9.9f;
    m.TankOutletC1(1, 1, 11, 1) = 0;
}

// That pond as the walk saves it (the check before the level tables clears what a kind does not
// use), calculated by the core's network calculation.
struct Reference {
    fixture::TempFolder folder;
    Model m;
    Reference()
    {
        BuildTwoTankPondAsTheSheetsKeepIt(m, folder.root());
        pondwalk::KeepAsTheScreensSaveIt(m);
        OutletRoutingCopy(m, 1, 1);
        pondwalk::CalculateInFolder(m, folder);
    }
};

TEST(TwoTankEntryWalk, PondTypedThroughTheScreensCalculatesAsTheSamePondBuiltInTheCore)
{
    Window win;
    // a project under the infiltration guideline's sheet
    ASSERT_NO_FATAL_FAILURE(pondwalk::OpenOnePondProject(
        win, "one.kel", kDeltaT, [](Model& w) { w.GuidelineInfiltration = kGuidelineSheet; }));
    win.w->activate();
    const std::string saved = win.data + "/two-tank pond.dat";

    ScreenHarness drive;
    int menuVisits = 0;
    pondwalk::LayoutFaults check(drive);
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        drive.open(screen);
        check(name);
        if (name == kPondMenuScreen) {
            drive.click(++menuVisits == 1 ? "Command3" : "Command4");  // "入力", then "Cancel"
        } else if (name == kZInputScreen) {
            drive.click("Command7");  // 新規入力
            drive.type("Text4", QStringLiteral("調節池1-1"));
            drive.leave();
            drive.type("Text5", QStringLiteral("事務所"));
            drive.leave();
            drive.click("Command21");
        } else if (name == kDesignTypeScreen) {
            drive.click("Command3_1");  // 防災調節池
            drive.click("Option6");     // ２槽式
            check(name);
            drive.click("Command21");
        } else if (name == kBasinGuidelineScreen) {
            pondwalk::EnterGuidelineBasin(drive);
            drive.click("Command21");
        } else if (name == kRainfallScreen) {
            pondwalk::EnterRainfallFormula(drive);
            drive.click("Command21");
        } else if (name == kTwoTankPondScreen) {
            drive.type("Text1", "2");  // the overflow weir's width
            drive.pressEnter();
            drive.type("Text2", "11");  // its crest
            drive.pressEnter();
            drive.click("Option6");  // coefficient case 4
            check(name);
            drive.click("Command21");
        } else if (name == kTankSheetScreen) {
            auto& grid = drive.find<FlexGrid>("fa");
            EditCell(grid, 3, 1, "9");  // the tank's orifice
            EditCell(grid, 3, 2, "ｵﾘﾌｨｽ");
            EditCell(grid, 3, 4, "0.3");
            EditCell(grid, 3, 5, "0.3");
            EditCell(grid, 5, 1, "13");  // its HWL weir
            EditCell(grid, 5, 12, "5");
            check(name);
            drive.click("Command21");
        } else if (name == kTankRegulatingSheetScreen) {
            auto& grid = drive.find<FlexGrid>("fa");
            EditCell(grid, 3, 1, "10");  // the flap gate
            EditCell(grid, 3, 2, "ﾌﾗｯﾌﾟｹﾞｰﾄ");
            EditCell(grid, 3, 4, "0.3");
            EditCell(grid, 3, 5, "0.3");
            EditCell(grid, 5, 1, "12");  // the pond-HWL weir
            EditCell(grid, 5, 12, "5");
            check(name);
            drive.click("Command21");
        } else if (name == kTwoTankLevelsScreen) {
            auto& fa = drive.find<FlexGrid>("fa");  // the inflow tank, from its orifice at 9 m
            TypeCell(drive, fa, 1, 2, "200");
            for (int r = 2; r <= 5; ++r) {
                TypeCell(drive, fa, r, 1, QString::number(8 + r));
                TypeCell(drive, fa, r, 2, "200");
            }
            auto& fb = drive.find<FlexGrid>("fb");  // the regulating pond, from its flap gate at 10 m
            TypeCell(drive, fb, 1, 2, "1000");
            for (int r = 2; r <= 3; ++r) {
                TypeCell(drive, fb, r, 1, QString::number(9 + r));
                TypeCell(drive, fb, r, 2, "1000");
            }
            check(name);
            drive.click("Command21");
        } else if (name == kSaveStepScreen) {
            win.files.answers = {saved};
            drive.click("Command6");   // 保存
            check(name);
            drive.click("Command21");  // ﾒﾆｭｰ
        }
    });
    walker.start();
    QLabel* pond = win.find<QLabel>("Label1_4");
    ASSERT_TRUE(pond->isEnabled());
    ClickWithMouse(*pond);
    walker.stop();

    EXPECT_EQ(walker.seen(), (std::vector<std::string>{kPondMenuScreen, kZInputScreen, kDesignTypeScreen,
                                                       kBasinGuidelineScreen, kRainfallScreen, kTwoTankPondScreen,
                                                       kTankSheetScreen, kTankRegulatingSheetScreen, kTwoTankLevelsScreen,
                                                       kSaveStepScreen, kPondMenuScreen}));
    EXPECT_EQ(check.list(), std::vector<std::string>{});
    EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(win.m.JobKind, kJobNetwork);  // the chain ended: the window caught up and calculated

    const Model& m = win.m;
    EXPECT_EQ(m.PondKind(1, 1), kPondKindTwoTank);
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 2);
    EXPECT_EQ(m.OutletShape(1, 1, 2, 1), kOutletTankWeir);
    EXPECT_EQ(m.OutletSill(1, 1, 2), 11.0);

    Reference ref;
    ASSERT_EQ(ref.m.ReadStatus, 0);
    ASSERT_EQ(m.ReadStatus, 0);
    constexpr int c = 1;  // the one assumed section
    ASSERT_GT(ref.m.CaseQoMax(1, 1, c), 0.01);
    EXPECT_EQ(m.DeltaT, ref.m.DeltaT);
    EXPECT_EQ(m.PondStepCount(1, 1), ref.m.PondStepCount(1, 1));
    EXPECT_DOUBLE_EQ(m.PeakInflow(1, 1), ref.m.PeakInflow(1, 1));
    EXPECT_DOUBLE_EQ(m.CaseHMax(1, 1, c), ref.m.CaseHMax(1, 1, c));
    EXPECT_DOUBLE_EQ(m.CaseQoMax(1, 1, c), ref.m.CaseQoMax(1, 1, c));

    // the hydrograph output of the calculated pond, from the per-pond menu, writes what the writer gives
    std::vector<std::string> hydroScreens;
    std::string written;
    ChainWalker output([&](QWidget& screen, const std::string& name) {
        drive.open(screen);
        hydroScreens.push_back(name);
        if (name == kPondMenuScreen) {
            drive.click(hydroScreens.size() == 1 ? "Command2" : "Command4");  // ハイドロ出力, then Cancel
        } else if (name == kHydroOutTwoTankScreen) {
            drive.click("Command1");  // 出力
            written = win.m.HdgFilePath;
            drive.click("Command4");
        }
    });
    output.start();
    ClickWithMouse(*pond);
    output.stop();
    ASSERT_GE(hydroScreens.size(), 2u);
    EXPECT_EQ(hydroScreens[1], kHydroOutTwoTankScreen);
    ASSERT_FALSE(written.empty());
    ASSERT_TRUE(std::filesystem::exists(written));
    Model again = win.m;
    again.CurStage = 1;
    again.CurPond = 1;
    again.HdgFilePath = win.data + "/again.hdg";
    ASSERT_TRUE(HdgWrite2(again, 0, 1, 1, 1));
    auto contents = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    EXPECT_FALSE(contents(written).empty());
    EXPECT_EQ(contents(written), contents(again.HdgFilePath));

    // the saved file, read into another pond, holds the two-tank pond as entered
    Model back;
    ASSERT_EQ(pondwalk::ReadIntoAnotherPond(back, win.data, saved), ReadOutcome::Read);
    EXPECT_EQ(back.PondKind(1, 2), kPondKindTwoTank);
    EXPECT_EQ(back.OutletShape(1, 2, 1, 1), kOutletRectOrifice);
    EXPECT_EQ(back.OutletBL(1, 2, 1, 1), 0.3f);
    EXPECT_EQ(back.OutletShape(1, 2, 2, 1), kOutletTankWeir);
    EXPECT_DOUBLE_EQ(back.OutletSill(1, 2, 11), 12.0);
    EXPECT_EQ(back.OutletShape(1, 2, 11, 1), kOutletRectWeir);
    EXPECT_EQ(back.TankOutletBL(1, 2, 11, 1), 5.0f);
    EXPECT_EQ(back.HvUsedRowCount(1, 2), 3);
}

// The two-tank pond of the core's fixture as the sheets keep it walked through the two-tank screens
// with "次画面" alone, from the conditions to the save step: every table is as it was.
TEST(TwoTankEntryWalk, WalkedAgainWithoutEditsThePondIsUnchanged)
{
    Model m;
    fixture::TempFolder folder;
    BuildTwoTankPondAsTheSheetsKeepIt(m, folder.root());
    // what the sheets and the level tables keep of it besides
    m.OutletName(1, 1, 11, 1) = "池HWL";
    // the single-tank table's fourth row, which the two-tank table of three rows leaves behind
    m.HvUsedH(1, 1, 4) = m.HvUsedA(1, 1, 4) = m.HvUsedV(1, 1, 4) = 0;
    m.CurStage = 1;
    m.CurPond = 1;
    m.JobKind = kJobPondChain;
    BoxPrompt prompt;
    ScriptedFileChooser files;
    ScreenRegistry screens;
    RegisterPondScreens(screens, m, prompt, files);
    screens.add(kSaveStepScreen, PassingScreen(Route::menu()));
    // a first walk puts in place what opening a screen sets (its defaults, the redisplay's names)
    ScreenHarness drive;
    ChainWalker walker([&](QWidget& screen, const std::string&) {
        drive.open(screen);
        drive.click("Command21");
    });
    Navigator navigator(m, screens, {});
    walker.start();
    navigator.run(Chain{{kTwoTankPondScreen}, kJobPondChain, false});
    const Model before = m;
    navigator.run(Chain{{kTwoTankPondScreen}, kJobPondChain, false});
    walker.stop();

    EXPECT_EQ(walker.seen(), (std::vector<std::string>{kTwoTankPondScreen, kTankSheetScreen, kTankRegulatingSheetScreen,
                                                       kTwoTankLevelsScreen, kTwoTankPondScreen, kTankSheetScreen,
                                                       kTankRegulatingSheetScreen, kTwoTankLevelsScreen}));
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
    std::vector<std::string> changed;
    const Model& after = m;
    const std::vector<const TableBase*> ta = before.tables(), tb = after.tables();
    for (std::size_t i = 0; i < ta.size() && i < tb.size(); ++i)
        if (!ta[i]->sameAs(*tb[i])) changed.push_back(ta[i]->name());
    EXPECT_EQ(changed, std::vector<std::string>{});
    // the walk kept the fixture's pond
    EXPECT_EQ(m.OutletShape(1, 1, 1, 1), kOutletRectOrifice);
    EXPECT_EQ(m.OutletBL(1, 1, 1, 1), 0.3f);
    EXPECT_EQ(m.OutletSill(1, 1, 2), 11.0);
    EXPECT_EQ(m.HvUsedRowCount(1, 1), 3);
}

}  // namespace
}  // namespace kelvo::gui
