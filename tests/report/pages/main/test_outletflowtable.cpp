// The per-outlet outflow tables: the single-tank and the two-tank page for a small pond against the
// approved texts, the headings, the optional columns, the rows around the pond's own peak, and a
// table too wide for the page printed in parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "core/vb/vbformat.h"
#include "report/pages/main/outletflowtable.h"
#include "report/pages/main/routingtable.h"
#include "report/pages/main/twotanktable.h"
#include "report/print/pageprinter.h"
#include "report/pages/reportpages.h"
#include "tests/report/pagebench.h"
#include "tests/report/pages/main/recordedtexts.h"
#include "tests/report/pages/main/printareamargins.h"
#include "tests/report/pages/main/routingfixture.h"
#include "tests/report/pages/main/twotankfixture.h"

namespace kelvo::report {
namespace {

using testing::FillRoutingFixture;
using testing::FillTwoTankFixture;
using testing::FindText;
using testing::PageBench;
using testing::PageBenchSetup;
using testing::RecordedText;
using testing::RecordedTexts;
using testing::TextsAt;

bool Has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// `text` without its blanks at either end.
std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The minutes of the printed rows over every page: the whole-number texts of the time column.
std::set<int> PrintedMinutes(PageBench& bench)
{
    std::set<int> out;
    for (int p = 1; p <= bench.canvas().pageCount(); ++p) {
        const std::vector<RecordedText> texts = RecordedTexts(bench.canvas().dump(p));
        for (const RecordedText& head : texts) {
            if (Trimmed(head.text) != "T(分)") continue;  // a block's time column, as wide as its widest cell
            for (const RecordedText& t : texts)
                if (t.y > head.y && std::abs(t.x - head.x) < 300 && !t.text.empty() &&
                    t.text.find_first_not_of(" 0123456789") == std::string::npos)
                    out.insert(std::stoi(t.text));
        }
    }
    return out;
}

// The minutes of steps lo..hi of 5 minutes.
std::set<int> Minutes(int lo, int hi)
{
    std::set<int> out;
    for (int i = lo; i <= hi; ++i) out.insert(5 * (i - 1));
    return out;
}

TEST(PrintOutletFlowTable, AreTheProgramsPagesForItemSeven)
{
    EXPECT_TRUE(static_cast<bool>(ReportPages().PrintOutletFlowTable));
    EXPECT_TRUE(static_cast<bool>(ReportPages().PrintOutletFlowTableTwoTank));
    EXPECT_TRUE(ItemHasPages(ReportPages(), 7, false, false));
    EXPECT_TRUE(ItemHasPages(ReportPages(), 7, false, true));
    EXPECT_TRUE(AvailableMainItems(ReportPages())[6]);
}

// 30 steps of 5 minutes printed every 10: the odd steps, steps 5..27 around the outflow peak at
// step 15 and the storage peak at step 17, and the last step; the facility whose flow goes into the
// hydrograph file is underlined.
TEST(PrintOutletFlowTable, SmallPondPage)
{
    PageBench bench;
    Model& m = bench.model();
    FillRoutingFixture(m, {});
    m.HeadingNumber = 7;
    m.LastPrintItem = 7;
    m.HydroFileFacilityOut.growLast(4);
    m.HydroFileFacilityOut(1, 1, 1) = kYesCode;
    m.HydroFileFacilityOut(1, 1, 2) = kNoCode;
    m.HydroFileFacilityOut(1, 1, 3) = kYesCode;
    PrintOutletFlowTable(bench.printer());
    EXPECT_EQ(bench.canvas().pageCount(), 1);
    const std::string d = bench.dump();
    EXPECT_TRUE(Has(d, "\"7. 計算時刻における各放流施設､洪水吐ごとの流出量  \"")) << d;
    std::set<int> expected = Minutes(5, 27);
    for (int i = 1; i <= 30; i += 2) expected.insert(5 * (i - 1));
    expected.insert(145);
    EXPECT_EQ(PrintedMinutes(bench), expected);
    const std::vector<RecordedText> texts = RecordedTexts(bench.canvas().dump(1));
    ASSERT_NE(FindText(texts, " ｵﾘﾌｨｽ 1 "), nullptr) << d;
    EXPECT_TRUE(FindText(texts, " ｵﾘﾌｨｽ 1 ")->underlined);
    ASSERT_NE(FindText(texts, " ｵﾘﾌｨｽ 2  "), nullptr);
    EXPECT_FALSE(FindText(texts, " ｵﾘﾌｨｽ 2  ")->underlined);
    EXPECT_EQ(bench.approve("outletflowtable"), "");
}

// The spillway column names the pond's HWL only where the spillway's crest is that level; a level
// table entered above the crest holds the pond at the table's top, and the column then gives the
// crest as the facilities' levels are given, so that no other level is called HWL.
TEST(PrintOutletFlowTable, SpillwayCrestIsCalledHwlOnlyWhereItIsThePondsHwl)
{
    for (const double rise : {0.0, 0.2}) {
        SCOPED_TRACE(rise);
        PageBench bench;
        Model& m = bench.model();
        FillRoutingFixture(m, {});
        const int n = m.OutletFacilityCount(1, 1);
        const double crest = 10.5;
        m.OutletEntryLevel(1, 1, n + 1) = crest;
        m.PondHWL(1, 1) = crest + rise;
        PrintOutletFlowTable(bench.printer());
        const std::string d = bench.canvas().dump(1);
        const std::string cell = rise == 0 ? "HWL=" + VbFormat(crest, "###0.000  ")
                                           : "HL" + std::to_string(n + 1) + "=" + VbFormat(crest, "###0.000");
        EXPECT_TRUE(Has(d, "\"" + cell + "\"")) << d.substr(0, 1500);
        EXPECT_EQ(Has(d, "HWL="), rise == 0);
    }
}

TEST(OutletHeadingCell, NameOrKindCentred)
{
    struct Case {
        const char* name;
        int kind, slot;
        bool spillway, file;
        const char* cell;
    };
    const Case cases[] = {
        {"", 1, 1, false, false, " ｵﾘﾌｨｽ 1  "},        // a 9-byte label gets one blank after it
        {"", 0, 1, false, true, "%U ｵﾘﾌｨｽ 1 "},        // with the mark it is 11 bytes: unchanged
        {"", 2, 10, false, false, " ｵﾘﾌｨｽ10  "},
        {"", 3, 2, false, false, "  浸 透   "},
        {"", 4, 2, false, true, "%U  ﾎﾟﾝﾌﾟ  "},
        {"", 12, 3, false, false, " 大型浸透 "},
        {"", 8, 3, false, true, "%U          "},      // no label: the mark and ten blanks
        {"", 13, 2, false, false, "          "},
        {"", 14, 2, false, false, "          "},      // an unknown kind as one without a label
        {"ｹﾞｰﾄ", 1, 1, false, true, "%U   ｹﾞｰﾄ   "},    // a name centred in 10 bytes
        {"第1放流口", 1, 1, false, false, "第1放流口 "}, // 9 bytes: pad 1, halves to even: 0 before
        {"ﾌﾗｯﾌﾟｹﾞｰﾄ付", 1, 1, false, true, "%Uﾌﾗｯﾌﾟｹﾞｰﾄ付"},  // 10 bytes or more: not padded
        {"", 1, 3, true, false, "洪水吐放流量"},
        {"", 1, 3, true, true, "%U洪水吐放流量"},
        {"余水吐", 8, 3, true, true, "%U   余水吐   "},  // the spillway's name in 12 bytes
    };
    for (const Case& c : cases)
        EXPECT_EQ(OutletHeadingCell(c.name, c.kind, c.slot, c.spillway, c.file), c.cell) << c.name << " " << c.kind;
}

TEST(OutletTableFontMm, ByPaperAndColumns)
{
    struct Case {
        int orientation, t;
        float mm;
    };
    const Case cases[] = {
        {kPaperPortrait, 0, 3.8f},  {kPaperPortrait, 3, 3.8f},  {kPaperPortrait, 4, 3.0f},
        {kPaperPortrait, 5, 3.0f},  {kPaperPortrait, 6, 3.0f},  {kPaperPortrait, 7, 3.0f},
        {kPaperPortrait, 11, 3.0f}, {kPaperPortrait, 15, 3.0f}, {kPaperLandscape, 8, 3.8f},
        {kPaperLandscape, 9, 3.0f}, {kPaperLandscape, 10, 3.0f}, {kPaperLandscape, 11, 3.8f},
    };
    for (const Case& c : cases) EXPECT_EQ(OutletTableFontMm(c.orientation, c.t), c.mm) << c.orientation << " t=" << c.t;
}

// The table stops at the printed duration's end: PrintEndMinutes / RoutingResultStep rounded,
// halves to even, where the routing tables take one step more.
TEST(OutletTableLastStep, StopsAtTheQuotient)
{
    struct Case {
        float endMinutes, step;
        int steps, last, routingLast;
    };
    const Case cases[] = {
        {100, 5, 30, 20, 21},   // 20 < 30
        {150, 5, 30, 30, 30},   // the whole result
        {102.5f, 5, 30, 20, 21},  // 20.5 rounds to 20 (even); the routing table: 21.5 to 22
        {107.5f, 5, 30, 22, 22},  // 21.5 rounds to 22
        {100, 0, 30, 30, 30},   // no step width
    };
    for (const Case& c : cases) {
        Model m;
        m.PrintEndMinutes = c.endMinutes;
        m.RoutingResultStep = c.step;
        m.ResultStepCount = c.steps;
        EXPECT_EQ(OutletTableLastStep(m), c.last) << c.endMinutes;
    }
}

// The minutes of the printed rows: the whole-number texts under the heading `timeHead` of a
// block's time column, on every page.
std::set<int> MinutesUnder(PageBench& bench, const std::string& timeHead)
{
    std::set<int> out;
    for (int p = 1; p <= bench.canvas().pageCount(); ++p) {
        const std::vector<RecordedText> texts = RecordedTexts(bench.canvas().dump(p));
        for (const RecordedText& head : texts) {
            if (Trimmed(head.text) != Trimmed(timeHead)) continue;  // blanks widen a column to its widest cell
            for (const RecordedText& t : texts)
                if (t.y > head.y && std::abs(t.x - head.x) < 300 && !t.text.empty() &&
                    t.text.find_first_not_of(" 0123456789") == std::string::npos)
                    out.insert(std::stoi(t.text));
        }
    }
    return out;
}

// Both time tables print every step within 10 steps of the step of the largest outflow, of the
// largest spillway flow and of the last step at the largest storage (a pond held at its crest
// reaches its outflow peak while the storage stays at its largest for many steps after), whatever
// was printed before; without any of them steps 1..10 print in full. The per-outlet table's largest
// total is the case's largest outflow.
TEST(PrintOutletFlowTable, RowsAroundTheCasesPeaks)
{
    struct Case {
        const char* what;
        int outflow, spillway, storage;  // the steps given the largest values; 0: none
        std::vector<std::pair<int, int>> windows;
    };
    const Case cases[] = {
        {"a pond peaking once", 50, 0, 50, {{40, 60}}},
        {"held at the crest", 42, 42, 57, {{32, 67}}},
        {"the spillway's peak apart", 50, 75, 50, {{40, 60}, {65, 85}}},
        {"no peak", 0, 0, 0, {{1, 10}}},
    };
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        FillRoutingFixture(m, {.steps = 100, .printPitch = 20});
        const int n = m.OutletFacilityCount(1, 1);
        for (int i = 1; i <= 100; ++i) {
            m.ResStorage(i, 1) = c.storage > 0 ? 10.0 * i : 0.0;
            m.RoutingResultTable(n + 1, i, 1) = 0;
            m.RoutingResultTable(n + 2, i, 1) = c.outflow > 0 ? 0.001 : 0.0;
        }
        if (c.storage > 0) m.ResStorage(c.storage, 1) = 5000;
        if (c.outflow > 0) m.RoutingResultTable(n + 2, c.outflow, 1) = 9.0;
        if (c.spillway > 0) m.RoutingResultTable(n + 1, c.spillway, 1) = 0.5;
        m.CaseVMax(1, 1, 1) = 5000;
        PrintRoutingResultTable(bench.printer());
        PrintOutletFlowTable(bench.printer());
        const std::set<int> routing = MinutesUnder(bench, " 時　刻 ");
        const std::set<int> outlet = MinutesUnder(bench, " T(分) ");
        for (const auto& [lo, hi] : c.windows) {
            for (int i = lo; i <= hi; ++i) {
                EXPECT_TRUE(routing.count(5 * (i - 1))) << c.what << ": routing table, step " << i;
                EXPECT_TRUE(outlet.count(5 * (i - 1))) << c.what << ": per-outlet table, step " << i;
            }
            // the steps just outside a window are off the pitch of 4 steps unless the window ends on it
            for (const int outside : {lo - 1, hi + 1}) {
                const bool inAnother = std::any_of(c.windows.begin(), c.windows.end(), [outside](const auto& w) {
                    return w.first <= outside && outside <= w.second;
                });
                if (outside > 1 && (outside - 1) % 4 != 0 && outside < 100 && !inAnother) {
                    EXPECT_FALSE(outlet.count(5 * (outside - 1))) << c.what << ": step " << outside;
                }
            }
        }
        if (c.outflow > 0) {
            EXPECT_TRUE(Has(bench.dump(), "\"   9.000\"")) << c.what << ": the largest total";
        }
        if (c.spillway > 0) {
            EXPECT_TRUE(Has(bench.dump(), "\"   0.500\"")) << c.what << ": the spillway's largest";
        }
    }
}

// The optional columns: the peak-cut flow (Qc while the inflow reaches it, the inflow below it, 0
// when its flag is not set), the file output, and the infiltration split of a mixed pond.
TEST(PrintOutletFlowTable, OptionalColumns)
{
    struct Case {
        int16_t mix;
        bool peakCut;
        int16_t peakCutFlag;
        bool combinedLaterStage;
        std::vector<const char*> present, absent;
    };
    const Case cases[] = {
        {3, false, 0, false, {"\"流出量合計\"", "\"ﾌｧｲﾙ出力計\""}, {"ﾋﾟｰｸｶｯﾄ量", "(浸透計)"}},
        {1, false, 0, false, {"\"放流量合計\""}, {"流出量合計"}},
        {2, false, 0, false, {"\" (浸透計) \"", "\"(放流量計)\""}, {}},
        {3, false, 0, true, {"\"流出量合計\"", "\"   2段目①(Pond21)\""}, {"ﾌｧｲﾙ出力計"}},
        {3, true, kYesCode, false, {"\"ﾋﾟｰｸｶｯﾄ量\""}, {}},
        {3, true, kNoCode, false, {"\"ﾋﾟｰｸｶｯﾄ量\""}, {}},
    };
    constexpr float kQc = 0.47f;
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        FillRoutingFixture(m, {.stages = c.combinedLaterStage ? 2 : 1});
        const int st = c.combinedLaterStage ? 2 : 1;
        m.CurStage = static_cast<int16_t>(st);
        m.OutletMix(st, 1) = c.mix;
        if (c.peakCut) {
            m.PeakCutMethod(1, 1) = 1;
            m.PeakCutStd = 1;
            m.AllowableQc(1, 1) = kQc;
            m.HydroFileFacilityOut.growLast(4);
            m.HydroFileFacilityOut(1, 1, 4) = c.peakCutFlag;
        }
        if (c.combinedLaterStage) {
            m.CombinedUse(2, 1) = kYesCode;
            m.PondSlot(2, 1) = 5;
            m.HydroFileOut(2, 1) = kNoCode;
        }
        PrintOutletFlowTable(bench.printer());
        const std::string d = bench.dump();
        for (const char* s : c.present) EXPECT_TRUE(Has(d, s)) << c.mix << " " << s;
        for (const char* s : c.absent) EXPECT_FALSE(Has(d, s)) << c.mix << " " << s;
        if (!c.peakCut) continue;
        // the column's cells, row by row, against the inflow of the printed steps
        const std::vector<RecordedText> texts = RecordedTexts(bench.canvas().dump(1));
        const RecordedText* head = FindText(texts, "ﾋﾟｰｸｶｯﾄ量");
        ASSERT_NE(head, nullptr);
        std::vector<std::string> cells, expected;
        for (const RecordedText& t : texts)
            if (t.y > head->y && std::abs(t.x - head->x) < 200 && t.text.find('.') != std::string::npos)
                cells.push_back(t.text);
        for (int i = 1; i <= 30; ++i) {
            if (!((i - 1) % 2 == 0 || (i >= 5 && i <= 27) || i == 30)) continue;
            const double qi = m.PondInflowSeries(1, 1, i);
            const double q = c.peakCutFlag != kYesCode ? 0.0 : (static_cast<float>(qi) >= kQc ? kQc : qi);
            char cell[16];
            std::snprintf(cell, sizeof cell, "%8.3f", q);
            expected.push_back(cell);
        }
        EXPECT_EQ(cells, expected) << c.peakCutFlag;
    }
}

