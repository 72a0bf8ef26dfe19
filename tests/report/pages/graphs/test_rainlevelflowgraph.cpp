// The rainfall, water level and flow graph: its page for a small pond against the approved text,
// the automatic hours, the flow panel's place without a level panel, the allowable-discharge line
// (none for a Qc of 100), the value labels' places clear of each other and of the curves, and the
// compact view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "report/pages/graphs/hydrographcurves.h"
#include "report/pages/graphs/rainlevelflowgraph.h"
#include "report/pages/reportpages.h"
#include "tests/report/pagebench.h"
#include "tests/report/pages/graphs/graphpond.h"
#include "tests/report/pages/main/pagefixture.h"
#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/textlayout.h"

namespace kelvo::report {
namespace {

using testing::FillGraphPond;
using testing::FillGraphValues;
using testing::FillRoutingFixture;
using testing::FillTwoCaseGraphPond;
using testing::FindText;
using testing::PageBench;

constexpr double kTwipsPerMm = 56.7;
constexpr double kTolMm = 0.01;

bool HasText(const PageBench& bench, const std::string& start) { return !FindText(bench, start).text.empty(); }

// Whether a horizontal dotted line runs at y (mm) from x1 to x2.
bool DottedLineAt(PageBench& bench, double y, double x1, double x2)
{
    for (const auto& op : bench.canvas().document().pages.front())
        if (const auto* s = std::get_if<ShapeOp>(&op); s && s->kind == ShapeOp::Line && s->penStyle == PenStyle::Dot)
            if (std::abs(s->coords[1] / kTwipsPerMm - y) < kTolMm && std::abs(s->coords[3] / kTwipsPerMm - y) < kTolMm &&
                std::abs(s->coords[0] / kTwipsPerMm - x1) < kTolMm && std::abs(s->coords[2] / kTwipsPerMm - x2) < kTolMm)
                return true;
    return false;
}

TEST(PrintRainLevelFlowGraph, IsTheProgramsPageForItemNine)
{
    EXPECT_TRUE(static_cast<bool>(ReportPages().PrintRainLevelFlowGraph));
    EXPECT_TRUE(AvailableMainItems(ReportPages())[8]);
}

TEST(PrintRainLevelFlowGraph, SmallPondPage)
{
    PageBench bench;
    Model& m = bench.model();
    FillGraphPond(m);
    m.LastPrintItem = 9;
    HydrographPanels g;
    PrintRainLevelFlowGraph(bench.printer(), 0, g);
    EXPECT_EQ(bench.canvas().pageCount(), 1) << "the report's last page";
    // portrait: the origin 12 mm right of and 15 mm below the printable area's corner; the flow
    // panel 18 mm below the level panel's 30 mm, itself 7 mm below the rain panel's 30 mm
    const float y0 = m.PrintTopMm + 15;
    EXPECT_FLOAT_EQ(g.rain.top, y0);
    EXPECT_FLOAT_EQ(g.level.top, y0 + 37);
    EXPECT_FLOAT_EQ(g.flow.top, y0 + 78);
    EXPECT_FLOAT_EQ(g.flow.bottom, y0 + 138);
    EXPECT_FLOAT_EQ(g.flow.right, m.PrintLeftMm + 12 + 150);
    // flow axis: a peak inflow of 1.5 gives 16 divisions of 0.1 over 60 mm; 3 hours over 150 mm
    // in 31 divisions of 0.1 h: 5 minutes are 150 / 31 / (60 / 5 x 0.1) = 150 / 37.2 mm
    EXPECT_FLOAT_EQ(g.flow.tickValue, 0.1f);
    EXPECT_FLOAT_EQ(g.flow.divisionMm, 3.75f);
    EXPECT_NEAR(g.flow.stepMm, 150.0 / 37.2, 1e-5);
    EXPECT_NEAR(g.rain.stepMm, 150.0 / 18.6, 1e-5) << "one bar a 10-minute block";
    EXPECT_EQ(g.axisStart, 10);
    EXPECT_TRUE(HasText(bench, "Qimax=1.500(m"));
    EXPECT_TRUE(HasText(bench, "Hmax=10.850(m)"));
    EXPECT_TRUE(HasText(bench, "HWL=11.000(m)"));
    EXPECT_TRUE(HasText(bench, "Rmax=15.000(mm/10分)"));
    EXPECT_EQ(bench.approve("rainlevelflowgraph"), "");
}

// The rain of one step at a pitch under a minute names its pitch with the tenth, as the rain tables
// do ("(mm/0分)" told the reader nothing).
TEST(PrintRainLevelFlowGraph, RmaxNamesAPitchUnderAMinute)
{
    for (const auto& [pitch, unit] : {std::pair{10.0f, "(mm/10分)"}, std::pair{0.5f, "(mm/0.5分)"}, std::pair{0.1f, "(mm/0.1分)"}}) {
        PageBench bench;
        Model& m = bench.model();
        FillGraphPond(m);
        m.LastPrintItem = 9;
        m.RainPitch(1, 1) = pitch;
        HydrographPanels g;
        PrintRainLevelFlowGraph(bench.printer(), 0, g);
        EXPECT_TRUE(HasText(bench, std::string("Rmax=15.000") + unit)) << pitch;
    }
}

TEST(PrintRainLevelFlowGraph, AutomaticHoursFromTheEmptyingTime)
{
    struct Case {
        float emptyMin;
        int16_t type;
        float hours;
    } cases[] = {{125, 1, 2}, {150, 1, 2} /* 2.5 h to the even 2 */, {210, 1, 4} /* 3.5 h */, {0, 1, 0},
                 {0, kPondTypeNoFacility, 25} /* the 24-hour rain plus one */};
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        FillGraphPond(m);
        m.PondEmptyTimeMax(1, 1) = c.emptyMin;
        m.PondType(1, 1) = c.type;
        m.RainHours(1, 1) = 24;
        PrintRainLevelFlowGraph(bench.printer(), 0);
        EXPECT_FLOAT_EQ(m.GraphHours, c.hours) << c.emptyMin << " min, type " << c.type;
    }
}

TEST(PrintRainLevelFlowGraph, WithoutSectionsTheFlowPanelFollowsTheRainPanel)
{
    PageBench bench;
    Model& m = bench.model();
    FillGraphPond(m);
    m.SectionCaseCount(1, 1) = 0;
    HydrographPanels g;
    PrintRainLevelFlowGraph(bench.printer(), 0, g);
    EXPECT_FALSE(g.level.drawn);
    EXPECT_FLOAT_EQ(g.flow.top, g.rain.bottom + 15);
    EXPECT_FALSE(HasText(bench, "Hmax"));
    EXPECT_FALSE(HasText(bench, "HWL"));
    EXPECT_FALSE(HasText(bench, "水"));
}

TEST(PrintRainLevelFlowGraph, AllowableDischargeLine)
{
    struct Case {
        const char* what;
        float qc;
        double peakInflow;  // sets the flow axis
        bool line, label;
    } cases[] = {
        {"within the axis", 1.0f, 1.5, true, true},
        {"at the axis top (16 x 0.1)", 1.6f, 1.5, true, true},
        {"above the axis", 1.7f, 1.5, false, false},
        {"100 stands for no allowable discharge", 100.0f, 150, false, false},
    };
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        FillGraphPond(m);
        m.AllowableQc(1, 1) = c.qc;
        m.PeakInflow(1, 1) = c.peakInflow;
        m.CaseQoMax(1, 1, 1) = 120;  // over any Qc but "no allowable discharge"
        HydrographPanels g;
        PrintRainLevelFlowGraph(bench.printer(), 0, g);
        const double y = g.flow.bottom - g.flow.divisionMm / g.flow.tickValue * c.qc;
        EXPECT_EQ(DottedLineAt(bench, y, g.flow.left, g.flow.right), c.line) << c.what;
        EXPECT_EQ(HasText(bench, "Qc="), c.label) << c.what;
        EXPECT_EQ(HasText(bench, "放流量Over"), c.qc != 100.0f) << c.what;
    }
}

