// The pond chain's start screen's controller: the standards it shows for stored and new data, the
// buttons' rules on the user's clicks, file open and new input, and where "次へ" leads.
#include "app/chain/zinput.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/files/newinput.h"
#include "core/files/optionfile.h"
#include "core/files/projectwrite.h"
#include "core/model/modelalloc.h"
#include "tests/app/chain/zinput_fixture.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

using zinputtest::PondChain;

// One row is the stored data, the configured defaults and what the opened screen must then show.
// For runoff and formula the button is the value plus one, so method 1 selects button 2. Discharge
// comes from two flags: neither set gives 1, the orifice rule 2, the Mie formula 3, and both 0.
struct OpenCase {
    const char* name;
    int16_t chosen, orifice, mie, runoff, formula;  // the data as stored
    int16_t orificeDefault, mieDefault, runoffDefault, formulaDefault;
    int discharge, runoffButton, formulaButton;     // buttons selected (0 none)
    // Checked beside the button, because the opening may write the model as well as the screen; it
    // must equal the stored method unless a default was taken.
    int16_t runoffAfter;
};

// Each row runs as its own test with a new model, so a default applied in one cannot reach the
// next.
class ZInputOpening : public ::testing::TestWithParam<OpenCase> {};

TEST_P(ZInputOpening, DefaultsFillOnlyDataNeverChosen)
{
    const OpenCase& c = GetParam();
    Model m;
    PondChain(m);
    // At 0 the defaults replace the stored standards; at 1 a stored 0 counts as a choice. The
    // formula has its own unset value, -1, which takes the default even when this flag is 1: the
    // last row turns -1 into default 2, button 3.
    m.StandardsChosen = c.chosen;
    m.OrificeRaiseRule = c.orifice;
    m.MieFlowFormula = c.mie;
    m.RunoffMethod = c.runoff;
    m.FormulaForm = c.formula;
    m.OrificeRaiseRuleDefault = c.orificeDefault;
    m.MieFlowFormulaDefault = c.mieDefault;
    m.RunoffMethodDefault = c.runoffDefault;
    m.FormulaFormDefault = c.formulaDefault;
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    ZInputController z(m, prompt, files);
    z.activate();
    EXPECT_EQ(z.selected(ZGroup::Discharge), c.discharge);
    EXPECT_EQ(z.selected(ZGroup::Runoff), c.runoffButton);
    EXPECT_EQ(z.selected(ZGroup::Formula), c.formulaButton);
    EXPECT_EQ(m.RunoffMethod, c.runoffAfter);
    // The opening itself marks the standards as chosen, so a later opening reads them as stored
    // data and does not apply the defaults again.
    EXPECT_EQ(m.StandardsChosen, 1);
    EXPECT_EQ(z.focus(), "Command21");
}

INSTANTIATE_TEST_SUITE_P(
    States, ZInputOpening,
    ::testing::Values(
        // new data takes the settings: the city rule and the triangular unit hydrograph
        OpenCase{"NewDataTakesDefaults", 0, 0, 0, 0, -1, 1, 0, 1, 1, 2, 2, 2, 1},
        // a stored "一般基準" and rational formula stay, whatever the defaults
        OpenCase{"StoredZeroStays", 1, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 1, 0},
        // a stored Mie pond with the modified RRL method keeps it (no rule runs on opening)
        OpenCase{"MieWithModifiedRrlKept", 1, 0, 1, 2, 2, 0, 0, 1, 0, 3, 3, 3, 2},
        // both rules set: no discharge button; -1 takes the formula default
        OpenCase{"BothRulesSelectNone", 1, 1, 1, 0, -1, 0, 0, 0, 2, 0, 1, 3, 0}),
    NameCases<OpenCase>([](const OpenCase& c) { return std::string(c.name); }));

