// The peak results section: the table of one pond (columns, limits, case rows, second rows, the
// adoption block and its bands, the list of a pond without sections), the section's two modes, the
// layout of every pond of the network in rows of blocks, the results view and the section's end.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/model/model.h"
#include "core/vb/cp932.h"
#include "core/model/modelalloc.h"
#include "report/pages/main/peakresults.h"
#include "report/print/pageprinter.h"
#include "report/print/printdispatch.h"
#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/pagebench.h"

namespace kelvo::testing {
namespace {

using report::PeakLayoutGroup;
using report::PeakLayoutPond;

// A network of `ponds` ponds per stage, each a single-tank storage pond with `cases` listed section
// cases, calculated; the current pond is pond 1 of the last stage.
void Network(Model& m, const std::vector<int>& ponds, int cases)
{
    m.StageCount = static_cast<float>(ponds.size());
    m.MaxPondsPerStage = 1;
    for (int n : ponds) m.MaxPondsPerStage = std::max<int16_t>(m.MaxPondsPerStage, static_cast<int16_t>(n));
    ModelAlloc(m);
    m.PrintJobKind = kPrintJobMainReport;
    m.AutoHydroCalc = kYesCode;
    m.OrificeCaseMode = kPrintEveryCase;
    m.FlowFormat = "###0.000";
    m.LevelFormat = "##0.000";
    m.HeadingNumber = 3;
    for (int i = 1; i <= kPrintItems; ++i) m.PrintItemFlags(i) = kYesCode;
    for (int st = 1; st <= static_cast<int>(ponds.size()); ++st) {
        m.PondsPerStage(st) = static_cast<int16_t>(ponds[st - 1]);
        for (int p = 1; p <= ponds[st - 1]; ++p) {
            m.PondFileName(st, p) = "Pond" + std::to_string(st) + std::to_string(p);
            m.PondFilePath(st, p) = "/data/" + m.PondFileName(st, p);  // a calculated pond has its file
            m.PondType(st, p) = kPondTypeRegulatingStorage;
            m.PondKind(st, p) = kPondKindSingle;
            m.HvInputMode(st, p) = kHvLevelArea;
            m.SectionCaseCount(st, p) = static_cast<int16_t>(cases);
            m.HydroFileCase(st, p) = 1;
            m.NoOutletPond(st, p) = 1;
            m.AllowableQc(st, p) = 0.85f;
            m.PeakInflow(st, p) = 2.5 + st;
            m.OutletFacilityCount(st, p) = 1;
            m.OutletEntryLevel(st, p, 2) = 12.5;
            m.SedimentLevel(st, p) = 9.0;
            // the routing copy as the calculation left it: the orifice on the bottom, the spillway
            for (int c = 1; c <= cases; ++c) {
                m.OutletPrintLevel(st, p, 1, c) = m.OutletRtLevel(st, p, 1, c) = 9.0;
                m.OutletRtLevel(st, p, 2, c) = 12.5;
            }
            m.OutletLevelsEqual(st, p) = 2;
            m.HvEnteredTopRow(st, p) = 1;
            m.HvPitchV(st, p, 1) = 9000.0;
            for (auto* t : {&m.CaseQoMax, &m.CaseQsMax, &m.CaseHMax, &m.CaseFMax, &m.CaseVMax}) t->growLast(5);
            for (int c = 1; c <= cases; ++c) {
                m.CaseSelect(st, p, c) = kCaseListed;
                m.CaseQoMax(st, p, c) = 0.8 + 0.01 * c;
                m.CaseHMax(st, p, c) = 12.0 + 0.1 * c;
                m.CaseFMax(st, p, c) = 1500.0 + c;
                m.CaseVMax(st, p, c) = 4000.0 + 100.0 * c;
                m.CaseEmptyTime(st, p, c) = 300.0f + 10.0f * static_cast<float>(c);
                m.SectionQOverMark(st, p, c) = "    ";
                m.SectionHOverMark(st, p, c) = "    ";
            }
        }
    }
    m.CurStage = static_cast<int16_t>(ponds.size());
    m.CurPond = 1;
    m.CurSectionCase = 1;
    m.AdoptedCase = static_cast<int16_t>(std::max(cases, 1));
    m.PrintStage = m.CurStage;
    m.PrintPond = 1;
    m.LastPrintItem = kPrintItems;
    m.PrintEveryStage = static_cast<int16_t>(ponds.size());
}

// The evaluation diagram's procedures, recording their calls.
struct Diagram {
    report::PageProcedures pages;
    std::vector<std::string> calls;
    Diagram()
    {
        pages.PrintEvaluationDiagram = [this](report::PagePrinter& pp, int lo, int hi) {
            calls.push_back("diagram " + std::to_string(lo) + ".." + std::to_string(hi) + " on page " +
                            std::to_string(pp.canvas().pageCount()));
        };
        pages.PrintEvaluationValues = [this](report::PagePrinter&) { calls.push_back("values"); };
    }
};

// The body rows of the table just printed, as "cell|cell|..." (rows 1..last, columns 1..last
// used), with the writer's consumed underline marks.
std::vector<std::string> Rows(const Model& m, int last)
{
    std::vector<std::string> rows;
    for (int r = 0; r <= last; ++r) {
        std::string line;
        int end = 0;
        for (int k = 1; k <= kPageTextColumns; ++k)
            if (!m.PageText(r, k).empty()) end = k;
        for (int k = 1; k <= end; ++k) line += (k > 1 ? "|" : "") + m.PageText(r, k);
        rows.push_back(line);
    }
    return rows;
}

std::vector<int> Bands(const Model& m)
{
    std::vector<int> b;
    for (int g = 1; g <= m.TableRuleCount; ++g) b.push_back(m.TableRuleRows(g));
    return b;
}

TEST(PondPeakTable, ThreeCasesWithLimitsSecondRowsAndTheAdoptedCase)
{
    PageBench bench;
    Model& m = bench.model();
    Network(m, {1}, 3);
    m.SectionQOverMark(1, 1, 3) = "Over";
    m.SectionCutoffMark(1, 1, 2) = "*";
    m.HydroFileCase(1, 1) = 2;
    report::PrintPondPeakTable(bench.printer(), 0, 3.0f, false);
    const std::vector<std::string> rows = Rows(m, 11);
    EXPECT_EQ(rows[1], "仮定断面|  流入量  |  放流量  |  水  位  |  湛水面積   |  貯 留 量   ");
    EXPECT_EQ(rows[2], "CaseNo|(m3/s)|(m3/s)|(m)|(m2)|(m3)");
    EXPECT_EQ(rows[3], "許容値||   0.850| 12.500");
    EXPECT_EQ(rows[4], "No 1|   3.500|   0.810| 12.100|    1,501.00|    4,100.00");
    EXPECT_EQ(rows[5], "||    |    (310分)");
    EXPECT_EQ(rows[7], "||    |    (320分)*");
    EXPECT_EQ(rows[9], "||Over|    (330分)");
    EXPECT_EQ(rows[10], "採用Case|   3.500|   0.820| 12.200|    1,502.00|    4,200.00");
    EXPECT_EQ(rows[11], "No 2");
    EXPECT_EQ(Bands(m), (std::vector<int>{2, 1, 6, 2}));
    EXPECT_FLOAT_EQ(m.TableFontSize, 3.8f);
    EXPECT_EQ(m.PrintLineNo, 1);  // the note line
}

// A pond held full at its HWL in both cases (the crest pond): the level column says 満水 beside
// the HWL it reached, the note says what the word means, and the case adopted although both fail
// is followed by a line that says so. With a feasible case adopted there is no such line.
TEST(PondPeakTable, APondFullAtItsHwlAndACaseAdoptedAlthoughEveryCaseFails)
{
    for (int feasible : {0, 2}) {
        SCOPED_TRACE(feasible);
        PageBench bench;
        Model& m = bench.model();
        Network(m, {1}, 2);
        for (int c = 1; c <= 2; ++c) {
            m.CaseHMax(1, 1, c) = 12.5 + 1e-7;
            m.SectionQOverMark(1, 1, c) = "Over";
            m.SectionHOverMark(1, 1, c) = "満水";
        }
        m.HydroFileCase(1, 1) = 2;
        m.NoOutletPond(1, 1) = static_cast<int16_t>(feasible);
        report::PrintPondPeakTable(bench.printer(), 0, 3.0f, false);
        const std::vector<std::string> rows = Rows(m, 9);
        EXPECT_EQ(rows[3], "許容値||   0.850| 12.500");
        EXPECT_EQ(rows[4], "No 1|   3.500|   0.810| 12.500|    1,501.00|    4,100.00");
        EXPECT_EQ(rows[5], "||Over|満水(310分)");
        EXPECT_EQ(rows[8], "採用Case|   3.500|   0.820| 12.500|    1,502.00|    4,200.00");
        const std::string page = bench.canvas().dump(1);
        EXPECT_NE(page.find("満水:HWLに達し余水吐から放流"), std::string::npos) << page;
        const bool said = page.find("※すべてのCaseが許容値を超えています。採用Caseも不適です。") != std::string::npos;
        EXPECT_EQ(said, feasible == 0) << page;
    }
}

// With six level decimals chosen for the results the level column's heading, which sets the
// column's width, is widened so the levels stay inside their column; three keep the heading.
TEST(PondPeakTable, LevelColumnHoldsTheFineLevelMask)
{
    for (const char* mask : {"###0.000", "###0.000000"}) {
        PageBench bench;
        Model& m = bench.model();
        Network(m, {1}, 1);
        m.LevelFormat = mask;
        m.LevelDecimals = std::string(mask).size() > 9 ? 6 : 3;
        report::PrintPondPeakTable(bench.printer(), 0, 3.0f, false);
        const std::string heading = m.PageText(1, 4), level = m.PageText(4, 4);
        EXPECT_NE(heading.find("水  位"), std::string::npos) << mask;
        EXPECT_GE(AnsiLenB(heading), AnsiLenB(level) + 1) << mask << ": " << level;
        EXPECT_EQ(AnsiLenB(heading), std::string(mask).size() > 9 ? 12 : 10) << mask;
    }
}

// The levels of both peak tables (the limits' row, the case rows, the note's pond bottom) have the
// decimals chosen for result output, whatever decimals the calculation's level mask has.
TEST(PondPeakTable, LevelsHaveTheDecimalsChosenForTheResults)
{
    struct Case {
        const char* levelFormat;
        int16_t decimals;
        bool twoTank;
        const char* hwl;    // the limits' row
        const char* hmax;   // case 1's level
    };
    const Case cases[] = {
        {"###0.000000", 3, false, "  12.500", "  12.100"},
        {"###0.000000", 5, false, "  12.50000", "  12.10000"},
        {"###0.000", 2, false, "  12.50", "  12.10"},
        {"###0.000000", 3, true, "  12.500", "  12.100"},
        {"###0.000", 6, true, "  12.500000", "  12.100000"},
        {"###0.000000", 9, false, "  12.500", "  12.100"},  // outside 2..6: three
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.levelFormat) + " " + std::to_string(c.decimals) + (c.twoTank ? " two-tank" : ""));
        PageBench bench;
        Model& m = bench.model();
        Network(m, {1}, 1);
        m.LevelFormat = c.levelFormat;
        m.LevelDecimals = c.decimals;
        if (c.twoTank) {
            m.PondKind(1, 1) = kPondKindTwoTank;
            m.TankOutletCount(1, 1, 1) = 1;
            m.TankCalcSill(1, 1, 2, 1) = 11.25;
        }
        report::PrintPondPeakTable(bench.printer(), 0, 3.0f, false);
        // the pond's HWL stands in the regulating pond's level column (6) of a two-tank pond, the
        // case's level of the inflow tank in column 3; a single tank has both in column 4
        EXPECT_EQ(m.PageText(3, c.twoTank ? 6 : 4), c.hwl);
        EXPECT_EQ(m.PageText(4, c.twoTank ? 3 : 4), c.hmax);
        const int decimals = c.decimals >= 2 && c.decimals <= 6 ? c.decimals : 3;
        EXPECT_NE(bench.canvas().dump(1).find("池底(9." + std::string(static_cast<std::size_t>(decimals), '0') + "m)"),
                  std::string::npos);
    }
}

