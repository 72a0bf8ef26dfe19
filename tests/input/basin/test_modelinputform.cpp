// The basin screens' window over their controller: the layout check in each state of both screens
// (facility classes, table kinds, infiltration models, the Δt change あり/なし, one row and ten
// rows) with what each state shows; a basin typed into the general grid with Qc and t and left by
// "次画面"; a cell stored by the guideline grid's own editor; a facility refused for a value right of
// the grid's visible part, its cell shown with its heading; and a walk through the navigator from
// the design-type screen over the basin screen to the rainfall screen.
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "report/figures/evaluationdiagram.h"
#include "input/rain/kouujoken.h"
#include "input/basin/modelinput.h"
#include "input/basin/modelinputform.h"
#include "chains/pondchains.h"
#include "app/chain/pondscreens.h"
#include "app/chain/sekkeishurui.h"
#include "core/model/modelalloc.h"
#include "core/seams/filechooser.h"
#include "gui/flexgrid.h"
#include "gui/grideditmenu.h"
#include "gui/headless/gridcellrule.h"
#include "gui/palette16.h"
#include "gui/twips.h"
#include "report/canvas/pagecanvas.h"
#include "tests/app/chain/chainwalk_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"

namespace kelvo::gui {

using report::EvaluationModelDiagram;
using report::EvaluationModelOrigin;
using report::kEvalModelLabel;
using report::kEvalModelScale;
namespace {

constexpr int16_t kGeneral = 1, kGuideline = 2;  // GuidelineInfiltration

// `rows` complete rows of zone `zone` of stage `st`'s pond 1, counted: "区域-<r>" of 1.5 ha at 0.6.
void Rows(Model& m, int st, int rows, int16_t zone)
{
    for (int r = 1; r <= rows; ++r) {
        m.BasinRowZone(st, 1, r) = zone;
        m.BasinAreaName(st, 1, r) = "区域-" + std::to_string(r);
        m.BasinRowArea(st, 1, r) = 1.5;
        m.BasinRowCoef(st, 1, r) = 0.6f;
    }
    m.BasinRowCount(st, 1) = static_cast<int16_t>(rows);
}

// The chain's pond (1, 1) of pond type `type` on its entry screens (fixture::EnteredPond), seen by
// the basin screen of guideline `guideline`, with table kind `kind`, infiltration model `model` and
// `rows` complete rows of 1.5 ha at 0.6 (zone 1 for the infiltration classes, else 2).
void OnePond(Model& m, int16_t guideline, int16_t type, int16_t kind = 2, int16_t model = 0, int rows = 1)
{
    fixture::EnteredPond(m, guideline, type);
    m.PeakCutStd = kPeakCutKumamoto;
    m.PeakCutMethod(1, 1) = kPeakCutGeneral;
    m.RunoffMethod = kRunoffRational;
    m.AreaFormat = "##0.0000";
    m.FlowFormat = "###0.0000";
    m.FlowRoundFactor = 10000;
    m.DeltaT = 1;
    m.PrintPitch = 1;
    m.ArrivalTime(1, 1) = 10;
    m.InfilTableKind(1, 1) = kind;
    m.InfilModel(1, 1) = model;
    const bool infil = type == 2 || type == 9;
    Rows(m, 1, rows, infil ? kBasinZoneInfil : kBasinZoneDirect);
}

// The basin screen open in a harness over the model `setUp` fills: the general screen, or the
// guideline's as the model's GuidelineInfiltration says; the routes it leaves by.
struct BasinWindow {
    explicit BasinWindow(const std::function<void(Model&)>& setUp)
    {
        setUp(h.m);
        basin = std::make_unique<BasinInput>(h.m, h.prompt, h.m.GuidelineInfiltration == kGuideline);
        form = std::make_unique<BasinInputForm>(*basin, h.prompt,
                                                ScreenExit([this](const Route& r) { routes.push_back(r); }));
        h.open(*form);
    }
    // Over OnePond(guideline, type, kind, model, rows).
    BasinWindow(int16_t guideline, int16_t type, int16_t kind, int16_t model, int rows)
        : BasinWindow([=](Model& m) { OnePond(m, guideline, type, kind, model, rows); })
    {
    }

