// The inflow-tank outlet sheet's window over its controller: the layout in its states (a new tank,
// the individual-input sheet open on each kind the sheet offers); an orifice entered through the
// grid's own cells and kind list, left by "次画面", which says the regulating pond's sheet is not
// there yet and changes nothing; a refused kind; the row commands with their limits.
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/chain/pondchains.h"
#include "app/chain/pondscreens.h"
#include "core/seams/filechooser.h"
#include "gui/flexgrid.h"
#include "gui/headless/route.h"
#include "gui/scrollpicture.h"
#include "input/twotank/toshigatahoryusisetu1.h"
#include "input/twotank/toshigatahoryusisetu1form.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

void TwoTankPond(Model& m)
{
    fixture::EnteredPond(m, 1, 9);
    m.WeirCrest(1, 1) = 10.5f;
}

void Click(FlexGrid& grid, int row, int col)
{
    grid.setRow(row);
    grid.setCol(col);
    QMetaObject::invokeMethod(&grid, "clicked");
    ScreenHarness::settle();
}

void Edit(FlexGrid& grid, int row, int col, const char* text)
{
    grid.setRow(row);
    grid.setCol(col);
    grid.setTextMatrix(row, col, QString::fromUtf8(text));
    QMetaObject::invokeMethod(&grid, "afterEdit", Q_ARG(int, row), Q_ARG(int, col));
    ScreenHarness::settle();
}

