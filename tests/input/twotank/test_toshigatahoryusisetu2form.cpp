// The regulating pond's outlet sheet's window over its controller: the layout in each state (the
// sheet as it opens, each kind's panel with the 三重県 note, the overflow weir without a panel, a
// kind the list lacks, the individual-input sheet closed), the panel boxes storing within the kept
// ranges with their messages, a flap gate entered through the grid's own cells and left by "次画面"
// to the level tables, and "前画面" back to the inflow-tank sheet.
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gui/captionlabel.h"
#include "gui/flexgrid.h"
#include "gui/headless/route.h"
#include "input/twotank/toshigatahfv.h"
#include "input/twotank/toshigatahoryusisetu1.h"
#include "input/twotank/toshigatahoryusisetu2.h"
#include "input/twotank/toshigatahoryusisetu2form.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tests/input/twotank/twotankwindow_fixture.h"

namespace kelvo::gui {
namespace {


constexpr float kCrest = 10.5f;  // m, the overflow weir's crest

void TwoTankPond(Model& m)
{
    fixture::EnteredPond(m, 1, 9);
    m.PondKind(1, 1) = kPondKindTwoTank;
    m.WeirCrest(1, 1) = kCrest;
    m.TankOutletSill(1, 1, 1, 1) = 9.0;
}

// The sheet's window over pond (1, 1) of TwoTankPond that `adjust` changes.
struct SheetWindow : twotankwindow::Window<PondOutletSheet, PondOutletSheetForm> {
    explicit SheetWindow(const std::function<void(Model&)>& adjust = {})
        : Window([&adjust](Model& m) {
              TwoTankPond(m);
              if (adjust) adjust(m);
          })
    {
    }
};

// Back from the inlet-section tool the sheet shows the section it computed (縦 the height or the
// diameter, 横 the width), on that load only.
TEST(PondOutletSheetWindow, TheInletToolsSectionIsShownOnceBack)
{
    struct Case {
        int16_t context, shape;
        std::string label34, label36;  // "" hidden
    };
    const Case cases[] = {
        {kReturnFromInletTool, 1, "縦  0.800", "横  0.500"},
        {kReturnFromInletTool, 2, "φ  0.800", ""},
        {0, 1, "", ""},
    };
    for (const Case& c : cases) {
        SheetWindow w([&c](Model& m) {
            m.ReturnContext = c.context;
            m.InletSectionShape = c.shape;
            m.InletWidth = 0.5;
            m.InletHeight = 0.8;
        });
        ScreenHarness& h = w.h;
        EXPECT_EQ(h.shown("Label34") ? h.text("Label34") : "", c.label34) << c.context << c.shape;
        EXPECT_EQ(h.shown("Label36") ? h.text("Label36") : "", c.label36) << c.context << c.shape;
        EXPECT_EQ(h.m.ReturnContext, 0);
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    }
}

TEST(PondOutletSheetWindow, LaysOutWholeInEachState)
{
    SheetWindow w([](Model& m) {
        m.OrificeRaiseRule = 1;
        m.MieFlowFormula = 1;
    });
    ScreenHarness& h = w.h;
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    EXPECT_EQ(h.text("Label35"), "２．調節池の条件");
    EXPECT_EQ(h.text("Label37"), "放流施設数はプラップゲート(オリフィス)またはポンプの１施設のみ可､越流堰は自動設定");
    EXPECT_TRUE(h.shown("Frame3"));
    EXPECT_TRUE(h.enabled("Command3"));
    EXPECT_FALSE(h.shown("Label34"));
    EXPECT_EQ(h.find<QComboBox>("Combo2").count(), 6);
    auto& grid = h.find<FlexGrid>("fa");
    EXPECT_EQ(grid.TextMatrix(3, 2).toStdString(), "施設-1");
    EXPECT_EQ(grid.TextMatrix(4, 2).toStdString(), "越流堰");
    EXPECT_EQ(grid.TextMatrix(4, 1).toStdString(), "  10.500");
    EXPECT_EQ(grid.TextMatrix(5, 2).toStdString(), "池HWL");
    w.picture("ToshiGatahoryusisetu2_open");

    struct Case {
        int row;
        int16_t kind;
        const char* frame;  // "" for none
        bool mie;           // the 三重県 note beside it
    };
    const Case cases[] = {{3, kOutletRaisedOrifice, "Frame14", false}, {3, kOutletRectOrifice, "Frame4", true},
                          {3, kOutletCircOrifice, "Frame5", false},     {3, kOutletPump, "Frame6", false},
                          {5, kOutletRectWeir, "Frame15", false},       {5, kOutletTrapWeir, "Frame8", false},
                          {4, kOutletTankWeir, "", false},              {3, kOutletTrench, "", false}};
    for (const Case& c : cases) {
        const int slot = c.row == 5 ? kPondHwlSlot : c.row - 2;
        if (c.row != 4) h.m.OutletShape(1, 1, slot, 1) = c.kind;
        ClickCell(grid, c.row, 1);
        for (const PondKindFrame& f : PondKindFrames()) EXPECT_EQ(h.shown(f.name), std::string(f.name) == c.frame) << f.name;
        EXPECT_EQ(h.shown("Frame1"), c.mie) << c.kind;
        EXPECT_EQ(h.text("Label54"), "No" + std::to_string(c.row - 2));
        EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{}) << "kind " << c.kind;
        w.picture("ToshiGatahoryusisetu2_kind" + std::to_string(c.kind));
    }
    // a kind the list lacks keeps its fixed caption and offers no entry
    EXPECT_EQ(h.find<QComboBox>("Combo2").currentIndex(), -1);
    EXPECT_EQ(grid.TextMatrix(3, 3).toStdString(), PondKindCaption(kOutletTrench));
    EXPECT_EQ(h.m.OutletShape(1, 1, 1, 1), kOutletTrench);

