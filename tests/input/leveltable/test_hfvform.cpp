// The level-area-volume screen's window over its controller: the layout check in each state (the
// two input methods, the recalculation あり/なし with either level choice, lateral ponds with and
// without outlets, the results the two tools hand back, 1 and 100 rows) with what each state
// shows; a table typed into fa and left by "次画面"; a spillway left at the pond's floor sending the
// user back from "次画面"; and a walk through the navigator from the outlet
// sheet over this screen to the save step.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "input/leveltable/hfv.h"
#include "input/leveltable/hfvform.h"
#include "report/figures/hfvsketches.h"
#include "chains/pondchains.h"
#include "app/chain/pondscreens.h"
#include "app/chain/startchain.h"
#include "core/seams/filechooser.h"
#include "gui/flexgrid.h"
#include "gui/grideditmenu.h"
#include "report/canvas/pagecanvas.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {

using report::DrawPondBottomSketch;
using report::LateralOutletParts;
using report::LateralOutletPartsTw;
using report::PondSketch;
using report::SketchBoxTw;
using report::kSketchChannel;
using report::kSketchLateralPond;
using report::kSketchOrifice;
using report::kSketchOutflowArrow;
using report::kSketchPit;
using report::kSketchPonded;
using report::kSketchSediment;
namespace {

constexpr double kSill = 10.0, kCrest = 12.0;  // lowest facility's sill and spillway crest (m)

// The chain's pond (1, 1) of pond type 5 on its entry screens (fixture::EnteredPond, guideline 1)
// with the lowest sill at 10 m and the spillway crest at 12 m; `rows` rows entered as levels and
// areas from the sill up, 0.05 m apart, areas 100 m2 + 10 m2 a row.
void OnePond(Model& m, int rows = 0)
{
    fixture::EnteredPond(m, 1, 5);
    m.OutletSill(1, 1, 1) = kSill;
    m.OutletSill(1, 1, 11) = kCrest;
    for (int r = 1; r <= rows; ++r) {
        m.HvEntH(1, 1, r) = kSill + 0.05 * (r - 1);
        m.HvEntA(1, 1, r) = 100.0 + 10.0 * r;
    }
    m.HvEntRowCount(1, 1) = static_cast<int16_t>(rows);
}

// The same pond as a lateral-overflow pond of the second mode, with or without outlets.
void LateralPond(Model& m, bool outlets, int16_t riverInfluence)
{
    OnePond(m, 3);
    m.ProductMode = kProductLateral;
    m.PondType(1, 1) = 12;
    m.LatOutletPresent(1, 1) = outlets ? 1 : 2;
    m.LatRiverInfluence(1, 1) = riverInfluence;
    m.RiverBedLevel(1, 1) = kSill;
    m.WeirCrest(1, 1) = static_cast<float>(kCrest);
}

// Levels and volumes entered: `rows` rows 0.02 m apart, volumes 0, 50, 100, ...
void VolumeRows(Model& m, int rows)
{
    m.HvInputMode(1, 1) = kHvLevelVolume;
    for (int r = 1; r <= rows; ++r) {
        m.HvEntH(1, 1, r) = kSill + 0.02 * (r - 1);
        m.HvEntV(1, 1, r) = 50.0 * (r - 1);
    }
    m.HvEntRowCount(1, 1) = static_cast<int16_t>(rows);
}

struct StateCase {
    const char* name;
    std::function<void(Model&)> setUp;
    std::function<void(ScreenHarness&)> act;  // what the user does after the screen opened
    int faCols;
    int fbCols;  // 0: fb hidden
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};

void Nothing(ScreenHarness&) {}

const StateCase kStates[] = {
    {"firstVisit_area_none_1row", [](Model& m) { OnePond(m); }, Nothing, 4, 0,
     {"Label20", "Label22", "Label21", "Label23", "Label6", "Frame3", "Option5", "Label7", "Text5", "Command5",
      "Command3"},
     {"fb", "Frame6", "Label19", "Text2", "Text3", "Label4", "Label5", "Label24", "Label17", "Frame5", "Frame10", "Label29",
      "Command6", "Label15", "Label34", "Label16", "Label14", "Text8", "Text", "Text4", "Command2"}},
    {"area_sediment_pitch_3rows",
     [](Model& m) {
         OnePond(m, 3);
         m.SedimentRecalc(1, 1) = 1;
         m.SedimentRecalcAt(1, 1) = kSedimentAtPitch;
         m.SedimentVolume(1, 1) = 5;
     },
     Nothing, 4, 4,
     {"fb", "Label19", "Text2", "Text3", "Label4", "Label12", "Label45", "Label5", "Label46", "Label24", "Label17",
      "Frame6", "Label14", "Text8"},
     {"Frame5", "Frame10"}},
    {"volume_sediment_100rows",
     [](Model& m) {
         OnePond(m);
         VolumeRows(m, 100);
         m.SedimentRecalc(1, 1) = 1;
         m.SedimentVolume(1, 1) = 120;
     },
     Nothing, 3, 3, {"fb", "Text2", "Text3", "Label7", "Text5"}, {"Label6", "Frame3", "Label14", "Text8"}},
    {"volume_none_sedimentChosen", [](Model& m) { OnePond(m); VolumeRows(m, 4); },
     [](ScreenHarness& h) { h.click("Option3"); }, 3, 3, {"fb", "Label19", "Text2", "Text3"}, {"Frame3"}},
    {"area_sediment_noneChosen",
     [](Model& m) {
         OnePond(m, 3);
         m.SedimentRecalc(1, 1) = 1;
     },
     [](ScreenHarness& h) { h.click("Option4"); }, 4, 0, {"Frame3", "Option5"}, {"fb", "Label19", "Text2", "Frame6"}},
    {"lateral_outlets_riverLevel_sediment",
     [](Model& m) {
         LateralPond(m, true, 1);
         m.SedimentRecalc(1, 1) = 1;
     },
     Nothing, 4, 4, {"Frame5", "Label20", "Label22", "Label29"}, {"Frame6", "Frame10"}},
    {"lateral_withoutOutlets_sediment",
     [](Model& m) {
         LateralPond(m, false, 2);
         m.SedimentRecalc(1, 1) = 1;
     },
     Nothing, 4, 4, {"Frame10", "Label21", "Label23", "Label29"}, {"Frame5", "Frame6", "Label20", "Label22"}},
    {"back_from_sediment_tool",
     [](Model& m) {
         OnePond(m, 3);
         m.ReturnContext = kReturnFromSedimentTool;
         m.SedimentMethod = 2;
         m.TaisaYearVolume(1) = 350;
     },
     Nothing, 4, 0, {"Label34"}, {"Label15", "Command6"}},
    {"back_from_rough_volume_lateral_autoTable",
     [](Model& m) {
         LateralPond(m, false, 2);
         m.HvEntRowCount(1, 1) = 1;
         m.RoughVolume = 5000;
         m.ReturnContext = kReturnFromRoughVolume;
     },
     [](ScreenHarness& h) { h.click("Command6"); }, 4, 0, {"Label15", "Command6", "Label16"}, {"Label34"}},
};

// Controls the screen never shows: "完了" and the spare part of the pit caption.
const std::set<std::string, std::less<>> kNeverShown = {"Command2", "Label25"};

class LevelTableStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(LevelTableStates, ShowTheStateWholeAndApart)
{
    const StateCase& c = GetParam();
    ScreenHarness h;
    c.setUp(h.m);
    LevelTableInput input(h.m, h.prompt);
    std::vector<Route> routes;
    LevelTableForm form(input, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    h.open(form);
    c.act(h);
    ScreenHarness::settle();
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    EXPECT_EQ(h.find<FlexGrid>("fa").Cols(), c.faCols);
    EXPECT_EQ(h.shown("fb"), c.fbCols != 0);
    if (c.fbCols != 0) {
        EXPECT_EQ(h.find<FlexGrid>("fb").Cols(), c.fbCols);
    }
    for (const std::string& name : c.shown) EXPECT_TRUE(h.shown(name)) << name;
    for (const std::string& name : c.hidden) EXPECT_FALSE(h.shown(name)) << name;
    // what the window shows is what the controller says
    for (const auto& [name, said] : input.state().controls()) {
        if (said.text && h.find<QWidget>(name).inherits("QLabel")) {
            EXPECT_EQ(h.text(name), *said.text) << name;
        }
        // (a control within a hidden frame is hidden with it)
        const QWidget& w = h.find<QWidget>(name);
        if (said.shown && !kNeverShown.count(name) && w.parentWidget()->isVisibleTo(w.window())) {
            EXPECT_EQ(h.shown(name), *said.shown) << name;
        }
    }
    // the grid shows the controller's texts: the entered rows, the rest blank
    const FlexGrid& fa = h.find<FlexGrid>("fa");
    const int rows = h.m.HvEntRowCount(1, 1);
    EXPECT_EQ(fa.TextMatrix(rows, 1).toStdString(), input.texts(HvGrid::Entered).text(rows, 1));
    EXPECT_FALSE(fa.TextMatrix(rows, 1).isEmpty());
    if (rows < kHvGridRows) {
        EXPECT_EQ(fa.TextMatrix(rows + 1, 1), QString());
    }
    EXPECT_EQ(routes, std::vector<Route>{});
    EXPECT_EQ(form.windowTitle().toStdString(), h.m.InputCaption);
}

INSTANTIATE_TEST_SUITE_P(Screen, LevelTableStates, ::testing::ValuesIn(kStates),
                         NameCases<StateCase>([](const StateCase& c) { return std::string(c.name); }));

// Levels and areas typed into fa of a new pond (the first level stands at the sill already), then
// "次画面": both tables hold the rows with their volumes, and the screen leaves for the save step.
TEST(LevelTableWindow, TableTypedIntoFaIsStoredAndNextLeadsToTheSaveStep)
{
    ScreenHarness h;
    OnePond(h.m);
    LevelTableInput input(h.m, h.prompt);
    std::vector<Route> routes;
    LevelTableForm form(input, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    h.open(form);
    auto& fa = h.find<FlexGrid>("fa");
    EXPECT_EQ(fa.TextMatrix(1, 1).toStdString(), "  10.000");  // the sill, set by the load
    TypeCell(h, fa, 1, 2, "400");
    EXPECT_EQ(fa.Row(), 2);  // Enter in an area moves to the next row's level
    EXPECT_EQ(fa.Col(), 1);
    TypeCell(h, fa, 2, 1, "11");
    TypeCell(h, fa, 2, 2, "500");
    TypeCell(h, fa, 3, 1, "12");
    TypeCell(h, fa, 3, 2, "600");
    EXPECT_FALSE(h.find<QLineEdit>("Text").isVisible());
    EXPECT_EQ(fa.TextMatrix(3, 2).toStdString(), "    600.000");
    EXPECT_EQ(fa.TextMatrix(3, 3).toStdString(), "      1000.000");  // 1 x (400 + 500) / 2 + 1 x (500 + 600) / 2
    EXPECT_EQ(h.messages(), std::vector<std::string>{});
    h.click("Command21");

    const Model& m = h.m;
    EXPECT_EQ(routes, std::vector<Route>{Route::next(kSaveStepScreen)});
    EXPECT_EQ(m.HvEntRowCount(1, 1), 3);
    EXPECT_EQ(m.HvUsedRowCount(1, 1), 3);
    EXPECT_DOUBLE_EQ(m.HvEntA(1, 1, 2), 500.0);
    EXPECT_DOUBLE_EQ(m.HvEntV(1, 1, 2), 450.0);
    EXPECT_DOUBLE_EQ(m.HvUsedH(1, 1, 3), 12.0);
    EXPECT_DOUBLE_EQ(m.HvUsedV(1, 1, 3), 1000.0);
    EXPECT_EQ(m.HvInputMode(1, 1), kHvLevelArea);
    EXPECT_EQ(m.InputErrorShown, 0);
    EXPECT_EQ(h.messages(), std::vector<std::string>{});
}

// Tab and Shift+Tab in fa's open box store the value and move to the next and the previous cell,
// as the basin grid's cells do; the grid keeps the focus.
TEST(LevelTableWindow, TabAndShiftTabStoreTheCellAndMoveBetweenCells)
{
    ScreenHarness h;
    OnePond(h.m);
    LevelTableInput input(h.m, h.prompt);
    LevelTableForm form(input, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    auto& fa = h.find<FlexGrid>("fa");
    struct Step {
        int row, col;    // the cell typed into (-1: where the last step left the cursor)
        const char* text;
        Qt::Key key;
        int rowAfter, colAfter;
    };
    const Step steps[] = {
        {1, 2, "400", Qt::Key_Tab, 1, 3},       // the area, on to the volume
        {2, 1, "11", Qt::Key_Tab, 2, 2},        // a level, on to its area
        {-1, -1, "500", Qt::Key_Backtab, 2, 1},  // the area, back to its level
        {1, 1, "10", Qt::Key_Backtab, 1, 1},    // the first cell: stays
    };
    fa.setFocus();
    ScreenHarness::settle();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        if (s.row >= 0) {
            fa.setRow(s.row);
            fa.setCol(s.col);
        }
        const int row = fa.Row(), col = fa.Col();
        h.pressKey(Qt::Key_0, QStringLiteral("0"));  // opens the box
        h.find<QLineEdit>("Text").setText(QString::fromUtf8(s.text));
        if (s.key == Qt::Key_Backtab)
            h.pressKey(s.key, {}, Qt::ShiftModifier);
        else
            h.pressKey(s.key, QStringLiteral("\t"));
        EXPECT_EQ(fa.TextMatrix(row, col).toDouble(), QString::fromUtf8(s.text).toDouble());
        EXPECT_EQ(std::vector<int>({fa.Row(), fa.Col()}), std::vector<int>({s.rowAfter, s.colAfter}));
        EXPECT_FALSE(h.find<QLineEdit>("Text").isVisible());
        EXPECT_TRUE(fa.isAncestorOf(QApplication::focusWidget()));
    }
    EXPECT_DOUBLE_EQ(h.m.HvEntA(1, 1, 1), 400.0);
    EXPECT_DOUBLE_EQ(h.m.HvEntH(1, 1, 2), 11.0);
    EXPECT_DOUBLE_EQ(h.m.HvEntA(1, 1, 2), 500.0);
    EXPECT_EQ(fa.TextMatrix(2, 3).toStdString(), "       450.000");  // 1 x (400 + 500) / 2
    EXPECT_EQ(h.messages(), std::vector<std::string>{});
}

// A bottom level below the sill refused on Enter is reported once: the focus stays in the field
// (leaving would report it again).
TEST(LevelTableWindow, AValueRefusedOnEnterIsReportedOnceAndTheFocusStays)
{
    ScreenHarness h;
    OnePond(h.m, 3);
    LevelTableInput input(h.m, h.prompt);
    LevelTableForm form(input, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    h.type("Text5", "-1");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Text5");
    EXPECT_EQ(h.messages().size(), 1u);
}

// A value typed into a floating box without Enter is stored when a button is pressed: "一行追加"
// and "次画面" see it, and nothing the user typed is lost.
TEST(LevelTableWindow, AnEditLeftOpenIsStoredBeforeAButtonActs)
{
    ScreenHarness h;
    OnePond(h.m);
    LevelTableInput input(h.m, h.prompt);
    std::vector<Route> routes;
    LevelTableForm form(input, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    h.open(form);
    auto& fa = h.find<FlexGrid>("fa");
    TypeCell(h, fa, 1, 2, "400");
    TypeCell(h, fa, 2, 1, "11");
    TypeCell(h, fa, 2, 2, "500");
    TypeCell(h, fa, 3, 1, "15");
    fa.setFocus();
    ScreenHarness::settle();
    fa.setRow(3);
    fa.setCol(2);
    for (const QChar ch : QString("600")) h.pressKey(static_cast<Qt::Key>(ch.unicode()), QString(ch));
    ASSERT_TRUE(h.find<QLineEdit>("Text").isVisible());
    h.click("Command21");

    EXPECT_DOUBLE_EQ(h.m.HvEntA(1, 1, 3), 600.0);
    EXPECT_EQ(h.m.HvEntRowCount(1, 1), 3);
    EXPECT_EQ(routes, std::vector<Route>{Route::next(kSaveStepScreen)});
}

// Typed and pasted cells go through their column's rule: a level that is no number, a negative
// area or one beyond a double are refused with the cell named and the table kept; full-width
// digits are read. A paste longer than the table says how many lines it dropped.
TEST(LevelTableWindow, TypedAndPastedCellsGoThroughTheirColumnsRule)
{
    const std::string beyond(NumericRule::kBeyondStorageMessage);
    struct Case {
        int col;
        const char* text;
        std::string told;  // "" when accepted
        double level, area;  // row 2 afterwards
    };
    const Case cases[] = {
        {1, "abc", "番号2 水位(m)\r\n数値を入力してください", 10.05, 120},
        {2, "-5", "番号2 水面積(㎡)\r\n" + std::string(kHvAreaRange.message), 10.05, 120},
        {1, "10001", "番号2 水位(m)\r\n" + std::string(kHvLevelRange.message), 10.05, 120},
        {2, "1e400", "番号2 水面積(㎡)\r\n" + beyond, 10.05, 120},
        {1, "１２", "", 12, 120},
        {2, "４５０", "", 10.05, 450},
    };
    for (const bool pasted : {false, true}) {
        for (const Case& c : cases) {
            const std::string who = std::string(c.text) + (pasted ? " pasted" : " typed");
            ScreenHarness h;
            OnePond(h.m, 3);
            LevelTableInput input(h.m, h.prompt);
            LevelTableForm form(input, h.prompt, ScreenExit([](const Route&) {}));
            h.open(form);
            auto& fa = h.find<FlexGrid>("fa");
            const QString before = fa.TextMatrix(2, c.col);
            if (pasted) {
                fa.findChild<GridEditMenu*>()->PasteText(QString::fromUtf8(c.text), 2, c.col);
            } else {
                TypeCell(h, fa, 2, c.col, QString::fromUtf8(c.text));
            }
            ScreenHarness::settle();
            EXPECT_DOUBLE_EQ(h.m.HvEntH(1, 1, 2), c.level) << who;
            EXPECT_DOUBLE_EQ(h.m.HvEntA(1, 1, 2), c.area) << who;
            const std::vector<std::string> said = h.messages();
            if (c.told.empty()) {
                EXPECT_TRUE(std::find(said.begin(), said.end(), c.told) == said.end()) << who;
            } else {
                EXPECT_EQ(said, std::vector<std::string>{c.told}) << who;
                EXPECT_EQ(fa.TextMatrix(2, c.col), before) << who;
            }
        }
    }

    ScreenHarness h;
    OnePond(h.m, 3);
    LevelTableInput input(h.m, h.prompt);
    LevelTableForm form(input, h.prompt, ScreenExit([](const Route&) {}));
    h.open(form);
    QString lines;
    for (int i = 0; i < 10; ++i) lines += QStringLiteral("%1\t%2\r\n").arg(20 + i).arg(100 * (i + 1));
    h.find<FlexGrid>("fa").findChild<GridEditMenu*>()->PasteText(lines, 95, 1);
    ScreenHarness::settle();
    EXPECT_EQ(h.messages(), std::vector<std::string>{"表に入りきらない4行は貼り付けませんでした"});
    EXPECT_DOUBLE_EQ(h.m.HvEntH(1, 1, 100), 25.0);
}

// The screen in a chain of the navigator as the pond chain registers it, the outlet sheet and the
// save step standing in: the outlet sheet leads to this screen, whose "前画面" goes back to it and
// whose "次画面" with a table typed in leads to the save step; the table typed on the first visit
// is shown again on the second.
TEST(LevelTableChain, OutletSheetToLevelTableToSaveStep)
{
    Model m;
    OnePond(m);
    chainwalk::PondChainWalk walk(m);
    // the stand-ins leave at once (the walk never sees them): count how often each is made
    walk.countedStandIn(kOutletSheetScreen, Route::next(kLevelTableScreen));
    walk.countedStandIn(kSaveStepScreen, Route::menu());
    std::vector<std::string> shownVolume;
    walk.steps[kLevelTableScreen] = chainwalk::BackOnceThenOn([&](ScreenHarness& drive, int visit) {
        auto& fa = drive.find<FlexGrid>("fa");
        if (visit == 1) {
            TypeCell(drive, fa, 1, 2, "300");
            TypeCell(drive, fa, 2, 1, "12.5");
            TypeCell(drive, fa, 2, 2, "300");
        }
        shownVolume.push_back(fa.TextMatrix(2, 3).toStdString());
    });
    const Route end = walk.run(kOutletSheetScreen);

    EXPECT_EQ(end, Route::menu());
    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kLevelTableScreen, kLevelTableScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(walk.made(), (std::vector<std::string>{kOutletSheetScreen, kOutletSheetScreen, kSaveStepScreen}));
    EXPECT_EQ(shownVolume, (std::vector<std::string>{"       750.000", "       750.000"}));  // 2.5 x 300
    EXPECT_EQ(m.HvEntRowCount(1, 1), 2);
    EXPECT_DOUBLE_EQ(m.HvUsedV(1, 1, 2), 750.0);
    EXPECT_EQ(walk.messages(), std::vector<std::string>{});
}

// A final pond whose spillway row was left as the outlet sheet offers it (敷高 0.000) over a table
// from 0 m: "次画面" names it at every press with the focus on "前画面", where the user goes to
// change it (Enter there goes back to the outlet sheet), and the table stays as typed.
TEST(LevelTableWindow, SpillwayLeftAtThePondFloorSendsTheUserBack)
{
    ScreenHarness h;
    OnePond(h.m);
    h.m.OutletSill(1, 1, 1) = 0.0;
    h.m.OutletSill(1, 1, 11) = 0.0;
    h.m.SectionCaseCount(1, 1) = 1;  // as the outlet sheet's load leaves it
    LevelTableInput input(h.m, h.prompt);
    std::vector<Route> routes;
    LevelTableForm form(input, h.prompt, ScreenExit([&](const Route& r) { routes.push_back(r); }));
    h.open(form);
    auto& fa = h.find<FlexGrid>("fa");
    TypeCell(h, fa, 1, 2, "1000");
    for (int r = 2; r <= 4; ++r) {
        TypeCell(h, fa, r, 1, QString::number(r - 1));
        TypeCell(h, fa, r, 2, QString::number(800 + 200 * r));
    }
    for (std::size_t press = 1; press <= 2; ++press) {
        h.click("Command21");
        ScreenHarness::settle();
        EXPECT_EQ(h.messages(), std::vector<std::string>(press, HvCrestAtFloorMessage(0.0, 0.0)));
        EXPECT_EQ(h.focused(), "Command20");
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    }
    EXPECT_EQ(routes, std::vector<Route>{});
    EXPECT_EQ(fa.TextMatrix(4, 3).toStdString(), "      3900.000");
    h.pressEnter();
    EXPECT_EQ(routes, std::vector<Route>{Route::back(kOutletSheetScreen)});
    EXPECT_EQ(h.m.HvEntRowCount(1, 1), 4);
    EXPECT_DOUBLE_EQ(h.m.HvEntA(1, 1, 4), 1600.0);
}

}  // namespace
}  // namespace kelvo::gui
