// A project opened after the guard's いいえ holds and calculates its own data only. From the main
// window the user opens project P, changes the final pond's orifice through its input chain and
// saves the pond's file outside the project's folder, then opens project Q (いいえ to saving P), looks
// at the whole report, opens the final pond's menu and cancels it, saves Q under another name and
// changes another pond through its chain: every step holds Q's final pond with Q's orifice and its
// results as Q's data, calculated on their own, give them.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <variant>
#include <string>
#include <utility>
#include <vector>

#include "app/chain/sekkeishurui.h"
#include "app/chain/startchain.h"
#include "app/network/projectopen.h"
#include "chains/pondchains.h"
#include "core/calc/handedrain.h"
#include "core/calc/network.h"
#include "core/files/projectwrite.h"
#include "core/files/resultfile.h"
#include "core/model/model.h"
#include "core/seams/calcview.h"
#include "core/vb/vbformat.h"
#include "gui/flexgrid.h"
#include "gui/print/pagepreview.h"
#include "input/outlet/outletsheet.h"
#include "tests/app/network/mainwindow_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

using windowtest::Window;
using windowtest::WriteProject;

constexpr int kWidthCol = 4;          // the outlet sheet's column of a facility's width (m)
constexpr int kOrificeGridRow = 0;    // the outlet sheet's row of the first facility, the orifice
constexpr int kOrifice = 1;           // the orifice's facility index
constexpr int kFinalStage = 2, kFinalPond = 1;
const char* const kFinalPondLabel = "Label2_4";  // the final pond's label of the network diagram
const char* const kUpperPondLabel = "Label1_5";  // the second pond of stage 1

// Pond (st, p)'s orifice width (m), case 1.
float OrificeWidth(const Model& m, int st, int p) { return m.OutletBL(st, p, kOrifice, 1); }

// What the network's final pond shows: its peak outflow and level of case 1.
struct FinalResult {
    double qo = 0, h = 0;
    bool operator==(const FinalResult&) const = default;
};
FinalResult FinalOf(const Model& m)
{
    return {m.CaseQoMax(kFinalStage, kFinalPond, 1), m.CaseHMax(kFinalStage, kFinalPond, 1)};
}

// The project at `path` opened and calculated on its own, as a program just started would, after
// `edit` changed its data: the final pond's results.
template <class Edit>
FinalResult OwnResult(const std::string& path, const std::string& dataFolder, Edit edit)
{
    Model m;
    m.DataFolder = dataFolder + "/own";
    std::filesystem::create_directories(m.DataFolder + "/SystemData");
    ScriptedPrompt quiet;
    std::string read = path;
    EXPECT_EQ(OpenProjectModel(m, read, quiet), ReadOutcome::Read) << path;
    edit(m);
    NullCalcView view;
    MainCalc(m, view, kCalcAll, quiet);
    return FinalOf(m);
}

// How the walk ends after the save step's "ﾒﾆｭｰ": the per-pond menu's "Cancel", or its "入力" once
// more, the start screen's "Cancel" and then the menu's "Cancel".
enum class Leave { Menu, StartAgainThenCancel };

// A walk from a click on the pond label `label`: the per-pond menu's "入力" (or "Cancel" at once
// when `cancelAtOnce`), every screen passed by its forward button, the orifice's width typed as
// `width` on the outlet sheet, the save step's "保存" as `saveAs` and "ﾒﾆｭｰ", then as `leave` says.
void WalkPond(Window& win, const char* label, const QString& width, const std::string& saveAs, bool cancelAtOnce = false,
              Leave leave = Leave::Menu)
{
    win.files.answers = {saveAs};
    ScreenHarness drive;
    int menuVisits = 0, startVisits = 0;
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        drive.open(screen);
        if (name == kPondMenuScreen) {
            ++menuVisits;
            const bool enter = !cancelAtOnce && (menuVisits == 1 || (menuVisits == 2 && leave == Leave::StartAgainThenCancel));
            drive.click(enter ? "Command3" : "Command4");  // "入力", or "Cancel"
        } else if (name == kZInputScreen) {
            drive.click(++startVisits == 1 ? "Command21" : "Command4");  // "次へ", then "Cancel"
        } else if (name == kOutletSheetScreen) {
            TypeCell(drive, drive.find<FlexGrid>("fa"), kOrificeGridRow, kWidthCol, width);
            drive.click("Command21");  // 次画面
        } else if (name == kSaveStepScreen) {
            drive.click("Command6");   // 保存
            drive.click("Command21");  // ﾒﾆｭｰ
        } else {
            drive.click("Command21");  // 次画面
        }
    });
    walker.start();
    QLabel* pond = win.find<QLabel>(label);
    ASSERT_NE(pond, nullptr);
    ClickWithMouse(*pond);
    walker.stop();
}

