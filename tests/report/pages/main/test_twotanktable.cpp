// The two-tank routing result table: its page for a small two-tank pond against the approved text,
// the facility lines of both tanks, the column masks and centring, each tank's peak row and the
// page's variants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/format/formatr.h"
#include "report/pages/main/twotanktable.h"
#include "report/print/pageprinter.h"
#include "report/pages/reportpages.h"
#include "tests/report/pagebench.h"
#include "tests/report/pages/main/recordedtexts.h"
#include "tests/report/pages/main/twotankfixture.h"

namespace kelvo::report {
namespace {

using testing::FillTwoTankFixture;
using testing::FindText;
using testing::PageBench;
using testing::RecordedText;
using testing::RecordedTexts;
using testing::TextsAt;
using testing::TwoTankFixture;

bool Has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The times (minutes) of the printed rows: the texts of the time column (right of the number).
std::set<int> PrintedMinutes(const std::vector<RecordedText>& texts, const std::string& timeHeading)
{
    const RecordedText* head = FindText(texts, timeHeading);
    std::set<int> out;
    if (head == nullptr) return out;
    for (const RecordedText& t : texts)
        if (t.y > head->y && t.x > head->x - 300 && t.x < head->x + 900 && !t.text.empty() &&
            t.text.find_first_not_of(" 0123456789") == std::string::npos)
            out.insert(std::stoi(t.text));
    return out;
}

TEST(PrintRoutingTableTwoTank, IsTheProgramsPageForItemSixOfATwoTankPond)
{
    EXPECT_TRUE(static_cast<bool>(ReportPages().PrintRoutingTableTwoTank));
    EXPECT_TRUE(ItemHasPages(ReportPages(), 6, false, true));
}

// 30 steps of 5 minutes printed every 10 minutes: the odd steps, steps 2..22 around the inflow
// tank's peak at step 12 (55 minutes) and 10..30 around the regulating pond's at step 20 (95
// minutes), the last step; the report's last page is not followed by an empty one. Both tanks'
// columns are wider than the portrait page at the least height: the inflow tank's table, then the
// regulating pond's on a page of its own, each over every printed row.
TEST(PrintRoutingTableTwoTank, SmallPondPage)
{
    PageBench bench;
    Model& m = bench.model();
    FillTwoTankFixture(m, {});
    m.LastPrintItem = 6;
    PrintRoutingTableTwoTank(bench.printer());
    EXPECT_EQ(bench.canvas().pageCount(), 2);
    const std::string d = bench.dump();
    EXPECT_TRUE(Has(d, "\"6.洪水調節計算結果 \"")) << d;
    EXPECT_TRUE(Has(d, "\"(出力打切継続時刻 0,145分／池空迄   145分)\"")) << d;
    EXPECT_TRUE(Has(bench.canvas().dump(1), "\"流入槽\"") && Has(bench.canvas().dump(2), "\"調節池\""));
    std::set<int> expected;
    for (int i = 1; i <= 30; ++i)
        if (i % 2 == 1 || (i >= 2 && i <= 22) || (i >= 10 && i <= 30)) expected.insert(5 * (i - 1));
    for (int page : {1, 2})
        EXPECT_EQ(PrintedMinutes(RecordedTexts(bench.canvas().dump(page)), " 時  刻 "), expected) << page;
    EXPECT_EQ(bench.approve("routingtable_twotank"), "");
}

// The case and cut-off line: the durations padded to their masks ("#0,000", "##,##0"), the case
// named when several are printed; the cut-off names the time of the table's last row, whatever
// the stored printed duration says.
TEST(PrintRoutingTableTwoTank, CutOffLine)
{
    PageBench bench;
    Model& m = bench.model();
    FillTwoTankFixture(m, {});
    m.PrintMinutes = {1450, 95};
    PrintRoutingTableTwoTank(bench.printer());
    const std::set<int> minutes = PrintedMinutes(RecordedTexts(bench.canvas().dump(1)), " 時  刻 ");
    ASSERT_FALSE(minutes.empty());
    EXPECT_EQ(*minutes.rbegin(), 145);
    EXPECT_TRUE(Has(bench.dump(), "\"(出力打切継続時刻 0,145分／池空迄 1,450分)\"")) << bench.dump();
}

// Each tank's peak row is underlined in the number, the time and that tank's cells only, in the
// tank's own table (the portrait page holds one tank's columns); a pond that stays empty has no peak
// (steps 1..10 print in full) and no underlined cell.
TEST(PrintRoutingTableTwoTank, PeakRowsUnderlinedPerTank)
{
    struct Case {
        int pondPeak;
        int tankAt55, tankAt95, pondAt55, pondAt95;  // underlined cells on the rows of 55 and 95 minutes
    };
    // a row holds No, time and 5 inflow-tank cells, or No, time and 5 regulating-pond cells (with the area)
    const Case cases[] = {{20, 7, 0, 0, 7}, {0, 7, 0, 0, 0}};
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        FillTwoTankFixture(m, {.pondPeak = c.pondPeak});
        PrintRoutingTableTwoTank(bench.printer());
        ASSERT_GE(bench.canvas().pageCount(), 2);
        const std::vector<RecordedText> tank = RecordedTexts(bench.canvas().dump(1));
        const std::vector<RecordedText> pond = RecordedTexts(bench.canvas().dump(2));
        auto underlinedOnRow = [&](const std::vector<RecordedText>& texts, const std::string& minutes) {
            const RecordedText* at = nullptr;
            for (const RecordedText& t : texts)
                if (t.text == minutes && t.x > 1900) at = &t;
            if (at == nullptr) return -1;
            int n = 0;
            for (const RecordedText& t : TextsAt(texts, at->y)) n += t.underlined ? 1 : 0;
            return n;
        };
        EXPECT_EQ(underlinedOnRow(tank, "   55"), c.tankAt55) << c.pondPeak;
        EXPECT_EQ(underlinedOnRow(tank, "   95"), c.tankAt95) << c.pondPeak;
        EXPECT_EQ(underlinedOnRow(pond, "   55"), c.pondAt55) << c.pondPeak;
        EXPECT_EQ(underlinedOnRow(pond, "   95"), c.pondAt95) << c.pondPeak;
        if (c.pondPeak == 0) {
            const std::set<int> minutes = PrintedMinutes(tank, " 時  刻 ");
            for (int t = 0; t <= 45; t += 5) EXPECT_TRUE(minutes.count(t)) << "step at " << t << " minutes";
        }
    }
}

TEST(TwoTankPeakSteps, LastStepAtTheLargestStorageAndLevel)
{
    Model m;
    FillTwoTankFixture(m, {.tankPeak = 12, .pondPeak = 20});
    EXPECT_EQ(TwoTankPeakSteps(m, 30).tank, 12);
    EXPECT_EQ(TwoTankPeakSteps(m, 30).pond, 20);
    EXPECT_EQ(TwoTankPeakSteps(m, 15).pond, 0) << "the pond's peak lies past the steps considered";
    // the same storage again later, at a level that is not the highest: the earlier step stays
    m.ResStorage(25, 1) = m.CaseVMax(1, 1, 1);
    m.ResLevel(25, 1) = m.CaseHMax(1, 1, 1) - 0.01;
    EXPECT_EQ(TwoTankPeakSteps(m, 30).tank, 12);
    // equal at both, later: the last step wins
    m.ResLevel(25, 1) = m.CaseHMax(1, 1, 1);
    EXPECT_EQ(TwoTankPeakSteps(m, 30).tank, 25);
    FillTwoTankFixture(m, {.pondPeak = 0});
    EXPECT_EQ(TwoTankPeakSteps(m, 30).pond, 0) << "storage 0 throughout";
}

TEST(CenterInColumn, BlanksOnBothSides)
{
    struct Case {
        const char* text;
        const char* mask;
        const char* centred;
    };
    const Case cases[] = {
        {" 流入量 ", "0.0000", " 流入量 "},          // W = 8 = L: unchanged
        {" 水位 ", "0.0000", "  水位  "},            // W - L = 2: one blank each side
        {" 計 ", "0.0000", "   計   "},              // W - L = 4: two more each side
        {" (m3/s) ", "#0.0000", "  (m3/s)  "},       // W - L = 1: rounds up to one each side
        {" 水位 ", "#0.000000", "    水位    "},      // W - L = 5: Int(2.5 + 0.5001) = 3 each side
        {"  (m3/s)  ", "0.000", "  (m3/s)  "},       // wider than W = 7: unchanged
    };
    for (const Case& c : cases) EXPECT_EQ(CenterInColumn(c.text, c.mask), c.centred) << c.text << " in " << c.mask;
}

TEST(ColumnMask, PlacesFromTheLargestValue)
{
    struct Case {
        double largest;
        const char* decimals;
        const char* mask;
    };
    const Case cases[] = {
        {12.3, ".0000", "#0.0000"}, {9.99, ".0000", "0.0000"}, {0, ".000", "0.000"},
        {316.105, ".000", "##0.000"}, {10, ".000", "#0.000"},  {12345.6, "", "####0"},
    };
    for (const Case& c : cases) EXPECT_EQ(ColumnMask(c.largest, c.decimals), c.mask) << c.largest;
    EXPECT_EQ(MaskDecimals("###0.0000", 6), ".0000");
    EXPECT_EQ(MaskDecimals("###0.000000", 7), ".000000");
    EXPECT_EQ(MaskDecimals("###0.0000000", 6), ".00000") << "at most six characters";
    EXPECT_EQ(MaskDecimals("##0", 6), "");
}

// The facility lines: the tank's name, then its facilities and spillway 16 mm in (or past the name),
// wrapped at CharsPerLine - 4 characters; a piece too long for any line stands alone after an
// empty line. Each text as "line:text", counting from the tank's name; the name goes on the line
// after the current one (3).
TEST(DrawTwoTankHeader, FacilityLinesOfBothTanks)
{
    struct Case {
        int which;
        int charsPerLine;
        std::vector<std::string> lines;
        int lastLine;
    };
    const Case cases[] = {
        {1, 37, {"0:  流入槽", "0: (1)□0.300×0.300 (2)越流堰           (HHWL)BL=5.000"}, 4},
        {2, 37, {"0:  調節池", "0: (1)□0.300×0.300 (2)越流堰           (HHWL)□  5.000×0.500"}, 4},
        // 20 characters: 16 left, a piece of 18 bytes fits (8.3 mm), two do not
        {1, 20, {"0:  流入槽", "0: (1)□0.300×0.300", "1: (2)越流堰         ", "2:  (HHWL)BL=5.000"}, 6},
        // 10 characters: no piece fits, the first goes below an empty line
        {2, 10, {"0:  調節池", "1: (1)□0.300×0.300", "2: (2)越流堰         ", "3:  (HHWL)□  5.000×0.500"}, 7},
    };
    for (const Case& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        FillTwoTankFixture(m, {});
        m.CharsPerLine = static_cast<int16_t>(c.charsPerLine);
        m.PrintLineNo = 3;
        DrawTwoTankHeader(bench.printer(), c.which);
        std::vector<std::string> drawn;
        const std::vector<RecordedText> texts = RecordedTexts(bench.canvas().dump(1));
        for (const RecordedText& t : texts) {
            const double lines = TwipsToMm(static_cast<float>(t.y - texts.front().y)) / 5;
            drawn.push_back(std::to_string(static_cast<int>(std::lround(lines))) + ":" + t.text);
        }
        EXPECT_EQ(drawn, c.lines) << c.which << " at " << c.charsPerLine;
        EXPECT_EQ(m.PrintLineNo, c.lastLine) << "left on the last line drawn";
    }
}

// A tank without facilities lists only its spillway; facility 10 fills the number's field; a
// circular orifice shows its diameter; a pump in the regulating pond names the outlet column.
TEST(DrawTwoTankHeader, PiecesByKind)
{
    PageBench bench;
    Model& m = bench.model();
    FillTwoTankFixture(m, {});
    m.TankOutletCount(1, 1, 1) = 0;
    m.TankCalcKind(1, 1, 1, 1) = kOutletRectWeir;
    m.TankCalcBL(1, 1, 1, 1) = 2.0f;
    DrawTwoTankHeader(bench.printer(), 1);
    EXPECT_TRUE(Has(bench.dump(), "\"  (HHWL)□  2.000×0.300\"")) << bench.dump();

    PageBench wide(testing::PageBenchSetup{.landscape = true});
    Model& w = wide.model();
    FillTwoTankFixture(w, {.tankOutlets = 10});
    w.TankCalcKind(1, 1, 9, 1) = kOutletCircOrifice;
    w.TankCalcBL(1, 1, 9, 1) = 0.25f;
    DrawTwoTankHeader(wide.printer(), 1);
    const std::string d = wide.dump();
    EXPECT_TRUE(Has(d, " (9)φ0.250       ")) << d;
    EXPECT_TRUE(Has(d, "(10)越流堰         ")) << d;
}

TEST(PrintRoutingTableTwoTank, Variants)
{
    // without area data the area column is left out
    {
        PageBench bench;
        Model& m = bench.model();
        FillTwoTankFixture(m, {});
        m.HvInputMode(1, 1) = 2;
        PrintRoutingTableTwoTank(bench.printer());
        EXPECT_FALSE(Has(bench.dump(), "Fc(m"));
        EXPECT_TRUE(Has(bench.dump(), "Vc(m"));
    }
    // a pump as the regulating pond's outlet; two stages: the title names the pond
    {
        PageBench bench;
        Model& m = bench.model();
        FillTwoTankFixture(m, {});
        m.OutletRtShape(1, 1, 1, 1) = kOutletPump;
        m.StageCount = 2;
        PrintRoutingTableTwoTank(bench.printer());
        const std::string d = bench.dump();
        EXPECT_TRUE(Has(d, "\"(ポンプ)\""));
        EXPECT_FALSE(Has(d, "(流入槽へ)"));
        EXPECT_TRUE(Has(d, "\"6.洪水調節計算結果 1段目①(Pond11)\"")) << d;
    }
    // every step printed: no pitch note
    {
        PageBench bench;
        Model& m = bench.model();
        FillTwoTankFixture(m, {});
        m.PrintPitch = 5;
        SetReportPitch(m);
        PrintRoutingTableTwoTank(bench.printer());
        EXPECT_FALSE(Has(bench.dump(), "計算は"));
        EXPECT_EQ(PrintedMinutes(RecordedTexts(bench.canvas().dump(1)), " 時  刻 ").size(), 30u);
    }
    // recorded rainfall: the period line, the date column, a full-width blank in the time heading
    {
        PageBench bench;
        Model& m = bench.model();
        FillTwoTankFixture(m, {});
        m.HyetoShape(1, 1) = kHyetoShapeRecorded;
        m.RecRainStartDate(1, 1) = "2026.06.01";
        m.RecRainStartTime(1, 1) = "10:00";
        m.RecRainEndDate(1, 1) = "2026.06.01";
        m.RecRainEndTime(1, 1) = "12:25";
        m.StepDateTime.growLast(31);
        m.StepDateTime(1, 1, 12) = "2026.06.01 10:55";
        PrintRoutingTableTwoTank(bench.printer());
        const std::string d = bench.dump();
        EXPECT_TRUE(Has(d, "\"(実績降雨  2026.06.01 10:00 ～ 2026.06.01 12:25)\"")) << d;
        EXPECT_TRUE(Has(d, "\" 時　刻 \""));
        EXPECT_TRUE(Has(d, "    実績降雨日時    "));  // widened to its dates
        const std::vector<RecordedText> texts = RecordedTexts(bench.canvas().dump(1));
        const RecordedText* at = FindText(texts, "2026.06.01 10:55");
        ASSERT_NE(at, nullptr);
        EXPECT_TRUE(at->underlined) << "the date of the tank's peak row";
    }
    // the routing ended when the pond emptied, at a step's time
    {
        PageBench bench;
        Model& m = bench.model();
        FillTwoTankFixture(m, {});
        m.RoutingEndState(1, 1) = 1;
        m.CaseEndTime(1, 1, 1) = 140.0f;
        PrintRoutingTableTwoTank(bench.printer());
        EXPECT_TRUE(Has(bench.dump(), "(池底)\""));
    }
}

TEST(PrintRoutingTableTwoTank, NewPageUnlessTheReportEndsHere)
{
    for (int lastItem : {6, 7}) {
        PageBench bench;
        Model& m = bench.model();
        FillTwoTankFixture(m, {});
        m.LastPrintItem = static_cast<int16_t>(lastItem);
        PrintRoutingTableTwoTank(bench.printer());
        // the inflow tank's table and the regulating pond's, then the next item's page
        EXPECT_EQ(bench.canvas().pageCount(), lastItem == 6 ? 2 : 3) << lastItem;
    }
}

// 200 steps printed in full: blocks side by side, then pages; a block beside another starts on
// the same line, and no row runs below the page's last line.
TEST(PrintRoutingTableTwoTank, LongTableInBlocks)
{
    PageBench bench(testing::PageBenchSetup{.landscape = true});
    Model& m = bench.model();
    FillTwoTankFixture(m, {.steps = 200, .tankPeak = 100, .pondPeak = 120});
    m.PrintPitch = 5;
    SetReportPitch(m);
    m.HvInputMode(1, 1) = 2;
    m.LastPrintItem = 6;
    PrintRoutingTableTwoTank(bench.printer());
    const int pages = bench.canvas().pageCount();
    EXPECT_GE(pages, 2);
    const double lastLine = MmToTwips(m.PrintTopMm + 5.0f * static_cast<float>(m.LinesPerPage));
    int blocks = 0;
    for (int p = 1; p <= pages; ++p) {
        const std::vector<RecordedText> texts = RecordedTexts(bench.canvas().dump(p));
        std::vector<double> groupRows;
        for (const RecordedText& t : texts) {
            if (t.text == "流入槽") groupRows.push_back(t.y);
            if (t.text.find('-') == std::string::npos) {
                EXPECT_LE(t.y, lastLine) << "page " << p << ": " << t.text;
            }
        }
        blocks += static_cast<int>(groupRows.size());
        if (groupRows.size() == 2) {
            EXPECT_EQ(groupRows[0], groupRows[1]) << "page " << p;
        }
    }
    EXPECT_GE(blocks, 4);
    EXPECT_TRUE(Has(bench.canvas().dump(pages), "\"  995\"")) << "the last step at 995 minutes";
}

}  // namespace
}  // namespace kelvo::report
