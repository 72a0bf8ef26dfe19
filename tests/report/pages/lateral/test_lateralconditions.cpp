// The lateral-overflow conditions: the heading numbers of the weir and channel parts, the
// coefficient table's underlined case, the face slopes, the slope table, the gate block, the
// channel table's forms (crest 1000 leaves Hu empty, the font of compound tables, the corrected UR
// heading), the figures of the weir ends, the allowable discharge's decimals, and the approved
// recording.
#include "report/pages/lateral/lateralconditions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/vb/cp932.h"
#include "tests/report/pages/lateral/lateralpagefixture.h"

namespace kelvo::testing {
namespace {

using report::kLeastTextMm;
using report::PrintLateralConditions;

// Single sections at the two ends of the weir (points 1..3), dimension data.
void Channel(Model& m)
{
    m.SectionDataKind(1, 1, 1) = 1;
    m.CalcSectionCount(1, 1, 1) = 3;
    m.ChannelSectionCount(1, 1, 1) = 2;
    m.WeirDownPoint(1, 1) = 1;
    for (int q = 1; q <= 3; ++q) {
        m.CalcSectionShape(1, 1, 1, q) = 1;
        m.CalcSectionB(1, 1, 1, q) = 5;
        m.CalcSectionHL(1, 1, 1, q) = m.CalcSectionHR(1, 1, 1, q) = 3;
        m.CalcSectionDL(1, 1, 1, q) = m.CalcSectionDR(1, 1, 1, q) = 1.5f;
        m.CalcSectionSlope(1, 1, 1, q) = 1000;
        m.CalcSectionWeirSlope(1, 1, 1, q) = 1000;
        m.CalcSectionRoughness(1, 1, 1, q) = 0.03f;
        m.PointCrestLevel(1, 1, 1, q) = q == 1 ? 1000 : 101.5;
    }
    for (int k = 1; k <= 2; ++k) {
        m.ChannelSectionShape(1, 1, 1, k) = 1;
        m.ChannelSectionB(1, 1, 1, k) = 5;
        m.ChannelSectionHL(1, 1, 1, k) = m.ChannelSectionHR(1, 1, 1, k) = 3;
        m.ChannelSectionDL(1, 1, 1, k) = m.ChannelSectionDR(1, 1, 1, k) = 1.5f;
    }
    m.StartTableRowCount(1, 1, 1) = 3;
    for (int k = 1; k <= 3; ++k) {
        m.StartTableLevel(1, 1, 1, k) = 100.0f + static_cast<float>(k - 1);
        m.StartTableFlow(1, 1, 1, k) = 10.0 * (k - 1);
    }
    m.WeirCoefCase(1, 1) = 2;
    m.WeirM2(1, 1) = 1;
    m.WeirN2(1, 1) = 2;
    m.WeirM1(1, 1) = 3;
    m.WeirN1(1, 1) = 4;
    m.WeirFroude(1, 1) = 0.5f;
    m.WeirVelocityHeadFactor(1, 1) = 1.1f;
    m.GatePresent(1, 1) = 2;
}

// A tilting gate tripping at 101.25 m, its table of two rows (the second left at 0).
void Gate(Model& m)
{
    m.GatePresent(1, 1) = 1;
    m.GateTripLevel(1, 1, 1) = 101.25f;
    m.GateTableRowCount(1, 1, 1) = 2;
    m.GateTableLevel(1, 1, 1, 1) = 101;
    m.GateTableFlow(1, 1, 1, 1) = 3.5;
}

std::string Dump(const PageBench& bench)
{
    std::string all;
    for (const PageText& t : AllTexts(bench)) all += t.text + "\n";
    return all;
}

TEST(LateralConditions, HeadingNumbers)
{
    struct Case {
        bool outlets;
        int16_t inflow;
        std::string weir, channel;
    };
    for (const Case& c : {Case{true, kInflowFromRain, "  (4)越流堰の条件", "  (5)河道の条件"},
                          Case{true, 2, "  (3)越流堰の条件", "  (4)河道の条件"},
                          Case{false, kInflowFromRain, "  (3)越流堰の条件", "  (4)河道の条件"},
                          Case{false, 2, "  (2)越流堰の条件", "  (3)河道の条件"}}) {
        PageBench bench;
        Model& m = bench.model();
        SetUpLateralPond(m, {.outlets = c.outlets});
        Channel(m);
        m.InflowMethod(1, 1) = c.inflow;
        PrintLateralConditions(bench.printer());
        const std::string all = Dump(bench);
        EXPECT_NE(all.find(c.weir + "\n"), std::string::npos) << c.weir;
        EXPECT_NE(all.find(c.channel + "\n"), std::string::npos) << c.channel;
    }
}

// Case 2 underlines the row "②" only; face slopes zero-padded "001/002"; case 4 prints no face
// slopes.
TEST(LateralConditions, CoefficientCaseAndFaceSlopes)
{
    for (const int16_t used : {int16_t{2}, kWeirCoefCaseRectangular}) {
        PageBench bench;
        Model& m = bench.model();
        SetUpLateralPond(m);
        Channel(m);
        m.WeirCoefCase(1, 1) = used;
        PrintLateralConditions(bench.printer());
        std::vector<std::string> under;
        for (int page = 1; page <= static_cast<int>(bench.canvas().document().pages.size()); ++page)
            for (const std::string& t : UnderlinedTexts(bench, page)) under.push_back(t);
        ASSERT_GE(under.size(), 7u);
        EXPECT_EQ(under[0], used == 2 ? "②" : "④");
        const std::string all = Dump(bench);
        EXPECT_EQ(all.find("下流面勾配 m2/n2=001/002  上流面勾配 m1/n1=003/004") != std::string::npos, used == 2);
    }
}

// A pond with no case chosen (0) underlines no row of the coefficient table, neither a case nor a
// heading row.
TEST(LateralConditions, NoCoefficientCaseUnderlinesNoRow)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpLateralPond(m);
    Channel(m);
    m.WeirCoefCase(1, 1) = 0;
    PrintLateralConditions(bench.printer());
    std::vector<std::string> under;
    for (int page = 1; page <= static_cast<int>(bench.canvas().document().pages.size()); ++page)
        for (const std::string& t : UnderlinedTexts(bench, page)) under.push_back(t);
    for (const char* cell : {"Case", "下流面勾配", "(m2/n2)", "(m1/n1)", "(μ)", "①", "②", "③", "④", "長方形断面"})
        EXPECT_EQ(std::count(under.begin(), under.end(), std::string(cell)), 0) << cell;
}

// The weir's downstream end at the last point: the note, no slope table; otherwise one row a point
// above it, distances from the weir's end.
TEST(LateralConditions, SlopeTable)
{
    for (const int down : {1, 3}) {
        PageBench bench;
        Model& m = bench.model();
        SetUpLateralPond(m);
        Channel(m);
        m.WeirDownPoint(1, 1) = static_cast<int16_t>(down);
        PrintLateralConditions(bench.printer());
        const std::string all = Dump(bench);
        EXPECT_NE(all.find("距離L(m)は堰下流端"), std::string::npos);
        EXPECT_EQ(all.find(" 勾配(ir) ") != std::string::npos, down == 1);
    }
}

// The gate block only with a gate; crest 1000 leaves the Hu cell empty; the allowable discharge
// with the flow mask's decimals.
TEST(LateralConditions, GateCrestAndAllowableDischarge)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpLateralPond(m);
    Channel(m);
    Gate(m);
    m.FlowFormat = "###0.0000";
    PrintLateralConditions(bench.printer());
    const std::string all = Dump(bench);
    EXPECT_NE(all.find("    ○転倒ゲートの水位・流量（越流堰下流端）\n"), std::string::npos);
    EXPECT_NE(all.find("転倒水位（越流堰下流端）=101.250(m)"), std::string::npos);
    EXPECT_NE(all.find("    ○下流河川への許容放流量  Qc=25.0000(m"), std::string::npos);
    EXPECT_NE(all.find("河道断面(越流堰下流端-左 越流堰上流端-右)"), std::string::npos);
    EXPECT_NE(all.find("河床敷高="), std::string::npos);
}

