// The time-series curves: their vertices from a small series in hand-set panels (the flow curve
// from the bottom edge and back, the hyetograph's staircase from the top edge, a level below the
// axis foot on the bottom edge), the right edge that cuts a long run and its closing line, and the
// cases that are drawn; the outlet legend's texts and lines, a two-tank pond's of both tanks.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/format/pens.h"
#include "core/model/modelalloc.h"
#include "report/pages/graphs/hydrographcurves.h"
#include "report/print/pageprinter.h"
#include "tests/report/pagebench.h"

namespace kelvo::report {
namespace {

using testing::PageBench;
using Segment = std::array<double, 4>;  // x1, y1, x2, y2 in mm

// Draws single curves onto a recording canvas and compares their vertices in millimetres, and
// calls the value and legend functions directly on a Model. SmallPond sets up one pond and Panels
// the axes; PlotHydrographCurves then reads both, and Segments turns the recorded shapes back into
// lines. PrintLoopLimit names the last curve a test lets through, and the panels a test does not
// look at are switched off. SmallPond allocates the arrays, so a test's own sizes and values go in
// after it.
constexpr double kTwipsPerMm = 56.7;
// In twips this is 0.01 × 56.7 = 0.567, so a coordinate rounded to the nearest whole twip (at most
// half a twip off) still passes.
constexpr double kTolMm = 0.01;

// The lines drawn, a path taken apart into its segments.
std::vector<Segment> Segments(PageBench& bench)
{
    std::vector<Segment> out;
    // Reads the whole last page, so everything drawn on a bench counts together; a test that draws
    // a second time needs a fresh bench.
    for (const auto& op : bench.canvas().document().pages.back()) {
        const auto* s = std::get_if<ShapeOp>(&op);
        // Lines and polylines count alike, so the expected segments do not depend on whether a
        // curve is drawn piece by piece or as one path; CurvesTakeTheirPens checks that instead.
        if (!s || (s->kind != ShapeOp::Line && s->kind != ShapeOp::Polyline)) continue;
        // Stepping by one point makes each end the next start, and i + 3 stays inside the last
        // pair. Ten coordinates (five points) give i = 0, 2, 4, 6, so four segments; fewer than
        // two points give none.
        for (std::size_t i = 0; i + 3 < s->coords.size(); i += 2)
            out.push_back({s->coords[i] / kTwipsPerMm, s->coords[i + 1] / kTwipsPerMm, s->coords[i + 2] / kTwipsPerMm,
                           s->coords[i + 3] / kTwipsPerMm});
    }
    return out;
}

void ExpectSegments(PageBench& bench, const std::vector<Segment>& expected, const char* what)
{
    const std::vector<Segment> got = Segments(bench);
    // A wrong count leaves this helper before the loop could index past the shorter list. The
    // calling test itself goes on.
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i)
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[i][k], expected[i][k], kTolMm) << what << ": line " << i << " coord " << k;
}

// Pond (1, 1) of one stage, current, one section case of `steps` steps, drawn under OrificeCaseMode 1.
void SmallPond(Model& m, int steps = 3)
{
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    // The two counts come before the allocation and the element writes after it, because
    // PondType(1, 1) and the others need their storage first.
    ModelAlloc(m);
    m.CurStage = 1;
    m.CurPond = 1;
    m.ProductMode = 2;
    m.PondType(1, 1) = 1;
    m.PondKind(1, 1) = kPondKindSingle;
    m.SectionCaseCount(1, 1) = 1;
    m.CaseSelect(1, 1, 1) = kYesCode;
    m.CaseStepCount(1, 1, 1) = steps;
    m.OrificeCaseMode = kPrintEveryCase;
    m.OutletFacilityCount(1, 1) = 1;
    // Grown to the number of steps so that the 1-based index (1, 1, steps) exists when a test
    // fills the series.
    m.PondInflowSeries.growLast(steps);
    m.RainSeries.growLast(steps);
    m.ResLevel.redim({steps, 1});
    // Six columns are enough for the single facility set above: the infiltration stands in column
    // F + 4 = 5 and the discharge in 6. A test with more facilities that reads these columns needs
    // a larger table.
    m.RoutingResultTable.redim({6, steps, 1});
}

