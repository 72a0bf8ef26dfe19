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
#include "core/files/projectwrite.h"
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

struct Pond {
    const char* name;
    const char* file;   // under tests/data/lateral/
    bool coordinates;   // the reach's sections turned into coordinate points and the pond saved again
};

// The lateral fixture with an orifice, its spillway and the channel inflow from the rainfall, the
// two ponds that fill above the crest and spill back over it as the flood falls, and a pond whose
// channel sections are given by coordinate points (their figures drawn side by side).
const Pond kPonds[] = {
    {"irregular_rain", "irregular_rain.dat", false},
    {"backflow_crest101_0", "backflow_crest101_0.dat", false},
    {"backflow_crest101_5", "backflow_crest101_5.dat", false},
    {"coordinate_series", "constant_series.dat", true},
};

class LateralLayoutCheckPdf : public ::testing::TestWithParam<bool> {};

TEST_P(LateralLayoutCheckPdf, SavedPondsReportsHoldOnlyTheirExpectedFaults)
{
    const bool landscape = GetParam();
    const QtTextMetrics metrics;
    // The faults these reports hold while the items that mend them are open are listed in
    // expected/lateral_<orientation>.txt, "<pond>\t<check>\t<fault>" a line.
    std::set<std::string> found;
    for (const Pond& pond : kPonds) {
        SCOPED_TRACE(pond.name);
        fixture::TempFolder folder;
        std::string path = std::string(KELVO_TESTS_DIR) + "/data/lateral/" + pond.file;
        if (pond.coordinates) {
            auto entered = std::make_unique<Model>();
            ASSERT_EQ(fixture::OpenAndCalculateLateralPond(*entered, path, folder / "data", kRoutingDirect),
                      std::vector<std::string>{});
            fixture::MakeCoordinateReach(*entered);
            path = folder / "coordinates.dat";
            ScriptedPrompt quiet;
            ASSERT_TRUE(ProjectWrite(*entered, path, quiet).ok);
        }
        auto model = std::make_unique<Model>();
        Model& m = *model;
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
            const std::string name = std::string("layout_lateral_") + pond.name + (landscape ? "_landscape" : "_portrait");
            const testing::WrittenPdf kept(drawn->doc, name, testing::Keep::File);
            EXPECT_TRUE(kept.written()) << kept.error();
        }
        for (const auto& c : testing::layoutcheck::Checks())
            for (const std::string& f : testing::layoutcheck::RunCheck(c.name, drawn->doc, metrics))
                found.insert(std::string(pond.name) + "\t" + c.name + "\t" + f);
    }
    for (const std::string& failure : testing::layoutcheck::CompareWithExpected(
             std::string("lateral_") + (landscape ? "landscape" : "portrait") + ".txt", found))
        ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(Reports, LateralLayoutCheckPdf, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
}  // namespace kelvo::gui