// The cases of the worked examples: which rows the table holds and how its bands fall.
TEST(PondPeakTable, WorkedCases)
{
    struct Case {
        const char* name;
        void (*setUp)(Model&);
        int lastRow;
        std::vector<std::string> expect;  // row: expected text, as "row=text"
        std::vector<int> bands;
    };
    const Case cases[] = {
        {"no allowable discharge: no limit, no peak cut",
         [](Model& m) {
             m.AllowableQc(1, 1) = 100.0f;
             m.PeakCutMethod(1, 1) = 1;
             m.PeakCutStd = 1;
             m.SectionCaseCount(1, 1) = 1;
         },
         5, {"3=許容値||| 12.500", "4=No 1|   3.500|   0.810| 12.100|    1,501.00|    4,100.00"}, {2, 1, 2}},
        {"peak cut takes the allowable discharge off the inflow",
         [](Model& m) {
             m.AllowableQc(1, 1) = 1.25f;
             m.PeakCutMethod(1, 1) = 1;
             m.PeakCutStd = 1;
             m.SectionCaseCount(1, 1) = 1;
         },
         5, {"4=No 1|   2.250|   0.810| 12.100|    1,501.00|    4,100.00"}, {2, 1, 2}},
        {"peak cut below the allowable discharge prints 0",
         [](Model& m) {
             m.AllowableQc(1, 1) = 5.0f;
             m.PeakCutMethod(1, 1) = 1;
             m.PeakCutStd = 1;
             m.SectionCaseCount(1, 1) = 1;
         },
         5, {"4=No 1|   0.000|   0.810| 12.100|    1,501.00|    4,100.00"}, {2, 1, 2}},
        {"only the adopted case 3: labelled No 1, no adoption block",
         [](Model& m) {
             m.OrificeCaseMode = kPrintHydroFileCase;
             m.HydroFileCase(1, 1) = 3;
         },
         5, {"4=No 1|   3.500|   0.830| 12.300|    1,503.00|    4,300.00", "5=||    |    (330分)"}, {2, 1, 2}},
        {"final stage, neither listed case adopted nor least: すべて不適",
         [](Model& m) {
             m.SectionCaseCount(1, 1) = 3;
             m.CaseSelect(1, 1, 3) = kCaseSetAside;
             m.HydroFileCase(1, 1) = 3;
             m.NoOutletPond(1, 1) = 0;
             m.OutletLevelsEqual(1, 1) = 1;
         },
         8, {"6=No 2|   3.500|   0.820| 12.200|    1,502.00|    4,200.00", "8=|すべて不適"}, {2, 1, 4, 1}},
        {"final stage, the least-storage case when the written case is set aside",
         [](Model& m) {
             m.CaseSelect(1, 1, 1) = kCaseSetAside;
             m.HydroFileCase(1, 1) = 1;
             m.NoOutletPond(1, 1) = 3;
             m.OutletLevelsEqual(1, 1) = 1;
             m.SectionQOverMark(1, 1, 2) = "";
             m.SectionHOverMark(1, 1, 2) = "";
             m.SectionQOverMark(1, 1, 3) = "";
             m.SectionHOverMark(1, 1, 3) = "";
         },
         7, {"4=No 2|   3.500|   0.820| 12.200|    1,502.00|    4,200.00",
             "5=No 3|   3.500|   0.830| 12.300|    1,503.00|    4,300.00", "6=貯留量最少Case|   3.500|   0.830| 12.300|    1,503.00|    4,300.00", "7=No 3"},
         {2, 1, 2, 2}},
        {"net storage: voids taken off, never below 0, the routing's maximum over the table's top volume as it is",
         [](Model& m) {
             m.SectionCaseCount(1, 1) = 2;
             m.CaseVoidVolume(1, 1, 1) = 5000.0f;
             m.CaseVMax(1, 1, 2) = 12000.0;
             m.OutletLevelsEqual(1, 1) = 1;
             m.SectionQOverMark(1, 1, 1) = "";
             m.SectionHOverMark(1, 1, 1) = "";
             m.SectionQOverMark(1, 1, 2) = "";
             m.SectionHOverMark(1, 1, 2) = "";
         },
         7, {"4=No 1|   3.500|   0.810| 12.100|    1,501.00|        0.00",
             "5=No 2|   3.500|   0.820| 12.200|    1,502.00|   12,000.00"},
         {2, 1, 2, 2}},
        {"a level-and-volume table keeps an empty area column",
         [](Model& m) {
             m.SectionCaseCount(1, 1) = 1;
             m.HvInputMode(1, 1) = kHvLevelVolume;
         },
         5, {"4=No 1|   3.500|   0.810| 12.100||    4,100.00"}, {2, 1, 2}},
        {"infiltration at the inflow peak, in-pond infiltration column",
         [](Model& m) {
             m.SectionCaseCount(1, 1) = 1;
             m.OutletMix(1, 1) = kMixSomeInfiltrate;
             m.InfilZonePresent(1, 1) = 1;
             m.PondInfilSeries.growLast(4);
             m.PondInfilSeries(1, 1, 4) = 0.0456;
             m.PeakInflowStep(1, 1) = 4;
             m.CaseQsMax(1, 1, 1) = 0.125;
         },
         5,
         {"1=仮定断面|  流入量  |  放流量  |池内浸透量|  水  位  |  湛水面積   |  貯 留 量   ",
          "4=No 1|   3.500|   0.810|   0.125| 12.100|    1,501.00|    4,100.00", "5=|浸透0.046|    ||    (310分)"},
         {2, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageBench bench;
        Model& m = bench.model();
        Network(m, {1}, 3);
        c.setUp(m);
        report::PrintPondPeakTable(bench.printer(), 0, 3.0f, false);
        const std::vector<std::string> rows = Rows(m, c.lastRow + 1);
        EXPECT_EQ(rows[static_cast<std::size_t>(c.lastRow + 1)], "") << "a row after the last";
        EXPECT_NE(rows[static_cast<std::size_t>(c.lastRow)], "");
        for (const std::string& e : c.expect) {
            const std::size_t eq = e.find('=');
            const int row = std::stoi(e.substr(0, eq));
            EXPECT_EQ(rows[static_cast<std::size_t>(row)], e.substr(eq + 1)) << "row " << row;
        }
        EXPECT_EQ(Bands(m), c.bands);
    }
}

// A non-final stage with no listed candidate names no case as adopted; with the written case
// listed it is "採用Case".
TEST(PondPeakTable, AdoptionOnAnEarlierStage)
{
    for (int hydro : {0, 2}) {
        SCOPED_TRACE(hydro);
        PageBench bench;
        Model& m = bench.model();
        Network(m, {2, 1}, 2);
        m.CurStage = 1;
        m.HydroFileCase(1, 1) = static_cast<int16_t>(hydro);
        m.NoOutletPond(1, 1) = 0;
        report::PrintPondPeakTable(bench.printer(), 0, 3.0f, false);
        if (hydro == 0) {
            EXPECT_EQ(Bands(m), (std::vector<int>{2, 1, 4}));
            EXPECT_EQ(m.PageText(8, 1), "");
        } else {
            EXPECT_EQ(Bands(m), (std::vector<int>{2, 1, 4, 2}));
            EXPECT_EQ(m.PageText(8, 1), "採用Case");
            EXPECT_EQ(m.PageText(9, 1), "No 2");
        }
    }
}

// The trench column: the total storage above, the void storage below it, both numbers ending in
// the same place; the table shrinks to 3.5 mm.
TEST(PondPeakTable, TrenchColumnAlignsTheVoidStorageUnderTheTotal)
{
    PageBench bench;
    Model& m = bench.model();
    Network(m, {1}, 1);
    m.SectionHasTrench(1, 1, 1) = 1;
    m.CaseVoidVolume(1, 1, 1) = 8.0f;
    report::PrintPondPeakTable(bench.printer(), 0, 3.0f, true);
    EXPECT_EQ(m.PageText(1, 7), " 浸透施設考慮 ");
    EXPECT_EQ(m.PageText(4, 7), "貯　留　量 4,100.00");
    EXPECT_EQ(m.PageText(5, 7), "空隙貯留量     8.00");
    EXPECT_EQ(m.PageText(4, 6), "    4,092.00");
    EXPECT_FLOAT_EQ(m.TableFontSize, 3.5f);
}

// A two-tank pond: group headings over the inflow tank, the regulating pond and both, the crest of
// the inflow tank as its limit, "Over" when the inflow tank reached its table's top, the legend
// below the table; a level-and-volume table drops the area columns and prints at 4.0 mm or, where
// its columns are then wider than the page, lower.
TEST(PondPeakTable, TwoTankPond)
{
    for (int16_t mode : {kHvLevelArea, kHvLevelVolume}) {
        SCOPED_TRACE(mode);
        PageBench bench;
        Model& m = bench.model();
        Network(m, {1}, 1);
        m.PondKind(1, 1) = kPondKindTwoTank;
        m.HvInputMode(1, 1) = mode;
        m.TankOutletCount(1, 1, 1) = 1;
        m.TankCalcSill(1, 1, 2, 1) = 11.25;
        m.TankHvCount(1, 1, 1) = 2;
        m.TankHvH(1, 1, 2, 1) = 12.1;
        m.CaseHMax(1, 1, 2) = 12.0;  // index 2: the regulating pond
        m.CaseFMax(1, 1, 2) = 1200.0;
        m.CaseVMax(1, 1, 2) = 3000.0;
        report::PrintPondPeakTable(bench.printer(), 0, 3.0f, false);
        const bool areas = mode == kHvLevelArea;
        EXPECT_EQ(Rows(m, 0)[0], "流入槽|調節池|両合計");
        EXPECT_FLOAT_EQ(m.PageColumnWidths(1, 1), areas ? 5.0f : 4.0f);
        EXPECT_FLOAT_EQ(m.PageColumnWidths(1, 2), areas ? 3.0f : 2.0f);
        EXPECT_FLOAT_EQ(m.PageColumnWidths(1, 3), 1.0f);
        const std::vector<std::string> rows = Rows(m, 6);
        if (areas) {
            EXPECT_EQ(rows[3], "許容値|   0.850| 11.250||| 12.500");
            EXPECT_EQ(rows[4], "   3.500|   0.810| 12.100|    1,501.00|    4,100.00| 12.000|    1,200.00|    3,000.00|"
                               "    7,100.00");
            EXPECT_EQ(rows[5], "|    |Over|||    (310分)");
        } else {
            EXPECT_EQ(rows[3], "許容値|   0.850| 11.250|| 12.500");
            EXPECT_EQ(rows[4], "   3.500|   0.810| 12.100|    4,100.00| 12.000|    3,000.00|    7,100.00");
            EXPECT_EQ(rows[5], "|    |Over||    (310分)");
        }
        EXPECT_EQ(rows[6], "");
        EXPECT_EQ(Bands(m), (std::vector<int>{2, 1, 2}));
        // a table wider than the page at 4.0 mm is lowered until it ends inside the right margin
        EXPECT_FLOAT_EQ(m.TableFontSize, areas ? 3.2f : 3.75f);
        // the note on line 1, the header row, then the legend a line below the body's 5 rows
        EXPECT_EQ(m.PrintLineNo, 1 + 1 + 5 + 1);
        EXPECT_NE(bench.canvas().dump(1).find(
                      "\"   流入槽への(流入量):流入槽からの(放流量):調節池の(水位)(湛水面積)(貯留量)\""),
                  std::string::npos);
    }
}

// A two-tank pond whose storages need every digit of their masks: its ten columns, each as wide as
// its widest cell, stay inside the right margin on portrait paper, no text under the least size or
// over another (they ran 4.5 mm into the margin).
TEST(PondPeakTable, TwoTankTableInsideTheRightMargin)
{
    for (int16_t mode : {kHvLevelArea, kHvLevelVolume}) {
        SCOPED_TRACE(mode);
        PageBench bench;
        Model& m = bench.model();
        Network(m, {1}, 1);
        m.PondKind(1, 1) = kPondKindTwoTank;
        m.HvInputMode(1, 1) = mode;
        m.TankOutletCount(1, 1, 1) = 1;
        m.TankCalcSill(1, 1, 2, 1) = 11.25;
        m.TankHvCount(1, 1, 1) = 2;
        m.TankHvH(1, 1, 2, 1) = 12.1;
        m.CaseHMax(1, 1, 2) = 12.0;
        m.CaseFMax(1, 1, 1) = 1234567.0;
        m.CaseFMax(1, 1, 2) = 1234567.0;
        m.CaseVMax(1, 1, 1) = 1234567.0;
        m.CaseVMax(1, 1, 2) = 7654321.0;
        report::PrintPondPeakTable(bench.printer(), 0, 3.0f, false);
        const report::PageDocument doc = layoutcheck::ReadRecording(bench.dump(), false);
        for (const char* check : {"small", "outside", "overlap"})
            EXPECT_EQ(layoutcheck::RunCheck(check, doc), std::vector<std::string>{}) << check;
    }
}

// The note with all three of its parts is wider than its room beside the block: it breaks between
// its parts onto the line below, at its own height whatever the printer font (never under the least
// height of a report text, which scales with the font as the body does) and on both papers, each
// line inside the margins and the table below its last line.
TEST(PondPeakTable, ALongNoteBreaksBetweenItsPartsAtItsHeight)
{
    struct Case {
        bool landscape;
        float scale;
    };
    const std::string note =
        "():降雨開始～池底(9.000m)迄の時間(分)  *:池が空になる前に計算終了  満水:HWLに達し余水吐から放流";
    for (const Case c : {Case{false, kFontScale10pt}, Case{false, kFontScale105pt}, Case{false, kFontScale11pt},
                         Case{true, kFontScale10pt}, Case{true, kFontScale11pt}}) {
        SCOPED_TRACE(std::string(c.landscape ? "landscape " : "portrait ") + std::to_string(c.scale));
        PageBench bench({.landscape = c.landscape, .fontScale = c.scale});
        Model& m = bench.model();
        Network(m, {1}, 2);
        m.SectionCutoffMark(1, 1, 2) = "*";
        m.SectionHOverMark(1, 1, 1) = "満水";
        report::PrintPondPeakTable(bench.printer(), 0, 3.0f, false);
        std::vector<report::TextOp> texts;
        for (const auto& op : bench.canvas().document().pages.at(0))
            if (const auto* t = std::get_if<report::TextOp>(&op); t && !t->text.empty()) texts.push_back(*t);
        // the note's lines come first, the table's texts after them
        std::size_t lines = 0;
        std::string joined;
        while (lines < texts.size() && note.find(texts[lines].text) != std::string::npos) {
            joined += (lines > 0 ? "  " : "") + texts[lines].text;
            ++lines;
        }
        ASSERT_EQ(lines, 2u);
        EXPECT_EQ(joined, note);
        const float least = bench.printer().mmToPoints(report::kLeastTextMm);
        for (std::size_t i = 0; i < lines; ++i) {
            const report::TextOp& t = texts[i];
            SCOPED_TRACE(t.text);
            EXPECT_NEAR(t.font.pt, bench.printer().mmToPoints(3.0f), 1e-3) << "not shrunk";
            EXPECT_GE(t.font.pt, least - 1e-3);
            bench.canvas().setFontSize(t.font.pt);
            EXPECT_GE(t.x / 56.7, m.PrintLeftMm);
            EXPECT_LE((t.x + bench.canvas().textWidth(t.text)) / 56.7, m.PrintRightMm + 1e-3);
            if (i > 0) {
                EXPECT_NEAR(t.y - texts[i - 1].y, 5 * 56.7, 0.5) << "on the next text line";
            }
        }
        ASSERT_LT(lines, texts.size());
        EXPECT_GE(texts[lines].y, texts[lines - 1].y + texts[lines - 1].font.pt * 20) << "the table under the note";
    }
}

// Ponds of types 7 and 8 count their emptying time in hours after the rain: the note says so and
// the times have three decimals and no cut-off mark or its footnote.
TEST(PondPeakTable, OnSiteStorageCountsHoursAfterTheRain)
{
    PageBench bench;
    Model& m = bench.model();
    Network(m, {1}, 1);
    m.PondType(1, 1) = kPondTypeOnsiteStorage;
    m.CaseEmptyTime(1, 1, 1) = 1.5f;
    m.SectionCutoffMark(1, 1, 1) = "*";
    report::PrintPondPeakTable(bench.printer(), 0, 3.0f, false);
    EXPECT_EQ(m.PageText(5, 4), "    (1.500時間)");
    const std::string page = bench.canvas().dump(1);
    EXPECT_NE(page.find("\"():降雨終了後の湛水時間(時間)≦2(時間)\""), std::string::npos);
    EXPECT_EQ(page.find("打切り"), std::string::npos);
}

// A pond without sections: the list of maxima by the infiltration model, the allowable discharge
// beside the outflow only when one applies.
TEST(PondPeakTable, ListOfMaximaWithoutSections)
{
    struct Case {
        const char* name;
        int16_t type, model;
        float qc;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"storage pond", kPondTypeRegulatingStorage, 0, 0.85f,
         {"      項　　　目      |    最　大　値    |  許容放流量  ", "最大流入量(Qimax)|   3.500(m3/s)",
          "最大浸透量(Qsmax)|   0.040(m3/s)", "最大放流量(qomax)|   0.810(m3/s)|   0.850(m3/s)"}},
        {"no allowable discharge", kPondTypeRegulatingStorage, 0, 100.0f,
         {"      項　　　目      |    最　大　値    ", "最大流入量(Qimax)|   3.500(m3/s)",
          "最大浸透量(Qsmax)|   0.040(m3/s)", "最大放流量(qomax)|   0.810(m3/s)"}},
        {"effective-rainfall model", kPondTypeInfiltration, kInfilModelEffectiveRain, 100.0f,
         {"      項　　　目      |    最　大　値    ", "降雨量　　　　　　　 |  12.000(mm/10分)",
          "有効降雨　　　　　　 |   9.600(mm/10分)", "施設考慮後有効降雨　 |   9.100(mm/10分)",
          "最大放流量(qomax) 　 |   0.810(m3/s)"}},
        {"storage-infiltration model", kPondTypeInfiltration, kInfilModelStorage, 100.0f,
         {"      項　　　目      |    最　大　値    ", "降雨量　　　　　　　 |  12.000(mm/10分)",
          "最大流入量(Qimax)    |   3.500(m3/s)", "最大浸透量(Qsmax)    |   0.070(m3/s)",
          "最大貯留量(Vmax)     |4,100.00(m3)", "最大施設内水深(Hmax) |  12.100(m)   ",
          "最大放流量(qomax)    |   0.810(m3/s)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageBench bench;
        Model& m = bench.model();
        Network(m, {1}, 1);
        m.SectionCaseCount(1, 1) = 0;
        m.PondType(1, 1) = c.type;
        m.InfilModel(1, 1) = c.model;
        m.GuidelineInfiltration = kGuidelineSheet;
        m.AllowableQc(1, 1) = c.qc;
        m.BasinInfilQ(1, 1) = 0.04;
        m.CaseQsMax(1, 1, 1) = 0.07;
        m.RainPitch(1, 1) = 10.0f;
        m.TiUnitText(1, 1) = "分";
        m.CoefInfilZone(1, 1) = 0.8f;
        m.OutletFacilityCount(1, 1) = 0;
        m.RainSeries.growLast(3);
        m.RainSeries(1, 1, 1) = 5.0;
        m.RainSeries(1, 1, 2) = 12.0;
        m.RoutingResultTable.redim({5, 3, 1});
        m.RoutingResultTable(4, 3, 1) = 0.5;  // 0.8 × 12 - 0.5 = 9.1 after the facilities
        report::PrintPondPeakTable(bench.printer(), 0, 3.0f, false);
        std::vector<std::string> rows = Rows(m, static_cast<int>(c.rows.size()) + 1);
        rows.erase(rows.begin());  // row 0
        EXPECT_EQ(rows.back(), "");
        rows.pop_back();
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(Bands(m), (std::vector<int>{1, static_cast<int>(c.rows.size()) - 1}));
        EXPECT_EQ(m.PrintLineNo, 0) << "no note without sections";
    }
}

// The all-ponds layout: two plain ponds share a landscape line (2 × 115 = 230 <= 245), a pond with
// the trench column and a plain one do not (143 + 115 = 258); in portrait no two ponds share a
// line; 90 ponds give 90 rows of blocks.
TEST(PeakLayout, PondsFillRowsWhileTheyFitThePrintableWidth)
{
    auto plain = [](int rows) { return PeakLayoutPond{1, 1, rows, 115.0f}; };
    auto trench = [](int rows) { return PeakLayoutPond{1, 1, rows, 143.0f}; };
    using G = std::vector<PeakLayoutGroup>;
    auto groups = [](const std::vector<PeakLayoutPond>& p, float w) {
        std::vector<std::string> out;
        for (const PeakLayoutGroup& g : report::PeakLayoutGroups(p, w))
            out.push_back(std::to_string(g.first) + "-" + std::to_string(g.last) + ":" + std::to_string(g.rows));
        return out;
    };
    (void)sizeof(G);
    EXPECT_EQ(groups({plain(5), plain(7), plain(4)}, 245), (std::vector<std::string>{"0-1:7", "2-2:4"}));
    EXPECT_EQ(groups({trench(5), plain(7)}, 245), (std::vector<std::string>{"0-0:5", "1-1:7"}));
    EXPECT_EQ(groups({plain(5), plain(7)}, 160), (std::vector<std::string>{"0-0:5", "1-1:7"}));
    EXPECT_EQ(report::PeakLayoutGroups(std::vector<PeakLayoutPond>(90, plain(4)), 160).size(), 90u);
    EXPECT_EQ(report::PeakLayoutGroups(std::vector<PeakLayoutPond>(90, plain(4)), 245).size(), 45u);
}

// The layout's ponds: every stage with AutoHydroCalc 1, the final stage alone with 2; rows of the
// listed cases, the adoption row, the base rows, the second rows and a line for the note's part over
// the table (the times the ponds empty in, where their lowest outlets differ); the widths of the columns.
TEST(PeakLayout, PondsOfTheNetworkWithTheirRowsAndWidths)
{
    Model m;
    Network(m, {2, 1, 1}, 2);
    m.SectionHasTrench(1, 2, 1) = 1;
    m.OutletMix(2, 1) = kMixAllInfiltrate;
    m.OutletLevelsEqual(3, 1) = 1;
    m.SectionQOverMark(3, 1, 1) = "";
    m.SectionHOverMark(3, 1, 1) = "";
    std::vector<std::string> got;
    for (const PeakLayoutPond& p : report::PeakLayoutPonds(m))
        got.push_back(std::to_string(p.stage) + "-" + std::to_string(p.pond) + " " + std::to_string(p.rows) + " " +
                      std::to_string(static_cast<int>(p.widthMm)));
    EXPECT_EQ(got, (std::vector<std::string>{"1-1 9 115", "1-2 9 143", "2-1 9 133", "3-1 7 115"}));
    m.AutoHydroCalc = kNoCode;
    EXPECT_EQ(report::PeakLayoutPonds(m).size(), 1u);
}

// A pond the network did not calculate has no block of zeros: neither a pond without its data file
// (a new project's pond not entered yet) nor one a stopped run left without results.
TEST(PeakLayout, PondsNotCalculatedAreNotListed)
{
    Model m;
    Network(m, {2, 1, 1}, 1);
    m.PondFilePath(1, 1).clear();
    m.PondNotCalculated(2, 1) = kFlagOn;
    std::vector<std::string> got;
    for (const PeakLayoutPond& p : report::PeakLayoutPonds(m)) got.push_back(std::to_string(p.stage) + "-" + std::to_string(p.pond));
    EXPECT_EQ(got, (std::vector<std::string>{"1-2", "3-1"}));
}

// One stage: the single-pond mode under its numbered heading, then the evaluation diagram on a
// new page, and the page end.
TEST(PeakResults, OneStageNetworkWithTheEvaluationDiagram)
{
    PageBench bench;
    Model& m = bench.model();
    Network(m, {1}, 3);
    m.SectionQOverMark(1, 1, 3) = "Over";
    m.SectionCutoffMark(1, 1, 2) = "*";
    m.UsedSlotMin = 5;
    m.UsedSlotMax = 5;
    Diagram d;
    report::PrintPeakResults(bench.printer(), d.pages);
    EXPECT_EQ(d.calls, (std::vector<std::string>{"diagram 5..5 on page 2", "values"}));
    EXPECT_EQ(bench.canvas().pageCount(), 3);
    EXPECT_EQ(m.SectionIndex, 0) << "the section mark was recorded by the first page number";
    EXPECT_EQ(bench.approve("peakresults_onestage"), "");

    // Without the diagram's procedures the section leaves no empty page for it.
    PageBench without;
    Network(without.model(), {1}, 3);
    report::PrintPeakResults(without.printer(), report::PageProcedures{});
    EXPECT_EQ(without.canvas().pageCount(), 2) << "the peak page, then the next section's";
    EXPECT_EQ(without.canvas().dump(2).find("T "), std::string::npos) << "nothing drawn on the next page yet";
}

// The final pond of a three-stage network in landscape: every pond of the network, two plain ponds
// of the first stage side by side, the final pond alone under them; the current pond is restored.
TEST(PeakResults, FinalPondOfAThreeStageNetworkLaysOutEveryPond)
{
    PageBench bench({.landscape = true});
    Model& m = bench.model();
    Network(m, {2, 1, 1}, 2);
    m.SectionHasTrench(2, 1, 1) = 1;
    m.CaseVoidVolume(2, 1, 1) = 8.0f;
    m.SectionCutoffMark(1, 2, 1) = "*";  // the right block's longer note shrinks to the room left of it
    m.LastPrintItem = 3;  // the report's last page: the adopted case's pass of the last pond
    m.CurSectionCase = m.AdoptedCase;
    Diagram d;
    report::PrintPeakResults(bench.printer(), d.pages);
    EXPECT_EQ(m.CurStage, 3);
    EXPECT_EQ(m.CurPond, 1);
    EXPECT_EQ(bench.canvas().pageCount(), 3) << "the diagram's page ends the report, no empty page after it";
    EXPECT_EQ(bench.approve("peakresults_network"), "");
}

// Every case over its limits, the adopted one named all the same: the line under the table that
// says so stays on the table's page, on the page's last text line at the lowest (the print window's
// top margin may stand lower than the bench's, with the same lines a page), wherever on the page
// the section starts, for one pond alone and for the first pond of the final stage's listing.
TEST(PeakResults, TheLineThatSaysTheAdoptedCaseFailsStaysOnItsTablesPage)
{
    constexpr double kTwipsPerMm = 56.7;
    for (const std::vector<int>& ponds : {std::vector<int>{1}, std::vector<int>{1, 1}}) {
        for (int start = 20; start <= 48; ++start) {
            const std::string what = std::to_string(ponds.size()) + " stages, from line " + std::to_string(start);
            PageBench bench;
            Model& m = bench.model();
            Network(m, ponds, 2);
            for (int st = 1; st <= static_cast<int>(ponds.size()); ++st) {
                m.NoOutletPond(st, 1) = 0;  // no case keeps the limits
                for (int c = 1; c <= 2; ++c) {
                    m.SectionQOverMark(st, 1, c) = "Over";
                    m.SectionHOverMark(st, 1, c) = "満水";
                    m.SectionCutoffMark(st, 1, c) = "*";
                }
            }
            m.PrintLineNo = static_cast<int16_t>(start);
            report::PrintPeakResults(bench.printer(), report::PageProcedures{});
            const double lastLineMm = m.PrintTopMm + 5.0 * m.LinesPerPage;
            int said = 0;
            for (const auto& page : bench.canvas().document().pages)
                for (const auto& op : page)
                    if (const auto* t = std::get_if<report::TextOp>(&op); t && t->text.rfind("※すべてのCase", 0) == 0) {
                        ++said;
                        EXPECT_LE(t->y / kTwipsPerMm, lastLineMm + 0.01) << what;
                    }
            EXPECT_EQ(said, static_cast<int>(ponds.size())) << what;  // a line under each table
        }
    }
}

// A pond of an earlier stage prints alone and without the diagram; the results view has an
// unnumbered heading on line 1 and no page end.
TEST(PeakResults, EarlierStageAndTheResultsView)
{
    {
        PageBench bench;
        Model& m = bench.model();
        Network(m, {2, 1}, 1);
        m.CurStage = 1;
        m.PrintEveryStage = 1;
        m.PrintLineNo = 20;
        Diagram d;
        report::PrintPeakResults(bench.printer(), d.pages);
        EXPECT_TRUE(d.calls.empty());
        EXPECT_EQ(bench.canvas().pageCount(), 2);
        EXPECT_NE(bench.canvas().dump(1).find("3. 計算結果（仮定断面ごとの各項目最大値）"), std::string::npos);
        EXPECT_EQ(bench.canvas().dump(1).find("段目"), std::string::npos) << "no caption in the single-pond mode";
    }
    {
        PageBench bench;
        Model& m = bench.model();
        Network(m, {1}, 1);
        m.PreviewKind = kPreviewResultValues;
        m.PrintLineNo = 20;
        Diagram d;
        report::PrintPeakResults(bench.printer(), d.pages);
        EXPECT_TRUE(d.calls.empty());
        EXPECT_EQ(bench.canvas().pageCount(), 1);
        const std::string page = bench.canvas().dump(1);
        EXPECT_NE(page.find("　計算結果（仮定断面ごとの各項目最大値）"), std::string::npos);
        EXPECT_EQ(page.find("3. 計算結果"), std::string::npos);
    }
}

}  // namespace
}  // namespace kelvo::testing
