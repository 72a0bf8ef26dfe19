// The synthesis tool's method window over its controller, through the screen harness: a method
// chosen and the window left.
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tools/intensityformula/ikyodo1.h"
#include "tools/intensityformula/ikyodo1form.h"
#include "core/calc/intensitytools.h"
#include "core/files/toolblocks.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

TEST(SynthMethodWindow, ChoosesAndLeaves)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    h.m.DataFolder = folder / "data";
    std::vector<Route> routes;
    SynthMethodChoice choice(h.m, h.prompt);
    // The exit callback just records the route and does not close the window, so several leaving
    // buttons can be clicked one after another on the same form.
    SynthMethodForm form(choice, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    h.open(form);
    EXPECT_TRUE(h.find<QRadioButton>("Option1").isChecked());
    EXPECT_EQ(h.text("Option2"), "各降雨継続時間に対する２式の降雨強度を平均して計算");
    EXPECT_FALSE(h.shown("Command1"));
    EXPECT_TRUE(h.shown("Command4"));
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    h.click("Option2");
    EXPECT_EQ(h.m.SynthMethod, kSynthMethodAverage);
    h.click("Command21");
    h.click("Command20");
    h.click("Command4");
    // The two menu routes come from Command20 and Command4. ReturnContext was left unset, so the
    // tool counts as started from the menu; entered from the rainfall screen, it would hide
    // Command4 and back() would lead to Kouujoken.
    EXPECT_EQ(routes, (std::vector<Route>{Route::next("Ikyodo1input"), Route::menu(), Route::menu()}));
}

}  // namespace
}  // namespace kelvo::gui
