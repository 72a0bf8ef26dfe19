// The time-rainfall-intensity-runoff section: the design rows from the intensity formula, the
// section of a single pond and of the final pond of a two-stage network with its upstream inflow
// table, against their approved texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "report/pages/main/rainrunofftable.h"
#include "report/print/pageprinter.h"
#include "report/pages/reportpages.h"
#include "tests/report/layoutcheck/layoutcheck.h"
#include "tests/report/pagebench.h"
#include "tests/report/pagetexts.h"
#include "tests/report/pages/main/printareamargins.h"
#include "tests/report/pages/main/routingfixture.h"

namespace kelvo::report {
namespace {

using testing::FillRoutingFixture;
using testing::PageBench;

bool Has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Pond (1, 1) of a one-pond model with the formula a / (t^(n/m) + b) adopted, 10-minute blocks.
struct DesignModel {
    Model m;
    DesignModel(double a = 5000, double b = 40, float hours = 24, int16_t durationMode = 1)
    {
        m.StageCount = 1;
        m.MaxPondsPerStage = 1;
        FillRoutingFixture(m, {});
        m.FormulaForm = kFormulaFormGeneral;
        m.FormulaMerge(1, 1) = 1;
        m.FormulaJunction(1, 1) = 60;
        m.FormulaAAdopted(1, 1) = a;
        m.FormulaBAdopted(1, 1) = b;
        m.FormulaNSynth(1, 1) = 1;
        m.FormulaMSynth(1, 1) = 1;
        m.TiUnitFactor(1, 1) = 1;
        m.RainPitch(1, 1) = 10;
        m.RainHours(1, 1) = hours;
        m.DurationMode(1, 1) = durationMode;
        m.CoefTotal(1, 1) = 0.9f;
        m.AreaTotal(1, 1) = 3.6;
        m.RoundFactor4 = 10000;
    }
};

// a = 5000, b = 40, n/m = 1, 10-minute blocks: r(10) = 5000 / 50 = 100, n r = 100, In = 100;
// r(20) = 5000 / 60 = 83.33333, n r = 166.667, In = 66.667; Q = 0.9 x In x 3.6 / 360 = 0.009 In.
TEST(PondDesignRows, TheWorkedRows)
{
    DesignModel d;
    const std::vector<DesignRow> rows = PondDesignRows(d.m, 1, 1);
    ASSERT_EQ(rows.size(), 144u) << "10-minute blocks over 24 hours";
    EXPECT_DOUBLE_EQ(rows[0].r, 100.0);
    EXPECT_DOUBLE_EQ(rows[0].cumulative, 100.0);
    EXPECT_DOUBLE_EQ(rows[0].stepIntensity, 100.0);
    EXPECT_DOUBLE_EQ(rows[0].runoff, 0.9);
    EXPECT_DOUBLE_EQ(rows[1].r, 83.33333);
    EXPECT_DOUBLE_EQ(rows[1].cumulative, 166.667);
    EXPECT_NEAR(rows[1].stepIntensity, 66.667, 1e-9);
    EXPECT_DOUBLE_EQ(rows[1].runoff, 0.6);  // Int(0.009 x 66.667 x 10000 + 0.5) / 10000
}

TEST(PondDesignRows, DurationAndRowCount)
{
    struct Case {
        int16_t mode;
        float hours;
        float pitch;
        std::size_t rows;
    };
    const Case cases[] = {
        {1, 24, 10, 144}, {1, 12, 10, 72},  // 24-hour mode with T = 12 h: T = 12
        {2, 48, 10, 288}, {2, 2, 5, 24},
        {1, 24, 0, 0},  // no pitch, no rows
    };
    for (const Case& c : cases) {
        DesignModel d(5000, 40, c.hours, c.mode);
        d.m.RainPitch(1, 1) = c.pitch;
        EXPECT_EQ(PondDesignRows(d.m, 1, 1).size(), c.rows) << c.mode << " " << c.hours;
    }
}

// Two formulas side by side with the junction at 60 minutes: blocks 1..6 (up to 60 minutes) from
// formula 1, from block 7 on formula 2; a junction of 9999 averages the two everywhere; a formula
// in hours is evaluated at n x 10 / 60 hours.
TEST(PondDesignRows, FormulaChoice)
{
    DesignModel d;
    Model& m = d.m;
    m.FormulaMerge(1, 1) = 2;
    m.FormulaA1(1, 1) = 5000, m.FormulaB1(1, 1) = 40, m.FormulaN1(1, 1) = 1, m.FormulaM1(1, 1) = 1;
    m.FormulaA2(1, 1) = 6000, m.FormulaB2(1, 1) = 40, m.FormulaN2(1, 1) = 1, m.FormulaM2(1, 1) = 1;
    std::vector<DesignRow> rows = PondDesignRows(m, 1, 1);
    EXPECT_DOUBLE_EQ(rows[5].r, 50.0);    // 5000 / (60 + 40)
    EXPECT_DOUBLE_EQ(rows[6].r, 54.54545);  // 6000 / (70 + 40)
    m.FormulaJunction(1, 1) = 9999;
    rows = PondDesignRows(m, 1, 1);
    EXPECT_DOUBLE_EQ(rows[0].r, 110.0);  // (5000 + 6000) / 50 / 2
    m.FormulaJunction(1, 1) = 60;
    m.FormulaMerge(1, 1) = 1;
    m.TiUnitFactor(1, 1) = 60;
    m.FormulaAAdopted(1, 1) = 50;
    m.FormulaBAdopted(1, 1) = 0.5;
    rows = PondDesignRows(m, 1, 1);
    EXPECT_DOUBLE_EQ(rows[5].r, 33.33333);  // 50 / (1 h + 0.5)
}

TEST(PrintRainRunoffTable, IsTheProgramsPageForItemFour)
{
    EXPECT_TRUE(static_cast<bool>(ReportPages().PrintRainRunoffTable));
    EXPECT_TRUE(AvailableMainItems(ReportPages())[3]);
}

// One pond, a 2-hour design rainfall in 10-minute blocks, 30 steps of 5 minutes printed every
// 10 minutes: the hydrograph block of 12 rows with its sentence, then the time table with the
// rain and intensity on the rows that end a block (every second step), the peak window around
// step 15 and the extra step after the last inflow (step 29).
TEST(PrintRainRunoffTable, SinglePondPages)
{
    PageBench bench;
    Model& m = bench.model();
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    FillRoutingFixture(m, {});
    m.FormulaForm = kFormulaFormGeneral;
    m.FormulaMerge(1, 1) = 1;
    m.FormulaAAdopted(1, 1) = 5000;
    m.FormulaBAdopted(1, 1) = 40;
    m.FormulaNSynth(1, 1) = 1;
    m.FormulaMSynth(1, 1) = 1;
    m.TiUnitFactor(1, 1) = 1;
    m.RainHours(1, 1) = 2;
    m.DurationMode(1, 1) = 2;
    m.CoefTotal(1, 1) = 0.9f;
    m.AreaTotal(1, 1) = 3.6;
    m.PondStepCount(1, 1) = 30;
    m.RiverRainSeries.growLast(31);
    for (int j = 1; j <= 12; ++j) m.RiverRainSeries(1, 1, j) = 10.0 * j;
    m.HeadingNumber = 4;
    m.LastPrintItem = 4;
    PrintRainRunoffTable(bench.printer(), ReportPages());
    const std::string d1 = bench.canvas().dump(1), d2 = bench.canvas().dump(2);
    EXPECT_EQ(bench.canvas().pageCount(), 2);
    EXPECT_TRUE(Has(d1, "\"4. 時間・雨量・降雨強度・流出量\""));
    EXPECT_TRUE(Has(d1, "\"  ○基本ハイドロ及び流量等 1段目①(Pond11)\""));
    EXPECT_TRUE(Has(d1, "\"  100.0000\"")) << "r of block 1";
    EXPECT_TRUE(Has(d1, "\"   83.3333\"")) << "r of block 2";
    EXPECT_TRUE(Has(d1, "\"InとQを対象波形に並べ替えたものが次頁のRiとQoである。\""));
    EXPECT_TRUE(Has(d2, "\"  ○時間・雨量・降雨強度・流出量 \""));
    EXPECT_TRUE(Has(d2, "計算は5(分)毎に行っていますが"));
    EXPECT_EQ(Count(d2, "\"    0\""), 1) << "the time cell of the first row";
    EXPECT_TRUE(Has(d2, "\"  145\"")) << "the extra last step 30 after the last inflow at step 29";
    EXPECT_EQ(bench.approve("rainrunofftable"), "");
}

}  // namespace
}  // namespace kelvo::report

