// The two-tank pond's level-table window over its controller: each kind and choice whole and apart,
// tables typed into the grids going on to the save step, and a cell refusing a text that is not a
// number.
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
#include "gui/headless/gridcellrule.h"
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
using LevelsWindow = twotankwindow::Window<TwoTankLevels, TwoTankLevelsForm>;

// The level tables' pond: tank sill 10, crest 11.5; pond sill 9, HWL 10.5.
void TwoTankLevelsPond(Model& m)
{
    TwoTankPond(m);
    m.TankCaseCount(1, 1) = 1;
    m.TankOutletSill(1, 1, 1, 1) = 10;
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
    for (const State& k : {State{kHvLevelArea, 1, false}, State{kHvLevelArea, 2, true}, State{kHvLevelVolume, 2, false}}) {
        LevelsWindow w([&k](Model& m) {
            TwoTankLevelsPond(m);
            m.HvInputMode(1, 1) = k.kind;
            m.SedimentRecalcAt(1, 1) = k.recalc;
        });
        ScreenHarness& h = w.h;
        EXPECT_EQ(h.shown("Text8"), k.pitch);
        EXPECT_EQ(h.shown("Option5"), k.kind == kHvLevelArea);
        EXPECT_EQ(h.find<FlexGrid>("fa").Cols(), k.kind == kHvLevelArea ? 4 : 3);
        EXPECT_EQ(h.text("Label4"), "  11.500");
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << k.kind << " " << k.recalc;
        w.picture("ToshiGatahfv_" + std::to_string(k.kind) + "_" + std::to_string(k.recalc));
    }
}

TEST(TwoTankLevelsWindow, TablesTypedIntoTheGridsGoOnToTheSaveStep)
{
    LevelsWindow w(TwoTankLevelsPond);
    ScreenHarness& h = w.h;
    const std::vector<Route>& routes = w.routes;
    auto& fa = h.find<FlexGrid>("fa");
    auto& fb = h.find<FlexGrid>("fb");
    EXPECT_EQ(fa.TextMatrix(1, 1).toStdString(), "  10.000");
    TypeCell(h, fa, 2, 1, "11.4");
    TypeCell(h, fa, 2, 2, "100");
    EXPECT_EQ(fa.TextMatrix(2, 3).toStdString(), "        70.000");  // 1.4 × 100 / 2
    TypeCell(h, fb, 2, 1, "10.5");
    TypeCell(h, fb, 2, 2, "200");
    h.click("Command21");
    EXPECT_EQ(h.messages(), std::vector<std::string>{"流入槽No1の最後の水位は\r\nHHWL=11.500(m)に設定すること"});
    EXPECT_EQ(routes, std::vector<Route>{});
    TypeCell(h, fa, 2, 1, "11.5");
    h.click("Command21");
    EXPECT_EQ(routes, std::vector<Route>{Route::next(kSaveStepScreen)});
    EXPECT_EQ(h.m.TankHvCount(1, 1, 1), 2);
    EXPECT_DOUBLE_EQ(h.m.TankHvV(1, 1, 2, 1), 75.0);
    EXPECT_DOUBLE_EQ(h.m.HvUsedV(1, 1, 2), 150.0);

    // rows pasted into the pond's grid are stored, counted and their volumes shown
    auto* menu = fb.findChild<GridEditMenu*>();
    ASSERT_NE(menu, nullptr);
    menu->PasteText(QStringLiteral("11\t300\r\n11.5\t400\r\n"), 3, 1);
    EXPECT_EQ(h.m.HvUsedRowCount(1, 1), 4);
    EXPECT_DOUBLE_EQ(h.m.HvUsedH(1, 1, 4), 11.5);
    EXPECT_DOUBLE_EQ(h.m.HvUsedV(1, 1, 4), 150.0 + 125.0 + 175.0);
    EXPECT_EQ(fb.TextMatrix(4, 3).toStdString(), "       450.000");
}

// A typed or pasted text that is not a number is refused with a beep and the cell's name, the cell
// and the table as they were (read as 0, a letter in the area column ended the table before its row).
TEST(TwoTankLevelsWindow, ACellRefusesATextThatIsNotANumberAndTheTableKeepsItsRows)
{
    LevelsWindow w(TwoTankLevelsPond);
    ScreenHarness& h = w.h;
    auto& fa = h.find<FlexGrid>("fa");
    TypeCell(h, fa, 2, 1, "11.5");
    TypeCell(h, fa, 2, 2, "100");
    ASSERT_EQ(h.m.TankHvCount(1, 1, 1), 2);
    ASSERT_EQ(h.messages(), std::vector<std::string>{});
    const QString shown = fa.TextMatrix(2, 2);
    for (const char* typed : {"abc", "1.0.0"}) {
        SCOPED_TRACE(typed);
        h.prompt.events.clear();
        TypeCell(h, fa, 2, 2, typed);
        ASSERT_EQ(h.messages().size(), 1u);
        EXPECT_EQ(h.messages()[0].rfind("番号2 ", 0), 0u) << h.messages()[0];
        EXPECT_NE(h.messages()[0].find(std::string(kGridNotNumberMessage)), std::string::npos) << h.messages()[0];
        EXPECT_EQ(h.beeps(), 1);
        EXPECT_EQ(fa.TextMatrix(2, 2), shown);
        EXPECT_EQ(h.m.TankHvCount(1, 1, 1), 2);
        EXPECT_DOUBLE_EQ(h.m.TankHvA(1, 1, 2, 1), 100.0);
    }
    // a paste is refused cell by cell alike
    h.prompt.events.clear();
    auto* menu = fa.findChild<GridEditMenu*>();
    ASSERT_NE(menu, nullptr);
    menu->PasteText(QStringLiteral("11.5\tx\r\n"), 2, 1);
    EXPECT_EQ(h.m.TankHvCount(1, 1, 1), 2);
    EXPECT_DOUBLE_EQ(h.m.TankHvA(1, 1, 2, 1), 100.0);
    ASSERT_FALSE(h.messages().empty());
    EXPECT_EQ(h.messages()[0].rfind("番号2 ", 0), 0u) << h.messages()[0];
}

}  // namespace
}  // namespace kelvo::gui
