// The report's cross-check (tests/report/crosscheck) run over the whole main report of saved
// projects as the user gets it: each opened as the main window opens it, calculated, every item,
// pond and case of the report drawn, written to PDF and read back as text; in direct routing and
// through the level - discharge - storage table, on portrait and on landscape paper, and calculated
// at a step of half a minute.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/network/projectopen.h"
#include "app/results/mainprint.h"
#include "core/calc/network.h"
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
#include "tests/report/crosscheck/reportcrosscheck.h"

namespace kelvo::gui {
namespace {

// The saved projects: a network of three ponds in two stages, a pond that fills to its crest, a
// two-tank pond and a pond with infiltration facilities beside its orifice.
const char* const kProjects[] = {"network-three-ponds", "pond-filling-to-crest", "two-tank-pond",
                                 "infiltration-pond-orifice-stops"};

// The faults these reports hold while the items that mend them are open; a row that is no longer
// found fails, to be deleted. A row's project names the report it is found in: the project alone in
// direct routing on portrait paper, else followed by ", table routing" and/or ", landscape".
struct ExpectedFault {
    const char* project;
    const char* check;
    const char* fault;
    const char* item;
};
// (none open now; a list that may be empty)
const std::vector<ExpectedFault> kExpectedFaults = {
};

// How a report is made: the routing the settings choose (基本設定 水位-放流量-貯留量テーブルの作成有無)
// and the paper's orientation.
struct Variant {
    bool tableRouting = false, landscape = false;
    float deltaT = 0;  // the calculation step the user typed before calculating, 0 for the project's own
};

std::string ReportName(const std::string& project, const Variant& v)
{
    return project + (v.tableRouting ? ", table routing" : "") + (v.landscape ? ", landscape" : "") +
           (v.deltaT > 0 ? ", half-minute step" : "");
}

std::string ReportText(const std::string& project, const Variant& v)
{
    fixture::TempFolder folder;
    Model m;
    fixture::PrepareForOpening(m, folder);
    // the routing is the settings' and is in force when the file is opened
    m.RoutingOption = v.tableRouting ? kRoutingTable : kRoutingDirect;
    ScriptedPrompt prompt;
    std::string path = std::string(KELVO_TESTS_DIR) + "/data/routing/" + project + ".kel";
    // opened through the main window's own steps: read, the layout confirmed, the final pond current
    if (OpenProjectModel(m, path, prompt) != ReadOutcome::Read) return {};
    if (v.deltaT > 0) {
        // as the main window's step box applies a step, the river levels resampled; the rows at the
        // project's print pitch, which keeps the report short
        m.DeltaT = v.deltaT;
        ResampleRiverLevels(m);
    }
    fixture::CalculateForWholeReport(m, folder / "data", "2026/12/18");
    if (v.landscape) m.PaperOrientation = kPaperLandscape;
    const QtTextMetrics metrics;
    NullProgress progress;
    const auto drawn = RenderMainView(m, 1, report::ReportPages(), metrics, progress);
    if (!drawn) return {};
    std::string file = "crosscheck_" + project + (v.tableRouting ? "_table" : "") + (v.landscape ? "_landscape" : "") +
                       (v.deltaT > 0 ? "_halfminute" : "");
    const testing::WrittenPdf pdf(drawn->doc, file, testing::Keep::File);
    return pdf.written() ? pdf.text() : std::string();
}

class ReportCrossCheckPdf : public ::testing::TestWithParam<Variant> {};

TEST_P(ReportCrossCheckPdf, SavedProjectsReportsAgreePageWithPage)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    for (const char* project : kProjects) {
        const std::string report = ReportName(project, GetParam());
        const std::string text = ReportText(project, GetParam());
        ASSERT_FALSE(text.empty()) << report;
        const auto ponds = testing::crosscheck::ReadReport(text);
        EXPECT_TRUE(std::any_of(ponds.begin(), ponds.end(), [](const auto& p) { return !p.peaks.empty(); })) << report;
        for (const auto& c : testing::crosscheck::Checks()) {
            std::set<std::string> expected, found;
            for (const ExpectedFault& e : kExpectedFaults)
                if (report == e.project && std::string(c.name) == e.check) expected.insert(e.fault);
            for (const std::string& f : testing::crosscheck::RunCheck(c.name, text)) {
                found.insert(f);
                if (!expected.count(f)) ADD_FAILURE() << report << " | " << c.name << " | " << f;
            }
            for (const std::string& f : expected)
                if (!found.count(f)) ADD_FAILURE() << report << " [" << c.name << "] no longer found, delete its row: " << f;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportCrossCheckPdf,
                         ::testing::Values(Variant{false, false}, Variant{true, false}, Variant{false, true},
                                           Variant{true, true}, Variant{false, false, 0.5f}),
                         [](const ::testing::TestParamInfo<Variant>& info) {
                             return std::string(info.param.tableRouting ? "TableRouting" : "DirectRouting") +
                                    (info.param.landscape ? "Landscape" : "Portrait") +
                                    (info.param.deltaT > 0 ? "HalfMinuteStep" : "");
                         });

}  // namespace
}  // namespace kelvo::gui
