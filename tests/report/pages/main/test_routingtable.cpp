// The flood-routing result table: its page for a small pond against the approved text, and the
// title lines, masks, fonts, peak-cut columns and pond-bottom marks of its variants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "report/pages/main/routingtable.h"
#include "report/print/pageprinter.h"
#include "report/pages/reportpages.h"
#include "tests/report/pagebench.h"
#include "tests/report/pages/main/printareamargins.h"
#include "tests/report/pages/main/routingfixture.h"
#include "tests/report/layoutcheck/layoutcheck.h"

namespace kelvo::report {
namespace {

using testing::FillRoutingFixture;
using testing::PageBench;
using testing::PageBenchSetup;
using testing::RoutingFixture;

bool Has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The recorded line of the first text op holding `what`.
std::string LineOf(const std::string& dump, const std::string& what)
{
    const std::size_t at = dump.find(what);
    if (at == std::string::npos) return {};
    const std::size_t from = dump.rfind('\n', at) + 1;
    return dump.substr(from, dump.find('\n', at) - from);
}

TEST(PrintRoutingResultTable, IsTheProgramsPageForItemSix)
{
    EXPECT_TRUE(static_cast<bool>(ReportPages().PrintRoutingResultTable));
    EXPECT_TRUE(AvailableMainItems(ReportPages())[5]);
}

// 30 steps of 5 minutes printed every 10 minutes: steps 1, 3, 5 ... and 5..27 around the outflow
// peak at step 15 (underlined) and the storage peak at step 17, the last step 30; the report's last
// page is not followed by an empty one.
TEST(PrintRoutingResultTable, SmallPondPage)
{
    PageBench bench;
    Model& m = bench.model();
    FillRoutingFixture(m, {});
    m.LastPrintItem = 6;
    PrintRoutingResultTable(bench.printer());
    EXPECT_EQ(bench.canvas().pageCount(), 1);
    EXPECT_EQ(m.SectionIndex, 0) << "the page number recorded the section";
    const std::string d = bench.dump();
    EXPECT_TRUE(Has(d, "\"6.洪水調節計算結果 \"")) << d;
    EXPECT_TRUE(Has(d, "\"(出力打切継続時刻0,145分／池空迄145分)\"")) << d;
    EXPECT_TRUE(Has(d, "\"  計算は5(分)毎に行っていますが､出力はピーク時間前後を除き10(分)毎に行っています\""));
    EXPECT_TRUE(Has(LineOf(d, " 750.00\""), " U ")) << "the outflow peak's row is underlined";
    EXPECT_FALSE(Has(LineOf(d, " 850.00\""), " U ")) << "the storage peak's row is not";
    EXPECT_EQ(bench.approve("routingtable"), "");
}

// The cut-off line names the case when several are printed; the facility list starts beside its
// label, never under it, and goes on to the next line at the same place when it is full.
TEST(PrintRoutingResultTable, CaseLineAndWrappedFacilityList)
{
    struct Case {
        int cases, facilities, current, orificeMode;
        const char* cutOffStart;
        int facilityLines;
    };
    const Case cases[] = {
        {1, 2, 1, kPrintEveryCase, "\"(出力打切継続時刻", 1},
        {3, 2, 2, kPrintEveryCase, "\"Case No.2 / Case No.3(出力打切継続時刻", 1},
        {3, 2, 1, kPrintHydroFileCase, "\"(出力打切継続時刻", 1},  // the hydrograph's case alone
        {1, 6, 1, kPrintEveryCase, "\"(出力打切継続時刻", 3},
    };
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        FillRoutingFixture(m, {.cases = c.cases, .facilities = c.facilities});
        m.CurSectionCase = static_cast<int16_t>(c.current);
        m.OrificeCaseMode = static_cast<int16_t>(c.orificeMode);
        PrintRoutingResultTable(bench.printer());
        const std::string d = bench.canvas().dump(1);
        EXPECT_TRUE(Has(d, c.cutOffStart)) << c.cases << " cases";
        // list lines 16 mm right of the left margin, or at the end of the label "  放流施設" (ten
        // half-width characters of 2 mm) where the printer's font makes the label reach further
        const double listMm = std::max(16.0, 10 * 2 * static_cast<double>(m.PrinterFontScale));
        char at0[32];
        std::snprintf(at0, sizeof at0, "T %.1f ", (m.PrintLeftMm + listMm) * 56.7);
        EXPECT_GT(listMm, 16.0) << "the bench's font scale makes the label wider than 16 mm";
        int lines = 0;
        for (std::size_t at = d.find(at0); at != std::string::npos; at = d.find(at0, at + 1)) ++lines;
        EXPECT_EQ(lines, c.facilityLines) << c.facilities << " facilities";
    }
}

TEST(RoutingFacilityText, OneTextPerKind)
{
    Model m;
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    FillRoutingFixture(m, {});
    struct Case {
        int kind;
        bool spillway;
        const char* text;
    };
    const Case cases[] = {
        {0, false, " (1)□0.300×0.200(0.600)"},   {1, false, " (1)□0.300×0.200"},
        {2, false, " (1)φ0.300       "},          {3, false, " (1)浸透          "},
        {4, false, " (1)ﾎﾟﾝﾌﾟ         "},          {7, false, ""},
        {12, false, " (1)大型浸透         "},      {1, true, "  (HW)□  0.300×0.200"},
        {2, true, "  (HW)φ  0.300"},               {7, true, "  v  0.300 1:0.600 "},
        {3, true, ""},
    };
    for (const Case& c : cases) {
        m.OutletRtShape(1, 1, 1, 1) = static_cast<int16_t>(c.kind);
        EXPECT_EQ(RoutingFacilityText(m, 1, 1, 1, 1, c.spillway), c.text) << c.kind << (c.spillway ? " spillway" : "");
    }
}

TEST(LevelMask, ByDecimals)
{
    EXPECT_EQ(LevelMask(2), "#######0.00");
    EXPECT_EQ(LevelMask(4), "#####0.0000");
    EXPECT_EQ(LevelMask(6), "###0.000000");
    EXPECT_EQ(LevelMask(7), "######0.000");
}

// Four decimals of level on a landscape page with the river level and a design rainfall: levels
// "#####0.0000" in a 3.6 mm table; the portrait page prints it at 3.0 mm, and a peak-cut one at
// 2.5 mm with Qi, Qc and Qi - Qc (both 0 on the first row).
TEST(PrintRoutingResultTable, LevelMaskFontAndPeakCut)
{
    struct Case {
        bool landscape, peakCut;
        const char* font;  // points of the table's text: mm / 0.35278 x 0.926 (3.6, 3.0 mm: the least)
        const char* level;
    };
    const Case cases[] = {
        {true, false, "9.4", "10.8500\""},
        {false, false, "7.9", "10.8500\""},
        {false, true, "7.9", "10.8500\""},
    };
    for (const Case& c : cases) {
        PageBench bench(PageBenchSetup{.landscape = c.landscape});
        Model& m = bench.model();
        FillRoutingFixture(m, {});
        m.LevelDecimals = 4;
        m.RiverConditions = kYesCode;
        m.RiverLevelInfluence(1, 1) = kYesCode;
        m.RiverLevelAtStep.growLast(31);
        if (c.peakCut) {
            m.PeakCutMethod(1, 1) = 1;
            m.PeakCutStd = 1;
            m.AllowableQc(1, 1) = 0.5f;
        }
        PrintRoutingResultTable(bench.printer());
        const std::string d = bench.dump();
        const std::string level = LineOf(d, c.level);
        EXPECT_TRUE(Has(level, std::string("ＭＳ ゴシック ") + c.font)) << level;
        EXPECT_TRUE(Has(d, "  河川水位   "));  // widened to its widest cell
        EXPECT_EQ(Has(d, "\" ﾋﾟｰｸｶｯﾄ量\""), c.peakCut);
        EXPECT_EQ(Has(d, "ピークカット法により計算(許容放流量Qc=0.500(m"), c.peakCut);
        if (c.peakCut) {
            EXPECT_TRUE(Has(d, "\"Qi-Qc(m /s)\""));
            // step 14: Qi 1.3 >= 0.5: Qc 0.5, Qi - Qc 0.8
            EXPECT_TRUE(Has(d, "\"   0.800\""));
        }
    }
}

// A case that ended at 10 minutes with steps of 1.5 minutes: the row of the step at 9 minutes shows
// the time 10 and the level the pond empties to, its lowest facility's (the routing copy's slot 1,
// 10.0 m, the other facilities above it; no sediment entered); a routing that stopped when the pond
// emptied exactly at a step marks that step's storage.
TEST(PrintRoutingResultTable, PondBottomRows)
{
    {
        PageBench bench;
        Model& m = bench.model();
        FillRoutingFixture(m, {.steps = 20, .deltaT = 1.5f, .printPitch = 1.5f});
        m.CaseEndTime(1, 1, 1) = 10.0f;
        m.SedimentLevel(1, 1) = 0.0;
        m.OutletPrintLevel(1, 1, 1, 1) = m.OutletRtLevel(1, 1, 1, 1) = 10.0;
        const int n = m.OutletFacilityCount(1, 1);
        for (int k = 2; k <= n; ++k) m.OutletRtLevel(1, 1, k, 1) = 10.0 + 0.5 * (k - 1);
        m.OutletRtLevel(1, 1, n + 1, 1) = 12.0;
        PrintRoutingResultTable(bench.printer());
        const std::string d = bench.dump();
        EXPECT_TRUE(Has(d, "\"   10\"")) << "the time cell of the row at 9 minutes";
        EXPECT_FALSE(Has(d, "\"    9.0\""));
        EXPECT_TRUE(Has(d, "\" 10.000(池底)\""));
    }
    {
        PageBench bench;
        Model& m = bench.model();
        FillRoutingFixture(m, {});
        m.CaseEndTime(1, 1, 1) = 140.0f;
        m.RoutingEndState(1, 1) = 1;
        PrintRoutingResultTable(bench.printer());
        EXPECT_TRUE(Has(bench.dump(), "250.00(池底)\""));
    }
}

}  // namespace
}  // namespace kelvo::report

