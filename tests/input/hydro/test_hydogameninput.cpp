// The hydrograph table's controller: the grid's rows and times, typed flows and the count, the row
// commands, cut, copy and paste, the files (the pond being edited, no stale tail, the path's case
// kept, a failed save never counted as saved), and leaving.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "input/hydro/hydogameninput.h"
#include "app/chain/zikeinkei.h"
#include "core/files/atomicfile.h"
#include "core/files/hydrograph.h"
#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "core/vb/record.h"
#include "tests/files/model_fixture.h"
#include "tests/input/hydro/hydogameninput_fixture.h"

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;

using hydogameninputtest::GivenHydrographs;

// The model, prompt and chooser are declared before the controller that is built from them:
// members are initialised in declaration order, so moving table up would hand it objects not yet
// constructed.
struct Table {
    Model m;
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    HydroTableInput table{m, prompt, files};
    // The project must be allocated and its current pond chosen before load(), which works on that
    // model. By default it is the first stage's pond at a 10-minute pitch.
    explicit Table(int st = 1, float deltaT = 10)
    {
        GivenHydrographs(m, st, deltaT);
        table.load();
    }
    // Writes the series straight into the model, past commitFlow, so the change mark stays as it
    // was; a test that needs unsaved data types a flow afterwards. q[0] becomes flow 1, the count
    // is the length of q even if it ends in zeros, and flows beyond q are not cleared.
    void flows(std::vector<double> q)
    {
        for (std::size_t k = 0; k < q.size(); ++k) m.HydroFlows(m.CurStage, 1, static_cast<int>(k) + 1) = q[k];
        m.HydroCount(m.CurStage, 1) = static_cast<int32_t>(q.size());
        table.hdisp(3);
    }
    // Flows count from 1 while the grid's rows count from 0: flow(4) is what row 3 shows.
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
    // Row r stands at r times the pitch, so the last of the 400 rows is 399 × 5 = 1995.
    EXPECT_EQ(t.table.cellText(399, 1), "  1995");
    // A row beyond the count is blank, which sets it apart from an entered flow of zero.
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
    // Flow 2 was the last one other than zero. With it gone the count falls from 2 straight to 0,
    // although flow 5 has been typed as well, because that one was stored as 0.
    t.table.commitFlow(1, "0", false);
    EXPECT_EQ(t.m.HydroCount(1, 1), 0);
}

TEST(HydroTableInput, InsertAndDeleteMoveTheFlowsAfterTheCurrentOne)
{
    Table t;
    t.flows({0, 1, 2, 3, 4, 5});
    t.table.setCurrentRow(3);  // flow 4
    // The new zero takes the place of flow 4, and the old flows 4 to 6 (3, 4, 5) move to 5 to 7.
    t.table.insertRow();
    EXPECT_EQ(t.m.HydroCount(1, 1), 7);
    const std::vector<double> inserted = {0, 1, 2, 0, 3, 4, 5};
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(t.flow(k), inserted[k - 1]) << k;
    EXPECT_EQ(t.table.cellText(3, 2), "   0.0000");
    EXPECT_EQ(t.table.cellText(6, 2), "   5.0000");
    // The current row is still 3, so this removes the zero just inserted and brings back the first
    // series.
    t.table.deleteRow();
    EXPECT_EQ(t.m.HydroCount(1, 1), 6);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(t.flow(k), k - 1) << k;
    // The slot freed at the end is zeroed; otherwise the last flow, 5, would stand there twice.
    EXPECT_EQ(t.flow(7), 0);
    EXPECT_EQ(t.table.cellText(6, 2), "");

    // A full table takes no insertion; below the series nothing is deleted.
    t.m.HydroCount(1, 1) = 400;
    t.table.insertRow();
    EXPECT_EQ(t.m.HydroCount(1, 1), 400);
    t.m.HydroCount(1, 1) = 6;
    // Row 10 is flow 11, past the count of 6.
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
    // The change mark is set here too, yet the only message is the one about missing inflow: an
    // empty series is told before unsaved changes are.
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

    // Rows 3 and 4 hold flows 4 and 5. With both emptied, the last flow other than zero is 2.5 at
    // flow 3, hence the count of 3 below. The cells are cut one by one and afterClipboard()
    // follows once for the whole run.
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
    // Unlike a typed first flow, a pasted one is not forced to zero.
    EXPECT_EQ(t.flow(1), 1.5);  // pasted into row 0 as pasted
    EXPECT_EQ(t.flow(2), 0);
    EXPECT_EQ(t.flow(3), 2);
    // "abc" is no number and is stored as 0. It lies within the count of 3, so the cell shows a
    // zero and not a blank.
    EXPECT_EQ(t.table.cellText(1, 2), "   0.0000");
    // The row given to afterClipboard becomes the current one: row 2 is flow 3.
    EXPECT_EQ(t.table.currentFlow(), 3);
    EXPECT_EQ(t.m.DataChanged, 0);  // cut and paste leave the change mark
}

