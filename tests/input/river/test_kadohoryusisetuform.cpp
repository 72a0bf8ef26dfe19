// The window of the screen of the outlets under the river level, driven as the user drives it: the
// loaded table and its layout, a section label, values typed (Enter moves, a refused value, a kind
// without a conduit), "次画面" with a value missing in another section, "数値消去", the edit menu's
// cut and paste (nothing lands below the last facility), and the routes of the buttons.
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chains/screennames.h"
#include "core/model/outlettables.h"
#include "gui/flexgrid.h"
#include "gui/grideditmenu.h"
#include "gui/twips.h"
#include "input/river/kadohoryusisetuform.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

// The screen over pond (1, 1) of the chain whose river level counts under the sluice formula, one
// facility per kind of `kinds` in each of `sections` sections, its leaving routes recorded.
struct Window {
    explicit Window(const std::vector<int16_t>& kinds, int sections = 1) : sheet(prepared(h.m, kinds, sections), h.prompt)
    {
        form = std::make_unique<RiverOutletSheetForm>(sheet, h.prompt,
                                                      ScreenExit([this](const Route& r) { routes.push_back(r); }));
        h.open(*form);
    }
    static Model& prepared(Model& m, const std::vector<int16_t>& kinds, int sections)
    {
        fixture::EnteredPond(m, kGuidelineSimpleSheet, kPondTypeRegulatingStorage);
        m.RiverConditions = kRiverConditionsOn;
        m.RiverHeadFormula = kRiverHeadSluiceGate;
        m.RiverLevelInfluence(1, 1) = 1;
        m.OutletFacilityCount(1, 1) = static_cast<int16_t>(kinds.size());
        m.SectionCaseCount(1, 1) = static_cast<int16_t>(sections);
        for (int k = 1; k <= static_cast<int>(kinds.size()); ++k) {
            m.OutletSill(1, 1, k) = 9.0 + k;
            for (int c = 1; c <= sections; ++c) {
                m.OutletShape(1, 1, k, c) = kinds[static_cast<std::size_t>(k - 1)];
                m.OutletName(1, 1, k, c) = "ｵﾘﾌｨｽ" + std::to_string(k) + "-" + std::to_string(c);
            }
        }
        return m;
    }
    FlexGrid& grid() const { return h.find<FlexGrid>("fa"); }
    std::string cell(int row, int col) const { return grid().TextMatrix(row, col).toStdString(); }
    std::vector<std::string> row(int r) const
    {
        std::vector<std::string> cells;
        for (int c = 0; c < kRiverOutletCols; ++c) cells.push_back(cell(r, c));
        return cells;
    }
    // Whether the grid (its table inside) has the focus.
    bool gridFocused() const
    {
        QWidget* f = QApplication::focusWidget();
        return f && (f == &grid() || grid().isAncestorOf(f));
    }
    std::pair<int, int> cursor() const { return {grid().Row(), grid().Col()}; }
    void carry(GridEditChoice choice, int row, int col, int rowSel, int colSel)
    {
        grid().setRow(row);
        grid().setCol(col);
        grid().setRowSel(rowSel);
        grid().setColSel(colSel);
        grid().findChild<GridEditMenu*>()->Carry(choice);
        ScreenHarness::settle();
    }

    ScreenHarness h;
    RiverOutletSheet sheet;
    std::unique_ptr<RiverOutletSheetForm> form;
    std::vector<Route> routes;
};

