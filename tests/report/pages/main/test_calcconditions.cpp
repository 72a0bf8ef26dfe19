// The calculation conditions' frame and basin conditions on the page bench: the heading and the
// network diagram, the order of the sub-sections, the basin tables asked of the later pages for
// each pond, the storage-infiltration note, the single-pond lines and the table ② of a network's
// final pond (split over pages under its heading rows when it is long), the river-basin tables,
// and the approved recordings of a one-stage pond's and a three-stage network's final pond's
// conditions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "report/pages/main/calcconditions.h"
#include "core/seams/progresssink.h"
#include "report/print/printdispatch.h"
#include "report/pages/reportpages.h"
#include "tests/report/pages/main/pagefixture.h"

namespace kelvo::testing {
namespace {

using report::PageProcedures;
using report::PagePrinter;
using report::PrintCalcConditions;

constexpr double kMmTol = 0.01;

double LineBottom(int line) { return 25 + 5.0 * line; }

// Page procedures that log the basin tables asked for (stage-pond, ponds shown, stage) and the
// pages called.
struct LoggingPages {
    PageProcedures pages;
    std::vector<std::string> log;
    LoggingPages()
    {
        auto basin = [this](const char* name) {
            return [this, name](PagePrinter& pp, int shown, int stage, int& tallest) {
                const Model& m = pp.model();
                log.push_back(std::string(name) + " " + std::to_string(m.CurStage) + "-" + std::to_string(m.CurPond) +
                              " n" + std::to_string(shown) + " s" + std::to_string(stage));
                tallest = 5;
            };
        };
        pages.PrintLandUseInfiltration = basin("land");
        pages.PrintInfiltrationModel = basin("model");
        pages.PrintRainConditions = [this](PagePrinter&) { log.push_back("river rain"); };
        pages.PrintRunoffFormula = [this](PagePrinter&, float indent) {
            log.push_back("runoff formula " + std::to_string(static_cast<int>(indent)));
        };
    }
};

std::vector<std::string> AllTexts(const PageBench& bench)
{
    std::vector<std::string> out;
    for (int page = 1; page <= const_cast<PageBench&>(bench).canvas().pageCount(); ++page)
        for (const PageText& t : TextsOf(bench, page)) out.push_back(t.text);
    return out;
}

bool HasText(const PageBench& bench, const std::string& text)
{
    for (const std::string& t : AllTexts(bench))
        if (t == text) return true;
    return false;
}

// A one-stage pond: the heading on line 0, no diagram, the type name without "の設計" as the
// title, its own basin table, then the single-pond lines (Qc as unit text, the arrival time, the
// pitch); the section marks its first page as page-list entry 2.
TEST(PrintCalcConditions, OneStagePondLines)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {1});
    LoggingPages logging;
    PrintCalcConditions(bench.printer(), 2, logging.pages);
    EXPECT_EQ(logging.log.front(), "land 1-1 n1 s1");
    const struct {
        std::string start;
        int line;
    } want[] = {
        {"1. 計算条件", 0},
        {"  (1)流域諸元", 2},
        {"    防災調節池（オフサイト貯留施設）", 4},
        {"      ○許容放流量　　　Qc=1.250 (m", 6},
        {"      ○洪水到達時間　　 T=30(分)", 7},
        {"      ○計算時間ピッチ　TP=5.0(分) ", 8},
        {"  (2)降雨条件", 10},
    };
    for (const auto& w : want) {
        const PageText t = FindText(bench, w.start);
        ASSERT_EQ(t.text.rfind(w.start, 0), 0u) << w.start;
        EXPECT_NEAR(t.bottom, LineBottom(w.line), kMmTol) << w.start;
        EXPECT_NEAR(t.x, 25, kMmTol) << w.start;
    }
    // A pond without outlet facilities ends the section after its rainfall conditions: the page it
    // started on is recorded for page-list entry 2 at once.
    EXPECT_EQ(m.SectionIndex, 0);
    EXPECT_EQ(m.SectionStartPage(2), static_cast<int16_t>(m.PageCounter + 1));
    EXPECT_FALSE(HasText(bench, "(池及び流域番号)"));
}

