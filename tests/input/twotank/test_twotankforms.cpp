// The two-tank pond's conditions window: whole and apart with and without the slope fields, the
// fields typed and Enter moving on, the case buttons, and the pond chain going from the rainfall
// screen over the conditions to the inflow-tank sheet.
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "app/chain/pondscreens.h"
#include "core/seams/filechooser.h"
#include "gui/flexgrid.h"
#include "gui/grideditmenu.h"
#include "input/twotank/toshigatahfvform.h"
#include "input/twotank/toshigataikeform.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

// Pond (1, 1) of the chain as a two-tank pond under the infiltration guideline's sheet.
void TwoTankPond(Model& m)
{
    fixture::EnteredPond(m, kGuidelineSheet, kPondTypeRegulatingStorage);
    m.PondKind(1, 1) = kPondKindTwoTank;
    m.NodeClass = kFacilityClassStorage;
}

// Saves a picture of the screen when KELVO_SCREEN_PICTURES names a folder (to look at it).
void Picture(QWidget& screen, const std::string& name)
{
    // Without the variable getenv gives null and nothing is saved. The result of save is dropped,
    // so a folder that cannot be written to fails no test.
    if (const char* folder = std::getenv("KELVO_SCREEN_PICTURES"))
        screen.grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

TEST(TwoTankConditionsWindow, EachCaseIsWholeAndApart)
{
    for (const int weirCase : {1, 2, 3, 4}) {
        ScreenHarness h;
        TwoTankPond(h.m);
        h.m.WeirCoefCase(1, 1) = static_cast<int16_t>(weirCase);
        h.m.WeirWidth(1, 1) = 1234.5f;
        h.m.WeirCrest(1, 1) = 123.456f;
        h.m.WeirM2(1, 1) = 99999;
        // The form works on the controller and the harness's prompt by reference, so it is
        // declared last and destroyed first.
        TwoTankConditions c(h.m, h.prompt);
        TwoTankConditionsForm form(c, h.prompt, ScreenExit([](const Route&) {}));
        h.open(form);
        EXPECT_EQ(h.shown("Text5"), weirCase != 4);
        EXPECT_FALSE(h.shown("Text3"));
        EXPECT_FALSE(h.shown("Text4"));
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << weirCase;
        Picture(form, "ToshiGataIke_" + std::to_string(weirCase));
    }
}

TEST(TwoTankConditionsWindow, FieldsTypedAndACaseChosenGoOnToTheInflowTankSheet)
{
    ScreenHarness h;
    TwoTankPond(h.m);
    TwoTankConditions c(h.m, h.prompt);
    // Declared before the form because its exit callback appends here by reference.
    std::vector<Route> routes;
    TwoTankConditionsForm form(c, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    h.open(form);
    EXPECT_EQ(h.m.WeirCoefCase(1, 1), kWeirCoefCaseRectangular);
    h.type("Text1", "0");
    h.pressEnter();
    EXPECT_EQ(h.messages(), std::vector<std::string>{"堰幅Lは\r\n0より大きい数値を入力のこと"});
    EXPECT_EQ(h.focused(), "Text1");
    h.type("Text1", "12.5");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Text2");
    h.type("Text2", "11.5");
    h.pressEnter();
    h.settle();
    // The focus lands on the button of the case in force: opening set case 4, whose button is
    // Option6.
    EXPECT_EQ(h.focused(), "Option6");
    h.click("Option4");
    h.settle();
    EXPECT_EQ(h.m.WeirCoefCase(1, 1), 2);
    EXPECT_TRUE(h.shown("Text5"));
    EXPECT_EQ(h.focused(), "Text5");
    for (const char* field : {"Text5", "Text6", "Text7", "Text8"}) {
        h.type(field, "1.5");
        h.pressEnter();
    }
    EXPECT_EQ(h.focused(), "Command21");
    EXPECT_EQ(h.m.WeirN1(1, 1), 1.5f);
    // Display only: the mask rounds 1.5 to a whole number, and the model value checked above stays
    // as typed.
    EXPECT_EQ(h.text("Text8"), "    2");
    h.click("Command21");
    EXPECT_EQ(h.messages().size(), 1u);
    EXPECT_EQ(routes, std::vector<Route>{Route::next(kTankSheetScreen)});
    EXPECT_EQ(h.m.WeirWidth(1, 1), 12.5f);
    EXPECT_EQ(h.m.WeirCrest(1, 1), 11.5f);
    EXPECT_EQ(h.m.WeirM2(1, 1), 1.5f);
}

TEST(TwoTankChain, TheRainfallScreenLeadsOverTheConditionsToTheInflowTankSheet)
{
    Model m;
    TwoTankPond(m);
    m.FormulaA1(1, 1) = 5000, m.FormulaB1(1, 1) = 40, m.FormulaN1(1, 1) = 3, m.FormulaM1(1, 1) = 4;
    // Any shape but the recorded one makes the conditions' back button lead to kRainfallScreen,
    // which the expected order of screens relies on.
    m.FormulaCount(1, 1) = 1, m.RainHours(1, 1) = 24, m.ReturnPeriod(1, 1) = 50, m.HyetoShape(1, 1) = kHyetoShapeBack;
    m.FormulaJunction(1, 1) = 1440;
    m.WeirWidth(1, 1) = 3;
    m.WeirCrest(1, 1) = 10;
    BoxPrompt prompt;
    ScriptedFileChooser files;
    ScreenRegistry screens;
    RegisterPondScreens(screens, m, prompt, files);
    // Ends the run: the tank sheet answers with the menu route as soon as the conditions lead to
    // it, and the walker does not list it.
    screens.add(kTankSheetScreen, PassingScreen(Route::menu()));

    ScreenHarness drive;
    int conditionsVisits = 0;
    ChainWalker walker([&](QWidget& screen, const std::string& name) {
        // The harness only drives the window here. The screens work on the test's own m and
        // prompt, so the checks at the end read those and not drive's.
        drive.open(screen);
        EXPECT_EQ(drive.layoutFaults(), std::vector<std::string>{}) << name;
        // The counter goes up only on the conditions screen, because && skips it for other names.
        // The first visit reads 0 and goes back, the second reads 1 and goes on; the rainfall
        // screen is passed forward both times.
        if (name == kTwoTankPondScreen && conditionsVisits++ == 0) {
            drive.click("Command20");  // back to the rainfall once
        } else {
            drive.click("Command21");
        }
    });
    Navigator navigator(m, screens, {});
    // The walker has to be watching before run, which returns only when the chain has ended and
    // needs the walker to press the buttons meanwhile.
    walker.start();
    const Route end = navigator.run(Chain{{kRainfallScreen}, kJobPondChain, false});
    walker.stop();

    EXPECT_EQ(end, Route::menu());
    EXPECT_EQ(walker.seen(),
              (std::vector<std::string>{kRainfallScreen, kTwoTankPondScreen, kRainfallScreen, kTwoTankPondScreen}));
    EXPECT_EQ(prompt.texts(ScriptedPrompt::Kind::Message), std::vector<std::string>{});
    EXPECT_EQ(m.WeirCoefCase(1, 1), kWeirCoefCaseRectangular);
}

// The level tables' pond: tank sill 10, crest 11.5; pond sill 9, HWL 10.5.
void TwoTankLevelsPond(Model& m)
{
    TwoTankPond(m);
    m.TankCaseCount(1, 1) = 1;
    m.TankOutletSill(1, 1, 1, 1) = 10;
    // Index 11 holds the level the table has to end on, the crest for the tank and the HWL for the
    // pond, while index 1 holds the sill it starts from.
    m.TankOutletSill(1, 1, 11, 1) = 11.5;
    m.OutletSill(1, 1, 1) = 9;
    m.OutletSill(1, 1, 11) = 10.5;
}

TEST(TwoTankLevelsWindow, EachKindAndChoiceIsWholeAndApart)
{
    struct State {
        int16_t kind, recalc;
        bool pitch;
    };
    // The pitch field needs both the area kind and recalc 2: the second state shows it, and the
    // others each miss one of the two.
    for (const State& k : {State{kHvLevelArea, 1, false}, State{kHvLevelArea, 2, true}, State{kHvLevelVolume, 2, false}}) {
        ScreenHarness h;
        TwoTankLevelsPond(h.m);
        h.m.HvInputMode(1, 1) = k.kind;
        h.m.SedimentRecalcAt(1, 1) = k.recalc;
        TwoTankLevels c(h.m, h.prompt);
        TwoTankLevelsForm form(c, h.prompt, ScreenExit([](const Route&) {}));
        h.open(form);
        EXPECT_EQ(h.shown("Text8"), k.pitch);
        EXPECT_EQ(h.shown("Option5"), k.kind == kHvLevelArea);
        // The area kind has one column more, for the volume worked out from level and area. The
        // count includes the row-number column 0.
        EXPECT_EQ(h.find<FlexGrid>("fa").Cols(), k.kind == kHvLevelArea ? 4 : 3);
        EXPECT_EQ(h.text("Label4"), "  11.500");
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << k.kind << " " << k.recalc;
        Picture(form, "ToshiGatahfv_" + std::to_string(k.kind) + "_" + std::to_string(k.recalc));
    }
}

TEST(TwoTankLevelsWindow, TablesTypedIntoTheGridsGoOnToTheSaveStep)
{
    ScreenHarness h;
    TwoTankLevelsPond(h.m);
    TwoTankLevels c(h.m, h.prompt);
    std::vector<Route> routes;
    TwoTankLevelsForm form(c, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    h.open(form);
    auto& fa = h.find<FlexGrid>("fa");
    auto& fb = h.find<FlexGrid>("fb");
    // The first row's level is already filled in from the tank's sill, so typing starts at row 2.
    EXPECT_EQ(fa.TextMatrix(1, 1).toStdString(), "  10.000");
    TypeCell(h, fa, 2, 1, "11.4");
    TypeCell(h, fa, 2, 2, "100");
    EXPECT_EQ(fa.TextMatrix(2, 3).toStdString(), "        70.000");  // 1.4 × 100 / 2
    TypeCell(h, fb, 2, 1, "10.5");
    TypeCell(h, fb, 2, 2, "200");
    h.click("Command21");
    // 11.4 falls short of the crest 11.5, so the tank's table is refused and no route is taken,
    // although the pond's table already ends on its HWL of 10.5.
    EXPECT_EQ(h.messages(), std::vector<std::string>{"流入槽No1の最後の水位は\r\nHHWL=11.500(m)に設定すること"});
    EXPECT_EQ(routes, std::vector<Route>{});
    // Only the level is retyped. The area of 100 stays and the volume follows: (11.5 - 10) × 100 /
    // 2 = 75.
    TypeCell(h, fa, 2, 1, "11.5");
    h.click("Command21");
    EXPECT_EQ(routes, std::vector<Route>{Route::next(kSaveStepScreen)});
    EXPECT_EQ(h.m.TankHvCount(1, 1, 1), 2);
    EXPECT_DOUBLE_EQ(h.m.TankHvV(1, 1, 2, 1), 75.0);
    // The pond's table starts at its own sill 9 with no area: (10.5 - 9) × 200 / 2 = 150.
    EXPECT_DOUBLE_EQ(h.m.HvUsedV(1, 1, 2), 150.0);

    // rows pasted into the pond's grid are stored, counted and their volumes shown
    auto* menu = fb.findChild<GridEditMenu*>();
    ASSERT_NE(menu, nullptr);
    // The paste starts at row 3, column 1, with tabs between columns and line ends between rows.
    // Two rows after the two typed ones make the count 4.
    menu->PasteText(QStringLiteral("11\t300\r\n11.5\t400\r\n"), 3, 1);
    EXPECT_EQ(h.m.HvUsedRowCount(1, 1), 4);
    EXPECT_DOUBLE_EQ(h.m.HvUsedH(1, 1, 4), 11.5);
    // Volumes add up row by row, each step being the mean of two areas times the rise: (200 + 300)
    // / 2 × 0.5 = 125, then (300 + 400) / 2 × 0.5 = 175, on top of 150.
    EXPECT_DOUBLE_EQ(h.m.HvUsedV(1, 1, 4), 150.0 + 125.0 + 175.0);
    EXPECT_EQ(fb.TextMatrix(4, 3).toStdString(), "       450.000");
}

}  // namespace
}  // namespace kelvo::gui