    ScreenHarness h;
    std::vector<Route> routes;
    std::unique_ptr<BasinInput> basin;
    std::unique_ptr<BasinInputForm> form;
};

// The left edge of a control in twips of the window's client area.
int LeftInWindow(const QWidget& w) { return Twips::FromPixels(w.mapTo(w.window(), QPoint(0, 0)).x()); }

struct StateCase {
    const char* name;
    std::function<void(Model&)> setUp;
    bool dtChange;  // "あり" clicked
    int cols;       // of the grid
    int gridLeft;   // twips
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};

const StateCase kStates[] = {
    {"general_storage_amounts_1row", [](Model& m) { OnePond(m, kGeneral, 1, 2, 0, 1); }, false, 9, 1440,
     {"Label41", "Label42", "Label59", "Label8_7", "Label8_10", "Picture3", "Command5", "Frame5", "Label34_0"},
     {"Label16", "Label17", "Label8_2", "Label8_3", "Text4", "Text5", "Label9_1", "Command2", "Text"}},
    {"general_mixed_unitRates_10rows_dtChange", [](Model& m) { OnePond(m, kGeneral, 2, 1, 0, 10); }, true, 14, 1440,
     {"Label16", "Label17", "Label56", "Label40", "Label8_2", "Label8_3", "Label9_0", "Text4", "Text5", "Label9_1",
      "Label2_6"},
     {"Label41", "Label42", "Label8_7", "Label47"}},
    {"general_infilType_unitRates_10rows", [](Model& m) { OnePond(m, kGeneral, 9, 1, 0, 10); }, false, 14, 1440,
     {"Label16", "Label8_4"}, {"Label41", "Text4"}},
    {"general_noFacility_amounts_secondMode", [](Model& m) { OnePond(m, kGeneral, 10); m.ProductMode = kProductLateral; },
     false, 9, 1440, {"Label41", "Picture3"}, {"Label16", "Command5"}},
    {"guideline_infilType_unitRates_storageModel_10rows_dtChange",
     [](Model& m) { OnePond(m, kGuideline, 9, 1, 3, 10); }, true, 17, 240,
     {"Frame1", "Frame3", "Text4", "Text5", "Label9", "Label10", "Label21_0"}, {}},
    {"guideline_infilType_unitRates_effectiveRain", [](Model& m) { OnePond(m, kGuideline, 9, 1, 1); }, false, 11, 240,
     {"Frame1", "Frame3"}, {"Text4", "Label10", "Label9"}},
    {"guideline_infilType_amounts_storageModel", [](Model& m) { OnePond(m, kGuideline, 9, 2, 3, 10); }, false, 14, 240,
     {"Frame3"}, {}},
    {"guideline_infilType_amounts_constantModel", [](Model& m) { OnePond(m, kGuideline, 9, 2, 2); }, false, 8, 240,
     {"Frame3"}, {}},
    {"guideline_storage_1row", [](Model& m) { OnePond(m, kGuideline, 1); }, false, 5, 2280, {"Frame5"},
     {"Frame1", "Frame3"}},
    {"guideline_noFacility_10rows_noPeakCut", [](Model& m) { OnePond(m, kGuideline, 10, 0, 0, 10); m.PeakCutStd = 2; },
     true, 5, 2280, {"Text4", "Label10"}, {"Frame1", "Frame3", "Frame5"}},
};

// Controls of the old form that never show: the blank cells of the totals table, "完了".
const std::set<std::string, std::less<>> kBlankCells = {"Label8_0", "Label8_5", "Label8_6", "Label8_8", "Label8_9",
                                                      "Label8_11", "Label8_12", "Label10_0", "Label26_0",
                                                      "Label33_0", "Label33_1", "Command2"};

class BasinInputStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(BasinInputStates, ShowTheStateWholeAndApart)
{
    const StateCase& c = GetParam();
    BasinWindow w(c.setUp);
    ScreenHarness& h = w.h;
    BasinInput& basin = *w.basin;
    if (c.dtChange) h.click("Option3");
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    const auto& grid = h.find<FlexGrid>("fa");
    EXPECT_EQ(grid.Cols(), c.cols);
    EXPECT_NEAR(LeftInWindow(grid), c.gridLeft, Twips::kPerPixel);
    for (const std::string& name : c.shown) EXPECT_TRUE(h.shown(name)) << name;
    for (const std::string& name : c.hidden) EXPECT_FALSE(h.shown(name)) << name;
    // what the window shows is what the controller says
    for (const auto& [name, said] : basin.state().controls()) {
        if (said.text && h.find<QWidget>(name).inherits("QLabel")) {
            EXPECT_EQ(h.text(name), *said.text) << name;
        }
        if (said.shown && !kBlankCells.count(name)) {
            EXPECT_EQ(h.shown(name), *said.shown) << name;
        }
    }
    // the counted rows are filled, the others blank
    const int rows = h.m.BasinRowCount(1, 1);
    const BasinScreen screen = basin.guideline() ? BasinScreen::Guideline : BasinScreen::General;
    EXPECT_EQ(grid.TextMatrix(GridRowOfBasinRow(screen, rows), 2).toStdString(), "区域-" + std::to_string(rows));
    if (rows < 10) {
        EXPECT_EQ(grid.TextMatrix(GridRowOfBasinRow(screen, rows + 1), 2), QString());
    }
    EXPECT_TRUE(w.routes.empty());
    EXPECT_EQ(w.form->windowTitle().toStdString(), h.m.InputCaption);
}

INSTANTIATE_TEST_SUITE_P(Screen, BasinInputStates, ::testing::ValuesIn(kStates),
                         NameCases<StateCase>([](const StateCase& c) { return std::string(c.name); }));

// A basin of two zone-1 rows typed into the general grid (2.0 ha at 0.9, 1.0 ha at 0.5), Qc and t
// typed into their fields, then "次画面": the totals of the rows, the route to the rainfall screen.
TEST(BasinInputWindow, BasinTypedIntoTheGeneralGridIsTotalledAndNextLeadsToRainfall)
{
    BasinWindow w([](Model& m) {
        OnePond(m, kGeneral, 2, 1, 0, 0);  // a storage pond with infiltration facilities, no rows yet
        m.ArrivalTime(1, 1) = 0;
    });
    ScreenHarness& h = w.h;
    const std::vector<Route>& routes = w.routes;
    auto& grid = h.find<FlexGrid>("fa");
    const char* cells[2][4] = {{"1", "住宅", "2", "0.9"}, {"1", "公園", "1", "0.5"}};
    for (int row = 0; row < 2; ++row)
        for (int col = 1; col <= 4; ++col) TypeCell(h, grid, row, col, QString::fromUtf8(cells[row][col - 1]));
    EXPECT_FALSE(h.find<QLineEdit>("Text").isVisible());
    EXPECT_EQ(grid.TextMatrix(0, 3).toStdString(), "  2.0000");
    EXPECT_EQ(grid.TextMatrix(1, 4).toStdString(), "0.500");
    EXPECT_EQ(h.text("Label6_0"), "  3.0000");  // 2.0 + 1.0 ha
    EXPECT_EQ(h.text("Label7_0"), "0.767");     // R3((2.0 x 0.9 + 1.0 x 0.5) / 3.0)
    h.type("Text2", "0.25");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Text3");
    h.type("Text3", "10");
    h.pressEnter();
    EXPECT_EQ(h.messages(), std::vector<std::string>{});
    h.click("Command21");

    const Model& m = h.m;
    EXPECT_EQ(routes, std::vector<Route>{Route::next(kRainfallScreen)});
    EXPECT_EQ(m.BasinRowCount(1, 1), 2);
    EXPECT_EQ(m.BasinAreaName(1, 1, 1), "住宅");
    EXPECT_EQ(m.BasinRowZone(1, 1, 2), kBasinZoneInfil);
    EXPECT_DOUBLE_EQ(m.AreaInfilZone(1, 1), 3.0);
    EXPECT_DOUBLE_EQ(m.AreaTotal(1, 1), 3.0);
    EXPECT_FLOAT_EQ(m.CoefInfilZone(1, 1), 0.767f);
    EXPECT_FLOAT_EQ(m.CoefTotal(1, 1), 0.767f);
    EXPECT_EQ(m.AllowableQc(1, 1), 0.25f);
    EXPECT_EQ(m.ArrivalTime(1, 1), 10.0f);
    EXPECT_EQ(m.NavBackFlag, 0);
}

// The guideline grid's own editor: an area typed into row 1 of an infiltration-type pond is stored,
// shown with the area mask, and gives the row its zone and zone caption.
TEST(BasinInputWindow, GuidelineCellEditStoresTheValueAndTheZone)
{
    BasinWindow w(kGuideline, 9, 1, 3, 0);
    ScreenHarness& h = w.h;
    auto& grid = h.find<FlexGrid>("fa");
    grid.setFocus();
    ScreenHarness::settle();
    grid.setRow(4);
    grid.setCol(3);
    // a typed key opens the grid's own editor; Enter commits it
    for (const QChar ch : QStringLiteral("12.5")) h.pressKey(static_cast<Qt::Key>(ch.unicode()), QString(ch));
    h.pressEnter();
    ScreenHarness::settle();
    EXPECT_EQ(h.m.BasinRowArea(1, 1, 1), 12.5);
    EXPECT_EQ(h.m.BasinRowZone(1, 1, 1), kBasinZoneInfil);
    EXPECT_EQ(grid.TextMatrix(4, 3).toStdString(), " 12.5000");
    EXPECT_EQ(grid.TextMatrix(4, 1).toStdString(), "浸透処理区域");
}

// A walk through both screens as the user meets them: the first pond of stage 2 (both notes beside
// t) of a triangular-hydrograph network, back from the concentration-time tool (its result beside
// t), with the peak-cut frame. Each step keeps the screen whole and apart: "熊本県ピークカット方式による",
// a refused Qc and a refused Δt with their messages, "流域の考え方" on the general screen, and
// "あり" / "なし". With KELVO_SCREEN_SHOTS each step leaves a picture.
TEST(BasinInputWindow, WalkThroughNotesChoicesAndRefusals)
{
    for (const bool guideline : {false, true}) {
        SCOPED_TRACE(guideline ? "guideline" : "general");
        BasinWindow w([guideline](Model& m) {
            m.StageCount = 2;
            m.MaxPondsPerStage = 1;
            ModelAlloc(m);
            m.PondsPerStage(1) = m.PondsPerStage(2) = 1;
            m.CurStage = 2;
            m.CurPond = 1;
            m.ProductMode = kProductNetwork;
            m.JobKind = kJobPondChain;
            m.GuidelineInfiltration = guideline ? kGuideline : kGeneral;
            m.PondType(2, 1) = guideline ? 9 : 2;
            m.PondSlot(2, 1) = 5;
            m.PeakCutStd = kPeakCutKumamoto;
            m.PeakCutMethod(2, 1) = kPeakCutGeneral;
            m.RunoffMethod = kRunoffTriangular;
            m.AreaFormat = "##0.0000";
            m.FlowFormat = "###0.0000";
            m.FlowRoundFactor = 10000;
            m.DeltaT = 1;
            m.PrintPitch = 1;
            m.InputCaption = "厳密解法データ入力  池.dat";
            m.InfilTableKind(2, 1) = 1;
            m.InfilModel(2, 1) = 3;
            m.ReturnContext = kReturnFromTocTool;
            m.TocFormula = kTocKraven;
            m.TocResult = 22.6f;
            m.ArrivalTime(2, 1) = 30;
            Rows(m, 2, 3, kBasinZoneInfil);
        });
        ScreenHarness& h = w.h;
        Model& m = h.m;
        auto whole = [&](const char* step) { EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << step; };
        whole("opened");
        EXPECT_TRUE(h.shown("Label54"));
        EXPECT_EQ(h.text("Label54"), kUpstreamOnlyNote);
        EXPECT_EQ(h.text("Label55"), kTriangularTNote);
        EXPECT_TRUE(h.shown("Label55"));
        EXPECT_EQ(h.text("Label34_1"), " 22.6(分)");

        h.click("Option9");
        EXPECT_EQ(m.PeakCutMethod(2, 1), kPeakCutKumamoto);
        EXPECT_EQ(h.focused(), "Text3");
        whole("peak cut");

        h.type("Text2", "-1");
        h.pressEnter();
        EXPECT_EQ(h.messages(), std::vector<std::string>{kQcMessage});
        EXPECT_EQ(h.focused(), "Text2");
        whole("Qc refused");
        h.type("Text2", "0.5");
        h.pressEnter();

        h.click("Option3");
        EXPECT_EQ(h.focused(), "Text4");
        h.type("Text4", "7");
        h.pressEnter();
        EXPECT_EQ(h.messages().back(), kDtArrivalMessage);
        whole("Δt refused");
        h.type("Text4", "1");
        h.pressEnter();
        EXPECT_EQ(h.focused(), "Text5");
        h.click("Option4");
        EXPECT_FALSE(h.shown("Text4"));
        whole("なし again");

        if (!guideline) {
            h.click("Command5");
            EXPECT_EQ(h.messages().back(), kBasinNoteMessage);
            whole("basin note");
        }
        EXPECT_EQ(h.messages().size(), guideline ? 2u : 3u);
    }
}

// The basin screen in a chain of the navigator with the screens as the pond chain registers them:
// the design-type screen (type 5) leads to the general basin screen, whose "次画面" with a basin
// typed in leads to the rainfall screen (its "前画面" back to the basin screen, which keeps the
// basin), and "次画面" there goes on to a stand-in.
TEST(BasinInputChain, DesignTypeToBasinToRainfallAndBack)
{
    Model m;
    OnePond(m, kGeneral, 5, 2, 0, 0);
    chainwalk::PassingRainfall(m);
    chainwalk::PondChainWalk walk(m);
    walk.standIn(kOutletSheetScreen, Route::menu());
    std::vector<std::string> shownArea;
    walk.steps[kDesignTypeScreen] = [](ScreenHarness& drive, int) {
        drive.click("Command3_5");
        drive.click("Command21");
    };
    walk.steps[kBasinScreen] = [&](ScreenHarness& drive, int visit) {
        auto& grid = drive.find<FlexGrid>("fa");
        if (visit == 1) {
            const char* cells[] = {"2", "道路", "4", "0.9"};
            for (int col = 1; col <= 4; ++col) TypeCell(drive, grid, 0, col, QString::fromUtf8(cells[col - 1]));
        }
        shownArea.push_back(grid.TextMatrix(0, 3).toStdString());
        drive.click("Command21");
    };
    walk.steps[kRainfallScreen] = chainwalk::BackOnceThenOn();
    const Route end = walk.run(kDesignTypeScreen);

    EXPECT_EQ(end, Route::menu());
    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kDesignTypeScreen, kBasinScreen, kRainfallScreen, kBasinScreen,
                                                     kRainfallScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(shownArea, (std::vector<std::string>{"  4.0000", "  4.0000"}));  // typed, then kept
    EXPECT_EQ(m.PondType(1, 1), 5);
    EXPECT_EQ(m.BasinRowCount(1, 1), 1);
    EXPECT_DOUBLE_EQ(m.AreaDirectZone(1, 1), 4.0);
    EXPECT_FLOAT_EQ(m.CoefTotal(1, 1), 0.9f);
    EXPECT_EQ(walk.messages(), std::vector<std::string>{});
}

// The block of a new user's spreadsheet pasted with Ctrl+V into the guideline basin grid of a
// storage pond in the navigator's chain: "次画面", then "前画面" back from the rainfall screen shows
// the three rows kept (5.0 ha, not the first row's 3.0 ha).
TEST(BasinInputChain, APastedBlockSurvivesNextAndBack)
{
    Model m;
    OnePond(m, kGuideline, 1, 2, 0, 0);
    chainwalk::PassingRainfall(m);
    chainwalk::PondChainWalk walk(m);
    walk.standIn(kOutletSheetScreen, Route::menu());
    walk.standIn(kOutletInfilSheetScreen, Route::menu());
    std::vector<std::string> shown;  // the last pasted row's land use and area, at each visit
    walk.steps[kDesignTypeScreen] = [](ScreenHarness& drive, int) {
        drive.click("Command3_1");
        drive.click("Command21");
    };
    walk.steps[kBasinGuidelineScreen] = [&](ScreenHarness& drive, int visit) {
        auto& grid = drive.find<FlexGrid>("fa");
        if (visit == 1) {
            QGuiApplication::clipboard()->setText(
                QStringLiteral("宅地\t3.0\t0.8\r\n道路\t1.2\t0.9\r\n公園緑地\t0.8\t0.3\r\n"));
            grid.setFocus();
            ScreenHarness::settle();
            grid.setRow(GridRowOfBasinRow(BasinScreen::Guideline, 1));
            grid.setCol(kBasinNameCol);
            drive.pressKey(Qt::Key_V, QString(), Qt::ControlModifier);
        }
        const int row3 = GridRowOfBasinRow(BasinScreen::Guideline, 3);
        shown.push_back(grid.TextMatrix(row3, 2).toStdString() + " " + grid.TextMatrix(row3, 3).toStdString());
        shown.push_back(drive.text("Label6_0"));
        drive.click("Command21");
    };
    walk.steps[kRainfallScreen] = chainwalk::BackOnceThenOn();
    walk.run(kDesignTypeScreen);

    EXPECT_EQ(walk.seen(), (std::vector<std::string>{kDesignTypeScreen, kBasinGuidelineScreen, kRainfallScreen,
                                                     kBasinGuidelineScreen, kRainfallScreen}));
    EXPECT_EQ(walk.faults(), std::vector<std::string>{});
    EXPECT_EQ(walk.messages(), std::vector<std::string>{});
    EXPECT_EQ(shown, (std::vector<std::string>{"公園緑地   0.8000", "  5.0000", "公園緑地   0.8000", "  5.0000"}));
    EXPECT_EQ(m.BasinRowCount(1, 1), 3);
    EXPECT_NEAR(m.AreaDirectZone(1, 1), 5.0, 1e-9);

    EXPECT_NEAR(m.CoefDirectZone(1, 1), 0.744, 1e-6);  // (3.0 x 0.8 + 1.2 x 0.9 + 0.8 x 0.3) / 5.0
}

// The edit menu on the general grid: a copied block pasted below the counted rows is stored
// without checks and keeps its texts there, and the user is told that those rows are not counted;
// once the rows before it are complete they are counted and refilled; after every paste and cut
// the totals are those of the counted rows; a cut clears the fields (the name to its default).
TEST(BasinInputWindow, EditMenuCutsAndPastesTheGeneralGrid)
{
    BasinWindow w(kGeneral, 2, 1, 0, 3);  // class 3, table kind 1, three zone-1 rows of 1.5 ha at 0.6
    ScreenHarness& h = w.h;
    auto& grid = h.find<FlexGrid>("fa");
    auto* menu = grid.findChild<GridEditMenu*>();
    ASSERT_NE(menu, nullptr);
    auto select = [&grid](int row, int col, int rowSel, int colSel) {
        grid.setRow(row);
        grid.setCol(col);
        grid.setRowSel(rowSel);
        grid.setColSel(colSel);
    };
    const Model& m = h.m;

    select(0, 1, 1, 4);  // zone to coefficient of rows 1 and 2
    menu->Carry(GridEditChoice::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "1\t区域-1\t  1.5000\t0.600\r\n1\t区域-2\t  1.5000\t0.600\r\n");

    h.m.ToolCalcDone = 1;
    select(4, 1, 4, 1);  // rows 5 and 6, after the empty row 4
    menu->Carry(GridEditChoice::Paste);
    EXPECT_EQ(m.BasinRowArea(1, 1, 6), 1.5);
    EXPECT_EQ(m.BasinAreaName(1, 1, 5), "区域-1");
    EXPECT_EQ(m.BasinRowCount(1, 1), 3);
    EXPECT_EQ(m.ToolCalcDone, 0);
    EXPECT_EQ(grid.TextMatrix(5, 3).toStdString(), "1.5000");  // as pasted: not counted, not blanked
    EXPECT_EQ(std::vector<int>({grid.Row(), grid.Col()}), std::vector<int>({5, 4}));
    EXPECT_EQ(h.messages(), std::vector<std::string>{kPastedRowsNotKeptHead + "No.5, No.6" + kPastedRowsNotKeptTail});
    EXPECT_EQ(h.beeps(), 1);
    EXPECT_EQ(h.text("Label6_0"), "  4.5000");  // rows 1-3: 3 x 1.5 ha

    h.prompt.events.clear();
    select(3, 1, 3, 1);  // row 4 completes the rows up to 6
    menu->Carry(GridEditChoice::Paste);
    EXPECT_EQ(m.BasinRowCount(1, 1), 6);
    EXPECT_EQ(grid.TextMatrix(5, 3).toStdString(), "  1.5000");  // refilled
    EXPECT_DOUBLE_EQ(m.AreaInfilZone(1, 1), 9.0);  // 6 x 1.5 ha
    EXPECT_EQ(h.text("Label6_0"), "  9.0000");

    h.m.ToolCalcDone = 1;
    select(1, 2, 1, 3);  // name and area of row 2
    menu->Carry(GridEditChoice::Cut);
    EXPECT_EQ(m.BasinAreaName(1, 1, 2), "区域-2");
    EXPECT_EQ(m.BasinRowArea(1, 1, 2), 0.0);
    EXPECT_EQ(m.BasinRowCount(1, 1), 1);
    EXPECT_EQ(m.ToolCalcDone, 0);
    EXPECT_DOUBLE_EQ(m.AreaInfilZone(1, 1), 1.5);  // row 1 alone
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "区域-2\t  1.5000\r\n");
    EXPECT_EQ(h.messages(), std::vector<std::string>{});
}

// A block as a spreadsheet copies it (land use, area, coefficient; no zone column), pasted with
// Ctrl+V on the land-use cell of the first empty row, is kept whole: every row takes its pond's
// zone, is counted, shown formatted and totalled, and "次画面" keeps it. On either screen, for a
// storage pond (zone 2) and one with infiltration (zone 1), on a new pond and below two rows.
TEST(BasinInputWindow, ABlockPastedWithCtrlVIsKeptWholeAndTotalled)
{
    struct Case {
        const char* name;
        int16_t guideline;
        int16_t type;  // PondType: 1 storage, 2 storage with infiltration, 9 infiltration-type
        int rows;      // complete rows of 1.5 ha at 0.6 before the paste
        const char* block;
        int16_t zone;       // the pasted rows' zone
        double area;        // ha: the pond's basin afterwards
        float coef;         // its area-weighted runoff coefficient
        const char* zoneCell;  // what the zone column shows on a pasted row
    };
    const char* three = "宅地\t3.0\t0.8\r\n道路\t1.2\t0.9\r\n公園緑地\t0.8\t0.3\r\n";
    const char* two = "道路\t1.2\t0.9\r\n公園緑地\t0.8\t0.3\r\n";
    // (3.0 x 0.8 + 1.2 x 0.9 + 0.8 x 0.3) / 5.0 = 3.72 / 5.0 = 0.744;
    // (2 x 1.5 x 0.6 + 1.2 x 0.9 + 0.8 x 0.3) / 5.0 = 3.12 / 5.0 = 0.624
    const Case cases[] = {
        {"guideline, storage, new pond", kGuideline, 1, 0, three, kBasinZoneDirect, 5.0, 0.744f, "直接流出域"},
        {"guideline, infiltration-type, new pond", kGuideline, 9, 0, three, kBasinZoneInfil, 5.0, 0.744f, "浸透処理区域"},
        {"guideline, storage, below two rows", kGuideline, 1, 2, two, kBasinZoneDirect, 5.0, 0.624f, "直接流出域"},
        {"general, storage, below two rows", kGeneral, 1, 2, two, kBasinZoneDirect, 5.0, 0.624f, "2"},
        {"general, storage and infiltration, new pond", kGeneral, 2, 0, three, kBasinZoneInfil, 5.0, 0.744f, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BasinWindow w(c.guideline, c.type, 2, 0, c.rows);
        ScreenHarness& h = w.h;
        const BasinScreen screen = c.guideline == kGuideline ? BasinScreen::Guideline : BasinScreen::General;
        auto& grid = h.find<FlexGrid>("fa");
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.block));
        grid.setFocus();
        ScreenHarness::settle();
        const int first = c.rows + 1;  // the first empty basin row
        grid.setRow(GridRowOfBasinRow(screen, first));
        grid.setCol(kBasinNameCol);
        h.pressKey(Qt::Key_V, QString(), Qt::ControlModifier);

        const Model& m = h.m;
        EXPECT_EQ(h.messages(), std::vector<std::string>{});
        EXPECT_EQ(m.BasinRowCount(1, 1), first + 2 - (c.block == two ? 1 : 0));
        const int last = m.BasinRowCount(1, 1);
        for (int r = first; r <= last; ++r) {
            EXPECT_EQ(m.BasinRowZone(1, 1, r), c.zone) << r;
            EXPECT_EQ(grid.TextMatrix(GridRowOfBasinRow(screen, r), 1).toStdString(), c.zoneCell) << r;
        }
        EXPECT_EQ(m.BasinAreaName(1, 1, last), "公園緑地");
        EXPECT_EQ(grid.TextMatrix(GridRowOfBasinRow(screen, last), 3).toStdString(), "  0.8000");  // formatted
        EXPECT_NEAR(m.AreaTotal(1, 1), c.area, 1e-9);
        EXPECT_NEAR(m.CoefTotal(1, 1), c.coef, 1e-6);
        const double zoneArea = c.zone == kBasinZoneInfil ? m.AreaInfilZone(1, 1) : m.AreaDirectZone(1, 1);
        EXPECT_NEAR(zoneArea, c.area, 1e-9);
        // the totals line of the pasted rows' zone
        const char* label = screen == BasinScreen::Guideline ? "Label6_0" : c.zone == kBasinZoneInfil ? "Label6_0" : "Label6_1";
        EXPECT_EQ(h.text(label), "  5.0000");
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});

        h.click("Command21");
        EXPECT_EQ(w.routes, std::vector<Route>{Route::next(kRainfallScreen)});
        EXPECT_EQ(m.BasinRowCount(1, 1), last);  // "次画面" keeps every pasted row
        EXPECT_NEAR(m.AreaTotal(1, 1), c.area, 1e-9);
        EXPECT_EQ(h.messages(), std::vector<std::string>{});
    }
}

