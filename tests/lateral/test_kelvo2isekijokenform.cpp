// The side-weir window over its controller: the layout check in every state of the options (every
// caption whole, no two visible controls overlapping), and the fields typed with Enter storing,
// moving on and refusing with their messages.
#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "app/chain/pondscreens.h"
#include "core/model/lateraltables.h"
#include "core/model/modelalloc.h"
#include "core/seams/filechooser.h"
#include "gui/flexgrid.h"
#include "gui/headless/route.h"
#include "lateral/kelvo2iryuryo.h"
#include "lateral/kelvo2iryuryoform.h"
#include "lateral/kelvo2isekijoken.h"
#include "lateral/kelvo2isekijokenform.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/lateral/lateralscreens_fixture.h"

namespace kelvo::gui {
namespace {

using lateraltest::LateralPond;

// The form is declared after the controller it works on, so it is destroyed first. The exit
// callback writes to left through this, so the object has to stay where it was built.
struct SideWeirScreen {
    ScreenHarness h;
    std::unique_ptr<SideWeirConditions> weir;
    std::unique_ptr<SideWeirConditionsForm> form;
    Route left;
    // Kept apart from the constructor, so a test can change the allocated pond before the window
    // reads it.
    void open()
    {
        weir = std::make_unique<SideWeirConditions>(h.m, h.prompt);
        form = std::make_unique<SideWeirConditionsForm>(*weir, h.prompt, ScreenExit([this](const Route& r) { left = r; }));
        h.open(*form);
    }
    SideWeirScreen() { LateralPond(h.m); }
};

// Option2 brings in the own slope and Option3 the four face slopes, so the second layout check
// runs with both groups visible. The focus ends where the last click sent it.
TEST(SideWeirScreen, LaidOutWellInEveryStateOfTheOptions)
{
    SideWeirScreen s;
    s.open();
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    EXPECT_FALSE(s.h.shown("Text4"));
    EXPECT_FALSE(s.h.shown("Text5"));
    EXPECT_FALSE(s.h.shown("Text3"));
    EXPECT_EQ(s.h.text("Text9"), "1.00");
    s.h.click("Option2");
    s.h.click("Option3");
    EXPECT_TRUE(s.h.shown("Text4"));
    EXPECT_TRUE(s.h.shown("Text8"));
    EXPECT_EQ(s.h.focused(), "Text5");
    EXPECT_EQ(s.h.layoutFaults(), std::vector<std::string>{});
    EXPECT_EQ(s.h.m.WeirSlopeMode(1, 1), 2);
    EXPECT_EQ(s.h.m.WeirCoefCase(1, 1), 1);
}

// Width and crest are all a new pond lacks: the defaults cover Fr and the factor, and case 4 asks
// for no face slopes, so "次画面" then goes through.
TEST(SideWeirScreen, FieldsStoreAndMoveOnEnterAndRefuseWithTheirMessage)
{
    SideWeirScreen s;
    s.open();
    s.h.type("Text1", "20");
    s.h.pressEnter();
    EXPECT_FLOAT_EQ(s.h.m.WeirWidth(1, 1), 20);
    EXPECT_EQ(s.h.focused(), "Option1");
    s.h.type("Text2", "-1");
    s.h.pressEnter();
    EXPECT_EQ(s.h.focused(), "Text2");
    EXPECT_FLOAT_EQ(s.h.m.WeirCrest(1, 1), 0);  // refused: not stored
    // The closing blank marks the Enter text of the crest.
    EXPECT_EQ(s.h.messages().back(), "敷高は\r\n0又は､0より大きい数値を入力のこと ");
    s.h.type("Text2", "10.5");
    s.h.pressEnter();
    // The accepted crest moves on to the checked case, Option6 for the default case 4.
    EXPECT_EQ(s.h.focused(), "Option6");
    s.h.click("Command21");
    EXPECT_EQ(s.left, Route::next(kLateralChannelScreen));
}

}  // namespace
}  // namespace kelvo::gui
