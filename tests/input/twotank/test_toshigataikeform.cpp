// The two-tank pond's conditions window over its controller: whole and apart with and without the
// slope fields, the fields typed and Enter moving on, the case buttons, and the pond chain going
// from the rainfall screen over the conditions to the inflow-tank sheet.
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
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/input/twotank/twotankwindow_fixture.h"

namespace kelvo::gui {
namespace {

// Pond (1, 1) of the chain as a two-tank pond under the infiltration guideline's sheet.
void TwoTankPond(Model& m)
{
    fixture::EnteredPond(m, kGuidelineSheet, kPondTypeRegulatingStorage);
    m.PondKind(1, 1) = kPondKindTwoTank;
    m.NodeClass = kFacilityClassStorage;
}

using ConditionsWindow = twotankwindow::Window<TwoTankConditions, TwoTankConditionsForm>;

TEST(TwoTankConditionsWindow, EachCaseIsWholeAndApart)
{
    // Cases 1 to 3 are the trapezoidal ones and show the slope fields; case 4 is the rectangular
    // one and hides them.
    for (const int weirCase : {1, 2, 3, 4}) {
        ConditionsWindow w([weirCase](Model& m) {
            TwoTankPond(m);
            m.WeirCoefCase(1, 1) = static_cast<int16_t>(weirCase);
            m.WeirWidth(1, 1) = 1234.5f;
            m.WeirCrest(1, 1) = 123.456f;
            m.WeirM2(1, 1) = 99999;
        });
        ScreenHarness& h = w.h;
        EXPECT_EQ(h.shown("Text5"), weirCase != 4);
        EXPECT_FALSE(h.shown("Text3"));
        EXPECT_FALSE(h.shown("Text4"));
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << weirCase;
        w.picture("ToshiGataIke_" + std::to_string(weirCase));
    }
}

TEST(TwoTankConditionsWindow, FieldsTypedAndACaseChosenGoOnToTheInflowTankSheet)
{
    ConditionsWindow w(TwoTankPond);
    ScreenHarness& h = w.h;
    const std::vector<Route>& routes = w.routes;
    EXPECT_EQ(h.m.WeirCoefCase(1, 1), kWeirCoefCaseRectangular);
    // A width of 0 fails the field's rule on Enter: the message comes up and the focus stays, so
    // the same field can be typed again.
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
    // Enter in Text2 goes to the button of the case in force, not to a fixed one. Option3 to
    // Option6 are cases 1 to 4, so the rectangular case 4 gives Option6.
    EXPECT_EQ(h.focused(), "Option6");
    // Option4 is case 2, which brings the slope fields back and puts the focus on the first of
    // them; case 4 would send it to Command21.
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
    // The model keeps the typed 1.5 while the field's mask shows whole numbers, hence the 2 padded
    // to five characters below.
    EXPECT_EQ(h.m.WeirN1(1, 1), 1.5f);
    EXPECT_EQ(h.text("Text8"), "    2");
    h.click("Command21");
    // Still only the message for the width of 0: the checks behind Command21 added none.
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
    chainwalk::PassingRainfall(m);
    // Both values have to pass the conditions' checks, width above 0 and sill not below 0, or
    // Command21 would stay on the screen and the walk would not reach the tank sheet.
    m.WeirWidth(1, 1) = 3;
    m.WeirCrest(1, 1) = 10;
    chainwalk::PondChainWalk walk(m);
    // The tank sheet answers with the menu route at once, which ends the run; its name is
    // therefore absent from seen().
    walk.standIn(kTankSheetScreen, Route::menu());
    walk.steps[kTwoTankPondScreen] = chainwalk::BackOnceThenOn();  // back to the rainfall once
    const Route end = walk.run(kRainfallScreen);

    EXPECT_EQ(end, Route::menu());
    EXPECT_EQ(walk.seen(),
              (std::vector<std::string>{kRainfallScreen, kTwoTankPondScreen, kRainfallScreen, kTwoTankPondScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(walk.messages(), std::vector<std::string>{});
    EXPECT_EQ(m.WeirCoefCase(1, 1), kWeirCoefCaseRectangular);
}

}  // namespace
}  // namespace kelvo::gui
