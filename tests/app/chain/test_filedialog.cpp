// The calculation-condition start screen: titles on entering each chain, the standards of the
// second mode's pond and of the simplified method, the silent cancel, the simplified method from
// the level-area-volume screen, the routes, and its wiring.
#include "app/chain/filedialog.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/chain/filedialogform.h"
#include "core/files/optionfile.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

// The one pond of a one-stage network (fixture::OneStageOfPonds, sized in `productMode`), options
// cleared, in the chain of tool `kind`.
void Chain(Model& m, int16_t kind, int16_t productMode = kProductNetwork)
{
    m.ProductMode = productMode;
    fixture::OneStageOfPonds(m);
    OptionSetZero(m);
    m.PrintJobKind = kind;
}

TEST(FileDialogController, ForwardEntryEmptiesAToolsTitleBackwardsKeepsIt)
{
    for (int16_t nav : {kNavForward, kNavBackward}) {
        Model m;
        Chain(m, kChainTaisa);
        m.NavBackFlag = nav;
        m.TaisaTitle = "題";
        m.TaisaOfficeName = "所";
        m.TaisaFilePath = "/t/a.dat";
        ScriptedPrompt prompt;
        ScriptedFileChooser files;
        FileDialogController f(m, prompt, files);
        f.load();
        f.activate();
        const std::string title = nav == kNavBackward ? "題" : "";
        EXPECT_EQ(f.title(), title);
        EXPECT_EQ(m.TaisaTitle, title);
        EXPECT_EQ(m.TaisaOfficeName, nav == kNavBackward ? "所" : "");
        EXPECT_EQ(f.caption(), "計画堆砂量の計算  a.dat");
        EXPECT_FALSE(f.frame21Shown());
        EXPECT_FALSE(f.frame22Shown());
    }
}

TEST(FileDialogController, StandardsOfTheSecondModesPondAndOfTheSimplifiedMethod)
{
    // A chosen "一般基準" and "一般合理式" stay; never-chosen data takes the defaults.
    for (int16_t chosen : {0, 1}) {
        Model m;
        Chain(m, kChainPond, kProductLateral);
        m.DataFileName = "/d/p.dat";
        m.StandardsChosen = chosen;
        m.OrificeRaiseRuleDefault = 1;
        m.RunoffMethodDefault = kRunoffTriangular;
        m.FormulaForm = 0;
        m.FormulaFormDefault = 2;
        ScriptedPrompt prompt;
        ScriptedFileChooser files;
        FileDialogController f(m, prompt, files);
        f.activate();
        EXPECT_TRUE(f.frame21Shown());
        EXPECT_EQ(f.selected(FGroup::Discharge), chosen ? 1 : 2) << chosen;
        EXPECT_EQ(f.selected(FGroup::Runoff), chosen ? 1 : 2) << chosen;
        EXPECT_EQ(f.selected(FGroup::Formula), 1) << chosen;  // 0 is a form, not "unset"
        EXPECT_EQ(m.RiverConditions, kRiverConditionsOff);
        EXPECT_EQ(m.RiverHeadFormula, kRiverHeadSubmergedOrifice);
        EXPECT_EQ(f.focus(), "Command21");
        // Mie greys the triangular unit hydrograph and takes the rational formula
        f.click(FGroup::Discharge, 3);
        EXPECT_FALSE(f.enabled("Option16"));
        EXPECT_EQ(m.RunoffMethod, kRunoffRational);
        EXPECT_EQ(f.selected(FGroup::Runoff), 1);
        // the triangular method calculates at 10 minutes
        f.click(FGroup::Discharge, 1);
        f.click(FGroup::Runoff, 2);
        EXPECT_EQ(f.next(), Route::next("Sekkeishurui"));
        EXPECT_FLOAT_EQ(m.DeltaT, 10);
    }
    for (int16_t mode : {kProductNetwork, kProductLateral}) {
        Model m;
        Chain(m, kChainKanben, mode);
        m.KanbenStd = 0;
        m.KanbenStdChosen = 1;
        m.KanbenStdDefault = 1;
        ScriptedPrompt prompt;
        ScriptedFileChooser files;
        FileDialogController f(m, prompt, files);
        f.activate();
        EXPECT_TRUE(f.frame22Shown());
        EXPECT_EQ(f.selected(FGroup::KanbenStd), 1) << mode;  // the chosen "一般基準" stays
        EXPECT_EQ(f.enabled("Option1"), mode == kProductNetwork);
        EXPECT_EQ(f.next(), Route::next("Gkanshurui"));
        EXPECT_EQ(m.SkipToolPrint, 1);
    }
}

