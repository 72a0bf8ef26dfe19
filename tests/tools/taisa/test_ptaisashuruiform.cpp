// The planned sediment volume's method choice window Ptaisashurui: the chosen option stored and the
// way on to the chosen method's screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chains/screennames.h"
#include "gui/flexgrid.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/tools/taisa/taisa_formfixture.h"
#include "tools/taisa/ptaisashuruiform.h"

namespace kelvo::gui {
namespace {

TEST(TaisaForms, TheChoiceLeavesForTheChosenMethod)
{
    ScreenHarness h;
    h.m.JobKind = kJobTaisaTool;
    std::vector<Route> left;
    SedimentMethodChoice choice(h.m);
    SedimentMethodForm form(choice, h.prompt, ScreenExit([&left](const Route& r) { left.push_back(r); }));
    h.open(form);
    EXPECT_EQ(h.text("Command20"), "戻る");
    h.click("Option2");
    EXPECT_EQ(h.m.SedimentMethod, 2);
    h.click("Command21");
    EXPECT_EQ(left, std::vector<Route>{Route::next(kSedimentByRemovalScreen)});
}

}  // namespace
}  // namespace kelvo::gui