// Under the rule of raising orifices after the rain, the opening heights go into the section cells
// right of the spillway's, in facility order; the one that finds no column is written after its own
// orifice's section.
TEST(PrintOutletFlowTable, RaisedOrificeHeights)
{
    PageBench bench;
    Model& m = bench.model();
    FillRoutingFixture(m, {.facilities = 4});
    m.OrificeRaiseRule = 1;
    for (int k = 1; k <= 4; ++k) {
        m.OutletRtShape(1, 1, k, 1) = 0;
        m.OutletRtM2(1, 1, k, 1) = 0.1f * static_cast<float>(k + 5);
    }
    PrintOutletFlowTable(bench.printer());
    // on portrait paper the columns after the facilities stand in a part of their own
    int page = 1;
    while (page < bench.canvas().pageCount() && !Has(bench.canvas().dump(page), "\"流出量合計\"")) ++page;
    const std::vector<RecordedText> texts = RecordedTexts(bench.canvas().dump(page));
    const RecordedText* total = FindText(texts, "流出量合計");
    const RecordedText* file = FindText(texts, "ﾌｧｲﾙ出力計");
    const RecordedText* first = FindText(texts, "(0.600)");
    const RecordedText* second = FindText(texts, "(0.700)");
    ASSERT_TRUE(total && file && first && second) << bench.dump();
    EXPECT_LT(std::abs(first->x - total->x), 200) << "the first under the total";
    EXPECT_LT(std::abs(second->x - file->x), 200) << "the second under the file output";
    const std::string d = bench.dump();
    EXPECT_TRUE(Has(d, "\"□0.900×0.600 (0.800)\"")) << d;
    EXPECT_TRUE(Has(d, "\"□1.200×0.800 (0.900)\"")) << d;
}

