// The non-uniform flow report: the condition lines as the case sets them, the section table of a
// single (11 columns) and a compound (17 columns) case, the results table, long tables in blocks
// that never run off the page, the Froude number of sections set to the critical depth, and the
// recording of a small computed case.
#include "report/pages/nonuniformflow/nonuniformflow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "core/calc/nonuniformflow.h"
#include "core/model/model.h"
#include "report/print/pagetable.h"
#include "report/pages/reportpages.h"
#include "tests/report/pages/main/pagefixture.h"

namespace kelvo::testing {
namespace {

using report::PrintNonUniformFlow;

// A trapezoidal channel of `n` sections 100 m apart, the bed rising 0.1 m a section, computed.
void Channel(Model& m, int n, int16_t type = kFutoSingle)
{
    m.futoRedim(FutoTool::dimFor(n));
    m.FutoSectionCount = static_cast<float>(n);
    m.FutoSectionType = type;
    m.FutoFroudeLimit = 1;
    m.FutoTolerance = 0.001f;
    m.FutoAlphaChoice = kFutoAlpha100;
    m.FutoStartMode = kFutoStartGiven;
    m.FutoStartLevel = 3;
    m.FutoFroudeDepthMode = kFutoDepthAT;
    for (int i = 1; i <= n; ++i) {
        m.FutoSecDistance(i) = 100.0f * static_cast<float>(i - 1);
        m.FutoSecBedLevel(i) = 0.1f * static_cast<float>(i - 1);
        m.FutoSecRoughness(i) = 0.025f;
        m.FutoSecQ(i) = 20;
        m.FutoSecB(i) = 5;
        m.FutoSecDL(i) = m.FutoSecDR(i) = 1.5f;
        m.FutoSecHL(i) = m.FutoSecHR(i) = type == kFutoCompound ? 2.0f : 10.0f;
        if (type == kFutoCompound) {
            m.FutoSecBL(i) = m.FutoSecBR(i) = 10;
            m.FutoSecUL(i) = m.FutoSecUR(i) = 2;
            m.FutoSecHUL(i) = m.FutoSecHUR(i) = 3;
        }
    }
    m.FutoSecName(1) = "下流端";
    m.FutoSecName(n) = "上流端";
    ASSERT_TRUE(ComputeNonUniformFlow(m, 0).ok);
    report::SizePageText(m, 200);
}

std::string AllTexts(PageBench& bench)
{
    std::string out;
    for (int p = 1; p <= bench.canvas().pageCount(); ++p)
        for (const PageText& t : TextsOf(bench, p)) out += t.text + "\n";
    return out;
}

TEST(NonUniformFlowReport, SmallSingleCaseAsRecorded)
{
    PageBench bench;
    Channel(bench.model(), 3);
    PrintNonUniformFlow(bench.printer());
    EXPECT_EQ(bench.approve("nonuniformflow_single"), "");
}

TEST(NonUniformFlowReport, ConditionLinesFollowTheCase)
{
    const struct {
        int16_t start;
        int16_t depth;
        int16_t type;
        const char* startText;
        const char* depthText;
        const char* typeText;
    } cases[] = {
        {kFutoStartGiven, kFutoDepthAT, kFutoSingle, "12.300(m)", "{水深=水理水深(断面積/水面幅)}", "単断面"},
        {kFutoStartNormal, kFutoDepthR, kFutoCompound, "常流水深", "{水深=径深}", "複断面"},
        {kFutoStartCritical, kFutoDepthAT, kFutoSingle, "限界水深", "{水深=水理水深(断面積/水面幅)}", "単断面"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.startText);
        PageBench bench;
        Model& m = bench.model();
        Channel(m, 5, k.type);
        m.FutoStartMode = k.start;
        m.FutoStartLevel = 12.3f;
        m.FutoFroudeDepthMode = k.depth;
        PrintNonUniformFlow(bench.printer());
        const std::string all = AllTexts(bench);
        EXPECT_NE(all.find("１．不等流計算の条件\n"), std::string::npos);
        EXPECT_NE(all.find("  ○河道断面数=05\n"), std::string::npos);
        EXPECT_NE(all.find(std::string("  ○河道断面=") + k.typeText + "\n"), std::string::npos);
        EXPECT_NE(all.find(std::string("  ○射流判別フルード数 Fr=1.00") + k.depthText + "\n"), std::string::npos);
        EXPECT_NE(all.find("  ○流速水頭の補正係数=1.00\n"), std::string::npos);
        EXPECT_NE(all.find(std::string("  ○計算開始水位 (下流側)=") + k.startText + "から計算\n"), std::string::npos);
        EXPECT_NE(all.find("２．計算結果\n"), std::string::npos);
        // The compound table alone has the berm and levee columns, with the corrected UR heading.
        EXPECT_EQ(all.find("法面勾配1:UR") != std::string::npos, k.type == kFutoCompound);
        EXPECT_EQ(all.find("法面勾配1:DU"), std::string::npos);
    }
}

TEST(NonUniformFlowReport, LongTablesPrintInBlocksThatStayOnTheirPages)
{
    // 120 sections in both orientations and forms: every text lies between the top margin and the
    // page's bottom margin, and every section number appears in each section table and the results.
    // The section table keeps the page's least text size (7.875 pt), so a table wider than
    // the page prints as column groups one after the other, each under the section's number and
    // name: portrait the section, its low-water channel and (compound) its floodplains apart;
    // landscape the first two together.
    struct Case {
        bool landscape;
        int16_t type;
        int sectionTables;
    };
    for (const Case c : {Case{false, kFutoSingle, 2}, Case{false, kFutoCompound, 3}, Case{true, kFutoSingle, 1},
                         Case{true, kFutoCompound, 2}}) {
            const bool landscape = c.landscape;
            const int16_t type = c.type;
            SCOPED_TRACE(std::to_string(landscape) + "/" + std::to_string(type));
            PageBench bench(PageBenchSetup{.landscape = landscape});
            Model& m = bench.model();
            Channel(m, 120, type);
            PrintNonUniformFlow(bench.printer());
            const int pages = bench.canvas().pageCount();
            EXPECT_GT(pages, 2);
            int numbers = 0;
            for (int p = 1; p <= pages; ++p)
                for (const PageText& t : TextsOf(bench, p)) {
                    if (t.text.rfind("-", 0) == 0) continue;  // the page number at the foot
                    EXPECT_LE(t.bottom, m.PrintBottomMm + 0.01) << t.text << " page " << p;
                    EXPECT_GE(t.bottom, m.PrintTopMm - 5.01) << t.text << " page " << p;
                    if (t.text == "120 " || t.text == "120") ++numbers;
                    if (t.text == "120 ") {  // a section table's cell, at least the page's least size
                        EXPECT_GE(t.height * m.PrinterFontScale / 0.35278, 7.875 - 0.05) << "page " << p;
                    }
                }
            EXPECT_EQ(numbers, c.sectionTables + 1);  // once in each section table, once in the results
        }
}

TEST(NonUniformFlowReport, SectionsSetToTheCriticalDepthPrintTheirOwnFroudeNumber)
{
    // A steep reach (1 m a section, 100 m apart) from a supercritical 0.6 m: every section's
    // level is replaced by the critical depth, and its row prints the Froude number there, 1.000.
    PageBench bench;
    Model& m = bench.model();
    Channel(m, 5);
    for (int i = 1; i <= 5; ++i) m.FutoSecBedLevel(i) = static_cast<float>(i - 1);
    m.FutoStartLevel = 0.6f;
    ASSERT_TRUE(ComputeNonUniformFlow(m, 0).ok);
    PrintNonUniformFlow(bench.printer());
    const std::string all = AllTexts(bench);
    const std::string results = all.substr(all.find("２．計算結果\n"));
    int atLimit = 0;
    for (std::size_t at = results.find("\n   1.000\n"); at != std::string::npos; at = results.find("\n   1.000\n", at + 1))
        ++atLimit;
    EXPECT_EQ(atLimit, 5) << results;
}

// The bed lines of the section figures on `page` (mm): the horizontal outline segments (twice the
// thin pen) other than the 5 mm level pieces at the figures' ends, left to right.
std::vector<double> BedLines(PageBench& bench, int page)
{
    constexpr double kTwipsPerMm = 56.7;
    const double pen = 2 * bench.model().ThinLineWidth * kTwipsPerMm;
    std::vector<std::pair<double, double>> beds;  // (x, length)
    for (const report::ShapeOp& s : ShapesOf(bench, page)) {
        if (s.kind != report::ShapeOp::Line || std::abs(s.penWidth - pen) > 0.5) continue;
        const double x1 = s.coords[0] / kTwipsPerMm, y1 = s.coords[1] / kTwipsPerMm;
        const double x2 = s.coords[2] / kTwipsPerMm, y2 = s.coords[3] / kTwipsPerMm;
        if (std::abs(y1 - y2) > 0.01 || std::abs(std::abs(x2 - x1) - 5) < 0.01) continue;
        beds.push_back({std::min(x1, x2), std::abs(x2 - x1)});
    }
    std::sort(beds.begin(), beds.end());
    std::vector<double> out;
    for (const auto& b : beds) out.push_back(b.second);
    return out;
}

int Count(const std::string& all, const std::string& what)
{
    int n = 0;
    for (std::size_t at = all.find(what); at != std::string::npos; at = all.find(what, at + 1)) ++n;
    return n;
}

// The report opens with the tool's title, as the other tools' reports do.
TEST(NonUniformFlowReport, StartsWithTheToolsTitle)
{
    PageBench bench;
    Channel(bench.model(), 3);
    PrintNonUniformFlow(bench.printer());
    const std::vector<PageText> texts = TextsOf(bench, 1);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().text, report::kFutoTitle);
    EXPECT_LT(texts.front().bottom, FindText(bench, report::kFutoReportHeading, 1).bottom);
}

// The figures: the two ends at one scale, even where the deeper end alone would have to shrink to
// stay above the page's foot (rectangular channels 1 m wide, 1 m deep downstream and 4 m
// upstream: at the pair's scale the upstream figure would pass the foot); a case whose ends are one section draws that section
// once; and a vertical wall gets no "1:0.0" label.
TEST(NonUniformFlowReport, OneScaleForThePairAndOneFigureForOneSection)
{
    struct Case {
        const char* what;
        int n;
        float upstreamDepth, bedRise;
        int figures;
    };
    for (const Case c : {Case{"two ends of different depth", 10, 4, 0.1f, 2}, Case{"one section", 1, 1, 0, 1},
                         Case{"ends alike", 3, 1, 0, 1}}) {
        SCOPED_TRACE(c.what);
        PageBench bench;
        Model& m = bench.model();
        Channel(m, std::max(c.n, 2));
        m.FutoSectionCount = static_cast<float>(c.n);
        for (int i = 1; i <= c.n; ++i) {
            m.FutoSecB(i) = 1;
            m.FutoSecDL(i) = m.FutoSecDR(i) = 0;
            m.FutoSecHL(i) = m.FutoSecHR(i) = i == c.n ? c.upstreamDepth : 1;
            m.FutoSecBedLevel(i) = c.bedRise * static_cast<float>(i - 1);
        }
        PrintNonUniformFlow(bench.printer());
        const std::string all = AllTexts(bench);
        EXPECT_EQ(Count(all, "河床敷高="), c.figures);
        EXPECT_EQ(Count(all, report::kFutoFigureHeading), c.figures == 2 ? 1 : 0);
        EXPECT_EQ(Count(all, report::kFutoFigureHeadingOne), c.figures == 1 ? 1 : 0);
        EXPECT_EQ(all.find("1:0.0"), std::string::npos);
        int page = 1;
        while (page < bench.canvas().pageCount() && FindText(bench, "河道断面(", page).text.empty()) ++page;
        const std::vector<double> beds = BedLines(bench, page);
        ASSERT_EQ(static_cast<int>(beds.size()), c.figures);
        if (c.figures == 2) {
            EXPECT_NEAR(beds[0], beds[1], 0.01) << "one scale for both ends";
        }
    }
}

TEST(NonUniformFlowReport, IsThePrintJobTensPage)
{
    EXPECT_TRUE(static_cast<bool>(report::ReportPages().PrintNonUniformFlow));
}

}  // namespace
}  // namespace kelvo::testing
