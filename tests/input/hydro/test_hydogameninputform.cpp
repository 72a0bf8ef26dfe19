// The hydrograph table's window over its controller: the grid edited through the edit menu, the
// form refreshed, and the window reached from the per-pond menu.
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
#include "tests/input/hydro/hydogameninput_fixture.h"

namespace kelvo::gui {
namespace {

using hydogameninputtest::GivenHydrographs;

// Drives a HydroTableForm over a HydroTableInput and reads the outcome back from the model, the
// grid texts, the clipboard and the recorded messages. A test fills h.m first and calls open()
// afterwards, so that the window comes up over the prepared hydrographs. Leaving the screen
// reaches the test through the ScreenExit callback, which stores the route in left. The closing
// walk test does without this fixture: it runs the screen chain twice over one model, with a
// scripted step for each screen.
class HydroTableWindow : public ::testing::Test {
protected:
    ScreenHarness h;
    ScriptedFileChooser files;
    std::optional<Route> left;
    // The form is built over *table. Members are destroyed in reverse order, so declaring the
    // controller first lets it outlive the form.
    std::unique_ptr<HydroTableInput> table;
    std::unique_ptr<HydroTableForm> form;

    // Call it once per test, after the model is filled: a second call would replace the controller
    // while the earlier form still refers to it.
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
    // Grid row r holds flow index r + 1, so the 5 typed in row 1 lands at index 2.
    EXPECT_EQ(h.m.HydroFlows(1, 1, 2), 5);
    EXPECT_EQ(grid().Row(), 2);
    EXPECT_EQ(grid().TextMatrix(1, 2).toStdString(), "   5.0000");
    h.pressKey(Qt::Key_7, "7");
    h.pressKey(Qt::Key_Escape);
    ScreenHarness::settle();
    EXPECT_EQ(h.m.HydroFlows(1, 1, 3), 0);
    // The cancelled 7 leaves an empty cell, not "0.0000", and index 3 stays 0.
    EXPECT_EQ(grid().TextMatrix(2, 2).toStdString(), "");

    h.type("Text1", "計画洪水");
    // The name is in the model while it is being typed, before Enter is pressed.
    EXPECT_EQ(h.m.HydroFloodName(1, 1), "計画洪水");
    h.pressEnter();
    ScreenHarness::settle();
    // The focus is expected on a widget inside the grid; isAncestorOf is false for the grid
    // itself.
    EXPECT_TRUE(grid().isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(h.m.DataChanged, 1);

    h.click("Command21");
    // The whole list is compared, so this also proves that the edits above raised no message.
    EXPECT_EQ(h.messages(), std::vector<std::string>{"ファイルの保存を行ってください"});
    h.click("Command20");
    EXPECT_EQ(left, Route::done());
}

TEST_F(HydroTableWindow, TheEditMenuCopiesAndPastesTheFlowColumn)
{
    GivenHydrographs(h.m, 1);
    // The last dimension is grown before the test writes flows by index.
    h.m.HydroFlows.growLast(400);
    for (int k = 2; k <= 4; ++k) h.m.HydroFlows(1, 1, k) = k;
    h.m.HydroCount(1, 1) = 4;
    open();
    auto* menu = grid().findChild<GridEditMenu*>();
    ASSERT_NE(menu, nullptr);
    grid().setRow(1);
    grid().setCol(2);
    // Rows 1 to 3 are selected, which are flow indexes 2 to 4.
    grid().setRowSel(3);
    menu->Carry(GridEditChoice::Copy);
    // Cells are copied as displayed, padding included, and the last one also ends with CR LF.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "   2.0000\r\n   3.0000\r\n   4.0000\r\n");

    // Pasted from row 5, the lines go to indexes 6, 7 and 8. The refused "abc" still uses up its
    // row, so the 2 lands at index 8 and not 7.
    QApplication::clipboard()->setText(QStringLiteral("1.5\r\nabc\r\n2\r\n"));
    grid().setRow(5);
    menu->Carry(GridEditChoice::Paste);
    EXPECT_EQ(h.m.HydroFlows(1, 1, 6), 1.5);
    EXPECT_EQ(h.m.HydroFlows(1, 1, 8), 2);
    // The count grows from 4 to the last index pasted.
    EXPECT_EQ(h.m.HydroCount(1, 1), 8);
    EXPECT_EQ(grid().TextMatrix(6, 2).toStdString(), "   0.0000");
    EXPECT_EQ(grid().Row(), 7);

    grid().setRow(6);
    menu->Carry(GridEditChoice::Cut);
    EXPECT_EQ(h.m.HydroFlows(1, 1, 7), 0);
    // Paste and cut through the menu leave DataChanged at 0, while the typing in the first test
    // sets it to 1.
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
    // 1e400 exceeds the largest double, about 1.8e308, so it gets the storage message and not the
    // range message. The upper limit is inclusive: 100000 is stored and 100001 refused. Grid row 2
    // is named No.3, its flow index.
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
            // One window serves all cases, so each starts afresh: an accepted case leaves 12 or
            // 100000 behind, the refresh brings the cell back to 3 before its text is noted, and
            // old events would spoil the message and beep counts.
            h.m.HydroFlows(1, 1, 3) = 3;
            form->refreshForm();
            h.prompt.events.clear();
            const QString before = grid().TextMatrix(2, kHydroColFlow);
            if (pasted) {
                // The text and its start cell are handed over directly, so the clipboard plays no
                // part.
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
                // Checked for refusals only, since an accepted flow changes the cell's text.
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
    // The same step serves both runs: CurStage picks the button when the menu comes up.
    walk.steps[kPondMenuScreen] = [&m](ScreenHarness& drive, int) {
        drive.click(m.CurStage == 1 ? "Command3" : "Command2");  // 入力, ハイドロ出力
    };
    walk.steps[kHydroTableScreen] = [](ScreenHarness& drive, int) {
        drive.click("Command20");  // Cancel
    };
    walk.steps[kHydroOutScreen] = [](ScreenHarness& drive, int) {
        // The answer has to be queued before the click, because leaving asks its question at once.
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
    // seen() keeps the first run's screens, so the second run's are appended to them.
    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kPondMenuScreen, kHydroTableScreen, kPondMenuScreen, kHydroOutScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    // One question over both runs: cancelling the table asks nothing.
    EXPECT_EQ(walk.prompt.texts(ScriptedPrompt::Kind::Question),
              std::vector<std::string>{"ハイドロファイルの出力は必要ありませんか"});
}

}  // namespace
}  // namespace kelvo::gui
