// The whole main report of a saved pond whose orifice has three infiltration facilities beside it
// on its bottom (a trench, cylindrical basins and an infiltration pond, the basins reaching deepest),
// opened as the main window opens it, calculated by either routing option and written to PDF, read
// as its approver reads it: the void-storage level table adds up, the note under the peak table
// names the level the pond empties to, and every page numbers and orders the facilities as the
// outlet sheet does, whatever order the routing takes them in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/results/mainprint.h"
#include "core/files/projectread.h"
#include "core/files/readprep.h"
#include "core/model/model.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "gui/print/qtmetrics.h"
#include "report/pages/reportpages.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"

namespace kelvo::gui {
namespace {

constexpr const char* kProject = "/data/routing/infiltration-pond-orifice-stops.kel";
constexpr double kPondBottom = 10.0;  // m, the pond's bottom and its orifice's sill
constexpr int kSpillwayElement = 11;

using Words = std::vector<std::string>;

Words Split(const std::string& line)
{
    Words words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

double Number(std::string cell)
{
    cell.erase(std::remove(cell.begin(), cell.end(), ','), cell.end());
    return std::strtod(cell.c_str(), nullptr);
}

bool IsWhole(const std::string& w) { return !w.empty() && w.find_first_not_of("0123456789") == std::string::npos; }
bool IsDecimal(const std::string& w)
{
    return !w.empty() && w.find('.') != std::string::npos && w.find_first_not_of("0123456789.,-") == std::string::npos;
}

// A numbered heading of the report ("5.洪水調節計算結果", "6. 計算時刻…"): digits and a point that no
// digit follows.
bool IsHeading(const std::string& line)
{
    const std::size_t dot = line.find('.');
    return dot != std::string::npos && dot > 0 && dot < 3 && IsWhole(line.substr(0, dot)) && dot + 1 < line.size() &&
           !std::isdigit(static_cast<unsigned char>(line[dot + 1]));
}

// The lines of the report's section whose heading (or the line after it) holds `title` and `tag`,
// up to the next numbered heading; page marks and page numbers left out.
std::vector<std::string> Section(const std::string& text, const std::string& title, const std::string& tag = "")
{
    std::vector<std::string> lines, all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("[page ", 0) != 0 && !IsWhole(line)) all.push_back(line);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!IsHeading(all[i]) || all[i].find(title) == std::string::npos) continue;
        const bool tagged = tag.empty() || all[i].find(tag) != std::string::npos ||
                            (i + 1 < all.size() && all[i + 1].find(tag) != std::string::npos);
        if (!tagged) continue;
        for (std::size_t j = i + 1; j < all.size() && !IsHeading(all[j]); ++j) lines.push_back(all[j]);
        break;
    }
    return lines;
}

// The first line of `lines` that starts with `start`.
std::string LineStarting(const std::vector<std::string>& lines, const std::string& start)
{
    for (const std::string& l : lines)
        if (l.rfind(start, 0) == 0) return l;
    return {};
}

// The routing table's level H (m) at each printed time (min).
std::map<int, double> RoutedLevels(const std::vector<std::string>& routing)
{
    std::map<int, double> levels;
    for (const std::string& l : routing) {
        const Words w = Split(l);
        if (w.size() >= 7 && IsWhole(w[0]) && IsWhole(w[1]) && IsDecimal(w[4])) levels[std::stoi(w[1])] = Number(w[4]);
    }
    return levels;
}

// The per-outlet table's rows of `words` words (a row of one part of its columns): the time (min)
// and its flows.
std::map<int, std::vector<double>> OutletFlows(const std::vector<std::string>& outlets, std::size_t words)
{
    std::map<int, std::vector<double>> rows;
    for (const std::string& l : outlets) {
        const Words w = Split(l);
        if (w.size() != words || !IsWhole(w[0]) || !IsDecimal(w[1])) continue;
        std::vector<double> flows;
        for (std::size_t k = 1; k < w.size(); ++k) flows.push_back(Number(w[k]));
        rows[std::stoi(w[0])] = flows;
    }
    return rows;
}

