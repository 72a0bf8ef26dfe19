// The data-table pages of the probability-rainfall report: the annual-maximum tables in groups of
// five durations and in blocks that fill the page, and the plotting-position table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "report/pages/probrain/ritdatatables.h"
#include "tests/report/pagebench.h"
#include "tests/report/pagetexts.h"
#include "tests/tools/probrain/ritrecord_fixture.h"

namespace kelvo::report {
namespace {

using testing::PageBench;
using testing::PageBenchSetup;

// The sample record widened to `durations` durations (10 min to 12 h) and `years` years, the
// twenty sample maxima repeated.
void PutRecord(Model& m, int durations, int years)
{
    fixture::PutRitRecord(m);
    constexpr int16_t kMinutes[] = {10, 30, 60, 120, 180, 360, 720};
    m.RitDurationCount = static_cast<int16_t>(durations);
    m.RitYearCount = static_cast<int16_t>(years);
    for (int d = 1; d <= durations; ++d) {
        m.RitDurations(d) = kMinutes[d - 1];
        for (int j = 1; j <= years; ++j) {
            m.RitRain(d, j) = fixture::kRitSample[static_cast<std::size_t>((j - 1) % 20)] * static_cast<float>(d) / 4;
            m.RitDates(d, j) = "S" + std::to_string(j % 100) + ".07.01";
        }
    }
    m.PrintJobKind = 9;
    m.HeadingNumber = 1;
    m.LastPrintItem = 9;
}

bool IsRowNumber(const std::string& s)
{
    return s.size() == 3 && s.find_first_not_of(' ') != std::string::npos &&
           std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
}

// The data rows of every block, page after page: the row numbers of a block share one x.
std::vector<std::vector<int>> BlockRows(PageBench& bench)
{
    std::vector<std::vector<int>> pages;
    for (const auto& page : bench.canvas().document().pages) {
        std::map<double, int> rowsAtX;
        for (const auto& op : page)
            if (const auto* t = std::get_if<TextOp>(&op); t && IsRowNumber(t->text)) ++rowsAtX[t->x];
        std::vector<int> blocks;
        for (const auto& [x, n] : rowsAtX) blocks.push_back(n);
        pages.push_back(blocks);
    }
    return pages;
}

// Whether every rule and frame of the document lies inside the printable area.
bool RulesInsidePrintableArea(PageBench& bench)
{
    const Model& m = bench.model();
    const double left = MmToTwips(m.PrintLeftMm), right = MmToTwips(m.PrintRightMm);
    const double top = MmToTwips(m.PrintTopMm), bottom = MmToTwips(m.PrintBottomMm);
    for (const auto& page : bench.canvas().document().pages)
        for (const auto& op : page)
            if (const auto* s = std::get_if<ShapeOp>(&op))
                for (std::size_t i = 0; i + 1 < s->coords.size(); i += 2)
                    if (s->coords[i] < left || s->coords[i] > right || s->coords[i + 1] < top ||
                        s->coords[i + 1] > bottom)
                        return false;
    return true;
}

std::vector<std::string> PageTexts(PageBench& bench, std::size_t page)
{
    std::vector<std::string> out;
    for (const auto& op : bench.canvas().document().pages.at(page))
        if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(t->text);
    return out;
}

TEST(RitDataTables, TextHeightFollowsDurationsAndPaper)
{
    EXPECT_FLOAT_EQ(AnnualMaxTableHeightMm(3, false), 4.0f);
    EXPECT_FLOAT_EQ(AnnualMaxTableHeightMm(4, false), 3.3f);
    EXPECT_FLOAT_EQ(AnnualMaxTableHeightMm(5, false), 2.8f);
    EXPECT_FLOAT_EQ(AnnualMaxTableHeightMm(30, false), 2.8f);
    EXPECT_FLOAT_EQ(AnnualMaxTableHeightMm(30, true), 4.0f);
}

// The page holds Int(48 × 4 / height) rows at the table's pitch: on the title page a block has that
// less the title line and five lines of headings and margin, on the following pages one more.
TEST(RitDataTables, BlocksFillThePageCapacityOfTheTextHeight)
{
    struct Case {
        int durations;
        bool landscape;
        int capacity;
    };
    for (const Case c : {Case{3, false, 48}, Case{4, false, 58}, Case{5, false, 68}, Case{5, true, 31}}) {
        SCOPED_TRACE(c.durations);
        PageBench bench(PageBenchSetup{.landscape = c.landscape});
        PutRecord(bench.model(), c.durations, 200);
        PrintAnnualMaxRaw(bench.printer());
        const auto pages = BlockRows(bench);
        ASSERT_GE(pages.size(), 2u);
        EXPECT_EQ(pages[0].front(), c.capacity - 6);
        EXPECT_EQ(pages[1].front(), c.capacity - 5);
        // every year once, no page without a block but the new page after the item
        int total = 0;
        for (std::size_t p = 0; p + 1 < pages.size(); ++p) {
            for (int n : pages[p]) total += n;
            EXPECT_FALSE(pages[p].empty());
        }
        EXPECT_TRUE(pages.back().empty());
        EXPECT_EQ(total, 200);
        EXPECT_TRUE(RulesInsidePrintableArea(bench));
    }
}

TEST(RitDataTables, SevenDurationsPrintTwoGroupsEachOnItsOwnPage)
{
    PageBench bench;
    PutRecord(bench.model(), 7, 20);
    bench.model().LastPrintItem = 2;  // the last item: no empty page after it
    PrintAnnualMaxRaw(bench.printer());
    ASSERT_EQ(bench.canvas().document().pages.size(), 2u);
    const auto first = PageTexts(bench, 0), second = PageTexts(bench, 1);
    EXPECT_TRUE(testing::pagetexts::Has(first, "1.年最大単位時間雨量の生データ一覧表"));
    for (const char* heading : {"  10 分", "  30 分", "  60 分", " 120 分", " 180 分"})
        EXPECT_TRUE(testing::pagetexts::Has(first, heading)) << heading;
    EXPECT_FALSE(testing::pagetexts::Has(first, " 360 分"));
    // the second group: "継続時間" and two durations, each over its date and rainfall columns
    EXPECT_TRUE(testing::pagetexts::Has(second, "継続時間"));
    EXPECT_TRUE(testing::pagetexts::Has(second, " 360 分"));
    EXPECT_TRUE(testing::pagetexts::Has(second, " 720 分"));
    EXPECT_FALSE(testing::pagetexts::Has(second, " 180 分"));
    EXPECT_EQ(std::count(second.begin(), second.end(), "  雨  量   "), 2);
    EXPECT_EQ(BlockRows(bench)[1], std::vector<int>{20});
}

TEST(RitDataTables, NotTheLastItemEndsWithANewPage)
{
    PageBench bench;
    PutRecord(bench.model(), 2, 20);
    PrintAnnualMaxRaw(bench.printer());
    const auto& pages = bench.canvas().document().pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(pages[1].empty());
}

// The raw table keeps the order of entry; the sorted one starts with the largest maximum and its date.
TEST(RitDataTables, SortedTableStartsWithTheLargestMaximum)
{
    struct Case {
        bool sorted;
        const char* title;
        const char* firstRain;
        const char* firstDate;
    };
    for (const Case c : {Case{false, "1.年最大単位時間雨量の生データ一覧表", "  28.000", "  S1.07.01"},
                         Case{true, "1.年最大単位時間雨量のソートデータ一覧表", "  44.125", "S17.07.01 "}}) {
        PageBench bench;
        PutRecord(bench.model(), 1, 20);
        c.sorted ? PrintAnnualMaxSorted(bench.printer()) : PrintAnnualMaxRaw(bench.printer());
        const auto texts = PageTexts(bench, 0);
        EXPECT_TRUE(testing::pagetexts::Has(texts, c.title));
        const auto year1 = std::find(texts.begin(), texts.end(), "  1");
        ASSERT_GE(texts.end() - year1, 3);
        EXPECT_EQ(year1[1], c.firstDate);
        EXPECT_EQ(year1[2], c.firstRain);
    }
}

TEST(RitDataTables, PlottingTableOfOneYear)
{
    PageBench bench;
    PutRecord(bench.model(), 2, 1);
    bench.model().HeadingNumber = 3;
    bench.model().LastPrintItem = 4;
    PrintPlottingPositionTable(bench.printer());
    ASSERT_EQ(bench.canvas().document().pages.size(), 1u);
    const auto texts = PageTexts(bench, 0);
    EXPECT_TRUE(testing::pagetexts::Has(texts, "3.トーマス、ヘイズンの超過確率表"));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), " 0.50000"), 2);
    EXPECT_EQ(BlockRows(bench), std::vector<std::vector<int>>{{1}});
}

TEST(RitDataTables, PlottingTableRunsInBlocksOfTheTextLines)
{
    PageBench bench;
    PutRecord(bench.model(), 2, 200);
    PrintPlottingPositionTable(bench.printer());
    const auto pages = BlockRows(bench);
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(pages[0].front(), 48 - 6);
    EXPECT_EQ(pages[1].front(), 48 - 5);
    const auto last = PageTexts(bench, pages.size() - 2);
    EXPECT_TRUE(testing::pagetexts::Has(last, "200"));
    EXPECT_TRUE(testing::pagetexts::Has(last, " 0.99750"));  // Hazen 399 / 400
    EXPECT_TRUE(RulesInsidePrintableArea(bench));
}

}  // namespace
}  // namespace kelvo::report
