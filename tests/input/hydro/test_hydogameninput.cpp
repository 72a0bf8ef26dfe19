// The hydrograph table: the grid's rows and times, typed flows and the
// count, the row commands, cut, copy and paste, the files (the pond being edited, no stale tail, the
// path's case kept, a failed save never counted as saved), leaving, and the window reached from the
// per-pond menu.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "input/hydro/hydogameninput.h"
#include "input/hydro/hydogameninputform.h"
#include "app/chain/pondscreens.h"
#include "app/chain/zikeinkei.h"
#include "core/files/atomicfile.h"
#include "core/files/hydrograph.h"
#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "core/vb/record.h"
#include "gui/flexgrid.h"
#include "gui/grideditmenu.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;

// A two-stage project of given hydrographs: stage 1 holds the hydrographs, the current pond is
// (st, 1).
void GivenHydrographs(Model& m, int st, float deltaT = 10)
{
    m.StageCount = 2;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    m.PondsPerStage(1) = m.PondsPerStage(2) = 1;
    m.SlotPond(1, 1) = m.SlotPond(2, 1) = 1;
    m.AutoHydroCalc = kHydroByHand;
    m.DeltaT = deltaT;
    m.CurStage = static_cast<int16_t>(st);
    m.CurPond = 1;
    m.SelStage = static_cast<int16_t>(st);
    m.SelPond = 1;
}

struct Table {
    Model m;
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    HydroTableInput table{m, prompt, files};
    explicit Table(int st = 1, float deltaT = 10)
    {
        GivenHydrographs(m, st, deltaT);
        table.load();
    }
    void flows(std::vector<double> q)
    {
        for (std::size_t k = 0; k < q.size(); ++k) m.HydroFlows(m.CurStage, 1, static_cast<int>(k) + 1) = q[k];
        m.HydroCount(m.CurStage, 1) = static_cast<int32_t>(q.size());
        table.hdisp(3);
    }
    double flow(int k) const { return m.HydroFlows(m.CurStage, 1, k); }
};

TEST(HydroTableInput, OpensWithFourHundredRowsTimesAtThePitchAndTheNote)
{
    Table t(1, 5);
    EXPECT_EQ(t.table.rows(), 400);
    EXPECT_EQ(t.m.HydroFlows.ubound(3), 400);
    EXPECT_EQ(t.table.cellText(0, 0), "1");
    EXPECT_EQ(t.table.cellText(0, 1), "     0");
    EXPECT_EQ(t.table.cellText(1, 1), "     5");
    EXPECT_EQ(t.table.cellText(399, 1), "  1995");
    EXPECT_EQ(t.table.cellText(0, 2), "");
    EXPECT_EQ(t.table.note(), "入力時間ピッチは､自動的に全体の計算時間ﾋﾟｯﾁ(Δt=5分)になります。"
                              "後で、計算ピッチを変更してもピッチの値のみが自動的に変更されます");
    // A pitch of 2.5 minutes: 2.5 rounds to 2, 7.5 to 8 (halves to the even neighbour).
    Table half(1, 2.5f);
    EXPECT_EQ(half.table.cellText(1, 1), "     2");
    EXPECT_EQ(half.table.cellText(3, 1), "     8");
}

TEST(HydroTableInput, TypedFlowsTheFirstForcedToZeroAndTheCountTheLastNonZeroFlow)
{
    Table t;
    t.table.commitFlow(0, "5", true);
    EXPECT_EQ(t.flow(1), 0);
    EXPECT_EQ(t.table.cellText(0, 2), "   0.0000");
    t.table.commitFlow(1, "5", true);
    EXPECT_EQ(t.flow(2), 5);
    EXPECT_EQ(t.m.HydroCount(1, 1), 2);
    EXPECT_EQ(t.m.DataChanged, 1);
    t.table.commitFlow(4, "x1", false);  // no number: 0
    EXPECT_EQ(t.flow(5), 0);
    t.table.commitFlow(1, "0", false);
    EXPECT_EQ(t.m.HydroCount(1, 1), 0);
}

