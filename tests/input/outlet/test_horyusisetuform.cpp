// The outlet sheet's window over its controller: the layout check in each state (the network and
// the lateral-overflow layouts, the shapes' headings, 1 and 10 facilities, sections 1..5, the
// 三重県 frame, "なし", a tool's result) with what each state shows; facilities typed into the grid
// through the floating box and left by "次画面" to the level-area-volume screen; a blocked
// "次画面" showing its note; and the sheet reached from the rainfall screen in the pond chain.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "input/outlet/horyusisetu.h"
#include "input/outlet/horyusisetuform.h"
#include "chains/pondchains.h"
#include "app/chain/pondscreens.h"
#include "app/chain/startchain.h"
#include "core/seams/filechooser.h"
#include "gui/flexgrid.h"
#include "gui/grideditmenu.h"
#include "gui/headless/gridcellrule.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/input/outlet/outletsheet_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {
namespace {

using outletsheet_fixture::LateralPond;
using outletsheet_fixture::OnePond;

struct StateCase {
    const char* name;
    std::function<void(Model&)> setUp;
    std::function<void(ScreenHarness&, FlexGrid&)> act;  // what the user does before the check
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    int spillwayRow;  // the grid row showing the spillway, -1 when the grid is hidden
};

const StateCase kStates[] = {
    {"network_1facility_1section", [](Model& m) { OnePond(m); }, {},
     {"Label3", "Combo1", "Label7", "Label26", "Label28", "Label33", "Command5", "Label47"},
     {"Label8", "Frame8", "Frame2", "Label53", "Frame1", "Label34", "Text"}, 1},
    {"network_10facilities_5sections_mie_raiseRule",
     [](Model& m) { OnePond(m, 10, 5); m.MieFlowFormula = 1; m.OrificeRaiseRule = 1; }, {},
     {"Frame1", "Label7", "Label11", "Label26"}, {"Frame8"}, 10},
    {"network_section3_shown", [](Model& m) { OnePond(m, 3, 3); },
     [](ScreenHarness& h, FlexGrid&) { h.click("Label9"); }, {"Label9"}, {"Label10"}, 3},
    {"network_shape0_headings", [](Model& m) { OnePond(m, 2); m.OrificeRaiseRule = 1; },
     [](ScreenHarness& h, FlexGrid& grid) { TypeCell(h, grid, 0, 3, "0"); },
     {"Label38", "Label39", "Label40", "Label41", "Label32", "Label42"}, {"Label28", "Label13"}, 2},
    {"network_trench_headings", [](Model& m) { OnePond(m, 2); },
     [](ScreenHarness& h, FlexGrid& grid) { TypeCell(h, grid, 1, 3, "5"); },
     {"Label13", "Label19", "Label16", "Label18", "Label20", "Label21"}, {"Label32", "Label33"}, 2},
    {"network_trapezoid_headings", [](Model& m) { OnePond(m, 1); },
     [](ScreenHarness& h, FlexGrid& grid) { TypeCell(h, grid, 1, 3, "7"); },
     {"Label13", "Label19", "Label30", "Label17", "Label32", "Label52"}, {"Label51", "Label33"}, 1},
    {"network_inlet_tool_result", [](Model& m) {
         OnePond(m);
         m.ReturnContext = kReturnFromInletTool;
         m.InletSectionShape = 1;
         m.InletHeight = 0.5;
         m.InletWidth = 0.4;
     }, {}, {"Label34", "Label36"}, {"Label37"}, 1},
    {"network_sinto_tool_result", [](Model& m) {
         OnePond(m);
         m.ReturnContext = kReturnFromInfilTool;
         m.SintoQD = 0.125;
     }, {}, {"Label37"}, {"Label34"}, 1},
    {"lateral_present_river", [](Model& m) { LateralPond(m, 1); }, {},
     {"Label35", "Frame2", "Frame8", "Frame4", "Label53", "Command3"},
     {"Label3", "Combo1", "Label7", "Label26", "Command5", "Label47", "Frame9"}, 1},
    {"lateral_present_no_river", [](Model& m) { LateralPond(m, 1); m.LatRiverInfluence(1, 1) = 2; }, {},
     {"Frame8", "Frame9"}, {"Frame4"}, 1},
    {"lateral_none", [](Model& m) { LateralPond(m, 2); }, {},
     {"Label35", "Frame2"}, {"fa", "Text3", "List1", "Frame8", "Label23", "Label28", "Label53", "Command8"}, -1},
};

class OutletSheetStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(OutletSheetStates, ShowTheStateWholeAndApart)
{
    const StateCase& c = GetParam();
    ScreenHarness h;
    c.setUp(h.m);
    OutletSheetInput sheet(h.m, h.prompt);
    std::vector<Route> routes;
    OutletSheetForm form(sheet, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    h.open(form);
    auto& grid = h.find<FlexGrid>("fa");
    if (c.act) c.act(h, grid);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    for (const std::string& name : c.shown) EXPECT_TRUE(h.shown(name)) << name;
    for (const std::string& name : c.hidden) EXPECT_FALSE(h.shown(name)) << name;
    // what the window shows is what the controller says
    for (const auto& [name, said] : sheet.state().controls()) {
        if (said.shown && name != "Command2") {
            EXPECT_EQ(h.shown(name), *said.shown) << name;
        }
    }
    // the explanation list of the layout
    const auto& list = h.find<QListWidget>("List1");
    ASSERT_EQ(list.count(), static_cast<int>(sheet.listItems().size()));
    EXPECT_EQ(list.item(2)->text().toStdString(), "１．矩形オリフィス");
    EXPECT_EQ(list.item(4)->text().toStdString(), sheet.lateral() ? "４．ポンプ" : "３．浸透(一定量差引モデル)");
    EXPECT_EQ(grid.Rows(), kOutletGridRows);
    EXPECT_EQ(grid.Cols(), kOutletGridCols);
    if (c.spillwayRow >= 0) {
        EXPECT_EQ(grid.TextMatrix(c.spillwayRow, 1).toStdString(), "   5.000");
        if (c.spillwayRow < kOutletGridRows - 1) {
            EXPECT_EQ(grid.TextMatrix(c.spillwayRow + 1, 1), QString());
        }
    }
    EXPECT_EQ(h.messages(), std::vector<std::string>{});
    EXPECT_TRUE(routes.empty());
    EXPECT_EQ(form.windowTitle().toStdString(), h.m.InputCaption);
}

INSTANTIATE_TEST_SUITE_P(Screen, OutletSheetStates, ::testing::ValuesIn(kStates),
                         NameCases<StateCase>([](const StateCase& c) { return std::string(c.name); }));

// Two facilities typed into a new pond's grid (the count typed first), then "次画面": the values
// stored, the headings of the last shape, and the route to the level-area-volume screen.
TEST(OutletSheetWindow, FacilitiesTypedIntoTheGridGoOnToTheLevelTable)
{
    ScreenHarness h;
    OnePond(h.m, 0, 0);
    OutletSheetInput sheet(h.m, h.prompt);
    std::vector<Route> routes;
    OutletSheetForm form(sheet, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    h.open(form);
    auto& grid = h.find<FlexGrid>("fa");
    EXPECT_EQ(grid.TextMatrix(0, 2).toStdString(), "施設-1");
    EXPECT_EQ(grid.TextMatrix(1, 2).toStdString(), "洪水吐");
    h.type("Text3", "2");
    h.pressEnter();
    ScreenHarness::settle();
    EXPECT_EQ(h.focused(), "Combo1");
    EXPECT_EQ(grid.TextMatrix(2, 2).toStdString(), "洪水吐");
    // facility 1: a rectangular orifice; facility 2: a pump; the spillway's crest
    const char* row0[] = {"1.5", "ｵﾘﾌｨｽ", "1", "0.4", "0.3"};
    for (int col = 1; col <= 5; ++col) TypeCell(h, grid, 0, col, QString::fromUtf8(row0[col - 1]));
    TypeCell(h, grid, 1, 1, "1.8");
    TypeCell(h, grid, 1, 3, "4");
    TypeCell(h, grid, 1, 5, "1.6");
    TypeCell(h, grid, 1, 6, "0.05");
    EXPECT_TRUE(h.shown("Label45"));  // the pump's "停止敷高"
    TypeCell(h, grid, 2, 1, "4.2");
    EXPECT_FALSE(h.find<QLineEdit>("Text").isVisible());
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 2);  // Enter moved on from column 1
    EXPECT_EQ(grid.TextMatrix(0, 4).toStdString(), " 0.400");
    EXPECT_TRUE(h.shown("Label19"));  // the rectangular spillway's "高さ" after its commit
    EXPECT_EQ(h.messages(), std::vector<std::string>{});
    h.click("Command21");

    const Model& m = h.m;
    EXPECT_EQ(routes, std::vector<Route>{Route::next(kLevelTableScreen)});
    EXPECT_EQ(m.OutletFacilityCount(1, 1), 2);
    EXPECT_EQ(m.SectionCaseCount(1, 1), 1);
    EXPECT_DOUBLE_EQ(m.OutletSill(1, 1, 1), 1.5);
    EXPECT_EQ(m.OutletName(1, 1, 1, 1), "ｵﾘﾌｨｽ");
    EXPECT_EQ(m.OutletBL(1, 1, 1, 1), 0.4f);
    EXPECT_EQ(m.OutletShape(1, 1, 2, 1), kOutletPump);
    EXPECT_DOUBLE_EQ(m.OutletC1(1, 1, 2, 1), 0.05);
    EXPECT_DOUBLE_EQ(m.OutletSill(1, 1, kSpillwaySlot), 4.2);
    EXPECT_EQ(m.OutletName(1, 1, kSpillwaySlot, 1), "洪水吐");
    EXPECT_EQ(m.InputErrorShown, 0);
}

// A blocked "次画面": facility 2's sill below facility 1's shows the section's note, the focus
// goes to the count field and the screen stays.
TEST(OutletSheetWindow, BlockedNextShowsTheNoteAndStays)
{
    ScreenHarness h;
    OnePond(h.m, 2);
    h.m.OutletSill(1, 1, 2) = 0.5;
    OutletSheetInput sheet(h.m, h.prompt);
    std::vector<Route> routes;
    OutletSheetForm form(sheet, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    h.open(form);
    h.click("Command21");
    ScreenHarness::settle();
    EXPECT_EQ(h.messages(), std::vector<std::string>{"敷高:× "});
    EXPECT_EQ(h.beeps(), 1);
    EXPECT_EQ(h.focused(), "Text3");
    EXPECT_TRUE(routes.empty());
    EXPECT_EQ(h.m.InputErrorShown, 1);
}

// The edit menu over the grid: a paste stores without checks and drops the lines below the
// spillway row; a cut resets the values behind its cells and the grid shows them.
TEST(OutletSheetWindow, EditMenuPastesUncheckedAndCutsToZero)
{
    ScreenHarness h;
    OnePond(h.m, 1);
    OutletSheetInput sheet(h.m, h.prompt);
    OutletSheetForm form(sheet, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    auto& grid = h.find<FlexGrid>("fa");
    auto* menu = grid.findChild<GridEditMenu*>();
    ASSERT_NE(menu, nullptr);
    menu->PasteText(QStringLiteral("9\t0.5\r\n3\t0.7\r\n2\t0.9\r\n"), 0, 3);
    ScreenHarness::settle();
    const Model& m = h.m;
    EXPECT_EQ(m.OutletShape(1, 1, 1, 1), 9);  // no shape check
    EXPECT_EQ(m.OutletBL(1, 1, 1, 1), 0.5f);
    EXPECT_EQ(m.OutletShape(1, 1, kSpillwaySlot, 1), kOutletConstInfil);
    EXPECT_EQ(m.OutletBL(1, 1, kSpillwaySlot, 1), 0.7f);
    EXPECT_EQ(grid.TextMatrix(2, 3), QString());  // the third line dropped
    EXPECT_EQ(grid.TextMatrix(1, 4).toStdString(), " 0.700");
    EXPECT_EQ(h.messages(), std::vector<std::string>{});

    menu->Cut(GridBlock{0, 4, 1, 4});
    ScreenHarness::settle();
    EXPECT_EQ(m.OutletBL(1, 1, 1, 1), 0.0f);
    EXPECT_EQ(m.OutletBL(1, 1, kSpillwaySlot, 1), 0.0f);
    EXPECT_EQ(grid.TextMatrix(0, 4).toStdString(), " 0.000");
}

// Ctrl+A selects the floating box's text, on the grid (the box opens with the cell's text
// selected) and in the open box: "2.5" typed after it replaces the width, not appended to it.
TEST(OutletSheetWindow, CtrlAInTheGridsEditBoxSelectsItsText)
{
    ScreenHarness h;
    OnePond(h.m, 1);
    OutletSheetInput sheet(h.m, h.prompt);
    OutletSheetForm form(sheet, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    auto& grid = h.find<FlexGrid>("fa");
    auto& box = h.find<QLineEdit>("Text");
    const auto typeAfterCtrlA = [&](bool boxOpen) {
        grid.setFocus();
        ScreenHarness::settle();
        grid.setRow(0);
        grid.setCol(4);
        if (boxOpen) h.pressKey(Qt::Key_7, QStringLiteral("7"));
        h.pressKey(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        EXPECT_TRUE(box.isVisible()) << boxOpen;
        EXPECT_EQ(box.selectedText(), box.text()) << boxOpen;
        for (const char* key : {"2", ".", "5"}) h.pressKey(static_cast<Qt::Key>(key[0]), QString::fromLatin1(key));
        h.pressEnter();
        ScreenHarness::settle();
    };
    typeAfterCtrlA(false);
    EXPECT_EQ(h.m.OutletBL(1, 1, 1, 1), 2.5f);
    EXPECT_EQ(grid.TextMatrix(0, 4).toStdString(), " 2.500");
    h.m.OutletBL(1, 1, 1, 1) = 0.3f;
    typeAfterCtrlA(true);
    EXPECT_EQ(h.m.OutletBL(1, 1, 1, 1), 2.5f);
    EXPECT_EQ(h.messages(), std::vector<std::string>{});
}

// A typed or a pasted value goes through its column's rule: refused texts keep the cell's value and
// name the cell by its row number and the heading the row's kind shows; full-width digits are read.
TEST(OutletSheetWindow, TypedAndPastedValuesGoThroughTheirColumnsRule)
{
    const std::string beyond(NumericRule::kBeyondStorageMessage);
    const std::string notNumber(kGridNotNumberMessage);
    struct Case {
        int col;
        const char* text;
        std::string told;  // "" when accepted
        std::function<double(const Model&)> value;
        double expected;
    };
    const auto sill = [](const Model& m) { return m.OutletSill(1, 1, 1); };
    const auto shape = [](const Model& m) { return double(m.OutletShape(1, 1, 1, 1)); };
    const auto width = [](const Model& m) { return double(m.OutletBL(1, 1, 1, 1)); };
    const auto height = [](const Model& m) { return double(m.OutletDL(1, 1, 1, 1)); };
    const Case cases[] = {
        {4, "abc", "No.1 幅\r\n" + notNumber, width, 0.3f},
        {4, "-5", "No.1 幅\r\n" + std::string(kNegativeWidthMessage), width, 0.3f},
        {4, "１．２５", "", width, 1.25},
        {5, "1e308", "No.1 高さ\r\n" + beyond, height, 0.2f},
        {5, "3.4028234663852886e38", "", height, double(FLT_MAX)},
        {1, "1e400", "No.1 敷高(m)\r\n" + beyond, sill, 1.0},
        {1, "10001", "No.1 敷高(m)\r\n" + std::string(kOutletSillRange.message), sill, 1.0},
        {1, "－１２", "", sill, -12.0},
        {3, "32768", "No.1 形\r\n" + beyond, shape, 1.0},
    };
    for (const bool pasted : {false, true}) {
        for (const Case& c : cases) {
            const std::string who = std::string(c.text) + (pasted ? " pasted" : " typed");
            ScreenHarness h;
            OnePond(h.m, 1);
            OutletSheetInput sheet(h.m, h.prompt);
            OutletSheetForm form(sheet, h.prompt, ScreenExit([](const Route&) {}));
            h.open(form);
            auto& grid = h.find<FlexGrid>("fa");
            const QString before = grid.TextMatrix(0, c.col);
            if (pasted) {
                grid.findChild<GridEditMenu*>()->PasteText(QString::fromUtf8(c.text), 0, c.col);
            } else {
                TypeCell(h, grid, 0, c.col, QString::fromUtf8(c.text));
            }
            ScreenHarness::settle();
            EXPECT_EQ(c.value(h.m), c.expected) << who;
            EXPECT_EQ(h.messages(), c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told})
                << who;
            if (!c.told.empty()) {
                EXPECT_EQ(grid.TextMatrix(0, c.col), before) << who;
                EXPECT_EQ(h.beeps(), 1) << who;
            }
        }
    }
}

// The floating box's keys: Tab stores and moves on to a filled cell, where what is typed replaces
// its text; a text that is not a number is refused by Return with its message; Tab and Esc on the
// grid leave the focus in it (Esc opens no box), so that digits typed next reach no other control.
TEST(OutletSheetWindow, TabTypingReplacesReturnRefusesAndEscStaysInTheGrid)
{
    ScreenHarness h;
    OnePond(h.m, 1);
    OutletSheetInput sheet(h.m, h.prompt);
    OutletSheetForm form(sheet, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    auto& grid = h.find<FlexGrid>("fa");
    auto& box = h.find<QLineEdit>("Text");
    const auto typeKeys = [&](const char* keys) {
        for (const char* k = keys; *k; ++k) h.pressKey(static_cast<Qt::Key>(*k), QString(QChar(*k)));
    };
    grid.setFocus();
    ScreenHarness::settle();
    grid.setRow(0);
    grid.setCol(3);
    typeKeys("1");
    h.pressKey(Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_EQ(grid.Col(), 4);
    EXPECT_FALSE(grid.TextMatrix(0, 4).trimmed().isEmpty());  // a filled cell
    typeKeys(".4");
    EXPECT_EQ(box.text(), QStringLiteral(".4"));
    if (const char* dir = std::getenv("KELVO_SCREEN_SHOTS"))
        form.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("grid-tab-test_horyusisetuform.png")));
    h.pressEnter();
    EXPECT_EQ(h.m.OutletBL(1, 1, 1, 1), 0.4f);
    EXPECT_EQ(h.messages(), std::vector<std::string>{});

    grid.setFocus();
    ScreenHarness::settle();
    grid.setRow(0);
    grid.setCol(4);
    typeKeys("0.4.4");
    h.pressEnter();
    EXPECT_EQ(h.m.OutletBL(1, 1, 1, 1), 0.4f);
    EXPECT_EQ(h.messages(), std::vector<std::string>{"No.1 幅\r\n" + std::string(kGridNotNumberMessage)});

    h.prompt.events.clear();
    grid.setFocus();
    ScreenHarness::settle();
    grid.setRow(0);
    grid.setCol(4);
    h.pressKey(Qt::Key_Tab, QStringLiteral("\t"));
    h.pressKey(Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_TRUE(grid.isAncestorOf(QApplication::focusWidget())) << h.focused();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(grid.Col(), 5);
    const int16_t count = h.m.OutletFacilityCount(1, 1);
    typeKeys("10");
    EXPECT_EQ(box.text(), QStringLiteral("10"));  // into the grid's box, not the count field
    h.pressKey(Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(h.m.OutletFacilityCount(1, 1), count);
    EXPECT_TRUE(grid.isAncestorOf(QApplication::focusWidget())) << h.focused();
}

// The sheet in the pond chain as the registration builds it: the rainfall screen's "次画面" shows
// it, its "前画面" goes back, and its "次画面" goes on to the level-area-volume screen (a stand-in).
TEST(OutletSheetChain, RainfallToOutletSheetAndBackAndOn)
{
    Model m;
    OnePond(m, 1);
    chainwalk::PassingRainfall(m);
    m.DeltaT = 1;
    m.PrintPitch = 1;
    m.RunoffMethod = kRunoffRational;
    m.ArrivalTime(1, 1) = 10;
    m.FlowFormat = "###0.0000";
    chainwalk::PondChainWalk walk(m);
    walk.standIn(kLevelTableScreen, Route::menu());
    walk.steps[kOutletSheetScreen] = chainwalk::BackOnceThenOn();
    const Route end = walk.run(kRainfallScreen);

    EXPECT_EQ(end, Route::menu());
    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kRainfallScreen, kOutletSheetScreen, kRainfallScreen,
                                                     kOutletSheetScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(walk.messages(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kelvo::gui
