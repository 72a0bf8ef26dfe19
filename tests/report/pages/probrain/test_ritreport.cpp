// The whole probability-rainfall report as the print frame draws it: the registered pages through
// the report's dispatcher, item by item. Whatever items are chosen, no page stays empty and the
// report does not end with an empty page; the probable-rainfall tables and their exceedance charts
// follow each other band by band, and the charts print without the tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "core/calc/ritfit.h"
#include "core/seams/progresssink.h"
#include "report/pages/reportpages.h"
#include "report/print/printdispatch.h"
#include "tests/report/pagebench.h"
#include "tests/tools/probrain/ritrecord_fixture.h"

namespace kelvo::report {
namespace {

constexpr int kTables = 5, kCharts = 6;

// The texts of each page of the drawn document, page by page.
std::vector<std::vector<std::string>> PageTexts(testing::PageBench& bench)
{
    std::vector<std::vector<std::string>> pages;
    for (int page = 1; page <= bench.canvas().pageCount(); ++page) {
        std::vector<std::string> texts;
        const std::string dump = bench.canvas().dump(page);
        std::size_t at = 0;
        while (at < dump.size()) {
            const std::size_t end = dump.find('\n', at);
            const std::string line = dump.substr(at, end == std::string::npos ? std::string::npos : end - at);
            at = end == std::string::npos ? dump.size() : end + 1;
            if (line.rfind("T ", 0) != 0) continue;
            const std::size_t q1 = line.find('"'), q2 = line.rfind('"');
            if (q1 != std::string::npos && q2 > q1) texts.push_back(line.substr(q1 + 1, q2 - q1 - 1));
        }
        pages.push_back(texts);
    }
    return pages;
}

// Whether `text` is a page number as the bench's pages print it ("-n-").
bool PageNumber(const std::string& text)
{
    int n = 0;
    char tail = 0;
    return std::sscanf(text.c_str(), " -%d%c", &n, &tail) == 2 && tail == '-';
}

// The report of the fixture's record (four durations, or one), every method with the Kimijima
// formula, every return period ticked, the items `items` chosen, drawn through the dispatcher.
struct Report {
    Report(const std::set<int>& items, int durations = 4, bool landscape = false)
        : bench(testing::PageBenchSetup{.landscape = landscape})
    {
        Model& m = bench.model();
        fixture::PutRitRecord(m, durations, kRitFormulaKimijima, kRitMethodAll);
        m.PrintJobKind = kPrintJobRit;
        m.CoverDateFlag = 2;
        for (int k = 1; k <= kProbRainPrintPeriods; ++k) m.ProbRainPrintPeriods(k) = 1;
        for (int i = 1; i <= kProbRainPrintItems; ++i) m.ProbRainPrintItems(i) = items.count(i) ? kYesCode : 2;
        NullProgress progress;
        PrintDispatch(bench.printer(), ReportPages(), kDispatchDraw, progress);
        pages = PageTexts(bench);
    }
    // The pages that hold nothing but their page number, 1-based.
    std::vector<int> emptyPages() const
    {
        std::vector<int> empty;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            bool content = false;
            for (const std::string& t : pages[p]) content = content || !PageNumber(t);
            if (!content) empty.push_back(static_cast<int>(p + 1));
        }
        return empty;
    }
    // The texts of the whole report that start with one of `heads`, in order.
    std::vector<std::string> sequence(const std::vector<std::string>& heads) const
    {
        std::vector<std::string> found;
        for (const auto& page : pages)
            for (const std::string& t : page)
                for (const std::string& h : heads)
                    if (t.find(h) != std::string::npos) found.push_back(t);
        return found;
    }
    // The page numbers printed, in order.
    std::vector<std::string> numbers() const
    {
        std::vector<std::string> found;
        for (const auto& page : pages)
            for (const std::string& t : page)
                if (PageNumber(t)) found.push_back(t);
        return found;
    }
    testing::PageBench bench;
    std::vector<std::vector<std::string>> pages;
};

// Each item alone, and each item as the last of the items up to it: something on every page, the
// last one too, and every page numbered once.
TEST(RitReport, NoItemLeavesAnEmptyPageAlone)
{
    for (bool landscape : {false, true})
        for (int last = 1; last <= kProbRainPrintItems; ++last)
            for (bool alone : {true, false}) {
                std::set<int> items;
                for (int i = alone ? last : 1; i <= last; ++i) items.insert(i);
                SCOPED_TRACE(std::string(landscape ? "landscape" : "portrait") + ", item " + std::to_string(last) +
                             (alone ? " alone" : " last"));
                const Report r(items, 4, landscape);
                ASSERT_GE(r.pages.size(), 1u);
                EXPECT_EQ(r.emptyPages(), std::vector<int>{});
                EXPECT_EQ(r.numbers().size(), r.pages.size());
            }
}

// With a single duration the formula items have nothing to print: the results page ends the report.
TEST(RitReport, OneDurationEndsWithTheResults)
{
    const Report r({1, 5, 6, 7, 8, 9}, 1);
    EXPECT_EQ(r.emptyPages(), std::vector<int>{});
    EXPECT_EQ(r.sequence({"降雨強度式("}), std::vector<std::string>{});
    EXPECT_EQ(r.sequence({"超過確率図("}), std::vector<std::string>{"超過確率図(10分)"});
}

// Items 5 and 6 together: each band of probable-rainfall tables is followed by the charts of the
// same durations; item 6 alone prints the charts of every duration and no table.
TEST(RitReport, TablesAndChartsInterleaveBandByBand)
{
    const std::vector<std::string> heads = {"分確率雨量R(mm)", "超過確率図("};
    const Report both({kTables, kCharts});
    const std::vector<std::string> order = both.sequence(heads);
    ASSERT_EQ(order.size(), 8u);
    for (std::size_t d = 0; d < 4; ++d) {
        const std::string minutes = std::to_string(std::vector<int>{10, 30, 60, 120}[d]);
        EXPECT_NE(order[2 * d].find(minutes + "分確率雨量R(mm)"), std::string::npos) << order[2 * d];
        EXPECT_EQ(order[2 * d + 1], "超過確率図(" + minutes + "分)");
    }
    EXPECT_EQ(both.emptyPages(), std::vector<int>{});

    const Report charts({kCharts});
    EXPECT_EQ(charts.sequence(heads),
              (std::vector<std::string>{"超過確率図(10分)", "超過確率図(30分)", "超過確率図(60分)", "超過確率図(120分)"}));
    EXPECT_EQ(charts.emptyPages(), std::vector<int>{});

    const Report tables({kTables});
    EXPECT_EQ(tables.sequence({"超過確率図("}), std::vector<std::string>{});
    EXPECT_EQ(tables.sequence({"分確率雨量R(mm)"}).size(), 4u);
}

}  // namespace
}  // namespace kelvo::report