TEST(HydroTableInput, InsertAndDeleteMoveTheFlowsAfterTheCurrentOne)
{
    Table t;
    t.flows({0, 1, 2, 3, 4, 5});
    t.table.setCurrentRow(3);  // flow 4
    t.table.insertRow();
    EXPECT_EQ(t.m.HydroCount(1, 1), 7);
    const std::vector<double> inserted = {0, 1, 2, 0, 3, 4, 5};
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(t.flow(k), inserted[k - 1]) << k;
    EXPECT_EQ(t.table.cellText(3, 2), "   0.0000");
    EXPECT_EQ(t.table.cellText(6, 2), "   5.0000");
    t.table.deleteRow();
    EXPECT_EQ(t.m.HydroCount(1, 1), 6);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(t.flow(k), k - 1) << k;
    EXPECT_EQ(t.flow(7), 0);
    EXPECT_EQ(t.table.cellText(6, 2), "");

    // A full table takes no insertion; below the series nothing is deleted.
    t.m.HydroCount(1, 1) = 400;
    t.table.insertRow();
    EXPECT_EQ(t.m.HydroCount(1, 1), 400);
    t.m.HydroCount(1, 1) = 6;
    t.table.setCurrentRow(10);
    t.table.deleteRow();
    EXPECT_EQ(t.m.HydroCount(1, 1), 6);
    EXPECT_EQ(t.flow(6), 5);
}

TEST(HydroTableInput, ClearingLeavesNoInflowToGoBackWith)
{
    Table t;
    t.flows({0, 1, 2});
    t.table.clearFlows();
    EXPECT_EQ(t.table.cellText(1, 2), "");
    EXPECT_EQ(t.m.DataChanged, 1);
    EXPECT_EQ(t.table.back(), std::nullopt);
    EXPECT_EQ(t.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"流入データがありません"});
}

TEST(HydroTableInput, CutAndPasteWriteTheFlowColumnOnly)
{
    Table t;
    t.flows({0, 1, 2.5, 3, 4});
    EXPECT_FALSE(t.table.writable(2, kHydroColTime));
    EXPECT_TRUE(t.table.writable(399, kHydroColFlow));
    EXPECT_FALSE(t.table.writable(400, kHydroColFlow));

    for (int row : {3, 4}) t.table.cutCell(row, kHydroColFlow);
    t.table.cutCell(1, kHydroColTime);  // a fixed column: nothing
    t.table.afterClipboard();
    EXPECT_EQ(t.flow(2), 1);
    EXPECT_EQ(t.flow(4), 0);
    EXPECT_EQ(t.m.HydroCount(1, 1), 3);
    EXPECT_EQ(t.table.cellText(3, 2), "");

    const std::vector<std::string> pasted = {"1.5", "abc", "2"};
    for (int row = 0; row < 3; ++row) t.table.pasteCell(row, kHydroColFlow, pasted[static_cast<std::size_t>(row)]);
    t.table.afterClipboard(2);
    EXPECT_EQ(t.flow(1), 1.5);  // pasted into row 0 as pasted
    EXPECT_EQ(t.flow(2), 0);
    EXPECT_EQ(t.flow(3), 2);
    EXPECT_EQ(t.table.cellText(1, 2), "   0.0000");
    EXPECT_EQ(t.table.currentFlow(), 3);
    EXPECT_EQ(t.m.DataChanged, 0);  // cut and paste leave the change mark
}

TEST(HydroTableInput, ChangesMustBeSavedBeforeGoingBack)
{
    fixture::TempFolder folder;
    Table t;
    t.m.DataFolder = folder / "data";
    t.flows({0, 1, 2});
    t.table.commitFlow(2, "3", true);
    EXPECT_EQ(t.table.back(), std::nullopt);
    EXPECT_EQ(t.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"ファイルの保存を行ってください"});
    EXPECT_EQ(t.table.takeFocus(), "Command1");

    t.files.answers = {"  " + folder / "Given "};
    ASSERT_TRUE(t.table.fileSave());
    EXPECT_EQ(t.m.PondFilePath(1, 1), folder / "Given.hdg");
    EXPECT_TRUE(fs::exists(folder / "Given.hdg"));
    EXPECT_EQ(t.files.requests.back().dialog.filter, "hdgﾌｧｲﾙ(*.hdg)|*.hdg|全てのﾌｧｲﾙ(*.*)|*.*");
    EXPECT_EQ(t.files.requests.back().dialog.fileName, "*.hdg");
    EXPECT_EQ(t.files.requests.back().dialog.folder, folder / "data/Kelvo1Data/");
    t.m.PondFacilityClass(1, 1) = 0;
    EXPECT_EQ(t.table.back(), Route::done());
    EXPECT_EQ(t.m.PondFacilityClass(1, 1), kFacilityClassStorage);
    EXPECT_EQ(t.table.cancel(), Route::done());
    EXPECT_EQ(t.m.SkipMainRefresh, 1);
}

