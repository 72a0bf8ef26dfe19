// The report pages' layout check (tests/report/layoutcheck) run over the whole main report of the
// second mode's saved ponds (lateral overflow) as the user gets it: each opened and calculated as the
// main window does, every item, the pond and its cases drawn with the program's fonts, on portrait
// and on landscape paper.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/results/mainprint.h"
#include "core/model/model.h"
#include "core/seams/progresssink.h"
#include "gui/print/qtmetrics.h"
#include "report/pages/reportpages.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/pdf/pdfdocument.h"
#include "tests/report/layoutcheck/layoutcheck.h"

namespace kelvo::gui {
namespace {

// The lateral fixture with an orifice, its spillway and the channel inflow from the rainfall, and
// the two ponds that fill above the crest and spill back over it as the flood falls.
const char* const kPonds[] = {"irregular_rain", "backflow_crest101_0", "backflow_crest101_5"};

class LateralLayoutCheckPdf : public ::testing::TestWithParam<bool> {};

TEST_P(LateralLayoutCheckPdf, SavedPondsReportsHoldOnlyTheirExpectedFaults)
{
    const bool landscape = GetParam();
    const QtTextMetrics metrics;
    // The faults these reports hold while the items that mend them are open are listed in
    // expected/lateral_<orientation>.txt, "<pond>\t<check>\t<fault>" a line.
    std::set<std::string> found;
    for (const char* pond : kPonds) {
        SCOPED_TRACE(pond);
        fixture::TempFolder folder;
        auto model = std::make_unique<Model>();
        Model& m = *model;
        const std::string path = std::string(KELVO_TESTS_DIR) + "/data/lateral/" + pond + ".dat";
        // the ponds that spill back are told their level passed the crest; none is refused
        for (const std::string& said : fixture::OpenAndCalculateLateralPond(m, path, folder / "data", kRoutingDirect))
            ASSERT_EQ(said.find("収れん"), std::string::npos) << said;
        ASSERT_EQ(m.NonConvergeCount, 0);
        // the whole main report as the report choice gives it with every item, the pond and its cases ticked
        m.CoverDateText = "2026/12/18";
        fixture::ChooseWholeReport(m, landscape);
        NullProgress progress;
        const auto drawn = RenderMainView(m, 1, report::ReportPages(), metrics, progress);
        ASSERT_TRUE(drawn);
        // With KELVO_SCREEN_SHOTS set, the report is kept there as a PDF to look at.
        if (std::getenv("KELVO_SCREEN_SHOTS")) {
            const std::string name = std::string("layout_lateral_") + pond + (landscape ? "_landscape" : "_portrait");
            const testing::WrittenPdf kept(drawn->doc, name, testing::Keep::File);
            EXPECT_TRUE(kept.written()) << kept.error();
        }
        for (const auto& c : testing::layoutcheck::Checks())
            for (const std::string& f : testing::layoutcheck::RunCheck(c.name, drawn->doc, metrics))
                found.insert(std::string(pond) + "\t" + c.name + "\t" + f);
    }
    for (const std::string& failure : testing::layoutcheck::CompareWithExpected(
             std::string("lateral_") + (landscape ? "landscape" : "portrait") + ".txt", found))
        ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(Reports, LateralLayoutCheckPdf, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
}  // namespace kelvo::gui