namespace kelvo::report {
namespace {

// The final pond (2, 1) of a network of two ponds over one, taking the outflow of stage 1: 40
// steps of 5 minutes printed every 20 minutes. Pond (1, 1) peaks at step 8, pond (1, 2) at step 12,
// so the upstream table prints steps 1..22 in full, then 25, 29, 33, 37 and the last step 40; its
// row with the largest total inflow of the final pond (step 14) is underlined.
// With `upstream` ponds over one, pond (1, p) peaks at step 4 + 4 p, 5 p minutes from the final pond;
// on portrait paper unless asked for landscape.
struct TwoStageNetwork {
    PageBench bench;
    Model& m = bench.model();
    static constexpr int kSteps = 40;

    static double Hump(int j, int top, double height) { return std::max(0.0, height * (1.0 - std::abs(j - top) / 10.0)); }

    explicit TwoStageNetwork(int upstream = 2, bool landscape = false) : bench({.landscape = landscape})
    {
        FillRoutingFixture(m, {.stages = 2, .ponds = upstream, .steps = kSteps, .deltaT = 5, .printPitch = 20});
        m.PondsPerStage(2) = 1;
        m.CurStage = 2;
        m.CurPond = 1;
        m.PrintStage = 2;
        m.PrintPond = 1;
        m.HeadingNumber = 4;
        m.LastPrintItem = 4;
        m.AutoHydroCalc = 1;
        m.RainDiffersFlag = 0;
        m.CombinedUse(2, 1) = 1;
        m.PondSlot(1, 1) = 5;
        m.PondSlot(1, 2) = 6;
        m.PondSlot(2, 1) = 5;
        m.SlotPond(1, 5) = 1;
        m.SlotPond(1, 6) = 2;
        m.SlotPond(2, 5) = 1;
        m.RecRainSpanCount(1) = kSteps;
        m.RainPitch(2, 1) = 10;
        m.AreaTotal(2, 1) = 1.0;
        m.InflowFlows.growLast(kSteps + 1);
        m.UpstreamLagged.growLast(kSteps + 1);
        m.UpstreamInflowSum.growLast(kSteps + 1);
        for (int p = 1; p <= upstream; ++p) {
            const int top = 4 + 4 * p;
            m.PondLinkTime(1, p) = static_cast<float>(5 + 5 * p);
            m.RainPitch(1, p) = 10;
            m.AreaTotal(1, p) = 1.0;
            m.PondStepCount(1, p) = kSteps;
            double peak = 0;
            for (int j = 1; j <= kSteps; ++j) {
                const double q = Hump(j, top, 1.0 * p);
                m.PondInflowSeries(1, p, j) = q;
                m.UpstreamLagged(1, p, j) = Hump(j, top + 2, 0.5 * p);
                peak = std::max(peak, q);
            }
            m.PeakInflow(1, p) = peak;
        }
        m.PondStepCount(2, 1) = kSteps;
        double peak = 0;
        for (int j = 1; j <= kSteps; ++j) {
            double sum = 0;
            for (int p = 1; p <= upstream; ++p) sum += m.UpstreamLagged(1, p, j);
            m.UpstreamInflowSum(1, j) = sum;
            m.InflowFlows(2, 1, j) = Hump(j, 10, 0.4);
            m.PondInflowSeries(2, 1, j) = sum + m.InflowFlows(2, 1, j);
            peak = std::max(peak, m.PondInflowSeries(2, 1, j));
        }
        m.PeakInflow(2, 1) = peak;
    }
};

TEST(PrintRainRunoffTable, FinalPondOfATwoStageNetwork)
{
    TwoStageNetwork net;
    Model& m = net.m;
    PrintRainRunoffTable(net.bench.printer(), ReportPages());
    EXPECT_EQ(m.CurStage, 2);
    EXPECT_EQ(m.CurPond, 1);
    EXPECT_EQ(m.HeadingNumber, 5) << "the upstream inflow section is numbered on";
    const std::string d = net.bench.dump();
    // a time table for every pond of the network, each labelled
    EXPECT_TRUE(Has(d, "\"    1段目①(Pond11)\""));
    EXPECT_TRUE(Has(d, "\"    1段目②(Pond12)\""));
    EXPECT_TRUE(Has(d, "\"    2段目①(Pond21)(最終池)\""));
    EXPECT_TRUE(Has(d, "\"上流池からの流\""));
    EXPECT_TRUE(Has(d, "\"5. 上流池からの流入量(Qoki(m /s)) （()は池迄の洪水到達時間(分)）\""));
    EXPECT_TRUE(Has(d, "\"(1) 2段目の①(最終池)(Pond21)への流入\""));
    EXPECT_TRUE(Has(d, "\"流入小計 "));
    EXPECT_TRUE(Has(d, "\" 全流入量 \""));
    EXPECT_TRUE(Has(d, "\"(15分)\""));  // in the minutes the heading promises
    const int pages = net.bench.canvas().pageCount();
    const std::string last = net.bench.canvas().dump(pages);
    EXPECT_TRUE(Has(last, "全流入量")) << "the report ends on the upstream table's page";
    EXPECT_EQ(Count(last, " U #"), 7) << "the underlined row: 7 cells";
    EXPECT_EQ(net.bench.approve("rainrunofftable_network"), "");
}

// The upstream inflow table of few and of many upstream ponds, and of ponds with long data file
// names (too wide for one line: their columns in parts, the sums in the last): its column heads and
// cells at the table's height, clear of each other and of the rules, inside the printable area, and
// every pond's column printed.
TEST(PrintRainRunoffTable, UpstreamInflowTableReadableAndClear)
{
    const struct {
        int upstream;
        bool longNames;
        bool landscape;
    } cases[] = {{2, false, false}, {7, false, false}, {8, false, false}, {10, false, false},
                 {4, true, false}, {6, true, false}, {10, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.upstream) + " upstream ponds" + (c.longNames ? ", long names" : "") +
                     (c.landscape ? ", landscape" : ""));
        TwoStageNetwork net(c.upstream, c.landscape);
        if (c.longNames)
            for (int p = 1; p <= c.upstream; ++p)
                net.m.PondFileName(1, p) = "中央第二排水区_調整池" + std::to_string(p) + "_修正.kel";
        PrintRainRunoffTable(net.bench.printer(), ReportPages());
        report::PageDocument upstreamPages = net.bench.canvas().document();
        upstreamPages.pages.clear();
        for (const auto& page : net.bench.canvas().document().pages)
            for (const auto& op : page)
                if (const auto* t = std::get_if<report::TextOp>(&op); t && t->text.find("への流入") != std::string::npos) {
                    upstreamPages.pages.push_back(page);
                    break;
                }
        ASSERT_FALSE(upstreamPages.pages.empty());
        for (const auto& check : testing::layoutcheck::Checks())
            EXPECT_EQ(testing::layoutcheck::RunCheck(check.name, upstreamPages), std::vector<std::string>{}) << check.name;
        const double tablePt = net.bench.printer().mmToPoints(3.6f);
        for (const auto& page : upstreamPages.pages)
            for (const auto& op : page) {
                const auto* t = std::get_if<report::TextOp>(&op);
                if (t == nullptr || t->text.empty() || t->text == "3") continue;  // (m3)'s raised exponent aside
                EXPECT_GE(t->font.pt, tablePt - 0.01) << t->text << " printed smaller than the table's height";
            }
        const std::string d = net.bench.dump();
        EXPECT_TRUE(Has(d, "\"Qc=Qo+Qok\""));
        for (int p = 1; p <= c.upstream; ++p)
            EXPECT_TRUE(Has(d, " " + net.m.PondFileName(1, p) + " ")) << net.m.PondFileName(1, p);
    }
}

// A receiving pond that infiltrates heads its combined flow "Qc=Qo+Qok-Qs": the column is wide
// enough for the sum to print at the table's size, not under the least size.
TEST(PrintRainRunoffTable, ReceivingPondThatInfiltratesHeadsItsSumAtTheTablesSize)
{
    TwoStageNetwork net;
    net.m.BasinInfilQ(2, 1) = 0.05f;
    PrintRainRunoffTable(net.bench.printer(), ReportPages());
    EXPECT_TRUE(Has(net.bench.dump(), "\"Qc=Qo+Qok-Qs\""));
    for (const char* check : {"small", "outside", "overlap"})
        EXPECT_EQ(testing::layoutcheck::RunCheck(check, net.bench.canvas().document()), std::vector<std::string>{})
            << check;
}

// The final pond's time table ends one step past its calculated steps. There its combined inflow is
// the basin's runoff alone (the routing takes no upstream inflow past them), while the upstream series
// still holds the upstream pond's outflow, not yet moved by its link time: the last row's Qc = Qo + Qok
// holds, as in every row before it, with no upstream inflow. Inside the steps the upstream inflow
// prints as it joined.
TEST(PrintRainRunoffTable, ReceivingPondsRowPastItsStepsAddsNoUpstreamInflow)
{
    TwoStageNetwork net;
    Model& m = net.m;
    const int past = TwoStageNetwork::kSteps + 1;
    m.InflowFlows(2, 1, past) = 0.013;
    m.PondInflowSeries(2, 1, past) = 0.013;
    m.UpstreamInflowSum(1, past) = 0.125;
    PrintRainRunoffTable(net.bench.printer(), ReportPages());
    const std::vector<std::string> texts = testing::pagetexts::Texts(net.bench);
    // the final pond's row at `time` (min): its last three cells, Qo, Qok and Qc
    const auto flowsAt = [&](const std::string& time) {
        std::vector<std::string> cells;
        auto at = std::find(std::find(texts.begin(), texts.end(), "    2段目①(Pond21)(最終池)"), texts.end(), time);
        static const std::regex number(R"(^\s*-?\d+\.\d+$)");
        if (at != texts.end())
            for (++at; at != texts.end() && std::regex_match(*at, number); ++at)
                cells.push_back(std::regex_replace(*at, std::regex(R"(^\s+)"), ""));
        if (cells.size() > 3) cells.erase(cells.begin(), cells.end() - 3);
        return cells;
    };
    EXPECT_EQ(flowsAt("  200"), (std::vector<std::string>{"0.013", "0.000", "0.013"}));
    // step 14 (65 min): the moved humps of the upstream ponds, 0.5 high at step 10 and 1.0 at step
    // 14, give Qok 0.3 + 1.0
    EXPECT_EQ(flowsAt("   65"), (std::vector<std::string>{"0.240", "1.300", "1.540"}));
}

// Not a receiving pond: no upstream section, whatever the network.
TEST(PrintRainRunoffTable, NoUpstreamSectionOutsideTheReceivingPond)
{
    TwoStageNetwork net;
    net.m.CombinedUse(2, 1) = 2;
    PrintRainRunoffTable(net.bench.printer(), ReportPages());
    EXPECT_EQ(net.m.HeadingNumber, 4);
    EXPECT_FALSE(Has(net.bench.dump(), "上流池からの流入量"));
}

}  // namespace
}  // namespace kelvo::report