TEST(FileDialogController, CancelIsSilentAndKeepsTheLastFolderFile)
{
    QTemporaryDir dir;
    Model m;
    Chain(m, kChainKanben);
    m.DataFolder = dir.path().toStdString();
    std::filesystem::create_directories(m.DataFolder + "/SystemData");
    std::ofstream(m.DataFolder + "/SystemData/Wkbn.dir") << "\"/x/\",\"\"\r\n";
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    FileDialogController f(m, prompt, files);
    f.activate();
    f.openFile();
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].dialog.folder, "/x/");
    EXPECT_EQ(files.requests[0].dialog.fileName, "ZUDIR8.dat");
    EXPECT_EQ(files.requests[0].dialog.filter, "ﾃﾞｰﾀﾌｧｲﾙ(*.dat)|*.dat|全てのﾌｧｲﾙ(*.*)|*.*");
    EXPECT_TRUE(prompt.events.empty());
    EXPECT_TRUE(std::filesystem::exists(m.DataFolder + "/SystemData/Wkbn.dir"));
    EXPECT_EQ(m.KanbenInputOrigin, 1);
    // the pond chain alone refuses to go on without a file
    EXPECT_EQ(f.next(), Route::next("Gkanshurui"));
}

TEST(FileDialogController, SimplifiedMethodFromTheLevelTableScreen)
{
    Model m;
    Chain(m, kChainKanben);
    m.ReturnContext = kFromLevelTable;
    m.PondType(1, 1) = 6;
    m.RainHours(1, 1) = 2.5f;
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    FileDialogController f(m, prompt, files);
    f.load();
    f.activate();
    EXPECT_EQ(m.KanbenInputOrigin, 2);
    EXPECT_EQ(m.KanbenSite, kKanbenOnSite);
    EXPECT_FLOAT_EQ(m.KanbenDuration, 150);
    EXPECT_EQ(f.focus(), "Command7");
    EXPECT_EQ(f.menu(), Route::to("hfv"));
}

TEST(FileDialogForm, WiringAndLayoutInEachChain)
{
    struct State {
        int16_t kind;
        int16_t mode;
        const char* frame;
    };
    const State states[] = {{kChainPond, kProductLateral, "Frame21"},
                            {kChainKanben, kProductNetwork, "Frame22"},
                            {kChainRit, kProductNetwork, "Frame5"},
                            {kChainSinto, kProductNetwork, ""}};
    for (const State& s : states) {
        ScreenHarness h;
        Chain(h.m, s.kind, s.mode);
        h.m.DataFileName = "/d/p.dat";
        ScriptedFileChooser files;
        std::vector<Route> left;
        FileDialogForm form(h.m, h.prompt, files, ScreenExit([&](const Route& r) { left.push_back(r); }));
        h.open(form);
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << s.kind;
        for (const char* frame : {"Frame5", "Frame21", "Frame22"})
            EXPECT_EQ(h.shown(frame), std::string(frame) == s.frame) << s.kind << frame;
        h.type("Text4", QStringLiteral("題名"));
        EXPECT_EQ(ChainTitle(h.m, s.kind), "題名");
        // Leaving the title (here backwards, to the input buttons) goes on to the office name, also
        // on the second mode's pond screen, which first put the focus on "次へ".
        h.pressKey(Qt::Key_Backtab, {}, Qt::ShiftModifier);
        h.settle();
        EXPECT_EQ(h.focused(), "Text5") << s.kind;
        if (s.kind == kChainRit) {
            h.click("Option14");
            EXPECT_FLOAT_EQ(h.m.RitPlotting, 2);
        }
        if (s.kind == kChainKanben) {
            h.click("Option1");
            EXPECT_EQ(h.m.KanbenStd, 1);
        }
        h.click("Command21");
        ASSERT_EQ(left.size(), 1u) << s.kind;
    }
}

// Leaving the title box, however the user leaves it, takes the focus on to the office name: on the
// second mode's pond screen too, which puts the focus on "次へ" when it opens and must not pull it
// back there on a later refresh.
TEST(FileDialogForm, LeavingTheTitleGoesOnToTheOfficeName)
{
    enum class Way { Tab, BackTab, Click };
    struct Case {
        const char* what;
        int16_t kind, mode;
        Way way;
    };
    const Case cases[] = {
        {"second mode's pond, Tab", kChainPond, kProductLateral, Way::Tab},
        {"second mode's pond, Shift+Tab", kChainPond, kProductLateral, Way::BackTab},
        {"second mode's pond, click on an option", kChainPond, kProductLateral, Way::Click},
        {"simplified method, click on an option", kChainKanben, kProductNetwork, Way::Click},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ScreenHarness h;
        Chain(h.m, k.kind, k.mode);
        h.m.DataFileName = "/d/p.dat";
        ScriptedFileChooser files;
        FileDialogForm form(h.m, h.prompt, files, ScreenExit());
        h.open(form);
        h.type("Text4", QStringLiteral("題名"));
        ASSERT_EQ(h.focused(), "Text4");
        switch (k.way) {
        case Way::Tab: h.leave(); break;
        case Way::BackTab: h.pressKey(Qt::Key_Backtab, {}, Qt::ShiftModifier); break;
        case Way::Click: h.click(k.kind == kChainPond ? "Option15" : "Option6"); break;
        }
        h.settle();
        EXPECT_EQ(h.focused(), "Text5");
        // what is typed there stays there
        h.pressKey(Qt::Key_unknown, QStringLiteral("所"));
        EXPECT_EQ(h.text("Text5"), "所");
        EXPECT_EQ(ChainTitle(h.m, k.kind), "題名");
    }
}

}  // namespace
}  // namespace kelvo::gui