// Ten facilities with every optional column are 17 columns, more than a heading row holds: the
// table prints in parts, each after the one before on a new page, each with the time column, no page
// past the page's width or 14 columns, every facility in one part and there once a block, the last
// columns in the last part; the peak-cut flag the flag table does not have (slot 12) counts as
// "no". Landscape and portrait (where the columns, each as wide as its widest cell, take three parts).
TEST(PrintOutletFlowTable, TooWideTableInParts)
{
    for (bool landscape : {false, true}) {
        PageBench bench(PageBenchSetup{.landscape = landscape});
        Model& m = bench.model();
        FillRoutingFixture(m, {.facilities = 10});
        m.OutletMix(1, 1) = 2;
        m.PeakCutMethod(1, 1) = 1;
        m.PeakCutStd = 1;
        m.AllowableQc(1, 1) = 0.47f;
        m.LastPrintItem = 7;
        ASSERT_LT(m.HydroFileFacilityOut.ubound(3), 12);
        PrintOutletFlowTable(bench.printer());
        std::vector<int> partOfPage;  // for each page with a block: 1 the first part, 3 the last, 2 between
        std::set<int> facilities;     // the facilities of every part
        for (int p = 1; p <= bench.canvas().pageCount(); ++p) {
            const std::string d = bench.canvas().dump(p);
            const std::vector<RecordedText> texts = RecordedTexts(d);
            const RecordedText* time = FindText(texts, " 時  刻 ");
            if (time == nullptr) continue;
            const bool first = Has(d, "\"HL1="), last = Has(d, "\"(放流量計)\"");
            EXPECT_FALSE(first && last) << "page " << p << " holds columns of one part";
            partOfPage.push_back(first ? 1 : (last ? 3 : 2));
            const int blocks = static_cast<int>(std::count_if(
                texts.begin(), texts.end(), [](const RecordedText& t) { return t.text == " 時  刻 "; }));
            for (int k = 1; k <= 10; ++k) {
                const std::string head = "HL" + std::to_string(k) + "=";
                const auto count = std::count_if(texts.begin(), texts.end(),
                                                 [&](const RecordedText& t) { return t.text.rfind(head, 0) == 0; });
                if (count == 0) continue;
                facilities.insert(k);
                EXPECT_EQ(count, blocks) << "page " << p << ", facility " << k;
            }
            EXPECT_LE(TextsAt(texts, time->y).size(), static_cast<std::size_t>(14 * blocks)) << "page " << p;
            double right = 0;
            for (const RecordedText& t : texts) right = std::max(right, t.x);
            EXPECT_LT(TwipsToMm(static_cast<float>(right)), m.PrintLeftMm + m.PrintWidthMm) << "page " << p;
        }
        ASSERT_FALSE(partOfPage.empty());
        EXPECT_EQ(facilities.size(), 10u) << landscape;
        EXPECT_EQ(partOfPage.front(), 1) << landscape;
        EXPECT_EQ(partOfPage.back(), 3) << landscape;
        EXPECT_TRUE(std::is_sorted(partOfPage.begin(), partOfPage.end())) << landscape;
        const std::string d = bench.dump();
        EXPECT_TRUE(Has(d, "\"ﾋﾟｰｸｶｯﾄ量\"") && Has(d, "\"ﾌｧｲﾙ出力計\""));
        EXPECT_FALSE(Has(d, "\"   0.470\"")) << "no peak-cut flag: the column holds 0";
    }
}