// Every text of the document on show in the main window's preview.
std::string PreviewText(Window& win)
{
    std::string texts;
    for (const auto& page : win.find<PagePreview>("Printer2")->document().pages)
        for (const report::DrawOp& op : page)
            if (const auto* t = std::get_if<report::TextOp>(&op)) texts += t->text + "\n";
    return texts;
}

// A flow as the peak table prints it, without the blanks of its mask.
std::string FlowText(const Model& m, double q)
{
    const std::string t = VbFormat(q, m.FlowFormat);
    return t.substr(t.find_first_not_of(' '));
}

// Saves the window as a picture when KELVO_SCREEN_SHOTS names a folder.
void Shot(Window& win, const char* name)
{
    if (const char* dir = std::getenv("KELVO_SCREEN_SHOTS"))
        win.w->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name) + ".png"));
}

void ClickKind(Window& win, const char* option)
{
    auto* button = win.find<QRadioButton>(option);
    const QPointF at(8, button->height() / 2.0);  // on the option's round mark
    QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(button, &release);
    QApplication::processEvents();
}

TEST(ReopenAfterNoWalk, AProjectOpenedAfterNoHoldsAndCalculatesItsOwnDataOnly)
{
    Window win;
    const std::string p = win.data + "/P", q = win.data + "/Q", r = win.data + "/R", elsewhere = win.data + "/elsewhere";
    for (const std::string& folder : {p, q, r, elsewhere}) std::filesystem::create_directories(folder);
    WriteProject(p + "/net.kel", p + "/", win.prompt);
    WriteProject(q + "/net.kel", q + "/", win.prompt);
    const auto unchanged = [](Model&) {};
    const FinalResult qOwn = OwnResult(q + "/net.kel", win.data, unchanged);
    const float opened = 0.4f;  // the final pond's orifice in both projects (WriteProject)

    // P opened; the final pond's orifice narrowed through its chain, the pond saved outside P.
    win.files.answers = {p + "/net.kel"};
    win.menu("mnuFileOpen");
    ASSERT_EQ(win.m.ProjectFilePath, p + "/net.kel");
    ASSERT_EQ(OrificeWidth(win.m, kFinalStage, kFinalPond), opened);
    WalkPond(win, kFinalPondLabel, QStringLiteral("0.3"), elsewhere + "/pond6.dat");
    ASSERT_EQ(OrificeWidth(win.m, kFinalStage, kFinalPond), 0.3f) << "the chain's edit";
    ASSERT_NE(FinalOf(win.m), qOwn) << "the narrower orifice routes otherwise";

    // 開く: いいえ to saving P, then Q.
    win.prompt.events.clear();
    win.prompt.answers = {false};
    win.files.answers = {q + "/net.kel"};
    win.menu("mnuFileOpen");
    ASSERT_EQ(win.m.ProjectFilePath, q + "/net.kel");
    EXPECT_EQ(OrificeWidth(win.m, kFinalStage, kFinalPond), opened) << "after the open";
    EXPECT_EQ(FinalOf(win.m), qOwn) << "after the open";
    Shot(win, "reopen-1-Q-opened-after-no");

    // The whole report, then the final pond's menu cancelled.
    win.m.PreviewScale = 2;  // the whole report in the main window's own preview
    ClickKind(win, "Option27");
    ClickKind(win, "Option23");
    WalkPond(win, kFinalPondLabel, {}, {}, true);
    EXPECT_EQ(OrificeWidth(win.m, kFinalStage, kFinalPond), opened) << "after the menu's Cancel";
    EXPECT_EQ(FinalOf(win.m), qOwn) << "after the menu's Cancel";

    // Saved as R; the second pond of stage 1 changed through its chain and saved.
    win.files.answers = {r + "/net.kel"};
    win.menu("mnuFileSaveAs");
    ASSERT_EQ(win.m.ProjectFilePath, r + "/net.kel");
    WalkPond(win, kUpperPondLabel, QStringLiteral("0.2"), r + "/pond5.dat");
    ASSERT_EQ(OrificeWidth(win.m, 1, 2), 0.2f) << "the second chain's edit";
    const FinalResult rOwn = OwnResult(r + "/net.kel", win.data, [](Model& m) { m.OutletBL(1, 2, kOrifice, 1) = 0.2f; });
    EXPECT_EQ(OrificeWidth(win.m, kFinalStage, kFinalPond), opened) << "after the second chain";
    EXPECT_EQ(FinalOf(win.m), rOwn) << "after the second chain";

    // 結果数値 of the final pond and the whole report both hold its own results.
    ClickKind(win, "Option28");
    EXPECT_EQ(FinalOf(win.m), rOwn) << "after 結果数値";
    Shot(win, "reopen-2-R-result-values");
}


