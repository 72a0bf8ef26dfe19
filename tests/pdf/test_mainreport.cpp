// The main design report of the fixture projects, drawn as the main window's whole-report view
// draws it, written to PDF and checked as a user reads it: the approved text, every word inside
// the printable area and no two words overlapping.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/results/mainprint.h"
#include "core/files/atomicfile.h"
#include "core/format/formatr.h"
#include "core/vb/cp932.h"
#include "core/vb/vbtext.h"
#include "core/model/model.h"
#include "core/seams/progresssink.h"
#include "gui/print/qtmetrics.h"
#include "report/print/printdispatch.h"
#include "printframe/zprigraph.h"
#include "report/pages/reportpages.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"

namespace kelvo::gui {
namespace {

struct Fixture {
    const char* name;
    std::function<void(Model&, const std::string& folder)> fill;
};

const Fixture kFixtures[] = {
    {"one_pond", [](Model& m, const std::string& folder) {
         fixture::SetNetworkSettings(m, 5.0f, kRoutingDirect);
         fixture::SizeNetwork(m, {1}, folder, 10.0f);
         fixture::FillDesignPond(m, 1, 1, {});
     }},
    {"three_stages_river", [](Model& m, const std::string& folder) {
         fixture::SetNetworkSettings(m, 5.0f, kRoutingDirect);
         m.RiverConditions = kRiverConditionsOn;  // the river tables are sized with the network
         fixture::SizeNetwork(m, {2, 2, 1}, folder, 10.0f);
         for (int st = 1; st <= 3; ++st)
             for (int p = 1; p <= m.PondsPerStage(st); ++p) {
                 fixture::FillDesignPond(m, st, p, {});
                 m.RiverLevelInfluence(st, p) = kNoCode;
             }
         fixture::FillComputedRiver(m, 3, 1);
     }},
    {"two_tank", [](Model& m, const std::string& folder) { fixture::FillThreePondProject(m, folder); }},
    {"guideline_infiltration", [](Model& m, const std::string& folder) {
         fixture::SetNetworkSettings(m, 5.0f, kRoutingDirect);
         fixture::SizeNetwork(m, {1}, folder, 10.0f);
         fixture::FillDesignPond(m, 1, 1, {});
         fixture::MakeGuidelineInfiltrationPond(m, 1, 1);
     }},
    {"recorded_rain", [](Model& m, const std::string& folder) {
         fixture::SetNetworkSettings(m, 5.0f, kRoutingDirect);
         fixture::SizeNetwork(m, {1}, folder, 10.0f);
         fixture::FillDesignPond(m, 1, 1, {});
         fixture::MakeRecordedRainPond(m, 1, 1);
     }},
};

// The blank-separated words of each line of `text` from the line that starts with `from` on, up to
// the next page-list heading ("<n>." at a line's start) after it.
std::vector<std::vector<std::string>> SectionRows(const std::string& text, const std::string& from)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        const bool heading = line.size() > 2 && std::isdigit(static_cast<unsigned char>(line[0])) &&
                             line.find('.') != std::string::npos && line.find('.') < 3 &&
                             !std::isdigit(static_cast<unsigned char>(line[line.find('.') + 1]));
        if (heading) inside = line.find(from) != std::string::npos;
        if (!inside) continue;
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string w; words >> w;) row.push_back(w);
        rows.push_back(row);
    }
    return rows;
}

// The number at the start of a printed cell ("10,000.000", "0.0026(0.0026)").
double CellValue(std::string cell)
{
    cell.erase(std::remove(cell.begin(), cell.end(), ','), cell.end());
    return std::strtod(cell.c_str(), nullptr);
}

// A fixture project calculated by the network calculation, with every report item chosen and the
// last pond of the last stage current, as the main window leaves it after 計算開始.
struct CalculatedProject {
    explicit CalculatedProject(const Fixture& f)
    {
        f.fill(m, folder.root());
        said = fixture::CalculateForWholeReport(m, folder / "data", "2026/12/18");
    }

    fixture::TempFolder folder;
    Model m;
    std::vector<std::string> said;  // what the calculation told the user
};

