// The main design report of second-mode ponds (lateral overflow) saved by the screen walk, opened
// and calculated as the main window does, drawn as its whole-report view draws it, written to PDF
// and checked as a user reads it: the approved text, every word inside the printable area, no two
// words overlapping, each item's heading once, numbered in the items' order, and the water a run
// left in its pond printed as the pond's own balance gives it.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/results/mainprint.h"
#include "core/calc/network.h"
#include "core/model/model.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "core/seams/progresssink.h"
#include "core/vb/units.h"
#include "core/vb/vbformat.h"
#include "gui/print/qtmetrics.h"
#include "report/print/printdispatch.h"
#include "report/pages/reportpages.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"

namespace kelvo::gui {
namespace {

struct LateralReport {
    const char* name;     // mainreport_<name>.approved.txt
    const char* file;     // under tests/data/lateral/
    bool landscape;
    std::vector<std::string> items;       // the numbered items' titles, in their order
    std::vector<std::string> conditions;  // the sub-sections of "1. 計算条件", in their order
};

// One pond with an orifice, its spillway and the channel inflow from the rainfall on portrait
// paper; one without outlets, its channel inflow a hydrograph, on landscape paper.
const LateralReport kReports[] = {
    {"lateral_outlets_portrait", "irregular_rain.dat", false,
     {"計算条件", "計算結果", "時間・雨量・降雨強度・流出量", "横越流式調節池の洪水調節計算結果(計算時間ピッチ",
      "計算時間ごとの各河道断面水位H(m)--(アンダーラインは最大水位)", "計算時刻における各放流施設、洪水吐ごとの流出量"},
     {"流域諸元", "降雨条件", "放流施設(オリフィス・ポンプ等)の条件", "越流堰の条件", "河道の条件", "池の水位・容量"}},
    {"lateral_no_outlets_landscape", "irregular_series.dat", true,
     {"計算条件", "計算結果", "横越流式調節池の洪水調節計算結果(計算時間ピッチ",
      "計算時間ごとの各河道断面水位H(m)--(アンダーラインは最大水位)"},
     {"調節前流量", "越流堰の条件", "河道の条件", "池の水位・容量"}},
};

// The titles of the lines "<n>. <title>" (items) and, within the first item, "(<n>)<title>"
// (its sub-sections), each checked to be numbered 1, 2, ... in the order printed.
struct Headings {
    std::vector<std::string> items, conditions;
};
Headings NumberedHeadings(const std::string& text)
{
    Headings h;
    std::istringstream in(text);
    int item = 0;
    for (std::string line; std::getline(in, line);) {
        const std::string itemMark = std::to_string(h.items.size() + 1) + ". ";
        if (line.rfind(itemMark, 0) == 0) {
            h.items.push_back(line.substr(itemMark.size()));
            ++item;
            continue;
        }
        if (item != 1 || line.size() < 4 || line[0] != '(' || !std::isdigit(static_cast<unsigned char>(line[1])) || line[2] != ')')
            continue;
        EXPECT_EQ(line.substr(0, 3), "(" + std::to_string(h.conditions.size() + 1) + ")") << line;
        h.conditions.push_back(line.substr(3));
    }
    return h;
}

// Pond (1, 1)'s own balance over its routed steps, apart from the storage the routing keeps: the
// overflow into it less its outflow (none without outlets), each step's flows averaged (m3); and
// the volume that overflowed into it (m3).
struct PondBalance {
    double left = 0, inflow = 0;
};
PondBalance RoutedBalance(const Model& m)
{
    const int n = m.OutletFacilityCount(1, 1), last = m.CaseStepCount(1, 1, 1);
    const bool outlets = m.LatOutletPresent(1, 1) == kYesCode;
    const double stepSeconds = m.RoutingResultStep * units::kSecondsPerMinute;
    PondBalance b;
    for (int s = 2; s <= last; ++s) {
        const double in = (m.OverflowSeries(1, 1, s) + m.OverflowSeries(1, 1, s - 1)) / 2 * stepSeconds;
        const double out =
            outlets ? (m.RoutingResultTable(n + 5, s, 1) + m.RoutingResultTable(n + 5, s - 1, 1)) / 2 * stepSeconds : 0;
        b.inflow += in;
        b.left += in - out;
    }
    return b;
}

// The number after "池内残量" in the report's text, as printed; "" when there is none.
std::string PrintedResidue(const std::string& text)
{
    const std::string mark = "池内残量";
    const std::size_t at = text.find(mark);
    if (at == std::string::npos) return {};
    const std::size_t from = at + mark.size();
    return text.substr(from, text.find("m3", from) - from);
}

// The lateral fixture opened and calculated, then the whole main report chosen as the report choice
// does with every item, the pond and its cases ticked.
void OpenForWholeReport(Model& m, const LateralReport& r, const std::string& dataFolder)
{
    const std::string path = std::string(KELVO_TESTS_DIR) + "/data/lateral/" + r.file;
    ASSERT_EQ(fixture::OpenAndCalculateLateralPond(m, path, dataFolder, kRoutingDirect), std::vector<std::string>{})
        << r.name;
    m.CoverDateText = "2026/12/18";
    m.PrintJobKind = kPrintJobMainReport;
    m.PreviewKind = kPreviewWholeReport;
    m.ResultPrintOn = kYesCode;
    m.OrificeCaseMode = kPrintEveryCase;
    m.PaperOrientation = r.landscape ? kPaperLandscape : kPaperPortrait;
    m.PageNumberStart = 1;
    for (int i = 1; i <= kPrintItems; ++i) m.PrintItemFlags(i) = kYesCode;
    m.PrintPondSelect(1, 1) = kYesCode;
    for (int c = 1; c <= m.SectionCaseCount(1, 1); ++c) m.CaseSelect(1, 1, c) = kYesCode;
}

TEST(LateralMainReportPdf, FixturePondsPrintInsideThePageAsApproved)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    const QtTextMetrics metrics;
    for (const LateralReport& r : kReports) {
        SCOPED_TRACE(r.name);
        fixture::TempFolder folder;
        auto model = std::make_unique<Model>();
        Model& m = *model;
        OpenForWholeReport(m, r, folder / "data");
        if (HasFatalFailure()) return;
        const PondBalance balance = RoutedBalance(m);
        const double kept = m.ResStorage(m.CaseStepCount(1, 1, 1), 1);
        NullProgress progress;
        const auto drawn = RenderMainView(m, 1, report::ReportPages(), metrics, progress);
        ASSERT_TRUE(drawn);
        const testing::WrittenPdf pdf(drawn->doc, std::string("mainreport_") + r.name, testing::Keep::File);
        ASSERT_TRUE(pdf.written()) << pdf.error();
        const testing::PdfInfo info = pdf.info();
        EXPECT_EQ(info.width > info.height, r.landscape) << "the paper's orientation";
        EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});
        const std::string text = pdf.text();
        EXPECT_EQ(text.find("]\n[page "), std::string::npos) << "an empty page";
        // every item the dispatcher prints for a lateral pond once, numbered in order, and the
        // conditions' sub-sections numbered on from the pond's inflow and outlets
        const Headings headings = NumberedHeadings(text);
        std::vector<std::string> items;
        for (std::size_t i = 0; i < headings.items.size() && i < r.items.size(); ++i)
            items.push_back(headings.items[i].substr(0, r.items[i].size()));
        if (headings.items.size() > r.items.size())
            items.insert(items.end(), headings.items.begin() + static_cast<long>(r.items.size()), headings.items.end());
        EXPECT_EQ(items, r.items);
        EXPECT_EQ(headings.conditions, r.conditions);
        // both runs end with water in the pond: the table says what it held at the last step, as
        // the routing kept it and, to 1e-3 of what overflowed into it, as its balance gives it
        const std::string residue = PrintedResidue(text);
        EXPECT_EQ(residue, VbFormat(kept, "#,##0.00"));
        EXPECT_EQ(text.find("池空迄"), std::string::npos);
        EXPECT_NEAR(kept, balance.left, 1e-3 * balance.inflow);
        EXPECT_EQ(pdf.compareWithApproved(), "");
    }
}

