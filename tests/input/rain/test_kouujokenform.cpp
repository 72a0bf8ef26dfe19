// The rainfall-conditions window over its controller: the layout check in each state of the screen
// (every caption whole, no two visible controls overlapping) with what each state shows and where
// the formula with values stands; a pond's rainfall typed in and "次画面"; and a walk through the navigator from the screen to the two tools and on to the next screen.
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "input/rain/kouujoken.h"
#include "input/rain/kouujokenform.h"
#include "chains/pondchains.h"
#include "app/chain/pondscreens.h"
#include "report/figures/rainsketches.h"
#include "app/chain/sekkeishurui.h"
#include "core/calc/intensitytools.h"
#include "core/seams/filechooser.h"
#include "gui/flexgrid.h"
#include "gui/numericfield.h"
#include "gui/twips.h"
#include "report/canvas/pagecanvas.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {

using report::DrawRainShapeSketches;
namespace {

// One pond (1, 1) of a one-stage network with a basin, of design type 1 in the first mode, whose
// formula 1 is a = 5000, b = 40, n/m = 3/4, in standard `form` with b of `decimals` (1: three, 2: four).
void OnePond(Model& m, int16_t form = 0, int16_t decimals = 1)
{
    fixture::EnteredPond(m, 1, 1);
    m.NodeClass = kFacilityClassStorage;
    m.FormulaForm = form;
    m.FormulaBDecimals = decimals;
    m.FormulaBFormat = decimals == 1 ? "####0.000" : "####0.0000";
    m.CoefBRoundFactor = decimals == 1 ? 1000.0f : 10000.0f;
    m.AreaTotal(1, 1) = 12.5;
    m.ArrivalTime(1, 1) = 10;
    m.DeltaT = 1;
    m.HyetoShape(1, 1) = kHyetoShapeBack;
    m.RainHours(1, 1) = 24;
    m.ReturnPeriod(1, 1) = 50;
    m.FormulaCount(1, 1) = 1;
    m.FormulaJunction(1, 1) = 1440;
    m.FormulaA1(1, 1) = 5000;
    m.FormulaB1(1, 1) = 40;
    m.FormulaN1(1, 1) = 3;
    m.FormulaM1(1, 1) = 4;
}

// Two formulas made one: formula 2 a = 3000, b = 20, n/m = 2/3, joined at 60 minutes.
void TwoFormulasMerged(Model& m)
{
    m.FormulaCount(1, 1) = 2;
    m.FormulaMerge(1, 1) = 1;
    m.FormulaJunction(1, 1) = 60;
    m.FormulaA2(1, 1) = 3000;
    m.FormulaB2(1, 1) = 20;
    m.FormulaN2(1, 1) = 2;
    m.FormulaM2(1, 1) = 3;
}

// The left edge of a control in twips of the window's client area.
int LeftInWindow(const QWidget& w)
{
    return Twips::FromPixels(w.mapTo(w.window(), QPoint(0, 0)).x());
}

struct StateCase {
    const char* name;
    std::function<void(Model&)> setUp;
    std::function<void(ScreenHarness&)> act;  // what the user does before the check (may be empty)
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    int nLeft;  // where n of the formula with values stands (twips); 0: not checked
};

const StateCase kStates[] = {
    {"standard0_oneFormula", [](Model& m) { OnePond(m, 0); }, {},
     {"Frame8", "Frame11", "Option8", "Text8", "Label39", "Text10"},
     {"Frame7", "Frame6", "Frame10", "Frame9", "Check1", "Frame2", "Frame4", "Command18", "Text9", "fb", "Label44"}, 6790},
    {"standard1_bFourDecimals_twoFormulas", [](Model& m) { OnePond(m, 1, 2); TwoFormulasMerged(m); }, {},
     {"Frame7", "Frame10", "Frame4", "Command18", "Command19"}, {"Frame8", "Frame6", "Frame11"}, 8220},
    {"standard2_bThreeDecimals", [](Model& m) { OnePond(m, 2, 1); }, {}, {"Frame6", "Frame9"}, {"Frame7", "Frame8"}, 8140},
    {"shape1_T48_24hours", [](Model& m) { OnePond(m); m.HyetoShape(1, 1) = 1; m.RainHours(1, 1) = 48; m.DurationMode(1, 1) = 1; },
     {}, {"Frame2", "Option6", "Label31", "Text14"}, {"Label32", "Text15", "Text17", "Check1"}, 0},
    {"shape1_T24", [](Model& m) { OnePond(m); m.HyetoShape(1, 1) = 1; }, {}, {"Text2", "Option8"}, {"Frame2", "Check1", "Label31"}, 0},
    {"shape3_T48_ownDuration", [](Model& m) { OnePond(m); m.RainHours(1, 1) = 48; m.DurationMode(1, 1) = 2; },
     {}, {"Frame2", "Option7"}, {"Label31", "Text14", "Check1"}, 0},
    {"shape2_T24", [](Model& m) { OnePond(m); m.HyetoShape(1, 1) = 2; }, {}, {"Check1"}, {"Frame2", "Label31"}, 0},
    {"shape12_T48_ownDuration", [](Model& m) { OnePond(m); m.HyetoShape(1, 1) = 12; m.RainHours(1, 1) = 48; m.DurationMode(1, 1) = 2; },
     {}, {"Check1", "Frame2", "Option7"}, {"Label31", "Text14"}, 0},
    {"shape3_T96_24hours", [](Model& m) { OnePond(m, 1, 2); m.RainHours(1, 1) = 96; m.DurationMode(1, 1) = 1; },
     {}, {"Label31", "Text14", "Label32", "Text15", "Label34", "Text17"}, {}, 0},
    {"shape4_T48", [](Model& m) { OnePond(m); m.HyetoShape(1, 1) = 4; m.RainHours(1, 1) = 48; },
     [](ScreenHarness& h) { EXPECT_EQ(h.text("Text8"), " 2880"); }, {"Label3", "Text9", "Text2"}, {"Label19", "Frame3", "Label33", "Frame4", "Frame2", "Label31", "Check1"}, 0},
    {"shape5_recordedRainfall", [](Model& m) { OnePond(m); m.HyetoShape(1, 1) = 5; },
     {}, {"Label24", "Frame8"}, {"Text2", "Text3", "Frame5", "Text8", "Text10", "Label39", "Frame11", "Frame3"}, 0},
    {"negativeIntensityListing", [](Model& m) { OnePond(m); m.FormulaA1(1, 1) = 100; m.FormulaB1(1, 1) = -50; m.FormulaN1(1, 1) = 1; m.FormulaM1(1, 1) = 1; },
     [](ScreenHarness& h) { h.click("Command21"); }, {"Label48", "Command6", "fb"}, {"Shape37", "Text2"}, 0},
    {"synthesisShownForConfirmation", [](Model& m) { OnePond(m); TwoFormulasMerged(m); },
     [](ScreenHarness& h) { h.click("Command21"); }, {"Label37", "Label41", "Text8"}, {"Command18", "Command19"}, 0},
    {"returnFromSynthesis", [](Model& m) {
         OnePond(m);
         m.FormulaA1(1, 1) = m.FormulaB1(1, 1) = 0;
         m.FormulaN1(1, 1) = m.FormulaM1(1, 1) = 0;
         m.ReturnContext = kReturnFromSynthTool;
         m.IntensityToolA = 810.451;
         m.IntensityToolB = 7.61;
         m.SynthExpText = "2/3";
     }, {}, {"Label44", "Label45", "Label46"}, {}, 0},
    {"returnFromConversion", [](Model& m) {
         OnePond(m, 0, 2);
         m.ReturnContext = kReturnFromConvTool;
         m.IntensityToolConvA = 231.93;
         m.IntensityToolConvB = 1.855;
         m.ConvExpText = "3/4";
     }, {}, {"Label44", "Label45", "Label46"}, {}, 0},
};

class RainfallConditionsStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(RainfallConditionsStates, ShowTheStateWholeAndApart)
{
    const StateCase& c = GetParam();
    ScreenHarness h;
    c.setUp(h.m);
    RainfallConditions rain(h.m, h.prompt);
    std::vector<Route> routes;
    RainfallConditionsForm form(rain, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    h.open(form);
    if (c.act) c.act(h);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    for (const std::string& name : c.shown) EXPECT_TRUE(h.shown(name)) << name;
    for (const std::string& name : c.hidden) EXPECT_FALSE(h.shown(name)) << name;
    // what the window shows is what the controller says
    for (const auto& [name, said] : rain.state().controls()) {
        if (said.text && h.find<QWidget>(name).inherits("QLabel")) {
            EXPECT_EQ(h.text(name), *said.text) << name;
        }
    }
    if (c.nLeft != 0) {
        EXPECT_NEAR(LeftInWindow(h.find<QLabel>("Label40")), c.nLeft, Twips::kPerPixel);
    }
    EXPECT_TRUE(routes.empty());
    EXPECT_EQ(form.windowTitle().toStdString(), h.m.InputCaption);
}

INSTANTIATE_TEST_SUITE_P(Screen, RainfallConditionsStates, ::testing::ValuesIn(kStates),
                         NameCases<StateCase>([](const StateCase& c) { return std::string(c.name); }));

// The exponents of both formulas (the symbols' n/m and the values' n, m with their slash) stand
// below the fraction bar, clear of it, and raised above the denominator's "ti": in every standard,
// with b of three and of four decimals.
TEST(RainfallConditionsWindow, TheExponentsStandBelowTheFractionBar)
{
    struct Case {
        int16_t form, decimals;
        const char* symbols;  // the frame of the symbolic formula and its controls' prefix
        const char* values;   // the frame of the formula with values
    };
    const Case cases[] = {
        {0, 1, "8", "Frame11"}, {1, 1, "7", "Frame10"}, {1, 2, "7", "Frame10"}, {2, 1, "6", "Frame9"}, {2, 2, "6", "Frame9"},
    };
    const auto top = [](const QWidget& w) { return w.mapTo(w.window(), QPoint(0, 0)).y(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "form " << c.form << " decimals " << c.decimals);
        ScreenHarness h;
        OnePond(h.m, c.form, c.decimals);
        RainfallConditions rain(h.m, h.prompt);
        RainfallConditionsForm form(rain, h.prompt, ScreenExit([](const Route&) {}));
        h.open(form);
        const std::string sym = std::string("Sym") + c.symbols;
        ASSERT_TRUE(h.shown(sym + "Exp") && h.shown("Label40") && h.shown(c.values));
        // the bar's row in window pixels, the exponent's top, the denominator's "ti"
        struct Formula {
            std::string bar;
            std::vector<std::string> exponents;
            std::string ti;
        };
        const std::string valueTi = std::string(c.values) == "Frame11" ? "Val11Ti" : std::string(c.values) == "Frame10" ? "Val10Ti" : "Val9Ti";
        const Formula formulas[] = {
            {sym + "Line", {sym + "Exp"}, sym + "Ti"},
            {"Line3", {"Label40", "Label42", "Line4"}, valueTi},
        };
        const QImage picture = form.grab().toImage();
        for (const Formula& f : formulas) {
            const int bar = top(h.find<QWidget>(f.bar));
            for (const std::string& e : f.exponents) {
                const QWidget& exponent = h.find<QWidget>(e);
                EXPECT_GT(top(exponent), bar + 1) << e << " lies on the bar " << f.bar;
                EXPECT_LT(top(exponent), top(h.find<QWidget>(f.ti))) << e << " is not raised above " << f.ti;
                // the picture: the exponent's ink all below the bar, none on its row
                const QRect r(exponent.mapTo(&form, QPoint(0, 0)), exponent.size());
                int inkTop = -1;
                for (int y = r.top(); y <= r.bottom() && inkTop < 0; ++y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        if (picture.pixelColor(x, y).lightness() < 100) {
                            inkTop = y;
                            break;
                        }
                EXPECT_GT(inkTop, bar + 1) << e;
            }
        }
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    }
}

TEST(RainfallConditionsWindow, TheListingIsSizedFromItsRowsAndHiddenAgain)
{
    ScreenHarness h;
    OnePond(h.m);
    h.m.FormulaB1(1, 1) = -50;
    h.m.FormulaN1(1, 1) = h.m.FormulaM1(1, 1) = 1;
    RainfallConditions rain(h.m, h.prompt);
    RainfallConditionsForm form(rain, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    h.click("Command21");
    auto& grid = h.find<FlexGrid>("fb");
    ASSERT_FALSE(rain.listingRows().empty());
    EXPECT_EQ(grid.Rows(), static_cast<int>(rain.listingRows().size()) + 1);  // 144 durations of 10 minutes
    EXPECT_EQ(grid.TextMatrix(0, 0).toStdString(), rain.listingHeading().first);
    EXPECT_EQ(grid.TextMatrix(1, 1).toStdString(), rain.listingRows().front().second);
    h.click("Command6");  // 再入力
    EXPECT_FALSE(h.shown("fb"));
    EXPECT_TRUE(h.shown("Text2"));
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}

// A pond's rainfall typed in as the user types it, then "次画面".
TEST(RainfallConditionsWindow, TypedRainfallIsStoredAndNextLeadsOn)
{
    ScreenHarness h;
    OnePond(h.m);
    h.m.FormulaA1(1, 1) = h.m.FormulaB1(1, 1) = 0;
    h.m.FormulaN1(1, 1) = h.m.FormulaM1(1, 1) = 0;
    h.m.FormulaA2(1, 1) = h.m.FormulaB2(1, 1) = 1;  // an earlier formula 2, typed over
    h.m.FormulaN2(1, 1) = h.m.FormulaM2(1, 1) = 1;
    std::vector<Route> routes;
    RainfallConditions rain(h.m, h.prompt);
    RainfallConditionsForm form(rain, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    h.open(form);
    EXPECT_EQ(h.focused(), "Option3");  // the pond's shape
    h.click("Option1");
    EXPECT_EQ(h.focused(), "Text2");
    h.type("Text2", "48");
    h.pressEnter();
    EXPECT_TRUE(h.shown("Frame2"));
    h.click("Option6");  // ２４時間: the 48-hour total is asked
    EXPECT_EQ(h.focused(), "Text14");
    h.type("Text14", "500");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Text3");
    h.type("Text3", "30");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Option8");
    h.click("Option9");  // 2式
    EXPECT_TRUE(h.shown("Frame4"));
    h.click("Option11");  // 無
    h.type("Text8", "60");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Text10");
    for (const char* v : {"5000", "40", "3", "4"}) {
        h.type(h.focused(), v);
        h.pressEnter();
    }
    EXPECT_EQ(h.focused(), "Text10");  // formula 2 follows
    for (const char* v : {"3000", "20", "2", "3"}) {
        h.type(h.focused(), v);
        h.pressEnter();
    }
    EXPECT_EQ(h.focused(), "Command21");
    EXPECT_EQ(h.messages(), std::vector<std::string>{});
    h.click("Command21");

    const Model& m = h.m;
    EXPECT_EQ(m.HyetoShape(1, 1), kHyetoShapeFront);
    EXPECT_EQ(m.RainHours(1, 1), 48.0f);
    EXPECT_EQ(m.DurationMode(1, 1), kDurationMode24h);
    EXPECT_EQ(m.Rain48(1, 1), 500.0);
    EXPECT_EQ(m.ReturnPeriod(1, 1), 30);
    EXPECT_EQ(m.FormulaCount(1, 1), 2);
    EXPECT_EQ(m.FormulaMerge(1, 1), 2);
    EXPECT_EQ(m.FormulaJunction(1, 1), 60);
    EXPECT_EQ(m.FormulaA1(1, 1), 5000.0);
    EXPECT_EQ(m.FormulaB1(1, 1), 40.0);
    EXPECT_EQ(m.FormulaN1(1, 1), 3.0f);
    EXPECT_EQ(m.FormulaM1(1, 1), 4.0f);
    EXPECT_EQ(m.FormulaA2(1, 1), 3000.0);
    EXPECT_EQ(m.FormulaB2(1, 1), 20.0);
    EXPECT_EQ(m.FormulaN2(1, 1), 2.0f);
    EXPECT_EQ(m.FormulaM2(1, 1), 3.0f);
    EXPECT_EQ(routes, std::vector<Route>{Route::next(kOutletSheetScreen)});
}

// Every numeric field of the window is bound through one declared row, and every row names one.
TEST(RainfallConditionsWindow, EveryRowNamesANumericFieldOfTheWindow)
{
    ScreenHarness h;
    OnePond(h.m);
    RainfallConditions rain(h.m, h.prompt);
    RainfallConditionsForm form(rain, h.prompt, ScreenExit([](const Route&) {}));
    std::vector<std::string> fields, rows;
    for (const std::string& name : form.form().names())
        if (qobject_cast<NumericField*>(&form.control<QWidget>(name))) fields.push_back(name);
    for (const FieldRow& r : rain.fields()) {
        rows.push_back(r.name);
        EXPECT_NO_THROW(form.control<NumericField>(r.name)) << r.name;
    }
    std::sort(fields.begin(), fields.end());
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, fields);
}

// A value the controller refuses on Enter is reported once: the focus stays in the field (the field
// is not left, so leaving does not report the value a second time).
TEST(RainfallConditionsWindow, AValueRefusedOnEnterIsReportedOnceAndTheFocusStays)
{
    struct Case {
        const char* field;
        const char* typed;
        std::string message;
    };
    const Case cases[] = {
        {"Text2", "30", kRainHoursMessage},
        {"Text3", "0", kReturnPeriodMessage},
        {"Text12", "0", std::string(kFormulaNRange.message)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.field);
        ScreenHarness h;
        OnePond(h.m);
        RainfallConditions rain(h.m, h.prompt);
        RainfallConditionsForm form(rain, h.prompt, ScreenExit([](const Route&) {}));
        h.open(form);
        h.type(k.field, k.typed);
        h.pressEnter();
        EXPECT_EQ(h.focused(), k.field);
        EXPECT_EQ(h.messages(), std::vector<std::string>{k.message});
    }
}

// "次画面" towards a screen this version does not have: the screen stays and says so.
TEST(RainfallConditionsWindow, NextToAScreenNotYetAvailableStaysAndSaysSo)
{
    ScreenHarness h;
    OnePond(h.m);
    std::vector<Route> routes;
    RainfallConditions rain(h.m, h.prompt);
    RainfallConditionsForm form(rain, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    form.form().setRouteCheck([](const std::string& screen) { return screen != kOutletSheetScreen; });
    h.open(form);
    h.click("Command21");
    EXPECT_EQ(routes, std::vector<Route>{});
    EXPECT_EQ(h.messages(), std::vector<std::string>{kScreenNotAvailableMessage});
    h.click("Command20");  // the basin screen can be shown
    EXPECT_EQ(routes, std::vector<Route>{Route::back(kBasinScreen)});
}

// The screen in a chain of the navigator with every screen as the pond chain registers it: to the
// synthesis tool (method, inputs, "戻る") and back, where a pond without formula 1 takes the tool's
// formula over; to the conversion tool and back, where the pond keeps its formula and the labels
// show the tool's; then "次画面" to the outlet screen (a stand-in).
TEST(RainfallConditionsChain, ToTheRealToolsAndBackThenOn)
{
    fixture::TempFolder folder;
    Model m;
    m.DataFolder = folder / "data";
    OnePond(m);
    m.FormulaA1(1, 1) = m.FormulaB1(1, 1) = 0;
    m.FormulaN1(1, 1) = m.FormulaM1(1, 1) = 0;
    // the synthesis tool's inputs of the worked example (method 1: 810.451, 7.610, 2/3); no report
    m.SynthMethod = 1;
    m.IntensityUnitConvert = 1;
    m.IntensityToolMaxDuration = 1440;
    m.IntensityToolSplitDuration = 180;
    m.IntensityToolPitch = 5;
    m.IntensityToolA1 = 1000, m.IntensityToolB1 = 10, m.IntensityToolN1 = 3, m.IntensityToolM1 = 4;
    m.IntensityToolA2 = 2000, m.IntensityToolB2 = 20, m.IntensityToolN2 = 4, m.IntensityToolM2 = 5;
    m.ResultPrintOn = 2;
    chainwalk::PondChainWalk walk(m);
    walk.standIn(kOutletSheetScreen, Route::menu());
    std::vector<std::string> toolLabels;
    walk.onlyStepped = true;
    const chainwalk::Step next = [](ScreenHarness& drive, int) { drive.click("Command21"); };
    walk.steps[kSynthMethodScreen] = next;  // 次画面, then 戻る (no report)
    walk.steps[kSynthScreen] = next;
    walk.steps[kConvScreen] = [](ScreenHarness& drive, int) {
        drive.click("Command20");  // 戻る (no report): the result of its opening goes back
    };
    walk.steps[kRainfallScreen] = [&](ScreenHarness& drive, int visit) {
        toolLabels.push_back(drive.shown("Label44") ? drive.text("Label44") + " " + drive.text("Label46") : "");
        switch (visit) {
        case 1: drive.click("Command3"); break;  // 2強度式の合成
        case 2:
            // the conversion tool's given formula: 5000 / (t^(3/4) + 40) in minutes (231.930, 3/4)
            m.IntensityUnitConvert = kConvMinutesToHours;
            m.IntensityToolA = 5000, m.IntensityToolB = 40, m.IntensityToolN = 3, m.IntensityToolM = 4;
            drive.click("Command5");  // 分･時間式の変換
            break;
        default: drive.click("Command21"); break;  // 次画面
        }
    };
    const Route end = walk.run(kRainfallScreen);

    EXPECT_EQ(end, Route::menu());
    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kRainfallScreen, kSynthMethodScreen, kSynthScreen, kRainfallScreen,
                                                     kConvScreen, kRainfallScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(toolLabels, (std::vector<std::string>{"", "a=   810.451 n/m=2/3", "a=   231.930 n/m=3/4"}));
    EXPECT_EQ(m.FormulaA1(1, 1), 810.451);  // taken over from the synthesis only
    EXPECT_EQ(m.FormulaB1(1, 1), 7.61);
    EXPECT_EQ(m.FormulaN1(1, 1), 2.0f);
    EXPECT_EQ(m.FormulaM1(1, 1), 3.0f);
    EXPECT_EQ(m.FormulaAAdopted(1, 1), 810.451);  // one formula: the adopted one
    EXPECT_EQ(m.ReturnContext, 0);
    EXPECT_EQ(walk.messages(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kelvo::gui
