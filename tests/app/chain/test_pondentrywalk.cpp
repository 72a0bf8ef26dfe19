// A complete pond entered by hand through the real screens of the pond chain, from the main window
// as the user walks it: the per-pond menu's "入力", the start screen's "新規入力" and "次へ", the
// design type, the basin typed into the grid with Qc and t, the rainfall formula and shape, one
// square orifice and the spillway on the outlet sheet, the level table, the save step's "保存" and
// "ﾒﾆｭｰ", and "Cancel" on the per-pond menu; the main window then calculates the network. The
// pond's peak level and outflow are those of the same pond built directly with the core's fixture
// and calculated by the core's network calculation, and the saved file reads back with the values
// entered.
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "input/detailedoutlet/horyusisetusintogrid.h"
#include "input/outlet/outletsheet.h"
#include "chains/pondchains.h"
#include "app/chain/sekkeishurui.h"
#include "app/chain/startchain.h"
#include "core/calc/network.h"
#include "core/files/projectread.h"
#include "core/files/projectwrite.h"
#include "core/model/model.h"
#include "core/seams/calcview.h"
#include "core/seams/progresssink.h"
#include "app/results/mainprint.h"
#include "gui/print/qtmetrics.h"
#include "report/pages/reportpages.h"
#include "gui/flexgrid.h"
#include "tests/app/chain/pondwalk_fixture.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

using windowtest::Window;

constexpr float kDeltaT = 10.0f;  // min, the project's calculation step
constexpr int16_t kDirect = 1;    // RoutingOption: routed directly

// The pond of the fixture built directly and calculated by the core's network calculation.
struct Reference {
    fixture::TempFolder folder;
    Model m;
    explicit Reference(bool guideline = false, int32_t trenchHead = kAddHeadConsidered)
    {
        fixture::SetNetworkSettings(m, kDeltaT, kDirect);
        fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
        fixture::FillDesignPond(m, 1, 1, {});
        if (guideline) fixture::MakeGuidelineInfiltrationPond(m, 1, 1);
        if (guideline)
            for (int c = 1; c <= m.SectionCaseCount(1, 1); ++c) m.OutletAddHead(1, 1, 2, c) = trenchHead;
        pondwalk::KeepAsTheScreensSaveIt(m);
        pondwalk::CalculateInFolder(m, folder);
    }
};

TEST(PondEntryWalk, PondTypedThroughTheScreensCalculatesAsTheSamePondBuiltInTheCore)
{
    Window win;
    ASSERT_NO_FATAL_FAILURE(pondwalk::OpenOnePondProject(win, "one.kel", kDeltaT));
    win.w->activate();
    const double openedPeak = win.m.CaseQoMax(1, 1, 1);  // of the pond as it was before the walk
    const std::string saved = win.data + "/entered pond.dat";

    pondwalk::EntryWalk walk(win, saved);  // checked as each screen opens and as it stands filled in
    walk.office = "事務所";
    pondwalk::FillRegulatingPond(walk);
    ASSERT_NO_FATAL_FAILURE(walk.walkFrom("Label1_4"));
    const QLabel* pond = win.find<QLabel>("Label1_4");

    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kPondMenuScreen, kZInputScreen, kDesignTypeScreen, kBasinScreen,
                                                     kRainfallScreen, kOutletSheetScreen, kLevelTableScreen,
                                                     kSaveStepScreen, kPondMenuScreen}));
    EXPECT_EQ(walk.check.list(), std::vector<std::string>{});
    EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(win.m.PondFilePath(1, 1), saved);
    EXPECT_EQ(win.m.JobKind, kJobNetwork);  // the chain ended: the window caught up and calculated
    EXPECT_TRUE(pond->font().bold());        // the pond has its data

    // the same pond built in the core
    Reference ref;
    const Model& m = win.m;
    ASSERT_EQ(ref.m.ReadStatus, 0);
    ASSERT_EQ(m.ReadStatus, 0);
    const int c = ref.m.NoOutletPond(1, 1);
    ASSERT_EQ(c, 1);
    EXPECT_EQ(m.NoOutletPond(1, 1), c);
    ASSERT_GT(ref.m.CaseQoMax(1, 1, c), 0.1);
    EXPECT_NE(m.CaseQoMax(1, 1, c), openedPeak);
    pondwalk::ExpectRoutedAlike(m, ref.m, c);
    EXPECT_EQ(m.SectionQOverMark(1, 1, c), ref.m.SectionQOverMark(1, 1, c));
    EXPECT_EQ(m.SectionHOverMark(1, 1, c), ref.m.SectionHOverMark(1, 1, c));

    // the saved file, read into another pond, holds what was entered
    Model back;
    ASSERT_EQ(pondwalk::ReadIntoAnotherPond(back, win.data, saved), ReadOutcome::Read);
    EXPECT_EQ(back.PondName(1, 2), "調節池1-1");
    EXPECT_EQ(back.PondType(1, 2), kPondTypeRegulatingStorage);
    EXPECT_EQ(back.BasinRowCount(1, 2), 1);
    EXPECT_DOUBLE_EQ(back.AreaTotal(1, 2), 10.0);
    EXPECT_FLOAT_EQ(back.CoefTotal(1, 2), 0.8f);
    EXPECT_EQ(back.ArrivalTime(1, 2), 10.0f);
    EXPECT_EQ(back.AllowableQc(1, 2), 1.0f);
    EXPECT_EQ(back.HyetoShape(1, 2), kHyetoShapeCentral);
    EXPECT_EQ(back.RainHours(1, 2), 24.0f);
    EXPECT_EQ(back.FormulaA1(1, 2), 1000.0);
    EXPECT_EQ(back.FormulaB1(1, 2), 5.0);
    EXPECT_EQ(back.FormulaN1(1, 2), 3.0f);
    EXPECT_EQ(back.FormulaM1(1, 2), 5.0f);
    EXPECT_EQ(back.OutletFacilityCount(1, 2), 1);
    EXPECT_DOUBLE_EQ(back.OutletSill(1, 2, 1), 10.0);
    EXPECT_DOUBLE_EQ(back.OutletSill(1, 2, kSpillwaySlot), 13.0);
    EXPECT_EQ(back.OutletBL(1, 2, 1, 1), 0.4f);
    EXPECT_EQ(back.OutletDL(1, 2, 1, 1), 0.4f);
    EXPECT_EQ(back.OutletBL(1, 2, kSpillwaySlot, 1), 5.0f);
    EXPECT_EQ(back.OutletDL(1, 2, kSpillwaySlot, 1), 0.5f);
    EXPECT_EQ(back.HvEntRowCount(1, 2), 4);
    EXPECT_DOUBLE_EQ(back.HvEntV(1, 2, 4), 30000.0);
}

