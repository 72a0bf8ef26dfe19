// The unit design infiltration report: the grid of facility blocks on portrait and landscape paper,
// its six page tests at their thresholds, the Qo and storage tables' cells, the square basin's
// names, a report without results, the page numbers of every page including the last, and a report
// refused for results that are not finite.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <variant>

#include "core/format/formatr.h"
#include "core/vb/cp932.h"
#include "report/pages/unitinfil/unitinfilreport.h"
#include "report/pages/reportpages.h"
#include "report/print/reportcheck.h"
#include "tools/unitinfil/teikeisan.h"
#include "tests/report/pages/infiltration/infilpages2fixture.h"

namespace kelvo::testing {
namespace {

using namespace report;

constexpr double kMmTol = 0.05;

// The bench's model with the tables of kinds 1..6 and Qo results at `pairs` (kind, position).
void Results(PageBench& bench, std::initializer_list<std::pair<int, int>> pairs, bool storage = false)
{
    Model& m = bench.model();
    InfilPond(m, Facilities2());
    TaniTables(m);
    TaniTables2(m);
    for (const auto& [kind, pos] : pairs) {
        m.TaniQo(kind, pos) = 0.5f + static_cast<float>(kind) / 10;
        m.TaniKo(kind, pos) = 0.036f, m.TaniKf(kind, pos) = 2.5f;
        m.TaniKfText(kind, pos) = "Kf" + std::to_string(kind) + std::to_string(pos) + "=1.000";
        m.TaniQoText(kind, pos) = "Qo" + std::to_string(kind) + std::to_string(pos) + "=0.500";
        if (storage) m.TaniUnitStorage(kind, pos) = 1.25f, m.TaniVoidStorage(kind, pos) = 1.0f;
    }
}

int Pages(PageBench& bench) { return static_cast<int>(bench.canvas().document().pages.size()); }

TEST(UnitInfilReport, RecordedReport)
{
    PageBench bench;
    Results(bench, {{1, 1}, {2, 3}, {3, 2}, {4, 1}, {5, 1}, {6, 1}}, true);
    PrintUnitInfiltration(bench.printer());
    EXPECT_EQ(ApproveTexts(bench, "unitinfil_six_kinds"), "");
}

// A depth and a width no screen accepts (3.4E+38), calculated: where the products overflow (the
// trench, the basins, the large facility, the pond), the calculation refuses and keeps no result;
// results that are no number all the same (a hand-edited model) make the report refuse its page
// with the print frame's message rather than print them.
TEST(UnitInfilReport, DimensionsWhoseResultsAreNotFiniteRefuseThePage)
{
    const float inf = std::numeric_limits<float>::infinity();
    for (int kind : {kelvo::kTaniTrench, kelvo::kTaniCylinder, kelvo::kTaniRectangle, kelvo::kTaniLarge, kelvo::kTaniPond}) {
        SCOPED_TRACE(kind);
        // calculated before the bench's printer exists, as the tool calculates before it prints
        Model calc;
        TaniTables(calc);
        TaniTables2(calc);
        calc.TaniD(kind, 1) = 3.4e38f;
        calc.TaniW(kind, 1) = 3.4e38f;
        EXPECT_TRUE(teikeisan(calc).refusal.has_value());
        EXPECT_EQ(calc.TaniQo(kind, 1), 0);
        calc.TaniKf(kind, 1) = calc.TaniQo(kind, 1) = calc.TaniUnitStorage(kind, 1) = inf;
        PageBench bench;
        InfilPond(bench.model(), Facilities2());
        static_cast<UsuiTaniTool&>(bench.model()) = calc;
        const std::optional<std::string> why = DrawOrRefuse([&] { PrintUnitInfiltration(bench.printer()); });
        ASSERT_TRUE(why.has_value()) << bench.dump();
        EXPECT_EQ(*why, kPageNonFiniteRefused);
    }
}

// The blocks are the facility pages at 1.6 times their drawing scale (a case title 1 unit right of its
// origin stands 1.6 mm right): one block a row on portrait paper, two on landscape paper 120 mm apart.
constexpr double kBlockZoom = 1.6;

TEST(UnitInfilReport, PortraitRowsHoldOneBlockAsHighAsItsDrawing)
{
    PageBench bench;
    Results(bench, {{1, 1}, {2, 1}, {5, 1}});
    const double left = bench.model().PrintLeftMm;
    PrintUnitInfiltration(bench.printer());
    EXPECT_NEAR(Find2(bench, "浸透トレンチ(側面･底面浸透の場合)").x, left + 10 + 1 * kBlockZoom, kMmTol);
    EXPECT_NEAR(Find2(bench, "浸透円筒ます(側面･底面浸透の場合)").x, left + 10, kMmTol);
    EXPECT_NEAR(Find2(bench, "浸透池(底面浸透の場合)").x, left + 10, kMmTol);
    EXPECT_EQ(Pages(bench), 3);
}

// A row takes the lines its block draws and no more: its highest text stands at least 1.5 mm under
// the line before the row, and its lowest text ends 1.5 mm to a line and 1.5 mm above the row's last
// line, under which the Qo table's heading follows two lines down.
TEST(UnitInfilReport, ARowEndsWithinALineUnderItsBlocksLowestText)
{
    constexpr double kGapMm = 1.5, kLineMm = 5;
    for (const auto& pair : {std::pair{1, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {4, 3}, {5, 1}, {6, 1}}) {
        SCOPED_TRACE(std::to_string(pair.first) + " " + std::to_string(pair.second));
        PageBench bench;
        Results(bench, {pair});
        const double top = bench.model().PrintTopMm;
        PrintUnitInfiltration(bench.printer());
        ASSERT_EQ(Pages(bench), 1);
        const std::vector<Printed2> texts = Texts2(bench);
        const auto heading = std::ranges::find(texts, std::string("単位設計浸透量Qo"), &Printed2::text);
        ASSERT_NE(heading, texts.end());
        double highest = 1e9, lowest = 0;
        // the block's texts: those between the report's title and the Qo heading
        for (auto t = texts.begin() + 1; t != heading; ++t) {
            if (t->text.find_first_not_of(' ') == std::string::npos) continue;
            highest = std::min(highest, t->bottom - t->height), lowest = std::max(lowest, t->bottom);
        }
        const double rowTop = top + 2 * kLineMm, rowEnd = heading->bottom - 2 * kLineMm;
        EXPECT_GE(highest - rowTop, kGapMm - kMmTol);
        EXPECT_GE(rowEnd - lowest, kGapMm - kMmTol);
        EXPECT_LT(rowEnd - lowest, kGapMm + kLineMm + kGapMm);
    }
}

TEST(UnitInfilReport, LandscapeRowsHoldTwoBlocks)
{
    PageBench bench({.landscape = true});
    Results(bench, {{1, 1}, {2, 1}, {5, 1}});
    PrintUnitInfiltration(bench.printer());
    const double left = bench.model().PrintLeftMm;
    EXPECT_NEAR(Find2(bench, "浸透トレンチ(側面･底面浸透の場合)").x, left + 10 + 1 * kBlockZoom, kMmTol);
    EXPECT_NEAR(Find2(bench, "浸透円筒ます(側面･底面浸透の場合)").x, left + 10 + 120, kMmTol);
    EXPECT_NEAR(Find2(bench, "浸透池(底面浸透の場合)").x, left + 10, kMmTol);
}

// Every text of every block at the page's body size, a raised power at two thirds of it.
TEST(UnitInfilReport, TheBlocksPrintAtThePagesBodySize)
{
    PageBench bench;
    Results(bench, {{1, 1}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {5, 1}, {6, 1}});
    PrintUnitInfiltration(bench.printer());
    constexpr double kBodyMm = 7.875 / 72 * 25.4, kPowerMm = kBodyMm * 2 / 3;
    int texts = 0;
    for (const Printed2& t : Texts2(bench)) {
        if (t.text.find_first_not_of(' ') == std::string::npos) continue;
        ++texts;
        const bool power = t.text.find_first_not_of("0123456789.-") == std::string::npos;  // "2", "-0.446"
        EXPECT_GE(t.height, (power ? kPowerMm : kBodyMm) - 0.01) << t.text;
    }
    EXPECT_GT(texts, 100);
}

TEST(UnitInfilReport, AGridRowReachingTheLastLineBreaksAFormulaBlockDoesNot)
{
    const struct {
        int linesPerPage;
        std::initializer_list<std::pair<int, int>> pairs;
        int pages;
    } cases[] = {
        // a basin's row of 23 lines (its labels over its origin, its drawing and formulas under it, and
        // 1.5 mm each side) from line 4 reaches line 27: a new page when it is the last
        {27, {{2, 1}}, 3},
        {28, {{2, 1}}, 2},
        // a pond alone (a row of 13): its formula block of 8 lines starts at line 25 and fits 33 lines
        // exactly
        {33, {{5, 1}}, 1},
        {32, {{5, 1}}, 2},
    };
    for (const auto& c : cases) {
        PageBench bench;
        Results(bench, c.pairs);
        bench.model().LinesPerPage = static_cast<int16_t>(c.linesPerPage);
        PrintUnitInfiltration(bench.printer());
        EXPECT_EQ(Pages(bench), c.pages) << c.linesPerPage;
    }
}

TEST(UnitInfilReport, EveryPageIncludingTheLastCarriesItsNumberOnce)
{
    PageBench bench;
    Results(bench, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}, true);
    PrintUnitInfiltration(bench.printer());
    const int pages = Pages(bench);
    ASSERT_GT(pages, 1);
    for (int n = 1; n <= pages; ++n) EXPECT_EQ(Count2(bench, "-" + std::to_string(n) + "-"), 1) << n;
    EXPECT_EQ(Count2(bench, "-" + std::to_string(pages + 1) + "-"), 0);
}

TEST(UnitInfilReport, TheQoTablesCellsAndUnits)
{
    PageBench bench;
    Results(bench, {{1, 4}, {3, 1}, {6, 1}});
    Model& m = bench.model();
    PrintUnitInfiltration(bench.printer());
    const auto& t = m.PageText;
    EXPECT_EQ(t(2, 1), " 　施　設　名 ");
    EXPECT_EQ(AnsiLenB(t(1, 1)), 14);
    EXPECT_EQ(AnsiLenB(t(1, 7)), 21);
    EXPECT_EQ(t(3, 7), "ko×Kf×Cw×Cm");
    EXPECT_EQ(t(4, 1), " 浸透トレンチ ");
    EXPECT_EQ(t(4, 2), " 片側面･底面");
    EXPECT_EQ(t(4, 3), FormatR(0.036f, "##0.0000"));
    EXPECT_EQ(t(4, 7), FormatR(0.6f, "##0.000") + "(m3/hr･m) ");
    EXPECT_EQ(t(5, 1), " 浸透矩形ます ");  // a square basin stays a rectangular one here
    EXPECT_EQ(t(5, 7), FormatR(0.8f, "##0.000") + "(m3/hr･個)");
    EXPECT_EQ(t(6, 2), " 底面浸透　　  ");
    EXPECT_EQ(t(6, 7), FormatR(1.1f, "##0.000") + "(m3/hr･m2)");
    EXPECT_EQ(m.TableRuleCount, 4);
    EXPECT_TRUE(Has2(bench, "  ○浸透正方形ます(側面・底面浸透)"));
    EXPECT_TRUE(Has2(bench, "  ○透水性舗装(底面浸透)"));
}

// The storage table's cells: a formula stands between one blank each side (no padding that would
// widen its column); on portrait paper its result takes the line under it, so that the table keeps
// inside the margins at the page's body size; on landscape paper a facility is one line.
TEST(UnitInfilReport, TheStorageTablesFormulasAndTheirResults)
{
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        PageBench bench({.landscape = landscape});
        Results(bench, {{2, 1}, {3, 1}, {6, 1}}, true);
        Model& m = bench.model();
        m.TaniBodyStorage(2, 1) = 0.085f;
        PrintUnitInfiltration(bench.printer());
        const auto& t = m.PageText;
        EXPECT_EQ(t(0, 3), "単位空隙貯留量");
        EXPECT_EQ(m.PageColumnWidths(1, 3), 3);
        EXPECT_EQ(t(1, 4), " 空隙貯留量 ");
        const int r = landscape ? 1 : 2;  // the lines a facility takes
        EXPECT_EQ(m.TableRuleCount, 4);
        EXPECT_EQ(m.TableRuleRows(2), r);
        EXPECT_EQ(t(2, 1), " 浸透円筒ます");
        EXPECT_EQ(t(2, 5), FormatR(1.25f, "###0.000") + "(m3/個)");
        EXPECT_EQ(t(2 + r, 1), " 浸透正方形ます");
        EXPECT_EQ(t(2 + 2 * r, 1), " 透水性舗装　");
        EXPECT_EQ(t(2 + 2 * r, 3), "");  // the pavement has no body storage
        if (landscape) {
            EXPECT_EQ(t(2, 3), " 3.14×(0.300/2)**2×1.200=0.085 ");
            EXPECT_EQ(t(2, 4), " (3.14×(0.800/2)**2×1.500-0.085)×0.400=1.000 ");
            EXPECT_EQ(t(4, 4), " (0.300+0.050)×0.200=1.000 ");
        } else {
            EXPECT_EQ(t(2, 3), " 3.14×(0.300/2)**2×1.200 ");
            EXPECT_EQ(t(3, 3), " =0.085 ");
            EXPECT_EQ(t(2, 4), " (3.14×(0.800/2)**2×1.500-0.085)×0.400 ");
            EXPECT_EQ(t(3, 4), " =1.000 ");
            EXPECT_EQ(t(3, 1), "");
            EXPECT_EQ(t(3, 5), "");
            EXPECT_EQ(t(7, 4), " =1.000 ");
        }
        // every text of the table at the page's body size (its raised powers at two thirds of it)
        const auto& ops = bench.canvas().document().pages.back();
        bool inTable = false;
        int cells = 0;
        for (const auto& op : ops) {
            const auto* text = std::get_if<TextOp>(&op);
            if (!text) continue;
            if (text->text == "単位空隙貯留量") inTable = true;
            if (!inTable || text->text.empty() || text->text == "2" || text->text == "3") continue;
            ++cells;
            EXPECT_GE(text->font.pt, 7.875 - 0.01) << text->text;
        }
        EXPECT_GT(cells, 10);
    }
}

TEST(UnitInfilReport, TheStorageFormulasOfEveryKind)
{
    EXPECT_EQ(UnitInfilBodyText(1, 0.15f, 0, 0.018f), "3.14×(0.150/2)**2×1.0=0.018");
    EXPECT_EQ(UnitInfilBodyText(4, 1, 1, 1), "");
    const struct {
        int kind;
        const char* text;
    } cases[] = {
        {1, "(0.600×1.000×1.0-0.018)×0.400=0.233"},
        {3, "(0.600×2.000×1.000-0.018)×0.400=0.233"},
        {4, "0.600×2.000×1.000×0.400=0.233"},
        {5, "(2.000+0.600)/2×1.000×0.400=0.233"},
        {6, "(1.000+0.600)×0.400=0.233"},
    };
    for (const auto& c : cases) EXPECT_EQ(UnitInfilVoidText(c.kind, 0.6f, 2, 1, 40, 0.018f, 0.233f), c.text) << c.kind;
}

TEST(UnitInfilReport, WithoutResultsTheHeadingsAlone)
{
    PageBench bench;
    Results(bench, {});
    PrintUnitInfiltration(bench.printer());
    EXPECT_TRUE(Has2(bench, "雨水浸透施設技術指針(案)による単位設計浸透量の計算"));
    EXPECT_TRUE(Has2(bench, "単位設計浸透量Qo"));
    EXPECT_TRUE(Has2(bench, "導入施設の比浸透量Kf(㎡)および単位設計浸透量Qoの計算式"));
    EXPECT_FALSE(Has2(bench, "単位空隙貯留量"));
    EXPECT_FALSE(Has2(bench, "○"));
    EXPECT_EQ(Pages(bench), 1);
    EXPECT_EQ(Count2(bench, "-1-"), 1);
}

TEST(UnitInfilReport, IsTheUnitDesignJobsProcedure)
{
    EXPECT_TRUE(static_cast<bool>(ReportPages().PrintUnitInfiltration));
}

}  // namespace
}  // namespace kelvo::testing
