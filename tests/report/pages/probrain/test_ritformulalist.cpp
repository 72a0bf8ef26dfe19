// The page of the intensity formulas per return period: the layout of the columns, the text
// heights, the denominators' signs, the method names and the page end.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/calc/ritfit.h"
#include "report/pages/probrain/ritconstants.h"
#include "report/pages/probrain/ritformulalist.h"
#include "tests/report/pagebench.h"
#include "tests/tools/probrain/ritrecord_fixture.h"

namespace kelvo::report {
namespace {

// The canvas dump gives positions in twips, 1440 to the inch of 25.4 mm, so about 56.7 twips make
// one millimetre.
constexpr double kTwipsPerMm = 1440 / 25.4;

struct TextOp {
    double x = 0, y = 0, pt = 0;  // mm, mm, points
    std::string text;
};

// Reads the texts of one page, numbered from 1, back out of the canvas dump, in the order of the
// dump. Only lines starting with "T " count; rules and other shapes are skipped, so an empty
// result means no text, not necessarily an empty page.
std::vector<TextOp> TextsOf(testing::PageBench& bench, int page)
{
    std::vector<TextOp> ops;
    std::istringstream in(bench.canvas().dump(page));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("T ", 0) != 0) continue;
        TextOp op;
        std::istringstream head(line.substr(2));
        head >> op.x >> op.y;
        op.x /= kTwipsPerMm;
        op.y /= kTwipsPerMm;
        // The text runs from the first quote to the last one, so a quote inside the text does not
        // cut it short.
        const auto a = line.find('"'), b = line.rfind('"');
        op.text = line.substr(a + 1, b - a - 1);
        std::istringstream tail(line.substr(b + 1));
        std::string font1, font2;
        // Two words stand between the closing quote and the point size; they are read only to
        // reach the size.
        tail >> font1 >> font2 >> op.pt;
        ops.push_back(op);
    }
    return ops;
}

// Matches a part of a text, not the whole, so a negative check rules out the string inside longer
// texts too.
bool Has(const std::vector<TextOp>& ops, const std::string& s)
{
    return std::any_of(ops.begin(), ops.end(), [&](const TextOp& op) { return op.text.find(s) != std::string::npos; });
}

void TickAll(Model& m)
{
    for (int k = 1; k <= kRitReturnPeriods; ++k) m.ProbRainPrintPeriods(k) = 1;
}

// The years in row `row` of the list of `years` (the listed periods, longest first) in `rows` rows.
std::vector<int> Row(const std::vector<int>& years, int rows, int row)
{
    // The column count is n / rows rounded up: 25 periods in 6 rows give (25 + 5) / 6 = 5 columns.
    const int n = static_cast<int>(years.size());
    std::vector<int> out;
    for (int c = 1; c <= (n + rows - 1) / rows; ++c) {
        const int j = RitFormulaListEntry(n, rows, row, c);
        // An entry below 1 marks a cell past the end of the list. With 25 periods in 6 rows only
        // row 1 reaches column 5; the other rows stop after four.
        if (j < 1) break;
        // The entry is a 1-based position in the longest-first list, hence the minus one.
        out.push_back(years[static_cast<std::size_t>(j - 1)]);
    }
    return out;
}

TEST(RitFormulaList, EntriesRunFromTheShortestPeriodDownEachColumn)
{
    const std::vector<int> all(kRitReturnPeriodYears.begin(), kRitReturnPeriodYears.end());
    const std::vector<std::vector<int>> rows = {
        {1, 7, 25, 100, 500}, {2, 8, 30, 150}, {3, 9, 40, 200}, {4, 10, 50, 250}, {5, 15, 60, 300}, {6, 20, 80, 400}};
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(Row(all, 6, r), rows[static_cast<std::size_t>(r - 1)]) << "row " << r;
    // nine rows of three columns
    EXPECT_EQ(Row(all, 9, 1), (std::vector<int>{1, 10, 100}));
    EXPECT_EQ(Row(all, 9, 9), (std::vector<int>{9, 80}));

    // Seven periods spill over by one: 2 to 50 fill the first column and 60 opens the second. Six
    // fill one column exactly, and no second column may appear.
    const std::vector<int> seven = {60, 50, 30, 20, 10, 5, 2};
    EXPECT_EQ(Row(seven, 6, 1), (std::vector<int>{2, 60}));
    EXPECT_EQ(Row(seven, 6, 6), (std::vector<int>{50}));
    const std::vector<int> six = {60, 50, 30, 20, 10, 5};
    EXPECT_EQ(Row(six, 6, 1), (std::vector<int>{5}));
    EXPECT_EQ(Row(six, 6, 6), (std::vector<int>{60}));
}