// The fixture project opened as the main window's "開く" opens it, routed by `routingOption`, every
// case and item of the whole main report chosen; the drawn report written to PDF.
struct OpenedReport {
    OpenedReport(int16_t routingOption, const std::string& name, bool secondCase = false)
    {
        fixture::PrepareForOpening(m, folder);
        m.RoutingOption = routingOption;
        ScriptedPrompt prompt;
        std::string path = std::string(KELVO_TESTS_DIR) + kProject;
        read = ProjectRead(m, path, kReadModeFull, prompt) == ReadOutcome::Read;
        if (!read) return;
        if (secondCase) AddSecondCase();
        said = fixture::CalculateForWholeReport(m, folder / "data", "2026/12/18");
        NullProgress progress;
        const auto drawn = RenderMainView(m, 1, report::ReportPages(), metrics, progress);
        if (!drawn) return;
        pdf = std::make_unique<testing::WrittenPdf>(drawn->doc, name, testing::Keep::File);
        if (pdf->written()) text = pdf->text();
    }

    // A second case of the same facilities with a smaller orifice (0.30 m square), as the outlet
    // sheet enters it and the project reader derives it.
    void AddSecondCase()
    {
        m.SectionCaseCount(1, 1) = 2;
        for (int e = 1; e <= kSpillwayElement; ++e) {
            for (auto* t : {&m.OutletBL, &m.OutletDL, &m.OutletC2, &m.OutletLenN, &m.OutletM2, &m.OutletCw, &m.OutletCm})
                (*t)(1, 1, e, 2) = (*t)(1, 1, e, 1);
            m.OutletShape(1, 1, e, 2) = m.OutletShape(1, 1, e, 1);
            m.OutletC1(1, 1, e, 2) = m.OutletC1(1, 1, e, 1);
            m.OutletName(1, 1, e, 2) = m.OutletName(1, 1, e, 1);
            m.OutletInfilPos(1, 1, e, 2) = m.OutletInfilPos(1, 1, e, 1);
            m.OutletAddHead(1, 1, e, 2) = m.OutletAddHead(1, 1, e, 1);
        }
        m.OutletBL(1, 1, 1, 2) = m.OutletDL(1, 1, 1, 2) = 0.3f;
        OutletRoutingCopy(m, 1, 1);
    }

    fixture::TempFolder folder;
    const QtTextMetrics metrics;
    Model m;
    bool read = false;
    std::vector<std::string> said;
    std::unique_ptr<testing::WrittenPdf> pdf;
    std::string text;
};

struct Routing {
    int16_t option;
    const char* name;
};
const Routing kRoutings[] = {{kRoutingDirect, "infilpond_direct"}, {kRoutingTable, "infilpond_table"}};

// The level table with the facilities' void storage prints each level once, and each volume is the
// one before it plus the row's mean area over the height between them; between the deepest bottom
// and the next the basins alone store (20 × π/4 × 1.0² × 0.4 = 6.28 m2), up to the pond's bottom
// the basins, the trench (1.5 × 80) and the infiltration pond ((800 + 900) / 2) with their porosity
// 0.4 (394.28 m2), then the pond's own area.
TEST(InfilPondReport, VoidStorageTableAddsUpOneRowPerLevel)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    OpenedReport r(kRoutingDirect, "infilpond_void_table");
    ASSERT_TRUE(r.read);
    ASSERT_EQ(r.said, std::vector<std::string>{});
    ASSERT_FALSE(r.text.empty());
    std::vector<std::string> lines;
    {
        std::istringstream in(r.text);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
    }
    const auto heading = std::find(lines.begin(), lines.end(), "○計算データ(浸透施設による空隙貯留を考慮した場合)");
    ASSERT_NE(heading, lines.end());
    auto at = std::find_if(heading, lines.end(), [](const std::string& l) { return l.rfind("水位H(m)", 0) == 0; });
    ASSERT_NE(at, lines.end());
    struct Row {
        double h, f, v;
        bool area;
    };
    std::vector<Row> rows;
    for (++at; at != lines.end(); ++at) {
        const Words w = Split(*at);
        if (w.empty() || !IsDecimal(w[0]) || w.size() > 3) break;
        rows.push_back({Number(w[0]), w.size() == 3 ? Number(w[1]) : 0.0, Number(w.back()), w.size() == 3});
    }
    ASSERT_EQ(rows.size(), 6u) << "8.5, 9, 10, 11, 12 and 13 m";
    for (std::size_t i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].h);
        EXPECT_GT(rows[i].h, rows[i - 1].h) << "one row per level";
        ASSERT_TRUE(rows[i].area);
        // the printed values carry two decimals: the sum of two of them is off by 0.01 at most
        EXPECT_NEAR(rows[i].v, rows[i - 1].v + rows[i].f * (rows[i].h - rows[i - 1].h), 0.0101);
    }
    EXPECT_FALSE(rows[0].area) << "no interval below the first level";
    EXPECT_DOUBLE_EQ(rows[1].f, 6.28);
    EXPECT_DOUBLE_EQ(rows[2].f, 394.28);
    EXPECT_DOUBLE_EQ(rows[3].f, 10000.0);
    EXPECT_DOUBLE_EQ(rows[2].v, 397.43) << "the three facilities' storable volumes 48 + 9.425 + 340";
}

