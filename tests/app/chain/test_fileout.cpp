// The save step's controller: the proposed name, the saved path, the project label, the screen
// "前画面" returns to, the save of a pond (written file, pond path, caption), a cancelled and a
// failed save keeping "ﾒﾆｭｰ" closed, and the held lateral pond's routing copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/chain/fileout.h"
#include "chains/pondchains.h"
#include "app/chain/pondscreens.h"
#include "core/files/atomicfile.h"
#include "core/files/lastdir.h"
#include "core/files/projectwrite.h"
#include "core/files/projectread.h"
#include "core/model/modelalloc.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui {
namespace {

TEST(SaveStepNames, ProposalAndSavedPath)
{
    EXPECT_EQ(SaveProposalName("abc.def.dat"), "abc");
    EXPECT_EQ(SaveProposalName("abc"), "abc");
    const std::pair<const char*, const char*> paths[] = {
        {"/d/x", "/d/x.dat"}, {"/d/X.DAT", "/d/X.dat"}, {"/d/x.txt", "/d/x.dat"}, {" /d/x ", "/d/x.dat"},
        {"/d.v2/ab", "/d.v2/ab.dat"},  // a dot in a folder is never cut
    };
    for (const auto& [typed, saved] : paths) EXPECT_EQ(SavePathFor(typed, "dat"), saved) << typed;
    EXPECT_EQ(SavePathFor("/d/r.dat", "rid"), "/d/r.rid");
}

struct LabelCase {
    int16_t productMode;
    float version;
    const char* label;
};

TEST(SaveStepNames, SinglePondProjectLabel)
{
    const LabelCase cases[] = {
        {kProductNetwork, 6.02f, "a.dat(Ver6.02)"}, {kProductNetwork, 5, "a.dat(Ver5)"},
        {kProductNetwork, 0, "a.dat"},              {kProductLateral, 6.02f, "a.dat(Ver5)"},
        {kProductLateral, 1.0f, "a.dat(Ver1)"},
    };
    for (const LabelCase& c : cases) {
        Model m;
        m.StageCount = 1;
        m.MaxPondsPerStage = 1;
        m.DataVersion.redim({1, 1});
        m.DataVersion(1, 1) = c.version;
        m.CurStage = 1;
        m.CurPond = 1;
        m.ProductMode = c.productMode;
        m.ProjectFileTitle = "a.dat";
        EXPECT_EQ(SinglePondProjectLabel(m), c.label) << c.productMode << " " << c.version;
    }
}

struct BackCase {
    int16_t chain, pondType, nodeClass, runoff, hyeto, pondKind, river, influence, head, sediment;
    const char* screen;
};

TEST(SaveStepNames, TheLastInputScreenOfTheChain)
{
    const BackCase cases[] = {
        {1, 13, 2, 0, 1, 1, 2, 2, 0, 0, "Kelvo2Ikadojoken"},
        {1, 9, 1, 2, 5, 1, 2, 2, 0, 0, "RRLsyusei"},
        {1, 10, 5, 0, 5, 1, 2, 2, 0, 0, "jiseki"},
        {1, 10, 5, 0, 1, 1, 2, 2, 0, 0, "Kouujoken"},
        {1, 1, 2, 2, 5, 2, 1, 1, 1, 0, "ToshiGatahfv"},
        {1, 1, 2, 0, 1, 1, 1, 1, 1, 0, "Kadohoryusisetu"},
        {1, 1, 2, 0, 1, 1, 1, 2, 1, 0, "kadojoken"},
        {1, 1, 2, 0, 1, 1, 2, 1, 1, 0, "hfv"},
        {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Gatomenu"},
        {5, 0, 0, 0, 0, 0, 0, 0, 0, 1, "Ptaisakouku"},
        {5, 0, 0, 0, 0, 0, 0, 0, 0, 2, "Ptaisajokyo"},
        {7, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Ssintoryo"},
        {9, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Ritprint"},
    };
    for (const BackCase& c : cases) {
        Model m;
        m.StageCount = 1;
        m.MaxPondsPerStage = 1;
        ModelAlloc(m);
        m.CurStage = 1;
        m.CurPond = 1;
        m.PrintJobKind = c.chain;
        m.PondType(1, 1) = c.pondType;
        m.NodeClass = c.nodeClass;
        m.RunoffMethod = c.runoff;
        m.HyetoShape(1, 1) = c.hyeto;
        m.PondKind(1, 1) = c.pondKind;
        m.RiverConditions = c.river;
        m.RiverLevelInfluence(1, 1) = c.influence;
        m.RiverHeadFormula = c.head;
        m.SedimentMethod = c.sediment;
        EXPECT_EQ(SaveStepBackScreen(m), c.screen);
    }
}

// ---- saving a pond

class SavePond : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture::FillNetwork(m, folder.root());
        m.DataFolder = folder / "data";
        m.PrintJobKind = kPrintJobMainReport;
        m.JobKind = kJobPondChain;
        m.InputCaptionHead = "厳密解法データ入力";
        m.PondFilePath(1, 1).clear();
        m.DataFileName.clear();
    }

    fixture::TempFolder folder;
    Model m;
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
};

TEST_F(SavePond, AWrittenFileMarksThePondAndOpensTheMenu)
{
    SaveStep step(m, prompt, files);
    EXPECT_EQ(step.menu(), std::nullopt);
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{"ファイルの保存を行ってください"});

    // no last-folder file yet and no file in use: the current folder and name
    files.answers.push_back(folder / "Pond");
    step.save();
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].dialog.filter, "ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|全てのﾌｧｲﾙ(*.*)|*.*");
    EXPECT_TRUE(step.saved());
    EXPECT_TRUE(std::filesystem::exists(folder / "Pond.dat"));
    EXPECT_EQ(m.PondFilePath(1, 1), folder / "Pond.dat");
    EXPECT_EQ(step.caption(), "厳密解法データ入力  Pond.dat");
    EXPECT_EQ(step.pathLabel(), folder / "Pond.dat");  // 既ファイル名
    EXPECT_EQ(ReadLastDir(m.DataFolder, kLastDirSinglePond).file, "Pond.dat");
    EXPECT_EQ(step.menu(), Route::to(kPondMenuScreen));

    // the next save proposes the pond's file, its extension cut
    SaveStep again(m, prompt, files);
    EXPECT_EQ(again.saveDialog().fileName, "Pond");
    EXPECT_EQ(again.saveDialog().folder, folder.root());
}

