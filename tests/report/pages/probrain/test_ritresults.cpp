// The results pages of the probability-rainfall report: the probable-rainfall tables of every
// duration in bands across the page, the estimation formulas under them, the footnote, and the
// exceedance charts of the same band, with the report's page ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/calc/ritfit.h"
#include "report/pages/probrain/ritresults.h"
#include "tests/report/pagebench.h"
#include "tests/tools/probrain/ritrecord_fixture.h"

namespace kelvo::report {
namespace {

constexpr int kResults = 5, kCharts = 6;

// The record of the fixture, with `durations` of 1..7 (the fixture's four, then 180, 240 and 360
// minutes scaled alike) and the items chosen.
void PutRecord(Model& m, int durations, int16_t method, bool results, bool charts)
{
    fixture::PutRitRecord(m, std::min(durations, 4), kRitFormulaTalbot, method);
    constexpr std::array<int16_t, 3> kMore = {180, 240, 360};
    for (int d = 5; d <= durations; ++d) {
        m.RitDurations(d) = kMore[static_cast<std::size_t>(d - 5)];
        for (int j = 1; j <= m.RitYearCount; ++j)
            m.RitRain(d, j) = fixture::kRitSample[static_cast<std::size_t>(j - 1)] * 0.15f * static_cast<float>(d);
        for (int j = 1; j <= m.RitYearCount; ++j) m.RitDates(d, j) = m.RitDates(1, j);
    }
    m.RitDurationCount = static_cast<int16_t>(durations);
    m.ProbRainPrintItems(kResults) = results ? kYesCode : 2;
    m.ProbRainPrintItems(kCharts) = charts ? kYesCode : 2;
    m.LastPrintItem = charts ? kCharts : results ? kResults : 0;
    m.HeadingNumber = 5;
}

// The texts of page `page` of the bench, each with its x (mm).
struct Text {
    float x;
    std::string text;
};
std::vector<Text> Texts(testing::PageBench& bench, int page)
{
    std::vector<Text> out;
    const std::string dump = bench.canvas().dump(page);
    std::size_t at = 0;
    while (at < dump.size()) {
        const std::size_t end = dump.find('\n', at);
        const std::string line = dump.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? dump.size() : end + 1;
        double x = 0, y = 0;
        if (line.rfind("T ", 0) != 0 || std::sscanf(line.c_str(), "T %lf %lf", &x, &y) != 2) continue;
        const std::size_t q1 = line.find('"'), q2 = line.rfind('"');
        out.push_back({TwipsToMm(static_cast<float>(x)), line.substr(q1 + 1, q2 - q1 - 1)});
    }
    return out;
}

// The x of the first text of `page` that begins with `head`, or -1.
float XOf(testing::PageBench& bench, int page, const std::string& head)
{
    for (const Text& t : Texts(bench, page))
        if (t.text.rfind(head, 0) == 0) return t.x;
    return -1;
}

bool Has(testing::PageBench& bench, int page, const std::string& text)
{
    for (const Text& t : Texts(bench, page))
        if (t.text == text) return true;
    return false;
}

TEST(RitResultsPage, OneMethodShowsItsNameTableAndFormula)
{
    testing::PageBench bench;
    Model& m = bench.model();
    PutRecord(m, 1, kRitMethodGumbel, true, false);
    const auto r = std::make_unique<RitResults>();
    RitFit(static_cast<const RitTool&>(m), m.CoefBRoundFactor, *r);
    r->GumbelX0(1) = 52.123f;
    r->GumbelInvA(1) = -3.5f;
    PrintProbRainResults(bench.printer(), *r);
    EXPECT_TRUE(Has(bench, 1, "5.確率雨量計算結果(ガンベル法)"));
    EXPECT_TRUE(Has(bench, 1, "(1)   10分確率雨量"));
    EXPECT_TRUE(Has(bench, 1, " 確率雨量R(mm) "));
    EXPECT_TRUE(Has(bench, 1, " X=52.123-3.500･Y"));
    EXPECT_TRUE(Has(bench, 1, "注）X:確率雨量(mm) Y:極値変数"));
    // The return periods from 500 down to 1 year.
    const std::vector<Text> texts = Texts(bench, 1);
    std::vector<std::string> periods;
    for (const Text& t : texts)
        if (t.text == " 500 " || t.text == "   1 ") periods.push_back(t.text);
    EXPECT_EQ(periods, (std::vector<std::string>{" 500 ", "   1 "}));
    // The report ends with these results: no empty last page.
    EXPECT_EQ(bench.canvas().pageCount(), 1);
}

TEST(RitResultsPage, AllMethodsPrintSixColumnsNineFormulaLinesAndTheLongFootnote)
{
    testing::PageBench bench;
    Model& m = bench.model();
    PutRecord(m, 1, kRitMethodAll, true, false);
    for (int j = 1; j <= m.RitYearCount; ++j) m.RitRain(1, j) = fixture::kRitSample[static_cast<std::size_t>(j - 1)];
    PrintProbRainResults(bench.printer());
    EXPECT_TRUE(Has(bench, 1, "5.確率雨量計算結果"));
    EXPECT_TRUE(Has(bench, 1, "(1)   10分確率雨量R(mm)"));
    for (const char* head : {" 確率年 ", " ﾄｰﾏｽﾌﾟﾛｯﾄ法 ", " ｶﾞﾝﾍﾞﾙ法 ", " 対数正規法 ", " 岩井法(片側) ", " 岩井法(両側) "})
        EXPECT_TRUE(Has(bench, 1, head)) << head;
    EXPECT_TRUE(Has(bench, 1, "○対数正規分布の基本推定式 LOG(X)=0.133ξ+2.030"));
    for (const char* head : {"○トーマス法による対数確率紙上の直線式 U=", "○ガンベルの基本推定式 X=", "○岩井法（片側）",
                             "基本推定式 LOG(X", "下限値 B=", "○岩井法（両側）", "基本推定式 ξ=", "上限値 Go="})
        EXPECT_GT(XOf(bench, 1, head), 0) << head;
    EXPECT_FLOAT_EQ(XOf(bench, 1, "下限値 B="), XOf(bench, 1, "○岩井法（片側）") + 5);
    EXPECT_TRUE(Has(bench, 1, "注）X:確率雨量(mm) U:規準正規変数 ξ:正規変数 Y:極値変数 LOG(X):常用対数"));
    EXPECT_EQ(bench.approve("ritresults_all"), "");
}

// The 60-minute two-sided Iwai limit of the record lies below its 91.3 mm: said beside the limit.
TEST(RitResultsPage, ATwoSidedIwaiLimitBelowTheRecordsMaximumIsSaidBesideIt)
{
    testing::PageBench bench;
    Model& m = bench.model();
    fixture::PutBoundedIwaiRecord(m);
    m.ProbRainPrintItems(kResults) = kYesCode;
    m.ProbRainPrintItems(kCharts) = 2;
    m.LastPrintItem = kResults;
    PrintProbRainResults(bench.printer());
    std::vector<std::string> limits;
    for (int page = 1; page <= bench.canvas().pageCount(); ++page)
        for (const Text& t : Texts(bench, page))
            if (t.text.rfind("上限値 Go=", 0) == 0) limits.push_back(t.text);
    ASSERT_EQ(limits.size(), 3u);
    EXPECT_EQ(limits[0].find(kRitIwai2ChoiceLeftOut), std::string::npos);
    EXPECT_EQ(limits[1].find(kRitIwai2ChoiceLeftOut), std::string::npos);
    EXPECT_NE(limits[2].find("(記録の最大値 91.300 以下: " + kRitIwai2ChoiceLeftOut + ")"), std::string::npos) << limits[2];
    EXPECT_NE(limits[2].find("69.1"), std::string::npos) << limits[2];  // g = 69.158 by hand
}

TEST(RitResultsPage, OneMethodInPortraitPutsThreeTablesABand)
{
    testing::PageBench bench;
    Model& m = bench.model();
    PutRecord(m, 7, kRitMethodLogNormal, true, false);
    PrintProbRainResults(bench.printer());
    ASSERT_EQ(bench.canvas().pageCount(), 3);
    // The first table's width, w, from the right edge of the table last printed (all are alike).
    const float w = m.TableRightMm - m.TableLeftMm;
    const std::vector<std::vector<int>> bands = {{1, 2, 3}, {4, 5, 6}, {7}};
    for (int page = 1; page <= 3; ++page) {
        const std::vector<int>& band = bands[static_cast<std::size_t>(page - 1)];
        for (std::size_t j = 0; j < band.size(); ++j) {
            const float x = XOf(bench, page, "(" + std::to_string(band[j]) + ") ");
            // The title is centred over its table: it stands right of the table's left edge.
            const float left = 30 + static_cast<float>(j) * (w + 10);
            EXPECT_GT(x, left) << page << " " << j;
            EXPECT_LT(x, left + w) << page << " " << j;
            EXPECT_NEAR(XOf(bench, page, " LOG(X)="), 30, 0.01) << page;
        }
        EXPECT_LT(XOf(bench, page, "(" + std::to_string(band.back() + 1) + ") "), 0) << page;
        EXPECT_TRUE(Has(bench, page, "注）X:確率雨量(mm) ξ:正規変数 LOG(X):常用対数")) << page;
    }
    EXPECT_TRUE(Has(bench, 1, "5.確率雨量計算結果(対数正規法)"));
    EXPECT_FALSE(Has(bench, 2, "5.確率雨量計算結果(対数正規法)"));
}

TEST(RitResultsPage, ChartsWithoutResultsTakeOnePageEach)
{
    struct Case {
        int last;   // LastPrintItem
        int pages;  // pages of the document afterwards
    };
    for (const Case c : {Case{kCharts, 3}, Case{7, 4}}) {
        testing::PageBench bench;
        Model& m = bench.model();
        PutRecord(m, 3, kRitMethodGumbel, false, true);
        m.LastPrintItem = static_cast<int16_t>(c.last);
        PrintProbRainResults(bench.printer());
        EXPECT_EQ(bench.canvas().pageCount(), c.pages) << c.last;
        EXPECT_EQ(bench.dump().find("確率雨量計算結果"), std::string::npos);
        for (int page = 1; page <= 3; ++page)
            EXPECT_TRUE(Has(bench, page, "超過確率図(" + std::to_string(m.RitDurations(page)) + "分)")) << page;
        EXPECT_EQ(m.RitCurDuration, 3);
    }
}

TEST(RitResultsPage, BandsInterleaveTablesAndChartsAndNothingWhenNeitherIsChosen)
{
    {
        testing::PageBench bench;
        Model& m = bench.model();
        PutRecord(m, 2, kRitMethodAll, false, false);
        PrintProbRainResults(bench.printer());
        EXPECT_EQ(bench.canvas().pageCount(), 1);
        EXPECT_TRUE(Texts(bench, 1).empty());
    }
    testing::PageBench bench{{.landscape = true}};
    Model& m = bench.model();
    PutRecord(m, 3, kRitMethodAll, true, true);
    m.RitPlotting = 2;
    PrintProbRainResults(bench.printer());
    EXPECT_TRUE(Has(bench, 1, " ﾍｲｽﾞﾝﾌﾟﾛｯﾄ法"));
    EXPECT_GT(XOf(bench, 1, "○ヘイズン法による対数確率紙上の直線式 U="), 0);
    // Landscape, all methods: tables of 1-2, charts 1 and 2, table of 3, chart 3.
    ASSERT_EQ(bench.canvas().pageCount(), 5);
    EXPECT_GT(XOf(bench, 1, "(2) "), 0);
    EXPECT_TRUE(Has(bench, 2, "超過確率図(10分)"));
    EXPECT_TRUE(Has(bench, 3, "超過確率図(30分)"));
    EXPECT_GT(XOf(bench, 4, "(3) "), 0);
    EXPECT_LT(XOf(bench, 4, "(4) "), 0);
    EXPECT_TRUE(Has(bench, 5, "超過確率図(60分)"));
    // One text on each formula line of the last band.
    int gumbel = 0;
    for (const Text& t : Texts(bench, 4)) gumbel += t.text.rfind("○ガンベル", 0) == 0;
    EXPECT_EQ(gumbel, 1);
}

TEST(RitResultsPage, ValuesNotComputedAreNamed)
{
    testing::PageBench bench;
    Model& m = bench.model();
    PutRecord(m, 1, kRitMethodGumbel, true, false);
    for (int j = 1; j <= m.RitYearCount; ++j) m.RitRain(1, j) = 50;  // no spread: nothing to fit
    PrintProbRainResults(bench.printer());
    EXPECT_TRUE(Has(bench, 1, " X=計算不能"));
    int cells = 0;
    for (const Text& t : Texts(bench, 1)) cells += t.text == kRitNotComputed;
    EXPECT_EQ(cells, kRitReturnPeriods);
}

}  // namespace
}  // namespace kelvo::report
