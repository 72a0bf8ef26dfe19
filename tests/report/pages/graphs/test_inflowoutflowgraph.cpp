// The inflow and outflow graph: its page for a small pond against the approved text, the outlet
// list of one case and of several, a Qc of 100, the labels and the legend clear of each other and
// of the curves, a two-tank pond's list of both tanks over both hydrograph graphs, and on both flow
// graphs value rows of different widths and a Qc line the inflow runs along.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/vb/cp932.h"
#include "report/pages/graphs/inflowoutflowgraph.h"
#include "report/pages/graphs/rainlevelflowgraph.h"
#include "report/pages/reportpages.h"
#include "report/print/graphaxes.h"
#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/pagebench.h"
#include "tests/report/pages/graphs/graphpond.h"
#include "tests/report/pages/main/pagefixture.h"
#include "tests/report/textlayout.h"

namespace kelvo::report {
namespace {

using testing::FillGraphPond;
using testing::FillTwoCaseGraphPond;
using testing::FillTwoTankGraphPond;
using testing::FindText;
using testing::PageBench;
using testing::TextsOf;

std::vector<testing::PageText> TextsStarting(const PageBench& bench, const std::string& start)
{
    std::vector<testing::PageText> out;
    for (const auto& t : TextsOf(bench))
        if (t.text.rfind(start, 0) == 0) out.push_back(t);
    return out;
}

TEST(PrintInflowOutflowGraph, IsTheProgramsPageForItemTen)
{
    EXPECT_TRUE(static_cast<bool>(ReportPages().PrintInflowOutflowGraph));
    EXPECT_TRUE(AvailableMainItems(ReportPages())[9]);
}

TEST(PrintInflowOutflowGraph, SmallPondPage)
{
    PageBench bench;
    Model& m = bench.model();
    FillGraphPond(m);
    PrintInflowOutflowGraph(bench.printer());
    EXPECT_EQ(bench.canvas().pageCount(), 1) << "the report's last page";
    EXPECT_EQ(m.SectionIndex, 0) << "the page number recorded the section";
    EXPECT_FALSE(FindText(bench, "Qimax=1.500(m").text.empty());
    EXPECT_FALSE(FindText(bench, "Qomax=0.750(m").text.empty());
    EXPECT_FALSE(FindText(bench, "Qc=1.000(m").text.empty());
    EXPECT_EQ(bench.approve("inflowoutflowgraph"), "");
}

// One case of a rectangular orifice, a circular one and a rectangular weir: three lines, the
// third without a description, each with its verdict after it.
TEST(PrintInflowOutflowGraph, OutletListOfOneCase)
{
    PageBench bench;
    Model& m = bench.model();
    FillGraphPond(m);
    m.OutletFacilityCount(1, 1) = 3;
    m.OrificeCaseMode = kPrintHydroFileCase;
    const int16_t kinds[] = {kOutletRectOrifice, kOutletCircOrifice, kOutletRectWeir};
    for (int f = 1; f <= 3; ++f) m.OutletRtShape(1, 1, f, 1) = kinds[f - 1];
    m.OutletRtBL(1, 1, 1, 1) = 0.3f;
    m.OutletRtDL(1, 1, 1, 1) = 0.25f;
    m.CircularOrificeCalc = 2;
    m.OutletRtBL(1, 1, 2, 1) = 0.3f;
    m.SectionQOverMark(1, 1, 1) = "Over";
    PrintInflowOutflowGraph(bench.printer());
    const float right = m.PrintLeftMm + 12 + 150, y0 = m.PrintTopMm + 15;
    const testing::PageText first = FindText(bench, "(1段)□0.300×0.250");
    EXPECT_NEAR(first.x, right - 50, 0.01);
    EXPECT_NEAR(first.bottom, y0 - 17, 0.05);
    EXPECT_FALSE(FindText(bench, "(2段)φ0.300").text.empty());
    const auto verdicts = TextsStarting(bench, "(NO)");
    ASSERT_EQ(verdicts.size(), 3u) << "one verdict a line, NO for the case over its Qc";
    EXPECT_NEAR(verdicts[2].x, right - 50, 0.01) << "the weir's line holds its verdict alone";
    EXPECT_NEAR(verdicts[2].bottom, y0 - 11, 0.05);
}

TEST(PrintInflowOutflowGraph, EveryCaseListsItsFirstFacilityAndItsPeak)
{
    PageBench bench;
    Model& m = bench.model();
    FillGraphPond(m);
    m.SectionCaseCount(1, 1) = 3;
    m.OrificeCaseMode = kPrintEveryCase;
    m.CaseStepCount.growLast(3);
    for (auto* t : {&m.CaseQoMax, &m.CaseHMax}) t->growLast(3);
    for (int c = 1; c <= 3; ++c) {
        m.CaseSelect(1, 1, c) = kYesCode;
        m.CaseStepCount(1, 1, c) = 30;
        m.OutletRtShape(1, 1, 1, c) = kOutletRectOrifice;
        m.OutletRtBL(1, 1, 1, c) = 0.1f * static_cast<float>(c);
        m.OutletRtDL(1, 1, 1, c) = 0.1f;
        m.CaseQoMax(1, 1, c) = 0.5 + 0.1 * c;
    }
    PrintInflowOutflowGraph(bench.printer());
    for (int c = 1; c <= 3; ++c) {
        const std::string n = std::to_string(c);
        EXPECT_FALSE(FindText(bench, "Case(" + n + ")(1段)□0." + n + "00×0.100").text.empty()) << c;
        EXPECT_FALSE(FindText(bench, "Qomax(" + n + ")=0." + std::to_string(5 + c) + "00").text.empty()) << c;
    }
    EXPECT_EQ(TextsStarting(bench, "(OK)").size(), 3u);
}

// The graph's labels and legend rows crossed by a drawn line or curve of its page.
std::vector<std::string> LabelsCrossedByLines(const PageDocument& doc)
{
    return testing::LabelsCrossedByLines(doc, {"Qc=", "Qimax", "Qomax", "Qosin", "Qohor", "(流入量)", "(流出量)", "(浸透量)"});
}

// Two cases, so that two Qomax rows stand under the Qimax row and the legend has two outflow rows;
// with and without infiltrating outlets (their Qosin and Qohor values on the Qomax rows, a legend row
// more, the first case over its Qc); the Qc line laid on each label row's and legend row's foot and
// through its middle, in both orientations, with flat curves and with two inflow spikes whose ink
// runs through the labels' own places and through the legend's.
TEST(PrintInflowOutflowGraph, LabelsAndLegendClearOfEachOtherAndOfTheCurves)
{
    const auto fill = [](Model& m, bool inked, bool infiltration) {
        FillTwoCaseGraphPond(m, 0.6, 0.2, 10.8, 0.1);
        if (infiltration) {
            m.OutletMix(1, 1) = kMixSomeInfiltrate;
            m.PrintLoopLimit = 5;
            for (auto* t : {&m.CaseQsMax, &m.CaseQohorMax}) t->growLast(2);
            for (int c = 1; c <= 2; ++c) {
                m.CaseQsMax(1, 1, c) = 0.05 * c;
                m.CaseQohorMax(1, 1, c) = 0.5 * c;
            }
            m.SectionQOverMark(1, 1, 1) = "Over";
            // the infiltration curve: 0.05 m3/s a case
            const int f = m.OutletFacilityCount(1, 1);
            m.RoutingResultTable.redimPreserve(2);
            for (int c = 1; c <= 2; ++c)
                for (int k = 1; k <= 30; ++k) m.RoutingResultTable(f + 4, k, c) = 0.05 * c;
        }
        if (!inked) return;
        m.PondInflowSeries.growLast(30);
        for (int k = 1; k <= 30; ++k) m.PondInflowSeries(1, 1, k) = k == 4 || k == 12 ? 1.5 : 0.1;
    };
    for (const bool infiltration : {false, true})
        for (const bool landscape : {false, true})
            for (const bool inked : {false, true}) {
                // the panel's foot and its scale, from the dotted Qc line of the fixture's Qc of 1
                float top = 0, bottom = 0, qcAtOne = 0;
                {
                    PageBench bench({.landscape = landscape});
                    fill(bench.model(), inked, infiltration);
                    PrintInflowOutflowGraph(bench.printer());
                    top = bench.model().PrintTopMm + 15;
                    bottom = top + (landscape ? 120 : 90);
                    for (const auto& s : testing::ShapesOf(bench))
                        if (s.penStyle == PenStyle::Dot) qcAtOne = static_cast<float>(s.coords[1] / 56.7);
                }
                ASSERT_GT(qcAtOne, top);
                const float mmPerFlow = bottom - qcAtOne;
                // the Qimax row, the legend rows and the two Qomax rows, under the panel's top
                for (const float row : {1.5f, 4.0f, 4.5f, 7.5f, 10.5f, 20.0f, 23.0f})
                    for (const float drop : {0.0f, 1.5f}) {
                        PageBench bench({.landscape = landscape});
                        Model& m = bench.model();
                        fill(m, inked, infiltration);
                        const float y = top + row - drop;
                        m.AllowableQc(1, 1) = (bottom - y) / mmPerFlow;
                        PrintInflowOutflowGraph(bench.printer());
                        const std::string what = std::string(landscape ? "landscape" : "portrait") +
                                                 (infiltration ? ", infiltrating" : "") + (inked ? ", inked" : ", flat") +
                                                 ", Qc line " + std::to_string(row - drop) + " mm under the panel's top";
                        ASSERT_FALSE(FindText(bench, "Qc=").text.empty()) << what;
                        ASSERT_FALSE(FindText(bench, "Qomax(2)=").text.empty()) << what;
                        ASSERT_FALSE(FindText(bench, "(流出量)Qo(2)").text.empty()) << what;
                        if (infiltration) {
                            ASSERT_FALSE(FindText(bench, "Qosin(2)=").text.empty()) << what;
                            ASSERT_FALSE(FindText(bench, "(浸透量)Qosin").text.empty()) << what;
                        }
                        for (const std::string& f : testing::textlayout::Faults(bench.canvas().document(), 0, 0))
                            ADD_FAILURE() << what << ": " << f;
                        for (const std::string& f : LabelsCrossedByLines(bench.canvas().document()))
                            ADD_FAILURE() << what << ": " << f;
                    }
            }
}

// The flow caption over the flow axis's top, from the printable area's left edge and as high as
// the graph's other small texts (the margin left of the axis holds the axis's labels alone); a
// two-tank pond's names its inflow tank.
TEST(PrintInflowOutflowGraph, FlowCaptionOverTheAxisInsideThePrintableArea)
{
    struct Case {
        bool twoTank;
        const char* caption;
    } cases[] = {{false, "流量(m"}, {true, "流入槽の流量(m"}};
    for (const Case& c : cases)
        for (const bool landscape : {false, true}) {
            PageBench bench({.landscape = landscape});
            Model& m = bench.model();
            c.twoTank ? FillTwoTankGraphPond(m) : FillGraphPond(m);
            PrintInflowOutflowGraph(bench.printer());
            const testing::PageText t = FindText(bench, c.caption);
            const std::string what = std::string(c.caption) + (landscape ? " landscape" : " portrait");
            ASSERT_FALSE(t.text.empty()) << what;
            EXPECT_NEAR(t.x, m.PrintLeftMm, 0.01) << what;
            EXPECT_NEAR(t.bottom, m.PrintTopMm + 15 - report::kAxisUnitAboveMm, 0.05) << what << ": over the panel's top";
            EXPECT_NEAR(t.height, 3.0, 1e-3) << what;
            for (const auto& other : TextsOf(bench))
                EXPECT_TRUE(other.text != "流" && other.text != "量") << what << ": no caption down the left";
        }
}

TEST(PrintInflowOutflowGraph, QcOfOneHundredDrawsNeitherLineNorWarning)
{
    PageBench bench;
    Model& m = bench.model();
    FillGraphPond(m);
    m.AllowableQc(1, 1) = 100.0f;
    m.PeakInflow(1, 1) = 150;
    m.CaseQoMax(1, 1, 1) = 120;
    PrintInflowOutflowGraph(bench.printer());
    EXPECT_TRUE(FindText(bench, "Qc=").text.empty());
    EXPECT_TRUE(FindText(bench, "放流量Over").text.empty());
    for (const auto& s : testing::ShapesOf(bench)) EXPECT_NE(s.penStyle, PenStyle::Dot) << "no dotted Qc line";
}

// Two cases over Qc: their warnings stand at the panel's top right where that is clear, else where
// the placer finds room, never crossed by the Qc line (laid at heights 0.02 m3/s apart up to the
// axis's top, through the warnings' own rows among them) or by the curves.
TEST(PrintInflowOutflowGraph, WarningsKeepClearOfTheQcLine)
{
    for (int k = 0; k <= 25; ++k) {
        PageBench bench;
        Model& m = bench.model();
        FillTwoCaseGraphPond(m, 0.6, 0.2, 10.8, 0.1);
        m.AllowableQc(1, 1) = static_cast<float>(1.0 + 0.02 * k);
        for (int c = 1; c <= 2; ++c) m.CaseQoMax(1, 1, c) = 2.0 + 0.1 * c;  // both over Qc
        PrintInflowOutflowGraph(bench.printer());
        const std::string what = "Qc " + std::to_string(m.AllowableQc(1, 1));
        ASSERT_FALSE(FindText(bench, "Case(2)放流量Over").text.empty()) << what;
        for (const char* check : {"crossed", "overlap"})
            for (const std::string& f : testing::layoutcheck::RunCheck(check, bench.canvas().document()))
                ADD_FAILURE() << what << ": " << check << ": " << f;
    }
}

// Both graphs of the value rows and the Qc line: the rows of two cases whose peak outflows differ
// in width (8.478 and 10.478 m3/s) stand so that the raised "3" of the lower row clears the letters
// of the row above it (its own value block, and the horizontal outflows' column); the Qc label over
// a line the inflow curve runs along just above (across the whole panel, with no room under the
// line) stands a row further off instead of being crossed by the curve.
TEST(HydrographGraphs, ValueRowsOfDifferentWidthsAndAQcLineTheCurveRunsAlong)
{
    const auto inflowOutflow = [](PagePrinter& pp) { PrintInflowOutflowGraph(pp); };
    const auto rainLevelFlow = [](PagePrinter& pp) { PrintRainLevelFlowGraph(pp, 0); };
    struct Graph {
        const char* name;
        void (*print)(PagePrinter&);
    } graphs[] = {{"inflow-outflow", +inflowOutflow}, {"rain-level-flow", +rainLevelFlow}};
    for (const Graph& g : graphs) {
        for (const bool landscape : {false, true}) {
            const std::string what = std::string(g.name) + (landscape ? " landscape" : " portrait");
            {
                PageBench bench({.landscape = landscape});
                Model& m = bench.model();
                FillTwoCaseGraphPond(m, 6.478, 2.0, 10.8, 0.1);
                m.PeakInflow(1, 1) = 12;
                m.PeakOutflow = 10.478;
                m.AllowableQc(1, 1) = 4.0f;
                m.OutletMix(1, 1) = kMixSomeInfiltrate;
                m.PrintLoopLimit = 5;
                for (auto* t : {&m.CaseQsMax, &m.CaseQohorMax}) t->growLast(2);
                for (int c = 1; c <= 2; ++c) {
                    m.CaseQsMax(1, 1, c) = 0.5;
                    m.CaseQohorMax(1, 1, c) = m.CaseQoMax(1, 1, c);
                }
                g.print(bench.printer());
                ASSERT_FALSE(FindText(bench, "Qomax(2)=10.478").text.empty()) << what;
                ASSERT_FALSE(FindText(bench, "Qohor(2)=10.478").text.empty()) << what;
                for (const std::string& f : testing::layoutcheck::RunCheck("overlap", bench.canvas().document()))
                    ADD_FAILURE() << what << ", rows of different widths: " << f;
            }
            // the flow scale from the dotted Qc line at 1 and at 0.5 m3/s
            const auto qcLine = [&](float qc, double inflow) {
                PageBench bench({.landscape = landscape});
                Model& m = bench.model();
                FillGraphPond(m);
                m.PondEmptyTimeMax(1, 1) = 120;  // a time axis of 2 hours, which the 30 steps of 5 minutes span
                m.AllowableQc(1, 1) = qc;
                if (inflow > 0)
                    for (int k = 1; k <= 30; ++k) m.PondInflowSeries(1, 1, k) = inflow;
                g.print(bench.printer());
                float y = 0;
                for (const auto& sh : testing::ShapesOf(bench))
                    if (sh.penStyle == PenStyle::Dot) y = static_cast<float>(sh.coords[1] / 56.7);
                return std::pair{y, bench.canvas().document()};
            };
            const float atOne = qcLine(1.0f, 0).first, atHalf = qcLine(0.5f, 0).first;
            const float mmPerFlow = (atHalf - atOne) / 0.5f, foot = atOne + mmPerFlow;
            ASSERT_GT(mmPerFlow, 0) << what;
            // the line 1 mm over the panel's foot, the inflow 1.5 mm over the line at every step
            const float qc = 1.0f / mmPerFlow;
            const auto [lineY, doc] = qcLine(qc, qc + 1.5 / mmPerFlow);
            for (const std::string& f : testing::layoutcheck::RunCheck("crossed", doc))
                ADD_FAILURE() << what << ", Qc line under the inflow: " << f;
            bool found = false;
            for (const auto& op : doc.pages.at(0))
                if (const auto* t = std::get_if<TextOp>(&op); t && t->text.rfind("Qc=", 0) == 0) {
                    found = true;
                    const float labelFoot = static_cast<float>((t->y + t->font.pt * 20) / 56.7);
                    EXPECT_LT(labelFoot, lineY) << what << ": over its line, inside the panel";
                    EXPECT_GT(labelFoot, lineY - 3 * 3.6f) << what << ": a row or two over its line, not far off";
                }
            EXPECT_TRUE(found) << what;
            EXPECT_NEAR(lineY, foot - 1, 0.05) << what;
        }
    }
}

// The outlet list over both hydrograph graphs of a two-tank pond names the facilities of both tanks:
// "流入槽:" before the inflow tank's orifice and overflow weir, "調節池:" before the regulating
// pond's flap gate, the names left of the list's column and clear of the title, a verdict after
// each orifice.
TEST(GraphOutletList, TwoTankPondNamesBothTanks)
{
    struct Case {
        const char* what;
        void (*print)(PagePrinter&);
        float columnLeftOfRight;  // the list's column, left of the flow panel's right edge
    };
    const Case cases[] = {
        {"inflow-outflow graph", [](PagePrinter& pp) { PrintInflowOutflowGraph(pp); }, 50},
        {"rain-level-flow graph", [](PagePrinter& pp) { PrintRainLevelFlowGraph(pp, 0); }, 40},
    };
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        FillTwoTankGraphPond(m);
        m.OrificeCaseMode = kPrintHydroFileCase;
        m.HydroFileCase(1, 1) = 1;
        c.print(bench.printer());
        const float column = m.PrintLeftMm + 12 + 150 - c.columnLeftOfRight, first = m.PrintTopMm + 15 - 17;
        struct Expected {
            const char* lead;
            const char* text;
        } expected[] = {{"流入槽:", "(1段)□0.300×0.300"}, {"", "(2段)越流堰"}, {"調節池:", "(1段)□0.300×0.300"}};
        const auto texts = TextsOf(bench);
        for (int line = 0; line < 3; ++line) {
            const float bottom = first + 3 * static_cast<float>(line);
            std::vector<testing::PageText> onLine;
            for (const auto& t : texts)
                if (std::abs(t.bottom - bottom) < 0.05 && t.x > column - 15) onLine.push_back(t);
            const Expected& e = expected[line];
            const std::string at = std::string(c.what) + " line " + std::to_string(line + 1);
            ASSERT_GE(onLine.size(), 1u) << at;
            std::size_t i = 0;
            if (*e.lead) {
                EXPECT_EQ(onLine[i].text, e.lead) << at;
                EXPECT_NEAR(onLine[i].x, column - 1.5 * AnsiLenB(e.lead), 0.01) << at;
                const testing::PageText title = FindText(bench, "洪水調節計算結果");
                const double titleEnd = title.x + AnsiLenB(title.text) * title.height / 2;
                EXPECT_GT(onLine[i].x, titleEnd) << "clear of the title: " << at;
                ++i;
            }
            ASSERT_LT(i, onLine.size()) << at;
            EXPECT_EQ(onLine[i].text, e.text) << at;
            EXPECT_NEAR(onLine[i].x, column, 0.01) << at;
            const bool orifice = line != 1;
            EXPECT_EQ(onLine.size(), i + (orifice ? 2 : 1)) << "a verdict after each orifice alone: " << at;
            if (orifice && onLine.size() == i + 2) {
                EXPECT_EQ(onLine[i + 1].text, "(OK)") << at;
            }
        }
        EXPECT_EQ(TextsStarting(bench, "(OK)").size(), 2u) << c.what;
    }
}

// Two cases on one hydrograph graph: each case's outflow curve in its own pen, a legend row for
// each in that pen ("(流出量)Qo(1)", "(流出量)Qo(2)") and its Qomax label in its colour; on the
// rain-level-flow graph each case's level curve likewise ("(水位)H(1)", "(水位)H(2)", "Hmax(c)=");
// on both graphs, portrait and landscape, colour and black-and-white pens (where the line tells
// them apart), direct and table routing. One case drawn keeps the one row "(流出量)Qo" and no level
// rows.
TEST(HydrographGraphs, EachCaseDrawsItsOutflowInItsOwnPen)
{
    struct Pen {
        Rgb colour;
        PenStyle style;
        bool operator==(const Pen&) const = default;
    };
    struct Graph {
        const char* what;
        void (*print)(PagePrinter&);
        bool level;  // the graph has a level panel
    };
    const Graph graphs[] = {
        {"inflow-outflow graph", [](PagePrinter& pp) { PrintInflowOutflowGraph(pp); }, false},
        {"rain-level-flow graph", [](PagePrinter& pp) { PrintRainLevelFlowGraph(pp, 0); }, true},
    };
    struct Series {
        std::string legend;  // the legend row's name, "(c)" after it for case c
        std::string label;   // the peak label's, "(c)=" after it
        bool level;          // a curve of the level panel
    };
    const Series series[] = {{"(流出量)Qo", "Qomax", false}, {"(水位)H", "Hmax", true}};
    for (const Graph& g : graphs)
        for (const bool landscape : {false, true})
            for (const bool colour : {true, false})
                for (const int16_t routing : {kRoutingDirect, kRoutingTable}) {
                    const std::string page = std::string(g.what) + (landscape ? " landscape" : " portrait") +
                                             (colour ? " colour" : " black") + (routing == kRoutingTable ? " table" : " direct");
                    PageBench bench({.landscape = landscape, .colour = colour});
                    Model& m = bench.model();
                    FillTwoCaseGraphPond(m, 0.5, 0.1, 10.5, 0.1);
                    m.RoutingOption = routing;
                    g.print(bench.printer());
                    std::vector<Pen> curves;
                    const ShapeOp* before = nullptr;
                    std::vector<std::string> texts;
                    struct Drawn {
                        Pen legend{};
                        Rgb legendColour{}, labelColour{};
                        bool labelled = false;
                    };
                    std::vector<std::vector<Drawn>> drawn(std::size(series), std::vector<Drawn>(3));
                    for (const auto& pageOps : bench.canvas().document().pages) {
                        for (const auto& op : pageOps) {
                            if (const auto* s = std::get_if<ShapeOp>(&op)) {
                                if (s->kind == ShapeOp::Polyline) curves.push_back({s->pen, s->penStyle});
                                before = s;
                                continue;
                            }
                            const auto& t = std::get<TextOp>(op);
                            texts.push_back(t.text);
                            for (std::size_t i = 0; i < std::size(series); ++i)
                                for (int c = 1; c <= 2; ++c) {
                                    const std::string n = "(" + std::to_string(c) + ")";
                                    Drawn& d = drawn[i][c];
                                    if (t.text == series[i].legend + n && before) {
                                        d.legend = {before->pen, before->penStyle};
                                        d.legendColour = t.colour;
                                    }
                                    if (t.text.rfind(series[i].label + n + "=", 0) == 0) {
                                        d.labelColour = t.colour;
                                        d.labelled = true;
                                    }
                                }
                        }
                    }
                    for (std::size_t i = 0; i < std::size(series); ++i) {
                        const Series& se = series[i];
                        if (se.level && !g.level) continue;
                        const std::string at = page + " " + se.legend;
                        EXPECT_EQ(std::count(texts.begin(), texts.end(), se.legend), 0) << at << ": a row without its case";
                        const std::vector<Drawn>& d = drawn[i];
                        EXPECT_NE(d[1].legend, d[2].legend) << at;
                        if (colour) {
                            EXPECT_NE(d[1].legend.colour, d[2].legend.colour) << at;
                        } else {
                            EXPECT_NE(d[1].legend.style, d[2].legend.style) << at;
                        }
                        for (int c = 1; c <= 2; ++c) {
                            EXPECT_TRUE(d[c].labelled) << at << " case " << c;
                            EXPECT_EQ(d[c].legendColour, d[c].legend.colour) << at << " case " << c;
                            EXPECT_EQ(d[c].labelColour, d[c].legend.colour) << at << " case " << c;
                            EXPECT_NE(std::find(curves.begin(), curves.end(), d[c].legend), curves.end())
                                << at << ": no curve in the pen of case " << c;
                        }
                    }
                    // the same page with one case: the outflow's one row as before, no level rows
                    PageBench one({.landscape = landscape, .colour = colour});
                    FillGraphPond(one.model());
                    g.print(one.printer());
                    EXPECT_FALSE(FindText(one, "(流出量)Qo").text.empty()) << page;
                    EXPECT_TRUE(FindText(one, "(流出量)Qo(").text.empty()) << page;
                    EXPECT_TRUE(FindText(one, "(水位)H").text.empty()) << page;
                }
}

}  // namespace
}  // namespace kelvo::report