TEST(MainReportPdf, FixtureProjectsPrintInsideThePageAsApproved)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    const QtTextMetrics metrics;
    for (const Fixture& f : kFixtures) {
        CalculatedProject project(f);
        ASSERT_EQ(project.said, std::vector<std::string>{}) << f.name;
        NullProgress progress;
        const auto drawn = RenderMainView(project.m, 1, report::ReportPages(), metrics, progress);
        ASSERT_TRUE(drawn) << f.name;
        const testing::WrittenPdf pdf(drawn->doc, std::string("mainreport_") + f.name, testing::Keep::File);
        ASSERT_TRUE(pdf.written()) << f.name << pdf.error();
        EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{}) << f.name;
        // no page without a word, the last one included
        const std::string text = pdf.text();
        EXPECT_EQ(text.find("]\n[page "), std::string::npos) << f.name << ": an empty page";
        EXPECT_NE(text.substr(text.rfind("[page ")).find('\n'), text.size() - text.rfind("[page ") - 1)
            << f.name << ": the report ends with an empty page";
        if (std::string(f.name) != "three_stages_river" && std::string(f.name) != "two_tank") {
            // A single pond of one case: its peak outflow and level in the peak table are the
            // calculation's, and the largest of the routing table's printed rows.
            const Model& m = project.m;
            const std::string qo = Trim(FormatR(m.CaseQoMax(1, 1, 1), m.FlowFormat));
            // the peak table's level has the decimals chosen for result output, the graphs' the
            // calculation's level mask
            const std::string levelMask = "###0." + std::string(static_cast<std::size_t>(m.LevelDecimals), '0');
            const std::string peakLevel = Trim(FormatR(m.CaseHMax(1, 1, 1), levelMask));
            // the graphs print the peak level as the peak table prints it
            const std::string& h = peakLevel;
            std::vector<std::string> peakRow;
            for (const auto& row : SectionRows(text, "計算結果(仮定断面ごとの各項目最大値)"))
                if (row.size() > 2 && row[0] == "No" && row[1] == "1") peakRow = row;
            ASSERT_FALSE(peakRow.empty()) << f.name;
            EXPECT_EQ(peakRow[3], qo) << f.name << ": the peak outflow";
            EXPECT_NE(std::find(peakRow.begin() + 4, peakRow.end(), peakLevel), peakRow.end())
                << f.name << ": the peak level " << peakLevel;
            // the graphs label the same peaks: Qomax on the rainfall-level-flow and the inflow-outflow
            // graph
            const auto count = [&](const std::string& word) {
                int n = 0;
                for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
                return n;
            };
            EXPECT_EQ(count("Qomax=" + qo + "(m"), 2) << f.name << ": the graphs' peak outflow " << qo;
            // Hmax on the first graph, and on the evaluation page for the final pond: every one the same
            EXPECT_GE(count("Hmax=" + h + "(m)"), 1) << f.name << ": the graph's peak level " << h;
            EXPECT_EQ(count("Hmax=" + h + "(m)"), count("Hmax=")) << f.name << ": a peak level other than " << h;
            double qoMax = 0, hMax = 0;
            bool bracketed = false;  // outflows less a printed infiltration: two roundings
            int rows = 0;
            for (const auto& row : SectionRows(text, "洪水調節計算結果")) {
                if (row.size() < 7 || !std::isdigit(static_cast<unsigned char>(row[0][0])) ||
                    row[0].find('.') != std::string::npos)
                    continue;
                // a recorded rainfall's rows carry its date and clock time before the minutes
                const std::size_t at = row[2].find(':') != std::string::npos ? 2 : 0;
                ++rows;
                // the outflow to the downstream side: a pond's own infiltration, printed in
                // brackets, is part of the outflow column
                const std::string& q = row[3 + at];
                const auto open = q.find('(');
                const double within = open == std::string::npos ? 0.0 : CellValue(q.substr(open + 1));
                bracketed = bracketed || open != std::string::npos;
                qoMax = std::max(qoMax, CellValue(q) - within);
                hMax = std::max(hMax, CellValue(row[4 + at]));
            }
            EXPECT_GT(rows, 100) << f.name;
            EXPECT_NEAR(qoMax, m.CaseQoMax(1, 1, 1), bracketed ? 0.00015 : 0.00005) << f.name << ": the routing table's peak outflow";
            EXPECT_NEAR(hMax, m.CaseHMax(1, 1, 1), 0.0005) << f.name << ": the routing table prints three decimals";
            // The per-outlet table of a pond with outlet sections: its largest total outflow (after
            // the time, the facilities and the spillway), or for a pond whose outlets partly
            // infiltrate its largest discharge (the last column), is the calculation's peak outflow.
            const int n = m.OutletFacilityCount(1, 1);
            const bool mixed = m.OutletMix(1, 1) == 2;
            double totalMax = 0;
            int outletRows = 0;
            for (const auto& row : SectionRows(text, "計算時刻における各放流施設")) {
                // a data row: the minutes, then flows (a line of raised "3"s of the units is none)
                if (row.size() < static_cast<std::size_t>(n + 3) ||
                    row[0].find_first_not_of("0123456789") != std::string::npos || row[1].find('.') == std::string::npos)
                    continue;
                ++outletRows;
                totalMax = std::max(totalMax, CellValue(mixed ? row.back() : row[static_cast<std::size_t>(n + 2)]));
            }
            if (m.SectionCaseCount(1, 1) != 0) {
                EXPECT_GT(outletRows, 100) << f.name;
                // the discharge is the total less the infiltration: two roundings
                EXPECT_NEAR(totalMax, m.CaseQoMax(1, 1, 1), mixed ? 0.00015 : 0.00005)
                    << f.name << ": the per-outlet table's peak outflow";
            }
        }
        if (std::string(f.name) == "two_tank") {
            // The two-tank pond (1, 2): the routing table's largest level and storage of the inflow
            // tank are the calculation's (the level with LevelDecimals 3, the storage with 2 decimals as the peak table prints it).
            const Model& m = project.m;
            // (a page too narrow for both tanks prints the inflow tank's table, then the regulating
            // pond's under its own headings: the rows under those are not the inflow tank's)
            double hMax = 0, vMax = 0;
            bool pondPart = false;
            auto heads = [](const std::vector<std::string>& row, const char* unit) {
                return std::any_of(row.begin(), row.end(), [&](const std::string& w) { return w.rfind(unit, 0) == 0; });
            };
            for (const auto& row : SectionRows(text, "洪水調節計算結果 1段目2")) {
                if (heads(row, "Qim(") || heads(row, "Qic(")) pondPart = !heads(row, "Qim(");
                if (pondPart || row.size() < 7 || row[0].find_first_not_of("0123456789") != std::string::npos ||
                    row[2].find('.') == std::string::npos)
                    continue;
                hMax = std::max(hMax, CellValue(row[5]));
                vMax = std::max(vMax, CellValue(row[6]));
            }
            EXPECT_NEAR(hMax, m.CaseHMax(1, 2, 1), 0.0005) << "the inflow tank's peak level";
            EXPECT_NEAR(vMax, m.CaseVMax(1, 2, 1), 0.005) << "the inflow tank's peak storage";
            EXPECT_GT(vMax, 0.0);
        }
        EXPECT_EQ(pdf.compareWithApproved(), "") << f.name;
    }
}