// The flood's name typed (kept by the project file) marks the entered data unsaved; the same name
// again does not.
TEST(HydroTableInput, ANewFloodNameMarksTheEnteredDataUnsaved)
{
    Table t;
    t.m.HydroFloodName(1, 1) = "洪水";
    t.table.nameTyped("洪水");
    EXPECT_EQ(t.m.EntryUnsaved, 0);
    t.table.nameTyped("洪水2");
    EXPECT_EQ(t.m.EntryUnsaved, kFlagOn);
}

TEST(HydroTableInput, SavedNamesKeepTheirCaseAndGetTheExtensionOfTheFileNameOnly)
{
    fixture::TempFolder folder;
    fs::create_directories(folder / "Run.V2");
    struct Case {
        std::string chosen;
        std::string saved;
    };
    for (const Case& c : {Case{"Run.V2/Plain", "Run.V2/Plain.hdg"}, Case{"Up.txt", "Up.hdg"}, Case{"Up.HDG", "Up.HDG"},
                          Case{"Up.Stream", "Up.Stream.hdg"}}) {
        Table t;
        t.flows({0, 1});
        t.files.answers = {folder / c.chosen};
        ASSERT_TRUE(t.table.fileSave()) << c.chosen;
        EXPECT_EQ(t.m.PondFilePath(1, 1), folder / c.saved) << c.chosen;
        EXPECT_TRUE(fs::exists(folder / c.saved)) << c.chosen;
    }
}

TEST(HydroTableInput, AFailedSaveIsToldAndLeavesTheDataUnsaved)
{
    fixture::TempFolder folder;
    Table t;
    t.flows({0, 1, 2});
    t.m.PondFilePath(1, 1) = "before";
    t.table.commitFlow(2, "3", true);
    t.files.answers = {folder / "missing/Given.hdg"};
    EXPECT_FALSE(t.table.fileSave());
    EXPECT_EQ(t.prompt.texts(ScriptedPrompt::Kind::Message),
              std::vector<std::string>{"ハイドロファイルを保存できませんでした。\r\n" + folder / "missing/Given.hdg"});
    EXPECT_EQ(t.m.DataChanged, 1);
    EXPECT_EQ(t.m.PondFilePath(1, 1), "before");
    EXPECT_EQ(t.table.back(), std::nullopt);
}

TEST(HydroTableInput, AFileReadForASecondStagePondLeavesTheFirstStageAloneAndNoStaleTail)
{
    fixture::TempFolder folder;
    Table t(2);
    t.m.DataFolder = folder / "data";
    t.m.HydroFlows(1, 1, 2) = 8;  // the first stage's pond of the same number
    t.m.HydroFloodName(1, 1) = "一段目";
    t.flows({0, 1, 2, 3, 4, 5});
    RecordWriter w;
    w.str("短い洪水").num(3).num(10.0f).endLine();
    for (double q : {0.0, 0.5, 0.25}) w.num(q).endLine();
    ASSERT_TRUE(WriteFileAtomically(folder / "Short.HDG", w.bytes()));

    t.files.answers = {folder / "Short.HDG"};
    ASSERT_TRUE(t.table.fileInput());
    EXPECT_EQ(t.m.PondFilePath(2, 1), folder / "Short.HDG");
    EXPECT_EQ(t.m.HydroFloodName(2, 1), "短い洪水");
    EXPECT_EQ(t.table.name(), "短い洪水");
    EXPECT_EQ(t.m.HydroCount(2, 1), 3);
    EXPECT_EQ(t.flow(2), 0.5);
    for (int k = 4; k <= 6; ++k) EXPECT_EQ(t.flow(k), 0) << k;
    EXPECT_EQ(t.table.cellText(3, 2), "");  // nothing of the longer series shows
    EXPECT_EQ(t.table.cellText(2, 2), "   0.2500");
    EXPECT_EQ(t.m.HydroFlows(1, 1, 2), 8);
    EXPECT_EQ(t.m.HydroFloodName(1, 1), "一段目");
    EXPECT_EQ(t.table.frameCaption(), "Short.HDG");
    // the next dialog opens where this one ended
    t.files.answers = {""};
    EXPECT_FALSE(t.table.fileInput());
    EXPECT_EQ(t.files.requests.back().dialog.folder, folder.root());
    EXPECT_EQ(t.files.requests.back().dialog.fileName, "Short.HDG");

    // A damaged file is refused and changes nothing.
    ASSERT_TRUE(WriteFileAtomically(folder / "Bad.hdg", std::string("\"x\",5,10\r\n1\r\n")));
    t.files.answers = {folder / "Bad.hdg"};
    EXPECT_FALSE(t.table.fileInput());
    EXPECT_EQ(t.m.PondFilePath(2, 1), folder / "Short.HDG");
    EXPECT_EQ(t.m.HydroCount(2, 1), 3);
}

