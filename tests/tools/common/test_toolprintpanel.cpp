// The tools' print panel's rules: the buttons each print choice leaves (every screen's rule, as a
// table of choice sequences), the page-number cascade, the page boxes' refusals and rounding, the
// two lists, the defaults without a printer-settings file and the print step's cover-date button.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tools/common/toolprintpanel.h"
#include "printframe/zpriset.h"
#include "core/model/runvalues.h"
#include "core/files/printersettings.h"
#include "tests/app/settings/settings_fixture.h"
#include "tests/files/model_fixture.h"
#include "tools/intensityformula/ikyodo2.h"
#include "tools/kanben/gatomenu.h"
#include "tools/taisa/taisaframe.h"
#include "tools/toc/tkadoya.h"

namespace kelvo::gui {
namespace {

// The order matters: list positions count from 0, so a printer position of 1 in the tests below
// means "LP-2".
const std::vector<std::string> kPrinters = {"LP-1", "LP-2"};

// The buttons as a tool screen's load leaves them before its print steps.
void FirstButtons(ScreenState& s)
{
    // These captions are the state the Synthesis rule leaves on Command20, so "前画面" in its cases
    // is this starting text and not something the panel wrote.
    s.setText("Command20", kToolButtonBack);
    s.setText("Command21", kToolButtonReturn);
    // Hidden at the start, so a case that expects Command4 shown proves that the rule itself
    // brought it up.
    s.hide("Command4");
}

// One row of the table: a rule, the way into the tool and the preview scale, then a sequence of
// choices and the buttons it must end with. A sequence is needed because a later choice has to
// undo what an earlier one did to the buttons.
struct ButtonCase {
    ToolButtonRule rule;
    bool fromRain;
    // With printing on, 1 gives Command21 the caption "印刷" and 2 gives it the caption of the way
    // out ("戻る" or "ﾒﾆｭｰ").
    int16_t previewScale;
    std::vector<int> choices;  // ResultPrintOn choices in order: 1 有, 2 無
    // What the buttons show after the last choice ("-": hidden).
    const char* command20;
    const char* command21;
    bool command4Shown;
};

class ToolPanelButtons : public ::testing::TestWithParam<ButtonCase> {};

// load() is not called here, so what the buttons show comes from FirstButtons and the sequence of
// choices alone. Both rules run on the conversion screen's control names; the rule and its two
// codes are what differ.
TEST_P(ToolPanelButtons, PrintChoiceSetsTheButtons)
{
    const ButtonCase& c = GetParam();
    Model m;
    ScreenState s;
    const bool conv = c.rule == ToolButtonRule::Conversion;
    const int16_t rainReturn = conv ? kReturnFromConvTool : kReturnFromSynthTool;
    const int16_t menuJob = conv ? kJobConvTool : kJobSynthTool;
    // Exactly one of ReturnContext and JobKind is given the tool's code and the other is 0, so a
    // case cannot match both ways in at once. From the rain screen the way out reads "戻る", from
    // the menu "ﾒﾆｭｰ".
    m.ReturnContext = c.fromRain ? rainReturn : 0;
    m.JobKind = c.fromRain ? 0 : menuJob;
    m.PreviewScale = c.previewScale;
    m.ResultPrintOn = 1;
    FirstButtons(s);
    ToolPrintPanel panel(m, s, {kConvPrintPanelNames, c.rule, rainReturn, menuJob});
    for (int choice : c.choices) panel.chooseResultPrint(choice);

    // A hidden button gives "-" whatever caption it still carries, so a leftover caption on a
    // hidden button does not fail a case.
    auto shows = [&s](const char* name) { return s.shown(name) ? s.text(name) : std::string("-"); };
    EXPECT_EQ(shows("Command20"), c.command20);
    EXPECT_EQ(shows("Command21"), c.command21);
    EXPECT_EQ(s.shown("Command4"), c.command4Shown);
    // The model must end on the last choice, since chooseResultPrint stores the choice as well as
    // setting the buttons; choices must therefore not be empty.
    EXPECT_EQ(m.ResultPrintOn, c.choices.back());
}

constexpr auto Conv = ToolButtonRule::Conversion;
constexpr auto Synth = ToolButtonRule::Synthesis;

// Traced for Conv, from rain, scale 2, {2, 1}: choice 2 moves "戻る" onto Command20 and hides
// Command21; choice 1 then puts "前画面" back on Command20 and shows Command21 with "戻る", because
// scale 2 does not print. For Synth from the menu at scale 1, choice 1 shows Command4 and a
// following 2 must hide it again.
INSTANTIATE_TEST_SUITE_P(
    Rules, ToolPanelButtons,
    ::testing::Values(
        // conversion screen
        ButtonCase{Conv, true, 1, {1}, "前画面", "印刷", false},
        ButtonCase{Conv, false, 1, {1}, "前画面", "印刷", false},
        ButtonCase{Conv, true, 2, {1}, "前画面", "戻る", false},
        ButtonCase{Conv, false, 2, {1}, "前画面", "ﾒﾆｭｰ", false},
        ButtonCase{Conv, true, 1, {2}, "戻る", "-", false},
        ButtonCase{Conv, false, 2, {2}, "ﾒﾆｭｰ", "-", false},
        // 有 after 無 shows the storing button again and gives the back button its own caption
        ButtonCase{Conv, true, 2, {2, 1}, "前画面", "戻る", false},
        ButtonCase{Conv, false, 1, {2, 1}, "前画面", "印刷", false},
        // synthesis screen: the back button is never touched
        ButtonCase{Synth, true, 1, {1}, "前画面", "印刷", false},
        ButtonCase{Synth, false, 1, {1}, "前画面", "印刷", true},
        ButtonCase{Synth, false, 2, {1}, "前画面", "ﾒﾆｭｰ", false},
        ButtonCase{Synth, true, 2, {2}, "前画面", "戻る", false},
        ButtonCase{Synth, false, 1, {1, 2}, "前画面", "ﾒﾆｭｰ", false}),
    NameCases<ButtonCase>([](const ButtonCase& c) {
        // The choices run together as digits, so {2, 1} becomes "21". googletest needs a distinct
        // name for each case of a suite, so a new row has to differ in rule, way in, scale or
        // choices.
        std::string seq;
        for (int v : c.choices) seq += std::to_string(v);
        return CaseName(c.rule == Conv ? "conv" : "synth", c.fromRain ? "rain" : "menu", "scale", c.previewScale,
                        "choices", seq);
    }));

// load() must keep choices the model already holds and fill in just the unset one: ResultPrintOn 0
// is neither 有 (1) nor 無 (2) and becomes 1, while the page-number, orientation, preview and
// printer values set here are shown as they stand.
TEST(ToolPrintPanel, LoadSetsUnsetPrintingAndShowsTheStoredChoices)
{
    SettingsFixture f;
    Model& m = f.h.m;
    ScreenState s;
    m.ResultPrintOn = 0;
    m.PageNumberOn = 1;
    m.PaperOrientation = 2;
    m.PreviewMode = 2;
    m.PrinterDeviceName = "LP-2";
    ToolPrintPanel panel(m, s, {kConvPrintPanelNames, Conv, kReturnFromConvTool, kJobConvTool});
    // The second argument is the system's default printer. The model already names "LP-2", which
    // wins over it, hence position 1 below.
    panel.load(kPrinters, "LP-1");
    EXPECT_EQ(m.ResultPrintOn, 1);
    EXPECT_TRUE(s.checked("Option3"));
    EXPECT_FALSE(s.checked("Option4"));
    EXPECT_TRUE(s.checked("Option5"));
    EXPECT_TRUE(s.shown("Frame15"));
    EXPECT_TRUE(s.shown("Frame14"));
    EXPECT_TRUE(s.checked("Option10"));
    EXPECT_TRUE(s.checked("Option12"));
    EXPECT_FALSE(s.shown("Frame13"));
    EXPECT_EQ(panel.printerPosition(), 1);
    EXPECT_EQ(panel.fonts(), kPrinterFontList);
}

// Turning the print off overwrites PageNumberOn with 2 and the earlier 1 is not remembered, so
// turning the print on again does not restore page numbers. They come back when
// choosePageNumbers(1) is called, which also shows both page frames.
TEST(ToolPrintPanel, NoPrintTurnsPageNumbersOffAndPrintKeepsThem)
{
    Model m;
    ScreenState s;
    m.PageNumberOn = 1;
    ToolPrintPanel panel(m, s, {kConvPrintPanelNames, Conv, kReturnFromConvTool, kJobConvTool});
    panel.chooseResultPrint(2);
    EXPECT_EQ(m.PageNumberOn, 2);
    EXPECT_TRUE(s.checked("Option6"));
    EXPECT_FALSE(s.shown("Frame15"));
    EXPECT_FALSE(s.shown("Frame14"));
    // "有" again chooses what PageNumberOn holds: still off.
    panel.chooseResultPrint(1);
    EXPECT_EQ(m.PageNumberOn, 2);
    EXPECT_FALSE(s.shown("Frame15"));
    panel.choosePageNumbers(1);
    EXPECT_EQ(m.PageNumberOn, 1);
    EXPECT_TRUE(s.shown("Frame15"));
    EXPECT_TRUE(s.shown("Frame14"));
}

TEST(ToolPrintPanel, PageBoxesRefuseZeroOnEnterAndLeavingAndKeepWholeNumbers)
{
    struct Box {
        NumericRule rule;
        // Held by reference, so it has to name a string that outlives the boxes; the rule beside
        // it is a copy.
        const std::string& message;
    };
    // The rules as the panel's rows declare them (the storage kind from the model values' type).
    Model m;
    ScreenState s;
    ToolPrintPanel panel(m, s, {kConvPrintPanelNames, Conv, kReturnFromConvTool, kJobConvTool});
    const FieldRows rows = panel.fields();
    const std::array<Box, 2> boxes = {Box{FindField(rows, kConvPrintPanelNames.startBox)->rule, kPageStartRefused},
                                      Box{FindField(rows, kConvPrintPanelNames.fromPageBox)->rule, kPageFromRefused}};
    // The lowest accepted page is 1: 0 and -3 give the box's own message both on entering and on
    // leaving, and an empty optional means the value is accepted.
    for (const Box& b : boxes) {
        for (auto occasion : {NumericRule::Occasion::Enter, NumericRule::Occasion::Leave}) {
            EXPECT_EQ(b.rule.refusal(0, occasion), b.message);
            EXPECT_EQ(b.rule.refusal(-3, occasion), b.message);
            EXPECT_EQ(b.rule.refusal(1, occasion), std::nullopt);
        }
        EXPECT_EQ(b.rule.typingLimit(), 5);
        EXPECT_EQ(b.rule.toStorage(2.5), 2);  // halves to even
        // The text is padded on the left to the typing limit of five, so 12 gets three spaces.
        EXPECT_EQ(b.rule.display(12), "   12");
    }
}

// The lists are driven by position, from 0, and each choice is written to the model at once as a
// name. A position past the end must leave both the stored name and the shown position alone.
TEST(ToolPrintPanel, ListsStoreTheirChoicesAndTheFocusRules)
{
    Model m;
    ScreenState s;
    m.PrinterDeviceName = "LP-2";
    m.PrinterFontName = "ＭＳ 明朝";
    ToolPrintPanel panel(m, s, {kConvPrintPanelNames, Conv, kReturnFromConvTool, kJobConvTool});
    panel.load(kPrinters, "LP-1");
    panel.choosePrinter(0);
    EXPECT_EQ(m.PrinterDeviceName, "LP-1");
    panel.chooseFont(0);
    EXPECT_EQ(m.PrinterFontName, "ＭＳ ゴシック");
    panel.chooseFont(4);  // outside the list: nothing
    EXPECT_EQ(m.PrinterFontName, "ＭＳ ゴシック");
    EXPECT_EQ(panel.fontPosition(), 0);
    // Cleared first so that the 1 below can come from nothing but printerListFocused().
    m.RainScreenResume = 0;
    panel.printerListFocused();
    EXPECT_EQ(m.RainScreenResume, 1);
    // Print "無" then "有": the printer list shows the chosen printer again.
    panel.chooseResultPrint(2);
    // The name is changed in the model while the print is off. Choosing "有" has to look it up
    // again, giving position 1, although the last choice made through the panel was position 0.
    m.PrinterDeviceName = "LP-2";
    panel.chooseResultPrint(1);
    EXPECT_EQ(panel.printerPosition(), 1);
    // focusAfterClick just answers with the name of the control to go to; an empty name, as for
    // "無", means the focus is not moved.
    EXPECT_EQ(panel.focusAfterClick("Option3"), "Combo1");
    EXPECT_EQ(panel.focusAfterClick("Option5"), "Text10");
    EXPECT_EQ(panel.focusAfterClick("Option10"), "Command21");
    EXPECT_EQ(panel.focusAfterClick("Option4"), "");
}

// --- the screens of the shared print settings ----------------------------------------------------

struct ExitCase {
    // Used in the case's name alone; the rule below decides the behaviour.
    const char* screen;
    ToolButtonRule rule;
    // callerReturn and menuJob are what the panel is set up with, returnContext and jobKind what
    // the model holds at run time. The caption depends on which of the two pairs agree.
    int16_t callerReturn;  // the ReturnContext of the screen that calls the tool
    int16_t menuJob;
    int16_t returnContext;
    int16_t jobKind;
    std::vector<int> choices;
    const char* command21;
    bool command4Shown;
};

class ToolPanelExitCaptions : public ::testing::TestWithParam<ExitCase> {};

// Command21 is given no caption beforehand, so the text compared must come from the choices. All
// the rules run on the concentration-time control names here, which keeps the rule as the thing
// under test.
TEST_P(ToolPanelExitCaptions, PrintChoiceCaptionsTheExitButton)
{
    const ExitCase& c = GetParam();
    Model m;
    ScreenState s;
    m.ReturnContext = c.returnContext;
    m.JobKind = c.jobKind;
    s.hide("Command4");
    ToolPrintPanel panel(m, s, {kTocPrintPanelNames, c.rule, c.callerReturn, c.menuJob});
    for (int choice : c.choices) panel.chooseResultPrint(choice);
    EXPECT_EQ(s.text("Command21"), c.command21);
    EXPECT_EQ(s.shown("Command4"), c.command4Shown);
}

constexpr auto Toc = ToolButtonRule::ConcentrationTime;
constexpr auto Sediment = ToolButtonRule::Sediment;
constexpr auto Step = ToolButtonRule::PrintStep;

// Choice 2 under Sediment gives three captions: a matching ReturnContext "戻る", else a matching
// JobKind "次画面", else "実行". Under PrintStep both return codes are 0 and so agree, yet the caption
// is "次画面" and not "戻る": that rule does not go by the way in.
INSTANTIATE_TEST_SUITE_P(
    Screens, ToolPanelExitCaptions,
    ::testing::Values(
        // the concentration-time screens: from a basin screen, from the tools menu
        ExitCase{"toc", Toc, kReturnFromTocTool, kJobTocTool, kReturnFromTocTool, 14, {1}, "印刷", false},
        ExitCase{"toc", Toc, kReturnFromTocTool, kJobTocTool, kReturnFromTocTool, 14, {2}, "戻る", false},
        ExitCase{"toc", Toc, kReturnFromTocTool, kJobTocTool, 0, kJobTocTool, {2}, "ﾒﾆｭｰ", false},
        ExitCase{"toc", Toc, kReturnFromTocTool, kJobTocTool, 0, kJobTocTool, {2, 1}, "印刷", true},
        // the sediment screens: from the level table, in the tool's chain, elsewhere
        ExitCase{"sediment", Sediment, kReturnFromSedimentTool, kJobTaisaTool, kReturnFromSedimentTool, 14, {2}, "戻る", false},
        ExitCase{"sediment", Sediment, kReturnFromSedimentTool, kJobTaisaTool, 0, kJobTaisaTool, {2}, "次画面", false},
        ExitCase{"sediment", Sediment, kReturnFromSedimentTool, kJobTaisaTool, 0, 14, {2}, "実行", false},
        ExitCase{"sediment", Sediment, kReturnFromSedimentTool, kJobTaisaTool, 0, kJobTaisaTool, {2, 1}, "印刷", false},
        // the simplified method's print step
        ExitCase{"printstep", Step, 0, 0, 0, 4, {1}, "印刷", false},
        ExitCase{"printstep", Step, 0, 0, 0, 4, {1, 2}, "次画面", false}),
    NameCases<ExitCase>([](const ExitCase& c) {
        std::string seq;
        for (int v : c.choices) seq += std::to_string(v);
        return CaseName(c.screen, "rc", c.returnContext, "job", c.jobKind, "choices", seq);
    }));

TEST(ToolPrintPanel, WithoutASettingsFileEveryScreenOpensOnItsDefaults)
{
    // PrintStep is set up without a return code or a menu job, as its captions do not use them.
    for (const ToolPrintPanelSetup& setup :
         {ToolPrintPanelSetup{kTocPrintPanelNames, Toc, kReturnFromTocTool, kJobTocTool},
          ToolPrintPanelSetup{kKadoyaPrintPanelNames, Toc, kReturnFromTocTool, kJobTocTool},
          ToolPrintPanelSetup{kSedimentPrintPanelNames, Sediment, kReturnFromSedimentTool, kJobTaisaTool},
          ToolPrintPanelSetup{kPrintStepPanelNames, Step}}) {
        // A new fixture for each setup, so no choice or file of one screen reaches the next.
        SettingsFixture f;
        Model& m = f.h.m;
        // A precondition: with a settings file present the values below would not show the
        // defaults.
        ASSERT_FALSE(std::filesystem::exists(PrinterSettingsPath(m.DataFolder)));
        m.ColorPrint = 0;  // nothing chosen yet in the run
        ScreenState s;
        ToolPrintPanel panel(m, s, setup);
        // The default printer is the second of the list on purpose: position 1 cannot come from
        // falling back to the first entry.
        panel.load(kPrinters, "LP-2");
        const ToolPrintPanelNames& n = setup.names;
        EXPECT_EQ(m.ResultPrintOn, 1);
        EXPECT_TRUE(s.checked(n.resultOn));
        EXPECT_TRUE(s.checked(n.pageOn));
        EXPECT_TRUE(s.shown(n.startFrame));
        EXPECT_TRUE(s.shown(n.fromPageFrame));
        EXPECT_EQ(m.PageNumberStart, 1);
        EXPECT_EQ(m.PageNumberFromPage, 1);
        const FieldRows rows = panel.fields();
        EXPECT_EQ(FindField(rows, n.startBox)->rule.display(m.PageNumberStart), "    1");
        EXPECT_EQ(FindField(rows, n.fromPageBox)->rule.display(m.PageNumberFromPage), "    1");
        EXPECT_TRUE(s.checked(n.portrait));
        EXPECT_FALSE(s.shown(n.previewFrame));
        EXPECT_EQ(panel.printerPosition(), 1);  // the system's default printer
        EXPECT_EQ(panel.fontPosition(), 0);     // "ＭＳ ゴシック"
        EXPECT_EQ(s.text("Command21"), "印刷");
        // The colour default and the cover-date caption are checked for the print step alone:
        // ColorPrint 0 must become 2, with the colour-on option hidden.
        if (setup.rule == Step) {
            EXPECT_EQ(s.text("Command1"), "表紙の日付あり");
            EXPECT_FALSE(s.shown(n.colourOn));
            EXPECT_TRUE(s.checked(n.colourOff));  // ColorPrint 2
            EXPECT_EQ(m.ColorPrint, 2);
        }
    }
}

// Five typed digits reach 99999, more than the 16-bit page values hold, so the rule has a second
// check beside the lower bound: 32767 passes, 32768 gets the same message that 0 gets from
// refusal(). Rounding is tested on both sides, 2.5 down to 2 and 3.5 up to 4, to tell half-to-even
// from plain rounding up or down.
TEST(ToolPrintPanel, PageBoxesRoundHalvesToEvenAndRefuseWhatSixteenBitsCannotHold)
{
    Model m;
    ScreenState s;
    ToolPrintPanel panel(m, s, {kPrintStepPanelNames, Step});
    const FieldRows rows = panel.fields();
    for (const auto& [box, message] :
         {std::pair{kPrintStepPanelNames.startBox, kPageStartRefused}, std::pair{kPrintStepPanelNames.fromPageBox, kPageFromRefused}}) {
        // A reference into the rows, which therefore have to outlive it.
        const NumericRule& rule = FindField(rows, box)->rule;
        EXPECT_EQ(rule.toStorage(2.5), 2) << box;
        EXPECT_EQ(rule.toStorage(3.5), 4) << box;
        EXPECT_EQ(rule.unheld(32767, NumericRule::Occasion::Enter), std::nullopt) << box;
        EXPECT_EQ(rule.unheld(32768, NumericRule::Occasion::Enter), message) << box;
        EXPECT_EQ(rule.unheld(99999, NumericRule::Occasion::Leave), message) << box;
        EXPECT_EQ(rule.refusal(0, NumericRule::Occasion::Leave), message) << box;
    }
    // Enter in the start-page box goes on to the orientation option PaperOrientation chooses.
    m.PaperOrientation = 2;
    // The rows were built before PaperOrientation was set, so entered() has to read the model when
    // it is called and not when the row is made.
    EXPECT_EQ(FindField(rows, kPrintStepPanelNames.fromPageBox)->entered(), "Option4");
    EXPECT_FALSE(FindField(rows, kPrintStepPanelNames.startBox)->refocus);
}

// Each toggle flips CoverDateFlag between 1 and 2, changes the caption and writes the printer
// settings at once; an empty result means the write succeeded. The orientation chosen before must
// be in the file after both writes, so a toggle saves more than its own flag.
TEST(ToolPrintPanel, CoverDateTwiceStoresLandscapeAndTheDateOnAgain)
{
    SettingsFixture f;
    Model& m = f.h.m;
    ScreenState s;
    ToolPrintPanel panel(m, s, {kPrintStepPanelNames, Step});
    panel.load(kPrinters, "LP-1");
    panel.chooseOrientation(2);
    ASSERT_EQ(panel.toggleCoverDate(), std::nullopt);
    EXPECT_EQ(s.text("Command1"), "表紙の日付なし");
    // The file is read into a fresh Model, so the flag 2 cannot be a value left over in the
    // running one.
    Model first;
    PrinterSettingsRead(first, m.DataFolder);
    EXPECT_EQ(first.CoverDateFlag, 2);
    EXPECT_EQ(first.PaperOrientation, 2);
    ASSERT_EQ(panel.toggleCoverDate(), std::nullopt);
    EXPECT_EQ(s.text("Command1"), "表紙の日付あり");
    Model second;
    PrinterSettingsRead(second, m.DataFolder);
    EXPECT_EQ(second.CoverDateFlag, 1);
    EXPECT_EQ(second.PaperOrientation, 2);
    EXPECT_EQ(second.PrinterDeviceName, "LP-1");
}

TEST(ToolPrintPanel, ACoverDateThatCannotBeWrittenSaysSoAndKeepsTheChoice)
{
    fixture::TempFolder folder;
    Model m;
    // The data folder is a file: no "SystemData" can be made in it.
    m.DataFolder = folder / "blocked";
    // The temporary stream closes at the end of this statement, so the plain file exists before
    // the toggle tries to write below it.
    std::ofstream(m.DataFolder) << "x";
    m.CoverDateFlag = 1;
    ScreenState s;
    ToolPrintPanel panel(m, s, {kPrintStepPanelNames, Step});
    const std::optional<std::string> said = panel.toggleCoverDate();
    ASSERT_TRUE(said.has_value());
    // The message is searched for and not compared whole, which leaves room for further text
    // around it.
    EXPECT_NE(said->find(kPrinterSettingsWriteFailed), std::string::npos) << *said;
    // The failed write does not roll the choice back: the flag has gone from 1 to 2 and the
    // caption agrees with it.
    EXPECT_EQ(m.CoverDateFlag, 2);
    EXPECT_EQ(s.text("Command1"), "表紙の日付なし");
}

}  // namespace
}  // namespace kelvo::gui