// The same walk for a pond of the infiltration guideline: the basin on the guideline's grid, and on
// the detailed outlet sheet a square orifice, an infiltration trench at the bottom (its kind chosen
// from the list, its faces from theirs, its additional head ticked on the individual-input sheet, or
// the box never touched, which is "not considered") and a rectangular spillway weir. The pond
// calculates as the same pond built in the core.
TEST(PondEntryWalk, GuidelinePondEnteredThroughTheDetailedSheetCalculatesAsTheSamePondBuiltInTheCore)
{
    struct HeadCase {
        const char* what;
        bool ticked;
        int32_t stored;  // OutletAddHead of the trench as the sheet leaves it
    };
    std::vector<double> infiltration;  // the trench's peak of each case
    for (const HeadCase& k : {HeadCase{"additional head ticked", true, kAddHeadConsidered},
                              HeadCase{"additional head never touched", false, kAddHeadUnset}}) {
        SCOPED_TRACE(k.what);
        Window win;
        ASSERT_NO_FATAL_FAILURE(pondwalk::OpenOnePondProject(
            win, "one.kel", kDeltaT, [](Model& w) { w.GuidelineInfiltration = kGuidelineSheet; }));
        ASSERT_EQ(win.m.GuidelineInfiltration, kGuidelineSheet);
        win.w->activate();
        const std::string saved = win.data + "/guideline pond.dat";

        pondwalk::EntryWalk walk(win, saved);
        walk.office = "事務所";
        ScreenHarness& drive = walk.drive;
        walk.fill[kDesignTypeScreen] = pondwalk::RegulatingPond(drive);
        walk.fill[kBasinGuidelineScreen] = [&] { pondwalk::EnterGuidelineBasin(drive); };
        walk.fill[kRainfallScreen] = [&] { pondwalk::EnterRainfallFormula(drive); };
        walk.fill[kOutletInfilSheetScreen] = [&] {
            auto& count = drive.find<QComboBox>("Combo3");
            count.setCurrentIndex(1);
            QMetaObject::invokeMethod(&count, "activated", Q_ARG(int, 1));
            ScreenHarness::settle();
            auto& grid = drive.find<FlexGrid>("fa");
            // facility 1: the square orifice at the bottom
            TypeCell(drive, grid, 3, 1, "10");
            TypeCell(drive, grid, 3, 2, "ｵﾘﾌｨｽ");
            TypeCell(drive, grid, 3, 4, "0.4");
            TypeCell(drive, grid, 3, 5, "0.4");
            // facility 2: the trench
            ChooseInCell(grid, 4, 3, "中小型浸透施設 浸透トレンチ-砕石空隙貯留浸透モデル");
            TypeCell(drive, grid, 4, 1, "10");
            TypeCell(drive, grid, 4, 2, "浸透トレンチ");
            for (const auto& [col, text] : std::vector<std::pair<int, const char*>>{
                     {18, "0.05"}, {19, "40"}, {20, "1.5"}, {21, "1"}, {22, "50"}})
                TypeCell(drive, grid, 4, col, text);
            ChooseInCell(grid, 4, 33, "片側面･底面浸透");
            drive.click("Command7");  // the individual-input sheet, on the trench
            EXPECT_FALSE(drive.find<QCheckBox>("Check1").isChecked()) << "the box starts unticked";
            if (k.ticked) drive.click("Check1");
            // the spillway: a rectangular weir
            TypeCell(drive, grid, 5, 1, "13");
            TypeCell(drive, grid, 5, 2, "余水吐");
            TypeCell(drive, grid, 5, 12, "5");
            TypeCell(drive, grid, 5, 13, "0.5");
        };
        walk.fill[kLevelTableScreen] = [&] { pondwalk::EnterLevelTable(drive); };
        ASSERT_NO_FATAL_FAILURE(walk.walkFrom("Label1_4"));

        EXPECT_EQ(walk.seen(), (std::vector<std::string>{kPondMenuScreen, kZInputScreen, kDesignTypeScreen,
                                                         kBasinGuidelineScreen, kRainfallScreen,
                                                         kOutletInfilSheetScreen, kLevelTableScreen, kSaveStepScreen,
                                                         kPondMenuScreen}));
        EXPECT_EQ(walk.check.list(), std::vector<std::string>{});
        EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
        ASSERT_TRUE(std::filesystem::exists(saved));
        EXPECT_EQ(win.m.JobKind, kJobNetwork);

        Reference ref(true, k.stored);
        const Model& m = win.m;
        ASSERT_EQ(ref.m.ReadStatus, 0);
        ASSERT_EQ(m.ReadStatus, 0);
        const int c = ref.m.NoOutletPond(1, 1);
        ASSERT_EQ(c, 1);
        EXPECT_EQ(m.NoOutletPond(1, 1), c);
        ASSERT_GT(ref.m.CaseQoMax(1, 1, c), 0.1);
        pondwalk::ExpectRoutedAlike(m, ref.m, c);
        EXPECT_DOUBLE_EQ(m.CaseQsMax(1, 1, c), ref.m.CaseQsMax(1, 1, c));
        infiltration.push_back(m.CaseQsMax(1, 1, c));

        // the saved file holds the facilities as entered
        Model back;
        ASSERT_EQ(pondwalk::ReadIntoAnotherPond(back, win.data, saved), ReadOutcome::Read);
        EXPECT_EQ(back.OutletFacilityCount(1, 2), 2);
        EXPECT_EQ(back.OutletShape(1, 2, 2, 1), kOutletTrench);
        EXPECT_EQ(back.OutletBL(1, 2, 2, 1), 1.5f);
        EXPECT_EQ(back.OutletLenN(1, 2, 2, 1), 50.0f);
        EXPECT_EQ(back.OutletInfilPos(1, 2, 2, 1), kInfilPosOneSideBottom);
        EXPECT_EQ(back.OutletAddHead(1, 2, 2, 1), k.stored);
        EXPECT_EQ(back.OutletShape(1, 2, kSpillwaySlot, 1), kOutletRectWeir);
        EXPECT_EQ(back.OutletBL(1, 2, kSpillwaySlot, 1), 5.0f);
    }
    // the head the box stands for reaches the trench: considered, it takes more
    ASSERT_EQ(infiltration.size(), 2u);
    EXPECT_GT(infiltration[0], infiltration[1]);
}