// The single-pond lines by case: Qc = 100 is "考慮しない"; the triangular unit hydrograph has no
// pitch line; a two-tank pond's title names the two tanks.
TEST(PrintCalcConditions, SinglePondLineVariants)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {1});
    m.AllowableQc(1, 1) = 100;
    m.RunoffMethod = kRunoffTriangular;
    m.PondKind(1, 1) = kPondKindTwoTank;
    LoggingPages logging;
    PrintCalcConditions(bench.printer(), 2, logging.pages);
    EXPECT_TRUE(HasText(bench, "      ○許容放流量　　　考慮しない"));
    EXPECT_TRUE(HasText(bench, "    防災調節池（オフサイト貯留施設）－２槽式洪水調節池"));
    EXPECT_EQ(FindText(bench, "      ○計算時間ピッチ").text, "");
    EXPECT_EQ(logging.log.back(), "runoff formula 22");
}

// The final pond of a three-stage network: the diagram (a row of numerals in their slots per
// stage, 2 lines apart, and a thin line from every pond of stages 1 and 2 to slot 5 of the next
// row), a basin table for every pond of every stage, and the table ② of every pond.
TEST(PrintCalcConditions, FinalPondOfANetwork)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {2, 3, 1});
    m.AllowableQc(1, 2) = 100;
    LoggingPages logging;
    PrintCalcConditions(bench.printer(), 2, logging.pages);
    EXPECT_EQ(logging.log, (std::vector<std::string>{"land 1-1 n2 s1", "land 1-2 n2 s1", "land 2-1 n3 s2",
                                                     "land 2-2 n3 s2", "land 2-3 n3 s2", "land 3-1 n1 s3"}));
    EXPECT_EQ(m.CurStage, 3);
    EXPECT_EQ(m.CurPond, 1);
    const PageText head = FindText(bench, "(池及び流域番号)");
    EXPECT_NEAR(head.x, 30, kMmTol);
    EXPECT_NEAR(head.bottom, LineBottom(2), kMmTol);
    // stage 2's row on line 6: ① in slot 5 at 25 + 10 + 50, ② slot 6, ③ slot 4; 5 mm numerals
    const PageText stage2 = FindText(bench, " 2段目");
    EXPECT_NEAR(stage2.bottom, LineBottom(6), kMmTol);
    std::vector<PageText> numerals;
    for (const PageText& t : TextsOf(bench))
        if (t.bottom > LineBottom(6) - kMmTol && t.bottom < LineBottom(6) + kMmTol && t.text != " 2段目")
            numerals.push_back(t);
    ASSERT_EQ(numerals.size(), 3u);
    EXPECT_EQ(numerals[0].text, "③");
    EXPECT_NEAR(numerals[0].x, 25 + 10 + 40, kMmTol);
    EXPECT_NEAR(numerals[1].x, 25 + 10 + 50, kMmTol);
    EXPECT_NEAR(numerals[2].x, 25 + 10 + 60, kMmTol);
    EXPECT_NEAR(numerals[1].height, 5, kMmTol);
    // five links (2 + 3 ponds), the first from below stage 1's slot-5 numeral to slot 5 below
    std::vector<report::ShapeOp> links;
    for (const auto& s : ShapesOf(bench))
        if (s.coords[1] < LineBottom(10) * 56.7) links.push_back(s);
    ASSERT_EQ(links.size(), 5u);
    EXPECT_NEAR(links[0].coords[0] / 56.7, 25 + 10 + 50 + 2.4, kMmTol);
    EXPECT_NEAR(links[0].coords[1] / 56.7, LineBottom(4) - 0.5, kMmTol);
    EXPECT_NEAR(links[0].coords[2] / 56.7, 25 + 62.4, kMmTol);
    EXPECT_NEAR(links[0].coords[3] / 56.7, LineBottom(4) + 5, kMmTol);
    // the ② table
    EXPECT_TRUE(HasText(bench, "    ①流域面積・流出係数等"));
    EXPECT_TRUE(HasText(bench, "    ②流域ごとの洪水到達時間と許容放流量"));
    EXPECT_TRUE(HasText(bench, " 1段目①"));
    EXPECT_TRUE(HasText(bench, "  　　②"));
    EXPECT_TRUE(HasText(bench, "考慮なし"));
    EXPECT_TRUE(HasText(bench, "   1.250"));  // with the report's flow mask
    EXPECT_TRUE(HasText(bench, "Pnd23.kel"));
    EXPECT_TRUE(HasText(bench, "    ③計算時間ピッチ　TP=5.0(分) （すべての池・流域における統一計算時間ピッチ）"));
    EXPECT_TRUE(HasText(bench, "      ※最終池以外の条件・結果等は各施設の項目を参照のこと。"));
}