// The graph's labels and legend rows crossed by a drawn line or curve of its page.
std::vector<std::string> LabelsCrossedByLines(const PageDocument& doc)
{
    return testing::LabelsCrossedByLines(doc, {"Qc=", "Qimax", "Qomax", "Hmax", "HWL=", "Rmax", "(流入量)", "(流出量)", "(浸透量)", "(水位)", "(池水位)", "(河川水位)"});
}

TEST(PrintRainLevelFlowGraph, ValueLabelsClearOfEachOtherAndOfTheCurves)
{
    // two cases, so that two Qomax rows stand under the Qimax row; the Qc line laid on each row's
    // foot and through its middle, in both orientations, with flat curves and with curves whose ink
    // runs through the labels' own places (an inflow spike through "Qimax", rain bars down to
    // "Rmax", the pond levels through the "Hmax" rows)
    const auto fill = [](Model& m, bool inked) {
        FillTwoCaseGraphPond(m, 0.6, 0.2, 10.8, 0.1);
        if (!inked) return;
        m.RainSeries.growLast(15);
        m.PondInflowSeries.growLast(30);
        m.ResLevel.redim({30, 2});
        for (int k = 1; k <= 30; ++k) {
            m.PondInflowSeries(1, 1, k) = k == 4 ? 1.5 : k == 3 || k == 5 ? 0.8 : 0.1;
            for (int c = 1; c <= 2; ++c) m.ResLevel(k, c) = m.CaseHMax(1, 1, c);
        }
        for (int k = 1; k <= 15; ++k) m.RainSeries(1, 1, k) = k <= 4 ? 15 : 2;
    };
    for (const bool landscape : {false, true})
        for (const bool inked : {false, true}) {
            HydrographPanels g;
            {
                PageBench bench({.landscape = landscape});
                fill(bench.model(), inked);
                PrintRainLevelFlowGraph(bench.printer(), 0, g);
            }
            const float mmPerFlow = g.flow.divisionMm / g.flow.tickValue;
            for (const float row : {4.0f, 20.0f, 23.0f})
                for (const float drop : {0.0f, 1.5f}) {
                    PageBench bench({.landscape = landscape});
                    Model& m = bench.model();
                    fill(m, inked);
                    const float y = g.flow.top + row - drop;
                    m.AllowableQc(1, 1) = (g.flow.bottom - y) / mmPerFlow;
                    PrintRainLevelFlowGraph(bench.printer(), 0);
                    const std::string what = std::string(landscape ? "landscape" : "portrait") +
                                             (inked ? ", inked" : ", flat") + ", Qc line " +
                                             std::to_string(row - drop) + " mm under the flow panel's top";
                    ASSERT_TRUE(HasText(bench, "Qc=")) << what;
                    ASSERT_TRUE(HasText(bench, "Qomax(2)=")) << what;
                    for (const std::string& f : testing::textlayout::Faults(bench.canvas().document(), 0, 0))
                        ADD_FAILURE() << what << ": " << f;
                    for (const std::string& f : LabelsCrossedByLines(bench.canvas().document()))
                        ADD_FAILURE() << what << ": " << f;
                }
        }
}

