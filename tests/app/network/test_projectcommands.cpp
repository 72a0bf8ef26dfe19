// The main window's project commands (open, save, close, new, exit, clearing, the unsaved-data
// guard, the deleted result files). Headless: scripted answers and dialogs, project files written
// by ProjectWrite into a temporary folder, a main window that records calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/files/atomicfile.h"
#include "core/files/lastdir.h"
#include "core/files/paths.h"
#include "core/files/projectwrite.h"
#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "core/seams/filechooser.h"
#include "core/seams/prompt.h"
#include "app/network/projectcommands.h"
#include "app/network/networklayout.h"
#include "tests/app/network/fakewindows.h"
#include "tools/spillway/spilltools.h"

namespace kelvo::gui {
namespace {

namespace fs = std::filesystem;

// --- The commands ----------------------------------------------------------------------------------

// A first-mode network of ponds[st - 1] ponds per stage with small plain pond data, each pond said
// to have its own file in `folder`.
void MakeNetwork(Model& m, const std::vector<int>& ponds, const std::string& folder)
{
    m.StageCount = static_cast<float>(ponds.size());
    m.MaxPondsPerStage = static_cast<int16_t>(*std::max_element(ponds.begin(), ponds.end()));
    m.RiverConditions = kRiverConditionsOff;
    m.RunoffMethod = kRunoffRational;
    ModelAlloc(m);
    m.AutoHydroCalc = kHydroCalculated;
    m.DeltaT = 1.0f;
    m.CalcCutoffCode = 1;
    m.CurStage = 1;
    m.CurPond = 1;
    for (int st = 1; st <= static_cast<int>(ponds.size()); ++st) {
        const int n = ponds[static_cast<std::size_t>(st - 1)];
        m.PondsPerStage(st) = static_cast<int16_t>(n);
        LayoutStageSlots(m, st, n);
        for (int p = 1; p <= n; ++p) {
            m.PondFilePath(st, p) = folder + "pond" + std::to_string(st) + std::to_string(p) + ".dat";
            m.PondName(st, p) = "池" + std::to_string(st) + "-" + std::to_string(p);
            m.PondType(st, p) = kPondTypeRegulatingStorage;
            m.PondKind(st, p) = kPondKindSingle;
            m.BasinRowCount(st, p) = 1;
            m.BasinRowArea(st, p, 1) = 12.5 * st + p;
            m.BasinRowCoef(st, p, 1) = 0.9f;
            m.RainHours(st, p) = 24.0f;
            m.HyetoShape(st, p) = kHyetoShapeCentral;
            m.OutletFacilityCount(st, p) = 1;
            m.SectionCaseCount(st, p) = 1;
            m.HvEntRowCount(st, p) = 2;
            m.HvUsedRowCount(st, p) = 2;
            for (int r = 1; r <= 2; ++r) {
                m.HvEntH(st, p, r) = m.HvUsedH(st, p, r) = 10.0 + r + st;
                m.HvEntA(st, p, r) = m.HvUsedA(st, p, r) = 100.0 * r + p;
                m.HvEntV(st, p, r) = m.HvUsedV(st, p, r) = 50.0 * r;
            }
        }
    }
}

// What the tests compare of a loaded project.
struct Snapshot {
    float stageCount;
    std::vector<int> ponds, slots;
    std::vector<std::string> names, files;
    std::string projectFile;
    int16_t phase;