// A project of one pond written to `path` (its pond's file under `folder`).
void WriteOnePondProject(const std::string& path, const std::string& folder, Prompt& prompt)
{
    Model w;
    fixture::SetNetworkSettings(w, 10.0f, 1);
    fixture::SizeNetwork(w, {1}, folder, 10.0f);
    fixture::FillDesignPond(w, 1, 1, {});
    w.InputCaptionHead = "厳密解法データ入力";
    w.JobKind = kJobProject;
    std::string p = path;
    ASSERT_TRUE(ProjectWrite(w, p, prompt).ok);
}

// The open after いいえ keeps nothing of the project before: no result file of its ponds (which the
// report, the per-pond menu and the animation would read for the new project's ponds), no pond
// file, link time, name or kept result caption of a pond the new project does not have, and no
// rainfall handed on to the new project's next pond.
TEST(ReopenAfterNoWalk, TheOpenKeepsNothingOfTheProjectBefore)
{
    Window win;
    const std::string p = win.data + "/P", q = win.data + "/Q";
    for (const std::string& folder : {p, q}) std::filesystem::create_directories(folder);
    WriteProject(p + "/net.kel", p + "/", win.prompt);
    WriteOnePondProject(q + "/one.kel", q + "/", win.prompt);
    win.files.answers = {p + "/net.kel"};
    win.menu("mnuFileOpen");
    ASSERT_EQ(win.m.ProjectFilePath, p + "/net.kel");
    const std::string finalResults = StageResultPath(win.m, kFinalStage, kFinalPond);
    ASSERT_TRUE(std::filesystem::exists(finalResults)) << "P's final pond was calculated";
    // what P's screens left beside its tables
    win.m.PondResultCaptions(kFinalStage, kFinalPond, 5) = "0.1165";
    win.m.PondFileName(1, 1) = "nishi1.dat";
    HandRainfallOn(win.m, 1, 2);
    win.m.EntryUnsaved = kFlagOn;  // the guard asks

    win.prompt.answers = {false};
    win.files.answers = {q + "/one.kel"};
    win.menu("mnuFileOpen");
    ASSERT_EQ(win.m.ProjectFilePath, q + "/one.kel");
    ASSERT_EQ(win.m.stageBound(), 1);
    EXPECT_FALSE(std::filesystem::exists(finalResults)) << "P's results are not Q's";
    EXPECT_TRUE(std::filesystem::exists(StageResultPath(win.m, 1, 1))) << "Q's own pond was calculated";
    EXPECT_EQ(win.m.PondResultCaptions(kFinalStage, kFinalPond, 5), "");
    EXPECT_NE(win.m.PondFileName(1, 1), "nishi1.dat");
    for (int pond = 2; pond <= kMaxPondsPerStage; ++pond) {
        EXPECT_EQ(win.m.PondFilePath(1, pond), "") << pond;
        EXPECT_EQ(win.m.PondLinkTime(1, pond), 0.0f) << pond;
    }
    EXPECT_EQ(win.m.PondFilePath(kFinalStage, kFinalPond), "");
    EXPECT_EQ(win.m.RainHandedStage, 0);
    EXPECT_EQ(win.m.RainHandedPond, 0);
}


