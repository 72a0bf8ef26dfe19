// The report's cross-check (tests/report/crosscheck) run over the whole main report of saved
// projects as the user gets it: each opened as the main window opens it, calculated, every item,
// pond and case of the report drawn, written to PDF and read back as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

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
#include "tests/report/crosscheck/reportcrosscheck.h"

namespace kelvo::gui {
namespace {

// The saved projects: a network of three ponds in two stages, a pond that fills to its crest, a
// two-tank pond and a pond with infiltration facilities beside its orifice.
const char* const kProjects[] = {"network-three-ponds", "pond-filling-to-crest", "two-tank-pond",
                                 "infiltration-pond-orifice-stops"};

// The faults these reports hold while the items that mend them are open; a row that is no longer
// found fails, to be deleted.
struct ExpectedFault {
    const char* project;
    const char* check;
    const char* fault;
    const char* item;
};
const ExpectedFault kExpectedFaults[] = {
    {"pond-filling-to-crest", "peak-vs-labels", "pond-filling-to-crest.kel: label p.5 Qo=1.4828 ≠ peak table Case 2 (p.4) 3.7115",
     "the evaluation diagram draws case 1 where the peak table adopts case 2: nobody mending"},
    {"two-tank-pond", "empty-or-ended",
     "two-tank-pond.kel: routing table p.15 Case 1: says 池空迄 with Vm 0.41 in the last row, the empty pond holds 0.00",
     "the two-tank run ends 2 mm above both floors: nobody mending"},
    {"two-tank-pond", "empty-or-ended",
     "two-tank-pond.kel: routing table p.15 Case 1: says 池空迄 with Vc 2.09 in the last row, the empty pond holds 0.00",
     "the two-tank run ends 2 mm above both floors: nobody mending"},
};

std::string ReportText(const std::string& project)
{
    fixture::TempFolder folder;
    Model m;
    fixture::PrepareForOpening(m, folder);
    ScriptedPrompt prompt;
    std::string path = std::string(KELVO_TESTS_DIR) + "/data/routing/" + project + ".kel";
    if (ProjectRead(m, path, kReadModeFull, prompt) != ReadOutcome::Read) return {};
    fixture::CalculateForWholeReport(m, folder / "data", "2026/12/18");
    const QtTextMetrics metrics;
    NullProgress progress;
    const auto drawn = RenderMainView(m, 1, report::ReportPages(), metrics, progress);
    if (!drawn) return {};
    const testing::WrittenPdf pdf(drawn->doc, "crosscheck_" + project, testing::Keep::File);
    return pdf.written() ? pdf.text() : std::string();
}

TEST(ReportCrossCheckPdf, SavedProjectsReportsAgreePageWithPage)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    for (const char* project : kProjects) {
        const std::string text = ReportText(project);
        ASSERT_FALSE(text.empty()) << project;
        const auto ponds = testing::crosscheck::ReadReport(text);
        EXPECT_TRUE(std::any_of(ponds.begin(), ponds.end(), [](const auto& p) { return !p.peaks.empty(); })) << project;
        for (const auto& c : testing::crosscheck::Checks()) {
            std::set<std::string> expected, found;
            for (const ExpectedFault& e : kExpectedFaults)
                if (std::string(project) == e.project && std::string(c.name) == e.check) expected.insert(e.fault);
            for (const std::string& f : testing::crosscheck::RunCheck(c.name, text)) {
                found.insert(f);
                if (!expected.count(f)) ADD_FAILURE() << project << " | " << c.name << " | " << f;
            }
            for (const std::string& f : expected)
                if (!found.count(f)) ADD_FAILURE() << project << " [" << c.name << "] no longer found, delete its row: " << f;
        }
    }
}

}  // namespace
}  // namespace kelvo::gui