TEST(TankOutletSheetWindow, LaysOutWholeForEveryKindItOffers)
{
    ScreenHarness h;
    TwoTankPond(h.m);
    h.m.OrificeRaiseRule = 1;
    h.m.MieFlowFormula = 1;
    TankOutletSheet sheet(h.m, h.prompt);
    TankOutletSheetForm form(sheet, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    EXPECT_EQ(h.text("Label1"), "２槽式洪水調節池の流入槽､調節池の放流施設諸元の入力");
    EXPECT_FALSE(h.shown("Frame3"));
    auto& grid = h.find<FlexGrid>("fa");
    EXPECT_EQ(grid.TextMatrix(4, 3).toStdString(), "越流堰");
    EXPECT_EQ(grid.TextMatrix(5, 2).toStdString(), "槽HWL");
    h.click("Command7");
    EXPECT_TRUE(h.shown("Frame3"));
    struct Case { int row; int16_t kind; };
    for (const Case c : {Case{3, 0}, Case{3, 1}, Case{3, 2}, Case{5, 8}, Case{5, 7}}) {
        const int slot = c.row == 5 ? kTankHwlSlot : 1;
        h.m.TankOutletKind(1, 1, slot, 1) = c.kind;
        Click(grid, c.row, 1);
        const TankKindFrame& f = TankKindFrames()[static_cast<std::size_t>(*TankKindPosition(c.kind))];
        EXPECT_TRUE(h.shown(f.name)) << c.kind;
        EXPECT_EQ(h.find<ScrollPicture>("Printer1").text().toStdString(), TankKindCaption(c.kind));
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << "kind " << c.kind;
    }
}

TEST(TankOutletSheetWindow, AnOrificeEnteredInTheGridAndTheRegulatingSheetNotThereYet)
{
    ScreenHarness h;
    TwoTankPond(h.m);
    TankOutletSheet sheet(h.m, h.prompt);
    std::vector<Route> routes;
    TankOutletSheetForm form(sheet, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    // the chain's screens as registered now: the regulating pond's sheet is not among them
    form.form().setRouteCheck([](const std::string& screen) { return screen != kTankRegulatingSheetScreen; });
    h.open(form);
    auto& grid = h.find<FlexGrid>("fa");
    Edit(grid, 3, 1, "9.8");
    Edit(grid, 3, 4, "0.4");
    Edit(grid, 3, 5, "0.3");
    Edit(grid, 5, 1, "11.2");
    EXPECT_EQ(h.m.TankOutletSill(1, 1, 1, 1), 9.8);
    EXPECT_EQ(h.m.TankOutletBL(1, 1, 1, 1), 0.4f);
    EXPECT_EQ(grid.TextMatrix(3, 4).toStdString(), " 0.400");
    EXPECT_EQ(h.m.TankOutletSill(1, 1, 11, 1), 11.2);

    // a weir at position 1 is refused and the kind stays
    Edit(grid, 3, 3, "矩形堰(槽HWLのみ)");
    EXPECT_EQ(h.m.TankOutletKind(1, 1, 1, 1), kOutletRectOrifice);
    EXPECT_EQ(h.messages().back(), "選択できません\r\n矩形堰･台形堰以外を選択");

    // "次画面" leads nowhere yet: it says so and leaves the tables as they are
    h.m.TankOutletLenN(1, 1, 1, 1) = 3.0f;
    h.click("Command21");
    EXPECT_EQ(h.messages().back(), kScreenNotAvailableMessage);
    EXPECT_TRUE(routes.empty());
    EXPECT_EQ(h.m.TankOutletLenN(1, 1, 1, 1), 3.0f);

    h.click("Command20");
    ASSERT_EQ(routes.size(), 1u);
    EXPECT_EQ(routes[0], Route::back(kTwoTankPondScreen));
}

TEST(TankOutletSheetWindow, PanelBoxesStoreWithinTheKeptRangeAndAVisitRoundsNothing)
{
    struct Case {
        const char* what;
        const char* box;
        const char* typed;  // nullptr: only visited
        // the orifice's width afterwards (m): a refused value stays stored, as in every box of the
        // sheets, and the message says why; the row is not redrawn with it
        float bl;
        double c1;          // its C1 afterwards
        std::string message;
    };
    const Case cases[] = {
        {"a width", "Text9", "0.45", 0.45f, 0.61234, ""},
        {"a width above 10", "Text9", "12", 12.0f, 0.61234, "0＜呑口幅BL(m)≦10の範囲の数値を入力のこと"},
        {"C1 only visited", "Text11", nullptr, 0.3f, 0.61234, ""},
        {"C1 below 0.3", "Text11", "0.2", 0.3f, 0.2, "0.3≦オリフィスの流量係数(C1)≦1の範囲の数値を入力のこと"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenHarness h;
        TwoTankPond(h.m);
        h.m.TankOutletKind(1, 1, 1, 1) = kOutletRectOrifice;
        h.m.TankOutletBL(1, 1, 1, 1) = 0.3f;
        h.m.TankOutletC1(1, 1, 1, 1) = 0.61234;
        TankOutletSheet sheet(h.m, h.prompt);
        TankOutletSheetForm form(sheet, h.prompt, ScreenExit([](const Route&) {}));
        h.open(form);
        h.click("Command7");
        if (c.typed) h.type(c.box, QString::fromUtf8(c.typed));
        else h.find<QWidget>(c.box).setFocus();
        ScreenHarness::settle();
        h.leave();
        EXPECT_EQ(h.m.TankOutletBL(1, 1, 1, 1), c.bl);
        EXPECT_EQ(h.m.TankOutletC1(1, 1, 1, 1), c.c1);
        EXPECT_EQ(h.messages().empty() ? std::string() : h.messages().back(), c.message);
    }
}

TEST(TankOutletSheetWindow, TheRowCommandsKeepTheCountBetweenTwoAndTen)
{
    ScreenHarness h;
    TwoTankPond(h.m);
    TankOutletSheet sheet(h.m, h.prompt);
    TankOutletSheetForm form(sheet, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    h.click("Command9");
    EXPECT_EQ(h.messages().back(), std::string(kTankDeleteLast));
    for (int k = 0; k < 8; ++k) h.click("Command8");
    EXPECT_EQ(h.m.TankOutletCount(1, 1, 1), 10);
    EXPECT_EQ(h.find<QComboBox>("Combo3").currentText().toStdString(), "10");
    h.click("Command8");
    EXPECT_EQ(h.messages().back(), std::string(kTankInsertFull));
    EXPECT_EQ(h.m.TankOutletCount(1, 1, 1), 10);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    h.answerNext(false);
    h.click("Command10");
    EXPECT_EQ(h.questions().back(), std::string(kTankClearQuestion));
    EXPECT_EQ(h.m.TankOutletName(1, 1, 10, 1), "越流堰");
}

// Registered with the pond chain's screens, while the regulating pond's sheet is not.
TEST(TankOutletSheetChain, RegisteredWithThePondChainsScreens)
{
    Model m;
    TwoTankPond(m);
    BoxPrompt prompt;
    ScriptedFileChooser files;
    ScreenRegistry screens;
    RegisterPondScreens(screens, m, prompt, files);
    EXPECT_TRUE(screens.contains(kTankSheetScreen));
    EXPECT_FALSE(screens.contains(kTankRegulatingSheetScreen));
}

}  // namespace
}  // namespace kelvo::gui
