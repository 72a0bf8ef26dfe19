// The report pages' layout check (tests/report/layoutcheck) run over the whole main report of the
// saved projects as the user gets it: each opened as the main window opens it, calculated, every item,
// pond and case drawn with the program's fonts, on portrait and on landscape paper, and routed
// through the level-discharge-storage table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/network/projectopen.h"
#include "app/results/mainprint.h"
#include "core/files/projectread.h"
#include "core/files/projectwrite.h"
#include "core/files/readprep.h"
#include "core/model/model.h"
#include "core/model/pondrouting.h"
#include "core/model/projectvalues.h"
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

// A project of the test: a saved one under tests/data/routing/, or one the fixtures fill and
// save to the temporary folder first (`make`), then opened as the saved ones are.
struct Project {
    const char* name;
    std::function<void(Model&, const std::string& folder)> make;
};

// The river section of pond (st, p) given by coordinate points.
void CoordinateRiverSection(Model& m, int st, int p, const std::vector<std::pair<float, float>>& points)
{
    m.ChannelSectionShape(st, p, 1, 1) = kSectionShapeCoordinates;
    m.ChannelSectionX.growLast(kSectionGridPoints);
    m.ChannelSectionY.growLast(kSectionGridPoints);
    for (std::size_t k = 0; k < points.size(); ++k) {
        m.ChannelSectionX(st, p, 1, 1, static_cast<int>(k) + 1) = points[k].first;
        m.ChannelSectionY(st, p, 1, 1, static_cast<int>(k) + 1) = points[k].second;
    }
    m.ChannelSectionPointCount(st, p, 1, 1) = static_cast<float>(points.size());
}

const Project kProjects[] = {
    {"network-three-ponds", {}},
    {"pond-filling-to-crest", {}},
    {"two-tank-pond", {}},
    {"infiltration-pond-orifice-stops", {}},
    // two stages of a pond each, both river levels computed through sections given by coordinate
    // points: the final pond's river conditions draw both figures, side by side on landscape paper
    {"two-coordinate-river-sections",
     [](Model& m, const std::string& folder) {
         fixture::SetNetworkSettings(m, 5.0f, kRoutingDirect);
         m.RiverConditions = kRiverConditionsOn;  // the river tables are sized with the network
         fixture::SizeNetwork(m, {1, 1}, folder, 10.0f);
         for (int st = 1; st <= 2; ++st) {
             fixture::FillDesignPond(m, st, 1, {});
             fixture::FillComputedRiver(m, st, 1);
         }
         CoordinateRiverSection(m, 1, 1, {{0.0f, 8.0f}, {1.5f, 5.0f}, {11.5f, 5.0f}, {13.0f, 8.0f}});
         CoordinateRiverSection(m, 2, 1,
                                {{0.0f, 9.25f}, {2.0f, 6.5f}, {4.0f, 5.125f}, {12.5f, 5.0f}, {14.75f, 7.5f},
                                 {16.0f, 9.25f}});
     }},
};

// How a report is made: on portrait or landscape paper in the direct routing, or on portrait paper
// through the level-discharge-storage table (基本設定 水位-放流量-貯留量テーブルの作成有無 する).
enum class Variant { Portrait, Landscape, TableRouting };

const char* VariantName(Variant v)
{
    return v == Variant::Landscape ? "landscape" : v == Variant::TableRouting ? "tablerouting" : "portrait";
}

class ReportLayoutCheckPdf : public ::testing::TestWithParam<Variant> {};

TEST_P(ReportLayoutCheckPdf, SavedProjectsReportsHoldOnlyTheirExpectedFaults)
{
    const Variant variant = GetParam();
    const bool landscape = variant == Variant::Landscape, table = variant == Variant::TableRouting;
    const QtTextMetrics metrics;
    // The faults these reports hold while the items that mend them are open are listed in
    // expected/reports_<variant>.txt, "<project>\t<check>\t<fault>" a line.
    std::set<std::string> found;
    std::vector<std::string> routedThroughTable;
    for (const Project& entry : kProjects) {
        const char* project = entry.name;
        const std::string report = std::string(project) + ", " + VariantName(variant);
        fixture::TempFolder folder;
        std::string path = std::string(KELVO_TESTS_DIR) + "/data/routing/" + project + ".kel";
        if (entry.make) {
            Model filled;
            entry.make(filled, folder.root());
            path = folder / (std::string(project) + ".kel");
            ScriptedPrompt quiet;
            ASSERT_TRUE(ProjectWrite(filled, path, quiet).ok) << report;
        }
        Model m;
        fixture::PrepareForOpening(m, folder);
        // the routing is the settings' and is in force when the file is opened
        if (table) m.RoutingOption = kRoutingTable;
        ScriptedPrompt prompt;
        // opened through the main window's own steps: read, the layout confirmed, the final pond current
        ASSERT_EQ(OpenProjectModel(m, path, prompt), ReadOutcome::Read) << report;
        if (table) {
            // only the projects the table routing takes: a pond of theirs routed through its table
            bool anyTable = false;
            for (int st = 1; st <= m.stageBound(); ++st)
                for (int p = 1; p <= m.PondsPerStage(st); ++p) anyTable = anyTable || RoutedThroughTable(m, st, p);
            if (!anyTable) continue;
            routedThroughTable.push_back(project);
        }
        fixture::CalculateForWholeReport(m, folder / "data", "2026/12/18");
        if (landscape) m.PaperOrientation = kPaperLandscape;
        NullProgress progress;
        const auto drawn = RenderMainView(m, 1, report::ReportPages(), metrics, progress);
        ASSERT_TRUE(drawn) << report;
        // With KELVO_SCREEN_SHOTS set, the report is kept there as a PDF to look at.
        if (std::getenv("KELVO_SCREEN_SHOTS")) {
            std::string name = std::string("layout_") + project + "_" + VariantName(variant);
            const testing::WrittenPdf kept(drawn->doc, name, testing::Keep::File);
            EXPECT_TRUE(kept.written()) << kept.error();
        }
        for (const auto& c : testing::layoutcheck::Checks())
            for (const std::string& f : testing::layoutcheck::RunCheck(c.name, drawn->doc, metrics))
                found.insert(std::string(project) + "\t" + c.name + "\t" + f);
    }
    if (table) {  // a two-tank pond and the guideline's infiltration-type pond are routed directly
        EXPECT_EQ(routedThroughTable,
                  (std::vector<std::string>{"network-three-ponds", "pond-filling-to-crest",
                                            "infiltration-pond-orifice-stops", "two-coordinate-river-sections"}));
    }
    for (const std::string& failure :
         testing::layoutcheck::CompareWithExpected(std::string("reports_") + VariantName(variant) + ".txt", found))
        ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportLayoutCheckPdf,
                         ::testing::Values(Variant::Portrait, Variant::Landscape, Variant::TableRouting),
                         [](const ::testing::TestParamInfo<Variant>& info) {
                             return info.param == Variant::Landscape      ? "Landscape"
                                    : info.param == Variant::TableRouting ? "TableRouting"
                                                                          : "Portrait";
                         });

}  // namespace
}  // namespace kelvo::gui