namespace kelvo::report {
namespace {

// An infiltration-type pond under the guideline without outlet sections: the model's name above
// the table and the model's columns.
TEST(PrintRoutingResultTable, InfiltrationModelLayouts)
{
    struct Case {
        int16_t model;
        const char* name;
        std::vector<const char*> headings;
        const char* absent;
    };
    const Case cases[] = {
        {1, "\"  有効降雨モデルによる流出計算\"", {"\"    降雨量    \"", "\"   有効降雨   \"", "\"施設考慮後有効\""},
         "\"    流入量    \""},
        {2, "\"  一定量差し引きモデルによる流出計算\"", {"\"    流入量    \"", "\"    浸透量    \"", "\"    流出量    \""},
         "\"    放流量    \""},
        {3, "\"  貯留浸透モデルによる流出計算\"", {"\"    貯留量    \"", "\"  施設内水深  \""}, "\"    放流量    \""},
        {0, "\"  による流出計算\"", {"\"    流入量    \"", "\"    浸透量    \"", "\"    放流量    \""}, "放流施設"},
    };
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        FillRoutingFixture(m, {.cases = 0});
        m.PondType(1, 1) = kPondTypeInfiltration;
        m.GuidelineInfiltration = kGuidelineSheet;
        m.InfilModel(1, 1) = c.model;
        PrintRoutingResultTable(bench.printer());
        const std::string d = bench.dump();
        EXPECT_TRUE(Has(d, c.name)) << c.model;
        for (const char* h : c.headings) {
            // the heading (its quotes aside), which blanks may widen to its column's widest cell
            const std::string heading = std::string(h).substr(1, std::strlen(h) - 2);
            EXPECT_TRUE(Has(d, heading)) << c.model << " " << h;
        }
        EXPECT_FALSE(Has(d, c.absent)) << c.model;
        EXPECT_FALSE(Has(d, "出力打切継続時刻")) << c.model;
    }
}

// The table ends the report's last page without a new one only when item 6 is the last item.
TEST(PrintRoutingResultTable, NewPageUnlessTheReportEndsHere)
{
    for (int lastItem : {6, 7}) {
        PageBench bench;
        Model& m = bench.model();
        FillRoutingFixture(m, {});
        m.LastPrintItem = static_cast<int16_t>(lastItem);
        PrintRoutingResultTable(bench.printer());
        EXPECT_EQ(bench.canvas().pageCount(), lastItem == 6 ? 1 : 2) << lastItem;
        EXPECT_EQ(m.PrintLineNo, lastItem == 6 ? m.PrintLineNo : 0);
    }
}

// A long table: 200 steps printed in full go on in blocks side by side and then over pages, each
// block under the heading rows, no row below the page's last line.
TEST(PrintRoutingResultTable, LongTableInBlocks)
{
    PageBench bench;
    Model& m = bench.model();
    FillRoutingFixture(m, {.steps = 200, .printPitch = 5});
    m.LastPrintItem = 6;
    PrintRoutingResultTable(bench.printer());
    const int pages = bench.canvas().pageCount();
    EXPECT_GE(pages, 3);
    int headings = 0;
    const double lastLineTwips = MmToTwips(m.PrintTopMm + 5.0f * static_cast<float>(m.LinesPerPage));
    for (int p = 1; p <= pages; ++p) {
        const std::string d = bench.canvas().dump(p);
        for (std::size_t at = d.find("\"  No  \""); at != std::string::npos; at = d.find("\"  No  \"", at + 1)) ++headings;
        std::istringstream lines(d);
        for (std::string line; std::getline(lines, line);) {
            double x = 0, y = 0;
            char kind = 0;
            std::istringstream in(line);
            in >> kind >> x >> y;
            if (kind == 'T' && line.find("\"-") == std::string::npos) {
                EXPECT_LE(y, lastLineTwips) << "page " << p << ": " << line;
            }
        }
    }
    EXPECT_GE(headings, 5) << "every block has its heading rows";
    EXPECT_TRUE(Has(bench.canvas().dump(pages), "\"  995\"")) << "the last step at 995 minutes";
}

// Printed every 20 minutes: the steps that hold the highest inflow, level and area print even off
// the pitch and far from the peaks, so the table shows each column's maximum; the highest
// discharge prints with its window.
TEST(PrintRoutingResultTable, EveryColumnsPeakRowPrints)
{
    PageBench bench;
    Model& m = bench.model();
    FillRoutingFixture(m, {.steps = 200, .printPitch = 20});
    m.LastPrintItem = 6;
    const int n = m.OutletFacilityCount(1, 1);
    m.PondInflowSeries(1, 1, 120) = 19.999;       // 595 minutes
    m.RoutingResultTable(n + 2, 155, 1) = 7.777;  // 770 minutes
    m.ResLevel(180, 1) = 99.5;                    // 895 minutes
    // the widest area below the highest level, as a void storage's under the pond's floor
    m.HvInputMode(1, 1) = 1;
    m.ResArea(40, 1) = 12345.0;                   // 195 minutes
    m.PeakInflow(1, 1) = 19.999;
    PrintRoutingResultTable(bench.printer());
    const std::string d = bench.dump();
    EXPECT_TRUE(Has(d, "\"  19.999\"")) << "the inflow peak";
    EXPECT_TRUE(Has(d, "\"   7.777\"")) << "the discharge peak";
    EXPECT_TRUE(Has(d, "99.500\"")) << "the level peak";
    EXPECT_TRUE(Has(d, "12,345.00")) << "the area's peak";
    for (const char* between : {"\"  590\"", "\"  890\"", "\"  715\"", "\"  825\"", "\"  190\""})
        EXPECT_FALSE(Has(d, between)) << "no step between the pitch and a peak: " << between;
    for (const char* at : {"\"  595\"", "\"  895\"", "\"  720\"", "\"  750\"", "\"  770\"", "\"  820\"", "\"  195\""})
        EXPECT_TRUE(Has(d, at)) << at;
}

// A cut-off time off the calculation step: the cut-off line states the time of the table's last row.
TEST(PrintRoutingResultTable, CutOffLineStatesTheLastRowsTime)
{
    PageBench bench;
    Model& m = bench.model();
    FillRoutingFixture(m, {});
    m.LastPrintItem = 6;
    m.PrintEndMinutes = 102;
    m.PrintMinutes[1] = 97;  // as the dispatcher leaves it: the cut-off less one step
    PrintRoutingResultTable(bench.printer());
    const std::string d = bench.dump();
    EXPECT_TRUE(Has(d, "\"(出力打切継続時刻0,100分／池空迄145分)\"")) << d;
    EXPECT_TRUE(Has(d, "\"  100\"")) << "the last row";
    EXPECT_FALSE(Has(d, "\"  105\""));
}

// A run that ended before the pond emptied (its case marked "*") says so where "池空迄" stands, with
// what the pond still held at the table's last row.
TEST(PrintRoutingResultTable, ARunEndedWithWaterLeftSaysWhereAndWhatIsLeft)
{
    PageBench bench;
    Model& m = bench.model();
    FillRoutingFixture(m, {});
    m.LastPrintItem = 6;
    const int st = m.CurStage, p = m.CurPond;
    m.SectionCutoffMark(st, p, 1) = "*";
    m.ResStorage(m.ResultStepCount, 1) = 1234.5;
    PrintRoutingResultTable(bench.printer());
    const std::string d = bench.dump();
    // the residue's m3 raised as the table's units are
    EXPECT_TRUE(Has(d, "\"(出力打切継続時刻0,145分／計算終了145分：池内残量1,234.50m )\"")) << d;
    EXPECT_FALSE(Has(d, "池空迄")) << d;
}

// The widest rows a portrait page holds: a recorded rain's dates at the least height, the discharge
// with its infiltration part, the area column and the emptied row's "(池底)" after a storage of
// seven figures widen the columns past the table's lead; and case 2 of 2 ended with water left, the cut-off line naming what was left. The
// table starts nearer the left margin and the cut-off line breaks after its "分／", so that nothing
// runs past the right margin.
TEST(PrintRoutingResultTable, TheWidestRowsStayInsideTheRightMargin)
{
    PageBench bench;
    Model& m = bench.model();
    FillRoutingFixture(m, {.cases = 2});
    m.LastPrintItem = 6;
    m.HyetoShape(1, 1) = kHyetoShapeRecorded;
    m.HvInputMode(1, 1) = 1;  // levels and areas: the area column
    m.StepDateTime.growLast(m.ResultStepCount + 1);
    for (int i = 1; i <= m.ResultStepCount; ++i) m.StepDateTime(1, 1, i) = "2023.07.09 19:00";
    m.CurSectionCase = 2;
    m.SectionCutoffMark(1, 1, 2) = "*";
    m.CaseEndTime(1, 1, 1) = 140.0f;
    for (int i = 1; i <= m.ResultStepCount; ++i) m.ResStorage(i, 2) = 1234567.89;
    m.ResStorage(m.ResultStepCount, 1) = 0;
    PrintRoutingResultTable(bench.printer());
    const std::string d = bench.dump();
    EXPECT_TRUE(Has(d, "計算終了145分：池内残量1,234,567.89m )\"")) << d;
    for (const std::string& f : testing::layoutcheck::RunCheck("outside", bench.canvas().document())) ADD_FAILURE() << f;
    // the first case's table, emptied on its last row, with the pond bottom's mark
    PageBench first;
    Model& m1 = first.model();
    FillRoutingFixture(m1, {.cases = 2});
    m1.LastPrintItem = 6;
    m1.HyetoShape(1, 1) = kHyetoShapeRecorded;
    m1.HvInputMode(1, 1) = 1;
    m1.OutletMix(1, 1) = kMixAllInfiltrate;  // the discharge with its infiltration part
    m1.StepDateTime.growLast(m1.ResultStepCount + 1);
    for (int i = 1; i <= m1.ResultStepCount; ++i) m1.StepDateTime(1, 1, i) = "2023.07.09 19:00";
    m1.CaseEndTime(1, 1, 1) = 140.0f;
    m1.RoutingEndState(1, 1) = 1;
    for (int i = 1; i < m1.ResultStepCount; ++i) m1.ResStorage(i, 1) = 1234567.89;
    PrintRoutingResultTable(first.printer());
    EXPECT_TRUE(Has(first.dump(), "(池底)\"")) << first.dump();
    for (const std::string& f : testing::layoutcheck::RunCheck("outside", first.canvas().document())) ADD_FAILURE() << f;
}

// On landscape paper the table and its title lines stand centred: the margins they leave to the
// printable width are equal, whatever the columns (the peak-cut columns fill the width nearly
// alone); on portrait paper they start at the left edge.
TEST(PrintRoutingResultTable, CentredOnLandscapePaper)
{
    struct Case {
        const char* name;
        bool recorded, peakCut;
        int facilities;
        double leastMarginMm;  // on landscape paper
    };
    const Case cases[] = {
        {"outlets", false, false, 2, 5},
        {"recorded rain", true, false, 2, 5},
        {"peak-cut", false, true, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool landscape : {true, false}) {
            PageBench bench(PageBenchSetup{.landscape = landscape});
            Model& m = bench.model();
            FillRoutingFixture(m, {.facilities = c.facilities});
            if (c.recorded) m.HyetoShape(1, 1) = kHyetoShapeRecorded;
            if (c.peakCut) {
                m.PeakCutMethod(1, 1) = 1;
                m.PeakCutStd = 1;
                m.AllowableQc(1, 1) = 0.5f;
            }
            const float left = m.PrintLeftMm;
            PrintRoutingResultTable(bench.printer());
            EXPECT_EQ(m.PrintLeftMm, left) << "the left edge is put back";
            const testing::PrintAreaMargins g = testing::MarginsOf(bench.canvas().document(), m);
            if (landscape) {
                EXPECT_GT(g.left, c.leastMarginMm);
                EXPECT_NEAR(g.left, g.right, 1.0);
            } else {
                EXPECT_NEAR(g.left, 0, 0.01);
            }
        }
    }
}

// The widest portrait table with the river level beside the area: wider than the printable width
// even at the least height with its headings' blanks, it prints its headings without them, every
// column inside the right margin and no text under the least size.
TEST(PrintRoutingResultTable, ATableWiderThanThePageAtTheLeastHeightTightensItsHeadings)
{
    PageBench bench;
    Model& m = bench.model();
    FillRoutingFixture(m, {.cases = 2});
    m.LastPrintItem = 6;
    m.HyetoShape(1, 1) = kHyetoShapeRecorded;
    m.HvInputMode(1, 1) = 1;
    m.OutletMix(1, 1) = kMixAllInfiltrate;
    m.RiverConditions = kYesCode;
    m.RiverLevelInfluence(1, 1) = kYesCode;
    m.RiverLevelAtStep.growLast(m.ResultStepCount + 1);
    m.StepDateTime.growLast(m.ResultStepCount + 1);
    for (int i = 1; i <= m.ResultStepCount; ++i) {
        m.StepDateTime(1, 1, i) = "2023.07.09 19:00";
        m.RiverLevelAtStep(1, 1, i) = 12.5f;
        m.ResStorage(i, 1) = 1234567.89;
    }
    PrintRoutingResultTable(bench.printer());
    const std::string d = bench.dump();
    for (const char* printed : {"貯 留 量", "河川水位", "1,234,567.89", "12.500"}) EXPECT_TRUE(Has(d, printed)) << printed;
    for (const char* check : {"outside", "small", "overlap"})
        for (const std::string& f : testing::layoutcheck::RunCheck(check, bench.canvas().document())) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace kelvo::report