// The faults the report's layout check finds on the page: texts over texts, texts crossed by a
// line or curve, texts outside the printable area or under the least size.
std::vector<std::string> LayoutFaults(const PageDocument& doc)
{
    std::vector<std::string> out;
    for (const auto& c : testing::layoutcheck::Checks())
        for (const std::string& f : testing::layoutcheck::RunCheck(c.name, doc)) out.push_back(std::string(c.name) + ": " + f);
    return out;
}

// The polylines of the page drawn in `colour` (palette colour of a pen), as points in mm.
std::vector<std::vector<std::pair<double, double>>> CurvesIn(PageBench& bench, int colour)
{
    std::vector<std::vector<std::pair<double, double>>> out;
    const Rgb rgb = PaletteColor(colour);
    for (const auto& op : bench.canvas().document().pages.front())
        if (const auto* s = std::get_if<ShapeOp>(&op); s && s->kind == ShapeOp::Polyline && s->pen == rgb) {
            out.emplace_back();
            for (std::size_t i = 0; i + 1 < s->coords.size(); i += 2)
                out.back().emplace_back(s->coords[i] / kTwipsPerMm, s->coords[i + 1] / kTwipsPerMm);
        }
    return out;
}

// The warnings of cases over their limits ("HWL　　Over", "放流量Over") keep clear of the HWL and
// Qc lines where those run through the warnings' own rows at the panels' top right; an inflow spike
// up the flow panel through the infiltration values' column parts the wide block of the peak values
// into its columns, each clear of the curves; two cases, and one case whose outlet legend of six
// facilities moves the panels down, clear of the time axis's labels over the rain panel.
TEST(PrintRainLevelFlowGraph, WarningsValueBlocksAndTheOutletLegendKeepClearOfLinesAndLabels)
{
    struct Variant {
        int cases, facilities;
        float emptyMinutes;  // the time axis's length: 3 hours, or 30 hours labelled every 5 across the page
        std::vector<std::string> texts;
    };
    const Variant variants[] = {{2, 2, 180, {"Case(2)HWL", "Case(2)放流量Over", "Qosin(2)=", "Qohor(2)="}},
                                {1, 6, 1800, {"HWL　　Over", "放流量Over", "Qosin=", "Qohor=", "(6段)"}}};
    const auto fill = [](Model& m, const Variant& v) {
        FillRoutingFixture(m, {.cases = v.cases, .facilities = v.facilities});
        FillGraphValues(m);
        m.OutletEntryLevel(1, 1, v.facilities + 1) = 11;
        m.OutletMix(1, 1) = kMixAllInfiltrate;  // Qosin and Qohor beside Qomax
        m.PondEmptyTimeMax(1, 1) = v.emptyMinutes;
        for (auto* t : {&m.CaseQoMax, &m.CaseHMax, &m.CaseQsMax, &m.CaseQohorMax}) t->growLast(v.cases);
        m.CaseStepCount.growLast(v.cases);
        for (int c = 1; c <= v.cases; ++c) {
            m.CaseStepCount(1, 1, c) = 30;
            m.CaseHMax(1, 1, c) = 11.5 + 0.1 * c;
            m.SectionHOverMark(1, 1, c) = "Over";
            m.SectionQOverMark(1, 1, c) = "Over";
        }
        // the inflow rises to its peak and falls back within a step, 60 minutes in
        for (int k = 1; k <= 30; ++k) m.PondInflowSeries(1, 1, k) = k == 13 ? 1.5 : 0.1;
        m.PeakInflow(1, 1) = 1.5;
    };
    for (const Variant& v : variants) {
        const std::string what = std::to_string(v.cases) + " cases, " + std::to_string(v.facilities) + " facilities";
        HydrographPanels g;
        {
            PageBench bench;
            fill(bench.model(), v);
            PrintRainLevelFlowGraph(bench.printer(), 0, g);
        }
        // the HWL and Qc lines through the middle of the first warning row (its foot 4 mm under
        // the panel's top, 3 mm high)
        const float rowMiddle = 2.5f;
        PageBench bench;
        Model& m = bench.model();
        fill(m, v);
        m.OutletEntryLevel(1, 1, v.facilities + 1) =
            g.axisStart + (g.level.bottom - (g.level.top + rowMiddle)) * g.level.tickValue / g.level.divisionMm;
        m.AllowableQc(1, 1) = (g.flow.bottom - (g.flow.top + rowMiddle)) * g.flow.tickValue / g.flow.divisionMm;
        for (int c = 1; c <= v.cases; ++c) m.CaseQoMax(1, 1, c) = m.AllowableQc(1, 1) + 0.1 * c;  // over Qc
        HydrographPanels drawn;
        PrintRainLevelFlowGraph(bench.printer(), 0, drawn);
        ASSERT_TRUE(DottedLineAt(bench, drawn.level.top + rowMiddle, drawn.level.left, drawn.level.right)) << what;
        ASSERT_TRUE(DottedLineAt(bench, drawn.flow.top + rowMiddle, drawn.flow.left, drawn.flow.right)) << what;
        for (const std::string& t : v.texts) EXPECT_TRUE(HasText(bench, t)) << what << ": " << t;
        for (const std::string& f : LayoutFaults(bench.canvas().document())) ADD_FAILURE() << what << ": " << f;
    }
}

