// The land-use table of a pond's basin: the header texts by layout, orientation and void storage,
// the rate layout of infiltration land in tables of a column a number, the amount layout's joined
// void-storage cells, rows left out on their own line, the zone totals, every text readable and clear,
// the Fc line, the storage-infiltration note's flag, the pond heading, small tables side by side
// in a row of blocks, and the approved recordings of a rate-layout and an amount-layout pond.
#include "report/pages/main/landuseinfiltration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report/pages/main/basinblocks.h"
#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/pages/main/basinfixture.h"
#include "tests/report/pages/main/pagefixture.h"

namespace kelvo::testing {
namespace {

using report::PrintLandUseInfiltration;

constexpr double kMmTol = 0.01;

// One pond's table, as the calculation conditions ask for it (the row of blocks reset first).
struct OnePond {
    PageBench bench;
    int tallest = 0;
    OnePond(const BasinSetup& b, bool landscape = false, std::vector<int> ponds = {1}) : bench({.landscape = landscape})
    {
        Model& m = bench.model();
        SetUpNetwork(m, ponds);
        FillBasin(m, m.CurStage, 1, b);
        m.PrintLineNo = 4;
        m.PrintBlocksAcross = m.PrintWidthMm;
        m.ScratchE = 0;
        m.StorageInfilNote = 0;
        PrintLandUseInfiltration(bench.printer(), m.PondsPerStage(m.CurStage), m.CurStage, tallest);
    }
    Model& m() { return bench.model(); }
};

TEST(PrintLandUseInfiltration, HeaderTextsByLayout)
{
    const struct {
        const char* what;
        BasinSetup b;
        bool landscape;
        int rows;  // header rows
        const char *c12, *c15, *c25, *c35, *c16;
    } cases[] = {
        {"rate, direct only", {.infiltration = false}, false, 3, "土地利用", "", "", "", ""},
        {"amount, void, landscape", {.tableKind = 2}, true, 2, "    土地利用    ", "浸透量(Q)", "(m3/s)", "",
         "          空隙貯留量(底面積・高さ・空隙率)          "},
        {"amount, kind 0, portrait", {.tableKind = 0, .voidStorage = false}, false, 2, "  土地利用  ", "浸透量(Q)",
         "(m3/s)", "", ""},
    };
    for (const auto& c : cases) {
        OnePond one(c.b, c.landscape);
        const Model& m = one.m();
        EXPECT_EQ(m.TableRuleRows(1), c.rows) << c.what;
        EXPECT_EQ(m.PageText(1, 1), "流域") << c.what;
        EXPECT_EQ(m.PageText(1, 2), c.c12) << c.what;
        EXPECT_EQ(m.PageText(1, 5), c.c15) << c.what;
        EXPECT_EQ(m.PageText(2, 5), c.c25) << c.what;
        if (c.rows == 3) {
            EXPECT_EQ(m.PageText(3, 5), c.c35) << c.what;
        }
        EXPECT_EQ(m.PageText(1, 6), c.c16) << c.what;
    }
}

TEST(PrintLandUseInfiltration, RowsAndTotals)
{
    OnePond one({});
    const Model& m = one.m();
    // the void-storage table printed last: row 1 (住宅地, zone 1) on table row 3 under the two
    // heading rows; row 2 direct; row 3 zone 1
    EXPECT_EQ(m.PageText(3, 1), "浸透");
    EXPECT_EQ(m.PageText(3, 2), "住宅地        ");  // 14 bytes
    const std::vector<std::string> row1 = {"    0.050", "0.5", "  250.000", "30", "    75.000"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(m.PageText(3, 3 + k), row1[static_cast<std::size_t>(k)]) << k;
    EXPECT_EQ(m.PageText(4, 1), "直接");
    EXPECT_EQ(m.PageText(4, 2), "道路          ");
    EXPECT_EQ(m.PageText(4, 3), "");
    EXPECT_EQ(m.PageText(5, 2), "公園緑地      ");
    // its total: the infiltration zone's only
    EXPECT_EQ(m.PageText(6, 2), "浸透処理区域計");
    EXPECT_EQ(m.PageText(6, 3), "    0.200");
    EXPECT_EQ(m.PageText(6, 5), "  1000.000");
    EXPECT_EQ(m.PageText(6, 7), "   300.000");
    EXPECT_EQ(m.TableRuleRows(1), 2);
    EXPECT_EQ(m.TableRuleRows(2), 3);
    EXPECT_EQ(m.TableRuleRows(3), 1);
    EXPECT_EQ(m.StorageInfilNote, 1);
    // the zone totals under the first table: areas and coefficients
    for (const char* label : {"浸透処理区域計", "直接流出域計　", "　　　計　　　"})
        EXPECT_FALSE(FindText(one.bench, label).text.empty()) << label;
    // the packed rows of the amount layout: Q×N and the void storage in one cell each
    OnePond amount({.tableKind = 2}, true);
    EXPECT_EQ(amount.m().PageText(3, 5), "  40.000");
    EXPECT_EQ(amount.m().PageText(6, 2), "浸透処理区域計");
}

// A row with no area, no coefficient or another zone keeps its line empty; the totals still come
// after every row.
TEST(PrintLandUseInfiltration, RowsLeftOut)
{
    const struct {
        const char* what;
        void (*spoil)(Model&);
    } cases[] = {
        {"no area", [](Model& m) { m.BasinRowArea(1, 1, 1) = 0; }},
        {"no coefficient", [](Model& m) { m.BasinRowCoef(1, 1, 1) = 0; }},
        {"zone 3", [](Model& m) { m.BasinRowZone(1, 1, 1) = 3; }},
    };
    for (const auto& c : cases) {
        PageBench bench;
        Model& m = bench.model();
        SetUpNetwork(m, {1});
        FillBasin(m, 1, 1, {.tableKind = 2, .voidStorage = false});
        c.spoil(m);
        int tallest = 0;
        PrintLandUseInfiltration(bench.printer(), 1, 1, tallest);
        for (int col = 1; col <= 6; ++col) EXPECT_EQ(m.PageText(3, col), "") << c.what << col;
        EXPECT_EQ(m.PageText(4, 2), "道路          ") << c.what;
        EXPECT_EQ(m.PageText(6, 2), "浸透処理区域計") << c.what;
        EXPECT_EQ(tallest, 2 + 3 + 3) << c.what;
    }
}

// The texts within 4 mm of a line's bottom (a formula's numerators and denominators), as recorded.
std::vector<std::string> LineTexts(const PageBench& bench, double bottom)
{
    std::vector<std::string> out;
    for (const PageText& t : TextsOf(bench))
        if (std::abs(t.bottom - bottom) < 4) out.push_back(t.text);
    return out;
}

TEST(PrintLandUseInfiltration, FcLineInTheRateLayout)
{
    OnePond rate({});
    const Model& m = rate.m();
    // below line 4 the three tables (2 group rows and 8 rows, then 1 and 6 twice) a blank line
    // apart, then two lines down
    EXPECT_EQ(m.PrintLineNo, 4 + (2 + 8) + 1 + (1 + 6) + 1 + (1 + 6) + 2 + 1);
    // (the unit texts raise the 3 of m3)
    const PageText lead = FindText(rate.bench, std::string(10, ' ') + "浸透量Fc(m");
    ASSERT_FALSE(lead.text.empty());
    EXPECT_NEAR(lead.x, 25, kMmTol);
    // recorded as lead, denominator, numerator for each fraction: the line reads
    // 浸透量Fc(m3/s)= 設計浸透量(m3/hr)/3600 = 123.456/3600 = 0.034 (m3/s)
    const std::vector<std::string> line = LineTexts(rate.bench, lead.bottom);
    EXPECT_EQ(line, (std::vector<std::string>{std::string(10, ' ') + "浸透量Fc(m /s)=", "3", "3600", "設計浸透量(m /hr)", "3",
                                              "=", "3600", "123.456", "= 0.034 (m /s)", "3"}));
    EXPECT_NEAR(lead.height, 3.5, kMmTol);
    // no Fc line in the amount layout, nor without infiltration land; the note is asked for by
    // infiltration land with void storage in either layout
    const struct {
        BasinSetup b;
        int16_t note;
    } others[] = {{{.tableKind = 2}, 1}, {{.tableKind = 2, .voidStorage = false}, 0}, {{.infiltration = false}, 0}};
    for (const auto& o : others) {
        OnePond other(o.b);
        EXPECT_TRUE(FindText(other.bench, std::string(10, ' ') + "浸透量Fc").text.empty());
        EXPECT_EQ(other.m().StorageInfilNote, o.note);
    }
}

// The Fc line's fractions stand their numerators on the line above: on a page's first lines the
// line goes down to the second, the numerators under the top margin; lower lines stay.
TEST(PrintLandUseInfiltration, FcLineAtThePagesTopStaysUnderTheTopMargin)
{
    for (const int16_t line : {0, 1, 2, 5}) {
        SCOPED_TRACE(line);
        PageBench bench;
        Model& m = bench.model();
        SetUpNetwork(m, {1});
        FillBasin(m, 1, 1, {});
        m.PrintLineNo = line;
        report::basinblocks::FcLine(bench.printer(), std::string(7, ' '));
        EXPECT_EQ(m.PrintLineNo, std::max<int16_t>(line, 2));
        EXPECT_FALSE(FindText(bench, "設計浸透量(m").text.empty());
        for (const std::string& f : layoutcheck::RunCheck("outside", bench.canvas().document())) ADD_FAILURE() << f;
    }
}

// In a network the pond heading stands on its own line: "n段目⑨" and the file name fitted after it,
// "(最終池)" for the last stage; the wide portrait variant stands 5 mm further left.
TEST(PrintLandUseInfiltration, PondHeading)
{
    const struct {
        BasinSetup b;
        double x;
        double tableX;
    } cases[] = {
        {{}, 25 + 7, 25 + 7},                        // rate, void, portrait: the wide variant
        {{.voidStorage = false}, 25 + 12, 25 + 12},  // rate without void storage
    };
    for (const auto& c : cases) {
        OnePond one(c.b, false, {2, 1});
        const PageText mark = FindText(one.bench, " 2段目①");
        ASSERT_EQ(mark.text, " 2段目①");
        EXPECT_NEAR(mark.x, c.x, kMmTol);
        EXPECT_NEAR(mark.bottom, 25 + 5.0 * 5, kMmTol);
        const PageText file = FindText(one.bench, "(Pnd21.kel)(最終池)");
        EXPECT_NEAR(file.x, c.x + 2 * 8, kMmTol);  // 2 mm a byte of " 2段目①"
        EXPECT_NEAR(one.m().TableLeftMm, c.tableX, 0.6);
    }
    OnePond single({});
    EXPECT_TRUE(FindText(single.bench, " 1段目").text.empty());
}

// Three small tables (no infiltration land, no void storage) in a row of blocks on landscape paper: each beside the
// last, all starting on the same line, the page going on below the tallest; a pond with
// infiltration land ends the row and stands alone.
TEST(PrintLandUseInfiltration, SmallTablesSideBySide)
{
    PageBench bench({.landscape = true});
    Model& m = bench.model();
    SetUpNetwork(m, {4, 1});
    for (int p = 1; p <= 4; ++p) FillBasin(m, 1, p, {.infiltration = false});
    m.BasinRowCount(1, 2) = 2;  // the second table is one row shorter
    FillBasin(m, 1, 4, {});
    m.PrintLineNo = 4;
    m.PrintBlocksAcross = m.PrintWidthMm;
    m.ScratchE = 0;
    int tallest = 0;
    std::vector<float> left, top;
    for (int p = 1; p <= 4; ++p) {
        m.CurStage = 1;
        m.CurPond = static_cast<int16_t>(p);
        const int before = m.PrintLineNo;
        PrintLandUseInfiltration(bench.printer(), 4, 1, tallest);
        left.push_back(m.TableLeftMm);
        top.push_back(static_cast<float>(before));
        if (p < 3) {
            EXPECT_EQ(m.ScratchE, p);
        }
    }
    // tables 1..3 in one row: each 5 mm right of the last one's frame
    EXPECT_NEAR(left[0], 25 + 12, 0.6);
    EXPECT_GT(left[1], left[0] + 20);
    EXPECT_GT(left[2], left[1] + 20);
    // the headings of ponds 1..3 all on line 5
    for (const char* mark : {" 1段目①", " 1段目②", " 1段目③"})
        EXPECT_NEAR(FindText(bench, mark).bottom, 25 + 5.0 * 5, kMmTol) << mark;
    // pond 4 stands alone at the left, under the tallest table of the row (3 + 3 + 1 rows)
    EXPECT_EQ(m.ScratchE, 0);
    EXPECT_NEAR(left[3], 25 + 12, 0.6);
    EXPECT_NEAR(FindText(bench, " 1段目④").bottom, 25 + 5.0 * (5 + 7 + 1), kMmTol);
}

// A page ended after a block ends its row: the next small table, of another row count, starts at
// the top of the new page instead of climbing back to the last page's row.
TEST(PrintLandUseInfiltration, PageEndEndsTheRow)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {2, 1});
    FillBasin(m, 1, 1, {.infiltration = false});
    FillBasin(m, 1, 2, {.infiltration = false});
    m.BasinRowCount(1, 2) = 2;
    m.PrintLineNo = 38;  // pond 1's table ends on line 46: 46 + 3 lines pass the page's 48
    m.PrintBlocksAcross = m.PrintWidthMm;
    m.ScratchE = 0;
    int tallest = 0;
    for (int p = 1; p <= 2; ++p) {
        m.CurStage = 1;
        m.CurPond = static_cast<int16_t>(p);
        PrintLandUseInfiltration(bench.printer(), 2, 1, tallest);
    }
    ASSERT_EQ(bench.canvas().pageCount(), 2);
    const PageText second = FindText(bench, " 1段目②", 2);
    ASSERT_EQ(second.text.rfind(" 1段目②", 0), 0u);
    EXPECT_NEAR(second.bottom, 25, kMmTol);  // line 0 of the new page
    EXPECT_NEAR(m.TableLeftMm, 25 + 12, 0.6);
}

TEST(PrintLandUseInfiltration, NoRowsPrintsNothing)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpNetwork(m, {1});
    m.BasinRowCount(1, 1) = 0;
    m.PrintLineNo = 4;
    int tallest = 2;
    PrintLandUseInfiltration(bench.printer(), 1, 1, tallest);
    EXPECT_TRUE(TextsOf(bench).empty());
    EXPECT_EQ(m.PrintLineNo, 4);
    EXPECT_EQ(tallest, 2);
}