// Every row stores the same guideline choice and varies one condition against the first row, so a
// difference in the expected columns comes from that condition.
TEST(ZInputController, GreyingBySecondModeStageAndRouting)
{
    struct Case {
        const char* name;
        int16_t productMode;
        float stages;
        int16_t routing;
        // The expected selections, 2 being the "not considered" side of the river group. Guideline
        // falls from the stored 2 to 1 under table routing and in the second mode.
        int guideline, river, peakCut;
        bool riverEnabled, formulaEnabled, officeShown;
        const char* label;
    };
    const Case cases[] = {
        {"first mode, last stage", kProductNetwork, 1, kRoutingDirect, 2, 2, 2, true, true, true, "全体のタイトル"},
        {"table routing", kProductNetwork, 1, kRoutingTable, 1, 2, 2, true, true, true, "全体のタイトル"},
        {"second mode", kProductLateral, 1, kRoutingDirect, 1, 2, 2, false, true, true, "全体のタイトル"},
        {"not the last stage", kProductNetwork, 2, kRoutingDirect, 2, 2, 2, false, false, false, "個々の流域(池)名"},
    };
    for (const Case& c : cases) {
        Model m;
        PondChain(m, c.stages);
        m.ProductMode = c.productMode;
        m.RoutingOption = c.routing;
        // Stored as 2 before activate(), so a 1 shown afterwards proves that the opening replaced
        // the choice and did not merely find it.
        m.GuidelineInfiltration = 2;
        ScriptedPrompt prompt;
        ScriptedFileChooser files;
        ZInputController z(m, prompt, files);
        z.activate();
        EXPECT_EQ(z.selected(ZGroup::Guideline), c.guideline) << c.name;
        EXPECT_EQ(z.selected(ZGroup::River), c.river) << c.name;
        EXPECT_EQ(z.selected(ZGroup::PeakCut), c.peakCut) << c.name;
        EXPECT_EQ(z.enabled("Option1"), c.riverEnabled) << c.name;
        EXPECT_EQ(z.enabled("Option13"), c.formulaEnabled) << c.name;
        EXPECT_EQ(z.officeShown(), c.officeShown) << c.name;
        EXPECT_EQ(z.titleLabel(), c.label) << c.name;
        // The river formulas and the peak cut storage formulas have their own frames. With River
        // and PeakCut both at 2 neither applies, so both frames stay hidden in every row.
        EXPECT_FALSE(z.frame14Shown()) << c.name;
        EXPECT_FALSE(z.frame10Shown()) << c.name;
    }
}