// The two level-flow tables, the channel's start table and the gate's, print the same "No / 水位 Ho
// / 流量 Qo" rows; the start table stands 9 mm right of the left margin, the gate's 30 mm from the
// paper's edge, each with its heading above its rows.
TEST(LateralConditions, LevelFlowTablesRowsAndPlaces)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpLateralPond(m);
    Channel(m);
    Gate(m);
    m.GateTableLevel(1, 1, 1, 2) = 102.5f;
    m.GateTableFlow(1, 1, 1, 2) = 1234.5;
    PrintLateralConditions(bench.printer());
    const std::vector<PageText> texts = AllTexts(bench);
    // the tables in print order: the gate block comes first, the channel's start table after it
    struct Case {
        const char* table;
        double noX;  // the " No " heading's left edge (mm): the block's x and half a millimetre
        std::vector<std::vector<std::string>> rows;
    } cases[] = {
        {"gate", 30.0 + 0.5, {{"1", "101.000", "3.500"}, {"2", "102.500", "1234.500"}}},
        {"start", m.PrintLeftMm + 9.0 + 0.5, {{"1", "100.000", "0.000"}, {"2", "101.000", "10.000"}, {"3", "102.000", "20.000"}}},
    };
    constexpr double kPlaceTolMm = 0.2;
    std::size_t at = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        while (at < texts.size() && texts[at].text.find("水 位 Ho") == std::string::npos) ++at;
        ASSERT_LT(at + 1, texts.size());
        ASSERT_GT(at, 0u);
        EXPECT_EQ(texts[at - 1].text.substr(0, 4), " No ");
        EXPECT_NEAR(texts[at - 1].x, c.noX, kPlaceTolMm);
        EXPECT_NE(texts[at + 1].text.find("流 量 Qo"), std::string::npos);
        // the rows follow the unit row (the "(m)", "(m /s)" texts and the raised "3")
        std::size_t r = at + 2;
        while (r < texts.size() && texts[r].text != "1") ++r;
        for (const auto& row : c.rows)
            for (const std::string& cell : row) {
                ASSERT_LT(r, texts.size());
                EXPECT_EQ(texts[r++].text, cell);
            }
        at = r;
    }
}