namespace kelvo::report {
namespace {

// The recorded rainfall of these tests: entries every 10 minutes from 10:00 to 11:00 (1.25 mm
// times the entry's number), 5-minute steps, and the arranged intensity 0.5 mm/h times the step.
// Pond (s, p) given a rainfall recorded every 10 minutes from 10:00 to 11:00: entry i is 1.25 i mm.
void FillRecordedEntries(Model& m, int s, int p)
{
    m.HyetoShape(s, p) = kHyetoShapeRecorded;
    m.JisekiPitch(s, p) = 10;
    m.RecRainStartDate(s, p) = "2020.07.01";
    m.RecRainStartTime(s, p) = "10:00";
    m.RecRainEndDate(s, p) = "2020.07.01";
    m.RecRainEndTime(s, p) = "11:00";
    m.RecRainEntryCount(s, p) = 7;
    m.RecRainDates.growLast(8);
    m.RecRainTimes.growLast(8);
    m.RecRainValues.growLast(8);
    for (int i = 1; i <= 7; ++i) {
        m.RecRainDates(s, p, i) = "2020.07.01";
        m.RecRainTimes(s, p, i) = "10:" + std::to_string(i - 1) + "0";
        m.RecRainValues(s, p, i) = 1.25 * i;
    }
}

// The time tables of a receiving pond and of the plain ponds above it, under every runoff method, on
// design and recorded rainfall, with the infiltration columns on a plain or on the receiving pond:
// every heading prints whole, at no less than the least size (the recorded triangular table prints
// at that size itself, so a heading that fills its column needs a wider column there), clear of its
// neighbours and of the rules. The rational table keeps its columns.
TEST(PrintRainRunoffTable, TimeTableHeadingsAtALegibleSizeUnderEveryMethod)
{
    const struct {
        int16_t method;
        bool recorded;
        int infiltratingStage;  // 1: a plain pond of stage 1, 2: the receiving pond
    } cases[] = {{kRunoffRational, false, 1},    {kRunoffRational, false, 2},    {kRunoffRational, true, 1},
                 {kRunoffRational, true, 2},     {kRunoffTriangular, false, 1},  {kRunoffTriangular, false, 2},
                 {kRunoffTriangular, true, 1},   {kRunoffTriangular, true, 2},   {kRunoffModifiedRrl, false, 1},
                 {kRunoffModifiedRrl, true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE("method " + std::to_string(c.method) + (c.recorded ? ", recorded" : ", design") +
                     ", infiltration on stage " + std::to_string(c.infiltratingStage));
        TwoStageNetwork net;
        Model& m = net.m;
        m.RunoffMethod = c.method;
        m.ArrivalTime(2, 1) = 20;
        if (c.recorded)
            for (const auto& [s, p] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 1}}) FillRecordedEntries(m, s, p);
        m.BasinInfilQ(c.infiltratingStage, 1) = 0.05f;
        PrintRainRunoffTable(net.bench.printer(), ReportPages());
        const std::string d = net.bench.dump();
        const bool plain = c.infiltratingStage == 1;
        for (const char* head : {"上流池からの流", "入量Qok(m /s)", "合成流出量", plain ? "Qc=Qo-Qs" : "Qc=Qo+Qok-Qs"})
            EXPECT_TRUE(Has(d, head)) << head;
        for (const char* check : {"small", "overlap", "crossed", "outside"})
            EXPECT_EQ(testing::layoutcheck::RunCheck(check, net.bench.canvas().document()), std::vector<std::string>{})
                << check;
        if (c.method == kRunoffRational) {
            for (const char* head : {"\"上流池からの流\"", plain ? "\"合成流出量\"" : "\"  合成流出量  \""})
                EXPECT_TRUE(Has(d, head)) << head << ": the rational table keeps its column";
        }
    }
}

void FillRecordedRainfall(Model& m)
{
    FillRoutingFixture(m, {});
    FillRecordedEntries(m, 1, 1);
    m.AreaTotal(1, 1) = 1;
    m.RainStepCount = 20;
    m.RiverRainSeries.growLast(31);
    for (int j = 1; j <= 30; ++j) m.RiverRainSeries(1, 1, j) = 0.5 * j;
}

// A recorded rainfall entered every 10 minutes from 10:00 to 11:00 with 5-minute steps: the
// recorded block lists rows 1..7 (span / pitch + 2 = 8, from the second row) with their date and
// time; the time table puts the rain of interval m (row m + 1 of the entries, the first being the
// start) on the rows at 10, 20 ... minutes and the arranged intensity of the step beside it.
TEST(PrintRainRunoffTable, RecordedRainfall)
{
    PageBench bench;
    Model& m = bench.model();
    FillRecordedRainfall(m);
    m.LastPrintItem = 4;
    PrintRainRunoffTable(bench.printer(), ReportPages());
    ASSERT_EQ(bench.canvas().pageCount(), 2);
    const std::string d1 = bench.canvas().dump(1), d2 = bench.canvas().dump(2);
    EXPECT_TRUE(Has(d1, "\"     実績日時     \""));
    EXPECT_TRUE(Has(d1, "\"2020.07.01 10:00\""));
    EXPECT_TRUE(Has(d1, "\"2020.07.01 10:60\"")) << "the seventh entry";
    EXPECT_TRUE(Has(d1, "\"  8.750\"")) << "7 x 1.25";
    EXPECT_FALSE(Has(d1, "InとQを対象波形"));
    EXPECT_TRUE(Has(d2, "\"      実績日時      \""));
    EXPECT_TRUE(Has(d2, "\" 降雨強度 \""));
    EXPECT_TRUE(Has(d2, "\"  2.500\"")) << "the rain of the first interval: entry 2";
    EXPECT_TRUE(Has(d2, "\"  1.500\"")) << "the arranged intensity of step 3 at 10 minutes";
}

// The time table holds every recorded value, the first one on the row of time 0, so that its rain
// column adds up to the recorded total.
TEST(PrintRainRunoffTable, RecordedRainfallPrintsTheFirstValue)
{
    PageBench bench;
    Model& m = bench.model();
    FillRecordedRainfall(m);
    m.RecRainValues(1, 1, 1) = 2.375;
    m.RiverRainSeries(1, 1, 1) = 14.25;
    m.LastPrintItem = 4;
    PrintRainRunoffTable(bench.printer(), ReportPages());
    ASSERT_EQ(bench.canvas().pageCount(), 2);
    const std::string d2 = bench.canvas().dump(2);
    EXPECT_EQ(Count(d2, "\"  2.375\""), 1) << "the first recorded value, once";
    EXPECT_EQ(Count(d2, "\" 14.250\""), 1) << "the intensity of the first step beside it";
    for (int i = 2; i <= 7; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "\"%7.3f\"", 1.25 * i);
        EXPECT_GE(Count(d2, text), 1) << "entry " << i;
    }
}

