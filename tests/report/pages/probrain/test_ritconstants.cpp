// The intensity-formula constants page of the probability-rainfall report: titles, the marked and
// underlined formula of least deviation, the unit cells, two Talbot periods a page, and no empty
// page where page ends follow one another.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/calc/ritfit.h"
#include "report/pages/probrain/ritconstants.h"
#include "tests/report/pagebench.h"
#include "tests/tools/probrain/ritrecord_fixture.h"

namespace kelvo::report {
namespace {

// The texts drawn on page `page`, and those of them drawn underlined.
struct PageTexts {
    std::vector<std::string> all, underlined;
    bool has(const std::string& s) const
    {
        for (const std::string& t : all)
            if (t.find(s) != std::string::npos) return true;
        return false;
    }
};

PageTexts TextsOf(testing::PageBench& bench, int page)
{
    PageTexts out;
    std::istringstream in(bench.canvas().dump(page));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("T ", 0) != 0) continue;
        const auto a = line.find('"'), b = line.rfind('"');
        const std::string text = line.substr(a + 1, b - a - 1);
        out.all.push_back(text);
        if (line.find(" U ", b) != std::string::npos) out.underlined.push_back(text);
    }
    return out;
}

void Tick(Model& m, std::initializer_list<int> periods)
{
    for (int k : periods) m.ProbRainPrintPeriods(k) = 1;
}

TEST(RitConstantsPage, TalbotWithOneMethodPrintsTwoPeriodsAPageWithoutUnderline)
{
    testing::PageBench bench;
    Model& m = bench.model();
    fixture::PutRitRecord(m);
    Tick(m, {10, fixture::kRitT10, 21});  // 1/50, 1/10, 1/5
    m.HeadingNumber = 1;
    m.LastPrintItem = 7;
    PrintIntensityConstants(bench.printer());

    ASSERT_EQ(bench.canvas().pageCount(), 2);
    EXPECT_EQ(m.PageCounter, 2);
    const PageTexts p1 = TextsOf(bench, 1), p2 = TextsOf(bench, 2);
    EXPECT_TRUE(p1.has("1.降雨強度式の定数等及び確率雨量から計算した時間雨量と式による降雨強度の比較"));
    EXPECT_TRUE(p1.has("  (1)降雨強度式(Talbot式 1/50)"));
    EXPECT_TRUE(p1.has("  (2)降雨強度式(Talbot式 1/10)"));
    EXPECT_TRUE(p2.has("  (3)降雨強度式(Talbot式 1/5)"));
    EXPECT_FALSE(p2.has("(1)降雨強度式"));
    EXPECT_TRUE(p1.has("採用降雨強度式"));
    EXPECT_FALSE(p1.has("偏差が最小の降雨強度式"));
    EXPECT_TRUE(p1.has("◎"));
    EXPECT_TRUE(p1.has("44.571"));  // the 1/10 formula's b
    EXPECT_TRUE(p1.underlined.empty());
    EXPECT_TRUE(p2.underlined.empty());
}

TEST(RitConstantsPage, KimijimaWithAllMethodsMarksAndUnderlinesTheBestRowAndColumn)
{
    testing::PageBench bench;
    Model& m = bench.model();
    fixture::PutRitRecord(m, 4, kRitFormulaKimijima, kRitMethodAll);
    Tick(m, {fixture::kRitT10});
    m.HeadingNumber = 1;
    m.LastPrintItem = 9;
    const RitResults r = RitFit(m, m.CoefBRoundFactor);
    ASSERT_TRUE(r.FitBestOk(fixture::kRitT10));
    PrintIntensityConstants(bench.printer());

    // the five constants tables and the formula of least deviation under the page's heading, the
    // comparison tables on the second page, then the next item's page
    ASSERT_EQ(bench.canvas().pageCount(), 3);
    EXPECT_EQ(m.PageCounter, 2);
    const PageTexts constants = TextsOf(bench, 1), comparison = TextsOf(bench, 2);
    EXPECT_TRUE(constants.has("  (1)降雨強度式(君島式 1/10)"));
    EXPECT_TRUE(constants.has("偏差が最小の降雨強度式"));
    int rows = 0;
    for (const std::string& t : constants.all) rows += t == "1/5" || t == "1.0";
    EXPECT_EQ(rows, 2 * 5);  // every table with all its rows
    int marks = 0;
    for (const std::string& t : constants.all) marks += t.find("◎") != std::string::npos;
    EXPECT_EQ(marks, 1);
    // the best row: number, a, b, n, σ and the mark, all underlined
    ASSERT_EQ(constants.underlined.size(), 6u);
    EXPECT_NE(constants.underlined.front().find(std::to_string(r.FitBestExponent.get(fixture::kRitT10))),
              std::string::npos);
    EXPECT_NE(constants.underlined.back().find("◎"), std::string::npos);
    // the best column: one value per duration; the note over the columns once, above the first table
    EXPECT_EQ(comparison.underlined.size(), 4u);
    EXPECT_TRUE(comparison.has("r10"));
    int notes = 0, heads = 0;
    for (const std::string& t : comparison.all) {
        notes += t.rfind("（I(mm/hr):", 0) == 0;
        heads += t == "各降雨強度式による降雨強度r(mm/hr)";
    }
    EXPECT_EQ(notes, 1);
    EXPECT_EQ(heads, 5);
    EXPECT_TRUE(TextsOf(bench, 3).all.empty());
}

