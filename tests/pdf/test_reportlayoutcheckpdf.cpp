// The report pages' layout check (tests/report/layoutcheck) run over the whole main report of the
// saved projects as the user gets it: each opened as the main window opens it, calculated, every item,
// pond and case drawn with the program's fonts, on portrait and on landscape paper.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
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
#include "tests/pdf/pdfdocument.h"
#include "tests/report/layoutcheck/layoutcheck.h"

namespace kelvo::gui {
namespace {

const char* const kProjects[] = {"network-three-ponds", "pond-filling-to-crest", "two-tank-pond",
                                 "infiltration-pond-orifice-stops"};

class ReportLayoutCheckPdf : public ::testing::TestWithParam<bool> {};

TEST_P(ReportLayoutCheckPdf, SavedProjectsReportsHoldOnlyTheirExpectedFaults)
{
    const bool landscape = GetParam();
    const QtTextMetrics metrics;
    // The faults these reports hold while the items that mend them are open are listed in
    // expected/reports_<orientation>.txt, "<project>\t<check>\t<fault>" a line.
    std::set<std::string> found;
    for (const char* project : kProjects) {
        const std::string report = std::string(project) + (landscape ? ", landscape" : "");
        fixture::TempFolder folder;
        Model m;
        fixture::PrepareForOpening(m, folder);
        ScriptedPrompt prompt;
        std::string path = std::string(KELVO_TESTS_DIR) + "/data/routing/" + project + ".kel";
        ASSERT_EQ(ProjectRead(m, path, kReadModeFull, prompt), ReadOutcome::Read) << report;
        fixture::CalculateForWholeReport(m, folder / "data", "2026/12/18");
        if (landscape) m.PaperOrientation = kPaperLandscape;
        NullProgress progress;
        const auto drawn = RenderMainView(m, 1, report::ReportPages(), metrics, progress);
        ASSERT_TRUE(drawn) << report;
        // With KELVO_SCREEN_SHOTS set, the report is kept there as a PDF to look at.
        if (std::getenv("KELVO_SCREEN_SHOTS")) {
            std::string name = std::string("layout_") + project + (landscape ? "_landscape" : "_portrait");
            const testing::WrittenPdf kept(drawn->doc, name, testing::Keep::File);
            EXPECT_TRUE(kept.written()) << kept.error();
        }
        for (const auto& c : testing::layoutcheck::Checks())
            for (const std::string& f : testing::layoutcheck::RunCheck(c.name, drawn->doc, metrics))
                found.insert(std::string(project) + "\t" + c.name + "\t" + f);
    }
    for (const std::string& failure : testing::layoutcheck::CompareWithExpected(
             std::string("reports_") + (landscape ? "landscape" : "portrait") + ".txt", found))
        ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportLayoutCheckPdf, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
}  // namespace kelvo::gui