// ---- the window

class HydroTableWindow : public ::testing::Test {
protected:
    ScreenHarness h;
    ScriptedFileChooser files;
    std::optional<Route> left;
    std::unique_ptr<HydroTableInput> table;
    std::unique_ptr<HydroTableForm> form;

    void open()
    {
        table = std::make_unique<HydroTableInput>(h.m, h.prompt, files);
        form = std::make_unique<HydroTableForm>(*table, h.prompt, ScreenExit([this](const Route& r) { left = r; }));
        h.open(*form);
    }
    FlexGrid& grid() { return h.find<FlexGrid>("fa"); }
};

TEST_F(HydroTableWindow, TypedFlowsEnterMovesDownEscCancelsAndTheLayoutHolds)
{
    GivenHydrographs(h.m, 1);
    open();
    EXPECT_EQ(form->windowTitle().toStdString(), "ハイドロデータ入力");
    EXPECT_EQ(grid().Rows(), 400);
    EXPECT_EQ(grid().TextMatrix(2, 1).toStdString(), "    20");
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});

    grid().setFocus();
    grid().setRow(1);
    grid().setCol(2);
    h.pressKey(Qt::Key_5, "5");
    h.pressEnter();
    ScreenHarness::settle();
    EXPECT_EQ(h.m.HydroFlows(1, 1, 2), 5);
    EXPECT_EQ(grid().Row(), 2);
    EXPECT_EQ(grid().TextMatrix(1, 2).toStdString(), "   5.0000");
    h.pressKey(Qt::Key_7, "7");
    h.pressKey(Qt::Key_Escape);
    ScreenHarness::settle();
    EXPECT_EQ(h.m.HydroFlows(1, 1, 3), 0);
    EXPECT_EQ(grid().TextMatrix(2, 2).toStdString(), "");

    h.type("Text1", "計画洪水");
    EXPECT_EQ(h.m.HydroFloodName(1, 1), "計画洪水");
    h.pressEnter();
    ScreenHarness::settle();
    EXPECT_TRUE(grid().isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(h.m.DataChanged, 1);

    h.click("Command21");
    EXPECT_EQ(h.messages(), std::vector<std::string>{"ファイルの保存を行ってください"});
    h.click("Command20");
    EXPECT_EQ(left, Route::done());
}

TEST_F(HydroTableWindow, TheEditMenuCopiesAndPastesTheFlowColumn)
{
    GivenHydrographs(h.m, 1);
    h.m.HydroFlows.growLast(400);
    for (int k = 2; k <= 4; ++k) h.m.HydroFlows(1, 1, k) = k;
    h.m.HydroCount(1, 1) = 4;
    open();
    auto* menu = grid().findChild<GridEditMenu*>();
    ASSERT_NE(menu, nullptr);
    grid().setRow(1);
    grid().setCol(2);
    grid().setRowSel(3);
    menu->Carry(GridEditChoice::Copy);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "   2.0000\r\n   3.0000\r\n   4.0000\r\n");

    QApplication::clipboard()->setText(QStringLiteral("1.5\r\nabc\r\n2\r\n"));
    grid().setRow(5);
    menu->Carry(GridEditChoice::Paste);
    EXPECT_EQ(h.m.HydroFlows(1, 1, 6), 1.5);
    EXPECT_EQ(h.m.HydroFlows(1, 1, 8), 2);
    EXPECT_EQ(h.m.HydroCount(1, 1), 8);
    EXPECT_EQ(grid().TextMatrix(6, 2).toStdString(), "   0.0000");
    EXPECT_EQ(grid().Row(), 7);

    grid().setRow(6);
    menu->Carry(GridEditChoice::Cut);
    EXPECT_EQ(h.m.HydroFlows(1, 1, 7), 0);
    EXPECT_EQ(h.m.DataChanged, 0);
    // The menu closed without a choice changes nothing.
    menu->Carry(GridEditChoice::None);
    EXPECT_EQ(h.m.HydroCount(1, 1), 8);
}