// Kimijima with every method: each period prints its constants on one page and its comparison
// tables from the next. A page holds as many comparison tables as its text lines take (the note,
// then per table its method line, heading, column headings and a line a duration, and one blank
// line between tables: 41 lines at the least size in landscape, 64 in portrait); the rest go to
// the following page under the note again, and no table runs below the page's last text line.
TEST(RitConstantsPage, KimijimaComparisonTablesFillTheLinesOfAPage)
{
    struct Case {
        bool landscape;
        int durations;
        int tablesOnFirstPage;
    };
    const Case cases[] = {{false, 4, 5}, {true, 4, 5}, {true, 5, 4}, {true, 7, 3}, {false, 10, 4}, {false, 12, 4}};
    constexpr std::array<int16_t, 12> kMinutes = {10, 20, 30, 40, 50, 60, 90, 120, 180, 240, 360, 720};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.landscape ? "landscape, " : "portrait, ") + std::to_string(c.durations));
        testing::PageBench bench({.landscape = c.landscape});
        Model& m = bench.model();
        fixture::PutRitRecord(m, 4, kRitFormulaKimijima, kRitMethodAll);
        // more durations than the record: rainfalls growing with the root of the duration
        m.RitDurationCount = static_cast<int16_t>(c.durations);
        for (int d = 1; d <= c.durations; ++d) {
            const int16_t t = kMinutes[static_cast<std::size_t>(d - 1)];
            m.RitDurations(d) = t;
            for (int j = 1; j <= m.RitYearCount; ++j) {
                m.RitRain(d, j) =
                    static_cast<float>(fixture::kRitSample[static_cast<std::size_t>(j - 1)] * 0.15 * std::sqrt(t / 10.0));
                m.RitDates(d, j) = m.RitDates(1, j);
            }
        }
        Tick(m, {10, fixture::kRitT10});  // the first period under the item's heading, the second on its own
        m.LastPrintItem = 7;
        const RitResults r = RitFit(m, m.CoefBRoundFactor);
        ASSERT_TRUE(r.FitBestOk(10) && r.FitBestOk(fixture::kRitT10));
        PrintIntensityConstants(bench.printer());

        const int pagesAPeriod = c.tablesOnFirstPage == 5 ? 2 : 3;
        ASSERT_EQ(bench.canvas().pageCount(), 2 * pagesAPeriod);
        // the lowest frame of a comparison page: the last text line's top, the frame's drop of
        // half a millimetre and a tenth for the rounding of the rules
        const double lastLine = (m.PrintTopMm + m.LinesPerPage * 5.0 + 0.6) * 1440 / 25.4;
        for (int period = 0; period < 2; ++period) {
            const int first = period * pagesAPeriod + 1;
            const PageTexts constants = TextsOf(bench, first);
            EXPECT_TRUE(constants.has("偏差が最小の降雨強度式"));
            int methods = 0;
            for (const std::string& t : constants.all) methods += t.rfind("確率雨量公式 ", 0) == 0;
            EXPECT_EQ(methods, 5);
            for (int page = first + 1, expected = c.tablesOnFirstPage; page < first + pagesAPeriod;
                 ++page, expected = 5 - c.tablesOnFirstPage) {
                int notes = 0, heads = 0;
                for (const std::string& t : TextsOf(bench, page).all) {
                    notes += t.rfind("（I(mm/hr):", 0) == 0;
                    heads += t == "各降雨強度式による降雨強度r(mm/hr)";
                }
                EXPECT_EQ(heads, expected) << "page " << page;
                EXPECT_EQ(notes, 1) << "page " << page;
                const PageDocument& doc = bench.canvas().document();
                for (const DrawOp& op : doc.pages[static_cast<std::size_t>(page - 1)]) {
                    const auto* s = std::get_if<ShapeOp>(&op);
                    if (s == nullptr) continue;
                    for (std::size_t i = 1; i < s->coords.size(); i += 2)
                        EXPECT_LE(s->coords[i], lastLine) << "page " << page;
                }
            }
        }
    }
}