// Given hydrographs (AutoHydroCalc 2): three columns, and basin tables for the final stage only.
TEST(PrintCalcConditions, GivenHydrographsNarrowTheTable)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {2, 1});
    m.AutoHydroCalc = kNoCode;
    LoggingPages logging;
    PrintCalcConditions(bench.printer(), 2, logging.pages);
    EXPECT_EQ(logging.log.front(), "land 2-1 n1 s2");
    EXPECT_EQ(logging.log.size(), 1u);
    EXPECT_FALSE(HasText(bench, "許容放流量"));
    EXPECT_TRUE(HasText(bench, "次段池迄の洪水"));
}

// A pond of an earlier stage: its own basin table only, handed a pond count under which no table
// follows; the single-pond lines; no diagram; no section mark of entry 2 for a pond that is not
// the report's.
TEST(PrintCalcConditions, PondOfAnEarlierStage)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {3, 1});
    m.CurStage = 1;
    m.CurPond = 2;
    m.PondFacilityClass(1, 2) = 1;
    m.GuidelineInfiltration = kGuidelineSheet;
    LoggingPages logging;
    PrintCalcConditions(bench.printer(), 2, logging.pages);
    EXPECT_EQ(logging.log.front(), "model 1-2 n2 s1");
    EXPECT_TRUE(HasText(bench, "      ○洪水到達時間　　 T=30(分)"));
    EXPECT_FALSE(HasText(bench, "(池及び流域番号)"));
    EXPECT_EQ(m.SectionIndex, 0);
}

// A pond of a one-stage network of several ponds is a pond's own report: its own basin table (and
// its own river-basin table) alone, none of its neighbours', as a pond of an earlier stage.
TEST(PrintCalcConditions, PondOfAOneStageNetworkPrintsItsOwnBlocksAlone)
{
    for (int pond = 1; pond <= 3; ++pond) {
        SCOPED_TRACE(pond);
        PageBench bench;
        Model& m = bench.model();
        SetUpNetwork(m, {3});
        m.CurStage = 1;
        m.CurPond = static_cast<int16_t>(pond);
        m.RiverRainSameUsed = 1;
        for (int p = 1; p <= 3; ++p) {
            m.PondRiverMark(1, p) = kRiverMarkPondRain;
            m.RiverBasinCount(1, p) = 1;
            m.RiverBasinArea(1, p, 1) = 100.0f + static_cast<float>(p);
            m.RiverBasinCoef(1, p, 1) = 0.6f;
        }
        LoggingPages logging;
        logging.pages.PrintRainConditions = report::ReportPages().PrintRainConditions;
        PrintCalcConditions(bench.printer(), 2, logging.pages);
        const std::string own = std::to_string(pond);
        ASSERT_FALSE(logging.log.empty());
        EXPECT_EQ(logging.log.front(), "land 1-" + own + " n" + own + " s1");
        EXPECT_EQ(std::count_if(logging.log.begin(), logging.log.end(), [](const std::string& l) { return l.starts_with("land"); }), 1);
        EXPECT_TRUE(HasText(bench, "   10" + own + ".000")) << "its own river basin";
        for (int p = 1; p <= 3; ++p) {
            if (p == pond) continue;
            EXPECT_FALSE(HasText(bench, "   10" + std::to_string(p) + ".000")) << "pond 1-" << p << "'s river basin";
        }
    }
}