    h.click("Command6");
    EXPECT_FALSE(h.shown("Frame3"));
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    w.picture("ToshiGatahoryusisetu2_closed");
}

// The coefficients' captions that set their two parts apart with a run of blanks wrap at it: the
// rectangular orifice's C1 and the small orifice's C2 on two lines; the circular orifice's C1 fits.
TEST(PondOutletSheetWindow, CoefficientCaptionsWrapAtTheirRunOfBlanks)
{
    SheetWindow w([](Model& m) {
        m.MieFlowFormula = 0;
        m.CircularOrificeCalc = 2;
    });
    // the individual-input sheet is open as the sheet opens
    twotankwindow::ExpectCoefficientCaptionsWrap(w, [](Model& m, int16_t kind) { m.OutletShape(1, 1, 1, 1) = kind; });
}

TEST(PondOutletSheetWindow, PanelBoxesStoreWithinTheKeptRanges)
{
    struct Case {
        const char* what;
        int16_t kind;
        const char* box;
        const char* typed;
        double stored;  // the value behind the box afterwards: a refused value is not stored
        std::string message;
    };
    const Case cases[] = {
        {"a width", kOutletRectOrifice, "Text9", "0.45", 0.45f, ""},
        {"a width of 0", kOutletRectOrifice, "Text9", "0", 0.0f, "呑口幅BL(m)＞0の範囲の数値を入力のこと"},
        // too wide for its box as well: refused before it is stored
        {"a width of 100, which the redisplay would clear", kOutletRectOrifice, "Text9", "100", 0.0f,
         "0＜呑口幅BL(m)≦10の範囲の数値を入力のこと"},
        {"a rectangular C1 code without the formula", kOutletRectOrifice, "Text11", "9", 0.6,
         "0.3≦オリフィスの流量係数(C1)≦1の範囲の数値を入力のこと"},
        {"a circular C1 code", kOutletCircOrifice, "Text16", "9", 0.6, "三重県基準は円形オリフィスには対応していません"},
        {"a circular C1", kOutletCircOrifice, "Text16", "0.65", 0.65, ""},
        {"a pump of capacity 0", kOutletPump, "Text21", "0", 0.0, ""},
        {"a pump of negative capacity", kOutletPump, "Text21", "-0.001", 0.0, "ポンプ仕事量Qo≧0の範囲の数値を入力のこと"},
        {"the after-rain height DL2 of 12", kOutletRaisedOrifice, "Text64", "12", 0.0,
         "0＜雨降後の呑口高さDL2(m)≦10の範囲の数値を入力のこと"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SheetWindow w([&c](Model& m) {
            m.OrificeRaiseRule = 1;
            m.OutletShape(1, 1, 1, 1) = c.kind;
            m.OutletSill(1, 1, 1) = 9.5;
            m.OutletDL(1, 1, 1, 1) = 9.5f;  // a pump's stop level at its sill
        });
        ScreenHarness& h = w.h;
        h.type(c.box, QString::fromUtf8(c.typed));
        h.leave();
        const PondPanelField* field = nullptr;
        for (const PondPanelField& f : PondPanelFields())
            if (std::string(f.field) == c.box) field = &f;
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(SheetColumnNumber(PondSheetSlot(h.m, 1, 1), field->col), c.stored);
        EXPECT_EQ(h.messages().empty() ? std::string() : h.messages().back(), c.message);
    }
}

TEST(PondOutletSheetWindow, EnterMovesThroughThePanelToTheNextButton)
{
    SheetWindow w([](Model& m) { m.OutletShape(1, 1, 1, 1) = kOutletPump; });
    ScreenHarness& h = w.h;
    h.type("Text18", "9.5");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Text19");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Text20");
    h.type("Text20", "9");  // a stop level below the start: the redisplay raises it with its message
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Text21");
    // once as the start level above the stop level of 0 was left, once more now
    EXPECT_EQ(h.messages(), (std::vector<std::string>{std::string(kPondPumpStop), std::string(kPondPumpStop)}));
    EXPECT_EQ(h.m.OutletDL(1, 1, 1, 1), 9.5f);
    EXPECT_EQ(h.text("Text20"), "   9.500");
    h.type("Text21", "0");
    h.pressEnter();
    EXPECT_EQ(h.focused(), "Command21");
    EXPECT_EQ(h.m.OutletC1(1, 1, 1, 1), 0.0);
}

TEST(PondOutletSheetWindow, AFlapGateEnteredInTheGridGoesOnToTheLevelTables)
{
    SheetWindow w;
    ScreenHarness& h = w.h;
    const std::vector<Route>& routes = w.routes;
    auto& grid = h.find<FlexGrid>("fa");
    EditCell(grid, 3, 1, "9.0");
    EditCell(grid, 3, 4, "0.4");
    EditCell(grid, 3, 5, "0.3");
    EditCell(grid, 5, 1, "11.2");
    EditCell(grid, 5, 12, "5");
    EditCell(grid, 5, 13, "0.5");
    EXPECT_EQ(h.m.OutletSill(1, 1, 1), 9.0);
    EXPECT_EQ(grid.TextMatrix(3, 4).toStdString(), " 0.400");
    // the overflow weir's row takes nothing typed
    EditCell(grid, 4, 1, "3");
    EXPECT_EQ(h.m.OutletSill(1, 1, 2), kCrest);
    // the row commands keep the one facility
    h.click("Command8");
    EXPECT_EQ(h.messages().back(), std::string(kPondOneFacility));
    EXPECT_EQ(h.m.OutletFacilityCount(1, 1), 2);
    EXPECT_EQ(h.layoutFaults(), std::vector<std::string>{});
    w.picture("ToshiGatahoryusisetu2_entered");

    h.click("Command21");
    ASSERT_EQ(routes.size(), 1u);
    EXPECT_EQ(routes[0], Route::next(kTwoTankLevelsScreen));
    EXPECT_EQ(h.m.OutletBL(1, 1, 11, 1), 5.0f);

    h.click("Command20");
    ASSERT_EQ(routes.size(), 2u);
    EXPECT_EQ(routes[1], Route::back(kTankSheetScreen));
}

}  // namespace
}  // namespace kelvo::gui
