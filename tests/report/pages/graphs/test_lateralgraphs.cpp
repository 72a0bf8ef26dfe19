// The two hydrograph pages of a lateral-overflow pond: the channel and pond levels, the channel
// flows, the overflow and the outlet discharge, their values, warnings and legend; no rain panel
// when the channel inflow is given as flows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/format/pens.h"
#include "core/model/modelalloc.h"
#include "report/pages/graphs/hydrographcurves.h"
#include "report/pages/graphs/inflowoutflowgraph.h"
#include "report/pages/graphs/rainlevelflowgraph.h"
#include "tests/report/pagebench.h"
#include "tests/report/pages/main/pagefixture.h"

namespace kelvo::report {
namespace {

using testing::FindText;
using testing::PageBench;

bool Has(const PageBench& bench, const std::string& start) { return !FindText(bench, start).text.empty(); }

// A lateral-overflow pond of 20 steps with outlets, its channel inflow given as flows; its channel
// level passes the river's HWL and its regulated flow the allowable discharge.
void LateralPond(Model& m)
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
        const double q = 10.0 * (1 - std::abs(i - 10) / 10.0);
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
    EXPECT_TRUE(Has(bench, "横越流式調節池の洪水調節計算（雨量・水位・流量）グラフ"));
    EXPECT_FALSE(g.rain.drawn) << "the channel inflow is given as flows";
    EXPECT_FALSE(Has(bench, "Rmax="));
    EXPECT_FALSE(Has(bench, "雨"));
    EXPECT_FLOAT_EQ(g.level.top, m.PrintTopMm + 15 + 37) << "the level and flow panels keep their places";
    EXPECT_FLOAT_EQ(g.flow.top, m.PrintTopMm + 15 + 78);
    for (const char* text : {"河川HWL=12.000(m)", "河水位Ho=12.500(m)", "池水位H=11.000(m)", "Qimax=10.000(m",
                             "Qomax=3.000(m", "qmax=2.500(m", "Qmax=1.000(m", "河川HWL Over", "調節後流量Over"})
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
    EXPECT_NEAR(FindText(bench, "qmax=2.500").bottom, y0 + 8, 0.05);
    EXPECT_FALSE(Has(bench, "Qmax=")) << "no outlets";
    EXPECT_TRUE(Has(bench, "調節後流量Over"));
    EXPECT_FALSE(Has(bench, "遊水池放流量Over"));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Has(bench, kLegend[i])) << kLegend[i];
    EXPECT_FALSE(Has(bench, kLegend[3]));
}

}  // namespace
}  // namespace kelvo::report