// One controller takes all the clicks, and each step starts from the state the previous one left,
// so the steps cannot be reordered without new expectations.
TEST(ZInputController, ClicksRunTheButtonsRules)
{
    Model m;
    PondChain(m);
    m.StandardsChosen = 1;
    // The start state is picked so that the Mie click has something to change: a river formula
    // other than Mie's and a runoff method other than the rational one.
    m.RiverConditions = kRiverConditionsOn;
    m.RiverHeadFormula = kRiverHeadSubmergedOrifice;
    m.RunoffMethod = kRunoffModifiedRrl;
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    ZInputController z(m, prompt, files);
    z.activate();
    // The river formula frame must be showing first, or finding it hidden after "考慮しない" would
    // prove nothing.
    ASSERT_TRUE(z.frame14Shown());

    // the Mie flow formula: river formula 3, only its button enabled, the rational formula
    z.click(ZGroup::Discharge, kDischargeMie);
    EXPECT_EQ(m.MieFlowFormula, 1);
    EXPECT_EQ(m.RiverHeadFormula, kRiverHeadMie);
    EXPECT_EQ(z.selected(ZGroup::RiverHead), 3);
    EXPECT_TRUE(z.enabled("Option8"));
    EXPECT_FALSE(z.enabled("Option10"));
    EXPECT_FALSE(z.enabled("Option14"));
    // A click enforces the rational formula where the opening does not: stored Mie data with the
    // modified RRL method is shown unchanged until the user clicks.
    EXPECT_EQ(m.RunoffMethod, kRunoffRational);
    EXPECT_EQ(z.selected(ZGroup::Runoff), 1);
    // back to "一般基準": a river formula of 3 becomes 2
    z.click(ZGroup::Discharge, kDischargeGeneral);
    EXPECT_EQ(m.MieFlowFormula, 0);
    EXPECT_EQ(m.RiverHeadFormula, kRiverHeadSubmergedOrifice);
    EXPECT_FALSE(z.enabled("Option8"));
    // "考慮しない" hides the river formulas; Kumamoto peak cut takes the storage default
    z.click(ZGroup::River, 2);
    EXPECT_EQ(m.RiverHeadFormula, kRiverHeadNone);
    EXPECT_FALSE(z.frame14Shown());
    // Set after activate() and just before the click, so the 1 found in PeakCutStorageFormula can
    // come from the click's rule and not from the opening.
    m.PeakCutStorageFormulaDefault = 1;
    z.click(ZGroup::PeakCut, 1);
    EXPECT_EQ(m.PeakCutStorageFormula, 1);
    EXPECT_EQ(z.selected(ZGroup::PeakStorage), 1);
    EXPECT_TRUE(z.frame10Shown());
    // Turning the peak cut off resets the storage formula to 0, so no choice from a hidden frame
    // stays in the model.
    z.click(ZGroup::PeakCut, 2);
    EXPECT_EQ(m.PeakCutStorageFormula, 0);

    // the guideline under table routing is refused on release
    m.RoutingOption = kRoutingTable;
    // Selecting 1 first makes the next click a real change to 2. The clicks do not refuse
    // anything; guidelineReleased() stands for the mouse release, and it puts the choice back to 1
    // with the message.
    z.click(ZGroup::Guideline, 1);
    z.click(ZGroup::Guideline, 2);
    z.guidelineReleased();
    EXPECT_EQ(m.GuidelineInfiltration, kGuidelineSimpleSheet);
    EXPECT_EQ(z.selected(ZGroup::Guideline), 1);
    // Exactly one message: the clicks say nothing, and putting the button back does not trigger a
    // second refusal.
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{kGuidelineRefused});
}

// What the user changes on the start screen marks the entered data unsaved (EntryUnsaved); its
// opening and a click on the option already chosen do not.
TEST(ZInputController, EveryChangeMarksTheEnteredDataUnsaved)
{
    Model m;
    PondChain(m);
    m.StandardsChosen = 1;
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    ZInputController z(m, prompt, files);
    // Opening fills in standards and selects buttons through the same model fields a click writes,
    // so it must be told apart from an edit, or merely looking at a pond would lead to a save
    // question.
    z.activate();
    EXPECT_EQ(m.EntryUnsaved, 0) << "opening";
    struct Case {
        const char* name;
        std::function<void()> act;
        bool marks;
    };
    // The rows share one controller and run in order. Their lambdas capture by reference, so the
    // first row reads the selected button when it runs, not when the table is built.
    const Case cases[] = {
        {"the option already chosen", [&] { z.click(ZGroup::Discharge, z.selected(ZGroup::Discharge)); }, false},
        {"the file dialog cancelled", [&] { z.openFile(); }, false},
        {"another standard", [&] { z.click(ZGroup::Discharge, kDischargeMie); }, true},
        {"the title typed", [&] { z.titleChanged("池"); }, true},
        {"the office typed", [&] { z.officeChanged("所"); }, true},
        {"新規入力, its question answered Yes", [&] {
             // The answer is queued inside the action, so it is there for this question and no
             // earlier row can use it up.
             prompt.answers = {true};
             z.newInput();
         }, true},
    };
    for (const Case& c : cases) {
        // The mark is cleared before each row; otherwise one set by an earlier change would hide a
        // later change that fails to set it.
        m.EntryUnsaved = 0;
        c.act();
        EXPECT_EQ(m.EntryUnsaved != 0, c.marks) << c.name;
    }
}