// The final pond's list prints an upstream pond's recorded rainfall to that pond's own last step
// (7 entries of 10 minutes at steps of 5: 15 steps), not to the printed pond's step count (here 4):
// every entry's rain has its row, so that the table's rain adds up to the recorded total.
TEST(PrintRainRunoffTable, ANetworksListPrintsEachPondsRainToItsOwnEnd)
{
    TwoStageNetwork net;
    Model& m = net.m;
    m.PrintPitch = m.DeltaT;  // every step gets a row
    m.OutputPitchSteps = 1;
    FillRecordedEntries(m, 1, 1);
    m.RainStepCount = 4;
    PrintRainRunoffTable(net.bench.printer(), ReportPages());
    const std::string d = net.bench.dump();
    for (int i = 1; i <= 7; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "\"%7.3f\"", 1.25 * i);
        EXPECT_EQ(Count(d, text), 1) << "entry " << i;
    }
}

// Steps of 1 minute, 10-minute rain blocks, printed every 15 minutes away from the peak: each
// printed row holds the rain of the blocks that ended since the row before (the row at 15 minutes
// the first block's, the row at 30 minutes the second's and third's) and their mean intensity, so
// no block's rain is left out; the column heading and a note say so.
TEST(PrintRainRunoffTable, RainOfEveryBlockOnTheNextPrintedRow)
{
    PageBench bench;
    Model& m = bench.model();
    FillRoutingFixture(m, {.steps = 120, .deltaT = 1, .printPitch = 15});
    m.AreaTotal(1, 1) = 1;
    m.PondStepCount(1, 1) = 120;
    m.RiverRainSeries.growLast(121);
    for (int k = 1; k <= 12; ++k) {
        m.RainSeries(1, 1, k) = 0.0;
        m.RiverRainSeries(1, 1, k) = 0.0;
    }
    m.RainSeries(1, 1, 3) = 7.5;
    m.RiverRainSeries(1, 1, 3) = 45;
    m.RainSeries(1, 1, 1) = 9.25;
    PrintRainRunoffTable(bench.printer(), ReportPages());
    const std::string d = bench.dump();
    EXPECT_TRUE(Has(d, "\"  9.250\"")) << "the first block ended at 10 minutes, on the row at 15";
    EXPECT_TRUE(Has(d, "\"  7.500\"")) << "the second and third blocks on the row at 30";
    EXPECT_TRUE(Has(d, "\" 22.500\"")) << "their mean intensity";
    EXPECT_FALSE(Has(d, "\" 45.000\""));
    EXPECT_TRUE(Has(d, "\"区間雨量\""));
    // the note, too wide for the portrait line, breaks before its bracket
    EXPECT_TRUE(Has(d, "\"    区間雨量R:前の行の時刻より後､この行の時刻までに終わる降雨時間間隔の雨量の計\""));
    EXPECT_TRUE(Has(d, "\"    (Riはその平均)\""));
}