TEST(PrintRainLevelFlowGraph, RiverLevelHasItsLegendEntryAndEndsWhereItsSeriesEnds)
{
    // the river acts on the pond: its levels for the pond's 20 steps, the series running on with
    // 0 to 300 steps (25 hours) for another pond; the routing of 30 steps of 5 minutes, the pond
    // empty after 3 hours
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        PageBench bench({.landscape = landscape});
        Model& m = bench.model();
        FillGraphPond(m);
        m.RiverConditions = kYesCode;
        m.RiverLevelInfluence(1, 1) = kYesCode;
        m.PondStepCount(1, 1) = 20;
        m.RiverLevelAtStep.growLast(300);
        for (int k = 1; k <= 300; ++k) m.RiverLevelAtStep(1, 1, k) = k <= 20 ? 10.3 + 0.01 * k : 0.0;
        HydrographPanels g;
        PrintRainLevelFlowGraph(bench.printer(), 0, g);
        EXPECT_FLOAT_EQ(m.GraphHours, 3) << "the time axis spans the routed flood, not the river series";
        // the river's line: its 20 levels, the last at 10.5 m, no drop to the axis floor
        const auto river = CurvesIn(bench, RiverLevelPen(m).colour);
        ASSERT_FALSE(river.empty());
        const auto& line = river.front();
        ASSERT_EQ(line.size(), 20u);
        const double mmPerM = g.level.divisionMm / g.level.tickValue;
        EXPECT_NEAR(line.back().first, g.level.left + 19 * g.level.stepMm, 0.02);
        EXPECT_NEAR(line.back().second, g.level.bottom - (10.5 - g.axisStart) * mmPerM, 0.02);
        for (const auto& [x, y] : line) EXPECT_LT(y, g.level.bottom - 0.1) << "at x " << x;
        // each level line named in its colour in the level panel
        const testing::PageText pond = FindText(bench, "(池水位)H"), hr = FindText(bench, "(河川水位)Hr");
        ASSERT_FALSE(pond.text.empty());
        ASSERT_FALSE(hr.text.empty());
        for (const testing::PageText* t : {&pond, &hr}) {
            EXPECT_GT(t->bottom, g.level.top);
            EXPECT_LT(t->bottom, g.level.bottom);
        }
        for (const std::string& f : LayoutFaults(bench.canvas().document())) ADD_FAILURE() << f;
        for (const std::string& f : LabelsCrossedByLines(bench.canvas().document())) ADD_FAILURE() << f;
    }
}