// "新規入力" asks before it empties a pond that holds data: No leaves the pond, its marks and the
// screen as they were; Yes empties it. A pond without data is emptied without a question.
TEST(ZInputController, NewInputAsksBeforeEmptyingAPondWithData)
{
    struct Case {
        const char* name;
        bool data;
        // The scripted replies to the question; the row without data queues none, since no
        // question may come.
        std::deque<bool> answers;
        bool asked, emptied;
    };
    const Case cases[] = {
        {"data, No", true, {false}, true, false},
        {"data, Yes", true, {true}, true, true},
        {"no data", false, {}, false, true},
    };
    for (const Case& c : cases) {
        Model m;
        PondChain(m);
        if (c.data) fixture::FillDesignPond(m, 1, 1, {});
        // The name is cleared for the empty pond too, so that nothing set up by the fixture counts
        // as input.
        m.PondName(1, 1) = c.data ? "調節池" : "";
        ScriptedPrompt prompt;
        prompt.answers.assign(c.answers.begin(), c.answers.end());
        ScriptedFileChooser files;
        ZInputController z(m, prompt, files);
        z.activate();
        EXPECT_EQ(PondHoldsInput(m), c.data) << c.name;
        // Copied after activate(), so writes made by the opening are not taken for changes made by
        // newInput().
        const Model before = m;

        z.newInput();

        const std::vector<std::string> question{kZInputNewInputQuestion};
        EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Question), c.asked ? question : std::vector<std::string>{})
            << c.name;
        // Origin, unsaved mark and the screen's mark must move together: all three change on
        // emptying, and none of them after No.
        EXPECT_EQ(m.InputOrigin == kOriginNew, c.emptied) << c.name;
        EXPECT_EQ(m.EntryUnsaved != 0, c.emptied) << c.name;
        EXPECT_EQ(z.mark() == InputMark::New, c.emptied) << c.name;
        // This can fail only in the rows that empty the pond; the row answered No is covered by
        // the values compared below.
        EXPECT_FALSE(PondHoldsInput(m) && c.emptied) << c.name;
        // After No, samples from different parts of the pond are compared: its name, its area, an
        // outlet level and the title on the screen. Together they catch a pond that was emptied in
        // part before the question.
        if (!c.emptied) {
            EXPECT_EQ(m.PondName(1, 1), "調節池") << c.name;
            EXPECT_EQ(m.AreaTotal(1, 1), before.AreaTotal(1, 1)) << c.name;
            EXPECT_EQ(m.OutletSill(1, 1, 1), before.OutletSill(1, 1, 1)) << c.name;
            EXPECT_EQ(z.title(), "調節池") << c.name;
        }
    }
}

