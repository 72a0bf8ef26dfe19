// The sub-area table window of kind 3: laid out well off-site and on-site, empty and full, and
// from the tools menu; typed rows give the totals rows; "次画面" leads to the off-site input screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "chains/screennames.h"
#include "gui/flexgrid.h"
#include "tests/gui/screenharness.h"
#include "tools/kanben/gteigenryoffform.h"

namespace kelvo::gui {
namespace {

// The name becomes part of the test's name, where only letters, digits and underscores are
// allowed.
struct State {
    const char* name;
    int16_t site;
    int rows;
    int16_t jobKind;
};

// The fixture adds nothing of its own; it exists so that GetParam() hands each test one State.
class GteigenryoffLayout : public ::testing::TestWithParam<State> {};

TEST_P(GteigenryoffLayout, LaidOutWell)
{
    const State& s = GetParam();
    ScreenHarness h;
    h.m.KanbenKind = 3;
    h.m.KanbenSite = s.site;
    h.m.JobKind = s.jobKind;
    // Model rows count from 1, and r % 2 + 1 alternates the zones: row 1 is in zone 2, row 2 in
    // zone 1, so 20 rows put ten in each.
    for (int r = 1; r <= s.rows; ++r) {
        h.m.KanbenRowZone(r) = static_cast<int16_t>(r % 2 + 1);
        h.m.KanbenFacilityName(r) = "住宅地-" + std::to_string(r);
        // Long names and many digits make the cells as full as the test needs; the layout check
        // would say little with short values.
        h.m.KanbenFacArea(r) = 9999999;
        h.m.KanbenSubCoef(r) = 0.95f;
        h.m.KanbenSubBasinQ(r) = 999.5;
        h.m.KanbenSubBasinN(r) = 99999;
        h.m.KanbenSubTrenchQ(r) = 999.5;
        h.m.KanbenSubTrenchN(r) = 99999;
        h.m.KanbenSubPavementQ(r) = 999.5;
        h.m.KanbenSubPavementN(r) = 99999;
    }
    // The count is set together with the rows before the window opens, as the table is filled from
    // the model and not typed.
    h.m.KanbenFacilityRows = static_cast<int16_t>(s.rows);
    Gteigenryoff screen(h.m, h.prompt);
    GteigenryoffForm form(screen, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    ScreenHarness::settle();
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << s.name;
    // The two checks depend on different inputs: Command1 on the job kind alone, Label21_1 on the
    // site alone.
    EXPECT_EQ(h.shown("Command1"), s.jobKind != kJobKanbenTool) << s.name;
    EXPECT_EQ(h.shown("Label21_1"), s.site == kKanbenOffSite) << s.name;
}

// Off-site is laid out both with no rows and with 20, and the last state differs by its job kind,
// which hides Command1.
INSTANTIATE_TEST_SUITE_P(States, GteigenryoffLayout,
                         ::testing::Values(State{"OffSiteEmpty", kKanbenOffSite, 0, 0},
                                           State{"OffSiteFull", kKanbenOffSite, 20, 0},
                                           State{"OnSiteFull", kKanbenOnSite, 20, 0},
                                           State{"ToolsMenu", kKanbenOffSite, 3, kJobKanbenTool}),
                         [](const ::testing::TestParamInfo<State>& info) { return std::string(info.param.name); });

TEST(GteigenryoffForm, TypedRowsGiveTheTotalsAndNextLeads)
{
    ScreenHarness h;
    h.m.KanbenKind = 3;
    h.m.KanbenSite = kKanbenOffSite;
    // It starts as a default route and is set only by the exit callback, so the last check proves
    // that the click left the screen.
    Route left;
    Gteigenryoff screen(h.m, h.prompt);
    GteigenryoffForm form(screen, h.prompt, ScreenExit([&left](const Route& r) { left = r; }));
    h.open(form);
    ScreenHarness::settle();
    FlexGrid& fa = h.find<FlexGrid>("fa");
    // The columns are zone 1, area 3, coefficient 4, basin discharge 5 and basin count 6; column
    // 2, the name, is left untouched.
    TypeCell(h, fa, 0, 1, "1");
    TypeCell(h, fa, 0, 3, "1000");
    TypeCell(h, fa, 0, 4, "0.9");
    TypeCell(h, fa, 0, 5, "0.5");
    TypeCell(h, fa, 0, 6, "10");
    TypeCell(h, fa, 1, 1, "2");
    TypeCell(h, fa, 1, 3, "500");
    TypeCell(h, fa, 1, 4, "0.5");
    EXPECT_EQ(h.text("Label6_0"), "    1000");
    EXPECT_EQ(h.text("Label6_1"), "     500");
    EXPECT_EQ(h.text("Label9_0"), "   10");
    EXPECT_EQ(h.m.KanbenSumArea, 1500);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    // The second formula divides by the area times its coefficient: 5 / (1000 * 0.9 / 1000) =
    // 5.5555..., stored as 5.556. The click alone must recalculate, as no cell is typed after it.
    h.click("Option11_1");
    EXPECT_DOUBLE_EQ(h.m.KanbenFc, 5.556);
    h.click("Command21");
    EXPECT_EQ(left, Route::next(kKanbenOffSiteScreen));
}

}  // namespace
}  // namespace kelvo::gui
