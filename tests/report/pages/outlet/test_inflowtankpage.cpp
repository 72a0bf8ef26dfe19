// The two-tank pond's figures. The reference figure: where its texts stand and how high, the flap
// gate or the pump by page kind, the vertical caption of the flap gate, and the approved recording.
// The facility pages of the inflow tank's orifice, the flap gate and the overflow weir: their texts
// at the sketch points with the values of the facility's slot and case, the gate as the routing
// sizes it, the openings and formula lines by page kind and shape, the sheet variant's colours by
// zoom, and the approved recordings.
#include "report/pages/outlet/inflowtankpage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "core/model/model.h"
#include "core/routing/outletcopy.h"
#include "report/pages/outlet/outletpages.h"
#include "report/print/printdispatch.h"
#include "report/pages/reportpages.h"
#include "tests/calc/network_fixture.h"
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

// The figure and the facility pages are registered for the main report; a figure kind other than
// the two, or a facility page kind other than the three, draws nothing.
TEST(TwoTankReferenceFigure, RegisteredAndOtherKindsDrawNothing)
{
    ASSERT_TRUE(report::ReportPages().PrintInflowTankPage);
    const struct {
        int figureKind, pageKind;
    } cases[] = {{0, 1}, {3, 1}, {report::kTankFigureFacility, 0}, {report::kTankFigureFacility, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.figureKind) + "/" + std::to_string(c.pageKind));
        PageBench bench;
        PrintInflowTankPage(bench.printer(), c.figureKind, c.pageKind, 1, 1, kUnit, kX, kY, kHeight, 1, 1);
        EXPECT_TRUE(bench.canvas().document().pages.empty() || bench.canvas().document().pages.at(0).empty());
    }
}

// ---- the facility pages

using report::kTankPageGate;
using report::kTankPageOrifice;
using report::kTankPageWeir;
using report::kTankShapeCircle;
using report::kTankShapeRect;

constexpr float kPageX = 45, kPageY = 50, kPageText = 2;  // the report variant's place and text height
constexpr int kSlot = 3, kCase = 2;
constexpr int kNoShape = 13;  // the weir's own kind code, which draws no opening

// One two-tank pond whose facility kSlot of case kCase carries the printed values: the inflow tank's
// orifice in the calculation copy, the regulating pond's gate in the report copy, the weir's crest;
// the entered gate differs from its report copy (a circle of 0.3 m at 10.0 m routed as its square).
void TankPond(Model& m)
{
    SetUpNetwork(m, {1});
    m.CurStage = m.CurPond = 1;
    m.ThinLineWidth = 0.1f;
    m.PondKind(1, 1) = kPondKindTwoTank;
    m.TankCalcSill(1, 1, kSlot, kCase) = 9.8765;
    m.TankCalcBL(1, 1, kSlot, kCase) = 0.5f;
    m.TankCalcDL(1, 1, kSlot, kCase) = 0.3f;
    m.TankCalcC1(1, 1, kSlot, kCase) = 0.62;
    m.TankCalcC2(1, 1, kSlot, kCase) = 1.75f;
    m.OutletSill(1, 1, 1) = 10.0;
    m.OutletBL(1, 1, kSlot, kCase) = 0.3f;
    m.OutletPrintLevel(1, 1, kSlot, kCase) = 10.017;
    m.OutletRepBL(1, 1, kSlot, kCase) = 0.266f;
    m.OutletRepDL(1, 1, kSlot, kCase) = 0.266f;
    m.OutletRepDiameter(1, 1, kSlot, kCase) = 0.3f;
    m.WeirCrest(1, 1) = 11.25f;
    m.WeirWidth(1, 1) = 2.5f;
}

void DrawTankPage(PageBench& bench, int pageKind, int tankShape, int gateShape, float x = kPageX, float unit = 1,
                  float text = kPageText)
{
    PrintInflowTankPage(bench.printer(), report::kTankFigureFacility, pageKind, tankShape, gateShape, unit, x, kPageY,
                        text, kSlot, kCase);
}

// The text `t` exactly; an empty text when it is not on the page.
// The text `t` to the letter, on whichever page of the document it stands.
PageText Exact(const PageBench& bench, const std::string& t)
{
    const int pages = static_cast<int>(const_cast<PageBench&>(bench).canvas().document().pages.size());
    for (int page = 1; page <= pages; ++page)
        for (const PageText& p : TextsOf(bench, page))
            if (p.text == t) return p;
    return {};
}

