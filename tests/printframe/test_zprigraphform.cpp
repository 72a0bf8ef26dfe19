// The graph-data export window over its controller: its buttons turning "済み" and its layout, the
// chosen file written through the graph-data writer, and an export without its writer saying so
// before asking anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

#include <filesystem>

#include "report/pages/graphs/graphdata.h"
#include "printframe/zprigraphform.h"
#include "core/model/modelalloc.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

// One stage of one pond, that pond current.
void OnePondCurrent(Model& m)
{
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    m.CurStage = 1;
    m.CurPond = 1;
}

TEST(GraphExportWindow, ButtonsTurnDoneAndLayoutIsClean)
{
    ScreenHarness h;
    OnePondCurrent(h.m);
    h.m.DataFileName = "/w/a.dat";
    ScriptedFileChooser files;
    files.answers = {"/w/a_hfvgraph.csv"};
    GraphExport exporter(h.m, h.prompt, files, [](Model&, int, std::string*) { return true; });
    GraphExportForm form(exporter, h.prompt);
    h.open(form);
    EXPECT_EQ(h.focused(), "Command21");
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    h.click("Command1");
    EXPECT_EQ(h.text("Command1"), "済み");
    EXPECT_EQ(h.text("Command2"), "保存");
    EXPECT_EQ(h.focused(), "Command21");
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    h.click("Command21");
    EXPECT_EQ(h.m.GraphDataSaved, 0);
}

// The window with the program's writer: the file goes to the path as chosen (its case kept) and
// the button says "済み"; a path whose folder is missing gets a message and the button stays "保存".
TEST(GraphExportWindow, WritesTheChosenFileThroughTheGraphDataWriter)
{
    ScreenHarness h;
    OnePondCurrent(h.m);
    h.m.DataFileName = "/w/a.dat";
    h.m.LevelTableRowCount(1, 1) = 1;
    h.m.HvPitchH(1, 1, 1) = 10;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kelvo-zprigraph-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Out");
    ScriptedFileChooser files;
    files.answers = {(dir / "Missing" / "b").string(), (dir / "Out" / "Level").string()};
    GraphExport exporter(h.m, h.prompt, files, report::GraphDataExport);
    GraphExportForm form(exporter, h.prompt);
    h.open(form);
    h.click("Command1");
    EXPECT_EQ(h.text("Command1"), "保存");
    ASSERT_EQ(h.messages().size(), 1u);
    EXPECT_EQ(h.messages()[0].rfind(kGraphWriteFailed, 0), 0u) << h.messages()[0];
    h.click("Command1");
    EXPECT_EQ(h.text("Command1"), "済み");
    EXPECT_EQ(h.m.HvGraphCsvPath, (dir / "Out" / "Level.csv").string());
    EXPECT_TRUE(std::filesystem::exists(dir / "Out" / "Level.csv"));
    std::filesystem::remove_all(dir);
}

// Without a writer (as the main window opens it until the graph pages exist) either "保存" says
// that the export is not available yet before it asks for a file name, and changes nothing.
TEST(GraphExportWindow, WithoutAWriterSaysSoBeforeAskingForAFile)
{
    ScreenHarness h;
    OnePondCurrent(h.m);
    h.m.PeakInflow(1, 1) = 2.5;
    h.m.DataFileName = "/w/a.dat";
    ScriptedFileChooser files;
    files.answers = {"/w/a_hfvgraph.csv", "/w/a_kozuigraph.csv"};
    GraphExport exporter(h.m, h.prompt, files, nullptr);
    GraphExportForm form(exporter, h.prompt);
    h.open(form);
    for (const char* button : {"Command1", "Command2"}) {
        h.prompt.events.clear();
        h.click(button);
        EXPECT_EQ(h.messages(), std::vector<std::string>{kGraphExportNotReady}) << button;
        EXPECT_EQ(h.beeps(), 0) << button;
        EXPECT_TRUE(files.requests.empty()) << button;
        EXPECT_EQ(h.text(button), "保存");
    }
    EXPECT_EQ(h.m.HvGraphCsvPath, "");
    EXPECT_EQ(h.m.FloodGraphCsvPath, "");
    EXPECT_EQ(h.m.DialogErrNo, 0);
}

}  // namespace
}  // namespace kelvo::gui
