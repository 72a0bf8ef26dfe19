// The level-area-volume table blocks of the pond-data page: where a block ends, how blocks stand
// side by side and go on to a new page, and the line the caller continues on.
#include <gtest/gtest.h>

#include <string>

#include "report/pages/main/hvtableblocks.h"
#include "tests/report/pages/main/pagefixture.h"

namespace kelvo::testing {
namespace {

using report::kHvTableInflowTank;
using report::kHvTablePond;

// Pond 1 of one stage with `rows` rows in its entered table and in its inflow tank's table:
// levels from 10 m every 0.1 m, areas 100 m2 a row more, volumes 50 m3 a row more.
void TablePond(Model& m, int rows, bool areas)
{
    SetUpNetwork(m, {1});
    m.HvInputMode(1, 1) = areas ? kHvLevelArea : 2;
    m.HvEntRowCount(1, 1) = static_cast<int16_t>(rows);
    m.TankHvCount(1, 1, 1) = static_cast<int16_t>(rows);
    m.HvEntH.growLast(rows);
    m.HvEntA.growLast(rows);
    m.HvEntV.growLast(rows);
    for (int i = 1; i <= rows; ++i) {
        m.HvEntH(1, 1, i) = m.TankHvH(1, 1, i, 1) = 10 + 0.1 * (i - 1);
        m.HvEntA(1, 1, i) = m.TankHvA(1, 1, i, 1) = 100.0 * i;
        m.HvEntV(1, 1, i) = m.TankHvV(1, 1, i, 1) = 50.0 * (i - 1);
    }
}

// Texts of the whole document that begin with `start`, by page.
std::vector<std::vector<PageText>> Find(const PageBench& bench, const std::string& start)
{
    std::vector<std::vector<PageText>> out;
    for (int page = 1; page <= const_cast<PageBench&>(bench).canvas().pageCount(); ++page) {
        out.emplace_back();
        for (const PageText& t : TextsOf(bench, page))
            if (t.text.rfind(start, 0) == 0) out.back().push_back(t);
    }
    return out;
}

struct BlockCase {
    const char* what;
    char layout;  // 'A' the pond's table, 'T' layout A with the inflow tank's, 'B'
    int rows;
    std::vector<int> blocksPerPage;  // headings printed on each page
    int line;                        // PrintLineNo afterwards (from line 10)
};

// Portrait, 48 lines, from line 10; a three-column block is about 66 mm wide, so two stand side by
// side (Int(160 / (66 + 10) + 0.1) = 2 in A, Int(160 / (66 + 5) + 0.1) = 2 in B).
const BlockCase kBlockCases[] = {
    // one row: (1 + 1 + 2) x 3.7 / 4 = 3.7 -> 4 lines
    {"one row, layout A", 'A', 1, {1}, 14},
    {"one row of the inflow tank, layout A", 'T', 1, {1}, 14},
    // (1 + 1 + 1) x 3.7 / 4 x 0.926 = 2.57 -> 3 lines
    {"one row, layout B", 'B', 1, {1}, 13},
    // A: a block ends at 10 + 36 + 2 = 48 lines: 36 + 24 rows side by side; 10 + 39 x 0.925 = 46.075
    {"a second block to the right, layout A", 'A', 60, {2}, 46},
    // B: 10 + 35 + 3 = 48: 35 + 25 rows; 10 + 37 x 0.925 x 0.926 = 41.69
    {"a second block to the right, layout B", 'B', 60, {2}, 42},
    // A: 36 + 36 fill the row (line 0 after it), the last 28 rows on a new page at line 0:
    // 0 + 31 x 0.925 = 28.675
    {"a full row of blocks goes on on a new page, layout A", 'A', 100, {2, 1}, 29},
    // B: 35 + 35, then 30 rows (still from line 10) on a new page at line 0: 32 x 0.8566 = 27.4
    {"a full row of blocks goes on on a new page, layout B", 'B', 100, {2, 1}, 27},
};

TEST(HvTableBlocks, BlocksEndStandSideBySideAndLeaveTheLineBelowThem)
{
    for (const BlockCase& c : kBlockCases) {
        SCOPED_TRACE(c.what);
        PageBench bench;
        Model& m = bench.model();
        TablePond(m, c.rows, true);
        m.PrintLineNo = 10;
        if (c.layout == 'B') report::PrintHVTableB(bench.printer());
        else report::PrintHVTableA(bench.printer(), c.layout == 'T' ? kHvTableInflowTank : kHvTablePond);
        const auto headings = Find(bench, "水位H(m)");
        std::vector<int> perPage;
        for (const auto& page : headings) perPage.push_back(static_cast<int>(page.size()));
        EXPECT_EQ(perPage, c.blocksPerPage);
        EXPECT_EQ(m.PrintLineNo, c.line);
        // the first block 10 mm right of the margin, the next one to its right
        ASSERT_FALSE(headings.front().empty());
        const double first = headings.front().front().x;
        if (headings.front().size() == 2) {
            EXPECT_GT(headings.front()[1].x, first + 60);
        }
        // every value printed once
        int values = 0;
        for (const auto& page : Find(bench, "  1")) values += static_cast<int>(page.size());
        EXPECT_GE(values, c.rows);  // levels 10.000, 10.100 ... (areas and volumes may begin so too)
    }
}

TEST(HvTableBlocks, LayoutAWithOneBlockAcrossRepeatsTheFirstBlocksLine)
{
    PageBench bench;
    Model& m = bench.model();
    TablePond(m, 80, true);
    m.PrintWidthMm = 100;  // one block across
    m.PrintLineNo = 10;
    report::PrintHVTableA(bench.printer(), kHvTablePond);
    const auto headings = Find(bench, "水位H(m)");
    ASSERT_EQ(headings.size(), 3u);  // 36 + 36 + 8 rows, one block a page
    for (const auto& page : headings) ASSERT_EQ(page.size(), 1u);
    EXPECT_NEAR(headings[1][0].bottom, headings[0][0].bottom, 1e-6);
    EXPECT_NEAR(headings[2][0].bottom, headings[0][0].bottom, 1e-6);
    EXPECT_NEAR(headings[1][0].x, headings[0][0].x, 1e-6);
    // the continuation holds as many rows as the first block: level 13.500 is row 36 on page 1
    EXPECT_EQ(Find(bench, "  13.500")[0].size(), 1u);
    EXPECT_EQ(Find(bench, "  17.100")[1].size(), 1u);  // row 72 closes page 2
}

TEST(HvTableBlocks, LevelsAndVolumesOnlyWithoutAnAreaColumn)
{
    for (bool areas : {true, false}) {
        SCOPED_TRACE(areas);
        PageBench bench;
        Model& m = bench.model();
        TablePond(m, 3, areas);
        report::PrintHVTableA(bench.printer(), kHvTablePond);
        // the headings' "m2" and "m3" print with a raised digit of their own
        EXPECT_EQ(Find(bench, "湛水面積F(m )")[0].size(), areas ? 1u : 0u);
        EXPECT_EQ(Find(bench, "  湛水容量V(m )  ")[0].size(), 1u);
        EXPECT_EQ(Find(bench, "          100.00")[0].size(), 1u);  // volume of row 3, "#,###,###,##0.00"
    }
}

TEST(HvTableBlocks, ApprovedInflowTankBlock)
{
    PageBench bench;
    Model& m = bench.model();
    TablePond(m, 4, true);
    m.PrintLineNo = 5;
    report::PrintHVTableB(bench.printer());
    EXPECT_EQ(bench.approve("hvtableblocks_tank"), "");
}

}  // namespace
}  // namespace kelvo::testing