    static Snapshot Of(const Model& m)
    {
        Snapshot s{m.StageCount, {}, {}, {}, {}, m.ProjectFilePath, m.NetworkPhase};
        for (int st = 1; st <= kMaxStages; ++st) {
            s.ponds.push_back(m.PondsPerStage(st));
            for (int k = 1; k <= kMaxPondsPerStage; ++k) {
                s.slots.push_back(m.SlotUsed(st, k));
                s.files.push_back(m.PondFilePath(st, k));
                if (m.PondName.inBounds({st, k})) s.names.push_back(m.PondName(st, k));
            }
        }
        return s;
    }
    bool operator==(const Snapshot&) const = default;
};

class ProjectCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = (fs::temp_directory_path() /
                ("kelvo-projcmd-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                   .string() +
               "/";
        fs::remove_all(dir_);
        fs::create_directories(dir_ + "data/SystemData");
        Prepare(m_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A model as the main window holds it after its load, in the first product mode.
    void Prepare(Model& m)
    {
        m.DataFolder = dir_ + "data";
        m.ProductMode = kProductNetwork;
        m.AutoHydroCalc = kHydroCalculated;
        m.PreferredExt = kPreferredKel;
        m.InitStageCount = 2;
        m.InputCaptionHead = "厳密解法データ入力";
        m.CurStage = 0;
        m.CurPond = 0;
    }

    // A project of `ponds` written to `path` by another model (which writes no last-folder file).
    void WriteProject(const std::string& path, const std::vector<int>& ponds)
    {
        Model w;
        w.InputCaptionHead = "厳密解法データ入力";
        MakeNetwork(w, ponds, dir_);
        w.JobKind = kJobProject;
        w.CurStage = static_cast<int16_t>(ponds.size());
        w.CurPond = 1;
        std::string p = path;
        ASSERT_TRUE(ProjectWrite(w, p, prompt_).ok);
    }

    // m_ holding the project of `ponds` as if it had been opened from `path`.
    void Load(const std::vector<int>& ponds, const std::string& path = {})
    {
        MakeNetwork(m_, ponds, dir_);
        m_.ProjectFilePath = path;
        m_.NetworkPhase = kNetworkPhaseConfirmed;
    }

    bool Called(const std::string& call) const
    {
        return std::find(calls_.begin(), calls_.end(), call) != calls_.end();
    }
    std::vector<std::string> Questions() const { return prompt_.texts(ScriptedPrompt::Kind::Question); }
    void Touch(const std::string& path) { std::ofstream(path) << "x"; }

    std::string dir_;
    Model m_;
    ScriptedPrompt prompt_;
    ScriptedFileChooser files_;
    std::vector<std::string> calls_;

    // The main window's parts: the calls the tests check, in their order, into calls_.
    struct Recorder : FakeMainWindow, FakeProjectCommandWindow {
        std::vector<std::string>& calls;
        const Model& m;
        Recorder(std::vector<std::string>& log, const Model& model) : calls(log), m(model) {}
        void load() override { calls.push_back(m.KeepFramesOnLoad ? "load-keep" : "load"); }
        void confirmLayout() override { calls.push_back("confirm"); }
        void confirmLayoutClick() override { calls.push_back("confirm-click"); }
        void mainCalc(int mode) override { calls.push_back("calc" + std::to_string(mode)); }
        void nashing(int part, bool show) override
        {
            calls.push_back("nashing" + std::to_string(part) + (show ? "+" : "-"));
        }
        void showInputSteps() override { calls.push_back("steps"); }
        void chooseEvaluationDiagram() override { calls.push_back("evaluation"); }
        void showPreview() override { calls.push_back("preview"); }
        void setNetworkFrameCaption(const std::string& c) override { calls.push_back("frame:" + c); }
    } window_{calls_, m_};
    ProjectCommands cmds_{m_, prompt_, files_, window_, window_};
};

TEST_F(ProjectCommandsTest, OpenReadsTheChosenProjectConfirmsItsLayoutAndCalculatesIt)
{
    const std::string path = dir_ + "proj.kel";
    WriteProject(path, {2, 1});
    files_.answers = {path};

    ASSERT_TRUE(cmds_.Open());

    ASSERT_EQ(files_.requests.size(), 1u);
    const FileDialogRequest& dialog = files_.requests[0].dialog;
    EXPECT_EQ(files_.requests[0].kind, ScriptedFileChooser::Kind::Open);
    EXPECT_EQ(dialog.folder, m_.DataFolder + "/Data/");  // no last-folder file yet
    EXPECT_EQ(dialog.fileName, "*.kel");
    EXPECT_EQ(dialog.filter, "全ﾃﾞｰﾀﾌｧｲﾙ(*.kel)|*.kel|個ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|全てのﾌｧｲﾙ(*.*)|*.*");

    EXPECT_EQ(m_.stageBound(), 2);
    EXPECT_EQ(m_.PondsPerStage(1), 2);
    EXPECT_EQ(m_.PondName(1, 2), "池1-2");
    EXPECT_EQ(m_.ProjectFilePath, path);
    EXPECT_EQ(m_.DataFileName, path);
    EXPECT_EQ(m_.ProjectFileLabel, "proj.kel(Ver6)");
    // the final stage's first pond current and selected, the layout confirmed and calculated
    EXPECT_EQ(m_.CurStage, 2);
    EXPECT_EQ(m_.CurPond, 1);
    EXPECT_EQ(m_.SelStage, 2);
    EXPECT_EQ(m_.SelPond, 5);
    EXPECT_EQ(m_.NetworkPhase, 2);
    EXPECT_EQ(m_.RelayoutMode, 1);
    EXPECT_EQ(m_.JobKind, kJobNetwork);
    // the confirmation's click alone: its release would calculate a second time
    EXPECT_FALSE(Called("confirm"));
    const auto confirm = std::find(calls_.begin(), calls_.end(), "confirm-click");
    const auto calc = std::find(calls_.begin(), calls_.end(), "calc1");
    ASSERT_NE(confirm, calls_.end());
    ASSERT_NE(calc, calls_.end());
    EXPECT_LT(confirm, calc);
    EXPECT_TRUE(Called("preview"));
    EXPECT_EQ(m_.PreviewKind, 1);
    // the report prints the final stage's first pond alone
    EXPECT_EQ(m_.PrintPondSelect(2, 1), 1);
    EXPECT_EQ(m_.PrintPondSelect(1, 1), 0);
    EXPECT_TRUE(prompt_.events.empty());
}

TEST_F(ProjectCommandsTest, CancelledOrRefusedOpenLeavesTheLoadedProjectAsItWas)
{
    const std::string path = dir_ + "proj.kel";
    WriteProject(path, {2, 1});
    files_.answers = {path};
    ASSERT_TRUE(cmds_.Open());
    const Snapshot before = Snapshot::Of(m_);

    std::ofstream(dir_ + "bad.kel") << "not a project\r\n";
    std::ofstream(dir_ + "rain.hdg") << "1,2,3\r\n";
    struct Case {
        std::string answer;  // "" cancels the dialog
        bool messageShown;
    };
    const Case cases[] = {{"", false}, {dir_ + "bad.kel", true}, {dir_ + "rain.hdg", true}};
    for (const Case& c : cases) {
        calls_.clear();
        prompt_.events.clear();
        files_.answers = {c.answer};
        EXPECT_FALSE(cmds_.Open()) << c.answer;
        EXPECT_EQ(Snapshot::Of(m_), before) << c.answer;
        EXPECT_EQ(m_.DataFileName, path) << c.answer;  // a name is recorded only after a read
        EXPECT_TRUE(calls_.empty()) << c.answer;        // nothing reset, nothing calculated
        EXPECT_EQ(!prompt_.texts(ScriptedPrompt::Kind::Message).empty(), c.messageShown) << c.answer;
    }
}

TEST_F(ProjectCommandsTest, OpenAfterSavingUnsavedSettingsClearsAndOpensNothing)
{
    Load({2, 1});
    m_.OptionsDirty = 1;
    prompt_.answers = {true};
    files_.answers = {dir_ + "kept.kel"};
    EXPECT_FALSE(cmds_.Open());
    EXPECT_EQ(Questions(), std::vector<std::string>{"全データおよび変更データが保存されていません。保存しますか"});
    ASSERT_EQ(files_.requests.size(), 1u);  // the save dialog only
    EXPECT_EQ(files_.requests[0].kind, ScriptedFileChooser::Kind::Save);
    EXPECT_TRUE(fs::exists(dir_ + "kept.kel"));
    EXPECT_EQ(m_.PondsPerStage(1), 0);  // the user chooses 開く again on an empty model
    EXPECT_EQ(m_.CurStage, 0);
    EXPECT_TRUE(Called("load"));
}

// A stand-alone tool's inputs typed on its screen are lost when a project replaces them: Open asks
// first. Without a current pond no file can hold them, so it asks whether to discard them (No
// opens nothing and keeps them); with one it asks its own question to save them with the project,
// and a whole-project save that holds them asks nothing more.
TEST_F(ProjectCommandsTest, OpenAsksBeforeItDiscardsTheToolsUnsavedInputs)
{
    const std::string path = dir_ + "proj.kel";
    WriteProject(path, {1});
    // the spillway's catchment area typed on its screen
    const auto typeInTool = [this] {
        m_.JobKind = kJobSpillwayTool;
        Kouzibaki tool(m_, prompt_);
        tool.load();
        const FieldRows rows = tool.fields();
        const FieldRow* area = FindField(rows, "Text1");
        ASSERT_NE(area, nullptr);
        area->cell.set(12.5);
        m_.JobKind = 0;
    };

    struct Case {
        bool pondCurrent, answer;
        std::string question;
        bool dialogShown;
    };
    for (const Case& c : {Case{false, false, kToolWorkDiscardQuestion, false},
                          Case{false, true, kToolWorkDiscardQuestion, true},
                          Case{true, false, kGuardNewOpenQuestion, true}}) {
        SCOPED_TRACE(c.question + (c.answer ? " yes" : " no"));
        m_ = Model{};
        Prepare(m_);
        if (c.pondCurrent) Load({1}, path);
        typeInTool();
        ASSERT_EQ(m_.SpillBasinArea, 12.5);
        ASSERT_EQ(m_.ToolWorkUnsaved, 1);
        prompt_.events.clear();
        files_.requests.clear();
        prompt_.answers = {c.answer};
        files_.answers = {path};
        EXPECT_EQ(cmds_.Open(), c.dialogShown);
        EXPECT_EQ(Questions(), std::vector<std::string>{c.question});
        EXPECT_EQ(files_.requests.size(), c.dialogShown ? 1u : 0u);
        // No keeps the tool's input and its mark; an open replaces both
        EXPECT_EQ(m_.SpillBasinArea, c.dialogShown ? 0.0 : 12.5);
        EXPECT_EQ(m_.ToolWorkUnsaved, c.dialogShown ? 0 : 1);
    }

    // saved with the whole project, the tool's input asks nothing more
    m_ = Model{};
    Prepare(m_);
    Load({1}, dir_ + "saved.kel");
    typeInTool();
    EXPECT_TRUE(UnsavedSettingsQuestionDue(m_));
    ASSERT_EQ(cmds_.SaveAll(), SaveOutcome::Saved);
    EXPECT_EQ(m_.ToolWorkUnsaved, 0);
    EXPECT_FALSE(UnsavedSettingsQuestionDue(m_));
}

TEST_F(ProjectCommandsTest, OpenDialogStartsFromTheLastFolderFile)
{
    const std::string folder = dir_ + "projects/";
    fs::create_directories(folder);
    struct Case {
        std::string name;
        bool lastDirFile;
        bool defaultFileExists;  // "ZUDIR8.dat" in the remembered folder
        int16_t preferredExt, hydro;
        std::string folder, file, filter;
    };
    const std::string data = dir_ + "data/Data/";
    const Case cases[] = {
        {"first open", false, false, 1, 1, data, "*.kel",
         "全ﾃﾞｰﾀﾌｧｲﾙ(*.kel)|*.kel|個ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|全てのﾌｧｲﾙ(*.*)|*.*"},
        // the file proposed is listed: a pond file under the pond files' filter, a project under the
        // projects'
        {"empty name, default file present", true, true, 1, 1, folder, "ZUDIR8.dat",
         "個ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|全ﾃﾞｰﾀﾌｧｲﾙ(*.kel)|*.kel|全てのﾌｧｲﾙ(*.*)|*.*"},
        {"a project proposed where pond files are preferred", true, false, 2, 1, folder, "projA.kel",
         "全ﾃﾞｰﾀﾌｧｲﾙ(*.kel)|*.kel|個ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|全てのﾌｧｲﾙ(*.*)|*.*"},
        {"empty name, no default file", true, false, 2, 1, folder, "*.dat",
         "個ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|全ﾃﾞｰﾀﾌｧｲﾙ(*.kel)|*.kel|全てのﾌｧｲﾙ(*.*)|*.*"},
        {"every file", false, false, 3, 1, data, "*.*",
         "全てのﾌｧｲﾙ(*.*)|*.*|全ﾃﾞｰﾀﾌｧｲﾙ(*.kel)|*.kel|個ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat"},
        {"hand-given hydrographs", false, false, 1, 2, data, "*.kem",
         "ﾃﾞｰﾀﾌｧｲﾙ(*.kem)|*.kem|全てのﾌｧｲﾙ(*.*)|*.*|全ﾃﾞｰﾀﾌｧｲﾙ(*.kel)|*.kel|個ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat"},
    };
    for (const Case& c : cases) {
        fs::remove(dir_ + "data/SystemData/" + kLastDirWholeModel);
        fs::remove(folder + kLastDirDefaultFile);
        if (c.lastDirFile) {
            const std::string last = c.file.find('*') == std::string::npos && c.file != kLastDirDefaultFile ? c.file : "";
            ASSERT_TRUE(SaveLastDir(m_.DataFolder, kProductNetwork, kJobProject, folder, last));
            if (!last.empty()) Touch(folder + last);
        }
        if (c.defaultFileExists) Touch(folder + kLastDirDefaultFile);
        m_.PreferredExt = c.preferredExt;
        m_.AutoHydroCalc = c.hydro;
        files_.requests.clear();
        EXPECT_FALSE(cmds_.Open()) << c.name;  // cancelled
        ASSERT_EQ(files_.requests.size(), 1u) << c.name;
        EXPECT_EQ(files_.requests[0].dialog.folder, c.folder) << c.name;
        EXPECT_EQ(files_.requests[0].dialog.fileName, c.file) << c.name;
        EXPECT_EQ(files_.requests[0].dialog.filter, c.filter) << c.name;
    }
    EXPECT_TRUE(m_.ProjectFileTitle.empty());  // the dialog's proposal is not the project's name
}

TEST_F(ProjectCommandsTest, SavedProjectReopensIdentical)
{
    Load({3, 1});
    // the layout confirmed as 池確定 confirms it (the ponds numbered left to right), as every
    // project the user saves is and as the open confirms it again
    ConfirmLayoutTables(m_);
    m_.AutoCalcMode(1, 1) = kAutoCalcMinVolume;  // results of an automatic calculation on show
    prompt_.answers = {false};  // do not store them
    files_.answers = {dir_ + "saved.dat"};

    // no project file yet: the save asks for a name, and asks the result question once
    EXPECT_EQ(cmds_.SaveAll(), SaveOutcome::Saved);
    EXPECT_EQ(Questions(), std::vector<std::string>{"自動計算結果を保存しますか"});
    ASSERT_EQ(files_.requests.size(), 1u);
    EXPECT_EQ(files_.requests[0].kind, ScriptedFileChooser::Kind::Save);
    const std::string saved = dir_ + "saved.kel";  // the whole project always gets its extension
    EXPECT_TRUE(fs::exists(saved));
    EXPECT_EQ(m_.ProjectFilePath, saved);
    EXPECT_EQ(m_.ProjectSaved, 1);
    EXPECT_EQ(m_.AutoCalcMode(2, 1), 1);  // the saved pond's automatic choice back to none
    EXPECT_EQ(m_.CurStage, 1);            // the user's pond current again
    EXPECT_EQ(m_.CurPond, 1);
    EXPECT_TRUE(Called("calc1"));
    EXPECT_TRUE(Called("frame:池の選択 saved.kel(Ver6)"));

    Model other;
    Prepare(other);
    ScriptedPrompt prompt2;
    ScriptedFileChooser files2;
    files2.answers = {saved};
    FakeMainWindow main2;
    FakeProjectCommandWindow window2;
    ProjectCommands reopen(other, prompt2, files2, main2, window2);
    ASSERT_TRUE(reopen.Open());
    EXPECT_EQ(other.StageCount, m_.StageCount);
    EXPECT_EQ(other.DeltaT, m_.DeltaT);
    for (int st = 1; st <= 2; ++st) {
        EXPECT_EQ(other.PondsPerStage(st), m_.PondsPerStage(st));
        for (int p = 1; p <= m_.PondsPerStage(st); ++p) {
            EXPECT_EQ(other.PondName(st, p), m_.PondName(st, p));
            EXPECT_EQ(other.PondFilePath(st, p), m_.PondFilePath(st, p));
            EXPECT_EQ(other.PondSlot(st, p), m_.PondSlot(st, p));
            EXPECT_EQ(other.BasinRowArea(st, p, 1), m_.BasinRowArea(st, p, 1));
            for (int r = 1; r <= 2; ++r) {
                EXPECT_EQ(other.HvEntH(st, p, r), m_.HvEntH(st, p, r));
                EXPECT_EQ(other.HvEntA(st, p, r), m_.HvEntA(st, p, r));
            }
        }
    }
}

TEST_F(ProjectCommandsTest, SaveAsGivesTheProjectItsOwnExtension)
{
    struct Case {
        int16_t hydro;
        std::string typed, written;
    };
    const Case cases[] = {
        {2, "x.dat", "x.kem"},  // hand-given hydrographs
        {1, "y", "y.kel"},
        {1, "z.KEL ", "z.KEL"},  // blanks trimmed, the user's case kept
    };
    for (const Case& c : cases) {
        Load({2, 1});
        m_.AutoHydroCalc = c.hydro;
        files_.answers = {" " + dir_ + c.typed};
        EXPECT_EQ(cmds_.SaveAllAs(), SaveOutcome::Saved) << c.typed;
        EXPECT_EQ(m_.ProjectFilePath, dir_ + c.written) << c.typed;
        EXPECT_TRUE(fs::exists(dir_ + c.written)) << c.typed;
    }
}

TEST_F(ProjectCommandsTest, SaveWithoutDataWritesNothing)
{
    // the final stage's first pond has no data (a layout drawn, nothing entered): no dialog at
    // all, and the user is told why
    for (const bool as : {false, true}) {
        Load({2, 1});
        m_.PondFilePath(2, 1).clear();
        prompt_.events.clear();
        EXPECT_EQ(as ? cmds_.SaveAllAs() : cmds_.SaveAll(), SaveOutcome::NothingToSave) << as;
        EXPECT_TRUE(files_.requests.empty()) << as;
        EXPECT_EQ(prompt_.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{kNothingToSaveMessage}) << as;
    }
    prompt_.events.clear();

    // no pond current: the message without title, the first result kind selected
    m_.CurStage = 0;
    EXPECT_EQ(cmds_.SaveAll(), SaveOutcome::NothingToSave);
    ASSERT_EQ(prompt_.events.size(), 1u);
    EXPECT_EQ(prompt_.events[0].text, "データが入力されていません");
    EXPECT_EQ(prompt_.events[0].title, "");
    EXPECT_TRUE(Called("evaluation"));
    EXPECT_TRUE(files_.requests.empty());
}

TEST_F(ProjectCommandsTest, SavePondAsWritesThePondAndRecordsItsNewFile)
{
    Load({2, 1});
    m_.CurStage = 1;
    m_.CurPond = 2;
    const std::string old = m_.PondFilePath(1, 2);
    files_.answers = {"", dir_ + "mine.txt"};
    EXPECT_EQ(cmds_.SavePondAs(), SaveOutcome::Cancelled);
    EXPECT_EQ(m_.PondFilePath(1, 2), old);
    EXPECT_EQ(files_.requests[0].dialog.fileName, old);
    EXPECT_EQ(files_.requests[0].dialog.filter, "ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|全てのﾌｧｲﾙ(*.*)|*.*");
    EXPECT_EQ(cmds_.SavePondAs(), SaveOutcome::Saved);
    EXPECT_EQ(m_.PondFilePath(1, 2), dir_ + "mine.dat");
    EXPECT_TRUE(fs::exists(dir_ + "mine.dat"));
}

TEST_F(ProjectCommandsTest, SecondModeSavesAK2dProjectAsDat)
{
    Load({1});
    m_.ProductMode = kProductLateral;
    ModelAlloc(m_);  // the lateral tables of the second mode
    MakeNetwork(m_, {1}, dir_);
    m_.ProjectFilePath = dir_ + "old.k2d";
    EXPECT_EQ(cmds_.SaveAll(), SaveOutcome::Saved);
    EXPECT_EQ(m_.ProjectFilePath, dir_ + "old.dat");
    EXPECT_TRUE(fs::exists(dir_ + "old.dat"));
    EXPECT_FALSE(fs::exists(dir_ + "old.k2d"));
}

TEST_F(ProjectCommandsTest, CloseAsksOnlyAboutUnsavedWorkAndThenClears)
{
    struct Case {
        std::string name;
        int16_t optionsDirty, projectSaved, projectChanged;
        std::vector<bool> answers;
        std::string dialogAnswer;
        std::vector<std::string> questions;
        bool closed, fileWritten;
    };
    const std::string q = "全データが保存されていません。保存しますか";
    const Case cases[] = {
        {"nothing unsaved", 0, 0, 0, {}, "", {}, true, false},
        {"settings changed, No", 1, 0, 0, {false}, "", {q}, true, false},
        {"settings changed after a save", 1, 1, 0, {}, "", {}, true, false},
        {"settings changed, Yes", 1, 0, 0, {true}, "c.kel", {q}, true, true},
        {"layout changed after a save, Yes", 0, 1, 1, {true}, "d.kel", {q}, true, true},
        {"settings changed, Yes, dialog cancelled", 1, 0, 0, {true}, "", {q}, false, false},
    };
    for (const Case& c : cases) {
        Load({2, 1});  // a project without a file yet: Yes asks for a name
        m_.OptionsDirty = c.optionsDirty;
        m_.ProjectSaved = c.projectSaved;
        m_.ProjectChanged = c.projectChanged;
        prompt_.events.clear();
        prompt_.answers.assign(c.answers.begin(), c.answers.end());
        files_.answers = {c.dialogAnswer.empty() ? "" : dir_ + c.dialogAnswer};
        calls_.clear();

        EXPECT_EQ(cmds_.Close(), c.closed) << c.name;
        EXPECT_EQ(Questions(), c.questions) << c.name;
        EXPECT_EQ(!c.dialogAnswer.empty() && fs::exists(dir_ + c.dialogAnswer), c.fileWritten) << c.name;
        if (c.closed) {
            EXPECT_EQ(m_.PondsPerStage(1), 0) << c.name;
            EXPECT_TRUE(m_.PondFilePath(2, 1).empty()) << c.name;
            EXPECT_EQ(m_.CurStage, 0) << c.name;
            EXPECT_EQ(m_.StageCount, 2.0f) << c.name;  // InitStageCount
            EXPECT_EQ(m_.DeltaT, 0.0f) << c.name;      // the window's load gives it its default
            EXPECT_EQ(m_.ProjectChanged, 0) << c.name;
            EXPECT_TRUE(Called("load")) << c.name;
        } else {
            EXPECT_EQ(m_.PondsPerStage(1), 2) << c.name;
            EXPECT_EQ(m_.SlotUsed(1, 6), 1) << c.name;
            EXPECT_EQ(m_.PondFilePath(2, 1), dir_ + "pond21.dat") << c.name;
            EXPECT_FALSE(Called("load")) << c.name;
        }
    }
}

TEST_F(ProjectCommandsTest, ASavedProjectNeedsNoQuestionUntilItChangesAgain)
{
    Load({2, 1}, dir_ + "p.kel");
    m_.ProjectChanged = 1;  // say the pitch was changed
    EXPECT_TRUE(UnsavedSettingsQuestionDue(m_));
    EXPECT_EQ(cmds_.SaveAll(), SaveOutcome::Saved);
    EXPECT_FALSE(UnsavedSettingsQuestionDue(m_));
    EXPECT_TRUE(files_.requests.empty());  // saved under the known name
    m_.ProjectChanged = 1;
    EXPECT_TRUE(UnsavedSettingsQuestionDue(m_));
    m_.CurStage = 0;  // no pond current: nothing to ask about
    EXPECT_FALSE(UnsavedSettingsQuestionDue(m_));
}

// Data entered on the input screens (EntryUnsaved) makes the guard ask, also after a save of the
// project (ProjectSaved 1, which silences the settings' question); only a save that writes it into
// the file that holds the project, an open and a close clear the mark.
TEST_F(ProjectCommandsTest, EnteredDataAsksUntilAFileHoldingItIsWritten)
{
    const std::string close = "全データが保存されていません。保存しますか";
    const std::string open = "全データおよび変更データが保存されていません。保存しますか";
    struct Case {
        std::string name;
        std::vector<int> ponds;
        std::function<void(ProjectCommands&)> command;
        std::vector<bool> answers;  // the guard's; none where the command has no guard
        std::string dialogAnswer;
        bool stillMarked;
        std::string question = {};  // the guard's question
    };
    const Case cases[] = {
        {"whole project saved", {2, 1}, [](ProjectCommands& c) { c.SaveAll(); }, {}, "", false},
        {"whole project saved under a new name", {2, 1}, [](ProjectCommands& c) { c.SaveAllAs(); }, {}, "n.kel", false},
        {"its save dialog cancelled", {2, 1}, [](ProjectCommands& c) { c.SaveAllAs(); }, {}, "", true},
        {"one pond's file of a larger network", {2, 1}, [](ProjectCommands& c) { c.SavePond(); }, {}, "", true},
        {"the pond's file of a one-pond network", {1}, [](ProjectCommands& c) { c.SavePond(); }, {}, "", false},
        {"... under a new name", {1}, [](ProjectCommands& c) { c.SavePondAs(); }, {}, "p.dat", false},
        {"closed after the guard's No", {2, 1}, [](ProjectCommands& c) { c.Close(); }, {false}, "", false, close},
        {"open after the guard's No, dialog cancelled", {2, 1}, [](ProjectCommands& c) { c.Open(); }, {false}, "",
         true, open},
        {"another project opened", {2, 1}, [this](ProjectCommands& c) { c.OpenPath(dir_ + "other.kel"); }, {}, "",
         false},
    };
    WriteProject(dir_ + "other.kel", {1, 1});
    for (const Case& c : cases) {
        Load(c.ponds, dir_ + "loaded.kel");
        m_.ProjectSaved = kFlagOn;
        m_.EntryUnsaved = kFlagOn;
        EXPECT_TRUE(UnsavedSettingsQuestionDue(m_)) << c.name;
        prompt_.events.clear();
        prompt_.answers.assign(c.answers.begin(), c.answers.end());
        files_.answers = {c.dialogAnswer.empty() ? "" : dir_ + c.dialogAnswer};

        c.command(cmds_);
        EXPECT_EQ(m_.EntryUnsaved != 0, c.stillMarked) << c.name;
        EXPECT_EQ(Questions(), c.question.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.question})
            << c.name;
        if (c.stillMarked) {
            EXPECT_TRUE(UnsavedSettingsQuestionDue(m_)) << c.name;
        }
    }
}

// Data entered for a pond that has no file yet (a new pond left before its save step): the
// guard's Yes saves the pond under a name the dialog proposes in the data folder, then the project
// where it can; a cancelled dialog keeps the program open with the data. Before, Yes found nothing
// to save and the program ended with the data lost.
TEST_F(ProjectCommandsTest, YesSavesAPondThatHasNoFileYet)
{
    struct Case {
        std::string name;
        std::vector<int> ponds;
        std::vector<std::string> dialogAnswers;  // the pond's, then the project's
        bool mayEnd;
        int dialogs;
    };
    const Case cases[] = {
        {"one pond, named", {1}, {"new pond.dat"}, true, 1},
        {"one pond, dialog cancelled", {1}, {""}, false, 1},
        {"the final pond of two stages, pond and project named", {1, 1}, {"final.dat", "whole.kel"}, true, 2},
        {"... the project's dialog cancelled", {1, 1}, {"final.dat", ""}, false, 2},
    };
    for (const Case& c : cases) {
        Load(c.ponds);
        const int st = m_.stageBound();
        m_.CurStage = static_cast<int16_t>(st);
        m_.CurPond = 1;
        m_.PondFilePath(st, 1).clear();
        m_.PondName(st, 1) = "調整池A";
        m_.EntryUnsaved = kFlagOn;
        prompt_.events.clear();
        prompt_.answers = {true};
        files_.requests.clear();
        files_.answers.clear();
        for (const std::string& a : c.dialogAnswers) files_.answers.push_back(a.empty() ? "" : dir_ + a);

        EXPECT_EQ(cmds_.Exit(), c.mayEnd) << c.name;
        ASSERT_EQ(static_cast<int>(files_.requests.size()), c.dialogs) << c.name;
        EXPECT_EQ(files_.requests[0].dialog.fileName, "調整池A") << c.name;
        EXPECT_EQ(files_.requests[0].dialog.folder, DataFilesFolder(m_.DataFolder)) << c.name;
        if (!c.dialogAnswers[0].empty()) {
            EXPECT_TRUE(std::filesystem::exists(dir_ + c.dialogAnswers[0])) << c.name;
            EXPECT_EQ(m_.PondFilePath(st, 1), dir_ + c.dialogAnswers[0]) << c.name;
        }
        if (c.mayEnd) {
            EXPECT_EQ(m_.EntryUnsaved, 0) << c.name;
        }
    }
}

TEST_F(ProjectCommandsTest, ExitEndsOnlyWhenNothingUnsavedIsLost)
{
    struct Case {
        std::string name;
        int16_t optionsDirty, autoUnsaved;
        std::vector<bool> answers;  // the guard's, then a retry question of a failed write
        std::string dialogAnswer;
        bool mayEnd;
    };
    const Case cases[] = {
        {"nothing unsaved", 0, 0, {}, "", true},
        {"settings changed, No", 1, 0, {false}, "", true},
        {"settings changed, Yes, saved", 1, 0, {true}, "e.kel", true},
        {"settings changed, Yes, dialog cancelled", 1, 0, {true}, "", false},
        {"settings changed, Yes, write failed", 1, 0, {true, false}, "missing/folder/e.kel", false},
        {"automatic results unsaved, Yes, dialog cancelled", 0, 1, {true}, "", false},
        {"automatic results unsaved, No", 0, 1, {false}, "", true},
        // No to saving asks no second save question about the results
        {"settings changed and results unsaved, No", 1, 1, {false}, "", true},
    };
    for (const Case& c : cases) {
        prompt_.events.clear();
        Load({2, 1});  // a project without a file yet: Yes asks for a name
        m_.OptionsDirty = c.optionsDirty;
        m_.ProjectSaved = 0;
        m_.AutoCalcUnsaved = c.autoUnsaved;
        m_.AutoCalcMode(1, 1) = c.autoUnsaved ? 2 : 1;
        m_.ExitRequested = 0;
        Touch(dir_ + "data/SystemData/stage1.$$$");
        Touch(dir_ + "data/SystemData/Option.$dt");
        prompt_.answers.assign(c.answers.begin(), c.answers.end());
        files_.answers = {c.dialogAnswer.empty() ? "" : dir_ + c.dialogAnswer};

        EXPECT_EQ(cmds_.Exit(), c.mayEnd) << c.name;
        EXPECT_EQ(m_.ExitRequested != 0, c.mayEnd) << c.name;
        EXPECT_EQ(fs::exists(dir_ + "data/SystemData/stage1.$$$"), !c.mayEnd) << c.name;
        EXPECT_TRUE(fs::exists(dir_ + "data/SystemData/Option.$dt")) << c.name;
        EXPECT_TRUE(prompt_.answers.empty()) << c.name;  // every scripted question was asked
        if (c.answers == std::vector<bool>{false}) {
            EXPECT_EQ(prompt_.texts(ScriptedPrompt::Kind::Question).size(), 1u) << c.name << ": asked once";
        }
    }
}

// キャンセル (Esc, the box's close button) to either guard question stops every command that
// would discard the project, with nothing changed: no dialog, no file written or deleted, the
// layout, the files and every unsaved mark as they were. The questions are the cancellable kind.
TEST_F(ProjectCommandsTest, CancelToAGuardQuestionLeavesEverythingAsItWas)
{
    using A = Prompt::Answer;
    struct Command {
        std::string name;
        std::function<bool(ProjectCommands&)> run;
        std::string question;
    };
    const Command commands[] = {
        {"閉じる", [](ProjectCommands& c) { return c.Close(); }, kGuardCloseQuestion},
        {"新規作成", [](ProjectCommands& c) { return c.New(); }, kGuardNewOpenQuestion},
        {"開く", [](ProjectCommands& c) { return c.Open(); }, kGuardNewOpenQuestion},
        {"終了", [](ProjectCommands& c) { return c.Exit(); }, kGuardExitQuestion},
    };
    struct Unsaved {
        std::string name;
        int16_t optionsDirty, entryUnsaved, autoUnsaved;
        std::vector<ScriptedPrompt::Reply> answers;
        bool resultsAsked;  // the cancelled question is the results' one
    };
    const Unsaved states[] = {
        {"settings changed", 1, 0, 0, {A::Cancel}, false},
        {"data entered", 0, 1, 0, {A::Cancel}, false},
        {"automatic results unsaved", 0, 0, 1, {A::Cancel}, true},
    };
    WriteProject(dir_ + "other.kel", {1, 1});
    for (const Command& cmd : commands)
        for (const Unsaved& u : states) {
            const std::string name = cmd.name + ", " + u.name;
            Load({2, 1}, dir_ + "loaded.kel");
            m_.OptionsDirty = u.optionsDirty;
            m_.EntryUnsaved = u.entryUnsaved;
            m_.ProjectSaved = u.optionsDirty ? 0 : kFlagOn;
            m_.AutoCalcUnsaved = u.autoUnsaved;
            m_.AutoCalcMode(1, 1) = u.autoUnsaved ? 2 : 1;
            m_.AutoHydroCalcChanged = 1;  // the clearing would ask too, were it reached
            m_.DataChanged = 1;
            m_.ExitRequested = 0;
            Touch(dir_ + "data/SystemData/stage1.$$$");
            const Snapshot before = Snapshot::Of(m_);
            prompt_.events.clear();
            prompt_.answers.assign(u.answers.begin(), u.answers.end());
            files_.answers = {dir_ + "other.kel"};
            files_.requests.clear();
            calls_.clear();

            EXPECT_FALSE(cmd.run(cmds_)) << name;
            ASSERT_EQ(prompt_.events.size(), 1u) << name;  // one question, nothing after it
            const ScriptedPrompt::Event& asked = prompt_.events[0];
            EXPECT_EQ(asked.text, u.resultsAsked ? kAutoResultQuestion : cmd.question) << name;
            EXPECT_TRUE(asked.cancellable) << name;
            EXPECT_EQ(asked.reply, A::Cancel) << name;
            EXPECT_TRUE(files_.requests.empty()) << name;
            EXPECT_TRUE(calls_.empty()) << name;
            EXPECT_TRUE(Snapshot::Of(m_) == before) << name;
            EXPECT_EQ(m_.OptionsDirty, u.optionsDirty) << name;
            EXPECT_EQ(m_.EntryUnsaved, u.entryUnsaved) << name;
            EXPECT_EQ(m_.AutoCalcUnsaved, u.autoUnsaved) << name;
            EXPECT_EQ(m_.AutoHydroCalcChanged, 1) << name;
            EXPECT_EQ(m_.DataChanged, 1) << name;
            EXPECT_EQ(m_.ExitRequested, 0) << name;
            EXPECT_EQ(m_.HvEntH(1, 1, 1), 12.0) << name;  // the current pond's details kept
            EXPECT_TRUE(fs::exists(dir_ + "data/SystemData/stage1.$$$")) << name;
            EXPECT_FALSE(fs::exists(dir_ + "loaded.kel")) << name;  // nothing saved either
        }
}

// The guard's two answers besides キャンセル, through the same cancellable question: Yes saves
// the project under its own file, then the command goes on; No goes on without a save; a
// clearing question's No keeps the data-changed mark the command found.
TEST_F(ProjectCommandsTest, GuardYesSavesNoDiscardsAndTheClearingsNoKeepsTheMark)
{
    using A = Prompt::Answer;
    for (const A answer : {A::Yes, A::No}) {
        const std::string name = answer == A::Yes ? "Yes" : "No";
        fs::remove(dir_ + "loaded.kel");
        Load({2, 1}, dir_ + "loaded.kel");
        m_.OptionsDirty = 1;
        m_.ProjectSaved = 0;
        prompt_.events.clear();
        prompt_.answers = {answer};
        calls_.clear();
        EXPECT_TRUE(cmds_.Close()) << name;
        EXPECT_EQ(Questions(), std::vector<std::string>{kGuardCloseQuestion}) << name;
        EXPECT_EQ(fs::exists(dir_ + "loaded.kel"), answer == A::Yes) << name;
        EXPECT_EQ(m_.PondsPerStage(1), 0) << name;
    }
    Load({2, 1}, dir_ + "loaded.kel");
    m_.AutoHydroCalcChanged = 1;
    m_.DataChanged = 1;
    prompt_.events.clear();
    prompt_.answers = {false};
    EXPECT_FALSE(cmds_.Close());
    EXPECT_EQ(Questions(), std::vector<std::string>{kClearAllQuestion});
    EXPECT_EQ(m_.DataChanged, 1);
    EXPECT_EQ(m_.PondsPerStage(1), 2);
}

TEST_F(ProjectCommandsTest, ExitAsksItsOwnQuestionInEachMode)
{
    struct Case {
        int16_t mode;
        std::string question;
    };
    const Case cases[] = {
        {kProductNetwork, "全データおよび変更データが保存されていません\r\n保存しますか"},
        {kProductLateral, "変更データが保存されていません\r\n保存しますか"},
    };
    for (const Case& c : cases) {
        Load({2, 1}, dir_ + "loaded.kel");
        m_.ProductMode = c.mode;
        m_.OptionsDirty = 1;
        m_.ProjectSaved = 0;
        m_.ExitRequested = 0;
        prompt_.events.clear();
        prompt_.answers = {false};
        EXPECT_TRUE(cmds_.Exit()) << c.mode;
        EXPECT_EQ(Questions(), std::vector<std::string>{c.question}) << c.mode;
    }
}

TEST_F(ProjectCommandsTest, ClearingWithoutACurrentPondStillResetsTheLayoutCountAndPitch)
{
    struct Case {
        int16_t hydro;
        float stageCount;  // InitStageCount with calculated hydrographs, else 2
    };
    for (const Case& c : {Case{1, 3.0f}, Case{2, 2.0f}}) {
        Load({2, 2, 1});  // a network in memory, no pond current
        m_.CurStage = 0;
        m_.CurPond = 0;
        m_.AutoHydroCalc = c.hydro;
        m_.InitStageCount = 3;
        m_.DeltaT = 5.0f;
        prompt_.events.clear();
        calls_.clear();
        EXPECT_TRUE(cmds_.New()) << c.hydro;
        EXPECT_TRUE(prompt_.events.empty()) << c.hydro;
        EXPECT_EQ(m_.StageCount, c.stageCount) << c.hydro;
        EXPECT_EQ(m_.DeltaT, 0.0f) << c.hydro;  // the window's load gives it its default
        // No pond keeps a file, also those beyond the one pond SETBACK left in stage 1.
        for (int st = 1; st <= kMaxStages; ++st) {
            EXPECT_EQ(m_.PondsPerStage(st), 0) << st;
            for (int s = 1; s <= kMaxPondsPerStage; ++s) {
                EXPECT_EQ(m_.SlotUsed(st, s), 0) << st << " " << s;
                EXPECT_TRUE(m_.PondFilePath(st, s).empty()) << st << " " << s;
            }
        }
        EXPECT_TRUE(Called("load")) << c.hydro;
        EXPECT_EQ(m_.CurStage, 1) << c.hydro;  // New makes the first pond current
    }
}

TEST_F(ProjectCommandsTest, NewAsksEverythingBeforeItResetsTheLayout)
{
    Load({2, 1}, dir_ + "loaded.kel");
    m_.AutoHydroCalcChanged = 1;  // the hydrograph setting was changed: the clearing asks
    prompt_.answers = {false};
    EXPECT_FALSE(cmds_.New());
    EXPECT_EQ(Questions(), std::vector<std::string>{"全データを消去します\r\nよろしいですか"});
    EXPECT_EQ(m_.PondsPerStage(1), 2);  // not even the layout was reset
    EXPECT_EQ(m_.SlotUsed(1, 6), 1);
    EXPECT_TRUE(calls_.empty());

    prompt_.answers = {true};
    EXPECT_TRUE(cmds_.New());
    EXPECT_EQ(m_.CurStage, 1);
    EXPECT_EQ(m_.CurPond, 1);
    EXPECT_TRUE(m_.PondFilePath(1, 1).empty());
    EXPECT_EQ(m_.AutoHydroCalcChanged, 0);
    EXPECT_TRUE(m_.ProjectFilePath.empty());  // a new project has no file: a save asks for a name
    const std::vector<std::string> expected = {"frame:池の設定 ", "load", "nashing1+", "nashing2-", "steps"};
    EXPECT_EQ(calls_, expected);

    // the second mode confirms its single pond at once
    calls_.clear();
    prompt_.events.clear();
    m_.ProductMode = kProductLateral;
    EXPECT_TRUE(cmds_.New());
    EXPECT_TRUE(Called("confirm"));
}

TEST_F(ProjectCommandsTest, ClearKeepingTheLayoutEmptiesEveryPondsFile)
{
    Load({2, 1});
    m_.PrintPondSelect(1, 2) = 1;
    m_.PeakInflowStep(1, 2) = 7;
    m_.HvEntH(1, 1, 1) = 3.5;

    prompt_.answers = {false};
    EXPECT_FALSE(cmds_.ClearKeepLayout());
    EXPECT_FALSE(m_.PondFilePath(1, 1).empty());

    prompt_.answers = {true};
    EXPECT_TRUE(cmds_.ClearKeepLayout());
    EXPECT_EQ(Questions().back(), "池の設定を残して全データを消去します。よろしいですか。");
    for (int st = 1; st <= 2; ++st)
        for (int p = 1; p <= m_.PondsPerStage(st); ++p) EXPECT_TRUE(m_.PondFilePath(st, p).empty());
    EXPECT_EQ(m_.PondsPerStage(1), 2);  // the layout stays
    EXPECT_EQ(m_.SlotUsed(1, 6), 1);
    EXPECT_EQ(m_.StageCount, 2.0f);
    EXPECT_EQ(m_.PrintPondSelect(1, 2), 1);  // so does the report's choice
    EXPECT_EQ(m_.PeakInflowStep(1, 2), 7);
    EXPECT_EQ(m_.HvEntH(1, 1, 1), 0.0);  // the current pond's details are cleared
    EXPECT_EQ(m_.CurStage, 0);
    EXPECT_EQ(calls_, std::vector<std::string>{"load-keep"});
    EXPECT_EQ(m_.KeepFramesOnLoad, 0);
}

TEST(ResultFiles, OnlyTheStageResultFilesAreDeleted)
{
    const fs::path dir = fs::temp_directory_path() / ("kelvo-projcmd-results-" + std::to_string(::getpid()));
    fs::create_directories(dir / "SystemData");
    for (const char* name : {"a.$$$", "b.$$$", "Option.$dt", "x$$$"}) std::ofstream(dir / "SystemData" / name) << "x";
    EXPECT_EQ(DeleteResultFiles(dir.string()), 2);
    EXPECT_TRUE(fs::exists(dir / "SystemData" / "Option.$dt"));
    EXPECT_TRUE(fs::exists(dir / "SystemData" / "x$$$"));
    EXPECT_EQ(DeleteResultFiles((dir / "none").string()), 0);
    fs::remove_all(dir);
}

// After 新規作成 or 閉じる the project has no file: 上書き保存 asks for a name and the project opened
// before stays as it was.
TEST_F(ProjectCommandsTest, NewAndCloseLeaveTheProjectWithoutAFile)
{
    for (const bool viaNew : {true, false}) {
        const std::string path = dir_ + "projA.kel";
        WriteProject(path, {1});
        const auto before = ReadWholeFile(path);
        Load({1}, path);
        m_.DataFileName = path;
        m_.ProjectFileTitle = "projA.kel";
        m_.ProjectFileLabel = "projA.kel(Ver6)";
        calls_.clear();
        ASSERT_TRUE(viaNew ? cmds_.New() : cmds_.Close()) << viaNew;
        EXPECT_TRUE(m_.ProjectFilePath.empty()) << viaNew;
        EXPECT_TRUE(m_.DataFileName.empty()) << viaNew;
        EXPECT_TRUE(m_.ProjectFileTitle.empty()) << viaNew;
        EXPECT_TRUE(m_.ProjectFileLabel.empty()) << viaNew;
        for (const std::string& c : calls_) EXPECT_EQ(c.find("projA"), std::string::npos) << c;

        // a new pond entered, then 上書き保存: the dialog, cancelled here
        MakeNetwork(m_, {1}, dir_);
        prompt_.answers.clear();
        files_.requests.clear();
        files_.answers = {""};
        EXPECT_EQ(cmds_.SaveAll(), SaveOutcome::Cancelled) << viaNew;
        EXPECT_EQ(files_.requests.size(), 1u) << viaNew;
        EXPECT_EQ(ReadWholeFile(path), before) << viaNew;
    }
}

// はい to the guard's question saves the project that is open, under its own name and as the whole
// project; a one-pond project is not saved as a pond file beside it.
TEST_F(ProjectCommandsTest, GuardYesSavesTheOpenProjectUnderItsOwnName)
{
    const std::string path = dir_ + "projA.kel";
    WriteProject(path, {1});
    const auto before = ReadWholeFile(path);
    Load({1}, path);
    m_.PondFilePath(1, 1) = path;
    m_.BasinRowArea(1, 1, 1) = 77.5;
    m_.ProjectChanged = 1;
    prompt_.answers = {true};
    files_.answers = {dir_ + "projA.dat"};

    EXPECT_TRUE(cmds_.Exit());
    EXPECT_TRUE(files_.requests.empty());
    EXPECT_FALSE(fs::exists(dir_ + "projA.dat"));
    const auto after = ReadWholeFile(path);
    ASSERT_TRUE(after.has_value());
    EXPECT_NE(after, before);
    EXPECT_EQ(after->find("1,\"\x91\x53\x83\x66\x81\x5b\x83\x5e\""), 0u);  // 全データ in CP932
    EXPECT_EQ(m_.ProjectSaved, 1);
}

// A one-pond project saved under a new name: a pond saved as a file of its own keeps that file (and
// the name it is labelled by); a pond whose file was the project's file moves with the project.
TEST_F(ProjectCommandsTest, AOnePondProjectSavedAsKeepsThePondsOwnFile)
{
    struct Case {
        const char* why;
        std::string project, pondBefore, pondAfter;
    };
    const Case cases[] = {
        {"a pond saved as its own file", "", dir_ + "pondA.dat", dir_ + "pondA.dat"},
        {"the pond's file is the project's", dir_ + "projA.kel", dir_ + "projA.kel", dir_ + "projB.kel"},
    };
    for (const Case& c : cases) {
        Load({1}, c.project);
        m_.PondFilePath(1, 1) = c.pondBefore;
        files_.answers = {dir_ + "projB.kel"};
        ASSERT_EQ(cmds_.SaveAllAs(), SaveOutcome::Saved) << c.why;
        EXPECT_EQ(m_.ProjectFilePath, dir_ + "projB.kel") << c.why;
        EXPECT_EQ(m_.PondFilePath(1, 1), c.pondAfter) << c.why;
    }
}

// Reopened, a one-pond project gives its pond the file the save left it: the pond's own file keeps
// its name; a pond whose file was the project's takes the project's file, also when the project was
// copied under another name (it never names the project it was copied from).
TEST_F(ProjectCommandsTest, AOnePondProjectOpensWithThePondsOwnFile)
{
    struct Case {
        const char* why;
        std::string pondBefore, opened, pondOpened;
    };
    const Case cases[] = {
        {"a pond saved as its own file", dir_ + "pondA.dat", dir_ + "projB.kel", dir_ + "pondA.dat"},
        {"the pond's file is the project's", dir_ + "projA.kel", dir_ + "projB.kel", dir_ + "projB.kel"},
        {"a copy of the project", dir_ + "projA.kel", dir_ + "projC.kel", dir_ + "projC.kel"},
    };
    for (const Case& c : cases) {
        Load({1}, dir_ + "projA.kel");
        m_.PondFilePath(1, 1) = c.pondBefore;
        files_.answers = {dir_ + "projB.kel"};
        ASSERT_EQ(cmds_.SaveAllAs(), SaveOutcome::Saved) << c.why;
        if (c.opened != dir_ + "projB.kel") fs::copy_file(dir_ + "projB.kel", c.opened, fs::copy_options::overwrite_existing);

        Model other;
        Prepare(other);
        ScriptedPrompt prompt;
        ScriptedFileChooser files;
        files.answers = {c.opened};
        FakeMainWindow main;
        FakeProjectCommandWindow window;
        ProjectCommands reopen(other, prompt, files, main, window);
        ASSERT_TRUE(reopen.Open()) << c.why;
        EXPECT_EQ(other.PondFilePath(1, 1), c.pondOpened) << c.why;
        EXPECT_EQ(other.PondName(1, 1), "池1-1") << c.why;
        EXPECT_EQ(other.ProjectFilePath, c.opened) << c.why;
        EXPECT_EQ(other.ProjectFileLabel, SplitPath(c.opened).file + "(Ver6)") << c.why;
    }
}

// The save dialogs propose names of their own kind: the project's with the project's extension, a
// pond whose file is the one-pond project under the pond's own name beside it.
TEST_F(ProjectCommandsTest, SaveDialogsProposeNamesOfTheirOwnKind)
{
    Load({1}, dir_ + "one.dat");
    files_.answers = {""};
    EXPECT_EQ(cmds_.SaveAllAs(), SaveOutcome::Cancelled);
    ASSERT_EQ(files_.requests.size(), 1u);
    EXPECT_EQ(files_.requests[0].dialog.fileName, dir_ + "one.kel");

    Load({1}, dir_ + "projA.kel");
    m_.PondFilePath(1, 1) = dir_ + "projA.kel";
    m_.PondName(1, 1) = "調整池A";
    files_.requests.clear();
    files_.answers = {""};
    EXPECT_EQ(cmds_.SavePondAs(), SaveOutcome::Cancelled);
    ASSERT_EQ(files_.requests.size(), 1u);
    EXPECT_EQ(files_.requests[0].dialog.folder, dir_);
    EXPECT_EQ(files_.requests[0].dialog.fileName, "調整池A");

    // a second-mode project never saved (its pond saved by the chain): the pond's name as a pond
    // file of the mode, never the first mode's last project
    Load({1}, dir_ + "projA.kel");
    m_.ProjectFilePath.clear();
    m_.ProductMode = kProductLateral;
    m_.PondFilePath(1, 1) = dir_ + "yoko.dat";
    m_.PondName(1, 1) = "横越流池";
    files_.requests.clear();
    files_.answers = {""};
    EXPECT_EQ(cmds_.SaveAllAs(), SaveOutcome::Cancelled);
    ASSERT_EQ(files_.requests.size(), 1u);
    EXPECT_EQ(files_.requests[0].dialog.fileName, "横越流池.dat");
}

}  // namespace
}  // namespace kelvo::gui
