// The concentration-time reports of the reach methods on the recording canvas: the lines of t1 and
// of t1 + t2 of each method, the reciprocal slope of the Kraven table (and the empty cell of a reach
// without a rising slope), the basin names of the Rziha table, the blocks of a long table side by
// side or on the next page, a table of no reach, and the approved pages.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/progresssink.h"
#include "report/pages/reportpages.h"
#include "report/pages/toc/tocchannel.h"
#include "report/print/pagetable.h"
#include "report/print/printdispatch.h"
#include "tests/report/pagebench.h"
#include "tests/report/pages/toc/tocpagecells.h"

namespace kelvo::report {
namespace {

using toctest::Cell;
using toctest::Cells;
using toctest::Find;
using toctest::FindPart;

using Page = std::function<void(PagePrinter&)>;

struct Reach {
    double length, velocity, drop, slope;
    float time;
    int16_t code;
};

// The model as the tool's calculation leaves it, for `reaches` and t1; t2 and t1 + t2 are set so
// that the totals are those of the reaches.
void Fill(Model& m, int formula, float t1, const std::vector<Reach>& reaches)
{
    SizePageText(m, 53);
    m.TocFormula = static_cast<int16_t>(formula);
    m.TocInflowTime = t1;
    m.TocRowCount = static_cast<int16_t>(reaches.size());
    double length = 0;
    float t2 = 0;
    int i = 0;
    for (const Reach& r : reaches) {
        ++i;
        m.TocSectionLength(i) = r.length;
        m.TocSectionVelocity(i) = r.velocity;
        m.TocSectionDrop(i) = r.drop;
        m.TocSectionSlope(i) = r.slope;
        m.TocSectionTime(i) = r.time;
        m.TocRowCode(i) = r.code;
        length += r.length;
        t2 += r.time;
    }
    m.TocChannelLength = length;
    m.TocFlowTime = t2;
    m.TocResult = t1 + t2;
}

// n reaches of 100 m, 2 m drop, 1.5 m/s, 1.1 min each.
std::vector<Reach> Uniform(int n)
{
    return std::vector<Reach>(static_cast<std::size_t>(n), Reach{100, 1.5, 2, 0.02, 1.1f, 1});
}

// The cells `text` of the reach table: below the first header cell "区間" of their page (the
// formulas above the table hold numbers too).
std::vector<Cell> InTable(const std::vector<Cell>& cells, const std::string& text)
{
    std::vector<Cell> out;
    for (const Cell& c : cells) {
        if (c.trimmed != text) continue;
        for (const Cell& h : cells)
            if (h.page == c.page && h.trimmed == "区間" && h.y < c.y) {
                out.push_back(c);
                break;
            }
    }
    return out;
}

struct Method {
    const char* name;
    int formula;
    Page page;
};
const Method kMethods[] = {{"velocity", 1, PrintTcToryu}, {"kraven", 2, PrintTcKraben}, {"rziha", 3, PrintTcRuciha}};

TEST(TocChannelReport, InflowTimeAndConcentrationTimeLinesOfEachMethod)
{
    struct Case {
        int method;  // index into kMethods
        const char* section1;
        const char* section3;
    };
    const Case cases[] = {
        {0, "1.流入時間 t1=  5.0分", "3.洪水到達時間 t1 + t2= 5.0 + 12.3 = 17.3 = 17 (分)"},
        {1, "1.流入時間 t1= 5.0分", "3.洪水到達時間 t1 + t2 = 5.0 + 12.3 = 17.3 = 17 (分)"},
        {2, "1.流入時間 t1=  5.0(分)", "3.洪水到達時間 t1 + t2= 5.0 + 12.3 = 17.3 = 17 (分)"},
    };
    for (const Case& c : cases) {
        const Method& method = kMethods[c.method];
        SCOPED_TRACE(method.name);
        testing::PageBench bench;
        Model& m = bench.model();
        Fill(m, method.formula, 5.0f, {{300, 1.5, 3, 0.01, 3.3f, 1}, {600, 1.0, 6, 0.01, 9.0f, 2}});
        m.TocFlowTime = 12.3f;  // as the tool sums the rounded times
        m.TocResult = 17.3f;
        method.page(bench.printer());
        const auto cells = Cells(bench);
        const Cell one = FindPart(cells, "1.流入時間");
        const Cell three = FindPart(cells, "3.洪水到達時間");
        EXPECT_EQ(one.text, c.section1);
        EXPECT_EQ(three.text, c.section3);
        EXPECT_EQ(bench.canvas().pageCount(), 1);
        EXPECT_EQ(m.PageCounter, 1);
    }
}

TEST(TocChannelReport, KravenSlopeIsPrintedAsItsReciprocalAndLeftEmptyWithoutARisingSlope)
{
    testing::PageBench bench;
    Model& m = bench.model();
    Fill(m, 2, 5, {{400, 3.0, 5, 0.0125, 2.2f, 0}, {100, 2.1, 0, 0, 0.8f, 0}, {100, 2.1, -1, -0.01, 0.8f, 0}});
    PrintTcKraben(bench.printer());
    const auto cells = Cells(bench);
    const auto reciprocal = Find(cells, "1/  80");
    ASSERT_EQ(reciprocal.size(), 1u);  // not repeated in the rows of slope 0 and -0.01
    int slopeCells = 0;
    for (const Cell& c : cells)
        if (c.trimmed.rfind("1/", 0) == 0) ++slopeCells;
    EXPECT_EQ(slopeCells, 1);
}

TEST(TocChannelReport, RzihaTableNamesTheBasinOfEachCode)
{
    testing::PageBench bench;
    Model& m = bench.model();
    Fill(m, 3, 5, {{1000, 0, 10, 0.01, 13.2f, 1}, {500, 0, 5, 0.01, 1.8f, 2}, {200, 0, 2, 0.01, 0.4f, 0}});
    PrintTcRuciha(bench.printer());
    const auto cells = Cells(bench);
    EXPECT_EQ(Find(cells, "自然流域　").size(), 1u);
    EXPECT_EQ(Find(cells, "都市化流域").size(), 1u);
    EXPECT_EQ(Find(cells, "0.0100").size(), 3u);
    // the third reach has no basin: its time is still printed
    EXPECT_EQ(Find(cells, "0.4").size(), 1u);
}

TEST(TocChannelReport, FiftyReachesFillTheFirstBlockAndContinueBesideOrOnTheNextPage)
{
    struct Case {
        int method;
        bool landscape;
        int firstBlock;      // reaches in the first block
        int secondPage;      // page of the second block (1: beside the first)
    };
    const Case cases[] = {{0, false, 35, 1}, {1, false, 27, 2}, {2, false, 31, 2}, {0, true, 18, 1}};
    for (const Case& c : cases) {
        const Method& method = kMethods[c.method];
        SCOPED_TRACE(std::string(method.name) + (c.landscape ? " landscape" : " portrait"));
        testing::PageBench bench({.landscape = c.landscape});
        Model& m = bench.model();
        Fill(m, method.formula, 5, Uniform(50));
        method.page(bench.printer());
        const auto cells = Cells(bench);
        const auto first = InTable(cells, "1");
        const auto last = InTable(cells, std::to_string(c.firstBlock));
        const auto next = InTable(cells, std::to_string(c.firstBlock + 1));
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(last.size(), 1u);
        ASSERT_EQ(next.size(), 1u);
        EXPECT_EQ(last[0].page, 1);
        EXPECT_NEAR(last[0].x, first[0].x, 0.05);
        EXPECT_EQ(next[0].page, c.secondPage);
        if (c.secondPage == 1) {  // beside the first block, on its first row
            EXPECT_GT(next[0].x, first[0].x + 20);
            EXPECT_NEAR(next[0].y, first[0].y, 0.05);
        }
        // every reach once, and the total row after the last
        for (int i = 1; i <= 50; ++i) EXPECT_EQ(InTable(cells, std::to_string(i)).size(), 1u) << i;
        const auto total = Find(cells, "計");
        ASSERT_EQ(total.size(), 1u);
        EXPECT_EQ(total[0].page, bench.canvas().pageCount());
        // section 3 stands two lines below the first block of the last page, on the page
        const Cell three = FindPart(cells, "3.洪水到達時間");
        EXPECT_EQ(three.page, bench.canvas().pageCount());
        EXPECT_LE(m.PrintLineNo, m.LinesPerPage);
        EXPECT_EQ(m.PageCounter, bench.canvas().pageCount());
    }
}

TEST(TocChannelReport, VelocityMethodPortraitFiftyReachesPutsSection3OnLine47)
{
    testing::PageBench bench;
    Model& m = bench.model();
    Fill(m, 1, 5, Uniform(50));
    PrintTcToryu(bench.printer());
    const auto cells = Cells(bench);
    const Cell one = FindPart(cells, "1.流入時間");  // line 3
    const Cell three = FindPart(cells, "3.洪水到達時間");
    EXPECT_NEAR(three.y - one.y, 5.0 * (47 - 3), 0.05);
    // 15 reaches and the total in the second block
    const auto r36 = InTable(cells, "36");
    const auto total = Find(cells, "計");
    ASSERT_EQ(r36.size(), 1u);
    ASSERT_EQ(total.size(), 1u);
    EXPECT_NEAR(total[0].y - r36[0].y, 5.0 * 15, 0.05);
}

TEST(TocChannelReport, NoReachPrintsTheHeaderAndTheTotalRow)
{
    for (const Method& method : kMethods) {
        SCOPED_TRACE(method.name);
        testing::PageBench bench;
        Model& m = bench.model();
        Fill(m, method.formula, 7.5f, {});
        method.page(bench.printer());
        const auto cells = Cells(bench);
        EXPECT_EQ(Find(cells, "計").size(), 1u);
        EXPECT_TRUE(InTable(cells, "1").empty());
        EXPECT_EQ(FindPart(cells, "3.洪水到達時間").text.find("7.5 + 0.0 = 7.5 = 8 (分)") != std::string::npos, true);
    }
}

TEST(TocChannelReport, PagesMatchTheApprovedTexts)
{
    const std::vector<Reach> reaches = {{300, 1.5, 3, 0.01, 3.3f, 1}, {400, 3.0, 5, 0.0125, 2.2f, 2},
                                        {250, 2.1, 1, 0.004, 2.0f, 1}};
    for (const Method& method : kMethods) {
        SCOPED_TRACE(method.name);
        testing::PageBench bench;
        Fill(bench.model(), method.formula, 5, reaches);
        method.page(bench.printer());
        EXPECT_EQ(bench.approve(std::string("toc_") + method.name), "");
    }
}

TEST(TocChannelReport, DispatcherPrintsThePageOfTheFormula)
{
    const char* titles[] = {"等流流速法による洪水到達時間計算", "クラーヘン公式による洪水到達時間計算",
                            "ルチハ式による洪水到達時間算定表", "土研式による洪水到達時間算定表",
                            "角屋式による洪水到達時間算定表"};
    for (int formula = 1; formula <= 5; ++formula) {
        SCOPED_TRACE(formula);
        testing::PageBench bench;
        Model& m = bench.model();
        Fill(m, formula, 5, Uniform(3));
        m.PrintJobKind = 3;
        NullProgress progress;
        PrintDispatch(bench.printer(), ReportPages(), kDispatchDraw, progress);
        const auto cells = Cells(bench);
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(cells.front().text, titles[formula - 1]);
        EXPECT_EQ(m.PageCounter, 1);
    }
}

}  // namespace
}  // namespace kelvo::report