// Six rows while the columns fit the paper at the text size, more rows where they would not.
TEST(RitFormulaList, RowsGrowWhereSixWouldNeedMoreColumnsThanThePaperHolds)
{
    struct Case {
        int count;
        bool landscape;
        int rows;
    };
    // Portrait holds three columns: 18 periods still fit in 6 rows, 19 need 19 / 3 rounded up = 7,
    // and 25 need 9. Landscape holds five, so even 30 periods stay at 6 rows.
    for (const Case& c : {Case{1, false, 6}, Case{18, false, 6}, Case{19, false, 7}, Case{24, false, 8},
                          Case{25, false, 9}, Case{25, true, 6}, Case{30, true, 6}})
        EXPECT_EQ(RitFormulaListRows(c.count, c.landscape), c.rows) << c.count << (c.landscape ? " landscape" : " portrait");
}

TEST(RitFormulaList, DenominatorsWriteTheSignJoinedToTheAbsoluteB)
{
    struct Case {
        int type;
        double b;
        std::string n, denominator;
    };
    // A zero b takes the plus sign. The Sherman form writes no b at all, only its exponent n and a
    // trailing blank, while Kuno-Ishiguro has the fixed exponent 1/2 and needs no n.
    for (const Case& c : {Case{kRitFormulaTalbot, 44.571, "", " t +44.571"}, Case{kRitFormulaTalbot, 0, "", " t +0.000"},
                          Case{kRitFormulaTalbot, -2.5, "", " t -2.500"},
                          Case{kRitFormulaKimijima, -0.125, "3/4", " t^^3/4 -0.125"},
                          Case{kRitFormulaKunoIshiguro, 1.5, "", " t^^1/2 +1.500"},
                          Case{kRitFormulaSherman, 0, "0.55", " t^^0.55 "}}) {
        const RitFormula f{c.type, 10, 7189.576, c.b, c.n};
        const RitFormulaParts p = RitFormulaListParts(f);
        EXPECT_EQ(p.name, "");
        EXPECT_EQ(p.numerator, "7189.576");
        EXPECT_EQ(p.denominator, c.denominator) << c.type << " " << c.b;
    }
}

TEST(RitFormulaList, AllPeriodsInPortraitFillThreeColumnsOfNineRowsAtTheTextSize)
{
    testing::PageBench bench;
    Model& m = bench.model();
    fixture::PutRitRecord(m);
    m.FormulaBDecimals = 1;
    TickAll(m);
    m.HeadingNumber = 3;
    m.RitRainFormulaShow = 2;
    // A last item beyond this page makes the list end with a new page; the test below sets 8 and
    // gets no second page.
    m.LastPrintItem = 9;
    PrintIntensityFormulaList(bench.printer());
    EXPECT_EQ(bench.canvas().pageCount(), 2);  // the graph follows on a new page
    // The page opened for the next item is not counted yet, so the counter stays at 1 while the
    // canvas holds two pages.
    EXPECT_EQ(m.PageCounter, 1);
    const std::vector<TextOp> ops = TextsOf(bench, 1);
    EXPECT_TRUE(Has(ops, "3.確率ごとの降雨強度式（Talbot式）一覧表 (t:分)"));
    EXPECT_FALSE(Has(ops, "ガンベル"));
    EXPECT_FALSE(Has(ops, kRitNoFormulaLead));
    EXPECT_TRUE(Has(ops, " t +44.571"));  // the 1/10 formula
    // Row 1: the periods 1, 10, 100 from left to right, row 9 the periods 9 and 80, in the
    // page's text size; nothing below the page's last line.
    const float pt = bench.printer().mmToPoints(4.0f);
    // Collects the return periods of one row from left to right. Sorting by x makes the result
    // independent of the drawing order, and the digits-only filter drops formula parts such as
    // "7189.576" that fall into the same band.
    const auto row = [&](double y) {
        std::vector<std::pair<double, std::string>> found;
        for (const TextOp& op : ops) {
            if (op.y < y - 2 || op.y > y + 1) continue;  // the denominators, just below the row's bars
            if (op.text.find_first_not_of("0123456789") != std::string::npos) continue;
            found.emplace_back(op.x, op.text);
            EXPECT_NEAR(op.pt, pt, 0.05) << op.text;
        }
        std::sort(found.begin(), found.end());
        std::vector<std::string> order;
        for (const auto& [x, t] : found) order.push_back(t);
        return order;
    };
    EXPECT_EQ(row(m.PrintTopMm + 15), (std::vector<std::string>{"1", "10", "100"}));  // row 1 stands on line 3
    EXPECT_EQ(row(m.PrintTopMm + 15 + 8 * 20), (std::vector<std::string>{"9", "80"}));  // row 9, 8 × 4 lines lower
    for (const TextOp& op : ops) EXPECT_LT(op.y, m.PrintBottomMm) << op.text;
}

