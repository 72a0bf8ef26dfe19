// The save step: the proposed name, the saved path, the project label, the screen "前画面" returns
// to, the save of a pond (written file, pond path, caption), a cancelled and a failed save keeping
// "ﾒﾆｭｰ" closed; the window in each of its states; and a pond chain walked from the per-pond menu
// through the design-type screen to the save step and back, with the saved file read back.
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/chain/fileout.h"
#include "app/chain/fileoutform.h"
#include "chains/pondchains.h"
#include "app/chain/pondscreens.h"
#include "gui/wrappedtext.h"
#include "core/files/lastdir.h"
#include "core/files/projectread.h"
#include "core/model/modelalloc.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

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
        m.PrintJobKind = kChainPond;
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
    EXPECT_EQ(ReadLastDir(m.DataFolder, kLastDirSinglePond).file, "Pond.dat");
    EXPECT_EQ(step.menu(), Route::to(kPondMenuScreen));

    // the next save proposes the pond's file, its extension cut
    SaveStep again(m, prompt, files);
    EXPECT_EQ(again.saveDialog().fileName, "Pond");
    EXPECT_EQ(again.saveDialog().folder, folder.root());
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
    m.PrintJobKind = kChainPond;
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
// the set-up spells it) and proposes the pond's name as a file name; a folder in use or remembered
// stays where it is.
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
        {"the project's folder and file", "P", "whole.dat", "調整池A", false, "P", "whole"},
        {"the family's last folder", "", "", "調整池A", true, "last/", "prev"},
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

// ---- the window

struct WindowCase {
    int16_t chain;
    int16_t jobKind;
    int16_t productMode;
    bool skipOffered, calcShown, guidesShown, changeShown, firstShown;
    const char* calcCaption;
};

class SaveStepWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(SaveStepWindow, ShowsTheChainsButtonsWhole)
{
    const WindowCase& c = GetParam();
    ScreenHarness h;
    ScriptedFileChooser files;
    h.m.PrintJobKind = c.chain;
    h.m.JobKind = c.jobKind;
    h.m.ProductMode = c.productMode;
    h.m.DataFileName = "/home/user/データ/pond.dat";
    SaveStep step(h.m, h.prompt, files);
    std::vector<Route> routes;
    SaveStepForm form(step, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    h.open(form);
    EXPECT_EQ(h.shown("Command7"), c.skipOffered);
    EXPECT_EQ(h.shown("Command5"), c.calcShown);
    EXPECT_EQ(h.shown("Frame3"), c.guidesShown);
    EXPECT_EQ(h.shown("Frame4"), c.guidesShown);
    EXPECT_EQ(h.shown("Command1"), c.changeShown && c.calcShown);
    EXPECT_EQ(h.shown("Command3"), c.firstShown);
    EXPECT_EQ(h.text("Command5"), c.calcCaption);
    EXPECT_EQ(h.text("Label1"), "入力全データの保存");
    if (c.chain == kChainPond) {
        EXPECT_EQ(h.text("Label3"), "/home/user/データ/pond.dat");
    }
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    // the wrapped guide texts show whole
    for (const char* guide : {"Label5", "Label6"}) EXPECT_FALSE(h.find<WrappedText>(guide).scrolls()) << guide;

    h.click("Command21");
    EXPECT_EQ(h.messages(), std::vector<std::string>{"ファイルの保存を行ってください"});
    EXPECT_TRUE(routes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    States, SaveStepWindow,
    ::testing::Values(WindowCase{1, kJobPondChain, kProductNetwork, false, false, true, true, false, "洪水調節計算実行"},
                      WindowCase{1, kJobPondChain, kProductLateral, false, false, false, true, false, "洪水調節計算実行"},
                      WindowCase{1, 0, kProductNetwork, true, true, false, true, false, "洪水調節計算実行"},
                      WindowCase{9, 0, kProductNetwork, true, true, false, false, true, "確率雨量・降雨強度式の計算"}),
    NameCases<WindowCase>([](const WindowCase& c) {
        return CaseName("chain", c.chain, "job", c.jobKind, "mode", c.productMode);
    }));

// The guide texts of the save step as the old screen had them: runs of blanks padded their lines
// to the old label's width, and broke words ("個々池", "ため", "個別") where its lines ended.
const char* const kOldGuideTexts[] = {
    "１．ファイル保存の必要性　　個々のデータを含めた全体データは１つのファイルとして　　メニュー画面の「ファイル－全データ名前を付けて保存」"
    "で登録出来ますが、個々池　　のデータは取り出せません。ケースが変わった場合等に個々池のデータを使用するた　　めに必ず登録します。"
    "各流域及び池の名前としても使用します。　　　　　　　　　２．ここで保存したﾌｧｲﾙ名の変更　　メニュー画面で、まず池を選択して「ファイル－個"
    "　　別データ名前を付けて保存」で可能です。",
    "メニューに戻って、「全データ名前をつけて保存」か「全データ上書き保存」で全データを保存してください。保存しない場合、前のデータで"
    "計算したものが表示されています。新しく変更されたデータで計算した結果は、全データを保存した後表示されます。",
};

QString WithoutBlanks(QString text)
{
    return text.remove(QChar(0x3000)).remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
}

// The guides wrap between words, in the screen's font and at a larger one (a desktop's own font
// size), and a guide longer than its box scrolls instead of being cut.
TEST(SaveStepGuides, WrapBetweenWordsAndScrollWhenLong)
{
    ScreenHarness h;
    ScriptedFileChooser files;
    h.m.PrintJobKind = kChainPond;
    h.m.JobKind = kJobPondChain;
    h.m.ProductMode = kProductNetwork;
    SaveStep step(h.m, h.prompt, files);
    SaveStepForm form(step, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    const QString noStart = QStringLiteral("、。，．・」』）ーぁぃぅぇぉっゃゅょァィゥェォッャュョ々");
    const QStringList words = {QStringLiteral("個々池"), QStringLiteral("ため"), QStringLiteral("個別"),
                               QStringLiteral("ファイル"), QStringLiteral("データ"),
                               QStringLiteral("として")};
    for (const double scale : {1.0, 1.4}) {
        for (int k = 0; k < 2; ++k) {
            auto& guide = h.find<WrappedText>(k == 0 ? "Label5" : "Label6");
            SCOPED_TRACE(guide.objectName().toStdString() + " at " + std::to_string(scale));
            if (scale != 1.0) {
                QFont font = guide.font();
                font.setPointSizeF(font.pointSizeF() * scale);
                guide.setFont(font);
                ScreenHarness::settle();
                EXPECT_TRUE(guide.scrolls());  // too long for its box now: it scrolls
                EXPECT_GT(guide.verticalScrollBar()->maximum(), 0);
            }
            // the words stay byte for byte; only blanks and line ends differ from the old text
            EXPECT_EQ(WithoutBlanks(guide.lines().join(QString())), WithoutBlanks(QString::fromUtf8(kOldGuideTexts[k])));
            const QFontMetricsF fm(guide.label().font());
            const QString shown = guide.lines().join(QLatin1Char('\n')).remove(QChar(0x3000));
            for (const QString& line : guide.lines()) {
                EXPECT_LE(fm.horizontalAdvance(line), guide.lineWidth()) << line.toStdString();
                EXPECT_FALSE(noStart.contains(line.trimmed().front())) << line.toStdString();
            }
            for (const QString& word : words)
                for (qsizetype cut = 1; cut < word.size(); ++cut)
                    EXPECT_FALSE(shown.contains(word.left(cut) + QLatin1Char('\n') + word.mid(cut)))
                        << word.toStdString() << " split after " << cut;
        }
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    }
}

// ---- the chain

TEST(PondChain, FromThePondMenuThroughTheDesignTypeToTheSavedFile)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    fixture::FillNetwork(h.m, folder.root());
    h.m.DataFolder = folder / "data";
    h.m.InputCaptionHead = "厳密解法データ入力";
    h.m.CurStage = 2;
    h.m.CurPond = 1;
    h.m.SelStage = 2;
    h.m.SelPond = 5;
    h.m.PondFilePath(2, 1).clear();
    h.m.PondType(2, 1) = 0;  // a new pond
    h.m.GuidelineInfiltration = 1;
    h.m.RunoffMethod = kRunoffRational;
    h.m.AutoCalcMode(2, 1) = kAutoCalcNone;
    ScriptedFileChooser files;
    files.answers.push_back(folder / "new pond");
    ScreenRegistry screens;
    RegisterPondScreens(screens, h.m, h.prompt, files);
    screens.add("ZInput", PassingScreen(Route::next("Sekkeishurui")));
    screens.add("Modelinput", PassingScreen(Route::next("fileout")));

    // what the user does on each screen the chain shows, once per screen
    int menuVisits = 0;
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        h.open(screen);
        if (name == "ZikeInKei") {
            h.click(++menuVisits == 1 ? "Command3" : "Command4");
        } else if (name == "Sekkeishurui") {
            h.click("Command3_5");
            h.click("Command21");
        } else if (name == "fileout") {
            h.click("Command6");
            h.click("Command21");
        }
    });
    int activations = 0;
    Navigator navigator(h.m, screens, [&] { ++activations; });
    walker.start();
    const Route last = navigator.run(PondMenuChain());
    walker.stop();

    EXPECT_EQ(last, Route::done());
    EXPECT_EQ(walker.seen(), (std::vector<std::string>{"ZikeInKei", "Sekkeishurui", "fileout", "ZikeInKei"}));
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(h.m.SkipMainRefresh, 0);  // back from the chain: the main window catches up
    const std::string saved = folder / "new pond.dat";
    EXPECT_EQ(h.m.PondFilePath(2, 1), saved);

    // the saved file read back into another pond carries the design type
    Model back;
    fixture::FillNetwork(back, folder.root());
    back.CurStage = 1;
    back.CurPond = 2;
    back.JobKind = kJobPondData;
    std::string path = saved;
    ScriptedPrompt quiet;
    ASSERT_EQ(ProjectRead(back, path, 2, quiet), ReadOutcome::Read);
    EXPECT_EQ(back.PondType(1, 2), 5);
    EXPECT_EQ(back.PondTypeName(1, 2), "下水道雨水調整池（オフサイト貯留施設）の設計");
    EXPECT_EQ(back.PondFacilityClass(1, 2), kFacilityClassStorage);
}

}  // namespace
}  // namespace kelvo::gui