// A two-tank pond prints the steps around the storage peak of each tank in full.
TEST(PrintRainRunoffTable, TwoTankPondPrintsBothStoragePeaks)
{
    PageBench bench;
    Model& m = bench.model();
    FillRoutingFixture(m, {.steps = 100, .cases = 2, .printPitch = 50});
    m.PondKind(1, 1) = kPondKindTwoTank;
    m.AreaTotal(1, 1) = 1;
    m.PondStepCount(1, 1) = 100;
    for (int j = 1; j <= 100; ++j) {
        m.ResStorage(j, 1) = j == 20 ? 90.0 : 10.0;
        m.ResStorage(j, 2) = j == 80 ? 70.0 : 10.0;
    }
    m.CaseVMax(1, 1, 1) = 90;
    m.CaseVMax(1, 1, 2) = 70;
    PrintRainRunoffTable(bench.printer(), ReportPages());
    const std::string d = bench.dump();
    for (const char* time : {"\"   50\"", "\"   95\"", "\"  145\"", "\"  350\"", "\"  445\""})
        EXPECT_TRUE(Has(d, time)) << time;
    EXPECT_FALSE(Has(d, "\"  220\"")) << "between the windows every 50 minutes only (steps 1, 11, 21 ...)";
}

}  // namespace
}  // namespace kelvo::report