// The walk of a new user who pastes the basin from a spreadsheet (land use, area, coefficient; no
// zone column) with Ctrl+V into the guideline grid of a storage pond: the three rows are kept
// through the chain and saved, the saved file read into another pond holds all of them (5.0 ha,
// not the first row's 3.0 ha), and the calculated project's report prints them.
TEST(PondEntryWalk, BasinPastedFromASpreadsheetIsSavedReadBackAndPrintedWhole)
{
    Window win;
    ASSERT_NO_FATAL_FAILURE(pondwalk::OpenOnePondProject(
        win, "one.kel", kDeltaT, [](Model& w) { w.GuidelineInfiltration = kGuidelineSheet; }));
    win.w->activate();
    const std::string saved = win.data + "/pasted pond.dat";

    pondwalk::EntryWalk walk(win, saved);
    ScreenHarness& drive = walk.drive;
    walk.fill[kDesignTypeScreen] = pondwalk::RegulatingPond(drive);
    walk.fill[kBasinGuidelineScreen] = [&] {
        auto& grid = drive.find<FlexGrid>("fa");
        QGuiApplication::clipboard()->setText(
            QStringLiteral("宅地\t3.0\t0.8\r\n道路\t1.2\t0.9\r\n公園緑地\t0.8\t0.3\r\n"));
        grid.setFocus();
        ScreenHarness::settle();
        grid.setRow(4);  // basin row 1
        grid.setCol(2);  // its land use
        drive.pressKey(Qt::Key_V, QString(), Qt::ControlModifier);
        drive.type("Text2", "1");  // Qc
        drive.pressEnter();
        drive.type("Text3", "10");  // t
        drive.pressEnter();
    };
    walk.fill[kRainfallScreen] = [&] { pondwalk::EnterRainfallFormula(drive); };
    walk.fill[kOutletInfilSheetScreen] = [&] {
        auto& count = drive.find<QComboBox>("Combo3");
        count.setCurrentIndex(1);
        QMetaObject::invokeMethod(&count, "activated", Q_ARG(int, 1));
        ScreenHarness::settle();
        auto& grid = drive.find<FlexGrid>("fa");
        TypeCell(drive, grid, 3, 1, "10");  // a square orifice at the bottom
        TypeCell(drive, grid, 3, 2, "ｵﾘﾌｨｽ");
        TypeCell(drive, grid, 3, 4, "0.4");
        TypeCell(drive, grid, 3, 5, "0.4");
        ChooseInCell(grid, 4, 3, "中小型浸透施設 浸透トレンチ-砕石空隙貯留浸透モデル");  // the trench
        TypeCell(drive, grid, 4, 1, "10");
        TypeCell(drive, grid, 4, 2, "浸透トレンチ");
        for (const auto& [col, text] : std::vector<std::pair<int, const char*>>{
                 {18, "0.05"}, {19, "40"}, {20, "1.5"}, {21, "1"}, {22, "50"}})
            TypeCell(drive, grid, 4, col, text);
        ChooseInCell(grid, 4, 33, "片側面･底面浸透");
        TypeCell(drive, grid, 5, 1, "13");  // the spillway
        TypeCell(drive, grid, 5, 2, "余水吐");
        TypeCell(drive, grid, 5, 12, "5");
        TypeCell(drive, grid, 5, 13, "0.5");
    };
    walk.fill[kLevelTableScreen] = [&] { pondwalk::EnterLevelTable(drive); };
    ASSERT_NO_FATAL_FAILURE(walk.walkFrom("Label1_4"));

    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kPondMenuScreen, kZInputScreen, kDesignTypeScreen,
                                                     kBasinGuidelineScreen, kRainfallScreen, kOutletInfilSheetScreen,
                                                     kLevelTableScreen, kSaveStepScreen, kPondMenuScreen}));
    EXPECT_EQ(walk.check.list(), std::vector<std::string>{});
    EXPECT_EQ(win.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(win.m.BasinRowCount(1, 1), 3);

    Model back;
    ASSERT_EQ(pondwalk::ReadIntoAnotherPond(back, win.data, saved), ReadOutcome::Read);
    EXPECT_EQ(back.BasinRowCount(1, 2), 3);
    const char* names[] = {"宅地", "道路", "公園緑地"};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(back.BasinAreaName(1, 2, r), names[r - 1]) << r;
        EXPECT_EQ(back.BasinRowZone(1, 2, r), kBasinZoneDirect) << r;
    }
    EXPECT_NEAR(back.AreaTotal(1, 2), 5.0, 1e-9);  // 3.0 + 1.2 + 0.8 ha
    EXPECT_NEAR(back.AreaDirectZone(1, 2), 5.0, 1e-9);
    EXPECT_NEAR(back.CoefTotal(1, 2), 0.744, 1e-6);  // (3.0 x 0.8 + 1.2 x 0.9 + 0.8 x 0.3) / 5.0

    // the whole report of the calculated project prints the three rows and their 5.0 ha
    fixture::ChooseWholeReport(win.m, false);
    const QtTextMetrics metrics;
    NullProgress progress;
    const auto drawn = RenderMainView(win.m, 1, report::ReportPages(), metrics, progress);
    ASSERT_TRUE(drawn && !drawn->refused);
    std::string printed;
    for (const auto& page : drawn->doc.pages)
        for (const report::DrawOp& op : page)
            if (const auto* t = std::get_if<report::TextOp>(&op)) printed += t->text + "\n";
    for (const char* name : names) EXPECT_NE(printed.find(name), std::string::npos) << name;
    // the zone's total line: its caption, 5.0 ha and the coefficient 0.744
    EXPECT_NE(printed.find("直接流出域計　\n  5.0000\n0.744\n"), std::string::npos);
}

}  // namespace
}  // namespace kelvo::gui