// Ctrl+V in an edit box open over a cell: a block drops the edit and lands at the cell as the
// menu's paste; one cell copied with its line break is put into the box as text. The floating box
// of the general grid and the guideline grid's own editor alike.
TEST(BasinInputWindow, CtrlVInAnOpenCellEditorPastesABlockAtTheCell)
{
    for (const int16_t guideline : {kGeneral, kGuideline}) {
        SCOPED_TRACE(guideline == kGuideline ? "guideline" : "general");
        BasinWindow w(guideline, 1, 2, 0, 1);  // one storage row of 1.5 ha at 0.6
        ScreenHarness& h = w.h;
        const BasinScreen screen = guideline == kGuideline ? BasinScreen::Guideline : BasinScreen::General;
        auto& grid = h.find<FlexGrid>("fa");
        const int row2 = GridRowOfBasinRow(screen, 2);
        auto openOn = [&](int row, int col) {
            grid.setFocus();
            ScreenHarness::settle();
            grid.setRow(row);
            grid.setCol(col);
            h.pressKey(Qt::Key_A, QStringLiteral("A"));  // the editor opens with "A"
            ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
        };

        // one cell: its text goes into the box, without the line break
        QGuiApplication::clipboard()->setText(QStringLiteral("B\r\n"));
        openOn(row2, kBasinNameCol);
        h.pressKey(Qt::Key_V, QString(), Qt::ControlModifier);
        EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), QStringLiteral("AB"));
        h.pressEnter();
        ScreenHarness::settle();
        EXPECT_EQ(h.m.BasinAreaName(1, 1, 2), "AB");

        // a block: the edit is dropped and the block pasted from the cell
        QGuiApplication::clipboard()->setText(QStringLiteral("2.0\t0.5\r\n"));
        openOn(row2, 3);
        h.pressKey(Qt::Key_V, QString(), Qt::ControlModifier);
        ScreenHarness::settle();
        EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);  // the box closed
        EXPECT_EQ(h.m.BasinRowArea(1, 1, 2), 2.0);
        EXPECT_EQ(h.m.BasinRowCoef(1, 1, 2), 0.5f);
        EXPECT_EQ(h.m.BasinRowCount(1, 1), 2);
        EXPECT_EQ(grid.TextMatrix(row2, 3).toStdString(), "  2.0000");
        EXPECT_NEAR(h.m.AreaTotal(1, 1), 3.5, 1e-9);  // 1.5 + 2.0 ha
        EXPECT_EQ(h.messages(), std::vector<std::string>{});
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    }
}

