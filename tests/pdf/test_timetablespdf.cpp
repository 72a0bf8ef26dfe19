// The time tables of two projects as the whole-report view draws them: a pond that fills to its
// crest, whose routing and per-outlet tables hold its outflow peak and the spillway's largest flow,
// and a two-stage network whose final pond's rain pitch (15 min) is not a multiple of the print
// pitch (10 min), whose rain column still adds up to the design rain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/results/mainprint.h"
#include "core/files/optionfile.h"
#include "core/files/projectread.h"
#include "core/files/readprep.h"
#include "core/model/model.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "gui/print/qtmetrics.h"
#include "report/pages/main/rainrunofftable.h"
#include "report/pages/reportpages.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"

namespace kelvo::gui {
namespace {

struct OpenedProject {
    explicit OpenedProject(const std::string& name) : model(std::make_unique<Model>())
    {
        Model& m = *model;
        fixture::PrepareForOpening(m, folder);
        OptionDefaults(m);
        OptionSetZero(m);
        OptionNewSet(m, kOptionAfterStartup);
        ScriptedPrompt prompt;
        std::string path = std::string(KELVO_TESTS_DIR) + "/data/routing/" + name + ".kel";
        read = ProjectRead(m, path, kReadModeFull, prompt) == ReadOutcome::Read;
        if (read) said = fixture::CalculateForWholeReport(m, folder / "data", "2026/12/30");
    }

    // The whole report as the main window draws it, written to the PDF `pdfName` (its text in `text`),
    // every word inside its page; nothing when it cannot be drawn or written.
    std::optional<MainViewDocument> draw(const std::string& pdfName, std::string* text = nullptr)
    {
        const QtTextMetrics metrics;
        NullProgress progress;
        auto drawn = RenderMainView(*model, 1, report::ReportPages(), metrics, progress);
        if (!drawn) return std::nullopt;
        const testing::WrittenPdf pdf(drawn->doc, pdfName, testing::Keep::File);
        if (!pdf.written()) {
            ADD_FAILURE() << pdf.error();
            return std::nullopt;
        }
        EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});
        if (text) *text = pdf.text();
        return drawn;
    }

    fixture::TempFolder folder;
    std::unique_ptr<Model> model;
    bool read = false;
    std::vector<std::string> said;
};

// The texts of a drawn page in drawing order.
std::vector<report::TextOp> PageTexts(const report::PageDocument& doc, std::size_t page)
{
    std::vector<report::TextOp> out;
    for (const report::DrawOp& op : doc.pages[page])
        if (const auto* t = std::get_if<report::TextOp>(&op)) out.push_back(*t);
    return out;
}

double Number(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), ','), s.end());
    s.erase(0, s.find_first_not_of(" %U"));
    return std::strtod(s.c_str(), nullptr);
}

bool IsNumber(const std::string& s)
{
    const std::size_t at = s.find_first_not_of(" %U");
    return at != std::string::npos && s.find_first_not_of(" 0123456789.,-", at) == std::string::npos;
}

// The numbers printed under each heading text `head` (a column's heading cell) on the pages of the
// sections that start with a text holding `section` and end at one holding `untilText`, grouped by
// section and by the pond labels ("段目") printed before them; a number belongs to the heading cell
// of its table's heading row nearest to it.
std::map<std::string, std::vector<double>> ColumnsUnder(const report::PageDocument& doc, const std::string& section,
                                                        const std::vector<std::string>& heads,
                                                        const std::string& untilText)
{
    std::map<std::string, std::vector<double>> out;
    bool inside = false;
    int sections = 0;
    std::string pond, hydroHeading;
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        const std::vector<report::TextOp> texts = PageTexts(doc, p);
        std::vector<const report::TextOp*> columnHeads;
        for (const report::TextOp& t : texts) {
            // a table without a pond label is the pond's the section's hydrograph heading names
            if (t.text.find("○基本ハイドロ") != std::string::npos) hydroHeading = t.text;
            if (t.text.find(section) != std::string::npos) {
                inside = true;
                pond = std::to_string(++sections) + ":" + hydroHeading;
            }
            if (!untilText.empty() && t.text.find(untilText) != std::string::npos) inside = false;
            if (!inside) continue;
            if (t.text.find("段目") != std::string::npos && t.text.rfind("    ", 0) == 0) {
                pond = std::to_string(sections) + ":" + t.text;
                columnHeads.clear();
            }
            if (std::find(heads.begin(), heads.end(), t.text) != heads.end()) {
                // every cell of the heading row
                for (const report::TextOp& h : texts)
                    if (std::abs(h.y - t.y) < 60) columnHeads.push_back(&h);
                continue;
            }
            if (!IsNumber(t.text) || t.text.find('.') == std::string::npos) continue;
            const report::TextOp* nearest = nullptr;
            for (const report::TextOp* h : columnHeads)
                if (t.y > h->y && (nearest == nullptr || std::abs(t.x - h->x) < std::abs(t.x - nearest->x))) nearest = h;
            if (nearest != nullptr && std::find(heads.begin(), heads.end(), nearest->text) != heads.end())
                out[pond].push_back(Number(t.text));
        }
    }
    return out;
}

