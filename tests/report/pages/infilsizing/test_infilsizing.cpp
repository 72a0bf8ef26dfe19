// The infiltration-facility sizing report on the recording canvas: where the table ends and the
// area, formula and verdict lines stand without rows and with all 20, the verdict at equality and
// below the target with its colour, long land-use names wrapping at the table's size, the table's
// character height by paper, and the approved pages.
#include "report/pages/infilsizing/infilsizing.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/model/model.h"
#include "report/canvas/drawsurface.h"
#include "core/model/namebytes.h"
#include "report/print/tablelines.h"
#include "report/print/reportcheck.h"
#include "tests/report/pagebench.h"
#include "tests/report/pages/toc/tocpagecells.h"
#include "tools/infilsizing/infilsizingcalc.h"

namespace kelvo::report {
namespace {

using toctest::Cell;
using toctest::Cells;
using toctest::FindPart;

constexpr double kLineMm = 5;
const std::string kOk = "流域対策量より大きいのでＯＫ";
const std::string kNo = "流域対策量より小さいのでＮＯ(再設定)";

// `rows` land-use rows of 1.5 ha treated area with 100 m of trench at 0.5 m3/hr per m each,
// calculated as the screen does.
void Fill(Model& m, int rows, double target)
{
    m.AreaFormat = "##0.0000";
    for (int k = 1; k <= rows; ++k) {
        m.KanbnLandUse(k) = "住宅" + std::to_string(k);
        m.KanbnTreatedArea(k) = 1.5;
        m.KanbnTrenchLength(k) = 100;
        m.KanbnQoTrench(k) = 0.5;
    }
    m.KanbnTarget = target;
    SizingCalculate(m);
}

// The text line of cell `c` (a 4 mm text) counted from the title on line 0.
double LineOf(const std::vector<Cell>& cells, const Cell& c)
{
    return (c.y - FindPart(cells, "雨水浸透施設技術指針").y) / kLineMm;
}

TEST(InfilSizingReport, LinesFollowTheTableWithoutRowsAndWithTwenty)
{
    struct Case {
        int rows;
        int tableEnd, area, formula, verdict;
    };
    for (const Case c : {Case{0, 6, 8, 10, 12}, Case{20, 26, 28, 30, 32}}) {
        testing::PageBench bench;
        Model& m = bench.model();
        Fill(m, c.rows, 0);
        PrintInfilSizing(bench.printer());
        const std::vector<Cell> cells = Cells(bench);
        EXPECT_EQ(m.PageText(c.rows + 3, 1), "計") << c.rows;
        // the writer draws its rules half a millimetre under the text line
        EXPECT_NEAR(m.TableBottomMm, m.PrintTopMm + kLineMm * c.tableEnd + 0.5, 0.01) << c.rows;
        EXPECT_NEAR(LineOf(cells, FindPart(cells, "流域面積S=")), c.area, 0.01) << c.rows;
        EXPECT_NEAR(LineOf(cells, FindPart(cells, "設計浸透強度(mm/hr)=")), c.formula, 0.01) << c.rows;
        EXPECT_NEAR(LineOf(cells, FindPart(cells, kOk)), c.verdict, 0.01) << c.rows;
        EXPECT_EQ(bench.canvas().document().pages.size(), 1u);
    }
}

TEST(InfilSizingReport, VerdictReachesTheTargetAtEqualityInBlackAndFallsShortInLightRed)
{
    struct Case {
        double target;
        const char* sign;
        std::string verdict;
        Rgb colour;
    };
    // two rows: 100 m3/hr over 3 ha → 3.333 mm/hr
    for (const Case& c : {Case{3.333, "≧", kOk, Rgb{0, 0, 0}}, Case{3.5, "＜", kNo, Rgb{255, 0, 0}}}) {
        testing::PageBench bench;
        Fill(bench.model(), 2, c.target);
        ASSERT_DOUBLE_EQ(bench.model().KanbnIntensity, 3.333);
        PrintInfilSizing(bench.printer());
        const std::vector<Cell> cells = Cells(bench);
        const Cell result = FindPart(cells, "= 3.333(mm/hr)");
        EXPECT_NE(result.text.find(std::string(c.sign) + (c.target == 3.5 ? "3.500" : "3.333")), std::string::npos)
            << result.text;
        for (const auto& op : bench.canvas().document().pages.front()) {
            const auto* t = std::get_if<TextOp>(&op);
            if (t && t->text.find(c.verdict) != std::string::npos) {
                EXPECT_EQ(t->colour, c.colour) << c.verdict;
            }
        }
        EXPECT_NE(FindPart(cells, c.verdict).page, 0) << c.verdict;
    }
}

// A land-use name keeps its whole text at the table's size: a name longer than its cell's 12
// columns goes on on the line below (the row's other cells empty there), and every text of the
// table, the raised units' figures apart, is at least the page's least size (7.875 pt).
TEST(InfilSizingReport, LongLandUseNamesWrapAndNoCellShrinks)
{
    testing::PageBench bench;
    Model& m = bench.model();
    Fill(m, 2, 0);
    m.KanbnLandUse(1) = "商業地";
    m.KanbnLandUse(2) = "住宅地住宅地住宅地";  // 18 columns
    PrintInfilSizing(bench.printer());
    EXPECT_EQ(m.PageText(3, 1), " 商業地");
    EXPECT_EQ(m.PageText(4, 1), " 住宅地住宅地");
    EXPECT_EQ(m.PageText(5, 1), "住宅地");
    EXPECT_EQ(m.PageText(5, 3), "");
    EXPECT_EQ(m.PageText(3, 2), "  0.0000");
    EXPECT_EQ(m.PageText(3, 3), "  1.5000");
    EXPECT_EQ(m.PageText(3, 10), "   50.000");
    EXPECT_EQ(m.PageText(6, 1), "計");
    EXPECT_EQ(m.PageText(6, 7), "");  // no total of the unit infiltrations
    for (const auto& op : bench.canvas().document().pages.at(0))
        if (const auto* t = std::get_if<TextOp>(&op)) {
            if (t->text.size() == 1 && std::isdigit(static_cast<unsigned char>(t->text[0]))) continue;  // a raised unit
            EXPECT_GE(t->font.pt, 7.875 - 0.05) << t->text;
        }
    // the area line follows the table's wrapped line
    EXPECT_NEAR(LineOf(Cells(bench), FindPart(Cells(bench), "  流域面積S=")), 11, 0.01);
}

// Land-use names as long as a read keeps them (kNameBytesKept) in all 20 rows wrap into many lines
// and every row, the total and the verdict still print; names far longer, which no read keeps, would
// wrap beyond the Integer line count: the page refuses itself and says why instead of letting the
// count wrap round and drop the rows after it.
TEST(InfilSizingReport, LongestNamesPrintEveryRowAndBeyondTheLineCountThePageIsRefused)
{
    {
        testing::PageBench bench;
        Model& m = bench.model();
        Fill(m, kUsuiKanbnRows, 0);
        for (int k = 1; k <= kUsuiKanbnRows; ++k) m.KanbnLandUse(k) = std::string(kNameBytesKept, 'w');
        EXPECT_EQ(DrawOrRefuse([&] { PrintInfilSizing(bench.printer()); }), std::nullopt);
        const std::vector<Cell> cells = Cells(bench);
        // 255 bytes in lines of 13: 20 lines a row
        EXPECT_EQ(m.TableRuleRows(2), kUsuiKanbnRows * 20);
        EXPECT_FALSE(FindPart(cells, "流域面積S=").text.empty());
        EXPECT_FALSE(FindPart(cells, kOk).text.empty());
    }
    testing::PageBench bench;
    Model& m = bench.model();
    Fill(m, kUsuiKanbnRows, 0);
    for (int k = 1; k <= kUsuiKanbnRows; ++k) m.KanbnLandUse(k) = std::string(30000, 'w');
    EXPECT_EQ(DrawOrRefuse([&] { PrintInfilSizing(bench.printer()); }), kTableLinesRefused);
}

TEST(InfilSizingReport, TableCharactersFollowThePaper)
{
    for (const bool landscape : {false, true}) {
        testing::PageBench bench({.landscape = landscape});
        Fill(bench.model(), 1, 0);
        PrintInfilSizing(bench.printer());
        EXPECT_FLOAT_EQ(bench.model().TableFontSize, landscape ? 4.0f : 3.0f);
    }
}

TEST(InfilSizingReport, PagesAsApproved)
{
    {
        testing::PageBench bench;
        Fill(bench.model(), 3, 0.5);
        bench.model().KanbnBasinCount(2) = 4;
        bench.model().KanbnQoBasin(2) = 0.25;
        SizingCalculate(bench.model());
        PrintInfilSizing(bench.printer());
        EXPECT_EQ(bench.approve("infilsizing_three_rows"), "");
    }
    {
        testing::PageBench bench({.landscape = true});
        Fill(bench.model(), 0, 1);
        PrintInfilSizing(bench.printer());
        EXPECT_EQ(bench.approve("infilsizing_empty_landscape"), "");
    }
}

}  // namespace
}  // namespace kelvo::report