// The flood-routing CSV of each pond of the fixture projects holds that pond's routing: its level
// column peaks at the pond's calculated Hmax, whichever pond was routed or printed last.
TEST(GraphDataExport, FloodCurvesOfEachPondFromItsStoredResults)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    for (const Fixture& f : kFixtures) {
        CalculatedProject project(f);
        Model& m = project.m;
        for (int s = 1; s <= static_cast<int>(m.StageCount); ++s)
            for (int p = 1; p <= m.PondsPerStage(s); ++p) {
                if (m.SectionCaseCount(s, p) == 0) continue;
                m.CurStage = static_cast<int16_t>(s);
                m.CurPond = static_cast<int16_t>(p);
                m.GraphDataSaved = 1;
                m.FloodGraphCsvPath = (out.path() + "/Flood.csv").toStdString();
                std::string error;
                ASSERT_TRUE(WriteGraphData(m, kGraphFlood, &error)) << f.name << " " << error;
                const auto bytes = ReadWholeFile(m.FloodGraphCsvPath);
                ASSERT_TRUE(bytes);
                std::istringstream lines(Cp932Decode(*bytes));
                std::string line;
                double top = -1e9;
                for (int row = 1; std::getline(lines, line); ++row) {
                    if (row <= 3) continue;
                    std::istringstream fields(line);
                    std::string field;
                    for (int k = 1; k <= 3 && std::getline(fields, field, ','); ++k)
                        if (k == 3) top = std::max(top, Val(field));
                }
                EXPECT_NEAR(top, m.CaseHMax(s, p, 1), 1e-6) << f.name << " pond " << s << "-" << p;
            }
    }
}