// Two rectangular orifices and a pump, values 0: the defaults shown, the pump without values, the
// cursor on L of the first facility, the screen laid out well; "次画面" goes to the save step.
TEST(RiverOutletWindow, TheLoadedTableShowsTheDefaultsAndGoesOn)
{
    Window w({kOutletRectOrifice, kOutletRectOrifice, kOutletPump});
    EXPECT_EQ(w.h.layoutFaults(), std::vector<std::string>{});
    EXPECT_EQ(w.row(0), (std::vector<std::string>{"1", "  10.000", "ｵﾘﾌｨｽ1-1", "矩形断面", "   5.000", "   0.500", "   0.025"}));
    EXPECT_EQ(w.row(2), (std::vector<std::string>{"3", "  12.000", "ｵﾘﾌｨｽ3-1", "ﾎﾞﾝﾌﾟ", "", "", ""}));
    EXPECT_EQ(w.row(10), (std::vector<std::string>{"11", "", "", "", "", "", ""}));
    EXPECT_EQ(w.grid().Rows(), kRiverOutletRows);
    EXPECT_EQ(w.grid().FixedRows(), 0);
    EXPECT_EQ(w.grid().FixedCols(), 4);
    EXPECT_EQ(w.cursor(), (std::pair{0, 4}));
    EXPECT_TRUE(w.gridFocused());
    EXPECT_EQ(w.h.text("Label1"), kRiverOutletTitle);
    EXPECT_TRUE(w.h.shown("Label7"));
    EXPECT_FALSE(w.h.shown("Label8"));
    EXPECT_FALSE(w.h.shown("Command2"));
    EXPECT_TRUE(w.h.shown("Picture1"));
    w.h.click("Command21");
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{});
    EXPECT_EQ(w.routes, std::vector<Route>{Route::next(kSaveStepScreen)});
}

// Five sections: a label shows its section with the long kind texts, the screen still laid out well.
TEST(RiverOutletWindow, ASectionLabelShowsItsSection)
{
    Window w({kOutletRectOrifice, kOutletConstInfil, kOutletTrench}, 5);
    EXPECT_EQ(w.cell(1, kRoColKind), "浸透");
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(w.h.shown(RiverOutletSectionLabel(n))) << n;
    w.grid().setRow(2);
    w.h.click("Label9");
    EXPECT_EQ(w.h.m.SectionCase, 3);
    EXPECT_EQ(w.h.layoutFaults(), std::vector<std::string>{});
    EXPECT_EQ(w.cell(0, kRoColName), "ｵﾘﾌｨｽ1-3");
    EXPECT_EQ(w.cell(1, kRoColKind), "浸透(-定量差引ﾓﾃﾞﾙ)");
    EXPECT_EQ(w.cell(2, kRoColKind), "浸透ﾄﾚﾝﾁ(貯留浸透ﾓﾃﾞﾙ)");
    EXPECT_EQ(w.cursor(), (std::pair{0, 4}));
    EXPECT_TRUE(w.gridFocused());
    // every kind text stands whole in its column
    const QFontMetrics fm(w.grid().font());
    for (int kind = 0; kind <= kOutletTankWeir; ++kind) {
        const QString text = QString::fromStdString(RiverOutletKindText(kind, true));
        EXPECT_LE(fm.horizontalAdvance(text) + 8, Twips::ToPixels(kRiverOutletColWidths[kRoColKind])) << kind;
    }
    EXPECT_EQ(w.h.find<QWidget>("Label9").palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(w.h.find<QWidget>("Label7").palette().color(QPalette::Window), QColor(255, 255, 255));
}

// Typed values: Enter goes L → λ → n → L of the next row from the first six rows and stays at n
// from the seventh; a value the pond check refuses is told and not stored; a kind without a
// conduit keeps nothing.
TEST(RiverOutletWindow, TypedValuesMoveOnOrAreRefused)
{
    Window w({1, 1, 2, 7, 8, 0, 1, kOutletLargeInfil});
    TypeCell(w.h, w.grid(), 2, kRoColLength, "7.25");
    EXPECT_EQ(w.cursor(), (std::pair{2, 5}));
    EXPECT_EQ(w.h.m.OutletOrificeLen(1, 1, 3, 1), 7.25);
    EXPECT_EQ(w.cell(2, kRoColLength), "   7.250");
    TypeCell(w.h, w.grid(), 2, kRoColRoughness, "0.03");
    EXPECT_EQ(w.cursor(), (std::pair{3, 4}));
    TypeCell(w.h, w.grid(), 6, kRoColRoughness, "0.02");
    EXPECT_EQ(w.cursor(), (std::pair{6, 6}));
    EXPECT_EQ(w.h.m.OutletRoughness(1, 1, 7, 1), 0.02f);
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{});

    TypeCell(w.h, w.grid(), 0, kRoColEntryLoss, "0");
    EXPECT_EQ(w.h.beeps(), 1);
    ASSERT_EQ(w.h.messages().size(), 1u);
    EXPECT_EQ(w.h.messages()[0].rfind("No.1 流入損失係数(λ)\r\n", 0), 0u) << w.h.messages()[0];
    EXPECT_EQ(w.h.m.OutletEntryLoss(1, 1, 1, 1), 0.5f);
    EXPECT_EQ(w.cell(0, kRoColEntryLoss), "   0.500");

    EXPECT_EQ(w.cell(7, kRoColKind), "大型浸透");
    TypeCell(w.h, w.grid(), 7, kRoColLength, "3");
    EXPECT_EQ(w.cell(7, kRoColLength), "");
    EXPECT_EQ(w.h.m.OutletOrificeLen(1, 1, 8, 1), 0.0);
    EXPECT_EQ(w.h.layoutFaults(), std::vector<std::string>{});
}

