// The design-type window over its controller, in each arrangement through the screen harness.
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/chain/sekkeishurui.h"
#include "app/chain/sekkeishuruiform.h"
#include "tests/app/chain/sekkeishurui_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

using sekkeishuruitest::DesignTypePond;

// ---- the window

struct ArrangementCase {
    int16_t productMode;
    int16_t guideline;
    std::vector<int> buttons;  // the design-type buttons shown
    // Expected visibility of Option5, the radio button that stands for the choice between one and
    // two tanks.
    bool twoTank;
    // Expected visibility of Label7.
    bool explanation;
};

class DesignTypeWindow : public ::testing::TestWithParam<ArrangementCase> {};

TEST_P(DesignTypeWindow, ShowsTheArrangementWhole)
{
    const ArrangementCase& c = GetParam();
    ScreenHarness h;
    DesignTypePond(h.m, c.productMode, c.guideline);
    // Declared before the form because the exit callback holds a reference to it; each route the
    // form leaves by is appended here.
    std::vector<Route> routes;
    DesignType design(h.m, h.prompt);
    DesignTypeForm form(design, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    // Answers false for every screen name, so "次画面" has nowhere to go whatever the arrangement.
    form.form().setRouteCheck([](const std::string&) { return false; });
    h.open(form);
    // Goes through all twelve types, not just the listed ones, so a button shown by mistake fails
    // too: with {11, 12}, buttons 1 to 10 must be hidden.
    for (int type = 1; type <= 12; ++type) {
        const std::string name = "Command3_" + std::to_string(type);
        const bool expected = std::find(c.buttons.begin(), c.buttons.end(), type) != c.buttons.end();
        EXPECT_EQ(h.shown(name), expected) << name;
        if (expected) {
            EXPECT_EQ(h.text(name), DesignTypeCaption(design.arrangement(), type)) << name;
        }
    }
    EXPECT_EQ(h.shown("Option5"), c.twoTank);
    EXPECT_EQ(h.shown("Label7"), c.explanation);
    EXPECT_EQ(h.text("Label5"), "               設計技術基準");
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});

    // the screen's next screens do not exist here: "次画面" says so and stays, only "ﾒﾆｭｰ" leaves
    h.click("Command21");
    EXPECT_EQ(h.messages(), std::vector<std::string>{kScreenNotAvailableMessage});
    EXPECT_EQ(routes, std::vector<Route>{});
    // The list needs at least two different types: the last is clicked and must be highlighted,
    // while the first must not be. For {1, 3, 5, 7}, 7 is stored as the pond's type and 1 stays
    // plain.
    const int last = c.buttons.back();
    h.click("Command3_" + std::to_string(last));
    EXPECT_EQ(h.m.PondType(1, 1), last);
    EXPECT_EQ(h.find<QPushButton>("Command3_" + std::to_string(last)).palette().color(QPalette::Button),
              DesignTypeForm::HighlightColour());
    EXPECT_NE(h.find<QPushButton>("Command3_" + std::to_string(c.buttons.front())).palette().color(QPalette::Button),
              DesignTypeForm::HighlightColour());
    EXPECT_EQ(form.windowTitle().toStdString(), h.m.InputCaption);
    h.click("Command4");
    // Exactly one route in the list also shows that choosing a type did not leave the screen.
    EXPECT_EQ(routes, std::vector<Route>{Route::menu()});
}

// Test names are built from mode and guideline alone, so a new case needs a pair not used yet;
// GoogleTest rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(
    Arrangements, DesignTypeWindow,
    ::testing::Values(ArrangementCase{kProductNetwork, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false, true},
                      ArrangementCase{kProductNetwork, 2, {1, 3, 5, 7, 9, 10}, true, true},
                      ArrangementCase{kProductLateral, 1, {11, 12}, false, false},
                      ArrangementCase{kProductNetwork, 0, {1, 3, 5, 7}, false, false}),
    NameCases<ArrangementCase>([](const ArrangementCase& c) { return CaseName("mode", c.productMode, "g", c.guideline); }));

TEST(DesignTypeWindowTwoTank, TheOptionsRunTheirChoice)
{
    ScreenHarness h;
    DesignTypePond(h.m, kProductNetwork, 2);
    // Set before the form is built; with this formula on, choosing two tanks is refused below.
    h.m.MieFlowFormula = kMieFormulaOn;
    DesignType design(h.m, h.prompt);
    std::vector<Route> routes;
    DesignTypeForm form(design, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    // Only this one screen exists, which makes "Command21" open and "Command20" closed in the same
    // window.
    form.form().setRouteCheck([](const std::string& screen) { return screen == "ModelinputUsui"; });
    h.open(form);
    EXPECT_TRUE(form.form().routeOpen(form.form().routeTarget("Command21")));
    EXPECT_FALSE(form.form().routeOpen(form.form().routeTarget("Command20")));
    h.click("Command20");
    EXPECT_EQ(h.messages(), std::vector<std::string>{kScreenNotAvailableMessage});
    EXPECT_EQ(routes, std::vector<Route>{});
    // Drops the message from "Command20", so the exact comparison after Option6 sees only the
    // refusal.
    h.prompt.events.clear();
    h.click("Command3_9");
    EXPECT_EQ(h.focused(), "Command21");
    h.click("Option6");
    EXPECT_EQ(h.messages(), std::vector<std::string>{"三重県流量公式と２槽式洪水調節池の設計\r\nは同時選択できません"});
    // The refusal must leave both sides agreeing: the model keeps a single tank and the selection
    // is back on Option5.
    EXPECT_EQ(h.m.PondKind(1, 1), kPondKindSingle);
    EXPECT_EQ(h.text("Option5"), "従来型");
    EXPECT_TRUE(h.find<QRadioButton>("Option5").isChecked());
}

}  // namespace
}  // namespace kelvo::gui