// A basin table that asks for the storage-infiltration note gets it, in its three sizes.
TEST(PrintCalcConditions, StorageInfiltrationNote)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {1});
    LoggingPages logging;
    logging.pages.PrintLandUseInfiltration = [](PagePrinter& pp, int, int, int&) { pp.model().StorageInfilNote = 1; };
    PrintCalcConditions(bench.printer(), 2, logging.pages);
    const struct {
        std::string start;
        int line;
        double height;
    } want[] = {{"      ○浸透施設の流出モデルは、「貯留浸透モデル」を使用する。", 6, 4.0},
                {"          浸透施設の空隙が満杯になるまでは", 7, 3.2},
                {"          浸透施設の空隙が満杯後は", 8, 3.2},
                {"             S:空隙貯留量", 9, 2.6},
                {"             Qi:浸透施設への流入量", 10, 2.6},
                {"      ○許容放流量", 11, 4.0}};
    for (const auto& w : want) {
        const PageText t = FindText(bench, w.start);
        ASSERT_EQ(t.text.rfind(w.start, 0), 0u) << w.start;
        EXPECT_NEAR(t.bottom, LineBottom(w.line), kMmTol) << w.start;
        EXPECT_NEAR(t.height, w.height, kMmTol) << w.start;
    }
}

// The order of the sub-sections for a lateral-overflow pond of the second mode: with an inflow
// from rainfall the basin and rainfall conditions; with a given inflow neither, but the given
// inflow table right after the heading.
TEST(PrintCalcConditions, LateralPondSubSections)
{
    for (const int16_t method : {int16_t{1}, int16_t{2}}) {
        PageBench bench;
        Model& m = bench.model();
        m.ProductMode = kProductLateral;
        SetUpNetwork(m, {1});
        m.PondType(1, 1) = kPondTypeLateralStorage;
        m.InflowMethod(1, 1) = method;
        LoggingPages logging;
        PrintCalcConditions(bench.printer(), kPrintLateralPond, logging.pages);
        EXPECT_EQ(HasText(bench, "  (1)流域諸元"), method == 1) << method;
        EXPECT_EQ(HasText(bench, "  (2)降雨条件"), method == 1) << method;
        EXPECT_EQ(FindText(bench, "  (1)調節前流量").text.empty(), method == 1) << method;
        if (method == 2) {
            EXPECT_NEAR(FindText(bench, "  (1)調節前流量").bottom, LineBottom(2), kMmTol);
        }
    }
}

