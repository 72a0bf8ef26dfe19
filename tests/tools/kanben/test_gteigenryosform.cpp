// The infiltration-facility table window of kind 5: laid out well empty, filled and from the tools
// menu; typed rows give the totals; "次画面" leads to the on-site input screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "chains/screennames.h"
#include "gui/flexgrid.h"
#include "tests/gui/screenharness.h"
#include "tools/kanben/gteigenryosform.h"

namespace kelvo::gui {
namespace {

// One layout case. The name becomes the suffix of the generated test, so it must be unique and
// made of plain letters and digits.
struct State {
    const char* name;
    int rows;
    int16_t jobKind;
};

class GteigenryosLayout : public ::testing::TestWithParam<State> {};

TEST_P(GteigenryosLayout, LaidOutWell)
{
    const State& s = GetParam();
    ScreenHarness h;
    h.m.JobKind = s.jobKind;
    for (int r = 1; r <= s.rows; ++r) {
        h.m.KanbenFacilityName(r) = "浸透ます-" + std::to_string(r);
        h.m.KanbenFacArea(r) = 12345.678;
        h.m.KanbenFacVolume(r) = 123456789.5;
        h.m.KanbenFacQ(r) = 4999.9;  // sum L 99998: the widest total of its mask
    }
    // The rows go straight into the model, past the grid whose commits recount them, so the count
    // is set by hand before the screen is built.
    h.m.KanbenFacilityRows = static_cast<int16_t>(s.rows);
    Gteigenryos screen(h.m, h.prompt);
    GteigenryosForm form(screen, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    ScreenHarness::settle();
    // Comparing with an empty list makes a failure print the faults themselves.
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << s.name;
    EXPECT_EQ(h.shown("Command1"), s.jobKind != kJobKanbenTool);
}

INSTANTIATE_TEST_SUITE_P(States, GteigenryosLayout,
                         ::testing::Values(State{"Empty", 0, 0}, State{"Full", 20, 0}, State{"ToolsMenu", 3, kJobKanbenTool}),
                         [](const ::testing::TestParamInfo<State>& info) { return std::string(info.param.name); });

TEST(GteigenryosForm, TypedRowGivesTheTotalsAndNextLeads)
{
    ScreenHarness h;
    // The exit callback holds this list by reference, so it is declared before the form and
    // outlives it.
    std::vector<Route> left;
    Gteigenryos screen(h.m, h.prompt);
    GteigenryosForm form(screen, h.prompt, ScreenExit([&left](const Route& r) { left.push_back(r); }));
    h.open(form);
    ScreenHarness::settle();
    FlexGrid& fa = h.find<FlexGrid>("fa");
    // Grid rows count from 0, model rows from 1. Vcr needs all three cells: 400 * 100 / 10^4 = 4,
    // the area cancelling out.
    TypeCell(h, fa, 0, 2, "2.5");
    TypeCell(h, fa, 0, 3, "400");
    TypeCell(h, fa, 0, 4, "100");
    EXPECT_EQ(h.text("Label8"), "    2.500");
    EXPECT_EQ(h.text("Label31"), "  100.000");
    EXPECT_DOUBLE_EQ(h.m.KanbenVcr, 4.0);
    // A blank name in grid row 2 becomes the default name with the model's row number, 3. The row
    // holds no numbers, so it is not counted and Command21 clears it.
    TypeCell(h, fa, 2, 1, " ");
    EXPECT_EQ(h.m.KanbenFacilityName(3), "施設-3");
    EXPECT_EQ(fa.TextMatrix(2, 1).toStdString(), "施設-3");
    h.click("Command21");
    EXPECT_EQ(left, std::vector<Route>{Route::next(kKanbenInputScreen)});
    EXPECT_EQ(h.m.KanbenFacilityName(3), "");  // after the count: emptied
}

}  // namespace
}  // namespace kelvo::gui