// Every rain table of the network, the final pond's among them, adds up to its pond's design rain
// (to the rounding of its printed rows, 0.0005 mm each); the final pond's rows, printed every 10
// minutes off its 15-minute rain pitch, say that a row holds the rain of the intervals ended since
// the row before.
TEST(TimeTablesPdf, EveryRainColumnAddsUpToTheDesignRain)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    OpenedProject project("network-three-ponds");
    ASSERT_TRUE(project.read);
    ASSERT_EQ(project.said, std::vector<std::string>{});
    Model& m = *project.model;
    std::string text;
    const auto drawn = project.draw("timetables_network_three_ponds", &text);
    ASSERT_TRUE(drawn);
    EXPECT_NE(text.find("区間雨量R:前の行の時刻より後"), std::string::npos);

    const auto columns = ColumnsUnder(drawn->doc, "○時間・雨量・降雨強度・流出量", {" 雨　量 ", "区間雨量"}, "洪水調節計算結果");
    int tables = 0;
    for (int st = 1; st <= m.StageCount; ++st)
        for (int p = 1; p <= m.PondsPerStage(st); ++p) {
            const std::vector<report::DesignRow> rows = report::PondDesignRows(m, st, p);
            ASSERT_FALSE(rows.empty());
            const double design = rows.back().cumulative * m.RainPitch(st, p) / 60.0;
            for (const auto& [label, values] : columns) {
                if (label.find(m.PondFileName(st, p)) == std::string::npos) continue;
                ++tables;
                double sum = 0;
                for (double v : values) sum += v;
                EXPECT_NEAR(sum, design, 0.0005 * static_cast<double>(values.size()) + 0.0005)
                    << label << ": ΣR " << sum << " against the design rain " << design;
            }
        }
    EXPECT_GE(tables, 3) << "every pond's table of the final stage's section";
}

// A pond held at its crest (Case 1: the 0.5 m orifice; the spillway carries up to 0.38 m3/s while
// the storage stays at its largest): the largest total of each case's per-outlet table and the
// largest outflow of its routing table are the case's peak outflow the peak table prints, and the
// spillway's largest flow is printed.
TEST(TimeTablesPdf, APondHeldAtItsCrestPrintsItsPeakInEveryTimeTable)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    OpenedProject project("pond-filling-to-crest");
    ASSERT_TRUE(project.read);
    ASSERT_EQ(project.said, std::vector<std::string>{});
    Model& m = *project.model;
    std::string text;
    const auto drawn = project.draw("timetables_pond_filling_to_crest", &text);
    ASSERT_TRUE(drawn);

    const auto totals = ColumnsUnder(drawn->doc, "計算時刻における各放流施設", {"流出量合計"}, "洪水調節計算結果");
    const auto outflows = ColumnsUnder(drawn->doc, ".洪水調節計算結果 ", {"  放流量  "}, "計算時刻における各放流施設");
    ASSERT_EQ(totals.size(), 2u) << "one per-outlet table a case";
    ASSERT_EQ(outflows.size(), 2u) << "one routing table a case";
    const int n = m.OutletFacilityCount(1, 1);
    int c = 0;
    auto total = totals.begin();
    auto outflow = outflows.begin();
    for (; total != totals.end(); ++total, ++outflow) {
        ++c;
        double peak = 0, spillway = 0;
        for (int i = 1; i <= m.ResultStepCount; ++i) {
            peak = std::max(peak, m.RoutingResultTable(n + 2, i, c));
            spillway = std::max(spillway, m.RoutingResultTable(n + 1, i, c));
        }
        const double printedPeak = std::round(peak * 10000) / 10000;
        EXPECT_DOUBLE_EQ(*std::max_element(total->second.begin(), total->second.end()), printedPeak)
            << "case " << c << ": the per-outlet table's largest total";
        EXPECT_DOUBLE_EQ(*std::max_element(outflow->second.begin(), outflow->second.end()), printedPeak)
            << "case " << c << ": the routing table's largest outflow";
        if (c == 1) {
            EXPECT_NEAR(printedPeak, 1.4828, 1e-9);
            EXPECT_NEAR(spillway, 0.3816, 5e-5);
            char cell[16];
            std::snprintf(cell, sizeof cell, "%.4f", spillway);
            EXPECT_NE(text.find(std::string(" ") + cell + " "), std::string::npos) << "the spillway's largest flow";
        }
    }
}

}  // namespace
}  // namespace kelvo::gui