// Decision: the table ② of a 9-stage network of 10 ponds a stage (90 rows) goes on over the pages
// under its two heading rows; no row runs below the printable area; the lines after it follow its
// last row.
TEST(PrintCalcConditions, LongArrivalTableSplitsOverPages)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, std::vector<int>(9, 10));
    m.CombinedUse(9, 1) = kYesCode;
    PrintCalcConditions(bench.printer(), 2, report::ReportPages());
    const int pages = bench.canvas().pageCount();
    ASSERT_GE(pages, 2);
    int tablePages = 0;
    bool tableStarted = false;  // the basin tables before it label their ponds "n段目" too
    for (int page = 1; page <= pages; ++page) {
        bool rows = false, heading = false;
        for (const PageText& t : TextsOf(bench, page)) {
            if (t.text == "    ②流域ごとの洪水到達時間と許容放流量") tableStarted = true;
            if (t.text == "池及び流域") heading = true;
            if (tableStarted && (t.text.find("段目") != std::string::npos || t.text.rfind("  　　", 0) == 0)) rows = true;
            EXPECT_GE(t.bottom, m.PrintTopMm - kMmTol) << t.text << " page " << page;
            if (t.text != "-" + std::to_string(page) + "-") {
                EXPECT_LE(t.bottom, m.PrintBottomMm + kMmTol) << t.text << " page " << page;
            }
        }
        if (page > 1 && rows) {
            ++tablePages;
            EXPECT_TRUE(heading) << page;
        }
    }
    EXPECT_GE(tablePages, 2);  // 90 rows: the table goes on over a second page under its heading
    EXPECT_TRUE(HasText(bench, " 9段目⑩") || HasText(bench, "  　　⑩"));
    // the note comes one line below the last row (9-10)
    int notePage = 0;
    for (int page = 1; page <= pages && notePage == 0; ++page)
        if (FindText(bench, "      ※次段池迄", page).text.size() > 0) notePage = page;
    ASSERT_GT(notePage, 0);
    const PageText note = FindText(bench, "      ※次段池迄", notePage);
    PageText last;
    for (const PageText& t : TextsOf(bench, notePage))
        if (t.text == "  　　⑩") last = t;
    EXPECT_NEAR(note.bottom, last.bottom + 5, 0.6);
}

// The river-basin tables of the ponds whose river level is computed: titled per pond in a
// network, with their sub-basins, the total and Tr; tables that fit stand side by side, the next
// row starts below the tallest.
TEST(PrintCalcConditions, RiverBasinTables)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {2, 1});
    m.RiverRainSameUsed = 1;
    for (const auto& [s, p] : std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}}) {
        m.PondRiverMark(s, p) = s == 1 && p == 2 ? kRiverMarkEntered : kRiverMarkPondRain;
        m.RiverBasinCount(s, p) = 2;
        m.RiverBasinArea(s, p, 1) = 120.5;
        m.RiverBasinArea(s, p, 2) = 30;
        m.RiverBasinCoef(s, p, 1) = 0.6f;
        m.RiverBasinCoef(s, p, 2) = 0.8f;
        m.RiverBasinAreaTotal(s, p) = 150.5f;
        m.RiverBasinCoefMean(s, p) = 0.64f;
        m.RiverArrivalTime(s, p) = 45;
    }
    PrintCalcConditions(bench.printer(), 2, report::ReportPages());
    const auto title = FindText(bench, "    ④河川(放流地点)の流域面積及び流出係数(Tr:放流地点河川位置までの洪水到達時間)");
    ASSERT_FALSE(title.text.empty());
    const PageText first = FindText(bench, "        1段目①(Pnd11.kel)");
    const PageText second = FindText(bench, "        2段目①(Pnd21.kel)(最終池)");
    ASSERT_FALSE(first.text.empty());
    ASSERT_FALSE(second.text.empty());
    EXPECT_TRUE(FindText(bench, "        1段目②").text.empty());  // entered as a series: no table
    EXPECT_NEAR(first.height, 3.0, kMmTol);
    EXPECT_NEAR(second.bottom, first.bottom, kMmTol);  // beside it on the same line
    EXPECT_GT(second.x, first.x + 20);
    EXPECT_TRUE(HasText(bench, "計 150.500"));
    EXPECT_TRUE(HasText(bench, "45(分)"));
    EXPECT_TRUE(HasText(bench, "   120.500"));
}

