// The volume table by calculation pitch: the texts of its rows (negative and zero volumes, ti in
// hours), the blocks side by side from the second block on, the page that follows, and the page
// count of the longest table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "core/model/model.h"
#include "report/pages/kanben/pitchvolumetable.h"
#include "report/print/pagetable.h"
#include "tests/report/pagebench.h"
#include "tests/report/pagetexts.h"

namespace kelvo::report {
namespace {

// An inch is 1440 twips or 25.4 mm, so one millimetre is about 56.69 twips.
constexpr double kTwipsPerMm = 1440 / 25.4;

// Strips ASCII blanks only; a full-width blank stays part of the text. For "  12 " a is 2 and the
// last non-blank is at 3, which gives the length 2.
std::string Trim(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    // Without this return an all-blank text would pass npos to substr as its start, which throws.
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The texts of one page, trimmed, with their places (mm).
struct Cell {
    std::string text;
    double x, y;
};
// Pages count from 1, and at() throws for a page that does not exist. Ops that are not texts are
// skipped, and the cells keep the order in which they were drawn.
std::vector<Cell> Cells(testing::PageBench& bench, int page)
{
    std::vector<Cell> out;
    for (const auto& op : bench.canvas().document().pages.at(static_cast<std::size_t>(page - 1)))
        if (const auto* t = std::get_if<TextOp>(&op)) out.push_back({Trim(t->text), t->x / kTwipsPerMm, t->y / kTwipsPerMm});
    return out;
}
// Matches the whole text and returns the first hit in drawing order, or null. The pointer leads
// into cells, so that vector must outlive it.
const Cell* FindCell(const std::vector<Cell>& cells, const std::string& text)
{
    for (const Cell& c : cells)
        if (c.text == text) return &c;
    return nullptr;
}

// The pitch stays in minutes even with hours: the factor 60 turns row i into ti = i × pitch / 60.
// An empty list gives a step count of 0.
void Fill(Model& m, const std::vector<double>& volumes, float pitch = 1, bool hours = false)
{
    SizePageText(m, std::max<int>(21, m.LinesPerPage));
    m.KanbenKind = 1;
    m.KanbenPitch = pitch;
    m.KanbenTiFactor = hours ? 60.0f : 1.0f;
    m.KanbenTiUnitText = hours ? "時間" : "　分";
    m.KanbenStepCount = static_cast<int16_t>(volumes.size());
    m.KanbenPitchVolumes.redim({static_cast<int>(volumes.size()) + 41});
    // The model's table counts from 1, so volumes[0] belongs to row 1.
    for (std::size_t i = 0; i < volumes.size(); ++i) m.KanbenPitchVolumes(static_cast<int>(i) + 1) = volumes[i];
}

TEST(PitchVolumeTable, RowsOfASmallTable)
{
    testing::PageBench bench;
    Model& m = bench.model();
    Fill(m, {-0.5, 0, 1234.9});
    PrintTiViTable(bench.printer());
    ASSERT_EQ(bench.canvas().pageCount(), 1);  // the last page of the job stays open
    EXPECT_EQ(m.PageCounter, 1);
    const auto cells = Cells(bench, 1);
    const Cell* first = FindCell(cells, "-1");  // Int(-0.5)
    const Cell* third = FindCell(cells, "1,234");
    // Both pointers are dereferenced below, so a missing cell has to end the test here.
    ASSERT_TRUE(first && third);
    EXPECT_FALSE(FindCell(cells, "2.00000"));  // a volume of exactly 0 leaves its row empty
    EXPECT_TRUE(FindCell(cells, "1.00000"));
    EXPECT_TRUE(FindCell(cells, "3.00000"));
    // Rows 1 and 3 are two steps of 5 mm apart; had the empty row been dropped, the distance would
    // be 5.
    EXPECT_NEAR(third->y - first->y, 10, 0.05);  // the empty row counts
    EXPECT_EQ(bench.approve("pitchvolumetable_small"), "");
}

TEST(PitchVolumeTable, HoursWithATenMinutePitch)
{
    testing::PageBench bench;
    Fill(bench.model(), {10, 20, 30}, 10, true);
    PrintTiViTable(bench.printer());
    const auto cells = Cells(bench, 1);
    EXPECT_TRUE(FindCell(cells, "0.16667"));
    EXPECT_TRUE(FindCell(cells, "0.33333"));
    EXPECT_TRUE(FindCell(cells, "0.50000"));
    EXPECT_TRUE(FindCell(cells, "(時間)"));
}

TEST(PitchVolumeTable, BlocksStandAcrossFromTheSecondBlock)
{
    for (const bool landscape : {false, true}) {
        testing::PageBench bench({.landscape = landscape});
        Model& m = bench.model();
        Fill(m, std::vector<double>(400, 100.0));
        PrintTiViTable(bench.printer());
        const int across = static_cast<int>(m.PrintBlocksAcross);
        const float width = m.TableRightMm - m.TableLeftMm;
        // Each block takes its own width plus a 10 mm gap. The 0.1 lets a near fit count: a
        // quotient of 1.95 becomes 2.05 and gives 2 blocks.
        EXPECT_EQ(across, static_cast<int>(m.PrintWidthMm / (width + 10) + 0.1f));
        // With a single block the loop over the later headings would check nothing.
        ASSERT_GE(across, 2);
        // The first page: its blocks hold LinesPerPage - 5 rows (line 1), the others LinesPerPage - 4.
        const int firstRows = m.LinesPerPage - 5, rows = m.LinesPerPage - 4;
        const auto page1 = Cells(bench, 1);
        std::vector<double> headings;
        for (const Cell& c : page1)
            if (c.text == "No") headings.push_back(c.x);
        ASSERT_EQ(static_cast<int>(headings.size()), across);
        // Offsets come out in whole millimetres: a width of 52.3 gives 62.3 + 6 = 68.3 for b = 1,
        // rounded to 68, so 62.
        for (int b = 1; b < across; ++b)
            EXPECT_NEAR(headings[b] - headings[0], std::nearbyint((width + 10) * b + 6) - 6, 0.05);
        // With 21 lines and 2 blocks, page 1 ends at row 2 × 16 = 32, and the first block of page
        // 2 runs from 33 to 49.
        EXPECT_TRUE(FindCell(page1, std::to_string(firstRows)));
        EXPECT_FALSE(FindCell(page1, std::to_string(firstRows * across + 1)));
        const auto page2 = Cells(bench, 2);
        EXPECT_TRUE(FindCell(page2, std::to_string(firstRows * across + 1)));
        EXPECT_TRUE(FindCell(page2, std::to_string(firstRows * across + rows)));
        EXPECT_EQ(m.PageCounter, bench.canvas().pageCount());
    }
}

TEST(PitchVolumeTable, ANewPageOnlyBeforeTheCombinedReduction)
{
    struct Case {
        int kind;
        double vcr, qcs;
        int pages;
    };
    // Kind 4 needs only one of the two values to be non-zero; kind 1 ignores its Vcr of 5.
    // PageCounter stays 1 even where a page was opened.
    const Case cases[] = {{4, 5, 0, 2}, {4, 0, 3, 2}, {4, 0, 0, 1}, {1, 5, 0, 1}};
    for (const Case& c : cases) {
        testing::PageBench bench;
        Model& m = bench.model();
        Fill(m, {1, 2});
        m.KanbenKind = static_cast<int16_t>(c.kind);
        m.KanbenVcr = c.vcr;
        m.KanbenSumQcs = c.qcs;
        PrintTiViTable(bench.printer());
        EXPECT_EQ(bench.canvas().pageCount(), c.pages) << c.kind;
        EXPECT_EQ(m.PageCounter, 1);
    }
}

// With a step count of 0 the column headings are left out too, but the page is still counted.
TEST(PitchVolumeTable, NoPitchesPrintsTheHeadingAlone)
{
    testing::PageBench bench;
    Fill(bench.model(), {});
    PrintTiViTable(bench.printer());
    const auto texts = testing::pagetexts::Texts(bench);
    EXPECT_TRUE(testing::pagetexts::Has(texts, "  tiとViの関係"));
    EXPECT_FALSE(testing::pagetexts::HasPart(texts, "時間ti"));
    EXPECT_EQ(bench.model().PageCounter, 1);
}

TEST(PitchVolumeTable, TheLongestTable)
{
    for (const bool landscape : {false, true}) {
        testing::PageBench bench({.landscape = landscape});
        Model& m = bench.model();
        std::vector<double> volumes(5760);
        // The volumes differ from row to row and end at 12345.678 + 5759 = 18104.678.
        for (std::size_t i = 0; i < volumes.size(); ++i) volumes[i] = 12345.678 + static_cast<double>(i);
        Fill(m, volumes);
        PrintTiViTable(bench.printer());
        const int pages = bench.canvas().pageCount();
        EXPECT_EQ(m.PageCounter, pages);
        const auto last = Cells(bench, pages);
        EXPECT_TRUE(FindCell(last, "5760"));
        // Only written to the test report as a property; no expected page count is compared.
        RecordProperty(landscape ? "landscapePages" : "portraitPages", pages);
    }
}

}  // namespace
}  // namespace kelvo::report