// Panels with their left edge at 10 mm: rain 0..30 (2 mm per mm of rain), level 40..50 (10 mm per
// m from 10 m), flow 60..100 (20 mm per m3/s); 5 mm a point; right edge at `right`.
HydrographPanels Panels(float right = 150)
{
    HydrographPanels g;
    // Each panel's scale is divisionMm over tickValue: rain 10 / 5 = 2, level 10 / 1 = 10, flow 10
    // / 0.5 = 20 mm a unit.
    g.rain = {.drawn = true, .left = 10, .top = 0, .right = right, .bottom = 30, .divisionMm = 10, .tickValue = 5, .stepMm = 5};
    g.level = {.drawn = true, .left = 10, .top = 40, .right = right, .bottom = 50, .divisionMm = 10, .tickValue = 1, .stepMm = 5};
    g.flow = {.drawn = true, .left = 10, .top = 60, .right = right, .bottom = 100, .divisionMm = 10, .tickValue = 0.5f, .stepMm = 5};
    // The level at the foot of the level panel: 10.5 m lies 0.5 × 10 = 5 mm above the foot, at y =
    // 45.
    g.axisStart = 10;
    return g;
}

// Three points give four segments: the rise at x = 10 from y = 100 to the first value, two between
// the points, and the drop at x = 20.
TEST(PlotHydrographCurves, InflowRisesFromTheBottomEdgeAndDropsBackAtItsEnd)
{
    PageBench bench;
    Model& m = bench.model();
    SmallPond(m);
    const double qi[] = {0.5, 1.0, 0.25};  // y = 100 - 20 q
    for (int k = 1; k <= 3; ++k) m.PondInflowSeries(1, 1, k) = qi[k - 1];
    m.PrintLoopLimit = kCurveInflow;
    m.SectionCaseCount(1, 1) = 1;
    HydrographPanels g = Panels();
    g.rain.drawn = g.level.drawn = false;  // the inflow alone
    PlotHydrographCurves(bench.printer(), g, 0);
    ExpectSegments(bench, {{10, 100, 10, 90}, {10, 90, 15, 80}, {15, 80, 20, 95}, {20, 95, 20, 100}}, "whole run");

    PageBench cut;
    SmallPond(cut.model());
    for (int k = 1; k <= 3; ++k) cut.model().PondInflowSeries(1, 1, k) = qi[k - 1];
    cut.model().PrintLoopLimit = kCurveInflow;
    // The points stand at 10, 15 and 20 mm. The third is left out rather than cut at 18 mm, and
    // the closing drop goes with it, so the curve ends open at (15, 80).
    HydrographPanels short_ = Panels(18);
    short_.rain.drawn = short_.level.drawn = false;
    PlotHydrographCurves(cut.printer(), short_, 0);
    ExpectSegments(cut, {{10, 100, 10, 90}, {10, 90, 15, 80}}, "the point at 20 mm lies past the right edge at 18 mm");
}

// Rain is measured downwards from the top edge, and each value is held for one 5 mm step: two
// values span 10 to 20 mm, and the last line returns to y = 0.
TEST(PlotHydrographCurves, HyetographHangsFromTheTopEdgeAsAStaircase)
{
    for (int view : {0, 1}) {
        PageBench bench;
        Model& m = bench.model();
        SmallPond(m);
        // The series has room for three steps, but the staircase ends after RainStepCount of them.
        m.RainStepCount = 2;
        m.RainSeries(1, 1, 1) = 5;   // y = 10
        m.RainSeries(1, 1, 2) = 10;  // y = 20
        m.PrintLoopLimit = kCurveRain;
        // The rain panel is the same in both rounds, drawn and 30 mm high, so only the view
        // argument decides that the second draws nothing.
        HydrographPanels g = Panels();
        g.level.drawn = false;
        PlotHydrographCurves(bench.printer(), g, view);
        if (view == 0)
            ExpectSegments(bench, {{10, 0, 10, 10}, {10, 10, 15, 10}, {15, 10, 15, 20}, {15, 20, 20, 20}, {20, 20, 20, 0}},
                           "report page");
        else
            ExpectSegments(bench, {}, "the compact view's rain panel has no height");
    }
}