// Tables side by side while the remaining width holds the last one's width + 5 mm; the next row
// starts one line below the tallest table of the row, back at the left.
TEST(PrintCalcConditions, RiverBasinTablesWrapToANewRow)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {5, 1});
    m.RiverRainOwnUsed = 1;
    for (int p = 1; p <= 5; ++p) {
        m.PondRiverMark(1, p) = kRiverMarkOwnRain;
        m.RiverBasinCount(1, p) = 1;
        m.RiverBasinArea(1, p, 1) = 10;
        m.RiverBasinCoef(1, p, 1) = 0.5f;
        m.RiverArrivalTime(1, p) = 20;
    }
    PrintCalcConditions(bench.printer(), 2, report::ReportPages());
    std::vector<PageText> titles;
    for (int page = 1; page <= bench.canvas().pageCount(); ++page)
        for (const PageText& t : TextsOf(bench, page))
            if (t.text.rfind("        1段目", 0) == 0) titles.push_back(t);
    ASSERT_EQ(titles.size(), 5u);
    int perRow = 1;
    while (perRow < 5 && std::abs(titles[static_cast<std::size_t>(perRow)].bottom - titles[0].bottom) < kMmTol) ++perRow;
    EXPECT_GE(perRow, 2);
    EXPECT_LT(perRow, 5);
    const PageText& next = titles[static_cast<std::size_t>(perRow)];
    EXPECT_NEAR(next.x, titles[0].x, kMmTol);
    // one title line and a table of 1 + 4 rows above, then a line between the rows
    EXPECT_NEAR(next.bottom, titles[0].bottom + 5 * (5 + 1 + 1), kMmTol);
}

// The outlet sub-sections read NoOrificeCase while the section runs; the routing's value is back
// afterwards, and so is the current pond.
TEST(PrintCalcConditions, LeavesTheRoutingValuesAndTheCurrentPond)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {2, 2});
    m.NoOrificeCase = 7;
    PrintCalcConditions(bench.printer(), 2, report::ReportPages());
    EXPECT_EQ(m.NoOrificeCase, 7);
    EXPECT_EQ(m.CurStage, 2);
    EXPECT_EQ(m.CurPond, 1);
}

// The program's page procedures hold the cover and the calculation conditions: the report choice
// offers items 1 and 2, and the dispatcher prints them for a one-stage pond.
TEST(PrintCalcConditions, RegisteredForTheDispatcher)
{
    const auto available = report::AvailableMainItems(report::ReportPages());
    EXPECT_TRUE(available[0]);
    EXPECT_TRUE(available[1]);
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {1});
    m.DataFolder = ::testing::TempDir() + "kelvo_conditions_no_results";
    m.SectionCaseCount(1, 1) = 1;
    m.CaseSelect(1, 1, 1) = kYesCode;
    m.HydroFileCase(1, 1) = 1;
    m.AutoCalcMode(1, 1) = kAutoCalcNone;
    m.ResultPrintOn = kYesCode;
    m.OrificeCaseMode = kPrintEveryCase;
    for (int i = 3; i <= kPrintItems; ++i) m.PrintItemFlags(i) = kNoCode;
    NullProgress progress;
    report::PrintDispatch(bench.printer(), report::ReportPages(), report::kDispatchDraw, progress);
    EXPECT_FALSE(FindText(bench, "【プリントアウト内容】", 1).text.empty());
    EXPECT_FALSE(FindText(bench, "1. 計算条件", 2).text.empty());
}

TEST(PrintCalcConditions, OneStagePondRecording)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {1});
    PrintCalcConditions(bench.printer(), 2, report::ReportPages());
    EXPECT_EQ(bench.approve("calcconditions_onestage"), "");
}

TEST(PrintCalcConditions, FinalPondOfThreeStagesRecording)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {2, 3, 1});
    m.AllowableQc(2, 3) = 100;
    m.RainDiffersFlag = 1;
    m.HyetoShape(1, 2) = kHyetoShapeBack;
    m.RainHours(1, 2) = 48;
    PrintCalcConditions(bench.printer(), 2, report::ReportPages());
    EXPECT_EQ(bench.approve("calcconditions_network"), "");
}

}  // namespace
}  // namespace kelvo::testing