// An existing file is replaced only after a question, whatever gave its name: the dialog asks for
// the file it names itself, so the question here is for a name the save completes (its extension,
// its case, blanks around it). No writes nothing.
TEST_F(SavePond, AnExistingFileIsReplacedOnlyAfterAQuestion)
{
    const std::string existing = folder / "Pond.dat";
    struct Case {
        const char* why;
        std::string answer;
        std::vector<bool> replies;
        bool asked, written;
    };
    const Case cases[] = {
        {"the name without its extension, No", folder / "Pond", {false}, true, false},
        {"the extension in capitals, No", folder / "Pond.DAT", {false}, true, false},
        {"blanks around the name, No", " " + folder / "Pond" + " ", {false}, true, false},
        {"the file as the dialog named it (the dialog asked)", existing, {}, false, true},
        {"the name without its extension, Yes", folder / "Pond", {true}, true, true},
    };
    float qc = 0.25f;
    for (const Case& c : cases) {
        // the pond file there, then the pond changed
        std::string path = existing;
        ASSERT_TRUE(ProjectWrite(m, path, prompt).ok) << c.why;
        const std::optional<std::string> before = ReadWholeFile(existing);
        m.AllowableQc(1, 1) = qc += 0.25f;
        prompt.events.clear();
        prompt.answers.assign(c.replies.begin(), c.replies.end());
        files.answers = {c.answer};
        SaveStep step(m, prompt, files);
        step.save();
        const std::vector<std::string> asked = prompt.texts(ScriptedPrompt::Kind::Question);
        EXPECT_EQ(asked, c.asked ? std::vector<std::string>{"Pond.dat は既に存在します。置き換えますか"}
                                 : std::vector<std::string>{})
            << c.why;
        EXPECT_EQ(step.saved(), c.written) << c.why;
        EXPECT_EQ(ReadWholeFile(existing) == before, !c.written) << c.why;
    }
}

// The second mode's main window keeps the pond it holds after the chain: the save gives its outlets
// the routing copy that reading the saved file gives them (the sills in order, the spillway after
// the facilities), so that the held pond calculates as the file does.
TEST(SaveLateralPond, TheHeldPondGetsTheOutletsRoutingCopyOfItsFile)
{
    fixture::TempFolder folder;
    Model m;
    fixture::FillLateralProject(m, folder.root());
    m.DataFolder = folder / "data";
    m.PrintJobKind = kPrintJobMainReport;
    m.JobKind = kJobPondChain;
    const int n = m.OutletFacilityCount(1, 1);
    ASSERT_GE(n, 1);
    for (int e = 1; e <= n + 1; ++e) m.OutletEntryLevel(1, 1, e) = 0;  // as the screens leave a new pond
    m.OutletRtBL(1, 1, 1, 1) = 0;
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    files.answers.push_back(folder / "lateral");
    SaveStep step(m, prompt, files);
    step.save();
    ASSERT_TRUE(step.saved());
    for (int f = 1; f <= n; ++f) EXPECT_EQ(m.OutletEntryLevel(1, 1, f), m.OutletSill(1, 1, f)) << f;
    EXPECT_EQ(m.OutletEntryLevel(1, 1, n + 1), m.OutletSill(1, 1, kOutletSlots));
    EXPECT_EQ(m.OutletRtBL(1, 1, 1, 1), m.OutletBL(1, 1, 1, 1));
}