// Compound points: the four extra columns, the UR heading "法面勾配1:UR"; on portrait paper with
// the 11-point print font the table is too wide at the least report size, so it prints at that
// size in parts, each headed by the point's number and name, none past the printable width.
TEST(LateralConditions, CompoundColumns)
{
    PageBench bench({.fontScale = kFontScale11pt});
    Model& m = bench.model();
    SetUpLateralPond(m);
    Channel(m);
    m.CalcSectionShape(1, 1, 1, 2) = 2;
    PrintLateralConditions(bench.printer());
    const std::string all = Dump(bench);
    EXPECT_NE(all.find("法面勾配1:UR"), std::string::npos);
    EXPECT_EQ(all.find("法面勾配1:DU"), std::string::npos);
    const PageText head = FindText(bench, "左岸側高水");
    EXPECT_GE(head.height, kLeastTextMm - 0.01);
    int names = 0;
    for (const PageText& t : AllTexts(bench)) {
        const bool name = t.text.find("断面名称") != std::string::npos;
        if (name || t.text.find("左岸側") != std::string::npos || t.text.find("法面勾配") != std::string::npos) {
            EXPECT_GE(t.height, kLeastTextMm - 0.01) << t.text;
        }
        names += name;
    }
    EXPECT_GE(names, 2);
    for (const PageText& t : AllTexts(bench))
        EXPECT_LE(t.x + static_cast<double>(AnsiLenB(t.text)) * t.height / 2 * m.PrinterFontScale, m.PrintRightMm + 0.5)
            << t.text;
}

// Each figure draws the row its caption names: the left one the weir's downstream end (the
// underlined row, here point 3 of an irregular reach whose point 1 is a section below the weir),
// the right one the upstream end, the last point; bed width, bed level, slope and roughness as
// the table's rows print them, also where the entered sections' tables hold other values.
TEST(LateralConditions, FiguresDrawTheRowsTheCaptionNames)
{
    PageBench bench;
    Model& m = bench.model();
    SetUpLateralPond(m);
    Channel(m);
    m.WidthChangeRule(1, 1, 1) = 2;
    m.CalcSectionCount(1, 1, 1) = 5;
    m.WeirDownPoint(1, 1) = 3;
    const float B[] = {4.0f, 3.75f, 3.5f, 3.25f, 3.0f};
    for (int q = 1; q <= 5; ++q) {
        m.CalcSectionShape(1, 1, 1, q) = 1;
        m.CalcSectionB(1, 1, 1, q) = B[q - 1];
        m.CalcSectionHL(1, 1, 1, q) = m.CalcSectionHR(1, 1, 1, q) = 3;
        m.CalcSectionDL(1, 1, 1, q) = m.CalcSectionDR(1, 1, 1, q) = 0.5f;
        m.CalcSectionSlope(1, 1, 1, q) = q <= 3 ? 500.0f : 250.0f;
        m.CalcSectionRoughness(1, 1, 1, q) = q == 5 ? 0.035f : 0.03f;
        m.PointBedLevel(1, 1, 1, q) = 100.0f + 0.01f * static_cast<float>(q - 1);
        m.PointCrestLevel(1, 1, 1, q) = q < 3 ? 1000 : 101.5;
    }
    m.ChannelSectionCount(1, 1, 1) = 3;
    m.ChannelSectionB(1, 1, 1, 1) = 9;  // the entered sections are not what the table lists
    PrintLateralConditions(bench.printer());
    std::vector<std::string> widths, beds, slopes, roughness;
    for (const PageText& t : AllTexts(bench)) {
        if (t.text.rfind("B=", 0) == 0) widths.push_back(t.text);
        if (t.text.rfind("河床敷高=", 0) == 0) beds.push_back(t.text);
        if (t.text.rfind("河床勾配 1/", 0) == 0) slopes.push_back(t.text);
        if (t.text.rfind("粗度係数=", 0) == 0) roughness.push_back(t.text);
    }
    EXPECT_EQ(widths, (std::vector<std::string>{"B=3.500(m)", "B=3.000(m)"}));
    EXPECT_EQ(beds, (std::vector<std::string>{"河床敷高=100.020(m)", "河床敷高=100.040(m)"}));
    EXPECT_EQ(slopes, (std::vector<std::string>{"河床勾配 1/500.0", "河床勾配 1/250.0"}));
    EXPECT_EQ(roughness, (std::vector<std::string>{"粗度係数=0.0300", "粗度係数=0.0350"}));
}

TEST(LateralConditions, ApprovedRecording)
{
    PageBench bench;
    SetUpLateralPond(bench.model());
    Channel(bench.model());
    bench.model().PrintLineNo = 4;
    PrintLateralConditions(bench.printer());
    EXPECT_EQ(bench.approve("lateralconditions"), "");
}

}  // namespace
}  // namespace kelvo::testing
