// The minute/hour conversion window over its controller, driven through the harness: its layout in
// each state and its wiring, a field refusing zero and marking the result stale, and its place
// among the pond screens.
#include <QComboBox>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/intensityformula/ikyodo2.h"
#include "tools/intensityformula/ikyodo2form.h"
#include "chains/pondchains.h"
#include "app/chain/pondscreens.h"
#include "core/seams/filechooser.h"
#include "core/files/toolblocks.h"
#include "core/model/runvalues.h"
#include "gui/flexgrid.h"
#include "tests/app/settings/settings_fixture.h"
#include "tests/tools/intensityformula/ikyodo2_fixture.h"
#include "tests/tools/intensityformula/resultformula_check.h"

namespace kelvo::gui {
namespace {

using ikyodo2test::kPrinters;
using ikyodo2test::WorkedInputs;

// The path is worked out from the model, so each fixture looks for the settings file of its own
// model only.
bool SettingsFileExists(const Model& m) { return std::filesystem::exists(ToolSettingsPath(m, ToolFile::Kyod2)); }

// Holds the window, its controller and the harness. The order of the members matters: they are
// destroyed from the last to the first, so the form goes before the controller it was built over,
// and both go before the harness whose model and prompt they were given. `left` stays empty until
// the screen asks to leave.
struct FormFixture {
    SettingsFixture f;
    ScreenHarness& h = f.h;
    std::optional<Route> left;
    int previews = 0;
    std::unique_ptr<UnitConversion> conv;
    std::unique_ptr<UnitConversionForm> form;
    // Set the model's inputs and options before calling this, as the screen takes them up when it
    // opens.
    void open()
    {
        conv = std::make_unique<UnitConversion>(
            h.m, h.prompt,
            [this](const ReportJob& job) {
                // The report job is taken into the model as in a real preview, but here it is only
                // counted.
                TakeReportJob(h.m, job);
                ++previews;
            },
            kPrinters, "LP-1");
        form = std::make_unique<UnitConversionForm>(*conv, h.prompt, ScreenExit([this](const Route& r) { left = r; }));
        h.open(*form);
    }
    // Comparing with an empty list, not just its size, makes a failure print the faults found,
    // with the state they belong to.
    void expectLaidOut(const char* state) { EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << state; }
};

TEST(UnitConversionForm, EveryStateIsLaidOutAndTheWiringCalculatesAndLeaves)
{
    for (int16_t decimals : {kBDecimalsThree, kBDecimalsFour}) {
        FormFixture x;
        // The three settings for b go together: its decimals, its display mask and the factor it
        // is rounded by, ten to the power of the decimals (3 gives 1000, 4 gives 10000).
        x.h.m.FormulaBDecimals = decimals;
        x.h.m.FormulaBFormat = decimals == kBDecimalsFour ? "####0.0000" : "####0.000";
        x.h.m.CoefBRoundFactor = decimals == kBDecimalsFour ? 10000.0f : 1000.0f;
        x.h.m.ReturnContext = kReturnFromConvTool;
        x.h.m.ResultPrintOn = 1;
        x.h.m.PreviewScale = 1;
        x.h.m.PageNumberOn = 1;
        x.open();
        // No input was given and no file stored, so this is the default duration.
        EXPECT_EQ(x.h.text("Text1"), " 1440.00000");
        EXPECT_FALSE(x.h.shown("Label20"));
        x.expectLaidOut("first use");

        x.h.type("Text2", "5000");
        x.h.pressEnter();
        EXPECT_EQ(x.h.focused(), "Text3");
        x.h.type("Text3", "40");
        x.h.pressEnter();
        x.h.type("Text4", "3");
        x.h.pressEnter();
        x.h.type("Text5", "4");
        x.h.pressEnter();
        EXPECT_EQ(x.h.focused(), "Text14");
        EXPECT_FALSE(x.h.shown("Label20"));  // Enter in a, b, n, m calculates nothing
        // The pitch is not typed: it keeps its default 5, so the calculation can run.
        x.h.pressEnter();                   // Enter in T does
        EXPECT_EQ(x.h.focused(), "Command3");
        EXPECT_TRUE(x.h.shown("Label20"));
        EXPECT_EQ(x.h.text("Label18"), "3/4");
        auto& grid = x.h.find<FlexGrid>("fb");
        // One heading row and the controller's 289 rows, 1440 / 5 + 1.
        EXPECT_EQ(grid.Rows(), 290);
        // The last column is computed from the converted formula, so the rounding of b shows in
        // it; this figure belongs to b = 1.855.
        if (decimals == kBDecimalsThree) {
            EXPECT_EQ(grid.TextMatrix(1, 3), QStringLiteral("   115.382"));
        }
        x.expectLaidOut("calculated, page numbers on");

        x.h.click("Option2");
        EXPECT_EQ(x.h.text("Label4"), "変換元の式(時間単位)");
        EXPECT_EQ(x.h.focused(), "Text1");
        x.expectLaidOut("direction 2");
        x.h.click("Option1");

        x.h.click("Option6");
        EXPECT_FALSE(x.h.shown("Frame15"));
        x.expectLaidOut("page numbers off");
        x.h.click("Option4");
        EXPECT_FALSE(x.h.shown("Command21"));
        EXPECT_EQ(x.h.text("Command20"), "戻る");
        x.expectLaidOut("print off");
        // Printing must be on again, since the click below needs the main button and expects a
        // preview.
        x.h.click("Option3");
        EXPECT_TRUE(x.h.shown("Command21"));
        EXPECT_EQ(x.h.text("Command21"), "印刷");

        x.h.click("Command21");
        // Opened from the rainfall screen, the main button both previews and leaves; opened from
        // the menu with this preview scale, it would stay.
        EXPECT_EQ(x.left, Route::to(kRainfallScreen));
        EXPECT_EQ(x.previews, 1);
        EXPECT_TRUE(SettingsFileExists(x.h.m));
    }
}

// The converted formula reads as one, either way round and with b of three or four decimals.
TEST(UnitConversionForm, TheConvertedFormulaStandsTogether)
{
    // The expected b follows from 60^(3/4), about 21.5582: minutes to hours divides, 40 / 21.5582
    // = 1.8554, and hours to minutes multiplies, 40 * 21.5582 = about 862.33.
    struct Case {
        int16_t decimals;
        const char* direction;  // the option of the conversion's direction
        const char* b;
    };
    for (const Case& c : {Case{kBDecimalsThree, "Option1", "1.855"}, Case{kBDecimalsFour, "Option1", "1.8554"},
                          Case{kBDecimalsThree, "Option2", "862.330"}, Case{kBDecimalsFour, "Option2", "862.3298"}}) {
        SCOPED_TRACE(std::string(c.direction) + " b decimals " + std::to_string(c.decimals));
        FormFixture x;
        x.h.m.FormulaBDecimals = c.decimals;
        x.h.m.FormulaBFormat = c.decimals == kBDecimalsFour ? "####0.0000" : "####0.000";
        x.h.m.CoefBRoundFactor = c.decimals == kBDecimalsFour ? 10000.0f : 1000.0f;
        x.h.m.ReturnContext = kReturnFromConvTool;
        x.open();
        x.h.click(c.direction);
        for (const auto& [field, value] : {std::pair{"Text2", "5000"}, std::pair{"Text3", "40"},
                                           std::pair{"Text4", "3"}, std::pair{"Text5", "4"}}) {
            x.h.type(field, value);
            // Leaving the field stores its value just as Enter does; the calculation waits for
            // Command3.
            x.h.leave();
        }
        x.h.click("Command3");
        ASSERT_TRUE(x.h.shown("Label9"));
        resultformulatest::ExpectFormulaTogether(*x.form, c.b);
        x.expectLaidOut("calculated");
    }
}

TEST(UnitConversionForm, AFieldRefusesZeroAndMarksTheResultStale)
{
    FormFixture x;
    WorkedInputs(x.h.m);
    x.open();
    // The worked inputs are complete, so opening the screen has already calculated.
    ASSERT_EQ(x.h.m.ToolCalcFresh, 1);
    x.h.type("Text4", "0");
    x.h.pressEnter();
    EXPECT_EQ(x.h.messages(), std::vector<std::string>{kToolMsgN});
    EXPECT_EQ(x.h.focused(), "Text4");
    // Only n changes, and leaving the field is enough to make the result stale without
    // recalculating it.
    x.h.type("Text4", "7");
    x.h.leave();
    EXPECT_EQ(x.h.m.ToolCalcFresh, 0);
    x.h.click("Command3");
    EXPECT_EQ(x.h.m.ToolCalcFresh, 1);
    EXPECT_NE(x.h.m.IntensityToolConvA, 231.930);
    EXPECT_EQ(x.h.text("Label18"), x.h.m.ConvExpText);
}

TEST(UnitConversionForm, IsRegisteredWithThePondScreens)
{
    SettingsFixture f;
    ScriptedFileChooser files;
    ScreenRegistry screens;
    RegisterPondScreens(screens, f.h.m, f.h.prompt, files);
    auto screen = screens.make(kConvScreen, nullptr, ScreenExit());
    // Stops here if the screen is not registered, before the pointer is used.
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->objectName(), QStringLiteral("Ikyodo2"));
}

}  // namespace
}  // namespace kelvo::gui