// The main preview of either hydrograph graph draws the current pond's routing, whichever pond the
// report's preparation rebuilt last: the result tables hold the current pond's levels.
TEST(MainReportPdf, PreviewedGraphsDrawTheCurrentPond)
{
    const QtTextMetrics metrics;
    for (const Fixture& f : kFixtures) {
        CalculatedProject project(f);
        Model& m = project.m;
        for (int16_t kind : {kPreviewFloodGraph, kPreviewFlowGraph})
            for (int s = 1; s <= static_cast<int>(m.StageCount); ++s)
                for (int p = 1; p <= m.PondsPerStage(s); ++p) {
                    if (m.SectionCaseCount(s, p) == 0) continue;
                    m.CurStage = static_cast<int16_t>(s);
                    m.CurPond = static_cast<int16_t>(p);
                    m.PreviewKind = kind;
                    NullProgress progress;
                    ASSERT_TRUE(RenderMainView(m, 1, report::ReportPages(), metrics, progress)) << f.name;
                    double top = -1e9;
                    for (int k = 1; k <= m.CaseStepCount(s, p, 1); ++k) top = std::max(top, m.ResLevel(k, 1));
                    EXPECT_NEAR(top, m.CaseHMax(s, p, 1), 1e-6) << f.name << " kind " << kind << " pond " << s << "-" << p;
                }
    }
}

// The whole report drawn from the final pond prints that pond first and the others after it; once
// drawn the project stands on the pond it was started from, not on the last pond printed: its data
// file named, its own results loaded (a pond's chain, a save and the result view read them after).
TEST(MainReportPdf, AWholeReportLeavesTheProjectOnItsCurrentPond)
{
    const QtTextMetrics metrics;
    for (const Fixture& f : kFixtures) {
        CalculatedProject project(f);
        Model& m = project.m;
        const int st = m.CurStage, p = m.CurPond;
        NullProgress progress;
        ASSERT_TRUE(RenderMainView(m, 1, report::ReportPages(), metrics, progress)) << f.name;
        EXPECT_EQ(m.CurStage, st);
        EXPECT_EQ(m.CurPond, p);
        EXPECT_EQ(m.DataFileName, m.PondFilePath(st, p)) << f.name;
        EXPECT_EQ(m.ProjectFolder + m.ProjectFileTitle, m.PondFilePath(st, p)) << f.name;
        if (m.SectionCaseCount(st, p) == 0) continue;
        double top = -1e9;
        for (int k = 1; k <= m.CaseStepCount(st, p, 1); ++k) top = std::max(top, m.ResLevel(k, 1));
        EXPECT_NEAR(top, m.CaseHMax(st, p, 1), 1e-6) << f.name;
    }
}

// The compact rainfall-level-flow graph of the result frame (Printer3) for the fixture ponds: every
// word inside the page and apart, and its peak labels those of the calculation.
TEST(MainReportPdf, CompactGraphOfTheResultFrame)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    const QtTextMetrics metrics;
    for (const Fixture& f : kFixtures) {
        CalculatedProject project(f);
        Model& m = project.m;
        NullProgress progress;
        // the current pond's results in the result tables, as after its calculation: the graph of
        // the current pond alone in the main preview prepares them
        for (int s = 1; s <= static_cast<int>(m.StageCount); ++s)
            for (int p = 1; p <= m.PondsPerStage(s); ++p)
                m.PrintPondSelect(s, p) = s == m.CurStage && p == m.CurPond ? kYesCode : kNoCode;
        m.PreviewKind = kPreviewFloodGraph;
        ASSERT_TRUE(RenderMainView(m, 1, report::ReportPages(), metrics, progress)) << f.name;
        const auto drawn = RenderMainView(m, 3, report::ReportPages(), metrics, progress);
        ASSERT_TRUE(drawn) << f.name;
        ASSERT_EQ(drawn->doc.pages.size(), 1u) << f.name;
        const testing::WrittenPdf pdf(drawn->doc, std::string("compactgraph_") + f.name, testing::Keep::File);
        ASSERT_TRUE(pdf.written()) << f.name << pdf.error();
        // a picture of the result frame: inside the page, not its printable area
        EXPECT_EQ(pdf.layoutFaults({0, 0, 0, 0}), std::vector<std::string>{}) << f.name;
        const std::string text = pdf.text();
        EXPECT_NE(text.find("Qimax=" + Trim(FormatR(m.PeakInflow(m.CurStage, m.CurPond), m.FlowFormat))), std::string::npos)
            << f.name;
        EXPECT_EQ(text.find("グラフ"), std::string::npos) << f.name << ": no title";
    }
}

}  // namespace
}  // namespace kelvo::gui