// The note under the peak table names the level the pond empties to, the deepest facility's bottom
// (the basins': 10.0 − 1.5), under either routing option; the routing table's last row that ends
// the case between two steps would name the same.
TEST(InfilPondReport, PeakNoteNamesTheLevelThePondEmptiesTo)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    for (const Routing& routing : kRoutings) {
        SCOPED_TRACE(routing.name);
        OpenedReport r(routing.option, routing.name);
        ASSERT_TRUE(r.read);
        ASSERT_EQ(r.said, std::vector<std::string>{});
        ASSERT_FALSE(r.text.empty());
        EXPECT_NE(r.text.find("():降雨開始〜池底(8.500m)迄の時間(分)"), std::string::npos);
        EXPECT_EQ(r.text.find("池底(0.000m)"), std::string::npos);
    }
}

// Every page lists the facilities under their numbers on the outlet sheet and in its order (1 the
// orifice, 2 the trench, 3 the basins, 4 the infiltration pond), although the routing takes them by
// their bottoms, and every column holds its own facility's flows: while the water stands below the
// pond's bottom the orifice, whose sill lies there, lets nothing out and the infiltration pond does;
// in the level-outflow-storage table the orifice's column is dry at 9.5 m and runs at 10.5 m.
TEST(InfilPondReport, FacilitiesInTheOutletSheetsOrderOnEveryPage)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    for (const Routing& routing : kRoutings) {
        SCOPED_TRACE(routing.name);
        OpenedReport r(routing.option, routing.name);
        ASSERT_TRUE(r.read);
        ASSERT_EQ(r.said, std::vector<std::string>{});
        ASSERT_FALSE(r.text.empty());
        EXPECT_EQ(r.pdf->layoutFaults(), std::vector<std::string>{});
        // the calculation conditions: the outlet sheet as entered
        const std::vector<std::string> conditions = Section(r.text, "計算条件");
        const std::string orifice = LineStarting(conditions, "No 1 1 オリフィス 10.000");
        EXPECT_FALSE(orifice.empty());
        EXPECT_FALSE(LineStarting(conditions, "2 浸透トレンチ 10.000").empty());
        EXPECT_FALSE(LineStarting(conditions, "3 浸透ます 10.000").empty());
        EXPECT_FALSE(LineStarting(conditions, "4 浸透池 10.000").empty());
        // the routing table's list of facilities
        const std::vector<std::string> routed = Section(r.text, "洪水調節計算結果");
        std::string list;
        for (auto l = std::find_if(routed.begin(), routed.end(), [](const std::string& s) { return s.rfind("放流施設", 0) == 0; });
             l != routed.end() && l->rfind("計算は", 0) != 0; ++l)
            list += *l + " ";
        EXPECT_EQ(Split(list), (Words{"放流施設", "(1)□0.450×0.450", "(2)トレンチ", "(3)円筒ます", "(4)浸透池", "(HW)□",
                                      "5.000×0.500"}));
        // the per-outlet table: its headings, and the columns under them
        const std::vector<std::string> outlets = Section(r.text, "計算時刻における各放流施設");
        // (on portrait paper the columns print in two parts, each under the time column: the
        // headings of the parts, in order)
        Words columns;
        for (const std::string& l : outlets)
            if (l.rfind("時 刻", 0) == 0)
                for (const std::string& w : Split(l))
                    if (std::find(columns.begin(), columns.end(), w) == columns.end()) columns.push_back(w);
        EXPECT_EQ(columns, (Words{"時", "刻", "オリフィス", "浸透トレンチ", "浸透ます", "浸透池", "余水吐", "流出量合計",
                                  "ファイル出力計", "(浸透計)", "(放流量計)"}));
        EXPECT_EQ(Split(LineStarting(outlets, "HL1=")),
                  (Words{"HL1=10.000", "HL2=9.000", "HL3=8.500", "HL4=9.000", "HWL=13.000"}));
        const std::map<int, double> levels = RoutedLevels(routed);
        // the rows of the first part: the time and a flow under each of its headings
        const std::map<int, std::vector<double>> flows =
            OutletFlows(outlets, Split(LineStarting(outlets, "時 刻")).size() - 1);
        int below = 0;
        for (const auto& [t, h] : levels) {
            if (!(h > 9.0 && h < kPondBottom) || !flows.count(t)) continue;
            ++below;
            EXPECT_EQ(flows.at(t)[0], 0.0) << "the orifice at " << t << " min, H " << h;
            EXPECT_GT(flows.at(t)[3], 0.0) << "the infiltration pond at " << t << " min, H " << h;
        }
        EXPECT_GE(below, 1);
        // the graphs' legend
        for (const char* entry : {"Case(1)(1段)□0.450×0.450", "(2段)トレンチ", "(3段)円筒ます", "(4段)浸透池"})
            EXPECT_NE(r.text.find(entry), std::string::npos) << entry;
        if (routing.option != kRoutingTable) continue;
        // the level-outflow-storage table of the table routing, and its columns
        const std::vector<std::string> hqv = Section(r.text, "水位・放流量・貯留量");
        EXPECT_EQ(Split(LineStarting(hqv, "水 位")),
                  (Words{"水", "位", "オリフィス", "浸透トレンチ", "浸透ます", "浸透池", "余水吐", "放流量合計", "貯", "留", "量"}));
        EXPECT_EQ(Split(LineStarting(hqv, "HL1=")),
                  (Words{"HL1=10.000", "HL2=9.000", "HL3=8.500", "HL4=9.000", "HWL=13.000"}));
        const Words at95 = Split(LineStarting(hqv, "9.500 ")), at105 = Split(LineStarting(hqv, "10.500 "));
        ASSERT_GE(at95.size(), 2u);
        ASSERT_GE(at105.size(), 2u);
        EXPECT_EQ(Number(at95[1]), 0.0);
        EXPECT_GT(Number(at105[1]), 0.0);
    }
}