TEST(HydroTableInput, ChangesMustBeSavedBeforeGoingBack)
{
    fixture::TempFolder folder;
    Table t;
    t.m.DataFolder = folder / "data";
    t.flows({0, 1, 2});
    // Typing sets the change mark that flows() leaves alone; without it back() would have nothing
    // to refuse.
    t.table.commitFlow(2, "3", true);
    EXPECT_EQ(t.table.back(), std::nullopt);
    EXPECT_EQ(t.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"ファイルの保存を行ってください"});
    EXPECT_EQ(t.table.takeFocus(), "Command1");

    // The division binds before the plus, so the blanks stand before the whole path and after the
    // file's name. Both are trimmed before the extension is added.
    t.files.answers = {"  " + folder / "Given "};
    ASSERT_TRUE(t.table.fileSave());
    EXPECT_EQ(t.m.PondFilePath(1, 1), folder / "Given.hdg");
    EXPECT_TRUE(fs::exists(folder / "Given.hdg"));
    EXPECT_EQ(t.files.requests.back().dialog.filter, "hdgﾌｧｲﾙ(*.hdg)|*.hdg|全てのﾌｧｲﾙ(*.*)|*.*");
    EXPECT_EQ(t.files.requests.back().dialog.fileName, "*.hdg");
    EXPECT_EQ(t.files.requests.back().dialog.folder, folder / "data/Kelvo1Data/");
    // Zeroed so that the check after back() shows that leaving sets the class.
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
    // The dot in the folder's name is the point: an extension sought in the whole path would be
    // found in "Run.V2/Plain" and none would be added.
    fs::create_directories(folder / "Run.V2");
    struct Case {
        std::string chosen;
        std::string saved;
    };
    // Of the other endings, ".txt" is replaced, ".HDG" stays in capitals, and ".Stream" counts as
    // part of the name and gets the extension after it.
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
    // The folder "missing" is never created, so the file cannot be written.
    t.files.answers = {folder / "missing/Given.hdg"};
    EXPECT_FALSE(t.table.fileSave());
    EXPECT_EQ(t.prompt.texts(ScriptedPrompt::Kind::Message),
              std::vector<std::string>{"ハイドロファイルを保存できませんでした。\r\n" + folder / "missing/Given.hdg"});
    EXPECT_EQ(t.m.DataChanged, 1);
    // The pond takes the new path only once the file is written; a failed save keeps the old one.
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
    // Six flows for the second stage's pond, longer than the file read below, so that leftovers
    // would show.
    t.flows({0, 1, 2, 3, 4, 5});
    RecordWriter w;
    // The first record carries the flood's name and the number of flows, and the flows follow one
    // to a line.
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
    // Flows 4 to 6 held 3, 4 and 5 before; reading three flows has to zero them as well as lower
    // the count.
    for (int k = 4; k <= 6; ++k) EXPECT_EQ(t.flow(k), 0) << k;
    EXPECT_EQ(t.table.cellText(3, 2), "");  // nothing of the longer series shows
    EXPECT_EQ(t.table.cellText(2, 2), "   0.2500");
    EXPECT_EQ(t.m.HydroFlows(1, 1, 2), 8);
    EXPECT_EQ(t.m.HydroFloodName(1, 1), "一段目");
    EXPECT_EQ(t.table.frameCaption(), "Short.HDG");
    // the next dialog opens where this one ended
    t.files.answers = {""};
    EXPECT_FALSE(t.table.fileInput());
    // The request is recorded although no file is read. Its folder and name now come from the
    // pond's file path, not from the data folder.
    EXPECT_EQ(t.files.requests.back().dialog.folder, folder.root());
    EXPECT_EQ(t.files.requests.back().dialog.fileName, "Short.HDG");

    // A damaged file is refused and changes nothing.
    ASSERT_TRUE(WriteFileAtomically(folder / "Bad.hdg", std::string("\"x\",5,10\r\n1\r\n")));
    t.files.answers = {folder / "Bad.hdg"};
    // The header announces five flows and only one follows. The pond keeps the path and count of
    // the file read before.
    EXPECT_FALSE(t.table.fileInput());
    EXPECT_EQ(t.m.PondFilePath(2, 1), folder / "Short.HDG");
    EXPECT_EQ(t.m.HydroCount(2, 1), 3);
}

}  // namespace
}  // namespace kelvo::gui
