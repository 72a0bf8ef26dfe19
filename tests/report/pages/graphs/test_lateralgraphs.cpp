// The two hydrograph pages of a lateral-overflow pond: the channel and pond levels, the channel
// flows, the overflow and the outlet discharge, their values, warnings and legend, the legend in a
// white box clear of the curves; no rain panel, and no rain in the title, when the channel inflow
// is given as flows, the level and flow panels taking its room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/format/pens.h"
#include "core/model/modelalloc.h"
#include "core/vb/cp932.h"
#include "report/pages/graphs/hydrographcurves.h"
#include "report/pages/graphs/inflowoutflowgraph.h"
#include "report/pages/graphs/rainlevelflowgraph.h"
#include "tests/report/pagebench.h"
#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/pages/main/pagefixture.h"

namespace kelvo::report {
namespace {

using testing::FindText;
using testing::PageBench;

bool Has(const PageBench& bench, const std::string& start) { return !FindText(bench, start).text.empty(); }

// A lateral-overflow pond of 20 steps with outlets, its channel inflow given as flows; its channel
// level passes the river's HWL and its regulated flow the allowable discharge. The channel flow
// peaks at 10 m3/s at step `peak`, over 10 steps each side; `peak` 0 keeps it at 10 throughout.
void LateralPond(Model& m, int peak = 10)
{
    m.StageCount = 1;
    m.PondsPerStage(1) = 1;
    m.MaxPondsPerStage = 1;
    m.ProductMode = kProductLateral;
    ModelAllocReset(m);
    m.ProductMode = kProductLateral;
    m.PondType(1, 1) = kPondTypeLateralStorage;
    m.PondKind(1, 1) = kPondKindSingle;
    m.CurStage = m.CurPond = 1;
    m.PrintStage = m.PrintPond = 1;
    m.LastPrintItem = 10;
    m.PrintPondSelect(1, 1) = kYesCode;
    m.DeltaT = 5;
    m.FlowFormat = "###0.000";
    m.LevelFormat = "##0.000";
    m.RoundFactor4 = 10000;
    m.InflowMethod(1, 1) = kInflowSeries;
    m.LatOutletPresent(1, 1) = 1;
    m.PrintLoopLimit = kCurveDischarge;
    m.CaseSelect(1, 1, 1) = kYesCode;
    m.CaseStepCount(1, 1, 1) = 20;
    m.LatStepCount(1, 1) = 20;
    m.PondEmptyTimeMax(1, 1) = 100;
    m.LevelTableRowCount(1, 1) = 2;
    m.HvPitchH(1, 1, 1) = 10;
    m.HvPitchH(1, 1, 2) = 13;
    m.StartSectionHWL(1, 1) = 12;
    m.ChanDownLevelMax(1, 1) = 12.5;
    m.CaseHMax(1, 1, 1) = 11;
    m.PeakInflow(1, 1) = 10;
    m.CaseQoMax(1, 1, 1) = 3;
    m.AllowableQc(1, 1) = 2;
    m.OverflowSumMax(1, 1) = 2.5;
    m.LatOutletQMax(1, 1, 1) = 1;
    for (auto* s : {&m.ChanInflowSeries, &m.ChanDownFlowSeries, &m.OverflowSeries}) s->growLast(20);
    for (auto* s : {&m.ChanDownLevelSeries, &m.PondLevelSeries}) s->growLast(20);
    m.ResLevel.redim({20, 1});
    m.RoutingResultTable.redim({5, 20, 1});
    for (int i = 1; i <= 20; ++i) {
        const double q = peak == 0 ? 10.0 : 10.0 * std::max(0.0, 1 - std::abs(i - peak) / 10.0);
        m.ChanInflowSeries(1, 1, i) = q;
        m.OverflowSeries(1, 1, i) = q / 4;
        m.ChanDownFlowSeries(1, 1, i) = q - q / 4;
        m.ChanDownLevelSeries(1, 1, i) = static_cast<float>(10 + q / 4);
        m.PondLevelSeries(1, 1, i) = static_cast<float>(10 + q / 10);
    }
}

const char* const kLegend[] = {"(調節前流量)Qi", "(調節後流量)Qo", "(越流量)Σq", "(放流量)Q"};

TEST(LateralGraphs, RainLevelFlowGraphShowsTheChannelAndThePond)
{
    PageBench bench;
    Model& m = bench.model();
    LateralPond(m);
    HydrographPanels g;
    PrintRainLevelFlowGraph(bench.printer(), 0, g);
    EXPECT_TRUE(Has(bench, "横越流式調節池の洪水調節計算（水位・流量）グラフ"));
    EXPECT_FALSE(g.rain.drawn) << "the channel inflow is given as flows";
    EXPECT_FALSE(Has(bench, "Rmax="));
    EXPECT_FALSE(Has(bench, "雨"));
    // the level and flow panels take the rain panel's room (30 mm and the 7 mm gap under it)
    EXPECT_FLOAT_EQ(g.level.top, m.PrintTopMm + 15);
    EXPECT_FLOAT_EQ(g.flow.top, g.level.bottom + 11);
    EXPECT_FLOAT_EQ(g.flow.bottom, m.PrintTopMm + 15 + 138);
    for (const char* text : {"河川HWL=12.000(m)", "河水位Ho=12.500(m)", "池水位H=11.000(m)", "Qimax=10.000(m",
                             "Qomax=3.000(m", "Σqmax=2.500(m", "Qmax=1.000(m", "河川HWL Over", "調節後流量Over"})
        EXPECT_TRUE(Has(bench, text)) << text;
    EXPECT_FALSE(Has(bench, "遊水池水位Over")) << "the pond stays under the river's HWL";
    EXPECT_FALSE(Has(bench, "遊水池放流量Over")) << "the outlets stay under Qc";
    for (const char* name : kLegend) EXPECT_TRUE(Has(bench, name)) << name;
    EXPECT_FALSE(Has(bench, "(流入量)Qi"));
}

TEST(LateralGraphs, InflowOutflowGraphShowsTheChannelFlows)
{
    PageBench bench;
    Model& m = bench.model();
    LateralPond(m);
    m.LatOutletPresent(1, 1) = 2;  // no outlets: three series, no outlet discharge
    m.PrintLoopLimit = kCurveOverflow;
    PrintInflowOutflowGraph(bench.printer());
    EXPECT_TRUE(Has(bench, "横越流式調節池の洪水調節計算(流入量・放流量)グラフ"));
    const float y0 = m.PrintTopMm + 15;
    // one row a peak from 1 mm below the panel's top, 3.5 mm apart: a row's raised "3" of m3/s
    // stays clear of the row above (3.0 mm letters)
    EXPECT_NEAR(FindText(bench, "Qimax=10.000").bottom, y0 + 1, 0.05);
    EXPECT_NEAR(FindText(bench, "Qomax=3.000").bottom, y0 + 4.5, 0.05);
    EXPECT_NEAR(FindText(bench, "Σqmax=2.500").bottom, y0 + 8, 0.05);
    EXPECT_FALSE(Has(bench, "Qmax=")) << "no outlets";
    EXPECT_TRUE(Has(bench, "調節後流量Over"));
    EXPECT_FALSE(Has(bench, "遊水池放流量Over"));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Has(bench, kLegend[i])) << kLegend[i];
    EXPECT_FALSE(Has(bench, kLegend[3]));
}

// The panels and the title by the channel inflow and the paper: from rainfall the rain panel on
// top and "雨量" in the title; given as flows no rain panel, the level panel at its place, the level
// and flow panels sharing its room and the gap under it in their proportion (the flow panel's foot
// stays), the time axis's caption under the flow panel.
TEST(LateralGraphs, PanelsAndTitleByTheInflow)
{
    struct Case {
        int16_t method;
        bool landscape;
        bool rain;
        float level, flow;  // the panels' heights (mm)
    };
    const Case cases[] = {
        {kInflowFromRain, false, true, 30, 60},
        {kInflowSeries, false, false, 30.0f * 127 / 90, 60.0f * 127 / 90},
        {kInflowSeriesAlt, false, false, 30.0f * 127 / 90, 60.0f * 127 / 90},
        {kInflowFromRain, true, true, 30, 50},
        {kInflowSeries, true, false, 30.0f * 117 / 80, 50.0f * 117 / 80},
    };
    for (const Case& c : cases) {
        PageBench bench({.landscape = c.landscape});
        Model& m = bench.model();
        LateralPond(m);
        m.PaperOrientation = c.landscape ? kPaperLandscape : kPaperPortrait;
        m.InflowMethod(1, 1) = c.method;
        HydrographPanels g;
        PrintRainLevelFlowGraph(bench.printer(), 0, g);
        const std::string what = std::to_string(c.method) + (c.landscape ? " landscape" : " portrait");
        const float y0 = m.PrintTopMm + 15;
        EXPECT_EQ(Has(bench, "横越流式調節池の洪水調節計算（雨量・水位・流量）グラフ"), c.rain) << what;
        EXPECT_EQ(Has(bench, "横越流式調節池の洪水調節計算（水位・流量）グラフ"), !c.rain) << what;
        EXPECT_EQ(g.rain.drawn, c.rain) << what;
        EXPECT_FLOAT_EQ(g.level.top, c.rain ? y0 + 37 : y0) << what;
        EXPECT_NEAR(g.level.bottom - g.level.top, c.level, 1e-3) << what;
        EXPECT_NEAR(g.flow.bottom - g.flow.top, c.flow, 1e-3) << what;
        EXPECT_NEAR(g.flow.top, g.level.bottom + 11, 1e-3) << what;
        EXPECT_NEAR(g.flow.bottom, y0 + 30 + 7 + 30 + 11 + (c.landscape ? 50 : 60), 1e-3) << "the foot stays: " << what;
        EXPECT_FLOAT_EQ(m.GraphHeightBMm, g.flow.bottom - g.flow.top) << "the flow axis spans the panel: " << what;
        const testing::PageText time = FindText(bench, "時間(hr)");
        ASSERT_FALSE(time.text.empty()) << what;
        EXPECT_EQ(time.bottom < g.level.top, c.rain) << "over the rain panel, else under the flow panel: " << what;
        if (!c.rain) {
            EXPECT_NEAR(time.bottom, g.flow.bottom + 10, 0.05) << what;
        }
    }
}

// The recorded shapes of page 1, in their order.
std::vector<ShapeOp> Shapes(PageBench& bench)
{
    std::vector<ShapeOp> out;
    for (const auto& op : bench.canvas().document().pages.front())
        if (const auto* s = std::get_if<ShapeOp>(&op)) out.push_back(*s);
    return out;
}

struct Box {
    double left, top, right, bottom;
    bool holds(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Whether a drawn curve passes through the box, sampled every 0.05 mm along each segment.
bool CurveInBox(const std::vector<ShapeOp>& shapes, const Box& box)
{
    constexpr double kTwipsPerMm = 56.7, kStepMm = 0.05;
    for (const ShapeOp& s : shapes) {
        if (s.kind != ShapeOp::Polyline) continue;
        for (std::size_t i = 0; i + 3 < s.coords.size(); i += 2) {
            const double x1 = s.coords[i] / kTwipsPerMm, y1 = s.coords[i + 1] / kTwipsPerMm;
            const double x2 = s.coords[i + 2] / kTwipsPerMm, y2 = s.coords[i + 3] / kTwipsPerMm;
            const int n = static_cast<int>(std::hypot(x2 - x1, y2 - y1) / kStepMm) + 1;
            for (int k = 0; k <= n; ++k)
                if (box.holds(x1 + (x2 - x1) * k / n, y1 + (y2 - y1) * k / n)) return true;
        }
    }
    return false;
}

// The legend of both lateral graphs stands in a white framed box drawn over the curves; where the
// channel flow's peak runs through its first place (40 mm right of the panel's left edge) the box
// moves right until no curve passes through it, left of the warnings; where curves pass
// everywhere along the panel's top it stays at its first place and hides the curves under it.
TEST(LateralGraphs, LegendStandsClearOfTheCurvesInAWhiteBox)
{
    struct Case {
        const char* what;
        bool rainLevelFlow;
        int peak;      // LateralPond's
        bool through;  // the peak runs through the legend's first place
        bool clear;    // a place clear of the curves exists
    };
    const Case cases[] = {
        {"level graph, peak under the legend", true, 10, true, true},
        {"level graph, early peak", true, 3, false, true},
        {"level graph, flat flow", true, 0, true, false},
        {"flow graph, peak under the legend", false, 10, true, true},
        {"flow graph, early peak", false, 3, false, true},
        {"flow graph, flat flow", false, 0, true, false},
    };
    constexpr double kTwipsPerMm = 56.7;
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        LateralPond(m, c.peak);
        m.PrinterOutputFlag = 1;  // both graphs over the emptying time (2 h)
        HydrographPanels g;
        if (c.rainLevelFlow) {
            PrintRainLevelFlowGraph(bench.printer(), 0, g);
        } else {
            PrintInflowOutflowGraph(bench.printer());
            g.flow.left = m.PrintLeftMm + 12;
            g.flow.top = m.PrintTopMm + 15;
            g.flow.right = g.flow.left + 150;
        }
        const std::vector<ShapeOp> shapes = Shapes(bench);
        // the legend's box: the one white filled rectangle, drawn after every curve
        std::size_t boxAt = shapes.size();
        for (std::size_t i = 0; i < shapes.size(); ++i)
            if (shapes[i].kind == ShapeOp::Rect && shapes[i].brushStyle == BrushStyle::Solid &&
                shapes[i].brush == PaletteColor(15)) {
                EXPECT_EQ(boxAt, shapes.size()) << "one box: " << c.what;
                boxAt = i;
            }
        ASSERT_LT(boxAt, shapes.size()) << c.what;
        const ShapeOp& r = shapes[boxAt];
        EXPECT_EQ(r.pen, PaletteColor(0)) << "a black frame: " << c.what;
        EXPECT_EQ(r.penStyle, PenStyle::Solid) << c.what;
        for (std::size_t i = boxAt + 1; i < shapes.size(); ++i)
            EXPECT_NE(shapes[i].kind, ShapeOp::Polyline) << "no curve over the box: " << c.what;
        const Box box{std::min(r.coords[0], r.coords[2]) / kTwipsPerMm,
                      std::min(r.coords[1], r.coords[3]) / kTwipsPerMm,
                      std::max(r.coords[0], r.coords[2]) / kTwipsPerMm,
                      std::max(r.coords[1], r.coords[3]) / kTwipsPerMm};
        const double shift = box.left - (g.flow.left + 39.5);
        const Box first{box.left - shift, box.top, box.right - shift, box.bottom};
        EXPECT_EQ(CurveInBox(shapes, first), c.through) << "the case's peak and the legend's first place: " << c.what;
        EXPECT_EQ(CurveInBox(shapes, box), !c.clear) << c.what;
        if (!c.through || !c.clear) {
            EXPECT_NEAR(shift, 0, 0.01) << "at its first place: " << c.what;
        } else {
            EXPECT_GT(shift, 0) << c.what;
        }
        EXPECT_LE(box.right, g.flow.right - (c.rainLevelFlow ? 25 : 35)) << "left of the warnings: " << c.what;
        // every name and pen sample inside the box
        for (const char* name : kLegend) {
            const testing::PageText t = FindText(bench, name);
            ASSERT_FALSE(t.text.empty()) << name << ": " << c.what;
            const double right = t.x + AnsiLenB(t.text) * t.height / 2;
            EXPECT_TRUE(box.holds(t.x, t.bottom) && box.holds(right, t.bottom - t.height)) << name << ": " << c.what;
        }
        int samples = 0;
        for (std::size_t i = boxAt + 1; i < shapes.size(); ++i) {
            const std::vector<double>& k = shapes[i].coords;
            if (shapes[i].kind == ShapeOp::Line && box.holds(k[0] / kTwipsPerMm, k[1] / kTwipsPerMm) &&
                box.holds(k[2] / kTwipsPerMm, k[3] / kTwipsPerMm))
                ++samples;
        }
        EXPECT_EQ(samples, 4) << "a pen sample a curve, over the box: " << c.what;
    }
}

// A pond that stands above the crest after the channel flood has passed flows back over the weir:
// the routing keeps the overflow negative (Σq -0.5 m3/s, the back-flow leaving downstream) and the
// tables print it so. Both graphs draw it as it is: their flow axis reaches the divisions it needs
// below 0, its foot labelled with its negative value, the flows start on the zero, and the overflow runs 0.5 m3/s below it, inside the panel, never
// through the time axis's labels. The inflow-outflow graph's scale is read off its curves: every
// flow starts on the zero, and the channel inflow's peak of 10 m3/s is the highest point.
TEST(LateralGraphs, ABackFlowIsDrawnBelowTheZeroAsTheTablesPrintIt)
{
    constexpr double kTwipsPerMm = 56.7, kToleranceMm = 0.05, kBackFlow = -0.5, kPeak = 10;
    for (bool rainLevelFlow : {true, false}) {
        SCOPED_TRACE(rainLevelFlow ? "level graph" : "flow graph");
        PageBench bench;
        Model& m = bench.model();
        LateralPond(m, 5);
        for (int i = 16; i <= 20; ++i) {
            m.ChanInflowSeries(1, 1, i) = 0;
            m.OverflowSeries(1, 1, i) = kBackFlow;
            m.ChanDownFlowSeries(1, 1, i) = -kBackFlow;
        }
        HydrographPanels g;
        float bottom = 0;
        if (rainLevelFlow) {
            PrintRainLevelFlowGraph(bench.printer(), 0, g);
            bottom = g.flow.bottom;
        } else {
            PrintInflowOutflowGraph(bench.printer());
            bottom = m.PrintTopMm + 15 + 90;  // the flow panel's time axis, as the page places it on portrait paper
        }
        // the flow panel's polylines (mm): those starting at or under the level panel's foot
        std::vector<std::vector<double>> flows;
        for (const ShapeOp& shape : Shapes(bench))
            if (shape.kind == ShapeOp::Polyline && (!rainLevelFlow || shape.coords[1] / kTwipsPerMm > g.level.bottom)) {
                std::vector<double> ys;
                for (std::size_t i = 1; i < shape.coords.size(); i += 2) ys.push_back(shape.coords[i] / kTwipsPerMm);
                flows.push_back(ys);
            }
        ASSERT_GE(flows.size(), 4u);
        const double zero = flows.front().front();
        double top = zero, low = zero;
        for (const auto& ys : flows) {
            EXPECT_NEAR(ys.front(), zero, kToleranceMm) << "every flow starts on the zero";
            for (const double y : ys) top = std::min(top, y), low = std::max(low, y);
        }
        EXPECT_LT(zero, bottom - kToleranceMm) << "the zero above the time axis";
        const double mmPerFlow = (zero - top) / kPeak;
        EXPECT_NEAR(low, zero - kBackFlow * mmPerFlow, kToleranceMm) << "the back-flow below the zero";
        EXPECT_LE(low, bottom + kToleranceMm) << "inside the panel";
        // the axis's foot, at the time axis, labelled with its value below the back-flow's
        bool foot = false;
        for (const auto& op : bench.canvas().document().pages.front())
            if (const auto* t = std::get_if<TextOp>(&op); t && t->text.find('-') != std::string::npos) {
                const std::size_t at = t->text.find_first_not_of(' ');
                foot = foot || (std::stod(t->text.substr(at)) <= kBackFlow &&
                                std::fabs(t->y / kTwipsPerMm - bottom) < 1.5 * kToleranceMm + 2);
            }
        EXPECT_TRUE(foot) << "a negative label at the axis's foot";
        for (const std::string& f : kelvo::testing::layoutcheck::RunCheck("crossed", bench.canvas().document()))
            ADD_FAILURE() << f;
    }
}

}  // namespace
}  // namespace kelvo::report