// A chain that saved its change and was then left from its start screen (the per-pond menu's "入力"
// once more, the start screen's "Cancel", the menu's "Cancel"): the main window shows the results of the data in force, as the pond's
// data calculated on its own give them, in the result values and in the whole report alike.
TEST(ReopenAfterNoWalk, AChainLeftFromItsStartScreenShowsTheResultsOfTheDataInForce)
{
    Window win;
    const std::string p = win.data + "/P";
    std::filesystem::create_directories(p);
    WriteProject(p + "/net.kel", p + "/", win.prompt);
    win.files.answers = {p + "/net.kel"};
    win.menu("mnuFileOpen");
    ASSERT_EQ(win.m.ProjectFilePath, p + "/net.kel");
    win.m.PreviewKind = kPreviewResultValues;
    ClickKind(win, "Option28");
    const FinalResult opened = FinalOf(win.m);
    ASSERT_NE(PreviewText(win).find(FlowText(win.m, opened.qo)), std::string::npos) << PreviewText(win);

    WalkPond(win, kFinalPondLabel, QStringLiteral("0.5"), p + "/pond6.dat", false, Leave::StartAgainThenCancel);
    ASSERT_EQ(OrificeWidth(win.m, kFinalStage, kFinalPond), 0.5f) << "the saved change stays";
    const FinalResult own = OwnResult(p + "/net.kel", win.data,
                                      [](Model& m) { m.OutletBL(kFinalStage, kFinalPond, kOrifice, 1) = 0.5f; });
    ASSERT_NE(own, opened) << "the wider orifice routes otherwise";
    EXPECT_EQ(FinalOf(win.m), own);
    const std::string shown = PreviewText(win);
    EXPECT_NE(shown.find(FlowText(win.m, own.qo)), std::string::npos) << shown;
    EXPECT_EQ(shown.find(FlowText(win.m, opened.qo)), std::string::npos) << shown;
    Shot(win, "chain-left-from-start-result-values");
}


// The final pond's "結果数値" lists every calculated pond of the network under the file it has now,
// whatever name a closed project or an earlier file left for it.
TEST(ReopenAfterNoWalk, TheFinalPondsResultValuesNameThePondsByTheirFiles)
{
    Window win;
    const std::string p = win.data + "/P";
    std::filesystem::create_directories(p);
    WriteProject(p + "/net.kel", p + "/", win.prompt);
    win.files.answers = {p + "/net.kel"};
    win.menu("mnuFileOpen");
    ASSERT_EQ(win.m.CurStage, kFinalStage);
    for (int pond = 1; pond <= 2; ++pond) win.m.PondFileName(1, pond) = "nishi" + std::to_string(pond) + ".dat";
    win.m.PondFileName(kFinalStage, kFinalPond) = "nishi6.dat";
    ClickKind(win, "Option28");
    const std::string shown = PreviewText(win);
    EXPECT_EQ(shown.find("nishi"), std::string::npos) << shown;
    for (const auto& [st, pond] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{kFinalStage, kFinalPond}}) {
        const std::string name = std::filesystem::path(win.m.PondFilePath(st, pond)).filename().string();
        EXPECT_NE(shown.find("(" + name + ")"), std::string::npos) << name << "\n" << shown;
    }
    Shot(win, "final-pond-result-values");
}

}  // namespace
}  // namespace kelvo::gui