// A narrow table of 200 rows on landscape paper: blocks stand side by side, at most two although
// three would fit, the second beside the first on the line where the first began; no row runs
// below the page's last line.
TEST(PrintOutletFlowTable, BlocksSideBySide)
{
    PageBench bench(PageBenchSetup{.landscape = true});
    Model& m = bench.model();
    FillRoutingFixture(m, {.stages = 2, .steps = 200, .facilities = 1, .printPitch = 5});
    m.CurStage = 2;
    m.CombinedUse(2, 1) = kYesCode;  // no file-output column: four narrow columns
    m.PondSlot(2, 1) = 5;
    m.HydroFileOut(2, 1) = kNoCode;
    m.LastPrintItem = 7;
    PrintOutletFlowTable(bench.printer());
    const double lastLine = MmToTwips(m.PrintTopMm + 5.0f * static_cast<float>(m.LinesPerPage));
    int blocks = 0;
    for (int p = 1; p <= bench.canvas().pageCount(); ++p) {
        const std::vector<RecordedText> texts = RecordedTexts(bench.canvas().dump(p));
        std::vector<const RecordedText*> heads;
        for (const RecordedText& t : texts) {
            if (t.text == " 時  刻 ") heads.push_back(&t);
            if (t.text.find('-') == std::string::npos) {
                EXPECT_LE(t.y, lastLine) << "page " << p << ": " << t.text;
            }
        }
        blocks += static_cast<int>(heads.size());
        EXPECT_LE(heads.size(), 2u) << "page " << p;
        if (heads.size() == 2) {
            EXPECT_EQ(heads[0]->y, heads[1]->y) << "page " << p;
        }
    }
    EXPECT_GE(blocks, 6);
    EXPECT_EQ(PrintedMinutes(bench).size(), 200u);
}