// A pond whose routing met a step without a solution (its channel narrowed to 0.5 m under a weir
// 0.5 m above the bed; at 1 m the sections the channel chokes at stand at their critical level and
// the flood routes): the report says so where the results stand and prints none of them, no
// maxima, no routing table, no section levels and no result graph.
TEST(LateralMainReportPdf, ARoutingWithoutASolutionPrintsNoResult)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    const QtTextMetrics metrics;
    fixture::TempFolder folder;
    auto model = std::make_unique<Model>();
    Model& m = *model;
    OpenForWholeReport(m, kReports[1], folder / "data");
    if (HasFatalFailure()) return;
    for (int k = 1; k <= static_cast<int>(m.ChannelSectionCount(1, 1, 1)); ++k) m.ChannelSectionB(1, 1, 1, k) = 0.5f;
    m.WeirCrest(1, 1) = 100.5f;
    NullCalcView view;
    ScriptedPrompt prompt;
    MainCalc(m, view, kCalcAll, prompt);
    ASSERT_EQ(prompt.events.size(), 2u);
    ASSERT_GT(m.NonConvergeCount, 0);
    NullProgress progress;
    const auto drawn = RenderMainView(m, 1, report::ReportPages(), metrics, progress);
    ASSERT_TRUE(drawn);
    const testing::WrittenPdf pdf(drawn->doc, "mainreport_lateral_failed", testing::Keep::File);
    ASSERT_TRUE(pdf.written()) << pdf.error();
    EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});
    const std::string text = pdf.text();
    EXPECT_NE(text.find("不等流計算収れん無しが1計算水位で発生"), std::string::npos) << text;
    EXPECT_NE(text.find("印刷しません"), std::string::npos);
    const Headings headings = NumberedHeadings(text);
    EXPECT_EQ(headings.items, (std::vector<std::string>{"計算条件", "計算結果"}));
    for (const char* result : {"各項目最大値", "洪水調節計算結果", "各河道断面水位", "最大水位"})
        EXPECT_EQ(text.find(result), std::string::npos) << result;
}