// Enter in the guideline grid stores the typed value and moves along the row, from the last
// column to the land use of the next row, as on the general basin grid.
TEST(BasinInputWindow, EnterInTheGuidelineGridMovesAlongTheRow)
{
    struct Case { int col; std::vector<int> to; };
    for (const Case& c : {Case{3, {4, 4}}, Case{16, {5, 2}}}) {
        BasinWindow w(kGuideline, 9, 1, 3, 2);  // infiltration-type, 17 columns
        ScreenHarness& h = w.h;
        auto& grid = h.find<FlexGrid>("fa");
        grid.setFocus();
        ScreenHarness::settle();
        grid.setRow(4);
        grid.setCol(c.col);
        h.pressKey(Qt::Key_2, QStringLiteral("2"));
        h.pressEnter();
        ScreenHarness::settle();
        if (c.col == 3) {
            EXPECT_EQ(h.m.BasinRowArea(1, 1, 1), 2.0);
        }
        EXPECT_EQ(std::vector<int>({grid.Row(), grid.Col()}), c.to) << c.col;
    }
}

// Qc: a text that is not a number is refused on Enter and the box shows the value kept again.
TEST(BasinInputWindow, QcRefusedOnEnterShowsTheValueKept)
{
    BasinWindow w(kGuideline, 1, 2, 0, 1);
    ScreenHarness& h = w.h;
    h.m.AllowableQc(1, 1) = 0.25f;
    h.type("Text2", "0.25");
    h.pressEnter();
    h.type("Text2", "abc");
    h.pressEnter();
    EXPECT_EQ(h.messages(), std::vector<std::string>{std::string(NumericRule::kNotNumberMessage)});
    EXPECT_EQ(h.focused(), "Text2");
    EXPECT_EQ(h.text("Text2"), "  0.2500");
    EXPECT_FLOAT_EQ(h.m.AllowableQc(1, 1), 0.25f);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
}