TEST(PlotHydrographCurves, LevelBelowTheAxisFootLiesOnTheBottomEdgeAndStaysOpen)
{
    PageBench bench;
    Model& m = bench.model();
    SmallPond(m);
    // Unclamped, 9.5 m would lie at y = 55, below the panel; it is held at 50. The other two give
    // 45 and 40.
    const double h[] = {9.5, 10.5, 11.0};  // y = 50 - 10 (h - 10), 50 below the foot
    for (int k = 1; k <= 3; ++k) m.ResLevel(k, 1) = h[k - 1];
    m.PrintLoopLimit = kCurvePondLevel;
    HydrographPanels g = Panels();
    g.rain.drawn = false;
    PlotHydrographCurves(bench.printer(), g, 0);
    // Three points, two segments: unlike the flow and rain curves, the level gets no vertical line
    // to an edge at either end.
    ExpectSegments(bench, {{10, 50, 15, 45}, {15, 45, 20, 40}}, "pond level");
}

// The selection decides in both modes, except for an infiltration facility, whose cases are drawn
// regardless. In the hydrograph-case mode a hydrograph case of 0 still draws a pond's only case,
// but none of several.
TEST(PlotHydrographCurves, DrawnCases)
{
    struct Case {
        const char* what;
        int16_t orificeMode, hydroCase, sections, pondType;
        // One entry a case, 1 for selected and 2 for not; it must hold at least as many as
        // `sections`, since the loop below indexes it without a check.
        std::vector<int16_t> select;
        int drawn;  // cases whose outflow curve is drawn
    } cases[] = {
        {"every case, the selected ones", kPrintEveryCase, 1, 3, 1, {1, 2, 1}, 2},
        {"the hydrograph case only", kPrintHydroFileCase, 2, 3, 1, {1, 1, 1}, 1},
        {"the hydrograph case not selected", kPrintHydroFileCase, 2, 3, 1, {1, 2, 1}, 0},
        {"no hydrograph case and several cases", kPrintHydroFileCase, 0, 2, 1, {1, 1}, 0},
        {"no hydrograph case, a single case", kPrintHydroFileCase, 0, 1, 1, {1}, 1},
        {"an infiltration facility whatever the selection", kPrintEveryCase, 1, 2, kPondTypeInfiltration, {2, 2}, 2},
    };
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        SmallPond(m, 1);
        m.OrificeCaseMode = c.orificeMode;
        m.HydroFileCase(1, 1) = c.hydroCase;
        m.SectionCaseCount(1, 1) = c.sections;
        m.PondType(1, 1) = c.pondType;
        // SmallPond sets up a single case, so both arrays are grown before cases 2 and 3 are
        // written.
        m.CaseSelect.growLast(c.sections);
        m.CaseStepCount.growLast(c.sections);
        for (int k = 1; k <= c.sections; ++k) {
            m.CaseSelect(1, 1, k) = c.select[static_cast<std::size_t>(k - 1)];
            m.CaseStepCount(1, 1, k) = 1;
        }
        // The limit lets the inflow through as well as the outflow, so each drawn case adds four
        // segments: two cases give 8.
        m.PrintLoopLimit = kCurveOutflow;
        HydrographPanels g = Panels();
        g.rain.drawn = g.level.drawn = false;
        PlotHydrographCurves(bench.printer(), g, 0);
        // one point a curve: its rise from the bottom edge and its drop; inflow and outflow each
        EXPECT_EQ(Segments(bench).size(), static_cast<std::size_t>(4 * c.drawn)) << c.what;
    }
}

