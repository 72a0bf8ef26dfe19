// The modified RRL basin window over its controller: the layout check in each state, a basin typed
// into the grid and left by "次画面", five rows pasted near the end of the grid, and a walk through
// the navigator from the design-type screen over both RRL screens.
#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "chains/pondchains.h"
#include "app/chain/pondscreens.h"
#include "app/chain/sekkeishurui.h"
#include "core/seams/filechooser.h"
#include "gui/flexgrid.h"
#include "gui/grideditmenu.h"
#include "input/rrl/rrlryuikiform.h"
#include "input/rrl/rrlsyuseiform.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/input/rrl/rrl_fixture.h"

namespace kelvo::gui {
namespace {

using rrltest::RrlPond;
using rrltest::Picture;

// Goes through both pond classes, with and without the Δt field on show. The harness and the form
// are built anew for each of the four states, so a click in one cannot affect the layout of the
// next. Clicking "Option3" is what brings up "Text4".
TEST(RrlBasinWindow, EachStateIsWholeAndApart)
{
    for (const int16_t type : {kPondTypeRegulatingInfil, kPondTypeRegulatingStorage}) {
        for (const bool change : {false, true}) {
            ScreenHarness h;
            RrlPond(h.m, type);
            RrlBasin basin(h.m, h.prompt);
            RrlBasinForm form(basin, h.prompt, ScreenExit([](const Route&) {}));
            h.open(form);
            if (change) h.click("Option3");
            EXPECT_EQ(h.shown("Text4"), change);
            // Comparing with an empty list prints the faults themselves on failure, and the class
            // and the flag tell which state they belong to.
            EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << type << change;
            Picture(form, "RRLryuiki_" + std::to_string(type) + (change ? "_dt" : ""));
        }
    }
}

TEST(RrlBasinWindow, ARowTypedIntoTheGridGoesOnToTheRainfall)
{
    ScreenHarness h;
    RrlPond(h.m, kPondTypeRegulatingInfil);
    RrlBasin basin(h.m, h.prompt);
    std::vector<Route> routes;
    // The exit just records the route, so the test sees where the window wants to go without a
    // navigator.
    RrlBasinForm form(basin, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    h.open(form);
    auto& grid = h.find<FlexGrid>("fa");
    // The areas have to add up or "次画面" would refuse the row: 10 = 6 + 4, 6 = 2 + 4 and 4 = 1 + 3.
    const char* cells[] = {"1", "住宅", "10", "6", "2", "4", "5", "4", "1", "30", "3", "10", "20"};
    for (int col = 1; col <= 13; ++col) TypeCell(h, grid, 0, col, QString::fromUtf8(cells[col - 1]));
    EXPECT_FALSE(h.find<QLineEdit>("Text").isVisible());
    // The cell shows the area by the model's area format with four decimals, while column 7 has
    // two.
    EXPECT_EQ(grid.TextMatrix(0, 3).toStdString(), " 10.0000");
    EXPECT_EQ(grid.TextMatrix(0, 7).toStdString(), "  5.00");
    h.type("Text2", "0.5");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Text3");
    Picture(form, "RRLryuiki_typed");
    h.click("Command21");
    EXPECT_EQ(h.messages(), std::vector<std::string>{});
    EXPECT_EQ(routes, std::vector<Route>{Route::next(kRainfallScreen)});
    EXPECT_EQ(h.m.BasinRowCount(1, 1), 1);
    EXPECT_EQ(h.m.BasinAreaName(1, 1, 1), "住宅");
    EXPECT_DOUBLE_EQ(h.m.BasinRowQTrench(1, 1, 1), 10);
    EXPECT_DOUBLE_EQ(h.m.AreaTotal(1, 1), 10);
    EXPECT_EQ(h.m.AllowableQc(1, 1), 0.5f);
}

TEST(RrlBasinWindow, FiveRowsPastedAtRowSevenFillRowsSevenToTenAndTheCursorStopsAtTheLast)
{
    ScreenHarness h;
    RrlPond(h.m, kPondTypeRegulatingInfil);
    RrlBasin basin(h.m, h.prompt);
    RrlBasinForm form(basin, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    auto& grid = h.find<FlexGrid>("fa");
    auto* menu = grid.findChild<GridEditMenu*>();
    ASSERT_NE(menu, nullptr);
    QString text;
    // arg() replaces both %1 in the line, so the number in a name is also its area: "畑4" has area
    // 4.
    for (int r = 1; r <= 5; ++r) text += QStringLiteral("1\t畑%1\t%1\r\n").arg(r);
    menu->PasteText(text, 6, 1);  // grid row 6 is basin row 7
    EXPECT_EQ(h.m.BasinAreaName(1, 1, 7), "畑1");
    EXPECT_EQ(h.m.BasinAreaName(1, 1, 10), "畑4");
    EXPECT_DOUBLE_EQ(h.m.BasinRowArea(1, 1, 10), 4);
    // Rows 7 to 10 take the first four lines and the fifth has no row left. The cursor stops on
    // grid row 9 instead of running past the end.
    EXPECT_EQ(grid.Row(), 9);
    // the rows before them are empty: the pasted rows are not counted, and stay in the model
    EXPECT_EQ(h.m.BasinRowCount(1, 1), 0);
}

TEST(RrlChain, DesignTypeOverBothRrlScreensToTheOutletSheet)
{
    Model m;
    RrlPond(m, kPondTypeRegulatingStorage);
    chainwalk::PassingRainfall(m);
    chainwalk::PondChainWalk walk(m);
    walk.standIn(kOutletSheetScreen, Route::menu());
    walk.steps[kDesignTypeScreen] = [](ScreenHarness& drive, int) {
        drive.click("Command3_1");
        drive.click("Command21");
    };
    walk.steps[kRrlBasinScreen] = [](ScreenHarness& drive, int) {
        auto& grid = drive.find<FlexGrid>("fa");
        const char* cells[] = {"2", "道路", "4", "4"};
        // Four cells are enough for a direct row: the impervious area 4 is copied into its direct
        // part, so both sums hold and "次画面" lets the row pass.
        for (int col = 1; col <= 4; ++col) TypeCell(drive, grid, 0, col, QString::fromUtf8(cells[col - 1]));
        drive.click("Command21");
    };
    const Route end = walk.run(kDesignTypeScreen);  // the rainfall and the runoff conditions: "次画面"

    EXPECT_EQ(end, Route::menu());
    // The order of the screens is compared as well, so a skipped or repeated screen fails the
    // test.
    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kDesignTypeScreen, kRrlBasinScreen, kRainfallScreen,
                                                     kRrlFixScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(walk.messages(), std::vector<std::string>{});
    EXPECT_DOUBLE_EQ(m.AreaTotal(1, 1), 4);
    EXPECT_DOUBLE_EQ(m.BasinRowQNTrench(1, 1, 1), 4);
    EXPECT_EQ(m.RrlCurveCount(1, 1), 40.0f);
    // t 30 at Δt 10 gives 30 / 10 = 3 bands.
    EXPECT_EQ(m.RrlBandCount(1, 1).num(), 3.0);
}

}  // namespace
}  // namespace kelvo::gui