report::Rgb ColourOf(const PageBench& bench, const std::string& t)
{
    for (const auto& op : const_cast<PageBench&>(bench).canvas().document().pages.at(0))
        if (const auto* text = std::get_if<report::TextOp>(&op); text && text->text == t) return text->colour;
    return {};
}

// Solid fills (boxes and discs) of palette colour `colour`.
int Fills(const PageBench& bench, int colour)
{
    int n = 0;
    for (const report::ShapeOp& s : ShapesOf(bench))
        n += (s.kind == report::ShapeOp::Rect || s.kind == report::ShapeOp::Circle) &&
             s.brushStyle == report::BrushStyle::Solid && s.brush == report::PaletteColor(colour);
    return n;
}

// Outlines with the thin pen: boxes drawn as four lines at the given corner, and circles.
bool OutlineAt(const PageBench& bench, double a, double b, double unit = 1, double x = kPageX, double y = kPageY)
{
    for (const report::ShapeOp& s : ShapesOf(bench)) {
        if (s.brushStyle == report::BrushStyle::Solid || s.coords.size() < 2) continue;
        const double sx = s.coords[0] / 56.7, sy = s.coords[1] / 56.7;
        if (std::abs(sx - (x + a * unit)) < kMmTol && std::abs(sy - (y + b * unit)) < kMmTol) return true;
    }
    return false;
}