TEST(PrintRainLevelFlowGraph, LegendsStandClearOfTheCurves)
{
    // two cases, so that both panels have a legend; an inflow spike and a level spike of case 1
    // through the legends' own places (40 mm right of the panels' left edge), in both orientations
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        HydrographPanels g;
        {
            PageBench bench({.landscape = landscape});
            FillTwoCaseGraphPond(bench.model(), 0.6, 0.2, 10.8, 0.1);
            PrintRainLevelFlowGraph(bench.printer(), 0, g);
        }
        PageBench bench({.landscape = landscape});
        Model& m = bench.model();
        FillTwoCaseGraphPond(m, 0.6, 0.2, 10.8, 0.1);
        m.PondInflowSeries.growLast(30);
        m.ResLevel.redim({30, 2});
        const int spike = 1 + static_cast<int>(std::lround(42 / g.flow.stepMm));
        ASSERT_LT(spike, 30);
        for (int k = 1; k <= 30; ++k) {
            m.PondInflowSeries(1, 1, k) = k == spike ? 1.5 : 0.1;
            for (int c = 1; c <= 2; ++c) m.ResLevel(k, c) = c == 1 && k == spike ? 10.95 : 10.2;
        }
        PrintRainLevelFlowGraph(bench.printer(), 0);
        ASSERT_TRUE(HasText(bench, "(流入量)Qi"));
        ASSERT_TRUE(HasText(bench, "(水位)H(2)"));
        for (const std::string& f : LabelsCrossedByLines(bench.canvas().document())) ADD_FAILURE() << f;
        for (const std::string& f : testing::textlayout::Faults(bench.canvas().document(), 0, 0)) ADD_FAILURE() << f;
    }
}

TEST(PrintRainLevelFlowGraph, CompactViewHasNoTitleLegendOrAxes)
{
    PageBench bench;
    Model& m = bench.model();
    FillGraphPond(m);
    HydrographPanels g;
    PrintRainLevelFlowGraph(bench.printer(), 1, g);
    EXPECT_FALSE(HasText(bench, "洪水調節計算結果"));
    EXPECT_FALSE(HasText(bench, "(流入量)Qi"));
    EXPECT_FALSE(HasText(bench, "時間(hr)"));
    EXPECT_FLOAT_EQ(g.flow.left, 15);
    EXPECT_FLOAT_EQ(g.rain.top, 3);
    EXPECT_FLOAT_EQ(g.rain.bottom, 3) << "the rain panel has no height";
    EXPECT_NEAR(FindText(bench, "Qimax=").height, 8.0, 0.05);
    EXPECT_NEAR(FindText(bench, "流").height, 8.0, 0.05);
}

}  // namespace
}  // namespace kelvo::report
