// The inflow and outflow graph: its page for a small pond against the approved text, the outlet
// list of one case and of several, and a Qc of 100.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/pages/graphs/inflowoutflowgraph.h"
#include "report/pages/reportpages.h"
#include "tests/report/pagebench.h"
#include "tests/report/pages/graphs/graphpond.h"
#include "tests/report/pages/main/pagefixture.h"

namespace kelvo::report {
namespace {

using testing::FillGraphPond;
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

}  // namespace
}  // namespace kelvo::report