// A value missing only in section 2 while section 1 is shown: "次画面" beeps, says so, shows
// section 2 and puts the cursor on the missing value.
TEST(RiverOutletWindow, NextShowsTheSectionAndCellOfAMissingValue)
{
    Window w({kOutletRectOrifice, kOutletRectOrifice}, 2);
    w.h.m.OutletRoughness(1, 1, 2, 2) = 0;
    w.h.click("Command21");
    EXPECT_EQ(w.routes, std::vector<Route>{});
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{kRiverOutletMissing});
    EXPECT_EQ(w.h.beeps(), 1);
    EXPECT_EQ(w.h.m.SectionCase, 2);
    EXPECT_EQ(w.cell(1, kRoColName), "ｵﾘﾌｨｽ2-2");
    EXPECT_EQ(w.cell(1, kRoColRoughness), "   0.000");
    EXPECT_EQ(w.cursor(), (std::pair{1, 6}));
    EXPECT_TRUE(w.gridFocused());
    EXPECT_EQ(w.h.layoutFaults(), std::vector<std::string>{});
    TypeCell(w.h, w.grid(), 1, kRoColRoughness, "0.02");
    w.h.click("Command21");
    EXPECT_EQ(w.routes, std::vector<Route>{Route::next(kSaveStepScreen)});
}

// "数値消去": No keeps every value; Yes shows 0.000 in every cell that takes a value.
TEST(RiverOutletWindow, ClearingAsksFirst)
{
    Window w({kOutletRectOrifice, kOutletPump});
    w.h.click("Command10");
    EXPECT_EQ(w.h.questions(), std::vector<std::string>{kRiverOutletClearQuestion});
    EXPECT_EQ(w.cell(0, kRoColLength), "   5.000");
    w.h.answerNext(true);
    w.h.click("Command10");
    EXPECT_EQ(w.row(0)[kRoColLength] + w.row(0)[kRoColEntryLoss] + w.row(0)[kRoColRoughness], "   0.000   0.000   0.000");
    EXPECT_EQ(w.cell(1, kRoColLength), "");
    EXPECT_EQ(w.h.m.OutletEntryLoss(1, 1, 1, 1), 0.0f);
}