// The guideline grid: a block may start at the land-use cell of the first data row; the zone
// column is never part of one.
TEST(BasinInputWindow, EditMenuPastesFromTheLandUseCellOfTheGuidelineGrid)
{
    BasinWindow w(kGuideline, 9, 1, 3, 1);
    ScreenHarness& h = w.h;
    auto& grid = h.find<FlexGrid>("fa");
    auto* menu = grid.findChild<GridEditMenu*>();
    ASSERT_NE(menu, nullptr);
    menu->PasteText(QStringLiteral("畑\t2.25\t0.3\t12\r\n"), 4, 2);
    EXPECT_EQ(h.m.BasinAreaName(1, 1, 1), "畑");
    EXPECT_EQ(h.m.BasinRowArea(1, 1, 1), 2.25);
    EXPECT_EQ(h.m.BasinRowCoef(1, 1, 1), 0.3f);
    EXPECT_EQ(h.m.BasinRowNTrench(1, 1, 1), 12.0);
    EXPECT_EQ(grid.TextMatrix(4, 3).toStdString(), "  2.2500");
    EXPECT_EQ(grid.TextMatrix(4, 1).toStdString(), "浸透処理区域");
    EXPECT_FALSE(menu->CanStart(4, 1));
    EXPECT_FALSE(menu->CanStart(3, 2));
}