namespace kelvo::report {
namespace {

// An infiltration-type pond of the guideline with the effective-rainfall model: its design block
// shows the rain per block (R = Δt In / 60: 10 x 100 / 60 = 16.667 mm) without the sentence, and
// the section ends there, without a time table and, as the report's last output, without a new page.
TEST(PrintRainRunoffTable, InfiltrationOnlyPondEndsWithItsHydrograph)
{
    PageBench bench;
    Model& m = bench.model();
    FillRoutingFixture(m, {});
    m.PondType(1, 1) = kPondTypeInfiltration;
    m.GuidelineInfiltration = kGuidelineSheet;
    m.InfilModel(1, 1) = 1;
    m.FormulaForm = kFormulaFormGeneral;
    m.FormulaMerge(1, 1) = 1;
    m.FormulaAAdopted(1, 1) = 5000;
    m.FormulaBAdopted(1, 1) = 40;
    m.FormulaNSynth(1, 1) = 1;
    m.FormulaMSynth(1, 1) = 1;
    m.TiUnitFactor(1, 1) = 1;
    m.TiUnitText(1, 1) = "時間";  // the formula's ti unit: the rain pitch stays in minutes
    m.RainHours(1, 1) = 1;
    m.DurationMode(1, 1) = 2;
    m.AreaTotal(1, 1) = 1;
    m.LastPrintItem = 4;
    PrintRainRunoffTable(bench.printer(), ReportPages());
    EXPECT_EQ(bench.canvas().pageCount(), 1);
    const std::string d = bench.dump();
    EXPECT_TRUE(Has(d, "\"  降雨量  \""));
    EXPECT_TRUE(Has(d, "\"(mm/10分)\""));
    EXPECT_TRUE(Has(d, "\"  16.667\""));
    EXPECT_FALSE(Has(d, "InとQを対象波形"));
    EXPECT_FALSE(Has(d, "○時間・雨量・降雨強度・流出量"));
}

}  // namespace
}  // namespace kelvo::report

