// The save step of the tools' chains writes through the tools' writers: the chosen name gets the
// kind's extension, the file is written and the chain's file and caption follow it; a file that
// cannot be written keeps the step unsaved; "ﾒﾆｭｰ" before a save asks, then goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/chain/fileout.h"
#include "app/chain/toolfilesaving.h"
#include "core/files/lastdir.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

struct ChainCase {
    int chain;
    const char* head;
    const char* written;  // the file name the chosen "Tool" becomes
    const char* lastDir;
    const char* tool;     // the tool's name, proposed before its first save
};

class ToolChainSave : public ::testing::TestWithParam<ChainCase> {
protected:
    void SetUp() override
    {
        m->DataFolder = folder / "data";
        m->PrintJobKind = static_cast<int16_t>(GetParam().chain);
        m->ToolCaptionHead = m->TaisaCaptionHead = m->SintoCaptionHead = m->RitCaptionHead = GetParam().head;
    }

    fixture::TempFolder folder;
    std::unique_ptr<Model> m = std::make_unique<Model>();
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    ToolFileWriters tools;
};

TEST_P(ToolChainSave, WritesTheChosenFileAndFollowsItsName)
{
    const ChainCase& c = GetParam();
    SaveStep step(*m, prompt, files, &tools);
    files.answers.push_back(folder / "Tool");
    step.save();
    EXPECT_TRUE(prompt.events.empty());
    EXPECT_TRUE(step.saved());
    EXPECT_TRUE(std::filesystem::exists(folder / c.written));
    const ChainFile now = tools.current(c.chain, *m);
    EXPECT_EQ(now.path, folder / c.written);
    EXPECT_EQ(now.fileName, c.written);
    EXPECT_EQ(step.caption(), std::string(c.head) + "  " + c.written);
    EXPECT_EQ(ReadLastDir(m->DataFolder, c.lastDir).file, c.written);
}

TEST_P(ToolChainSave, AFirstSaveOpensInTheDataFolder)
{
    std::filesystem::create_directories(m->DataFolder + "/DATA");
    SaveStep step(*m, prompt, files, &tools);
    EXPECT_EQ(step.saveDialog().folder, folder / "data/DATA/");
}

// The save dialog proposes the tool's own file; before a save (新規入力 after an earlier file) the
// tool's name in the folder remembered, never the earlier file nor the project that is open.
TEST_P(ToolChainSave, ProposesTheToolsOwnFileOrElseItsName)
{
    const ChainCase& c = GetParam();
    m->DataFileName = folder / "project/団地.prj";
    m->ProjectFileTitle = "団地.prj";
    files.answers.push_back(folder / "Tool");
    SaveStep(*m, prompt, files, &tools).save();
    ASSERT_EQ(tools.current(c.chain, *m).fileName, c.written);

    m->ToolFilePath = m->TaisaFilePath = m->SintoFilePath = m->RitFilePath = "";
    m->ToolFileName = m->TaisaFileName = m->SintoFileName = m->RitFileName = "";
    FileDialogRequest dialog = SaveStep(*m, prompt, files, &tools).saveDialog();
    EXPECT_EQ(dialog.fileName, c.tool);
    EXPECT_EQ(dialog.folder, folder.root());

    const std::string written = c.written;
    const std::string own = folder / ("other/Own" + written.substr(written.find('.')));
    m->ToolFilePath = m->TaisaFilePath = m->SintoFilePath = m->RitFilePath = own;
    dialog = SaveStep(*m, prompt, files, &tools).saveDialog();
    EXPECT_EQ(dialog.fileName, "Own");
    EXPECT_EQ(dialog.folder, folder / "other/");
}

TEST_P(ToolChainSave, AFileThatCannotBeWrittenLeavesTheStepUnsaved)
{
    SaveStep step(*m, prompt, files, &tools);
    files.answers.push_back(folder / "no such folder/Tool");
    step.save();
    EXPECT_FALSE(step.saved());
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"ファイルの登録ができません"});
    // "ﾒﾆｭｰ" asks again; Yes with the same folder fails again and stays
    prompt.answers = {true};
    files.answers.push_back(folder / "no such folder/Tool");
    EXPECT_EQ(step.menu(), std::nullopt);
    EXPECT_FALSE(step.saved());
}

// "ﾒﾆｭｰ" before a save asks as the tools ask before they leave, and goes on after the answer: Yes
// and a cancelled dialog stay; Yes and a name save, then leave; No leaves without a file.
TEST_P(ToolChainSave, MenuAsksAboutTheUnsavedDataAndGoesOnAfterTheAnswer)
{
    const ChainCase& c = GetParam();
    SaveStep step(*m, prompt, files, &tools);
    prompt.answers = {Prompt::Answer::Cancel};
    const std::size_t before = files.requests.size();
    EXPECT_EQ(step.menu(), std::nullopt);  // Cancel: no dialog, nothing let go
    EXPECT_EQ(files.requests.size(), before);
    EXPECT_FALSE(step.saved());
    prompt.events.clear();
    prompt.answers = {true};
    EXPECT_EQ(step.menu(), std::nullopt);  // the dialog cancelled
    EXPECT_FALSE(step.saved());
    prompt.answers = {true};
    files.answers.push_back(folder / "Tool");
    EXPECT_EQ(step.menu(), Route::menu());
    EXPECT_TRUE(std::filesystem::exists(folder / c.written));
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Question), std::vector<std::string>(2, kToolSaveQuestion));
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
    EXPECT_EQ(step.menu(), Route::menu());  // saved: no question
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Question).size(), 2u);

    auto fresh = std::make_unique<Model>();
    fresh->DataFolder = m->DataFolder;
    fresh->PrintJobKind = m->PrintJobKind;
    ScriptedPrompt asked;
    SaveStep unsaved(*fresh, asked, files, &tools);
    asked.answers = {false};
    const std::size_t dialogs = files.requests.size();
    EXPECT_EQ(unsaved.menu(), Route::menu());
    EXPECT_EQ(files.requests.size(), dialogs);
    EXPECT_EQ(asked.texts(ScriptedPrompt::Kind::Question), std::vector<std::string>{kToolSaveQuestion});
}

INSTANTIATE_TEST_SUITE_P(
    Chains, ToolChainSave,
    ::testing::Values(ChainCase{kPrintJobKanben, "簡便法による洪水調節容量計算", "Tool.dat", "Wkbn.dir", "簡便法"},
                      ChainCase{kPrintJobTaisa, "計画堆砂量の計算", "Tool.dat", "Wtsa.dir", "堆砂量"},
                      ChainCase{kPrintJobSinto, "設計浸透量の計算", "Tool.dat", "Wsin.dir", "設計浸透量"},
                      ChainCase{kPrintJobRit, "確率雨量・降雨強度式の計算", "Tool.rid", "Rit.dir", "確率雨量･降雨強度式"}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return "chain" + std::to_string(info.param.chain); });

TEST(ToolFileWriters, RoughVolumeWhileTheSimplifiedMethodRunsFromTheLevelTable)
{
    auto m = std::make_unique<Model>();
    ToolFileWriters tools;
    EXPECT_FALSE(tools.roughVolume(*m));
    m->KanbenFromHfv = kReturnFromRoughVolume;
    EXPECT_TRUE(tools.roughVolume(*m));
    ScriptedPrompt prompt;
    EXPECT_FALSE(tools.write(kPrintJobMainReport, *m, "/tmp/x.dat", prompt));
    EXPECT_EQ(tools.current(kPrintJobMainReport, *m).path, "");
}

}  // namespace
}  // namespace kelvo::gui