// The report pages: heading, items and formula lines at their sketch points with the values of the
// facility's slot and case, for each page kind and opening shape.
TEST(TwoTankFacilityPages, ReportTextsAtTheirSketchPoints)
{
    struct Text {
        const char* text;
        double a, b;
    };
    struct Case {
        const char* name;
        int pageKind, tankShape, gateShape;
        int16_t mie, circular;
        std::vector<Text> texts;
    };
    const Case cases[] = {
        {"tank orifice, rectangle", kTankPageOrifice, kTankShapeRect, kTankShapeRect, 0, 2,
         {{"No1-3段目 流入槽内オリフィス", 0, 0}, {"BL=0.500(m)", 32, 9.5}, {"DL=0.300(m)", 32, 11.5},
          {"敷高HL=9.877(m)", 32, 13.5}, {"HL", 4, 17}, {"HHWL", 2, 7}, {"流入槽", 9, 5}, {"越流堰", 12, 8.5},
          {"調節池", 18, 5}, {"放流量Q (HL+1.8･DL≦H) Q=0.620･DL･BL", 0, 22},
          {"　　　  (H≦HL+1.2･DL) Q=1.750･BL(H-HL)", 0, 26}, {"　　　  (HL+1.2･DL<H<HL+1.8･DL) 直線近似", 0, 29}}},
        {"tank orifice, prefectural formula", kTankPageOrifice, kTankShapeRect, kTankShapeRect, 1, 2,
         {{"放流量Q (HL≦H≦HL+DL) Q=0.6･", 0, 22}, {"　　　  (HL+DL＜H) Q=C1･DL･BL", 0, 26}}},
        {"tank orifice, circle as its rectangle", kTankPageOrifice, kTankShapeCircle, kTankShapeRect, 0, 1,
         {{"直径R=0.500(m)", 32, 11.5}, {"放流量Q (HL+1.8･DL≦H) Q=0.620･DL･BL", 0, 22},
          {"　　　  (HL+1.2･DL<H<HL+1.8･DL) 直線近似", 0, 30}}},
        {"tank orifice, circle", kTankPageOrifice, kTankShapeCircle, kTankShapeRect, 0, 2,
         {{"直径R=0.500(m)", 32, 11.5}, {"(HL+1.8･R≦H) Q=0.620･π･(R/2)", 0, 22}, {"(H≦HL+R) Q=Σ(1.750･BL･dZ･", 0, 27},
          {"(微小ｵﾘﾌｨｽの集合で計算 BL:幅 dZ:高さ Z:水位-ｵﾘﾌｨｽ間の高さ)", 5, 31}, {"(HL+R<H<HL+1.8･R) 直線近似", 0, 36}}},
        {"flap gate, rectangle", kTankPageGate, kTankShapeRect, kTankShapeRect, 0, 1,
         {{"No1-3段目 調節池内フラップゲート(オリフィス)", 0, 0}, {"BL=0.266(m)", 32, 5.5}, {"DL=0.266(m)", 32, 7.5},
          {"敷高HL=10.017(m)", 32, 9.5}, {"HL", 31.5, 17}, {"ﾌﾗｯﾌﾟｹﾞｰﾄ(ｵﾘﾌｨｽ)断面図", 32, 13.5},
          {"ﾌﾗｯﾌﾟｹﾞｰﾄ(ｵﾘﾌｨｽ)", 14, 18.5}, {"もぐりｵﾘﾌｨｽ公式(札幌市建設局土木部基準)を使用", 5, 22}}},
        {"flap gate, circle", kTankPageGate, kTankShapeCircle, kTankShapeCircle, 0, 2,
         {{"直径R=0.266(m)", 32, 7.5}, {"敷高HL=10.017(m)", 32, 9.5}, {"微小オリフィスの集合および", 5, 22},
          {"もぐりｵﾘﾌｨｽ公式(札幌市建設局土木部基準)を使用", 5, 25}}},
        {"overflow weir", kTankPageWeir, kNoShape, kNoShape, 0, 2,
         {{"No1-3段目 流入槽内越流堰", 0, 0}, {"HL", 19.5, 10}, {"敷高HL=11.250(m)", 32, 13.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageBench bench;
        TankPond(bench.model());
        bench.model().MieFlowFormula = c.mie;
        bench.model().CircularOrificeCalc = c.circular;
        DrawTankPage(bench, c.pageKind, c.tankShape, c.gateShape);
        for (const Text& t : c.texts) {
            SCOPED_TRACE(t.text);
            PageText found = Exact(bench, t.text);
            if (found.text.empty()) found = FindText(bench, t.text);
            ASSERT_FALSE(found.text.empty());
            EXPECT_NEAR(found.x, kPageX + t.a, kMmTol);
            EXPECT_NEAR(found.bottom, kPageY + t.b, kMmTol);
            EXPECT_NEAR(found.height, kPageText, kMmTol);
        }
        EXPECT_EQ(bench.model().PrintTextAngleMode, 0);
        EXPECT_EQ(bench.model().PrintLineNo, 0);
        EXPECT_EQ(Fills(bench, 12), 0);  // nothing red in the report
    }
}

// The flap gate prints the gate as the routing sizes it: a circular gate routed as its rectangle
// shows the rectangle's sides and sill from the report copy, not the entered circle (0.300 m at
// 10.000 m), and draws the rectangle.
TEST(TwoTankFacilityPages, FlapGatePrintsTheGateTheRoutingUses)
{
    PageBench bench;
    TankPond(bench.model());
    bench.model().CircularOrificeCalc = 1;
    DrawTankPage(bench, kTankPageGate, kTankShapeRect, kTankShapeRect);
    EXPECT_FALSE(Exact(bench, "BL=0.266(m)").text.empty());
    EXPECT_FALSE(Exact(bench, "DL=0.266(m)").text.empty());
    EXPECT_FALSE(Exact(bench, "敷高HL=10.017(m)").text.empty());
    for (const PageText& t : TextsOf(bench)) {
        EXPECT_EQ(t.text.find("0.300"), std::string::npos) << t.text;
        EXPECT_EQ(t.text.find("10.000"), std::string::npos) << t.text;
    }
    EXPECT_TRUE(OutlineAt(bench, 35, 14.5));
}

// Which openings and formula lines a page draws by its kind and the shapes passed.
TEST(TwoTankFacilityPages, OpeningsAndFormulasByPageKindAndShape)
{
    struct Case {
        const char* name;
        int pageKind, tankShape, gateShape;
        bool sheet;
        bool tankOutline;       // the tank's orifice as an outline at (10.5, 14) or about (11.5, 15)
        int blackFills, redFills;
        bool formulas;          // any text below the sketch (b >= 21)
        std::vector<const char*> absent;
    };
    const Case cases[] = {
        // the gate's report page draws the gate but not the tank's orifice, whatever shape is passed
        {"gate, report, tank rectangle", kTankPageGate, kTankShapeRect, kTankShapeRect, false, false, 0, 0, true,
         {"BL=0.500(m)", "DL=0.300(m)"}},
        {"gate, report, tank circle", kTankPageGate, kTankShapeCircle, kTankShapeRect, false, false, 0, 0, true,
         {"直径R=0.500(m)"}},
        // the weir with its own kind code: the section, the crest mark and its level only
        {"weir, report, own code", kTankPageWeir, kNoShape, kNoShape, false, false, 0, 0, false, {"BL=", "直径R="}},
        // on a sheet the weir shows the tank's orifice as a thin black outline without its items
        {"weir, sheet, rectangle", kTankPageWeir, kTankShapeRect, kTankShapeRect, true, true, 0, 0, false,
         {"呑口断面幅(BL)", " BL"}},
        {"weir, sheet, circle", kTankPageWeir, kTankShapeCircle, kTankShapeRect, true, true, 0, 0, false,
         {"呑口断面径(R:直径)", " R"}},
        // a gate shape other than the two: no gate opening and no formula line
        {"gate, report, no shape", kTankPageGate, 0, kNoShape, false, false, 0, 0, false,
         {"もぐりｵﾘﾌｨｽ公式(札幌市建設局土木部基準)を使用"}},
        // the tank's orifice marked red on its own sheet, the flap gate red and the tank's orifice black on the gate's
        {"orifice, sheet", kTankPageOrifice, kTankShapeRect, 0, true, false, 0, 1, true, {}},
        {"gate, sheet", kTankPageGate, kTankShapeRect, kTankShapeCircle, true, false, 1, 3, true, {}},
        // a tank opening of another shape on the orifice's page: neither the opening nor formulas
        {"orifice, report, no shape", kTankPageOrifice, kNoShape, kTankShapeRect, false, false, 0, 0, false,
         {"BL=", "直径R="}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageBench bench;
        TankPond(bench.model());
        DrawTankPage(bench, c.pageKind, c.tankShape, c.gateShape, c.sheet ? 0.0f : kPageX);
        const double x = c.sheet ? 5 : kPageX, y = c.sheet ? 5 : kPageY;
        EXPECT_EQ(OutlineAt(bench, 10.5, 14, 1, x, y) || OutlineAt(bench, 11.5, 15, 1, x, y), c.tankOutline);
        EXPECT_EQ(Fills(bench, 0), c.blackFills);
        EXPECT_EQ(Fills(bench, 12), c.redFills);
        bool formulas = false;
        for (const PageText& t : TextsOf(bench)) formulas = formulas || t.bottom >= y + 21;
        EXPECT_EQ(formulas, c.formulas);
        for (const char* t : c.absent) EXPECT_TRUE(FindText(bench, t).text.empty()) << t;
    }
}

// The sheet variant: origin and text height by the zoom, the heading and the items' names light
// blue, the page's own facility light red, the other texts black; above zoom 3 the given origin.
TEST(TwoTankFacilityPages, SheetVariantByZoomWithNamesBlueAndOwnFacilityRed)
{
    struct Case {
        int pageKind, tankShape, gateShape;
        float zoom;
        double origin, textMm;
        const char* heading;
        const char* red;       // the caption of the page's own facility
        std::vector<const char*> blue;
    };
    const Case cases[] = {
        {kTankPageOrifice, kTankShapeRect, 0, 2, 10, 3, "流入槽内オリフィスの入力項目", "流入槽",
         {"呑口断面幅(BL)", "呑口断面高さ(DL)", "敷高(HL)", "HL", "オリフィスの流量係数(C1)", "堰の流量係数(C2)"}},
        {kTankPageOrifice, kTankShapeCircle, 0, 1, 5, 2, "流入槽内オリフィスの入力項目", "流入槽",
         {"呑口断面径(R:直径)", "敷高(HL)", "ｵﾘﾌｨｽの流量係数(C1)", "微小ｵﾘﾌｨｽの流量係数(C2)"}},
        {kTankPageGate, 0, kTankShapeRect, 3, 15, 4, "調節池内フラップゲート(オリフィス)の入力項目", "調節池",
         {"呑口断面幅(BL)", "呑口断面高さ(DL)", "敷高(HL)"}},
        {kTankPageWeir, kTankShapeRect, kTankShapeRect, 2, 10, 3, "流入槽内越流堰(入力不要)", "越流堰", {"敷高(HL)"}},
    };
    const report::Rgb blue = report::PaletteColor(9), red = report::PaletteColor(12), black = report::PaletteColor(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        PageBench bench;
        TankPond(bench.model());
        DrawTankPage(bench, c.pageKind, c.tankShape, c.gateShape, 0, c.zoom);
        const PageText heading = Exact(bench, c.heading);
        ASSERT_FALSE(heading.text.empty());
        EXPECT_NEAR(heading.x, c.origin, kMmTol);
        EXPECT_NEAR(heading.bottom, c.origin, kMmTol);
        EXPECT_NEAR(heading.height, c.textMm, kMmTol);
        EXPECT_EQ(ColourOf(bench, c.heading), blue);
        EXPECT_EQ(ColourOf(bench, c.red), red);
        for (const char* t : c.blue) EXPECT_EQ(ColourOf(bench, t), blue) << t;
        for (const char* t : {"流入槽", "越流堰", "調節池", "HHWL"})
            if (std::string(t) != c.red) {
                EXPECT_EQ(ColourOf(bench, t), black) << t;
            }
        EXPECT_TRUE(FindText(bench, "No1-").text.empty());
        EXPECT_TRUE(FindText(bench, "敷高HL=").text.empty());
    }
    // above zoom 3 the sheet keeps the origin and the text height it passed
    PageBench bench;
    PrintInflowTankPage(bench.printer(), report::kTankFigureFacility, kTankPageWeir, 1, 1, 4, 0, 30, 5, 1, 1);
    const PageText heading = Exact(bench, "流入槽内越流堰(入力不要)");
    EXPECT_NEAR(heading.x, 0, kMmTol);
    EXPECT_NEAR(heading.bottom, 30, kMmTol);
    EXPECT_NEAR(heading.height, 5, kMmTol);
}

// The sheet's formula lines of the tank's orifice by the prefectural formula and the circle's routing.
TEST(TwoTankFacilityPages, SheetFormulaLines)
{
    struct Case {
        int tankShape;
        int16_t mie, circular;
        std::vector<std::pair<const char*, double>> lines;  // texts and their b (zoom 1: mm below the origin)
    };
    const Case cases[] = {
        {kTankShapeRect, 1, 2,
         {{"オリフィスの流量係数(C1)", 22}, {" C1=9.0を入力した場合 hi/aによりC1が変化", 26},
          {" C1=9.9を入力した場合 C1=0.85(ﾍﾞﾙﾏｳｽ)固定", 30}}},
        {kTankShapeRect, 0, 2, {{"Q=C1･DL･BL", 22}, {"堰の流量係数(C2)", 26}, {"Q=C2･BL(H-HL)", 26}}},
        {kTankShapeCircle, 0, 1, {{"Q=C1･DL･BL", 22}, {"(一般にC1=0.6)", 22}, {"Q=C2･BL(H-HL)", 26}}},
        {kTankShapeCircle, 0, 2,
         {{"Q=C1･π･(R/2)", 22}, {"  (HL+1.8･R≦H)", 22}, {"Q=Σ(C2･BL･dZ･", 30}, {")  (H≦HL+R)", 30},
          {"(微小ｵﾘﾌｨｽの集合で計算)", 35}}},
    };
    for (const Case& c : cases) {
        PageBench bench;
        TankPond(bench.model());
        bench.model().MieFlowFormula = c.mie;
        bench.model().CircularOrificeCalc = c.circular;
        DrawTankPage(bench, kTankPageOrifice, c.tankShape, 0, 0, 1);
        for (const auto& [text, b] : c.lines) {
            const PageText t = FindText(bench, text);
            ASSERT_FALSE(t.text.empty()) << text;
            EXPECT_NEAR(t.bottom, 5 + b, kMmTol) << text;
        }
    }
}

// From the entered pond to the page: the calculation's fixture two-tank pond with its flap gate
// entered as a circle of 0.3 m at 10.0 m and routed as the square of equal area; the regulating
// pond's pages, after the routing copies are made, show that square (side 0.266 m, sill 10.017 m)
// and the inflow tank's pages its orifice, each below its tank's caption.
TEST(TwoTankFacilityPages, EnteredPondThroughTheRoutingCopiesToThePages)
{
    PageBench bench;
    Model& m = bench.model();
    fixture::FillThreePondProject(m, "/data/");  // names only: nothing is written
    m.ThinLineWidth = 0.1f;
    m.PaperOrientation = kPaperPortrait;
    m.CircularOrificeCalc = 1;
    m.OutletShape(1, 2, 1, 1) = kOutletCircOrifice;
    m.OutletBL(1, 2, 1, 1) = 0.3f;
    m.CurStage = 1;
    m.CurPond = 2;
    m.CurSectionCase = 1;
    RoutingCopyRefresh(m);
    OutletLevelTable(m);
    m.PrintLineNo = 0;
    const report::PageProcedures& pages = report::ReportPages();
    report::PrintOutletPages(bench.printer(), report::kOutletPagesInflowTank, pages);
    report::PrintOutletPages(bench.printer(), report::kOutletPagesPond, pages);
    for (const char* t : {"   (流入槽)", "No1-1段目 流入槽内オリフィス", "BL=0.300(m)", "敷高HL=9.000(m)", "No1-2段目 流入槽内越流堰",
                          "敷高HL=11.000(m)", "   (調節池)", "No1-1段目 調節池内フラップゲート(オリフィス)", "BL=0.266(m)",
                          "DL=0.266(m)", "敷高HL=10.017(m)"})
        EXPECT_FALSE(Exact(bench, t).text.empty()) << t;
    EXPECT_TRUE(Exact(bench, "直径R=0.300(m)").text.empty());  // the gate as routed, not as entered
    EXPECT_NEAR(Exact(bench, "No1-1段目 調節池内フラップゲート(オリフィス)").bottom,
                Exact(bench, "   (調節池)").bottom + 5, kMmTol);
}

// Every tank's pages print that tank's own facilities: on the fixture two-tank pond the inflow
// tank's spillway (13.000 m, 5.000 m wide, no height) under "(流入槽)" and the regulating pond's
// (12.000 m, 5.000 × 0.500 m) under "(調節池)", each once, and the overflow weir its crest and width
// as the outlet table lists them.
TEST(TwoTankFacilityPages, EachTankSketchesItsOwnSpillway)
{
    PageBench bench;
    Model& m = bench.model();
    fixture::FillThreePondProject(m, "/data/");  // names only: nothing is written
    m.ThinLineWidth = 0.1f;
    m.PaperOrientation = kPaperPortrait;
    m.CurStage = 1;
    m.CurPond = 2;
    m.CurSectionCase = 1;
    RoutingCopyRefresh(m);
    OutletLevelTable(m);
    m.PrintLineNo = 0;
    const report::PageProcedures& pages = report::ReportPages();
    report::PrintOutletPages(bench.printer(), report::kOutletPagesInflowTank, pages);
    report::PrintOutletPages(bench.printer(), report::kOutletPagesPond, pages);
    // the texts of each tank's part, in the order drawn
    std::vector<std::string> tank, pond;
    std::vector<std::string>* part = nullptr;
    for (const auto& page : bench.canvas().document().pages)
        for (const auto& op : page)
            if (const auto* t = std::get_if<report::TextOp>(&op)) {
                if (t->text == "   (流入槽)") part = &tank;
                if (t->text == "   (調節池)") part = &pond;
                if (part) part->push_back(t->text);
            }
    const auto count = [](const std::vector<std::string>& texts, const std::string& s) {
        int n = 0;
        for (const std::string& t : texts) n += t == s;
        return n;
    };
    const struct {
        const std::vector<std::string>& texts;
        const char* name;
        std::vector<std::pair<std::string, int>> expected;  // text, times
    } parts[] = {
        {tank, "inflow tank",
         {{"No1-3段目 矩形堰(洪水吐のみ)", 1}, {"敷高HL=13.000(m)", 1}, {"DL=0.000(m)", 1}, {"敷高HL=12.000(m)", 0},
          {"DL=0.500(m)", 0}, {"堰幅L=2.000(m)", 1}, {"敷高HL=11.000(m)", 1}}},
        {pond, "regulating pond",
         {{"No1-3段目 矩形堰(洪水吐のみ)", 1}, {"敷高HL=12.000(m)", 1}, {"DL=0.500(m)", 1}, {"敷高HL=13.000(m)", 0},
          {"DL=0.000(m)", 0}}},
    };
    for (const auto& p : parts)
        for (const auto& [text, times] : p.expected) EXPECT_EQ(count(p.texts, text), times) << p.name << ": " << text;
    EXPECT_EQ(count(tank, "BL=5.000(m)") + count(pond, "BL=5.000(m)"), 2);
}

TEST(TwoTankFacilityPages, AsRecorded)
{
    const struct {
        const char* name;
        int pageKind, tankShape, gateShape;
    } cases[] = {
        {"twotankpage_orifice", kTankPageOrifice, kTankShapeRect, kTankShapeRect},
        {"twotankpage_flapgate", kTankPageGate, kTankShapeRect, kTankShapeRect},
        {"twotankpage_weir", kTankPageWeir, kNoShape, kNoShape},
    };
    for (const auto& c : cases) {
        PageBench bench;
        TankPond(bench.model());
        bench.model().CircularOrificeCalc = 1;
        // as the report draws its pages: 3 mm text on a 1.5 mm unit
        DrawTankPage(bench, c.pageKind, c.tankShape, c.gateShape, kPageX, 1.5f, 3);
        EXPECT_EQ(bench.approve(c.name), "") << c.name;
    }
}

}  // namespace
}  // namespace kelvo::testing
