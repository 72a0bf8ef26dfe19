// The two-tank pond's reference figure: where its texts stand and how high, the flap gate or the
// pump by page kind, the vertical caption of the flap gate, and the approved recording.
#include "report/pages/outlet/inflowtankpage.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/model/model.h"
#include "report/print/reportpages.h"
#include "tests/report/pages/main/pagefixture.h"

namespace kelvo::testing {
namespace {

using report::kTankFigureReference;
using report::kTankPageFlapGate;
using report::PrintInflowTankPage;

constexpr double kMmTol = 0.05;
constexpr float kUnit = 3, kX = 25, kY = 60, kHeight = 3;
constexpr int kPump = 2;

void Draw(PageBench& bench, int pageKind)
{
    bench.model().ThinLineWidth = 0.1f;
    PrintInflowTankPage(bench.printer(), kTankFigureReference, pageKind, 1, 1, kUnit, kX, kY, kHeight, 1, 1);
}

int GreenFills(PageBench& bench)
{
    int n = 0;
    for (const report::ShapeOp& s : ShapesOf(bench))
        n += s.kind == report::ShapeOp::Rect && s.brushStyle == report::BrushStyle::Solid &&
             s.brush == report::PaletteColor(10);
    return n;
}

// Plan points stand for (x - 4.5 u + a u, y + u + b u), section points 25.5 u right and 2 u up.
TEST(TwoTankReferenceFigure, TextsWhereTheFigureSaysAndHowHigh)
{
    PageBench bench;
    Draw(bench, kTankPageFlapGate);
    const double px = kX - 4.5 * kUnit, py = kY + kUnit;
    const double sx = px + 25.5 * kUnit, sy = py - 2 * kUnit;
    const struct {
        const char* text;
        double x, bottom, height;
    } cases[] = {
        {"２槽式洪水調節池参考図  (平面図)                  (a-a'断面図)", px + 9 * kUnit, py, 4},
        {"a", px + 5.7 * kUnit, py + 10.5 * kUnit, 4},
        {"a'", px + 32 * kUnit, py + 10.5 * kUnit, 4},
        {"流入槽", px + 9 * kUnit, py + 10 * kUnit, kHeight},
        {"ｵﾘﾌｨｽ", px + 10 * kUnit, py + 12.8 * kUnit, kHeight},
        {"越流堰", sx + 14 * kUnit, sy + 8.5 * kUnit, kHeight},
        {"ﾌﾗｯﾌﾟｹﾞｰﾄ(ｵﾘﾌｨｽ)", sx + 15.5 * kUnit, sy + 16 * kUnit, kHeight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const PageText t = FindText(bench, c.text);
        ASSERT_EQ(t.text, c.text);
        EXPECT_NEAR(t.x, c.x, kMmTol);
        EXPECT_NEAR(t.bottom, c.bottom, kMmTol);
        EXPECT_NEAR(t.height, c.height, kMmTol);
    }
}

// The flap gate's figure has the slanted plate and no pump; any other page kind the green pump
// with its riser and the wall closed below the weir. The plan's flap-gate caption is vertical and
// the angle is horizontal again afterwards.
TEST(TwoTankReferenceFigure, FlapGateOrPumpByPageKind)
{
    const struct {
        int pageKind;
        const char* caption;
        int greenFills;
    } cases[] = {
        {kTankPageFlapGate, "ﾌﾗｯﾌﾟｹﾞｰﾄ(ｵﾘﾌｨｽ)", 0},
        {kPump, "ポンプ", 2},
        {0, "ポンプ", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pageKind);
        PageBench bench;
        Draw(bench, c.pageKind);
        EXPECT_EQ(FindText(bench, c.caption).text, c.caption);
        EXPECT_EQ(FindText(bench, c.pageKind == kTankPageFlapGate ? "ポンプ" : "ﾌﾗｯﾌﾟｹﾞｰﾄ(").text, "");
        EXPECT_EQ(GreenFills(bench), c.greenFills);
        EXPECT_EQ(bench.model().PrintTextAngleMode, 0);
        int vertical = 0;
        for (const auto& op : bench.canvas().document().pages.at(0))
            if (const auto* t = std::get_if<report::TextOp>(&op)) vertical += t->angle != 0 && t->text == "ﾌﾗｯﾌﾟｹﾞｰﾄ";
        EXPECT_EQ(vertical, 1);
    }
}

TEST(TwoTankReferenceFigure, AsRecorded)
{
    PageBench bench;
    Draw(bench, kTankPageFlapGate);
    EXPECT_EQ(bench.approve("twotankreference_flapgate"), "");
}

// The figure is registered for the conditions page; the facility pages draw nothing yet.
TEST(TwoTankReferenceFigure, RegisteredAndFacilityKindDrawsNothing)
{
    ASSERT_TRUE(report::ReportPages().PrintInflowTankPage);
    PageBench bench;
    PrintInflowTankPage(bench.printer(), report::kTankFigureFacility, 1, 1, 1, kUnit, kX, kY, kHeight, 1, 1);
    EXPECT_TRUE(bench.canvas().document().pages.empty() || bench.canvas().document().pages.at(0).empty());
}

}  // namespace
}  // namespace kelvo::testing