TEST(PlotHydrographCurves, CurvesTakeTheirPens)
{
    PageBench bench;
    Model& m = bench.model();
    SmallPond(m, 1);
    // The two pens get different colour numbers and only pen 4 a line style, so a curve drawn with
    // the other's pen fails the checks below.
    m.PenColor(3) = 9;
    m.PenColor(4) = 3;
    m.PenStyle(4) = kPenDot;
    m.PrintLoopLimit = kCurveOutflow;
    HydrographPanels g = Panels();
    g.rain.drawn = g.level.drawn = false;
    PlotHydrographCurves(bench.printer(), g, 0);
    std::vector<const ShapeOp*> curves;
    // Collects shapes of every kind, so a curve split into pieces or a stray shape breaks the
    // count of two. The pointers refer into the bench's document; draw nothing more while they are
    // in use.
    for (const auto& op : bench.canvas().document().pages.back())
        if (const auto* s = std::get_if<ShapeOp>(&op)) curves.push_back(s);
    ASSERT_EQ(curves.size(), 2u) << "each curve one path";
    EXPECT_EQ(curves[0]->penStyle, PenStyle::Solid);
    EXPECT_NE(curves[0]->pen, curves[1]->pen) << "inflow and outflow in their own colours";
    EXPECT_EQ(curves[1]->penStyle, PenStyle::Dot);
}

TEST(CurveValues, FirstModeAndLateralSeries)
{
    Model m;
    SmallPond(m, 1);
    m.OutletFacilityCount(1, 1) = 1;  // F = 1: total outflow column 3, infiltration 5, discharge 6
    m.PondInflowSeries(1, 1, 1) = 1.0;
    m.PondInfilSeries.growLast(1);
    m.PondInfilSeries(1, 1, 1) = 0.25;
    m.InflowFlows.growLast(1);
    m.InflowFlows(1, 1, 1) = 2.0;
    m.RoutingResultTable(3, 1, 1) = 0.5;
    m.RoutingResultTable(5, 1, 1) = 0.125;
    m.RoutingResultTable(6, 1, 1) = 0.375;
    // Type, sections and guideline choose the source. With sections the inflow is 1.0 + 0.25 basin
    // infiltration = 1.25, without them it is the 2.0 of InflowFlows; an infiltration facility
    // gets the bare 1.0. The infiltration is 0.125 + 0.25 = 0.375 with sections and the basin's
    // 0.25 alone without.
    struct Case {
        const char* what;
        int16_t type, sections, guideline;
        int curve;
        double value;
    } cases[] = {
        {"inflow with its basin infiltration", 1, 1, 1, kCurveInflow, 1.25},
        {"inflow of a pond without sections", 1, 0, 1, kCurveInflow, 2.0},
        {"inflow of an infiltration facility", kPondTypeInfiltration, 1, 1, kCurveInflow, 1.0},
        {"total outflow", 1, 1, 1, kCurveOutflow, 0.5},
        {"discharge of an infiltration facility under the guideline", kPondTypeInfiltration, 1, kGuidelineSheet,
         kCurveOutflow, 0.375},
        {"infiltration with the basin's", 1, 1, 1, kCurveInfil, 0.375},
        {"basin infiltration without sections", 1, 0, 1, kCurveInfil, 0.25},
    };
    // One model serves all rows, so each round sets all three settings again; the series and the
    // table stay as filled above.
    for (const Case& c : cases) {
        m.PondType(1, 1) = c.type;
        m.SectionCaseCount(1, 1) = c.sections;
        m.GuidelineInfiltration = c.guideline;
        EXPECT_DOUBLE_EQ(CurveValue(m, 1, 1, c.curve, 1, 1), c.value) << c.what;
    }
    // a lateral-overflow pond: the channel flows and the pond's outlet discharge
    m.ProductMode = kProductLateral;
    m.PondType(1, 1) = kPondTypeLateralStorage;
    // Mode and type are set before the reset and written again after it, so CurveValue sees them
    // whatever the reset clears.
    ModelAllocReset(m);
    m.ProductMode = kProductLateral;
    m.PondType(1, 1) = kPondTypeLateralStorage;
    m.OutletFacilityCount(1, 1) = 1;
    for (auto* series : {&m.ChanInflowSeries, &m.ChanDownFlowSeries, &m.OverflowSeries}) series->growLast(1);
    m.PondLevelSeries.growLast(1);
    m.ChanInflowSeries(1, 1, 1) = 8;
    m.ChanDownFlowSeries(1, 1, 1) = 6;
    m.OverflowSeries(1, 1, 1) = 2;
    m.PondLevelSeries(1, 1, 1) = 12.5f;
    // For a lateral pond the same curve numbers give other quantities: kCurveInflow yields the
    // pond level 12.5, kCurveOutflow the channel inflow 8, kCurveInfil the flow downstream 6. The
    // 0.375 is not written again after the reset, so that row also needs earlier values to survive
    // it.
    const std::pair<int, double> lateral[] = {
        {kCurveInflow, 12.5}, {kCurveOutflow, 8}, {kCurveInfil, 6}, {kCurveOverflow, 2}, {kCurveDischarge, 0.375}};
    for (const auto& [curve, value] : lateral) EXPECT_DOUBLE_EQ(CurveValue(m, 1, 1, curve, 1, 1), value) << curve;
}