// The rate layout in both orientations, and the amount layout's landscape table: every text of the
// page at the least size or larger (an exponent on its base's line), clear of the other texts and of
// the rules, inside the printable area. The rate layout holds more columns than a line at the least
// size.
TEST(PrintLandUseInfiltration, EveryTextReadableAndClear)
{
    const struct {
        const char* what;
        BasinSetup b;
        bool landscape;
    } cases[] = {
        {"rate, void storage, portrait", {}, false},
        {"rate, void storage, landscape", {}, true},
        {"rate, no void storage, portrait", {.voidStorage = false}, false},
        {"rate, no void storage, landscape", {.voidStorage = false}, true},
        {"amount, void storage, landscape", {.tableKind = 2}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OnePond one(c.b, c.landscape, {2, 1});
        const report::PageDocument& doc = one.bench.canvas().document();
        for (const auto& check : layoutcheck::Checks())
            EXPECT_EQ(layoutcheck::RunCheck(check.name, doc), std::vector<std::string>{}) << check.name;
    }
}

// The rate layout of infiltration land in tables one under the other (the void storage's only with
// void storage), each under its zone and land-use columns, every number in a column of its own.
TEST(PrintLandUseInfiltration, RateLayoutInParts)
{
    const struct {
        const char* what;
        BasinSetup b;
        bool landscape;
        std::vector<std::string> groups, absent;
    } cases[] = {
        {"void storage, portrait", {}, false,
         {"単位設計浸透量(Q)と設置数量(N)", "設計浸透量(Q×N)", "空隙貯留量(底面積･高･空隙率)"}, {}},
        {"no void storage, landscape", {.voidStorage = false}, true, {"単位設計浸透量(Q)と設置数量(N)", "設計浸透量(Q×N)"},
         {"空隙貯留量(底面積･高･空隙率)"}},
    };
    for (const auto& c : cases) {
        OnePond one(c.b, c.landscape);
        double last = 0;
        for (const std::string& g : c.groups) {
            const PageText t = FindText(one.bench, g);
            EXPECT_EQ(t.text, g) << c.what;
            EXPECT_GT(t.bottom, last) << c.what << " " << g;
            last = t.bottom;
        }
        for (const std::string& g : c.absent) EXPECT_TRUE(FindText(one.bench, g).text.empty()) << c.what;
        for (const char* head : {"浸透ます", "浸透ﾄﾚﾝﾁ等", "浸透舗装等", "(m"})
            EXPECT_FALSE(FindText(one.bench, head).text.empty()) << c.what << " " << head;
    }
    OnePond one({});
    std::vector<PageText> zones;
    for (const PageText& t : TextsOf(one.bench))
        if (t.text == "流域") zones.push_back(t);
    ASSERT_EQ(zones.size(), 3u);
    for (std::size_t k = 1; k < zones.size(); ++k) {
        EXPECT_NEAR(zones[k].x, zones[0].x, kMmTol);
        EXPECT_GT(zones[k].bottom, zones[k - 1].bottom + 5.0 * 7);  // below the last table's 2 + 3 + 1 rows
    }
    const std::vector<PageText> texts = TextsOf(one.bench);
    const auto printed = [&](const std::string& number) {
        for (const PageText& t : texts)
            if (t.text.find_first_not_of(' ') != std::string::npos && t.text.substr(t.text.find_first_not_of(' ')) == number)
                return true;
        return false;
    };
    for (const char* number : {"0.500", "10", "0.250", "100", "0.010", "1000", "5.000", "25.000", "40.000", "0.050",
                               "0.5", "250.000", "30", "75.000", "50.000", "123.456", "1000.000", "300.000"})
        EXPECT_TRUE(printed(number)) << number;
}

TEST(PrintLandUseInfiltration, ApprovedRecordings)
{
    {
        OnePond rate({}, false, {2, 1});
        EXPECT_EQ(rate.bench.approve("landuse_rate_portrait"), "");
    }
    {
        OnePond amount({.tableKind = 2}, true);
        EXPECT_EQ(amount.bench.approve("landuse_amount_landscape"), "");
    }
}

}  // namespace
}  // namespace kelvo::testing