// The lateral-overflow pond's table (second product mode) does not start report section 7; the
// first mode's does.
TEST(PrintOutletFlowTable, SectionStartOfTheFirstModeOnly)
{
    for (bool lateral : {false, true}) {
        PageBench bench;
        Model& m = bench.model();
        FillRoutingFixture(m, {});
        if (lateral) {
            m.ProductMode = kProductLateral;
            m.PondType(1, 1) = kPondTypeLateralStorage;
        }
        m.SectionStartPage(7) = 0;
        PrintOutletFlowTable(bench.printer());
        EXPECT_EQ(m.SectionStartPage(7), lateral ? 0 : 1) << lateral;
    }
}

// The flows that go on into the hydrograph file are summed for the case whose hydrograph is
// written: that case's table prints the sum ("ﾌｧｲﾙ出力計") and underlines the outlets it adds up;
// another case's has no sum to print (the column would read 0 all through) and no marks.
TEST(PrintOutletFlowTable, FileOutputSumOnlyForTheWrittenCase)
{
    for (int c = 1; c <= 2; ++c) {
        PageBench bench;
        Model& m = bench.model();
        FillRoutingFixture(m, {.cases = 2});
        m.HydroFileCase(1, 1) = 2;
        m.CurSectionCase = static_cast<int16_t>(c);
        m.HydroFileFacilityOut.growLast(4);
        m.HydroFileFacilityOut(1, 1, 1) = kYesCode;
        PrintOutletFlowTable(bench.printer());
        const bool written = c == 2;
        EXPECT_EQ(Has(bench.dump(), "\"ﾌｧｲﾙ出力計\""), written) << c;
        const std::vector<RecordedText> texts = RecordedTexts(bench.canvas().dump(1));
        const RecordedText* orifice = FindText(texts, written ? " ｵﾘﾌｨｽ 1 " : " ｵﾘﾌｨｽ 1  ");  // the mark's byte or a blank
        ASSERT_NE(orifice, nullptr) << c;
        EXPECT_EQ(orifice->underlined, written) << c;
    }
}