// Typed and pasted cells of the general grid go through their column's rule: an area of 1e308 (which
// made the direct-runoff total show "Inf"), a negative area, letters and a coefficient above 1 are
// refused with the cell named and the row kept; full-width digits are read as digits.
TEST(BasinInputWindow, GeneralGridCellsGoThroughTheirColumnsRule)
{
    const std::string area(kBasinAreaRange.message), coef(kRunoffCoefRange.message);
    const std::string beyond(NumericRule::kBeyondStorageMessage);
    struct Case {
        int col;
        const char* text;
        std::string told;  // "" when accepted
        double area;       // row 1's area afterwards (ha)
        float coef;
        int16_t zone;
    };
    const Case cases[] = {
        {3, "1e308", "No.1 面積(ha)\r\n" + area, 1.5, 0.6f, kBasinZoneDirect},
        {3, "-5", "No.1 面積(ha)\r\n" + area, 1.5, 0.6f, kBasinZoneDirect},
        {3, "abc", "No.1 面積(ha)\r\n" + std::string(kGridNotNumberMessage), 1.5, 0.6f, kBasinZoneDirect},
        {3, "１２", "", 12.0, 0.6f, kBasinZoneDirect},
        {4, "1.5", "No.1 流出係数\r\n" + coef, 1.5, 0.6f, kBasinZoneDirect},
        {4, "０．８", "", 1.5, 0.8f, kBasinZoneDirect},
        {1, "32768", "No.1 流域区分\r\n" + beyond, 1.5, 0.6f, kBasinZoneDirect},
    };
    for (const bool pasted : {false, true}) {
        for (const Case& c : cases) {
            const std::string who = std::string(c.text) + (pasted ? " pasted" : " typed");
            BasinWindow w(kGeneral, 1, 2, 0, 1);  // one direct-runoff row of 1.5 ha at 0.6
            ScreenHarness& h = w.h;
            auto& grid = h.find<FlexGrid>("fa");
            const QString before = grid.TextMatrix(0, c.col);
            if (pasted) {
                grid.findChild<GridEditMenu*>()->PasteText(QString::fromUtf8(c.text), 0, c.col);
            } else {
                TypeCell(h, grid, 0, c.col, QString::fromUtf8(c.text));
            }
            ScreenHarness::settle();
            EXPECT_EQ(h.m.BasinRowArea(1, 1, 1), c.area) << who;
            EXPECT_EQ(h.m.BasinRowCoef(1, 1, 1), c.coef) << who;
            EXPECT_EQ(h.m.BasinRowZone(1, 1, 1), c.zone) << who;
            EXPECT_EQ(h.messages(), c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told})
                << who;
            if (!c.told.empty()) {
                EXPECT_EQ(grid.TextMatrix(0, c.col), before) << who;
            }
            // the zone totals: areas and coefficients of zone 1, of zone 2 ("2.直接流出域計") and of both
            for (const char* total : {"Label6_0", "Label7_0", "Label6_1", "Label7_1", "Label6_2", "Label7_2"})
                EXPECT_EQ(h.text(total).find("Inf"), std::string::npos) << who << " " << total;
        }
    }
}