TEST(GraphTexts, OutletLegendByKind)
{
    Model m;
    SmallPond(m, 1);
    m.OutletRtShape(1, 1, 1, 1) = kOutletRectOrifice;
    m.OutletRtBL(1, 1, 1, 1) = 0.3f;
    m.OutletRtDL(1, 1, 1, 1) = 0.25f;
    m.OutletRtShape(1, 1, 2, 1) = kOutletCircOrifice;
    // Width and diameter differ on purpose of the check: CircularOrificeCalc 1 prints the diameter
    // 0.300, and 2 prints the width field, 0.266.
    m.OutletRtBL(1, 1, 2, 1) = 0.266f;
    m.OutletRtDiameter(1, 1, 2, 1) = 0.3f;
    m.OutletRtShape(1, 1, 3, 1) = kOutletRectWeir;
    m.OutletRtShape(1, 1, 4, 1) = kOutletTrapWeir;
    m.OutletRtShape(1, 1, 5, 1) = kOutletPump;
    m.CircularOrificeCalc = 1;
    EXPECT_EQ(OutletLegendText(m, 1, 1, 1, 1, true, true), "Case(1)(1段)□0.300×0.250");
    EXPECT_EQ(OutletLegendText(m, 1, 1, 2, 1, false, true), "(2段)φ0.300");
    m.CircularOrificeCalc = 2;
    EXPECT_EQ(OutletLegendText(m, 1, 1, 2, 1, false, true), "(2段)φ0.266");
    EXPECT_EQ(OutletLegendText(m, 1, 1, 3, 1, false, true), "") << "a rectangular weir has no description";
    EXPECT_EQ(OutletLegendText(m, 1, 1, 4, 1, false, true), "(4段)台 形");
    // The last argument matters here: true gives the trapezoidal weir its text, false leaves it
    // empty.
    EXPECT_EQ(OutletLegendText(m, 1, 1, 4, 1, false, false), "") << "the trapezoidal weir only with one case";
    EXPECT_EQ(OutletLegendText(m, 1, 1, 5, 1, false, true), "(5段)ﾎﾟﾝﾌﾟ");
    m.PondFileName(1, 1) = "ike.dat";
    EXPECT_EQ(StageTitle(m, 2, 3), "2段目③()");
    EXPECT_EQ(StageTitle(m, 1, 1), "1段目①(ike.dat)");
}