TEST(RitFormulaList, MethodNamesStandAboveTheirFormulasAndTheLastItemEndsThePage)
{
    testing::PageBench bench;
    Model& m = bench.model();
    fixture::PutRitRecord(m);
    m.ProbRainPrintPeriods(fixture::kRitT10) = 1;
    // Periods are indexed from the longest: 500, 400, 300, 250, 200, 150, 100, 80, 60, 50, so
    // index 10 is 50 years.
    m.ProbRainPrintPeriods(10) = 1;  // 1/50
    m.RitRainFormulaShow = 1;
    m.LastPrintItem = 8;
    PrintIntensityFormulaList(bench.printer());
    ASSERT_EQ(bench.canvas().pageCount(), 1);
    EXPECT_EQ(m.PageCounter, 1);
    const std::vector<TextOp> ops = TextsOf(bench, 1);
    // These point into ops, which must stay unchanged while they are used.
    std::vector<const TextOp*> names, denominators;
    for (const TextOp& op : ops) {
        if (op.text == "ガンベル") names.push_back(&op);
        if (op.text == " t +44.571") denominators.push_back(&op);
    }
    // The counts are asserted, not just expected, because the lines below index into both lists.
    ASSERT_EQ(names.size(), 2u);
    ASSERT_EQ(denominators.size(), 1u);
    // 1/10 is the shorter period: row 1; its name over it, lower than the heading.
    EXPECT_LT(names[0]->y, denominators[0]->y - 4);
    EXPECT_GT(names[0]->y, m.PrintTopMm);
    EXPECT_NEAR(names[0]->pt, bench.printer().mmToPoints(3.0f), 0.05);  // 4 mm formulas, names 1 smaller
}

TEST(RitFormulaList, APeriodWithoutFormulaIsNamedUnderTheHeading)
{
    testing::PageBench bench;
    Model& m = bench.model();
    fixture::PutRitRecord(m, 2);
    // Only the first of the two durations is made constant; that alone is enough to leave the
    // period without a formula.
    for (int j = 1; j <= m.RitYearCount; ++j) m.RitRain(1, j) = 50;  // no spread: no rainfall, no fit
    m.ProbRainPrintPeriods(fixture::kRitT10) = 1;
    m.LastPrintItem = 8;
    PrintIntensityFormulaList(bench.printer());
    const std::vector<TextOp> ops = TextsOf(bench, 1);
    EXPECT_TRUE(Has(ops, kRitNoFormulaLead + "1/10"));
    // The failed period must appear only in the line under the heading, with no error text in a
    // formula's place.
    EXPECT_FALSE(Has(ops, "計算不能"));
    EXPECT_EQ(bench.canvas().pageCount(), 1);
}

TEST(RitFormulaList, NothingTickedDrawsNothing)
{
    testing::PageBench bench;
    Model& m = bench.model();
    fixture::PutRitRecord(m);
    PrintIntensityFormulaList(bench.printer());
    // Page 1 can be dumped even though nothing was drawn; the counter at 0 shows that the item did
    // not claim the page.
    EXPECT_TRUE(TextsOf(bench, 1).empty());
    EXPECT_EQ(m.PageCounter, 0);
}

}  // namespace
}  // namespace kelvo::report
