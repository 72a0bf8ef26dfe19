// The minute/hour conversion screen's controller: the load from no file and from the settings file,
// the worked conversions as the screen shows them, the check order, the main button's store,
// preview and route from the rainfall screen and from the menu, a stale result recalculated before
// it is stored, and a refused fit.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

#include "tools/intensityformula/ikyodo1input.h"
#include "tools/intensityformula/ikyodo2.h"
#include "chains/pondchains.h"
#include "app/chain/pondscreens.h"
#include "core/seams/filechooser.h"
#include "core/files/toolblocks.h"
#include "core/model/runvalues.h"
#include "tests/app/settings/settings_fixture.h"
#include "tests/tools/intensityformula/ikyodo2_fixture.h"

namespace kelvo::gui {
namespace {

using ikyodo2test::kPrinters;
using ikyodo2test::WorkedInputs;

void ClearInputs(Model& m)
{
    m.IntensityUnitConvert = 0;
    for (double* v : {&m.IntensityToolMaxDuration, &m.IntensityToolA, &m.IntensityToolB, &m.IntensityToolN,
                      &m.IntensityToolM, &m.IntensityToolPitch})
        *v = 0;
}

bool SettingsFileExists(const Model& m) { return std::filesystem::exists(ToolSettingsPath(m, ToolFile::Kyod2)); }

struct Fixture {
    SettingsFixture f;
    Model& m = f.h.m;
    int previews = 0;
    int16_t previewJob = 0, previewSub = 0, previewSkip = 0;
    UnitConversion make()
    {
        return UnitConversion(m, f.h.prompt, [this](const ReportJob& job) {
            TakeReportJob(m, job);
            ++previews;
            previewJob = m.PrintJobKind;
            previewSub = m.PrintJobSubKind;
            previewSkip = m.SkipToolPrint;
        }, kPrinters, "LP-1");
    }
};

TEST(UnitConversion, FirstUseShowsTheDefaultsAndNoFormula)
{
    Fixture x;
    UnitConversion conv = x.make();
    conv.load();
    EXPECT_EQ(x.m.IntensityToolMaxDuration, 1440);
    EXPECT_EQ(x.m.IntensityToolPitch, 5);
    EXPECT_EQ(x.m.IntensityUnitConvert, kConvMinutesToHours);
    EXPECT_EQ(x.m.ToolCalcFresh, 0);
    EXPECT_FALSE(conv.formulaShown());
    EXPECT_FALSE(conv.state().shown("Label20"));
    EXPECT_FALSE(conv.state().shown("Line3"));
    EXPECT_EQ(conv.gridRows(), 289);  // Int(1440 / 5) + 1, all blank
    EXPECT_EQ(conv.cell(1, 0), "");
    EXPECT_EQ(conv.heading(0), "　分単位");
    EXPECT_EQ(conv.heading(2), "時間単位");
    EXPECT_EQ(conv.state().text("Label5"), "(　分単位の降雨強度式の定数を入力)");
    EXPECT_EQ(conv.caption(), kConvCaption);
    EXPECT_TRUE(x.f.h.messages().empty());
}

TEST(UnitConversion, DirectionSetsUnitsAndCaptionsButNotTheResult)
{
    Fixture x;
    WorkedInputs(x.m);
    UnitConversion conv = x.make();
    conv.load();
    conv.chooseDirection(kConvHoursToMinutes);
    EXPECT_EQ(x.m.ConvSrcUnitText, "時間");
    EXPECT_EQ(x.m.ConvDstUnitLabel, "　分単位");
    EXPECT_EQ(conv.state().text("Label4"), "変換元の式(時間単位)");
    EXPECT_EQ(conv.state().text("Label7"), "変換後の式(　分単位)");
    EXPECT_EQ(conv.heading(0), "　分単位");  // the grid keeps the last calculation's units
    EXPECT_TRUE(conv.formulaShown());
    EXPECT_EQ(x.m.ToolCalcFresh, 0);        // but the result is stale now
}

struct Worked {
    double n, m;
    const char* a;      // Label9
    const char* b;      // Label16
    const char* exp;    // Label18: the adopted exponent, also handed back
};

TEST(UnitConversion, WorkedConversionsFromTheSettingsFileAreShown)
{
    for (const Worked& w : {Worked{3, 4, "   231.930", "    1.855", "3/4"}, Worked{7, 10, "   255.125", "    1.921", "2/3"}}) {
        Fixture x;
        WorkedInputs(x.m, w.n, w.m);
        ASSERT_TRUE(ToolSettingsSave(x.m, ToolFile::Kyod2));
        ClearInputs(x.m);
        UnitConversion conv = x.make();
        conv.load();
        const ScreenState& s = conv.state();
        EXPECT_EQ(s.text("Label9"), w.a) << w.exp;
        EXPECT_EQ(s.text("Label17"), "+");
        EXPECT_EQ(s.text("Label16"), w.b) << w.exp;
        EXPECT_EQ(s.text("Label18"), w.exp);
        EXPECT_EQ(x.m.ConvExpText, w.exp);
        EXPECT_TRUE(s.shown("Label20"));
        EXPECT_EQ(x.m.ToolCalcFresh, 1);
        EXPECT_EQ(conv.gridRows(), 289);
        EXPECT_TRUE(s.shown("Label8"));
        EXPECT_EQ(conv.cell(288, 0), " 1440.00000");
        EXPECT_EQ(conv.cell(289, 0), "");  // N = 288: the last grid row stays blank
    }
    Fixture x;
    WorkedInputs(x.m);
    UnitConversion conv = x.make();
    conv.load();
    EXPECT_EQ(conv.cell(1, 0), "    5.00000");
    EXPECT_EQ(conv.cell(1, 1), "   115.357");
    EXPECT_EQ(conv.cell(1, 2), "    0.08333");
    EXPECT_EQ(conv.cell(1, 3), "   115.382");
}

TEST(UnitConversion, CalculateChecksTkANMTInOrder)
{
    struct Case {
        double tk, a, n, m, t;
        const std::string& message;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, kToolMsgTk}, {1440, 0, 0, 0, 0, kToolMsgA1}, {1440, 5000, -1, 0, 0, kToolMsgN},
        {1440, 5000, 3, 0, 0, kToolMsgM}, {1440, 5000, 3, 4, 0, kToolMsgPitch},
    };
    for (const Case& c : cases) {
        Fixture x;
        UnitConversion conv = x.make();
        conv.load();
        x.m.IntensityToolMaxDuration = c.tk, x.m.IntensityToolA = c.a, x.m.IntensityToolN = c.n;
        x.m.IntensityToolM = c.m, x.m.IntensityToolPitch = c.t;
        EXPECT_FALSE(conv.calculate());
        EXPECT_EQ(x.f.h.messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(x.f.h.beeps(), 1);
        // The main button refuses the same way and stores nothing.
        EXPECT_EQ(conv.leaveMain(), std::nullopt);
        EXPECT_EQ(x.f.h.messages().back(), c.message);
        EXPECT_FALSE(SettingsFileExists(x.m));
    }
}

TEST(UnitConversion, RefusedFitShowsItsMessageAndNoFormula)
{
    Fixture x;
    WorkedInputs(x.m);
    UnitConversion conv = x.make();
    conv.load();
    ASSERT_TRUE(conv.formulaShown());
    x.m.IntensityToolMaxDuration = 5;  // one sampled duration only
    EXPECT_FALSE(conv.calculate());
    EXPECT_EQ(x.f.h.messages(), std::vector<std::string>{kToolMsgTooFewRows});
    EXPECT_FALSE(conv.state().shown("Label20"));
    EXPECT_FALSE(conv.state().shown("Label9"));
    EXPECT_EQ(conv.gridRows(), 2);
    EXPECT_EQ(conv.cell(1, 1), "");
    // Nor does the main button store or leave.
    EXPECT_EQ(conv.leaveMain(), std::nullopt);
    EXPECT_FALSE(SettingsFileExists(x.m));
}

TEST(UnitConversion, FromTheRainfallScreenStoresPreviewsAndReturns)
{
    for (int16_t print : {1, 2}) {
        Fixture x;
        WorkedInputs(x.m);
        x.m.ReturnContext = kReturnFromConvTool;
        x.m.ResultPrintOn = print;
        x.m.PreviewScale = 2;
        x.m.PrintJobKind = 1;
        x.m.PrintJobSubKind = 0;
        UnitConversion conv = x.make();
        conv.load();
        EXPECT_EQ(conv.leaveMain(), Route::to(kRainfallScreen));
        EXPECT_EQ(x.m.ToolCalcFresh, 0);
        EXPECT_EQ(x.m.PageNumberOn, 1);
        Model back;
        back.DataFolder = x.m.DataFolder;
        ASSERT_TRUE(ToolSettingsLoad(back, ToolFile::Kyod2, x.f.h.prompt));
        EXPECT_EQ(back.IntensityToolA, 5000);
        EXPECT_EQ(back.IntensityToolN, 3);
        EXPECT_EQ(x.previews, print == 1 ? 1 : 0);
        if (print == 1) {
            EXPECT_EQ(x.previewJob, kPrintJobIntensityTools);
            EXPECT_EQ(x.previewSub, kPrintSubConv);
            EXPECT_EQ(x.m.PrintJobKindSaved, 1);
            EXPECT_EQ(x.m.PrintJobSubKindSaved, 0);
        }
        EXPECT_NEAR(x.m.IntensityToolConvA, 231.930, 1e-9);
    }
}

TEST(UnitConversion, FromTheMenuPrintingKeepsTheScreenAndBackLeavesWithoutStoring)
{
    Fixture x;
    WorkedInputs(x.m);
    x.m.JobKind = kJobConvTool;
    x.m.ResultPrintOn = 1;
    x.m.PreviewScale = 1;
    UnitConversion conv = x.make();
    conv.load();
    EXPECT_EQ(conv.state().text("Command21"), "印刷");
    EXPECT_EQ(conv.leaveBack(), Route::menu());
    EXPECT_FALSE(SettingsFileExists(x.m));
    EXPECT_EQ(conv.leaveMain(), std::nullopt);
    EXPECT_EQ(x.previews, 1);
    EXPECT_EQ(x.previewSkip, 1);
    EXPECT_EQ(x.m.SkipToolPrint, 0);
    EXPECT_TRUE(SettingsFileExists(x.m));
    // With the small preview the main button leaves to the menu.
    x.m.PreviewScale = 2;
    EXPECT_EQ(conv.leaveMain(), Route::done());
    EXPECT_EQ(x.previews, 1);
}

TEST(UnitConversion, AnInputEditedAfterTheCalculationIsRecalculatedBeforeItIsStored)
{
    Fixture x;
    WorkedInputs(x.m);
    x.m.ReturnContext = kReturnFromConvTool;
    x.m.ResultPrintOn = 2;
    UnitConversion conv = x.make();
    conv.load();
    ASSERT_EQ(x.m.ToolCalcFresh, 1);
    conv.inputStored();  // nothing changed: still fresh
    EXPECT_EQ(x.m.ToolCalcFresh, 1);
    x.m.IntensityToolN = 7;
    x.m.IntensityToolM = 10;
    conv.inputStored();
    EXPECT_EQ(x.m.ToolCalcFresh, 0);
    EXPECT_EQ(conv.state().text("Label9"), "   231.930");  // the old result stays shown until then
    EXPECT_EQ(conv.leaveMain(), Route::to(kRainfallScreen));
    EXPECT_NEAR(x.m.IntensityToolConvA, 255.125, 1e-9);
    EXPECT_EQ(x.m.ConvExpText, "2/3");
}

// The composed formula of the synthesis opens the conversion with its exponent as n and m both, and
// converts: a formula in minutes a / (t^x + b) is a / 60^x / (u^x + b / 60^x) in hours, so the
// reference is that exact rescaling (a to 3 decimals, b to the data's 3).
TEST(UnitConversion, OpenedAfterTheSynthesisCarriesItsExponentAsNAndM)
{
    struct Case {
        double a, b, n, m;      // both given formulas alike, so the synthesis adopts this one
        const char* exp;        // the composed exponent
        double nCarried, mCarried;
    };
    const Case cases[] = {
        {1482.5, 9.917, 3, 4, "3/4", 3, 4},
        {5000, 40, 1, 1, "1.0", 1, 1},
        {1000, 10, 2, 3, "2/3", 2, 3},
    };
    for (const Case& c : cases) {
        Fixture x;
        x.m.SynthMethod = kSynthMethodSplit;
        x.m.IntensityUnitConvert = kConvMinutesToHours;
        x.m.IntensityToolMaxDuration = 1440, x.m.IntensityToolSplitDuration = 180, x.m.IntensityToolPitch = 5;
        x.m.IntensityToolA1 = x.m.IntensityToolA2 = c.a, x.m.IntensityToolB1 = x.m.IntensityToolB2 = c.b;
        x.m.IntensityToolN1 = x.m.IntensityToolN2 = c.n, x.m.IntensityToolM1 = x.m.IntensityToolM2 = c.m;
        SynthEntry synth(x.m, x.f.h.prompt, [](const ReportJob&) {});
        synth.load();
        ASSERT_TRUE(synth.calculate()) << c.exp;
        ASSERT_EQ(x.m.SynthExpText, c.exp);

        UnitConversion conv = x.make();
        conv.load();
        EXPECT_EQ(x.m.IntensityToolN, c.nCarried) << c.exp;
        EXPECT_EQ(x.m.IntensityToolM, c.mCarried) << c.exp;
        EXPECT_TRUE(x.f.h.messages().empty()) << c.exp;
        ASSERT_TRUE(conv.formulaShown()) << c.exp;
        const double scale = std::pow(60.0, c.n / c.m);
        EXPECT_NEAR(x.m.IntensityToolConvA, c.a / scale, 0.0015) << c.exp;
        EXPECT_NEAR(x.m.IntensityToolConvB, c.b / scale, 0.0015) << c.exp;
        EXPECT_EQ(x.m.ConvExpText, c.exp);
    }
}

}  // namespace
}  // namespace kelvo::gui
