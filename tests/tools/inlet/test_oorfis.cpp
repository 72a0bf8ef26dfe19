// The inlet-section screen without widgets: its load in both contexts (the settings file, the
// sheet's values kept), the fields' rules, the shape, the calculation on activation with its
// display, the buttons by context and print choice, and the ways out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "chains/screennames.h"
#include "core/files/toolblocks.h"
#include "core/model/model.h"
#include "core/seams/prompt.h"
#include "tests/files/model_fixture.h"
#include "tools/inlet/oorfis.h"

namespace kelvo::gui {
namespace {

// Drives the inlet screen as an object, without a window. The fixture owns the model, a scripted
// prompt and a counting preview, which its screens go on using, so it must outlive them. A test
// picks the context with fromMenu or fromSheet, sets inputs or writes a settings file, and calls
// load before activated, calculate or a way out. Results are read from the model as well as from
// the screen's state(). Screens made from one fixture share its model, which is how a second use
// is tried.
struct InletFixture {
    fixture::TempFolder folder;
    Model m;
    ScriptedPrompt prompt;
    int previews = 0;
    int16_t previewJob = 0, previewSkip = 0;

    InletFixture()
    {
        m.DataFolder = folder / "data";
        // An output stream creates no folders, so without this one writeSettings would silently
        // write nothing.
        std::filesystem::create_directories(m.DataFolder + "/SystemData");
        m.GuidelineInfiltration = kGuidelineSimpleSheet;
    }
    Oorfis screen()
    {
        return Oorfis(m, prompt, [this](const ReportJob& job) {
            // The job kind and the skip flag are copied while the preview runs, because the flag
            // is back at 0 once leaveMain returns and could not be checked afterwards.
            TakeReportJob(m, job);
            ++previews;
            previewJob = m.PrintJobKind;
            previewSkip = m.SkipToolPrint;
        });
    }
    void fromMenu()
    {
        m.ReturnContext = 0;
        m.JobKind = kJobInletTool;
        m.PrintJobKind = kPrintJobInlet;
    }
    void fromSheet()
    {
        m.ReturnContext = kReturnFromInletTool;
        m.JobKind = 14;
        m.PrintJobKind = 1;
        // The screen takes this text as its own caption in the sheet context; from the menu it
        // shows a fixed one.
        m.InputCaption = "厳密解法データ入力 [池1]";
    }
    // The worked inputs: HHL 10, HL 8, Qc 1, C1 0.6, a rectangle 1:1.
    void worked()
    {
        m.InletHHL = 10, m.InletHL = 8, m.InletQc = 1, m.InletC1 = 0.6;
        m.InletSectionShape = 1, m.InletAlpha = 1, m.InletBeta = 1;
    }
    std::string settingsPath() const { return ToolSettingsPath(m, ToolFile::Orifis); }
    // Binary mode here and in settings() keeps CR LF as it stands, so the text compared is the
    // same on every platform.
    void writeSettings(const std::string& text) const { std::ofstream(settingsPath(), std::ios::binary) << text; }
    std::string settings() const
    {
        std::ifstream in(settingsPath(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<std::string> messages() const { return prompt.texts(ScriptedPrompt::Kind::Message); }
};

// Stores `v` through the field as an accepted value does; the refusal instead when there is one.
std::optional<std::string> Store(const FieldRows& rows, const std::string& name, double v,
                                 NumericRule::Occasion when = NumericRule::Occasion::Enter)
{
    // EXPECT_NE does not end the function, so the null check below is what keeps a wrong field
    // name from crashing the run.
    const FieldRow* row = FindField(rows, name);
    EXPECT_NE(row, nullptr) << name;
    if (!row) return std::nullopt;
    // A refusal returns before anything is stored, so the model keeps its former value.
    if (auto refused = row->rule.refusal(v, when)) return refused;
    row->cell.set(row->rule.toStorage(v));
    // The field's leaving action runs after the store, because it may calculate from the value
    // just typed.
    if (when == NumericRule::Occasion::Leave && row->left) row->left();
    return std::nullopt;
}

TEST(Oorfis, FirstUseFromTheMenuGivesARectangleOneToOneAndCalculatesNothing)
{
    InletFixture f;
    f.fromMenu();
    Oorfis s = f.screen();
    s.load();
    EXPECT_EQ(s.caption(), "呑口（オリフィス）断面計算");
    EXPECT_EQ(f.m.InletC1, 0.6);
    EXPECT_EQ(f.m.InletSectionShape, 1);
    EXPECT_EQ(f.m.InletAlpha, 1);
    EXPECT_EQ(f.m.InletBeta, 1);
    EXPECT_TRUE(s.state().checked("Option1"));
    EXPECT_EQ(s.state().text("Label4"), "縦(m)");
    s.activated();
    // C1, shape and ratio have their defaults, but HHL, HL and Qc are still 0. That counts as
    // incomplete, which ends quietly: no message, and labels left empty.
    EXPECT_EQ(s.calculate(), InletEnd::Incomplete);
    EXPECT_TRUE(f.messages().empty());
    EXPECT_EQ(f.m.ToolCalcFresh, 0);
    for (const char* label : {kInletAreaLabel, kInletWidthLabel, kInletHeightLabel}) EXPECT_EQ(s.state().text(label), "");
}

TEST(Oorfis, FromASheetTheSettingsFileFillsOnlyTheInputsStillZero)
{
    InletFixture f;
    f.fromSheet();
    // The order in the file is shape, alpha, beta, Qc, C1, HL, HHL. Every value here differs from
    // what the sheet hands over below, so an input wrongly overwritten would show; alpha and beta
    // are still 0 and become 2 and 3.
    f.writeSettings("2,2,3,9,0.9,1,50\r\n");
    // what the sheet handed over: a rectangular first facility, its ratio not given
    f.m.InletHHL = 12, f.m.InletHL = 10, f.m.InletQc = 0.5, f.m.InletC1 = 0.7, f.m.InletSectionShape = 1;
    Oorfis s = f.screen();
    s.load();
    EXPECT_EQ(s.caption(), "厳密解法データ入力 [池1]");
    EXPECT_EQ(f.m.InletHHL, 12);
    EXPECT_EQ(f.m.InletHL, 10);
    EXPECT_EQ(f.m.InletQc, 0.5);
    EXPECT_EQ(f.m.InletC1, 0.7);
    EXPECT_EQ(f.m.InletSectionShape, 1);
    EXPECT_EQ(f.m.InletAlpha, 2);
    EXPECT_EQ(f.m.InletBeta, 3);
}

TEST(Oorfis, FromTheMenuIncompleteInputsTakeTheWholeSettingsFileAndCompleteOnesNone)
{
    InletFixture f;
    f.fromMenu();
    f.writeSettings("2,2,3,9,0.9,1,50\r\n");
    // HHL alone does not make the inputs complete, since Qc is still 0. The file then replaces
    // even the 12 by its 50, so that no mixture of old and stored inputs arises.
    f.m.InletHHL = 12;
    {
        Oorfis s = f.screen();
        s.load();
    }
    EXPECT_EQ(f.m.InletSectionShape, 2);
    EXPECT_EQ(f.m.InletHHL, 50);
    EXPECT_EQ(f.m.InletQc, 9);
    InletFixture g;
    g.fromMenu();
    g.writeSettings("2,2,3,9,0.9,1,50\r\n");
    g.worked();
    Oorfis t = g.screen();
    t.load();
    EXPECT_EQ(g.m.InletHHL, 10);
    EXPECT_EQ(g.m.InletSectionShape, 1);
}

TEST(Oorfis, ActivationShowsTheSectionOfTheInputs)
{
    InletFixture f;
    f.fromMenu();
    f.worked();
    Oorfis s = f.screen();
    s.load();
    s.activated();
    EXPECT_EQ(s.state().text(kInletAreaLabel), "  0.285");
    EXPECT_EQ(s.state().text(kInletHeightLabel), "  0.534");
    EXPECT_EQ(s.state().text(kInletWidthLabel), "  0.534");
    EXPECT_EQ(f.m.ToolCalcFresh, 1);
    EXPECT_EQ(f.m.SkipMainRefresh, 1);

    // the circle: the diameter, no width, no ratio row
    s.chooseShape(kInletCircle);
    // Choosing a shape drops the fresh mark but does not calculate; the circle's numbers appear
    // after the explicit calculate() below.
    EXPECT_EQ(f.m.ToolCalcFresh, 0);
    EXPECT_EQ(s.state().text("Label4"), "直径(m)");
    EXPECT_FALSE(s.state().shown("Text5"));
    EXPECT_FALSE(s.state().shown(kInletWidthLabel));
    s.calculate();
    EXPECT_EQ(s.state().text(kInletAreaLabel), "  0.288");
    EXPECT_EQ(s.state().text(kInletHeightLabel), "  0.606");
    EXPECT_EQ(f.m.InletWidth, 0);
}

TEST(Oorfis, TheShallownessStopIsToldAndLeavesNoSection)
{
    InletFixture f;
    f.fromMenu();
    f.worked();
    Oorfis s = f.screen();
    s.load();
    s.activated();
    // Written straight into the model, past the field rules, after a good section has been shown.
    // The empty labels below therefore prove that the stop clears what stood there.
    f.m.InletHHL = 1.0;
    f.m.InletHL = 0.8;
    EXPECT_EQ(s.calculate(), InletEnd::Shallow);
    EXPECT_EQ(f.prompt.texts(ScriptedPrompt::Kind::Beep).size(), 1u);
    EXPECT_EQ(f.messages(), std::vector<std::string>{"湛水深(0.2m)が浅いため計算できません\r\n呑口の高さは､0.4m以下です。"});
    EXPECT_EQ(s.state().text(kInletAreaLabel), "");
    EXPECT_EQ(s.state().text(kInletHeightLabel), "");
    EXPECT_EQ(f.m.InletHeight, 0);
    EXPECT_FALSE(s.printable());
}

struct FieldCase {
    const char* name;
    const char* field;
    double value;
    NumericRule::Occasion when;
    const char* refusal;  // nullptr: accepted
};

class OorfisFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(OorfisFields, AcceptOrRefuseWithTheirMessage)
{
    const FieldCase& c = GetParam();
    InletFixture f;
    f.fromMenu();
    f.worked();
    Oorfis s = f.screen();
    s.load();
    // The worked inputs are loaded first because HL is judged against the current HHL: with HHL
    // 10, an HL of 10 is refused and 0 is accepted.
    const std::optional<std::string> refused = Store(s.fields(), c.field, c.value, c.when);
    if (c.refusal)
        EXPECT_EQ(refused, std::optional<std::string>(c.refusal));
    else
        EXPECT_EQ(refused, std::nullopt);
}

constexpr auto kEnter = NumericRule::Occasion::Enter;
constexpr auto kLeave = NumericRule::Occasion::Leave;

// The boxes are stricter than the calculation, which accepts a C1 far above 1. For the ratios, the
// accepted 1.5, 0.25, 12.5 and 1000 need at most four characters, the decimal point included;
// 0.125 and 10000 need five.
INSTANTIATE_TEST_SUITE_P(
    Rules, OorfisFields,
    ::testing::Values(FieldCase{"HHLZero", "Text1", 0, kEnter, "0＜HHL＜10000の数値を入力のこと"},
                      FieldCase{"HHLAtLimit", "Text1", 10000, kEnter, "0＜HHL＜10000の数値を入力のこと"},
                      FieldCase{"HHL", "Text1", 12.5, kEnter, nullptr},
                      FieldCase{"HLEqualsHHL", "Text2", 10, kEnter, "0≦HL＜HHLの数値を入力のこと"},
                      FieldCase{"HLNegative", "Text2", -0.1, kLeave, "0≦HL＜HHLの数値を入力のこと"},
                      FieldCase{"HLZero", "Text2", 0, kEnter, nullptr},
                      FieldCase{"QcAtLimit", "Text3", 10000, kEnter, "0＜Qc＜10000の数値を入力のこと"},
                      FieldCase{"QcJustBelow", "Text3", 9999.9999, kLeave, nullptr},
                      // one range for C1, on Enter and on leaving
                      FieldCase{"C1OneEnter", "Text4", 1, kEnter, "0＜C1＜1の数値を入力のこと"},
                      FieldCase{"C1OneLeave", "Text4", 1, kLeave, "0＜C1＜1の数値を入力のこと"},
                      FieldCase{"C1Zero", "Text4", 0, kLeave, "0＜C1＜1の数値を入力のこと"},
                      FieldCase{"C1Bellmouth", "Text4", 0.85, kEnter, nullptr},
                      FieldCase{"Ratio1", "Text5", 1, kEnter, nullptr},
                      FieldCase{"Ratio1p5", "Text5", 1.5, kEnter, nullptr},
                      FieldCase{"Ratio0p25", "Text6", 0.25, kEnter, nullptr},
                      FieldCase{"Ratio12p5", "Text6", 12.5, kLeave, nullptr},
                      FieldCase{"Ratio1000", "Text5", 1000, kLeave, nullptr},
                      FieldCase{"Ratio0p125", "Text5", 0.125, kEnter, "縦比率は\r\n4桁迄の正の数値を入力のこと"},
                      FieldCase{"Ratio10000", "Text6", 10000, kEnter, "横比率は\r\n4桁迄の正の数値を入力のこと"},
                      FieldCase{"Ratio1em5", "Text6", 1e-5, kLeave, "横比率は\r\n4桁迄の正の数値を入力のこと"},
                      FieldCase{"RatioZero", "Text5", 0, kLeave, "縦比率は\r\n4桁迄の正の数値を入力のこと"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OorfisFields, FromASheetHHLTakesAnyLevelASheetTakes)
{
    InletFixture f;
    f.fromSheet();
    Oorfis s = f.screen();
    s.load();
    const FieldRows rows = s.fields();
    // A sheet's level may be zero or negative, unlike the menu's HHL, and both ends of the range
    // belong to it. 10000 comes last so that the refusals below can be seen to leave it in place.
    for (double level : {0.0, -10000.0, 10000.0}) EXPECT_EQ(Store(rows, "Text1", level), std::nullopt) << level;
    EXPECT_EQ(f.m.InletHHL, 10000);
    for (double level : {10000.001, -10000.001, 3.4e38})
        EXPECT_EQ(Store(rows, "Text1", level), kInletSheetHHLMessage) << level;
    EXPECT_EQ(f.m.InletHHL, 10000);
}

TEST(OorfisFields, ShowTheirValuesInTheirBoxes)
{
    InletFixture f;
    Oorfis s = f.screen();
    // The display rules work without load(), as they depend on the value passed in and not on the
    // model.
    const FieldRows rows = s.fields();
    EXPECT_EQ(FindField(rows, "Text1")->rule.display(12.5), "   12.5000");
    EXPECT_EQ(FindField(rows, "Text5")->rule.display(12.5), "  12.50");
    EXPECT_EQ(FindField(rows, "Text6")->rule.display(1), "   1.00");
    // the page boxes take no number beyond their 16-bit values
    const FieldRows pages = s.panel().fields();
    for (const char* box : {"Text7", "Text8"})
        EXPECT_TRUE(FindField(pages, box)->rule.unheld(40000, NumericRule::Occasion::Enter).has_value()) << box;
}

TEST(OorfisFields, LeavingTheWidthShareCalculatesAndAChangedInputMakesTheResultStale)
{
    InletFixture f;
    f.fromMenu();
    f.worked();
    Oorfis s = f.screen();
    s.load();
    const FieldRows rows = s.fields();
    // No activation has run, so the section comes from the leaving action of this box alone. Alpha
    // 1 and beta 2 give a height of 0.373 and a width of 0.747.
    EXPECT_EQ(Store(rows, "Text6", 2, kLeave), std::nullopt);
    EXPECT_EQ(f.m.InletHeight, 0.373);
    EXPECT_EQ(f.m.InletWidth, 0.747);
    EXPECT_TRUE(s.fresh());
    // the same value stored again changes nothing; another makes the shown section stale
    Store(rows, "Text1", 10, kLeave);
    EXPECT_TRUE(s.fresh());
    // Leaving this box does not calculate, unlike the width share; the section stays stale until
    // something asks for it.
    Store(rows, "Text1", 11, kLeave);
    EXPECT_FALSE(s.fresh());
}

// One row of the button table. An empty caption belongs to a hidden button and is not compared.
struct ButtonCase {
    const char* name;
    bool sheet;
    int16_t print, scale;
    bool backShown;
    const char* back;
    bool mainShown;
    const char* main;
};

class OorfisButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(OorfisButtons, FollowTheContextAndThePrintChoice)
{
    const ButtonCase& c = GetParam();
    InletFixture f;
    c.sheet ? f.fromSheet() : f.fromMenu();
    f.m.PreviewScale = c.scale;
    Oorfis s = f.screen();
    s.load();
    s.panel().chooseResultPrint(c.print);
    // The captions depend on the print choice and the preview scale together, so the buttons are
    // set again after the choice is made.
    s.applyButtons();
    EXPECT_EQ(s.state().shown(kInletBackButton), c.backShown);
    if (c.backShown) {
        EXPECT_EQ(s.state().text(kInletBackButton), c.back);
    }
    EXPECT_EQ(s.state().shown(kInletMainButton), c.mainShown);
    if (c.mainShown) {
        EXPECT_EQ(s.state().text(kInletMainButton), c.main);
    }
}

// Two buttons are needed where printing opens the large preview: one prints, the other leaves. In
// the remaining rows a single button leaves, the back button for a sheet without printing and the
// main one otherwise.
INSTANTIATE_TEST_SUITE_P(Table, OorfisButtons,
                         ::testing::Values(ButtonCase{"SheetPrintLarge", true, 1, 1, true, "戻る", true, "印刷"},
                                           ButtonCase{"SheetPrintSmall", true, 1, 2, false, "", true, "戻る"},
                                           ButtonCase{"SheetNoPrint", true, 2, 1, true, "戻る", false, ""},
                                           ButtonCase{"MenuPrintLarge", false, 1, 1, true, "ﾒﾆｭｰ", true, "印刷"},
                                           ButtonCase{"MenuPrintSmall", false, 1, 2, false, "", true, "ﾒﾆｭｰ"},
                                           ButtonCase{"MenuNoPrint", false, 2, 1, false, "", true, "ﾒﾆｭｰ"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OorfisExits, FromASheetThePrintPreviewsThenGoesBackToTheSheetWithTheSettingsWritten)
{
    InletFixture f;
    f.fromSheet();
    f.worked();
    f.m.PreviewScale = kPreviewScaleWindow;
    Oorfis s = f.screen();
    s.load();
    s.activated();
    EXPECT_EQ(s.leaveMain(), std::optional<Route>(Route::to(kOutletSheetScreen)));
    EXPECT_EQ(f.previews, 1);
    EXPECT_EQ(f.previewJob, kPrintJobInlet);
    // The sheet's own print job, set to 1 by fromSheet, is put aside before the inlet job takes
    // its place.
    EXPECT_EQ(f.m.PrintJobKindSaved, 1);
    // Same field order as when the file is read: shape, alpha, beta, Qc, C1, HL, HHL.
    EXPECT_EQ(f.settings(), "1,1,1,1,0.6,8,10\r\n");
    EXPECT_EQ(f.m.ReturnContext, kReturnFromInletTool);  // the sheet clears it
}

TEST(OorfisExits, AnInputChangedSinceTheLastCalculationIsCalculatedBeforeTheSheetSeesIt)
{
    InletFixture f;
    f.fromSheet();
    f.worked();
    Oorfis s = f.screen();
    s.load();
    s.activated();
    Store(s.fields(), "Text4", 0.9, kLeave);  // C1 changed, not recalculated
    EXPECT_EQ(s.leaveBack(), Route::to(kOutletSheetScreen));
    // The copy takes just the tool's part of the model, and calculating in it leaves the screen's
    // result alone. With C1 0.9 the side comes to about 0.434; the comparison with 0.534 rules out
    // the section from before the change.
    InletTool expected = f.m;
    InletCalculate(expected);
    EXPECT_EQ(f.m.InletHeight, expected.InletHeight);
    EXPECT_LT(f.m.InletHeight, 0.534);
    EXPECT_FALSE(std::filesystem::exists(f.settingsPath()));  // "戻る" writes nothing
}

TEST(OorfisExits, FromTheMenuTheLargePreviewKeepsTheScreenAndTheSmallOneLeaves)
{
    InletFixture f;
    f.fromMenu();
    f.worked();
    f.m.PreviewScale = kPreviewScaleWindow;
    Oorfis s = f.screen();
    s.load();
    s.activated();
    EXPECT_EQ(s.leaveMain(), std::nullopt);
    EXPECT_EQ(f.previews, 1);
    // The skip flag is raised for the duration of the preview and lowered again before leaveMain
    // returns, so it cannot affect a later print.
    EXPECT_EQ(f.previewSkip, 1);
    EXPECT_EQ(f.m.SkipToolPrint, 0);
    f.m.PreviewScale = kPreviewScaleSmall;
    EXPECT_EQ(s.leaveMain(), std::optional<Route>(Route::done()));
    // Still 1: with the small scale this way out opens no preview of its own.
    EXPECT_EQ(f.previews, 1);
    EXPECT_EQ(s.leaveBack(), Route::menu());
}

TEST(OorfisExits, NoSectionIsPrintedAfterAStop)
{
    InletFixture f;
    f.fromSheet();
    f.worked();
    // These inputs are complete but too shallow, so activation ends without a section. Leaving
    // must still work, and the preview is passed over.
    f.m.InletHHL = 1.0, f.m.InletHL = 0.8;
    f.m.PreviewScale = kPreviewScaleWindow;
    Oorfis s = f.screen();
    s.load();
    s.activated();
    EXPECT_EQ(s.leaveMain(), std::optional<Route>(Route::to(kOutletSheetScreen)));
    EXPECT_EQ(f.previews, 0);
}

TEST(OorfisExits, GoBackToTheSheetThePondChainChooses)
{
    InletFixture f;
    fixture::OneStageOfPonds(f.m, 1);
    f.m.CurStage = 1, f.m.CurPond = 1;
    f.m.GuidelineInfiltration = 1;
    // The guideline is looked at first: with 1 the simple sheet is chosen before any pond kind has
    // been set. With 2, the kind of the pond at CurStage and CurPond decides.
    EXPECT_EQ(InletReturnSheet(f.m), kOutletSheetScreen);
    f.m.GuidelineInfiltration = 2;
    f.m.PondKind(1, 1) = kPondKindSingle;
    EXPECT_EQ(InletReturnSheet(f.m), kOutletInfilSheetScreen);
    f.m.PondKind(1, 1) = 2;
    EXPECT_EQ(InletReturnSheet(f.m), kTankRegulatingSheetScreen);
}

TEST(Oorfis, ASecondUseStartsStaleAndShowsNoEarlierSection)
{
    InletFixture f;
    f.fromMenu();
    f.worked();
    {
        Oorfis first = f.screen();
        first.load();
        first.activated();
        ASSERT_TRUE(first.fresh());
    }
    Oorfis second = f.screen();
    second.load();
    // The model still carries the first screen's section and fresh mark, so load() has to drop the
    // mark; otherwise the old section would pass for a result of this use.
    EXPECT_FALSE(second.fresh());
    EXPECT_EQ(second.state().text(kInletHeightLabel), "");
    // inputs made incomplete meanwhile: the earlier section is gone
    f.m.InletQc = 0;
    // Activation calculates again, finds the inputs incomplete and sets the stored section to 0,
    // so nothing old can be handed on.
    second.activated();
    EXPECT_EQ(f.m.InletHeight, 0);
}

}  // namespace
}  // namespace kelvo::gui