// The guideline grid's own editor goes through the same rule as its paste.
TEST(BasinInputWindow, GuidelineCellEditGoesThroughItsColumnsRule)
{
    BasinWindow w(kGuideline, 9, 1, 3, 1);
    ScreenHarness& h = w.h;
    auto& grid = h.find<FlexGrid>("fa");
    for (const char* typed : {"1e308", "x1"}) {
        grid.setFocus();
        ScreenHarness::settle();
        grid.setRow(4);
        grid.setCol(3);
        for (const QChar ch : QString::fromLatin1(typed)) h.pressKey(static_cast<Qt::Key>(ch.toUpper().unicode()), QString(ch));
        h.pressEnter();
        ScreenHarness::settle();
        EXPECT_EQ(h.m.BasinRowArea(1, 1, 1), 1.5) << typed;
        EXPECT_EQ(grid.TextMatrix(4, 3).toStdString(), "  1.5000") << typed;
    }
    EXPECT_EQ(h.messages(), (std::vector<std::string>{"No.1 面積(ha)\r\n" + std::string(kBasinAreaRange.message),
                                                      "No.1 面積(ha)\r\n" + std::string(kGridNotNumberMessage)}));
    EXPECT_EQ(h.beeps(), 2);
}

// A zone typed into the general grid colours the infiltration headings in the controller's state.
TEST(BasinInputWindow, TypedZoneColoursTheInfiltrationHeadings)
{
    BasinWindow w(kGeneral, 2, 1, 0, 1);
    ScreenHarness& h = w.h;
    auto& grid = h.find<FlexGrid>("fa");
    BasinInput& basin = *w.basin;
    EXPECT_EQ(basin.state().backColour("Label16"), kPaletteLightGreen);
    TypeCell(h, grid, 0, 1, QStringLiteral("2"));
    EXPECT_EQ(basin.state().backColour("Label16"), kWindowBackColour);
    EXPECT_EQ(basin.state().backColour("Label32"), kWindowBackColour);
    TypeCell(h, grid, 0, 1, QStringLiteral("1"));
    EXPECT_EQ(basin.state().backColour("Label16"), kPaletteLightGreen);
    EXPECT_EQ(h.find<QLabel>("Label16").palette().color(QPalette::Window), Palette16(kPaletteLightGreen));
}

// The general grid's 1215 twips show five whole rows; the others are reached by scrolling, and the
// move after Enter brings its cell into view.
TEST(BasinInputWindow, GeneralGridShowsFiveWholeRowsAndScrollsToTheOthers)
{
    BasinWindow w(kGeneral, 2, 1, 0, 10);
    ScreenHarness& h = w.h;
    auto& grid = h.find<FlexGrid>("fa");
    QTableWidget* view = grid.view();
    const int shown = view->viewport()->height();
    auto whole = [&](int row) {
        const QRect cell = view->visualRect(view->model()->index(row, 1));
        return cell.top() >= 0 && cell.bottom() < shown + 1;  // the last grid line may fall on the edge
    };
    for (int row = 0; row < 5; ++row) EXPECT_TRUE(whole(row)) << row;
    EXPECT_FALSE(whole(5));
    EXPECT_TRUE(view->verticalScrollBar()->isVisible());
    TypeCell(h, grid, 8, 13, QStringLiteral("5"));  // the last input column of row 9 moves to row 10
    EXPECT_EQ(std::vector<int>({grid.Row(), grid.Col()}), std::vector<int>({9, 1}));
    EXPECT_TRUE(whole(9));
}