// Under table routing the pond with outlets (its level table entered up to 103.000 m, above its
// spillway's crest at 102.500 m, so that the routing holds it at 103.000 m) prints its
// level-outflow-storage table, whose every "HWL=" is that level, the spillway column giving its
// crest as the facilities' levels are given; every word inside the page, none overlapping.
TEST(LateralMainReportPdf, UnderTableRoutingTheLevelTableCallsOneLevelHwl)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    const QtTextMetrics metrics;
    fixture::TempFolder folder;
    auto model = std::make_unique<Model>();
    Model& m = *model;
    const std::string path = std::string(KELVO_TESTS_DIR) + "/data/lateral/" + kReports[0].file;
    ASSERT_EQ(fixture::OpenAndCalculateLateralPond(m, path, folder / "data", kRoutingTable), std::vector<std::string>{});
    m.PrintJobKind = kPrintJobMainReport;
    m.PreviewKind = kPreviewWholeReport;
    m.ResultPrintOn = kYesCode;
    m.OrificeCaseMode = kPrintEveryCase;
    m.PageNumberStart = 1;
    for (int i = 1; i <= kPrintItems; ++i) m.PrintItemFlags(i) = kYesCode;
    m.PrintPondSelect(1, 1) = kYesCode;
    for (int c = 1; c <= m.SectionCaseCount(1, 1); ++c) m.CaseSelect(1, 1, c) = kYesCode;
    const int n = m.OutletFacilityCount(1, 1);
    ASSERT_EQ(VbFormat(m.PondHWL(1, 1), "0.000"), "103.000");
    ASSERT_EQ(VbFormat(m.OutletEntryLevel(1, 1, n + 1), "0.000"), "102.500");
    NullProgress progress;
    const auto drawn = RenderMainView(m, 1, report::ReportPages(), metrics, progress);
    ASSERT_TRUE(drawn);
    const testing::WrittenPdf pdf(drawn->doc, "mainreport_lateral_table_routing", testing::Keep::File);
    ASSERT_TRUE(pdf.written()) << pdf.error();
    EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});
    const std::string text = pdf.text();
    const std::size_t from = text.find("水位・放流量・貯留量(計算水位ピッチ");
    ASSERT_NE(from, std::string::npos) << "the level-outflow-storage table";
    const std::string table = text.substr(from, text.find("横越流式調節池の洪水調節計算結果", from) - from);
    std::vector<std::string> hwls;
    for (std::size_t at = table.find("HWL="); at != std::string::npos; at = table.find("HWL=", at + 1))
        hwls.push_back(table.substr(at, 11));
    EXPECT_EQ(hwls, std::vector<std::string>{"HWL=103.000"});
    EXPECT_NE(table.find("HL2=102.500"), std::string::npos) << table.substr(0, 600);
}

}  // namespace
}  // namespace kelvo::gui