namespace kelvo::report {
namespace {

// A time table of 121 rows goes on in blocks: two stand side by side on a portrait page, both from
// the table's first line, the second to the right of the first by its width and 5 mm; the third
// starts the next page.
TEST(PrintRainRunoffTable, TimeTableBlocksSideBySide)
{
    PageBench bench;
    Model& m = bench.model();
    FillRoutingFixture(m, {.steps = 120, .printPitch = 5});
    m.AreaTotal(1, 1) = 1;
    m.PondStepCount(1, 1) = 120;
    m.PondInflowSeries(1, 1, 120) = 0.01;
    PrintRainRunoffTable(bench.printer(), ReportPages());
    const std::string d2 = bench.canvas().dump(2), d3 = bench.canvas().dump(3);
    std::vector<std::string> heads;
    std::istringstream lines(d2);
    for (std::string line; std::getline(lines, line);)
        if (line.find("\"  No  \"") != std::string::npos) heads.push_back(line);
    ASSERT_EQ(heads.size(), 2u) << d2.substr(0, 400);
    std::istringstream a(heads[0]), b(heads[1]);
    char k = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    a >> k >> x1 >> y1;
    b >> k >> x2 >> y2;
    EXPECT_EQ(y1, y2);
    EXPECT_GT(x2 - x1, MmToTwips(60.0f));
    EXPECT_TRUE(Has(d3, "\"  No  \""));
    EXPECT_TRUE(Has(d3, "\"  600\"")) << "the extra last step 121 at 600 minutes";
}

}  // namespace
}  // namespace kelvo::report