TEST(PrintOutletFlowTable, TitleCaseAndEnd)
{
    for (int lastItem : {7, 8}) {
        PageBench bench;
        Model& m = bench.model();
        FillRoutingFixture(m, {.cases = 3});
        m.CurSectionCase = 3;
        m.LastPrintItem = static_cast<int16_t>(lastItem);
        PrintOutletFlowTable(bench.printer());
        EXPECT_TRUE(Has(bench.dump(), "ごとの流出量  Case No.3 / Case No.3\"")) << bench.dump();
        EXPECT_EQ(bench.canvas().pageCount(), lastItem == 7 ? 1 : 2) << lastItem;
    }
}

// The two-tank table: the inflow tank's orifice, weir and crest, the total and the file output
// under "流入槽", the regulating pond's outlet and crest under "調節池"; masks from each column's
// largest value; rows around both tanks' peaks (steps 12 and 20).
TEST(PrintOutletFlowTableTwoTank, SmallPondPage)
{
    PageBench bench;
    Model& m = bench.model();
    FillTwoTankFixture(m, {});
    m.HeadingNumber = 7;
    m.LastPrintItem = 7;
    PrintOutletFlowTableTwoTank(bench.printer());
    EXPECT_EQ(bench.canvas().pageCount(), 1);
    const std::string d = bench.dump();
    EXPECT_TRUE(Has(d, "\"7. 計算時刻における各放流施設ごとの流出量  \"")) << d;
    for (const char* s : {"\"流入槽\"", "\"調節池\"", "\" ｵﾘﾌｨｽ1 \"", "\" 越流堰\"", "\" 槽天端 \"", "\"   計   \"",
                          "\" ﾌｧｲﾙ出力 \"", "\" 池天端 \"", "\"-の計\"", "\" HL=9.000 \"", "\"HHWL=13.000  \""})
        EXPECT_TRUE(Has(d, s)) << s;
    std::set<int> expected = Minutes(3, 29);
    for (int i = 1; i <= 30; i += 2) expected.insert(5 * (i - 1));
    expected.insert(145);
    EXPECT_EQ(PrintedMinutes(bench), expected);
    const std::vector<RecordedText> texts = RecordedTexts(bench.canvas().dump(1));
    ASSERT_NE(FindText(texts, " ｵﾘﾌｨｽ1 "), nullptr);
    EXPECT_TRUE(FindText(texts, " ｵﾘﾌｨｽ1 ")->underlined) << "its flow goes into the file";
    ASSERT_NE(FindText(texts, " 越流堰"), nullptr);
    EXPECT_FALSE(FindText(texts, " 越流堰")->underlined);
    EXPECT_EQ(bench.approve("outletflowtable_twotank"), "");
}

