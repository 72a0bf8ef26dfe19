// The recovery copy: written from the open project without touching it, read back as the same
// project, named by the mode, found and discarded; no project, no data folder or an unwritable
// folder give an outcome, never an exception.
#include "core/files/recovery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/files/lastdir.h"
#include "core/files/projectread.h"
#include "core/model/modelalloc.h"
#include "core/seams/prompt.h"
#include "tests/files/model_fixture.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;
using fixture::TempFolder;

constexpr int kReadModeFull = 2;

class RecoveryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture::FillNetwork(m_, folder_.root());
        m_.DataFolder = folder_ / "data";
        m_.ProjectFilePath = folder_ / "proj.kel";
        m_.ProjectFolder = folder_.root();
        m_.ProjectFileTitle = "proj.kel";
        m_.InputCaption = "厳密解法データ入力  proj.kel";
        m_.CurStage = 1;
        m_.CurPond = 2;
        m_.JobKind = kJobPondChain;
    }

    TempFolder folder_;
    Model m_;
};

TEST_F(RecoveryTest, CopyReadsBackAsTheProjectAndLeavesTheOpenProjectAlone)
{
    const Model before = m_;
    const RecoveryResult r = RecoveryWrite(m_);
    ASSERT_EQ(r.outcome, RecoveryOutcome::Written);
    EXPECT_EQ(r.path, m_.DataFolder + "/Work/KelvoRecovery.kel");
    EXPECT_EQ(RecoveryFind(m_.DataFolder), r.path);

    // Nothing of the open project moved to the copy, and no last-folder file names it.
    EXPECT_EQ(fixture::DifferingTables(before, m_), std::set<std::string>{});
    EXPECT_EQ(m_.ProjectFilePath, before.ProjectFilePath);
    EXPECT_EQ(m_.ProjectFolder, before.ProjectFolder);
    EXPECT_EQ(m_.ProjectFileTitle, before.ProjectFileTitle);
    EXPECT_EQ(m_.InputCaption, before.InputCaption);
    EXPECT_EQ(m_.CurStage, 1);
    EXPECT_EQ(m_.CurPond, 2);
    EXPECT_EQ(m_.JobKind, kJobPondChain);
    EXPECT_FALSE(fs::exists(fs::path(m_.DataFolder) / kLastDirSystemData / kLastDirWholeModel));

    Model read;
    fixture::PrepareForOpening(read, folder_);
    ScriptedPrompt prompt;
    std::string path = r.path;
    ASSERT_EQ(ProjectRead(read, path, kReadModeFull, prompt), ReadOutcome::Read);
    EXPECT_TRUE(prompt.events.empty());
    std::set<std::string> differing = fixture::DifferingTables(before, read);
    for (const std::string& derived : fixture::TablesDerivedByRead()) differing.erase(derived);
    // Every save stamps its own data version and record tag on the records it writes.
    differing.erase("DataVersion");
    differing.erase("RecordTag");
    EXPECT_EQ(differing, std::set<std::string>{});
    EXPECT_EQ(read.StageCount, before.StageCount);
    EXPECT_EQ(read.DeltaT, before.DeltaT);
    EXPECT_EQ(read.PondName(2, 1), before.PondName(2, 1));
}

TEST_F(RecoveryTest, ExtensionOfTheModeReplacesTheCopyOfAnEarlierError)
{
    struct Case {
        int16_t mode, hydro;
        const char* name;
    };
    const Case cases[] = {
        {kProductNetwork, 2, "KelvoRecovery.kem"},
        {kProductLateral, 1, "KelvoRecovery.dat"},
        {kProductNetwork, 1, "KelvoRecovery.kel"},
    };
    const fs::path work = fs::path(m_.DataFolder) / "Work";
    for (const Case& c : cases) {
        m_.ProductMode = c.mode;
        m_.AutoHydroCalc = c.hydro;
        const RecoveryResult r = RecoveryWrite(m_);
        ASSERT_EQ(r.outcome, RecoveryOutcome::Written) << c.name;
        EXPECT_EQ(r.path, (work / c.name).generic_string());
        int copies = 0;
        for (const auto& entry : fs::directory_iterator(work)) copies += entry.path().stem() == kRecoveryFileStem;
        EXPECT_EQ(copies, 1) << c.name;
    }
    EXPECT_TRUE(RecoveryDiscard(m_.DataFolder));
    EXPECT_EQ(RecoveryFind(m_.DataFolder), "");
    EXPECT_TRUE(RecoveryDiscard(m_.DataFolder)) << "nothing to discard is no failure";
}

TEST_F(RecoveryTest, NothingOpenOrNowhereToWriteIsAnOutcomeNotAnError)
{
    Model empty;
    empty.DataFolder = m_.DataFolder;
    EXPECT_EQ(RecoveryWrite(empty).outcome, RecoveryOutcome::NothingToKeep) << "nothing allocated";
    m_.CurStage = 0;
    EXPECT_EQ(RecoveryWrite(m_).outcome, RecoveryOutcome::NothingToKeep) << "no pond current";
    m_.CurStage = 1;

    Model noFolder = m_;
    noFolder.DataFolder.clear();
    EXPECT_EQ(RecoveryWrite(noFolder).outcome, RecoveryOutcome::Failed);
    EXPECT_EQ(RecoveryFind(""), "");

    // Work is a file: neither the folder nor the copy can be made.
    fs::create_directories(m_.DataFolder);
    std::ofstream(m_.DataFolder + "/Work") << "x";
    const RecoveryResult r = RecoveryWrite(m_);
    EXPECT_EQ(r.outcome, RecoveryOutcome::Failed);
    EXPECT_EQ(r.path, "");
    EXPECT_EQ(RecoveryFind(m_.DataFolder), "");
}

}  // namespace
}  // namespace kelvo