// A pond of two cases: the pages of the first case, printed after the second was routed, still
// print its facilities in the outlet sheet's order over its own flows.
TEST(InfilPondReport, TheFirstOfTwoCasesKeepsItsFacilitiesInOrder)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    OpenedReport r(kRoutingDirect, "infilpond_two_cases", true);
    ASSERT_TRUE(r.read);
    ASSERT_EQ(r.said, std::vector<std::string>{});
    ASSERT_FALSE(r.text.empty());
    for (const char* tag : {"Case No.1 / Case No.2", "Case No.2 / Case No.2"}) {
        SCOPED_TRACE(tag);
        const std::vector<std::string> routed = Section(r.text, "洪水調節計算結果", tag);
        const std::vector<std::string> outlets = Section(r.text, "計算時刻における各放流施設", tag);
        ASSERT_FALSE(routed.empty());
        ASSERT_FALSE(outlets.empty());
        EXPECT_EQ(Split(LineStarting(outlets, "HL1=")),
                  (Words{"HL1=10.000", "HL2=9.000", "HL3=8.500", "HL4=9.000", "HWL=13.000"}));
        const std::map<int, double> levels = RoutedLevels(routed);
        // the rows of the first part: the time and a flow under each of its headings
        const std::map<int, std::vector<double>> flows =
            OutletFlows(outlets, Split(LineStarting(outlets, "時 刻")).size() - 1);
        int below = 0;
        for (const auto& [t, h] : levels) {
            if (!(h > 9.0 && h < kPondBottom) || !flows.count(t)) continue;
            ++below;
            EXPECT_EQ(flows.at(t)[0], 0.0) << "the orifice at " << t << " min";
            EXPECT_GT(flows.at(t)[3], 0.0) << "the infiltration pond at " << t << " min";
        }
        EXPECT_GT(below, 5);
    }
}

}  // namespace
}  // namespace kelvo::gui