TEST(RitConstantsPage, UnitCellFollowsTheDurationUnit)
{
    struct Case {
        int16_t unit;
        const char* cell;
    };
    for (const Case c : {Case{1, " t:(分) "}, Case{2, "t:(時間)"}}) {
        testing::PageBench bench;
        Model& m = bench.model();
        fixture::PutRitRecord(m);
        m.RitDurationUnit = c.unit;
        Tick(m, {fixture::kRitT10});
        m.LastPrintItem = 7;
        PrintIntensityConstants(bench.printer());
        EXPECT_TRUE(TextsOf(bench, 1).has(c.cell)) << c.cell;
    }
}

TEST(RitConstantsPage, PageEndsFollowingOneAnotherMakeNoEmptyPage)
{
    // Kimijima with one method in landscape ends every period with a page, and the page itself
    // ends with one more: those meet with nothing drawn between them.
    struct Case {
        int16_t last;
        int pages;
    };
    for (const Case c : {Case{7, 2}, Case{8, 3}}) {
        testing::PageBench bench({.landscape = true});
        Model& m = bench.model();
        fixture::PutRitRecord(m, 4, kRitFormulaKimijima, kRitMethodGumbel);
        Tick(m, {10, fixture::kRitT10});
        m.LastPrintItem = c.last;
        PrintIntensityConstants(bench.printer());
        EXPECT_EQ(bench.canvas().pageCount(), c.pages) << c.last;
        EXPECT_EQ(m.PageCounter, 2) << c.last;
        EXPECT_TRUE(TextsOf(bench, 1).has("  (1)降雨強度式(君島式 1/50)"));
        EXPECT_TRUE(TextsOf(bench, 2).has("  (2)降雨強度式(君島式 1/10)"));
    }
}

TEST(RitConstantsPage, PeriodsWithoutAFormulaAreNamedUnderTheHeadingAndLeftOut)
{
    testing::PageBench bench;
    Model& m = bench.model();
    fixture::PutRitRecord(m, 2);
    m.RitDurations(2) = m.RitDurations(1);  // one duration twice: no formula can be fitted
    Tick(m, {10, fixture::kRitT10});
    m.LastPrintItem = 7;
    PrintIntensityConstants(bench.printer());

    ASSERT_EQ(bench.canvas().pageCount(), 1);
    EXPECT_EQ(m.PageCounter, 1);
    const PageTexts page = TextsOf(bench, 1);
    EXPECT_TRUE(page.has(kRitNoFormulaLead + "1/50, 1/10"));
    EXPECT_FALSE(page.has("降雨強度式(Talbot式"));
}

TEST(RitConstantsPage, ATwoSidedIwaiMethodLeftOutOfTheChoiceIsSaidUnderTheHeading)
{
    testing::PageBench bench;
    Model& m = bench.model();
    fixture::PutBoundedIwaiRecord(m);
    Tick(m, {fixture::kRitT10});
    m.LastPrintItem = 7;
    PrintIntensityConstants(bench.printer());
    const PageTexts page = TextsOf(bench, 1);
    EXPECT_TRUE(page.has(kRitIwai2ExcludedLead));
    EXPECT_TRUE(page.has(kRitIwai2ExcludedTail + "60分)"));
    EXPECT_TRUE(page.has("降雨強度式(Talbot式 1/10)"));

    // A record whose limits lie above its maxima prints no such note.
    testing::PageBench plain;
    fixture::PutRitRecord(plain.model(), 4, kRitFormulaTalbot, kRitMethodAll);
    Tick(plain.model(), {fixture::kRitT10});
    plain.model().LastPrintItem = 7;
    PrintIntensityConstants(plain.printer());
    EXPECT_FALSE(TextsOf(plain, 1).has(kRitIwai2ExcludedLead));
}

}  // namespace
}  // namespace kelvo::report