namespace kelvo::report {
namespace {

// Where a recorded text's printed characters stand across the page (mm) with the bench's fixed
// pitch: from after its leading blanks to the end of its last character.
struct Ink {
    double left = 0, right = 0;
};
Ink InkOf(const TextOp& t)
{
    const FixedPitchMetrics metrics;
    const std::size_t first = t.text.find_first_not_of(' '), last = t.text.find_last_not_of(' ');
    if (first == std::string::npos) return {};
    const double a = metrics.width(t.text.substr(0, first), t.font);
    const double b = metrics.width(t.text.substr(0, last + 1), t.font);
    return {TwipsToMm(static_cast<float>(t.x + a)), TwipsToMm(static_cast<float>(t.x + b))};
}
double TopMm(const TextOp& t) { return TwipsToMm(static_cast<float>(t.y)); }
double BottomMm(const TextOp& t) { return TwipsToMm(static_cast<float>(t.y + FixedPitchMetrics().height(t.font))); }

// The fractions in the heading of the design-rainfall table: each bar lies between its numerator
// and denominator, under the whole numerator and over the whole denominator, in the blanks between
// what stands left of it ("r=", "Q=", "Qr=") and what follows it ("f･In･A", "fr･In･Ar"), never
// through them; the bar's row keeps a millimetre at least between its texts and the column's rules.
TEST(PrintRainRunoffTable, DesignTableFractionsStandBetweenTheirTexts)
{
    struct Fraction {
        const char* lead;       // the start of the bar's row
        const char* tail;       // what follows the bar ("" when nothing)
        const char* numerator;  // the printed numerator
        const char* denominator;
    };
    struct Case {
        bool river;
        std::vector<Fraction> fractions;
    };
    const Fraction r{"r=", "", "a", "t"}, q{"Q=", "f･In･A", "1", "360"}, qr{"Qr=", "fr･In･Ar", "1", "360"};
    for (const Case& c : {Case{false, {r, q}}, Case{true, {r, q, qr}}}) {
        SCOPED_TRACE(c.river ? "with the river's runoff" : "the pond's runoff");
        PageBench bench;
        Model& m = bench.model();
        m.StageCount = 1;
        m.MaxPondsPerStage = 1;
        FillRoutingFixture(m, {});
        m.FormulaForm = kFormulaFormGeneral;
        m.FormulaMerge(1, 1) = 1;
        m.FormulaAAdopted(1, 1) = 5000;
        m.FormulaBAdopted(1, 1) = 40;
        m.FormulaNSynth(1, 1) = 1;
        m.FormulaMSynth(1, 1) = 1;
        m.TiUnitFactor(1, 1) = 1;
        m.RainHours(1, 1) = 2;
        m.DurationMode(1, 1) = 2;
        m.CoefTotal(1, 1) = 0.9f;
        m.AreaTotal(1, 1) = 3.6;
        m.PondStepCount(1, 1) = 30;
        if (c.river) {
            m.RiverRainSameUsed = 1;
            m.RiverRainOwnUsed = 0;
            m.RiverRainSame(1, 1) = 2;
        }
        m.HeadingNumber = 4;
        m.LastPrintItem = 4;
        PrintRainRunoffTable(bench.printer(), ReportPages());
        std::vector<TextOp> texts;
        std::vector<ShapeOp> across, down;
        for (const DrawOp& op : bench.canvas().document().pages.at(0)) {
            if (const auto* t = std::get_if<TextOp>(&op)) texts.push_back(*t);
            if (const auto* s = std::get_if<ShapeOp>(&op); s && s->kind == ShapeOp::Line)
                (s->coords[1] == s->coords[3] ? across : down).push_back(*s);
        }
        const auto mm = [](double twips) { return TwipsToMm(static_cast<float>(twips)); };
        for (const Fraction& f : c.fractions) {
            SCOPED_TRACE(f.lead);
            const auto row = std::find_if(texts.begin(), texts.end(), [&](const TextOp& t) {
                return t.text.rfind(f.lead, 0) == 0 && t.text.find(f.tail) != std::string::npos;
            });
            ASSERT_NE(row, texts.end());
            const Ink rowInk = InkOf(*row);
            // the column's rules left and right of the bar's row
            double leftRule = -1e9, rightRule = 1e9;
            for (const ShapeOp& s : down) {
                const double x = mm(s.coords[0]);
                if (mm(std::min(s.coords[1], s.coords[3])) > BottomMm(*row) ||
                    mm(std::max(s.coords[1], s.coords[3])) < TopMm(*row))
                    continue;
                if (x <= rowInk.left) leftRule = std::max(leftRule, x);
                if (x >= rowInk.right) rightRule = std::min(rightRule, x);
            }
            EXPECT_GE(rowInk.left - leftRule, 1.0) << "clear of the left rule";
            EXPECT_GE(rightRule - rowInk.right, 1.0) << "clear of the right rule";
            // the bar: a line across within the row's text band, under the row's characters
            std::vector<ShapeOp> bars;
            for (const ShapeOp& s : across) {
                const double y = mm(s.coords[1]);
                if (y > TopMm(*row) && y < BottomMm(*row) && mm(s.coords[0]) < rightRule && mm(s.coords[2]) > leftRule)
                    bars.push_back(s);
            }
            ASSERT_EQ(bars.size(), 1u);
            const double barLeft = mm(std::min(bars[0].coords[0], bars[0].coords[2]));
            const double barRight = mm(std::max(bars[0].coords[0], bars[0].coords[2]));
            const double barY = mm(bars[0].coords[1]);
            const FixedPitchMetrics metrics;
            EXPECT_GE(barLeft, mm(row->x + metrics.width(f.lead, row->font))) << "after " << f.lead;
            if (*f.tail) {
                const std::size_t at = row->text.find(f.tail);
                EXPECT_LE(barRight, mm(row->x + metrics.width(row->text.substr(0, at), row->font))) << "before " << f.tail;
            }
            EXPECT_LE(barRight, rightRule);
            for (const char* part : {f.numerator, f.denominator}) {
                const bool over = part == f.numerator;
                const auto t = std::find_if(texts.begin(), texts.end(), [&](const TextOp& t) {
                    const Ink ink = InkOf(t);
                    return t.text.find(part) != std::string::npos && ink.left >= leftRule && ink.right <= rightRule &&
                           (over ? BottomMm(t) < TopMm(*row) + 0.01 : TopMm(t) > BottomMm(*row) - 0.01) &&
                           (over ? BottomMm(t) > TopMm(*row) - 5 : TopMm(t) < BottomMm(*row) + 5);
                });
                ASSERT_NE(t, texts.end()) << part;
                const Ink ink = InkOf(*t);
                EXPECT_GE(ink.left, barLeft - 0.01) << part;
                EXPECT_LE(ink.right, barRight + 0.01) << part;
                EXPECT_TRUE(over ? BottomMm(*t) < barY : TopMm(*t) > barY) << part;
            }
        }
    }
}

// On landscape paper the section (the hydrograph block and the time table, each on its sheet) stands
// centred by the wider of its tables: equal margins to the printable width over its sheets, the left
// edge put back afterwards; on portrait paper it starts at the left edge.
TEST(PrintRainRunoffTable, CentredOnLandscapePaper)
{
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        PageBench bench(testing::PageBenchSetup{.landscape = landscape});
        Model& m = bench.model();
        m.StageCount = 1;
        m.MaxPondsPerStage = 1;
        FillRoutingFixture(m, {});
        m.FormulaForm = kFormulaFormGeneral;
        m.FormulaMerge(1, 1) = 1;
        m.FormulaAAdopted(1, 1) = 5000;
        m.FormulaBAdopted(1, 1) = 40;
        m.FormulaNSynth(1, 1) = 1;
        m.FormulaMSynth(1, 1) = 1;
        m.TiUnitFactor(1, 1) = 1;
        m.RainHours(1, 1) = 2;
        m.DurationMode(1, 1) = 2;
        m.CoefTotal(1, 1) = 0.9f;
        m.AreaTotal(1, 1) = 3.6;
        m.PondStepCount(1, 1) = 30;
        m.HeadingNumber = 4;
        m.LastPrintItem = 4;
        const float left = m.PrintLeftMm;
        PrintRainRunoffTable(bench.printer(), ReportPages());
        EXPECT_EQ(m.PrintLeftMm, left);
        const testing::PrintAreaMargins g = testing::MarginsOf(bench.canvas().document(), m);
        if (landscape) {
            EXPECT_GT(g.left, 10);
            EXPECT_NEAR(g.left, g.right, 1.0);
        } else {
            EXPECT_NEAR(g.left, 0, 0.01);
        }
    }
}

}  // namespace
}  // namespace kelvo::report
