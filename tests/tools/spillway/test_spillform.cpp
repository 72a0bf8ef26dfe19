// The spillway and overflow-weir windows over their controllers, driven through the harness:
// laid out for each form, standard and view; calculated on activation with the table's blue rows;
// the crest's and the adopted number's Enter; the graph; the ways out.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QPoint>
#include <QRect>

#include "core/model/rangetext.h"
#include "gui/flexgrid.h"
#include "gui/headless/palette.h"
#include "tests/files/model_fixture.h"
#include "tests/gui/screenharness.h"
#include "tools/menu/menusummary.h"
#include "tools/spillway/spilltoolforms.h"

namespace kelvo::gui {
namespace {

struct OpenedSpill {
    fixture::TempFolder folder;
    ScreenHarness h;
    std::vector<Route> left;
    int previews = 0;
    std::unique_ptr<SpillScreen> c;
    std::unique_ptr<SpillForm> form;

    explicit OpenedSpill(float coefficient)
    {
        Model& m = h.m;
        m.DataFolder = folder / "data";
        std::filesystem::create_directories(m.DataFolder + "/SystemData");
        m.FormulaBFormat = "####0.000";
        m.FormulaBDecimals = 1;
        m.ResultPrintOn = 1;
        m.PageNumberOn = 1;
        m.PreviewScale = 2;
        m.SpillBasinArea = 10, m.SpillRunoffCoef = 0.9f, m.SpillArrivalTime = 10;
        m.SpillRainA = 5000, m.SpillRainB = 40, m.SpillRainN = 1, m.SpillRainM = 1;
        m.SpillRainFactor = 1.0f, m.SpillQFactor = 1.2f;
        m.SpillCrestCoef = m.SpillWeirMu = coefficient, m.SpillFreeboard = 0.6f;
        m.SpillTopLevel = 101.0f, m.SpillCrestLevel = 100.0f;
    }
    void open(bool spillway)
    {
        const ScreenExit exit([this](const Route& r) { left.push_back(r); });
        const std::vector<std::string> printers{"LP-1"};
        if (spillway) {
            h.m.JobKind = kJobSpillwayTool;
            auto k = std::make_unique<Kouzibaki>(h.m, h.prompt, [this](const ReportJob&) { ++previews; }, printers, "LP-1");
            form = std::make_unique<KouzibakiForm>(*k, h.prompt, exit);
            c = std::move(k);
        } else {
            h.m.JobKind = kJobWeirTool;
            auto e = std::make_unique<EtsuryuZeki>(h.m, h.prompt, [this](const ReportJob&) { ++previews; }, printers, "LP-1");
            form = std::make_unique<EtsuryuZekiForm>(*e, h.prompt, exit);
            c = std::move(e);
        }
        h.open(*form);
        ScreenHarness::settle();
    }
};

struct LayoutCase {
    const char* name;
    bool spillway;
    int16_t type;  // SpillwayType
};

TEST(SpillForm, LaidOutForEachFormStandardAndView)
{
    for (const LayoutCase& c : {LayoutCase{"spillway general", true, 1}, LayoutCase{"spillway tower", true, 2},
                                LayoutCase{"weir", false, 0}}) {
        for (const char* standard : {"Option30", "Option31", "Option32"}) {
            SCOPED_TRACE(std::string(c.name) + " " + standard);
            OpenedSpill x(c.spillway ? 1.8f : 0.35f);
            x.h.m.SpillwayType = c.type;
            x.open(c.spillway);
            x.h.click(standard);
            ScreenHarness::settle();
            EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
            x.h.click("Command3");  // 図
            ScreenHarness::settle();
            EXPECT_TRUE(x.h.shown("Picture3"));
            EXPECT_FALSE(x.h.shown("fb"));
            EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
            x.h.click("Command2");  // 表
            EXPECT_TRUE(x.h.shown("fb"));
            EXPECT_EQ(x.h.messages(), std::vector<std::string>{});
        }
    }
}

// The rectangle of a control in the window's coordinates.
QRect RectIn(const SpillForm& form, const QWidget& w) { return QRect(w.mapTo(&form, QPoint(0, 0)), w.size()); }

// The intensity-formula block reads as a formula on every screen and standard: each numerator over
// its bar, both bars within the block and clear of the results panel, the exponent raised just
// after "ti" (or after the closing bracket) and "+" just before b's field.
TEST(SpillForm, TheFormulaBlockReadsAsAFormula)
{
    constexpr int kBeside = 5;  // pixels between parts that stand side by side
    for (const LayoutCase& c : {LayoutCase{"spillway general", true, 1}, LayoutCase{"spillway tower", true, 2},
                                LayoutCase{"weir", false, 0}}) {
        for (const int standard : {0, 1, 2}) {
            SCOPED_TRACE(std::string(c.name) + " standard " + std::to_string(standard));
            OpenedSpill x(c.spillway ? 1.8f : 0.35f);
            x.h.m.SpillwayType = c.type;
            x.open(c.spillway);
            x.h.click("Option3" + std::to_string(standard));
            ScreenHarness::settle();
            const auto rect = [&x](const char* name) { return RectIn(*x.form, x.h.find(name)); };
            const QRect heading = rect("Label2_3"), rates = rect("Frame6"), next = rect("Label2_5");
            const QRect block(QPoint(heading.left(), rates.bottom()), QPoint(rates.right(), next.top()));
            const QRect results = rect("fb");
            for (const auto& [bar, numerator] : {std::pair{"Line12", "Label27"}, std::pair{"Line14", "Text2"}}) {
                SCOPED_TRACE(bar);
                const QRect line = rect(bar), over = rect(numerator);
                EXPECT_TRUE(block.contains(line)) << line.x() << "," << line.y() << " " << line.width();
                EXPECT_FALSE(line.intersects(results));
                EXPECT_LT(line.right(), results.left());
                EXPECT_LE(over.bottom(), line.top());
                EXPECT_GE(over.left(), line.left());
                EXPECT_LE(over.right(), line.right());
            }
            const bool general = standard == 0;
            // the exponent: n/m of the symbolic formula, and the fields n / m of the values
            for (const auto& [base, exponent] : {std::pair{"Label28", "Label26"},
                                                 std::pair{general ? "Label40" : "Label34", "Text4"}}) {
                SCOPED_TRACE(exponent);
                const QRect before = rect(base), raised = rect(exponent);
                EXPECT_GE(raised.left() - before.right(), 0);
                EXPECT_LE(raised.left() - before.right(), kBeside);
                EXPECT_LT(raised.top(), before.top());
                EXPECT_GT(raised.bottom(), before.top());
                EXPECT_GT(raised.top(), rect(exponent == std::string("Text4") ? "Line14" : "Line12").top());
            }
            EXPECT_EQ(rect("Text5").top(), rect("Text4").top());
            EXPECT_GT(rect("Text5").left(), rect("Text4").right());
            // "+ b"
            const QRect plus = rect("Label41"), b = rect("Text3");
            EXPECT_GE(b.left() - plus.right(), 0);
            EXPECT_LE(b.left() - plus.right(), kBeside);
            EXPECT_TRUE(plus.top() < b.bottom() && b.top() < plus.bottom());
            EXPECT_EQ(x.h.shown("Label29"), general);
            if (general) {
                EXPECT_GE(rect("Label29").left() - rect("Label26").right(), 0);
                EXPECT_LE(rect("Label29").left() - rect("Label26").right(), kBeside);
                EXPECT_GE(plus.left() - rect("Text5").right(), 0);
                EXPECT_LE(plus.left() - rect("Text5").right(), kBeside);
            } else {
                EXPECT_GE(rect("Label34").left() - b.right(), 0);
                EXPECT_LE(rect("Label34").left() - b.right(), kBeside);
            }
            EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
        }
    }
}

TEST(SpillForm, CalculatedOnActivationWithTheFittingRowsBlue)
{
    OpenedSpill x(1.8f);
    x.open(true);
    EXPECT_EQ(x.form->windowTitle().toStdString(), "洪水吐及び非越流部天端高の計算");
    EXPECT_EQ(x.h.text("Label10"), "  6.588");
    EXPECT_EQ(x.h.text("Text12"), "  7");
    EXPECT_FALSE(x.h.shown("Label61"));
    const FlexGrid& grid = x.h.find<FlexGrid>("fb");
    ASSERT_EQ(grid.Rows(), 27);  // heading and candidates 2..27
    EXPECT_EQ(grid.TextMatrix(0, 2).toStdString(), "Q/(C･L)");
    EXPECT_EQ(grid.TextMatrix(5, 0).toStdString(), "6");
    EXPECT_EQ(grid.CellForeColor(5, 3), QColor::fromRgb(PaletteRgb(0)));
    EXPECT_EQ(grid.CellForeColor(6, 3), QColor::fromRgb(PaletteRgb(9)));
    EXPECT_EQ(grid.CellForeColor(26, 0), QColor::fromRgb(PaletteRgb(9)));
    EXPECT_EQ(x.h.text("Label22"), "  7.0");
    EXPECT_EQ(x.h.text("Label23"), "100.38");
}

TEST(SpillForm, TheCrestCalculatesAndTheAdoptedNumberRedisplays)
{
    OpenedSpill x(0.35f);
    x.open(false);
    EXPECT_EQ(x.h.find<FlexGrid>("fb").TextMatrix(0, 2).toStdString(), "   A");
    x.h.type("Text19", "0.48");
    x.h.pressEnter();
    EXPECT_EQ(x.h.focused(), "Text10");
    x.h.pressEnter();
    EXPECT_EQ(x.h.focused(), "Text11");
    x.h.pressEnter();  // Qd 1.2: L0 3.061, candidate 4
    EXPECT_EQ(x.h.focused(), "Command1");
    EXPECT_EQ(x.h.m.SpillCurvePoint, 4);
    EXPECT_EQ(x.h.text("Text12"), "  4");
    x.h.type("Text12", "51");
    x.h.pressEnter();
    EXPECT_EQ(x.h.messages().back(), "採用番号は\r\n1～50の整数を入力のこと");
    EXPECT_EQ(x.h.m.SpillCurvePoint, 4);
    x.h.type("Text12", "9");
    x.h.pressEnter();
    EXPECT_EQ(x.h.m.SpillCurvePoint, 9);
    EXPECT_EQ(x.h.text("Label22"), "  9.0");
    EXPECT_EQ(x.h.focused(), "Combo1");
    x.h.click("Command20");  // ﾒﾆｭｰ: the typed candidate handed on as the weir's own result
    ASSERT_EQ(x.left.size(), 1u);
    EXPECT_EQ(x.left[0].kind, RouteKind::Menu);
    EXPECT_EQ(x.h.m.SpillWeirL, 9.0f);
    EXPECT_EQ(x.h.m.SpillwayL, 0.0f);
}

// A kept freeboard of 0.605 (the weir, Qd = 1.03 × 2.5 = 2.575, EL - HWL = 1.03, candidate 6:
// H = ((2.575 / (0.35 × 6))² / 19.6)^(1/3) = 0.425, S = 0.605; the report prints 0.605) reads
// 0.61 on the screen as in the menu, not 0.60 from the depth rounded to 0.43 first.
TEST(SpillForm, TheAdoptedFreeboardReadsAsTheMenuListsIt)
{
    OpenedSpill x(0.35f);
    x.h.m.SpillQFactor = 1.03f;
    x.h.m.SpillTopLevel = 101.03f;
    x.open(false);
    ASSERT_EQ(x.h.m.SpillCurvePoint, 6);
    EXPECT_EQ(x.h.text("Label20"), "  0.43");
    EXPECT_EQ(x.h.text("Label21"), "  0.61");
    x.h.click("Command20");  // ﾒﾆｭｰ
    EXPECT_FLOAT_EQ(x.h.m.SpillWeirS, 0.605f);
    EXPECT_EQ(SummaryItem(x.h.m, kWeirSummaryItems[2]), std::optional<std::string>("S=0.61m"));
}

TEST(SpillForm, WithoutACandidateNoneIsShownAndPrintOffHidesPrint)
{
    OpenedSpill x(1.8f);
    x.h.m.SpillTopLevel = 100.7f;  // Ho 0.1: no width up to 50 m fits
    x.open(true);
    EXPECT_TRUE(x.h.shown("Label61"));
    EXPECT_FALSE(x.h.shown("Text12"));
    EXPECT_EQ(x.h.find<FlexGrid>("fb").Rows(), 22);
    x.h.click("Command3");
    EXPECT_EQ(x.h.messages(), std::vector<std::string>{});
    x.h.click("Option4");  // 計算結果の印刷 無
    EXPECT_FALSE(x.h.shown("Command21"));
    EXPECT_TRUE(x.h.shown("Command20"));
    EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
}

// The user types EL 999.9999 m in the spillway's eight-character box, which takes it, and goes to
// the weir, whose seven characters show three decimals: the weir says so with its box's message
// instead of showing "1000.000" and working with 999.9999, lists no width, and calculates once a
// level its box takes is typed. Back in the menu, the spillway's line follows the weir's edit of
// the discharge factor (Qd 3 → 6 m3/s at Ho 0.4: L0 = 6 / (1.8 × 0.4^1.5) = 13.18, width 14 m).
TEST(SpillForm, TheWeirJudgesTheSpillwaysLevelByItsOwnBoxAndTheSpillwaysLineFollowsTheWeir)
{
    OpenedSpill x(1.8f);
    x.h.m.SpillWeirMu = 0.35f;
    x.open(true);
    x.h.type("Text10", "999.9999");
    x.h.pressEnter();
    x.h.click("Command1");
    EXPECT_EQ(x.h.messages(), std::vector<std::string>{});
    EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
    x.h.click("Command20");
    ASSERT_GT(x.h.m.SpillwayL, 0.0f);

    x.h.m.SpillWeirL = 5;  // a width of earlier inputs
    x.open(false);
    EXPECT_EQ(x.h.messages(), std::vector<std::string>{RefusalNamingRange(kWeirTopRange)});
    EXPECT_EQ(x.h.m.ToolCalcDone, 0);
    EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
    x.h.type("Text10", "101");
    x.h.pressEnter();
    x.h.type("Text19", "2.4");
    x.h.pressEnter();
    x.h.click("Command1");
    EXPECT_EQ(x.h.messages().size(), 1u);
    EXPECT_EQ(x.h.m.ToolCalcDone, 1);
    EXPECT_EQ(x.h.layoutFaults(), std::vector<std::string>{});
    x.h.click("Command20");
    EXPECT_EQ(x.h.m.SpillWeirL, 16.0f);  // L0 = 6 / (0.35 × 0.4 × √(19.6 × 0.4)) = 15.31
    EXPECT_EQ(SummaryItem(x.h.m, kSpillwaySummaryItems[0]), std::optional<std::string>("L=14.0m"));
}

}  // namespace
}  // namespace kelvo::gui