// The outlet legend's lines: a single pond's facilities (all of one case, the first of each of
// several); a two-tank pond's inflow tank (its outlets, the overflow weir) and regulating pond (its
// flap gate or pump, not the weir from the tank again), each led by the tank's name.
TEST(GraphTexts, OutletLegendLinesOfBothTanks)
{
    struct Line {
        // The tank's name stands only on the first line of its group; the lines after it, and a
        // single pond's, leave it empty.
        std::string tank, text;
        // Independent of the text: a single pond's rectangular weir has an empty text but still a
        // verdict, while the tank's overflow weir has a text and none.
        bool verdict;
    };
    struct Case {
        const char* what;
        int16_t kind;          // two-tank: the inflow tank's first outlet; single: facility 1
        int16_t gate;          // the regulating pond's (or the single pond's) facility 1
        int16_t circularCalc;  // CircularOrificeCalc
        bool twoTank;
        std::vector<Line> lines;
    };
    const std::vector<Case> cases = {
        {"single pond", kOutletRectOrifice, kOutletRectOrifice, 1, false,
         {{"", "(1段)□0.300×0.250", true}, {"", "", true}}},
        {"two tanks, rectangular orifices", kOutletRectOrifice, kOutletRectOrifice, 1, true,
         {{"流入槽:", "(1段)□0.300×0.250", true}, {"", "(2段)越流堰", false}, {"調節池:", "(1段)□0.400×0.200", true}}},
        {"the tank's raised orifice by its opening", kOutletRaisedOrifice, kOutletRaisedOrifice, 1, true,
         {{"流入槽:", "(1段)□0.300×0.250", true}, {"", "(2段)越流堰", false}, {"調節池:", "(1段)□0.400×0.200", true}}},
        {"a circular tank orifice by its diameter", kOutletCircOrifice, kOutletPump, 1, true,
         {{"流入槽:", "(1段)φ0.350", true}, {"", "(2段)越流堰", false}, {"調節池:", "(1段)ﾎﾟﾝﾌﾟ", true}}},
        {"a circular tank orifice computed as a circle", kOutletCircOrifice, kOutletPump, 2, true,
         {{"流入槽:", "(1段)φ0.300", true}, {"", "(2段)越流堰", false}, {"調節池:", "(1段)ﾎﾟﾝﾌﾟ", true}}},
    };
    for (const Case& c : cases) {
        Model m;
        SmallPond(m, 1);
        m.OrificeCaseMode = kPrintHydroFileCase;
        m.HydroFileCase(1, 1) = 1;
        m.CircularOrificeCalc = c.circularCalc;
        m.OutletFacilityCount(1, 1) = 2;
        m.PondKind(1, 1) = c.twoTank ? kPondKindTwoTank : kPondKindSingle;
        // Three kinds are filled in below, but only the first two are listed, because the count
        // ends the list before the high-water weir.
        m.TankOutletCount(1, 1, 1) = 2;
        m.TankCalcKind(1, 1, 1, 1) = c.kind;
        m.TankCalcBL(1, 1, 1, 1) = 0.3f;
        m.TankCalcDL(1, 1, 1, 1) = 0.25f;
        // Unlike the 0.3 of the width, so the expected φ0.350 or φ0.300 shows which field the text
        // came from.
        m.TankCalcDiameter(1, 1, 1, 1) = c.kind == kOutletCircOrifice ? 0.35f : 0.0f;
        m.TankCalcKind(1, 1, 2, 1) = kOutletTankWeir;
        m.TankCalcKind(1, 1, 3, 1) = kOutletRectWeir;  // the tank's high-water weir: not an outlet of the list
        const bool single = !c.twoTank;
        m.OutletRtShape(1, 1, 1, 1) = c.gate;
        // The regulating pond's gate is 0.4 × 0.2 against the tank's 0.3 × 0.25, so a line built
        // from the wrong tank's sizes is noticed.
        m.OutletRtBL(1, 1, 1, 1) = single ? 0.3f : 0.4f;
        m.OutletRtDL(1, 1, 1, 1) = single ? 0.25f : 0.2f;
        // In a single pond this facility adds a line of its own with an empty text. In a two-tank
        // pond it is the weir already listed under the tank and is left out, hence 2 + 1 = 3
        // lines.
        m.OutletRtShape(1, 1, 2, 1) = single ? kOutletRectWeir : kOutletTankWeir;
        const std::vector<OutletLegendLine> got = OutletLegendLines(m, 1, 1, 1);
        ASSERT_EQ(got.size(), c.lines.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].tank, c.lines[i].tank) << c.what << " line " << i;
            EXPECT_EQ(got[i].text, c.lines[i].text) << c.what << " line " << i;
            EXPECT_EQ(got[i].verdict, c.lines[i].verdict) << c.what << " line " << i;
            EXPECT_FALSE(got[i].withCase) << c.what;
            EXPECT_EQ(got[i].c, 1) << c.what;
        }
        // Comes last because it changes the model: with its only case deselected, the legend is
        // empty for both kinds of pond.
        m.CaseSelect(1, 1, 1) = kNoCode;
        EXPECT_TRUE(OutletLegendLines(m, 1, 1, 1).empty()) << c.what << ": no case listed, no line";
    }
}

}  // namespace
}  // namespace kelvo::report
