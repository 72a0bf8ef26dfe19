// The main design report of the two-tank repro (an inflow tank with an orifice, an overflow weir
// and its own spillway beside a regulating pond behind a flap gate), drawn as the whole-report view
// draws it, written to PDF and read as an approver reads it: each tank's pages print that tank's
// facilities, and the formulas the report promises are given.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/results/mainprint.h"
#include "core/files/optionfile.h"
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

// The text of `text` from the first `from` on, up to the first `to` after it (or the end).
std::string Between(const std::string& text, const std::string& from, const std::string& to)
{
    const std::size_t a = text.find(from);
    if (a == std::string::npos) return {};
    const std::size_t b = text.find(to, a + from.size());
    return text.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

bool Has(const std::string& text, const std::string& word) { return text.find(word) != std::string::npos; }

// Every sketch, table and graph of a facility prints that facility's own values, and every
// formula the explanation promises follows: the inflow tank's spillway (13.000 m, 5.000 m wide, no
// height of its own) in its table row and its sketch, never the regulating pond's (12.000 m,
// 5.000 × 0.500 m); the tank's rows under the table's headings; each tank's facility count; the
// overflow weir's and the flap gate's formulas; the per-outlet table's flap gate and crest; and the
// water level - volume graph with both tanks named. Every word lies inside the page.
TEST(TwoTankReportPdf, EachFacilityPrintsItsOwnValuesAndThePromisedFormulasFollow)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    fixture::TempFolder folder;
    auto model = std::make_unique<Model>();
    Model& m = *model;
    fixture::PrepareForOpening(m, folder);
    OptionDefaults(m);
    OptionSetZero(m);
    OptionNewSet(m, kOptionAfterStartup);
    ScriptedPrompt prompt;
    std::string path = std::string(KELVO_TESTS_DIR) + "/data/routing/two-tank-pond.kel";
    ASSERT_EQ(ProjectRead(m, path, kReadModeFull, prompt), ReadOutcome::Read);
    fixture::CalculateForWholeReport(m, folder / "data", "2026/12/30");  // it says the fixed step only
    const QtTextMetrics metrics;
    for (const bool landscape : {false, true}) {
    SCOPED_TRACE(landscape ? "landscape" : "portrait");
    m.PaperOrientation = landscape ? kPaperLandscape : kPaperPortrait;
    NullProgress progress;
    const auto drawn = RenderMainView(m, 1, report::ReportPages(), metrics, progress);
    ASSERT_TRUE(drawn);
    const testing::WrittenPdf pdf(drawn->doc, std::string("mainreport_two_tank_repro_") + (landscape ? "landscape" : "portrait"),
                                  testing::Keep::File);
    ASSERT_TRUE(pdf.written()) << pdf.error();
    const std::string text = pdf.text();
    // Every word inside the page and apart. The rainfall-level-flow graph (the page with "Rmax=")
    // is not this report's two-tank page: on landscape paper its flow axis caption touches a tick
    // label whatever the pond, which that graph's own layout has to mend.
    std::vector<std::string> faults;
    for (const std::string& fault : pdf.layoutFaults()) {
        const std::string page = "[page " + fault.substr(5, fault.find(':') - 5) + "]";
        if (!Has(Between(text, page, "[page "), "Rmax=")) faults.push_back(fault);
    }
    EXPECT_EQ(faults, std::vector<std::string>{});

    // the outlet table: the inflow tank's rows in the columns of the headings
    const std::string table = Between(text, "2敷高・呑口形状", "No1-1段目");
    for (const char* row : {"流入槽 1 オリフィス 9.000 □ 0.300×0.300 0.600 1.800", "2 越流堰 11.000 堰幅L=2.000",
                            "3 余水吐 13.000 □ 5.000 1.800", "3 余水吐 12.000 □ 5.000×0.500 1.800"})
        EXPECT_TRUE(Has(table, row)) << row << "\n" << table;
    for (const char* caption : {"オリフィスC1", "堰C2", "高さDL(m)"})
        EXPECT_FALSE(Has(table, caption)) << caption << ": no captions squeezed under C1 and C2";
    EXPECT_TRUE(Has(text, "1放流施設の数 流入槽 2箇所、調節池 2箇所(余水吐を除く)"));

    // the sketches of each tank: the inflow tank's before the flap gate's page, the pond's after it
    const std::string tank = Between(text, "No1-1段目 流入槽内オリフィス", "No1-1段目 調節池内フラップゲート");
    const std::string pond = Between(text, "No1-1段目 調節池内フラップゲート", "(4)池の水位");
    ASSERT_FALSE(tank.empty());
    ASSERT_FALSE(pond.empty());
    for (const char* word : {"敷高HL=9.000(m)", "堰幅L=2.000(m)", "敷高HL=11.000(m)", "No1-3段目 矩形堰(洪水吐のみ)",
                             "敷高HL=13.000(m)", "BL=5.000(m)", "DL=0.000(m)"})
        EXPECT_TRUE(Has(tank, word)) << "inflow tank: " << word;
    for (const char* word : {"敷高HL=12.000(m)", "DL=0.500(m)"}) {
        EXPECT_FALSE(Has(tank, word)) << "inflow tank: " << word;
        EXPECT_TRUE(Has(pond, word)) << "regulating pond: " << word;
    }
    EXPECT_FALSE(Has(pond, "敷高HL=13.000(m)"));

    // what the explanation promises "(詳細は後述)" follows it: Honma's weir formulas with the
    // coefficient table, the flap gate's submerged-orifice formulas on the inflow tank's level
    const std::string after = text.substr(text.rfind("(詳細は後述)") + 1);
    for (const char* word : {"(越流堰の放流量)", "○完全越流", "○不完全越流", "○潜り越流", "台形堰の流量係数",
                             "河川課のもぐりオリフィス計算", "Hm(流入槽水位)<HL(オリフィス下縁)のとき(A)", "(H-Hm)"})
        EXPECT_TRUE(Has(after, word)) << word;
    EXPECT_FALSE(Has(Between(text, "(調節池)\n(矩形オリフィスの放流量)", "(天端の放流量)"), "Hr"));

    // the per-outlet table: the flap gate by its name, the crest weir by its width
    const std::string outlets = Between(text, "計算時刻における各放流施設ごとの流出量", "容量グラフ");
    EXPECT_TRUE(Has(outlets, "フラップゲート 池天端"));
    EXPECT_TRUE(Has(outlets, "HHWL=13.000"));
    EXPECT_TRUE(Has(outlets, "BL=5.000"));
    EXPECT_FALSE(Has(outlets, "5.000×0.000"));

    // the routing table's facility lines: the inflow tank's crest by its width, the pond's by its opening
    const std::string routing = Between(text, "4.洪水調節計算結果", "計算は");
    EXPECT_TRUE(Has(routing, "(HHWL)BL=5.000")) << routing;
    EXPECT_TRUE(Has(routing, "(HHWL)□ 5.000×0.500")) << routing;
    // the run ends where its orifices pass nothing more, both tanks about 2 mm above their sills:
    // the routing table says what each keeps (the level tables' volume there), never "池空迄"
    EXPECT_TRUE(Has(text, "(出力打切継続時刻 2,109分/計算終了 2,109分:残量 流入槽0.41·調節池2.09m3"));
    EXPECT_FALSE(Has(text, "池空迄"));
    EXPECT_TRUE(Has(table, "2 越流堰 11.000 堰幅L=2.000\n3 余水吐 12.000")) << "the weir's width in both tanks' rows";

    // the water level - volume graph: both tanks, each named
    const std::string graph = Between(text, "容量グラフ", "[page");
    for (const char* word : {"流入槽", "調節池", "実線:調節池 破線:流入槽", "13.0", "9.0", "(調節池)"})
        EXPECT_TRUE(Has(graph, word)) << word;
    }
}

}  // namespace
}  // namespace kelvo::gui