// A flow typed or pasted goes through the flow column's rule: a text that is no number, not finite
// or outside the flows the pond check accepts is refused with the cell named and the flow kept; full-width digits are read as
// digits. A paste tells what it left out in one message.
TEST_F(HydroTableWindow, TypedAndPastedFlowsGoThroughTheFlowColumnsRule)
{
    GivenHydrographs(h.m, 1);
    h.m.HydroFlows.growLast(400);
    for (int k = 2; k <= 5; ++k) h.m.HydroFlows(1, 1, k) = k;
    h.m.HydroCount(1, 1) = 5;
    open();
    const std::string beyond(NumericRule::kBeyondStorageMessage);
    struct Case {
        const char* text;
        double flow;        // HydroFlows(k) of the cell's row afterwards
        std::string told;   // "" when accepted
    };
    const Case cases[] = {
        {"1e400", 3, "No.3 流量(m3/s)\r\n" + beyond},
        {"-5", 3, "No.3 流量(m3/s)\r\n流量は0から100000(m3/s)までの値としてください"},
        {"100001", 3, "No.3 流量(m3/s)\r\n流量は0から100000(m3/s)までの値としてください"},
        {"abc", 3, "No.3 流量(m3/s)\r\n数値を入力してください"},
        {"１２", 12, ""},
        {"100000", 100000, ""},
    };
    auto* menu = grid().findChild<GridEditMenu*>();
    ASSERT_NE(menu, nullptr);
    for (const bool pasted : {true, false}) {
        for (const Case& c : cases) {
            const std::string who = std::string(c.text) + (pasted ? " pasted" : " typed");
            h.m.HydroFlows(1, 1, 3) = 3;
            form->refreshForm();
            h.prompt.events.clear();
            const QString before = grid().TextMatrix(2, kHydroColFlow);
            if (pasted) {
                menu->PasteText(QString::fromUtf8(c.text) + QStringLiteral("\r\n"), 2, kHydroColFlow);
            } else {
                TypeCell(h, grid(), 2, kHydroColFlow, QString::fromUtf8(c.text));
            }
            ScreenHarness::settle();
            EXPECT_EQ(h.m.HydroFlows(1, 1, 3), c.flow) << who;
            EXPECT_EQ(h.messages(), c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told})
                << who;
            EXPECT_EQ(h.beeps(), c.told.empty() ? 0 : 1) << who;
            if (!c.told.empty()) {
                EXPECT_EQ(grid().TextMatrix(2, kHydroColFlow), before) << who;
            }
        }
    }
}

// From the per-pond menu of a first-stage pond of given hydrographs, "入力" opens the table.
TEST(HydroScreensWalk, ThePondMenuLeadsToTheTableAndTheOutput)
{
    fixture::TempFolder folder;
    Model m;
    GivenHydrographs(m, 1);
    m.PondFilePath(1, 1) = folder / "up.dat";
    m.DataFolder = folder / "data";
    chainwalk::PondChainWalk walk(m);
    ASSERT_TRUE(walk.screens.contains(kHydroTableScreen));
    ASSERT_TRUE(walk.screens.contains(kHydroOutScreen));
    walk.steps[kPondMenuScreen] = [&m](ScreenHarness& drive, int) {
        drive.click(m.CurStage == 1 ? "Command3" : "Command2");  // 入力, ハイドロ出力
    };
    walk.steps[kHydroTableScreen] = [](ScreenHarness& drive, int) {
        drive.click("Command20");  // Cancel
    };
    walk.steps[kHydroOutScreen] = [](ScreenHarness& drive, int) {
        drive.answerNext(true);
        drive.click("Command21");  // 戻る, no file wanted
    };
    EXPECT_EQ(walk.run(PondMenuChain()), Route::done());
    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kPondMenuScreen, kHydroTableScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});

    // The second stage's single-tank pond: "ハイドロ出力" opens the output.
    m.CurStage = m.SelStage = 2;
    m.PondFilePath(2, 1) = folder / "down.dat";
    m.PondKind(2, 1) = kPondKindSingle;
    m.OutletFacilityCount(2, 1) = 1;
    m.SectionCaseCount(2, 1) = 1;
    EXPECT_EQ(walk.run(PondMenuChain()), Route::done());
    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kPondMenuScreen, kHydroTableScreen, kPondMenuScreen, kHydroOutScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(walk.prompt.texts(ScriptedPrompt::Kind::Question),
              std::vector<std::string>{"ハイドロファイルの出力は必要ありませんか"});
}

}  // namespace
}  // namespace kelvo::gui
