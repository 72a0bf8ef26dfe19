// The graph-data export's controller: the proposed names, the saved paths (case kept), the
// refusals without data, a cancelled dialog, and "済み" only after a written file; the program's
// writer with a pond whose result file its reader refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

#include <filesystem>

#include "printframe/zprigraph.h"
#include "report/pages/graphs/graphdata.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "core/model/modelalloc.h"
#include "tests/files/resultdamage.h"

namespace kelvo::gui {
namespace {

TEST(GraphExportNames, ProposalFromTheFileNamePartOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/d/Pond.v2.dat", "/d/Pond_hfvgraph.csv"},         // cut at the first dot
        {"/Data.Dir/Pond", "/Data.Dir/Pond_hfvgraph.csv"},  // no dot in the name; the folder's is not looked at
        {"/d/Pond_hfvgraph.csv", "/d/Pond_hfvgraph.csv"},   // a remembered name is proposed again
        {"/d/Pond_HFVGRAPH.CSV", "/d/Pond_hfvgraph.csv"},
        {"pond.dat", "pond_hfvgraph.csv"},
    };
    for (const auto& [path, proposal] : cases) EXPECT_EQ(GraphCsvProposal(path, kHvGraphSuffix), proposal) << path;
}

struct Fixture {
    Model m;
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    std::vector<int> written;
    bool fail = false;
    GraphExport exporter{m, prompt, files, [this](Model&, int kind, std::string*) {
                             written.push_back(kind);
                             return !fail;
                         }};
    Fixture()
    {
        m.StageCount = 1;
        m.MaxPondsPerStage = 1;
        ModelAlloc(m);
        m.CurStage = 1;
        m.CurPond = 1;
        m.DataFileName = "/Work/Ike.A.dat";
        exporter.open();
    }
};

TEST(GraphExport, SaveProposesWritesAndMarksDone)
{
    Fixture f;
    EXPECT_EQ(f.m.GraphDataSaved, 1);
    f.files.answers = {" /Work/Out/Level "};
    f.exporter.save(kGraphHv);
    ASSERT_EQ(f.files.requests.size(), 1u);
    EXPECT_EQ(f.files.requests[0].dialog.folder, "/Work/");
    EXPECT_EQ(f.files.requests[0].dialog.fileName, "Ike_hfvgraph.csv");
    EXPECT_EQ(f.m.HvGraphCsvPath, "/Work/Out/Level.csv");  // trimmed, extension given, case kept
    EXPECT_EQ(f.written, std::vector<int>{kGraphHv});
    EXPECT_TRUE(f.exporter.done(kGraphHv));
    EXPECT_FALSE(f.exporter.done(kGraphFlood));

    f.exporter.save(kGraphHv);  // cancelled: nothing changes
    EXPECT_EQ(f.files.requests[1].dialog.fileName, "Level_hfvgraph.csv");
    EXPECT_EQ(f.m.HvGraphCsvPath, "/Work/Out/Level.csv");
    EXPECT_EQ(f.written.size(), 1u);
    EXPECT_TRUE(f.prompt.events.empty());

    f.exporter.back();
    EXPECT_EQ(f.m.GraphDataSaved, 0);
}

TEST(GraphExport, FloodCurvesNeedACalculatedPondAndAFailedWriteIsNotDone)
{
    Fixture f;
    f.exporter.save(kGraphFlood);
    EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{kNoGraphData});
    EXPECT_TRUE(f.files.requests.empty());

    f.m.PeakInflow(1, 1) = 2.5;
    f.m.ProductMode = kProductLateral;
    f.m.PondType(1, 1) = 12;
    f.fail = true;
    f.files.answers = {"/Work/y.csv"};
    f.exporter.save(kGraphFlood);
    EXPECT_EQ(f.files.requests[0].dialog.fileName, "Ike_yokograph.csv");
    EXPECT_FALSE(f.exporter.done(kGraphFlood));
    EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message).back(), kGraphWriteFailed);

    f.m.CurStage = 0;  // no current pond: not even the level-area-volume curve
    f.exporter.save(kGraphHv);
    EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Message).back(), kNoGraphData);
}

// The program's writer on a calculated stage whose second pond's result file is damaged: its flood
// curves write no file and the export says the reader's message once; the sound pond beside it
// writes its curves.
TEST(GraphExport, ARefusedResultFileWritesNoCurvesAndIsSaid)
{
    for (const fixture::ResultDamage& d : fixture::ResultDamages()) {
        SCOPED_TRACE(d.name);
        fixture::TempFolder folder;
        Model m;
        fixture::CalculateOneStage(m, folder, 2);
        ASSERT_TRUE(fixture::DamageResultFile(m, 1, 2, d));
        m.CurStage = 1;
        m.CurPond = 2;
        ScriptedPrompt prompt;
        ScriptedFileChooser files;
        GraphExport exporter(m, prompt, files, WriteGraphData);
        exporter.open();
        files.answers = {folder / "second.csv", folder / "first.csv"};
        exporter.save(kGraphFlood);
        EXPECT_FALSE(exporter.done(kGraphFlood));
        EXPECT_FALSE(std::filesystem::exists(folder / "second.csv"));
        EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message),
                  std::vector<std::string>{kGraphWriteFailed + "\r\n1段目②の計算結果は現在のデータと合わないため読み込めません" +
                                           d.place + "。再計算してください。"});

        m.CurPond = 1;
        exporter.save(kGraphFlood);
        EXPECT_TRUE(exporter.done(kGraphFlood));
        EXPECT_TRUE(std::filesystem::exists(folder / "first.csv"));
        EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).size(), 1u) << "nothing more is said";
    }
}

}  // namespace
}  // namespace kelvo::gui
