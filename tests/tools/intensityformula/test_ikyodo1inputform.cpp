// The synthesis tool's input and result window over its controller: laid out whole in each of its
// states, the fields, the unit, the calculation and leaving through the harness; and the tool's
// registered screens walked from the menu and from the rainfall screen.
#include <QComboBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/intensityformula/ikyodo1input.h"
#include "tools/intensityformula/ikyodo1inputform.h"
#include "app/chain/pondscreens.h"
#include "core/files/optionfile.h"
#include "core/files/toolblocks.h"
#include "core/format/formatr.h"
#include "gui/flexgrid.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/tools/intensityformula/ikyodo1_fixture.h"
#include "tests/tools/intensityformula/resultformula_check.h"

namespace kelvo::gui {
namespace {

using ikyodo1test::WorkedInputs;

struct WindowCase {
    int16_t method;
    int16_t unit;
    bool result;       // valid inputs: the result shows on opening
    int16_t print;     // ResultPrintOn
    int16_t bDecimals;
};

class SynthEntryWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(SynthEntryWindow, IsLaidOutWhole)
{
    const WindowCase& c = GetParam();
    fixture::TempFolder folder;
    ScreenHarness h;
    h.m.DataFolder = folder / "data";
    WorkedInputs(h.m, c.method, c.bDecimals);
    if (c.unit == 2) {
        h.m.IntensityUnitConvert = 2;
        h.m.IntensityToolMaxDuration = 24, h.m.IntensityToolSplitDuration = 3, h.m.IntensityToolPitch = 0.5;
    }
    if (!c.result) h.m.IntensityToolA1 = 0;
    h.m.ResultPrintOn = c.print;
    h.m.PageNumberOn = 1;  // the page boxes show while the result is printed
    SynthEntry entry(h.m, h.prompt, [](const ReportJob&) {});
    SynthEntryForm form(entry, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    EXPECT_EQ(h.shown("Label9"), c.result);
    EXPECT_EQ(h.shown("Text11"), c.method == kSynthMethodSplit);
    EXPECT_EQ(h.find<FlexGrid>("fb").Rows(), entry.gridRows());
    EXPECT_EQ(h.shown("Frame15"), c.print == 1);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    States, SynthEntryWindow,
    ::testing::Values(WindowCase{kSynthMethodSplit, 1, true, 1, kBDecimalsThree},
                      WindowCase{kSynthMethodAverage, 2, true, 2, kBDecimalsFour},
                      WindowCase{kSynthMethodSplit, 2, false, 1, kBDecimalsFour},
                      WindowCase{kSynthMethodAverage, 1, false, 2, kBDecimalsThree}),
    NameCases<WindowCase>([](const WindowCase& c) {
        return CaseName("method", c.method, "unit", c.unit, "result", c.result ? 1 : 0, "print", c.print, "b",
                        c.bDecimals);
    }));

TEST(SynthEntryWindowWiring, FieldsUnitCalculationAndLeaving)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    h.m.DataFolder = folder / "data";
    WorkedInputs(h.m, kSynthMethodSplit);
    h.m.IntensityToolA1 = 0;
    h.m.ResultPrintOn = 2;
    std::vector<Route> routes;
    SynthEntry entry(h.m, h.prompt, [](const ReportJob&) {});
    SynthEntryForm form(entry, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    h.open(form);
    EXPECT_FALSE(h.shown("Label9"));

    // a refused TK: message, value not stored, focus stays
    h.type("Text1", "0");
    h.pressEnter();
    EXPECT_EQ(h.messages(), std::vector<std::string>{kToolMsgTk});
    EXPECT_EQ(h.focused(), "Text1");
    h.type("Text1", "1440");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Text11");
    EXPECT_EQ(h.text("Label23"), " 1440.00000");
    h.type("Text2", "1000");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Text4");

    // Enter in the pitch field calculates and moves to "計算実行"
    h.type("Text14", "5");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Command3");
    EXPECT_TRUE(h.shown("Label9"));
    EXPECT_EQ(h.text("Label9"), "810.451");
    EXPECT_EQ(h.find<FlexGrid>("fb").Rows(), 291);
    EXPECT_EQ(h.find<FlexGrid>("fb").TextMatrix(2, 3).toStdString(), "    76.937");

    // the unit: hours converts the durations and moves the focus to TK
    h.click("Option2");
    EXPECT_EQ(h.focused(), "Text1");
    EXPECT_EQ(h.text("Text14"), "    0.08333");
    EXPECT_EQ(h.text("Label23"), "   24.00000");
    h.click("Option1");

    // a refused M2 is told and not stored: the calculation runs with the M2 kept
    const double m2 = h.m.IntensityToolM2;
    h.type("Text9", "0");
    h.click("Command3");
    EXPECT_EQ(h.messages().back(), kToolMsgM2);
    EXPECT_EQ(h.m.IntensityToolM2, m2);
    EXPECT_TRUE(h.shown("Label9"));

    // a refused calculation (an M2 of 0 the data brings) clears the result
    h.m.IntensityToolM2 = 0;
    h.prompt.events.clear();
    h.click("Command3");
    EXPECT_EQ(h.messages().back(), kToolMsgM2);
    EXPECT_FALSE(h.shown("Label9"));
    EXPECT_EQ(h.find<FlexGrid>("fb").Rows(), 2);

    h.type("Text9", "5");
    h.click("Command21");
    h.click("Command20");
    EXPECT_EQ(routes, (std::vector<Route>{Route::done(), Route::back("Ikyodo1")}));
    EXPECT_EQ(h.text("Label9"), "810.451");
}

// The result's formula reads as one, for either method and b with three or four decimals.
TEST(SynthEntryWindowFormula, TheResultFormulaStandsTogether)
{
    struct Case {
        int16_t method, bDecimals;
        const char* b;
    };
    for (const Case& c : {Case{kSynthMethodSplit, kBDecimalsThree, "7.610"},
                          Case{kSynthMethodSplit, kBDecimalsFour, "7.6098"},
                          Case{kSynthMethodAverage, kBDecimalsThree, "19.059"},
                          Case{kSynthMethodAverage, kBDecimalsFour, "19.0594"}}) {
        SCOPED_TRACE(CaseName("method", c.method, "b", c.bDecimals));
        fixture::TempFolder folder;
        ScreenHarness h;
        h.m.DataFolder = folder / "data";
        WorkedInputs(h.m, c.method, c.bDecimals);
        SynthEntry entry(h.m, h.prompt, [](const ReportJob&) {});
        SynthEntryForm form(entry, h.prompt, ScreenExit([](const Route&) {}));
        h.open(form);
        ASSERT_TRUE(h.shown("Label9"));
        resultformulatest::ExpectFormulaTogether(form, c.b);
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    }
}

// Each formula's coefficients typed in the order the formula draws them, a over ti^(n/m) + b, by
// Tab or by Enter alike: every value lands in the coefficient drawn where it was typed.
TEST(SynthEntryWindowWiring, TabAndEnterFollowTheDrawnOrderOfEachFormula)
{
    struct Typed {
        const char* field;
        const char* text;
        double kelvo::IntensityTool::*cell;
    };
    const Typed drawn[] = {{"Text2", "1200", &kelvo::IntensityTool::IntensityToolA1}, {"Text4", "0.7", &kelvo::IntensityTool::IntensityToolN1},
                           {"Text5", "1.1", &kelvo::IntensityTool::IntensityToolM1},  {"Text3", "6.5", &kelvo::IntensityTool::IntensityToolB1},
                           {"Text6", "900", &kelvo::IntensityTool::IntensityToolA2},  {"Text8", "0.8", &kelvo::IntensityTool::IntensityToolN2},
                           {"Text9", "1.2", &kelvo::IntensityTool::IntensityToolM2},  {"Text7", "4.5", &kelvo::IntensityTool::IntensityToolB2}};
    for (const bool byTab : {true, false}) {
        SCOPED_TRACE(byTab ? "Tab" : "Enter");
        fixture::TempFolder folder;
        ScreenHarness h;
        h.m.DataFolder = folder / "data";
        WorkedInputs(h.m, kSynthMethodSplit);
        SynthEntry entry(h.m, h.prompt, [](const ReportJob&) {});
        SynthEntryForm form(entry, h.prompt, ScreenExit([](const Route&) {}));
        h.open(form);
        h.click("Text11");
        byTab ? h.leave() : h.pressEnter();
        for (const Typed& t : drawn) {
            ASSERT_EQ(h.focused(), t.field);
            h.type(t.field, QString::fromLatin1(t.text));  // where the focus already is
            byTab ? h.leave() : h.pressEnter();
        }
        EXPECT_EQ(h.focused(), "Text14");
        for (const Typed& t : drawn) EXPECT_EQ(h.m.*t.cell, std::stod(t.text)) << t.field;
        EXPECT_EQ(h.messages(), std::vector<std::string>{});
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    }
}

// The registered screens walked as the tools menu starts the tool (forwards, back, forwards, out)
// and as the rainfall screen does (the result handed back to it).
// Tab from b1 passes a2 while it is still 0: nothing is said (and no key typed on is swallowed by a
// message); a2 typed as 0 and left says so, and so does "計算実行".
TEST(SynthEntryWindowWiring, PassingAnUntouchedA2SaysNothing)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    h.m.DataFolder = folder / "data";
    WorkedInputs(h.m, kSynthMethodSplit);
    h.m.IntensityToolA2 = 0;
    SynthEntry entry(h.m, h.prompt, [](const ReportJob&) {});
    SynthEntryForm form(entry, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    h.click("Text3");
    for (const char* next : {"Text6", "Text8", "Text9"}) {
        h.leave();
        EXPECT_EQ(h.focused(), next);
    }
    EXPECT_EQ(h.messages(), std::vector<std::string>{});
    EXPECT_EQ(h.beeps(), 0);
    h.type("Text6", "0");
    h.leave();
    EXPECT_EQ(h.messages(), std::vector<std::string>{kToolMsgA2});
    h.click("Command3");
    EXPECT_EQ(h.messages(), (std::vector<std::string>{kToolMsgA2, kToolMsgA2}));
}

TEST(SynthToolChainWalk, RegisteredScreensFromTheMenuAndFromTheRainfallScreen)
{
    for (const bool fromRain : {false, true}) {
        fixture::TempFolder folder;
        Model m;
        m.DataFolder = folder / "data";
        WorkedInputs(m, kSynthMethodAverage);
        m.ResultPrintOn = 2;
        if (fromRain) m.ReturnContext = kReturnFromSynthTool;
        chainwalk::PondChainWalk walk(m);
        walk.standIn(kRainfallScreen, Route::menu());
        // the method screen: "次画面"; the inputs: back once, then on (from the rainfall screen on at once)
        if (!fromRain) walk.steps[kSynthScreen] = chainwalk::BackOnceThenOn();
        const Route end = fromRain ? walk.run(PondMenuChain(), kSynthMethodScreen) : walk.run(SynthToolChain());
        const std::vector<std::string> walked =
            fromRain ? std::vector<std::string>{kSynthMethodScreen, kSynthScreen}
                     : std::vector<std::string>{kSynthMethodScreen, kSynthScreen, kSynthMethodScreen, kSynthScreen};
        EXPECT_EQ(walk.seen(), walked) << fromRain;
        EXPECT_EQ(walk.faults(), std::vector<std::string>{}) << fromRain;
        EXPECT_EQ(end, fromRain ? Route::menu() : Route::done()) << fromRain;
        EXPECT_EQ(m.SkipToolPrint, 0) << fromRain;
        EXPECT_EQ(m.SynthExpText, "4/5") << fromRain;
        EXPECT_DOUBLE_EQ(m.IntensityToolA, 1708.746) << fromRain;
        EXPECT_TRUE(std::filesystem::exists(ToolSettingsPath(m, ToolFile::Kyod1))) << fromRain;
    }
}

}  // namespace
}  // namespace kelvo::gui