// PrintJobKind chooses the workflow, and with it the next screen and the path and origin that
// next() looks at. The main report goes on even without a path, while a tool opened from a file
// needs one.
TEST(ZInputController, NextLeadsByWorkflow)
{
    struct Case {
        int16_t kind;
        int16_t jobKind;
        std::string path;
        int16_t origin;
        int16_t runoff;
        // Separates the two kanben screens: 1 leads to Gkaninp2 and 0 to Gkanshurui.
        int16_t kanbenStd;
        // No value means that the screen stays, and then exactly one message is expected.
        std::optional<Route> route;
        float deltaT;
    };
    const Case cases[] = {
        // the triangular unit hydrograph calculates at 10 minutes
        {kPrintJobMainReport, kJobPondChain, "", 1, kRunoffTriangular, 0, Route::next("Sekkeishurui"), 10},
        {kPrintJobMainReport, kJobPondChain, "/d/p.dat", 1, kRunoffRational, 0, Route::next("Sekkeishurui"), 5},
        {kPrintJobKanben, 4, "/t/k.dat", 1, 0, 1, Route::next("Gkaninp2"), 5},
        {kPrintJobKanben, 4, "", 2, 0, 0, Route::next("Gkanshurui"), 5},
        {kPrintJobTaisa, 7, "/t/t.dat", 1, 0, 0, Route::next("Ptaisashurui"), 5},
        {kPrintJobSinto, 9, "/t/s.dat", 1, 0, 0, Route::next("Ssintoshurui"), 5},
        // a tool opened from a file without a name stays
        {kPrintJobSinto, 9, "", 1, 0, 0, std::nullopt, 5},
    };
    for (const Case& c : cases) {
        Model m;
        PondChain(m);
        m.PrintJobKind = c.kind;
        m.JobKind = c.jobKind;
        // Starting from 5 minutes shows who changes the step: the triangular row ends at 10, and
        // every other row must still hold 5.
        m.DeltaT = 5;
        m.StandardsChosen = 1;
        m.RunoffMethod = c.runoff;
        m.KanbenStd = c.kanbenStd;
        ChainFilesOf(m, c.kind)->path = c.path;
        // Origin 1 is data from a file and 2 is new input. That is why the kanben row with an
        // empty path goes on with origin 2, while the sinto row with an empty path and origin 1 is
        // stopped.
        ChainFilesOf(m, c.kind)->origin = c.origin;
        ScriptedPrompt prompt;
        ScriptedFileChooser files;
        ZInputController z(m, prompt, files);
        z.activate();
        EXPECT_EQ(z.next(), c.route) << c.kind << " " << c.path;
        EXPECT_FLOAT_EQ(m.DeltaT, c.deltaT) << c.kind;
        EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message).size(), c.route ? 0u : 1u) << c.kind;
    }
    Model m;
    PondChain(m);
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    ZInputController z(m, prompt, files);
    // Cancel is called without activate(), so it may not depend on the screen having been opened.
    // It goes back to the per-pond menu and tells the main window to skip its refresh.
    EXPECT_EQ(z.cancel(), Route::back("ZikeInKei"));
    EXPECT_EQ(m.SkipMainRefresh, 1);
}

class ZInputFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test writes to paths
        // built from an invalid folder.
        ASSERT_TRUE(dir_.isValid());
        PondChain(m);
        m.DataFolder = root() + "data";
        // Creates the data folder and SystemData in one call; the record of the last used folder
        // is written there, as the Wsin.dir check below shows.
        std::filesystem::create_directories(m.DataFolder + "/SystemData");
    }
    // Ends in a slash, so tests append file names directly and can compare it with the folder
    // stored in the model.
    std::string root() const { return dir_.path().toStdString() + "/"; }

    QTemporaryDir dir_;
    Model m;
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
};

// Both halves use one controller: the cancelled dialog must leave no trace, so whatever is seen
// after the second openFile() belongs to the junk file.
TEST_F(ZInputFiles, CancelIsSilentAndARefusedPondFileIsNotRecorded)
{
    ZInputController z(m, prompt, files);
    z.activate();
    // No answer is queued, which the scripted chooser treats as a cancelled dialog.
    z.openFile();  // cancelled
    EXPECT_TRUE(prompt.events.empty());
    EXPECT_EQ(m.InputOrigin, 1);
    EXPECT_EQ(z.mark(), InputMark::File);

    std::ofstream(root() + "junk.dat") << "\"what\",1\r\n";
    files.answers.push_back(root() + "junk.dat");
    z.openFile();
    EXPECT_FALSE(prompt.texts(ScriptedPrompt::Kind::Message).empty());
    EXPECT_EQ(m.PondFilePath(1, 1), "");
    // The caption takes the name of the chosen file even though it was refused, while the pond's
    // path stays empty. A caption is therefore no proof that a file was read.
    EXPECT_EQ(z.caption(), "厳密解法データ入力  junk.dat");
}

