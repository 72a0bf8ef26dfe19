// The removal method's window Ptaisajokyo: the fields wired to the model with their refusals, Enter
// moving on, the last area's total, and the main button's checks of a stale screen on the way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chains/screennames.h"
#include "gui/flexgrid.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/tools/taisa/taisa_formfixture.h"
#include "tools/taisa/ptaisajokyoform.h"

namespace kelvo::gui {
namespace {

using taisatest::Prepare;

TEST(TaisaForms, TheRemovalFieldsStoreAndTheLastAreaShowsTheTotal)
{
    fixture::TempFolder folder;
    ScreenHarness h;
    Prepare(h, folder, {2, true, 2});
    std::vector<Route> left;
    SedimentRemoval screen(h.m, h.prompt, {}, {"プリンタA"}, "プリンタA");
    SedimentRemovalForm form(screen, h.prompt, ScreenExit([&left](const Route& r) { left.push_back(r); }));
    h.open(form);
    h.type("Text2", "51");
    h.pressEnter();
    EXPECT_EQ(h.messages().back(), kTaisaYearsMessage);
    EXPECT_EQ(h.m.SedimentYears, 5);
    h.type("Text2", "50");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Text3_0");
    h.type("Text3_0", "宅地　造成");
    h.pressEnter();
    EXPECT_EQ(h.m.TaisaAreaName(1), "宅地　造成");
    EXPECT_EQ(h.focused(), "Text3_1");
    h.type("Text5_1", "10000");
    h.pressEnter();
    EXPECT_EQ(h.messages().back(), kTaisaAreaMessage);
    h.type("Text5_1", "1.5");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Command2");
    EXPECT_EQ(h.text("Label24"), "  2.7500");
    EXPECT_EQ(h.m.ToolEditedSinceResult, 1);
    h.click("Command21");  // stale: the checks and the calculation run first
    EXPECT_EQ(left, std::vector<Route>{Route::to(kLevelTableScreen)});
    EXPECT_EQ(h.m.TaisaPlanVolume, 375 + 450);  // 150 · 1.25 · 2 and 150 · 1.5 · 2, just below
}

}  // namespace
}  // namespace kelvo::gui
