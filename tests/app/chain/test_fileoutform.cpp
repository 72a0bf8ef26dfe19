// The save step's window over its controller: the chain's buttons whole in each of its states, the
// guides wrapped and scrolled; and a pond chain walked from the per-pond menu through the
// design-type screen to the save step and back, with the saved file read back.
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
    if (c.chain == kPrintJobMainReport) {
        EXPECT_EQ(h.text("Label3"), "/home/user/データ/pond.dat");
    }
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    // the wrapped guide texts show whole
    for (const char* guide : {"Label5", "Label6"}) EXPECT_FALSE(h.find<WrappedText>(guide).scrolls()) << guide;

    // "ﾒﾆｭｰ" before a save: the pond chain says why it stays; a tool's chain asks (No: on unsaved)
    h.click("Command21");
    if (c.chain == kPrintJobMainReport) {
        EXPECT_EQ(h.messages(), std::vector<std::string>{"ファイルの保存を行ってください"});
        EXPECT_TRUE(routes.empty());
    } else {
        EXPECT_EQ(h.questions(), std::vector<std::string>{kToolSaveQuestion});
        EXPECT_EQ(routes, std::vector<Route>{Route::menu()});
    }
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
    h.m.PrintJobKind = kPrintJobMainReport;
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