// The general grid's headings stand above its columns as labels: each one line by line within its
// column (no line runs on over the next column's heading), under either table kind, for a pond of
// the second product mode as for any other.
TEST(BasinInputWindow, GeneralGridHeadingsFitTheirColumns)
{
    struct Heading {
        const char* label;
        int col;    // the grid column under it (the first one, for a heading over several)
        int span;   // columns it stands over
    };
    const Heading unitRates[] = {
        {"Label23", 0, 1}, {"Label13", 1, 1}, {"Label25", 2, 1}, {"Label27", 3, 1}, {"Label28", 4, 1},
        {"Label17", 5, 2}, {"Label18", 7, 2}, {"Label14", 9, 2}, {"Label40", 11, 3},
        {"Label29", 5, 1}, {"Label30", 6, 1}, {"Label36", 11, 1}, {"Label37", 12, 1}, {"Label38", 13, 1},
    };
    const Heading amounts[] = {
        {"Label13", 1, 1}, {"Label25", 2, 1}, {"Label42", 5, 1}, {"Label49", 6, 3},
        {"Label48", 5, 1}, {"Label46", 6, 1}, {"Label45", 7, 1}, {"Label44", 8, 1},
    };
    struct Case {
        int16_t type, kind;
        std::span<const Heading> headings;
    };
    const Case cases[] = {
        {kPondTypeLateralStorage, kInfilTableUnitRates, unitRates},
        {kPondTypeLateralInfil, kInfilTableAmounts, amounts},
        {2, kInfilTableUnitRates, unitRates},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << ", kind " << c.kind);
        BasinWindow w([&](Model& m) {
            OnePond(m, kGeneral, c.type, c.kind, 0, 3);
            if (c.type >= kPondTypeLateralStorage) m.ProductMode = kProductLateral;
        });
        auto& grid = w.h.find<FlexGrid>("fa");
        for (const Heading& hd : c.headings) {
            SCOPED_TRACE(hd.label);
            auto& label = w.h.find<QLabel>(hd.label);
            ASSERT_TRUE(label.isVisible());
            const QFontMetrics fm(label.font());
            const QStringList lines = label.text().split(QLatin1Char('\n'));
            for (const QString& line : lines) EXPECT_LE(fm.horizontalAdvance(line), label.width()) << line.toStdString();
            EXPECT_LE(static_cast<int>(lines.size()) * fm.lineSpacing(), label.height() + 1);
            // its place is over its columns (each column's twips round to whole pixels: a few pixels
            // either way at the right of the grid)
            int leftTw = 0, widthTw = 0;
            for (int k = 0; k < hd.col; ++k) leftTw += grid.ColWidth(k);
            for (int k = 0; k < hd.span; ++k) widthTw += grid.ColWidth(hd.col + k);
            const int left = grid.mapTo(w.form.get(), QPoint(0, 0)).x() + Twips::ToPixels(leftTw);
            constexpr int kRoundingPx = 4;
            EXPECT_NEAR(label.mapTo(w.form.get(), QPoint(0, 0)).x(), left, kRoundingPx);
            EXPECT_NEAR(label.width(), Twips::ToPixels(widthTw), kRoundingPx);
        }
    }
}

// "次画面" refusing a trench whose size is entered while its unit void storage, then its design
// head (both right of the grid's visible part) are 0: the cell that lacks the value is current and
// in view with every column under its group heading, so the heading that says which value it is
// shows; the message is said once a press, and once both are typed the screen goes on with every
// value kept.
TEST(BasinInputWindow, AFacilityLackingAHiddenValueShowsItsCellWithItsHeading)
{
    BasinWindow w([](Model& m) {
        OnePond(m, kGuideline, 9, 1, kInfilModelStorage, 1);
        m.AllowableQc(1, 1) = 0.3f;
    });
    ScreenHarness& h = w.h;
    auto& grid = h.find<FlexGrid>("fa");
    QTableWidget* view = grid.view();
    constexpr int kRow = 4;  // basin row 1
    auto typeAt = [&](int col, const char* text) {
        grid.setFocus();
        ScreenHarness::settle();
        grid.setRow(kRow);
        grid.setCol(col);
        for (const QChar ch : QString::fromLatin1(text)) h.pressKey(static_cast<Qt::Key>(ch.unicode()), QString(ch));
        h.pressEnter();
        ScreenHarness::settle();
    };
    auto inView = [&](int col) {
        return view->viewport()->rect().contains(view->visualRect(view->model()->index(kRow, col)));
    };
    typeAt(5, "600");   // 浸透トレンチ (m)
    typeAt(8, "0.25");  // its unit rate
    grid.setCol(2);
    ScreenHarness::settle();
    struct Gap {
        int col;           // the cell made current
        int first, last;   // the columns under its group heading
        const char* field;
        const char* typed;  // then typed into it
    };
    const Gap gaps[] = {{11, 11, 13, "浸透トレンチの単位施設空隙貯留量", "0.4"}, {14, 14, 16, "浸透トレンチの設計水頭", "1"}};
    std::size_t said = 0;
    for (const Gap& g : gaps) {
        SCOPED_TRACE(g.field);
        h.click("Command21");
        ScreenHarness::settle();
        EXPECT_EQ(h.messages().size(), ++said);
        EXPECT_EQ(h.messages().back(), "No.1 " + std::string(g.field) + "：" + kFacilityGapMessage);
        EXPECT_EQ(std::vector<int>({grid.Row(), grid.Col()}), std::vector<int>({kRow, g.col}));
        for (int col = g.first; col <= g.last; ++col) EXPECT_TRUE(inView(col)) << col;
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
        EXPECT_TRUE(w.routes.empty());
        typeAt(g.col, g.typed);
    }
    h.click("Command21");
    EXPECT_EQ(h.messages().size(), said);
    EXPECT_EQ(w.routes, std::vector<Route>{Route::next(kRainfallScreen)});
    EXPECT_EQ((std::vector<double>{h.m.BasinRowNTrench(1, 1, 1), h.m.BasinRowQTrench(1, 1, 1),
                                   h.m.BasinRowUnitVoidTrench(1, 1, 1), h.m.BasinRowHeadTrench(1, 1, 1)}),
              (std::vector<double>{600, 0.25, 0.4, 1}));
}

}  // namespace
}  // namespace kelvo::gui