// The source pond's standards are the opposite of the defaults configured for the reading model,
// so defaults applied after the read would show up in both the discharge button and the runoff
// method.
TEST_F(ZInputFiles, APondFileReadIsRecordedAndItsStandardsStay)
{
    Model source;
    fixture::FillNetwork(source, root());
    // The current pond and the job kind are set before ProjectWrite, so that it writes pond (1, 1)
    // in the form the pond chain reads.
    source.CurStage = 1;
    source.CurPond = 1;
    source.JobKind = kJobPondChain;
    source.OrificeRaiseRule = 0;
    source.MieFlowFormula = 0;
    source.RunoffMethod = kRunoffRational;
    std::string path = root() + "pond.dat";
    ASSERT_TRUE(ProjectWrite(source, path, prompt).ok);

    // the pond's own network, its standards not chosen yet and their defaults otherwise
    const std::string dataFolder = m.DataFolder;
    fixture::FillNetwork(m, root());
    // Put back after FillNetwork, so that the model keeps using the data folder created in SetUp.
    m.DataFolder = dataFolder;
    m.CurStage = m.CurPond = 1;
    m.PrintJobKind = kPrintJobMainReport;
    m.JobKind = kJobPondChain;
    // Cleared so that the path found at the end must have been recorded by this read.
    m.PondFilePath(1, 1).clear();
    OptionSetZero(m);
    m.OrificeRaiseRuleDefault = 1;
    m.RunoffMethodDefault = kRunoffTriangular;
    ZInputController z(m, prompt, files);
    // The standards are not chosen at this point, so the opening first takes the defaults, the
    // orifice rule and the triangular method. The read then has to replace them with the file's
    // general standard and rational formula.
    z.activate();
    files.answers.push_back(path);
    z.openFile();
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
    EXPECT_EQ(m.PondFilePath(1, 1), path);
    EXPECT_EQ(z.title(), source.PondName(1, 1));
    EXPECT_EQ(z.selected(ZGroup::Discharge), kDischargeGeneral);
    EXPECT_EQ(m.RunoffMethod, kRunoffRational);
    // The expected version comes from the source model, so the caption must show the version of
    // the data that was read.
    EXPECT_EQ(z.frame1Caption(), "Ver" + PondVersionClass(source.DataVersion(1, 1)));
}

// The tool workflow keeps its title, folder and origin in its own fields, so PrintJobKind is set
// before the controller is built.
TEST_F(ZInputFiles, ToolFilesAndNewInput)
{
    m.PrintJobKind = kPrintJobSinto;
    m.SintoTitle = "前";
    m.JobKind = 9;
    // A file with another tool's tag in its first field: it exists and can be read, but has to be
    // refused for what it holds.
    std::ofstream(root() + "t.dat") << "\"KE-TAISA\",2.7,\"t\",\"o\",1,0,0,0\r\n";
    ZInputController z(m, prompt, files);
    z.activate();
    EXPECT_EQ(z.title(), "前");
    files.answers.push_back(root() + "t.dat");
    z.openFile();
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message),
              std::vector<std::string>{"'t.dat'は\r\n設計浸透量の計算データではありません"});
    EXPECT_EQ(z.focus(), "Command6");
    // The refusal does not undo the choice of folder: it is kept in the model and in the last
    // folder record, so the next dialog can start there.
    EXPECT_EQ(m.SintoFolder, root());
    EXPECT_TRUE(std::filesystem::exists(m.DataFolder + "/SystemData/Wsin.dir"));
    EXPECT_EQ(z.caption(), "設計浸透量の計算  t.dat");

    // New input follows a refused file here, so origin, title, mark and focus must all leave the
    // state that openFile() left behind.
    z.newInput();
    EXPECT_EQ(m.SintoInputOrigin, 2);
    EXPECT_EQ(m.SintoTitle, "");
    EXPECT_EQ(z.mark(), InputMark::New);
    EXPECT_EQ(z.focus(), "Text4");
    EXPECT_EQ(z.next(), Route::next("Ssintoshurui"));  // new input asks for no file
}

}  // namespace
}  // namespace kelvo::gui