TEST_F(SavePond, ACancelledOrFailedSaveKeepsTheMenuClosed)
{
    SaveStep step(m, prompt, files);
    step.save();  // cancelled
    EXPECT_FALSE(step.saved());
    EXPECT_TRUE(prompt.events.empty());

    m.DataFileName = "/before.dat";
    files.answers.push_back(folder / "missing/x");
    prompt.answers.push_back(false);  // no retry
    step.save();
    EXPECT_FALSE(step.saved());
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Question).size(), 1u);
    EXPECT_EQ(m.DataFileName, "/before.dat");
    EXPECT_EQ(m.PondFilePath(1, 1), "");
    EXPECT_EQ(step.menu(), std::nullopt);
    // the folder that refused the file is neither remembered nor proposed again
    EXPECT_FALSE(LastDirExists(m.DataFolder, kLastDirSinglePond));
    EXPECT_NE(step.saveDialog().folder, folder / "missing/");

    step.skip();
    EXPECT_EQ(step.menu(), Route::to(kPondMenuScreen));
}

// The entered data's mark (EntryUnsaved) is cleared by a written pond file only where that file
// holds the whole project (a network of one pond); otherwise the project file still lacks the
// entries and the guard must still ask.
TEST_F(SavePond, AWrittenFileClearsTheEntryMarkOnlyWhereItHoldsTheProject)
{
    struct Case {
        const char* name;
        float stages;
        int16_t ponds;  // MaxPondsPerStage
        const char* answer;  // "" cancels the dialog
        bool stillMarked;
    };
    const Case cases[] = {
        {"a pond of a network of three", 2.0f, 2, "a", true},
        {"the one pond of its network", 1.0f, 1, "b", false},
        {"the dialog cancelled", 1.0f, 1, "", true},
    };
    for (const Case& c : cases) {
        m.StageCount = c.stages;
        m.MaxPondsPerStage = c.ponds;
        m.EntryUnsaved = kFlagOn;
        SaveStep step(m, prompt, files);
        files.answers = {*c.answer ? std::string(folder / c.answer) : std::string()};
        step.save();
        EXPECT_EQ(step.saved(), *c.answer != 0) << c.name;
        EXPECT_EQ(m.EntryUnsaved != 0, c.stillMarked) << c.name;
    }
}

// A first save, with no file in use and no folder remembered, opens in the data folder's DATA (as
// the set-up spells it); a folder in use or remembered stays where it is. Whatever the folder, a
// pond's first save proposes the pond's own name: the project's file and the file saved last are
// another pond's.
TEST_F(SavePond, AFirstSaveOpensInTheDataFolderWithThePondsName)
{
    struct Case {
        const char* why;
        const char* projectFolder;
        const char* projectTitle;
        const char* pondName;
        bool remembered;        // a last-folder record of the pond files exists
        const char* folder;     // under the temporary folder ("" for the project folder)
        const char* fileName;
    };
    const Case cases[] = {
        {"nothing in use", "", "", "調整池A", false, "data/DATA/", "調整池A"},
        {"a name unfit for a file", "", "", " 池\"1\"/東:A?* ", false, "data/DATA/", "池_1__東_A__"},
        {"no pond name either", "", "", "　", false, "data/DATA/", ""},
        {"the project's folder, not its file", "P", "whole.dat", "調整池A", false, "P", "調整池A"},
        {"the family's last folder, not its last file", "", "", "調整池A", true, "last/", "調整池A"},
        {"a channel inflow file chosen last", "P", "keikaku.ame", "調整池A", false, "P", "調整池A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::filesystem::remove_all(m.DataFolder);
        std::filesystem::create_directories(m.DataFolder + "/DATA");
        if (c.remembered) {
            ASSERT_TRUE(SaveLastDir(m.DataFolder, m.ProductMode, kJobPondChain, folder / "last/", "prev.dat"));
        }
        m.ProjectFolder = *c.projectFolder ? folder / c.projectFolder : "";
        m.ProjectFileTitle = c.projectTitle;
        m.PondName(1, 1) = c.pondName;
        SaveStep step(m, prompt, files);
        const FileDialogRequest dialog = step.saveDialog();
        EXPECT_EQ(dialog.folder, folder / c.folder);
        EXPECT_EQ(dialog.fileName, c.fileName);
    }
}

// The second mode's pond save opens in the second mode's last folder, never the first mode's.
TEST_F(SavePond, TheSecondModeProposesItsOwnLastPond)
{
    std::filesystem::create_directories(m.DataFolder + "/DATA");
    ASSERT_TRUE(SaveLastDir(m.DataFolder, kProductNetwork, kJobPondChain, folder / "first/", "twotank1.dat"));
    m.ProjectFolder.clear();
    m.ProjectFileTitle.clear();
    m.PondName(1, 1) = "横越流池";
    m.ProductMode = kProductLateral;
    EXPECT_EQ(SaveStep(m, prompt, files).saveDialog().fileName, "横越流池");

    ASSERT_TRUE(SaveLastDir(m.DataFolder, kProductLateral, kJobPondChain, folder / "second/", "yoko.dat"));
    const FileDialogRequest dialog = SaveStep(m, prompt, files).saveDialog();
    EXPECT_EQ(dialog.folder, folder / "second/");
    EXPECT_EQ(dialog.fileName, "横越流池");
}

}  // namespace
}  // namespace kelvo::gui