// The edit menu: a cut of λ and n of row 0 clears them and leaves L; a cut below the last facility
// clears nothing; a paste stores what lands on the facilities (a kind without a conduit keeps
// nothing) and drops the lines below them, so slot 11 keeps its values.
TEST(RiverOutletWindow, CutAndPasteReachTheFacilitiesOnly)
{
    Window w({kOutletRectOrifice, kOutletPump}, 1);
    w.h.m.OutletOrificeLen(1, 1, 11, 1) = 4.0;
    w.h.m.OutletOrificeLen(1, 1, 3, 1) = 6.0;
    w.carry(GridEditChoice::Cut, 0, kRoColEntryLoss, 0, kRoColRoughness);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "   0.500\t   0.025\r\n");
    EXPECT_EQ(w.h.m.OutletOrificeLen(1, 1, 1, 1), 5.0);
    EXPECT_EQ(w.h.m.OutletEntryLoss(1, 1, 1, 1), 0.0f);
    EXPECT_EQ(w.h.m.OutletRoughness(1, 1, 1, 1), 0.0f);
    EXPECT_EQ(w.cell(0, kRoColEntryLoss), "   0.000");
    EXPECT_EQ(w.cell(0, kRoColLength), "   5.000");
    w.carry(GridEditChoice::Cut, 2, kRoColLength, 3, kRoColLength);
    EXPECT_EQ(w.h.m.OutletOrificeLen(1, 1, 3, 1), 6.0);

    QGuiApplication::clipboard()->setText("8\t0.6\t0.02\r\n9\t0.7\t0.03\r\n10\t0.8\t0.04\r\n11\t0.9\t0.05\r\n");
    w.carry(GridEditChoice::Paste, 0, kRoColLength, 0, kRoColLength);
    EXPECT_EQ(w.h.m.OutletOrificeLen(1, 1, 1, 1), 8.0);
    EXPECT_EQ(w.h.m.OutletEntryLoss(1, 1, 1, 1), 0.6f);
    EXPECT_EQ(w.h.m.OutletRoughness(1, 1, 1, 1), 0.02f);
    EXPECT_EQ(w.h.m.OutletOrificeLen(1, 1, 2, 1), 0.0) << "a pump keeps nothing";
    EXPECT_EQ(w.cell(1, kRoColLength), "");
    EXPECT_EQ(w.h.m.OutletOrificeLen(1, 1, 3, 1), 6.0);
    EXPECT_EQ(w.h.m.OutletOrificeLen(1, 1, 11, 1), 4.0);
    EXPECT_EQ(w.cell(2, kRoColLength), "");
    EXPECT_EQ(w.cell(0, kRoColRoughness), "   0.020");
    EXPECT_EQ(w.h.messages(), std::vector<std::string>{});

    // a pasted value the pond check refuses is told and not stored
    QGuiApplication::clipboard()->setText("0\r\n");
    w.carry(GridEditChoice::Paste, 0, kRoColLength, 0, kRoColLength);
    EXPECT_EQ(w.h.m.OutletOrificeLen(1, 1, 1, 1), 8.0);
    ASSERT_EQ(w.h.messages().size(), 1u);
    EXPECT_EQ(w.h.messages()[0].rfind("No.1 ｵﾘﾌｨｽ長さL(m)\r\n", 0), 0u) << w.h.messages()[0];
}

// "前画面" back to the river conditions, "当初" to the start screen, "ﾒﾆｭｰ" to the per-pond menu the chain was entered by.
TEST(RiverOutletWindow, TheButtonsLeaveByTheirRoutes)
{
    struct Case {
        const char* button;
        Route route;
    };
    const Case cases[] = {
        {"Command20", Route::back(kRiverConditionsScreen)},
        {"Command1", Route::first(kZInputScreen)},
        {"Command4", Route::to(kPondMenuScreen)},
    };
    for (const Case& c : cases) {
        Window w({kOutletRectOrifice});
        w.h.m.ProductMode = kProductNetwork;
        w.h.click(c.button);
        ASSERT_EQ(w.routes.size(), 1u) << c.button;
        EXPECT_EQ(w.routes[0], c.route) << c.button;
        EXPECT_EQ(w.h.m.NavBackFlag, kNavBackward) << c.button;
    }
}

}  // namespace
}  // namespace kelvo::gui
