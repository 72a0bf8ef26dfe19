// The tools' print panel's rules: the buttons each print choice leaves (both tools' rules, as a
// table of choice sequences), the page-number cascade, the page boxes' refusals, and the two lists.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tools/intensityformula/toolprintpanel.h"
#include "printframe/zpriset.h"
#include "core/model/runvalues.h"
#include "tests/app/settings/settings_fixture.h"

namespace kelvo::gui {
namespace {

const std::vector<std::string> kPrinters = {"LP-1", "LP-2"};

// The buttons as a tool screen's load leaves them before its print steps.
void FirstButtons(ScreenState& s)
{
    s.setText("Command20", kToolButtonBack);
    s.setText("Command21", kToolButtonReturn);
    s.hide("Command4");
}

struct ButtonCase {
    ToolButtonRule rule;
    bool fromRain;
    int16_t previewScale;
    std::vector<int> choices;  // ResultPrintOn choices in order: 1 有, 2 無
    // What the buttons show after the last choice ("-": hidden).
    const char* command20;
    const char* command21;
    bool command4Shown;
};

class ToolPanelButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ToolPanelButtons, PrintChoiceSetsTheButtons)
{
    const ButtonCase& c = GetParam();
    Model m;
    ScreenState s;
    const bool conv = c.rule == ToolButtonRule::Conversion;
    const int16_t rainReturn = conv ? kReturnFromConvTool : kReturnFromSynthTool;
    const int16_t menuJob = conv ? kJobConvTool : kJobSynthTool;
    m.ReturnContext = c.fromRain ? rainReturn : 0;
    m.JobKind = c.fromRain ? 0 : menuJob;
    m.PreviewScale = c.previewScale;
    m.ResultPrintOn = 1;
    FirstButtons(s);
    ToolPrintPanel panel(m, s, {kConvPrintPanelNames, c.rule, rainReturn, menuJob});
    for (int choice : c.choices) panel.chooseResultPrint(choice);

    auto shows = [&s](const char* name) { return s.shown(name) ? s.text(name) : std::string("-"); };
    EXPECT_EQ(shows("Command20"), c.command20);
    EXPECT_EQ(shows("Command21"), c.command21);
    EXPECT_EQ(s.shown("Command4"), c.command4Shown);
    EXPECT_EQ(m.ResultPrintOn, c.choices.back());
}

constexpr auto Conv = ToolButtonRule::Conversion;
constexpr auto Synth = ToolButtonRule::Synthesis;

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
        std::string seq;
        for (int v : c.choices) seq += std::to_string(v);
        return CaseName(c.rule == Conv ? "conv" : "synth", c.fromRain ? "rain" : "menu", "scale", c.previewScale,
                        "choices", seq);
    }));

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
        const std::string& message;
    };
    // The rules as the panel's rows declare them (the storage kind from the model values' type).
    Model m;
    ScreenState s;
    ToolPrintPanel panel(m, s, {kConvPrintPanelNames, Conv, kReturnFromConvTool, kJobConvTool});
    const FieldRows rows = panel.fields();
    const std::array<Box, 2> boxes = {Box{FindField(rows, kConvPrintPanelNames.startBox)->rule, kPageStartRefused},
                                      Box{FindField(rows, kConvPrintPanelNames.fromPageBox)->rule, kPageFromRefused}};
    for (const Box& b : boxes) {
        for (auto occasion : {NumericRule::Occasion::Enter, NumericRule::Occasion::Leave}) {
            EXPECT_EQ(b.rule.refusal(0, occasion), b.message);
            EXPECT_EQ(b.rule.refusal(-3, occasion), b.message);
            EXPECT_EQ(b.rule.refusal(1, occasion), std::nullopt);
        }
        EXPECT_EQ(b.rule.typingLimit(), 5);
        EXPECT_EQ(b.rule.toStorage(2.5), 2);  // halves to even
        EXPECT_EQ(b.rule.display(12), "   12");
    }
}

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
    m.RainScreenResume = 0;
    panel.printerListFocused();
    EXPECT_EQ(m.RainScreenResume, 1);
    // Print "無" then "有": the printer list shows the chosen printer again.
    panel.chooseResultPrint(2);
    m.PrinterDeviceName = "LP-2";
    panel.chooseResultPrint(1);
    EXPECT_EQ(panel.printerPosition(), 1);
    EXPECT_EQ(panel.focusAfterClick("Option3"), "Combo1");
    EXPECT_EQ(panel.focusAfterClick("Option5"), "Text10");
    EXPECT_EQ(panel.focusAfterClick("Option10"), "Command21");
    EXPECT_EQ(panel.focusAfterClick("Option4"), "");
}

}  // namespace
}  // namespace kelvo::gui