// A two-tank pond printed every 20 minutes whose highest inflow, highest release downstream,
// highest regulating-pond level and largest crest flow come far from both tanks' storage peaks
// (steps 12 and 20) and off the pitch: the routing table prints the rows of its columns' maxima and
// the per-outlet table those of its facilities' largest flows, so that each holds what the peak
// table states; no other step between the pitch and the peaks prints.
TEST(PrintOutletFlowTableTwoTank, BothTablesPrintEveryColumnsMaximum)
{
    const auto fill = [](Model& m) {
        FillTwoTankFixture(m, {.steps = 120});
        m.PrintPitch = 20;
        m.OutputPitchSteps = 4;
        const int nT = m.TankOutletCount(1, 1, 1);
        m.PondInflowSeries(1, 1, 90) = 9.0;         // 445 minutes
        m.RoutingResultTable(1, 70, 1) = 8.0;       // 345 minutes: the tank's orifice and its total
        m.RoutingResultTable(nT + 2, 70, 1) = 8.0;
        m.RoutingResultTable(nT + 5, 70, 1) = 8.0;
        m.ResLevel(100, 2) = 19.0;                  // 495 minutes
        m.RoutingResultTable(2, 110, 2) = 0.7;      // 545 minutes: the regulating pond's crest
    };
    PageBench routing, outlets;
    fill(routing.model());
    fill(outlets.model());
    PrintRoutingTableTwoTank(routing.printer());
    PrintOutletFlowTableTwoTank(outlets.printer());
    const std::set<int> inRouting = MinutesUnder(routing, " 時  刻 "), inOutlets = PrintedMinutes(outlets);
    for (const int minutes : {445, 345, 495}) EXPECT_TRUE(inRouting.count(minutes)) << "routing table, " << minutes;
    for (const int minutes : {345, 545}) EXPECT_TRUE(inOutlets.count(minutes)) << "per-outlet table, " << minutes;
    for (const int minutes : {435, 450, 350, 490, 550}) {
        EXPECT_FALSE(inRouting.count(minutes)) << "routing table, " << minutes;
        EXPECT_FALSE(inOutlets.count(minutes)) << "per-outlet table, " << minutes;
    }
    EXPECT_TRUE(Has(routing.dump(), "9.000\"")) << "the inflow's peak";
    EXPECT_TRUE(Has(outlets.dump(), "0.700\"")) << "the crest's largest flow";
}

TEST(PrintOutletFlowTableTwoTank, Variants)
{
    // a pump as the regulating pond's outlet
    {
        PageBench bench;
        Model& m = bench.model();
        FillTwoTankFixture(m, {});
        m.OutletRtShape(1, 1, 1, 1) = kOutletPump;
        PrintOutletFlowTableTwoTank(bench.printer());
        EXPECT_TRUE(Has(bench.dump(), "\"  ﾎﾟﾝﾌﾟ  \""));
    }
    // ten inflow-tank facilities: 16 columns, each as wide as its widest cell, printed in three parts
    {
        PageBench bench;
        Model& m = bench.model();
        FillTwoTankFixture(m, {.tankOutlets = 10});
        m.LastPrintItem = 7;
        PrintOutletFlowTableTwoTank(bench.printer());
        int parts = 0;
        for (int p = 1; p <= bench.canvas().pageCount(); ++p)
            if (Has(bench.canvas().dump(p), "\" 時  刻 \"")) ++parts;
        EXPECT_EQ(parts, 3);
        EXPECT_TRUE(Has(bench.dump(), "\" 池天端 \""));
    }
}

// On landscape paper the table of the facilities' flows, of a pond and of a two-tank pond, stands
// centred: equal margins to the printable width, the left edge put back afterwards; on portrait
// paper it starts at the left edge.
TEST(PrintOutletFlowTable, CentredOnLandscapePaper)
{
    struct Case {
        const char* name;
        bool twoTank;
    };
    for (const Case& c : {Case{"pond", false}, Case{"two-tank pond", true}}) {
        SCOPED_TRACE(c.name);
        for (const bool landscape : {true, false}) {
            PageBench bench(PageBenchSetup{.landscape = landscape});
            Model& m = bench.model();
            if (c.twoTank) FillTwoTankFixture(m, {});
            else FillRoutingFixture(m, {});
            m.HeadingNumber = 7;
            m.LastPrintItem = 7;
            const float left = m.PrintLeftMm;
            if (c.twoTank) PrintOutletFlowTableTwoTank(bench.printer());
            else PrintOutletFlowTable(bench.printer());
            EXPECT_EQ(m.PrintLeftMm, left);
            const testing::PrintAreaMargins g = testing::MarginsOf(bench.canvas().document(), m);
            if (landscape) {
                EXPECT_GT(g.left, 3);
                EXPECT_NEAR(g.left, g.right, 1.0);
            } else {
                EXPECT_NEAR(g.left, 0, 0.01);
            }
        }
    }
}

}  // namespace
}  // namespace kelvo::report
