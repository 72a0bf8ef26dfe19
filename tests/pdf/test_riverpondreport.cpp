// The main design report of a pond the river holds at its sill, drawn as the whole-report view
// draws it and written to PDF: the river's low water stands 2 mm above the orifice's sill, so the
// last millimetres of water stay in the pond with nothing flowing out. The run ends there: the
// routing table's last row and the graphs' time axis end at the run's end (the pond's emptying
// time), not at the last step of the run or the river series, and every word lies inside the page.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/results/mainprint.h"
#include "core/files/optionfile.h"
#include "core/files/projectread.h"
#include "core/model/model.h"
#include "core/files/readprep.h"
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

constexpr int kStage = 1, kPond = 1;

TEST(RiverPondReportPdf, ThePondTheRiverHoldsEndsItsReportAndGraphsWhereItsRunEnds)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    fixture::TempFolder folder;
    auto model = std::make_unique<Model>();
    Model& m = *model;
    // the routing fixture with its river, its orifice alone, as the main window opens it
    fixture::PrepareForOpening(m, folder);
    OptionDefaults(m);
    OptionSetZero(m);
    OptionNewSet(m, kOptionAfterStartup);
    ScriptedPrompt prompt;
    std::string path = std::string(KELVO_TESTS_DIR) + "/data/routing/infiltration-pond-orifice-stops.kel";
    ASSERT_EQ(ProjectRead(m, path, kReadModeFull, prompt), ReadOutcome::Read);
    m.OutletFacilityCount(kStage, kPond) = 1;
    OutletRoutingCopy(m, kStage, kPond);
    m.RiverBedLevel(kStage, kPond) += 1.002f;  // the river's low water 2 mm above the orifice's sill
    ASSERT_EQ(fixture::CalculateForWholeReport(m, folder / "data", "2026/12/30"), std::vector<std::string>{});

    const int steps = m.CaseStepCount(kStage, kPond, 1);
    const float end = m.CaseEndTime(kStage, kPond, 1);
    ASSERT_LT(steps, m.PondStepCount(kStage, kPond) / 2) << "the run ends where the river holds the pond";
    const QtTextMetrics metrics;
    NullProgress progress;
    const auto drawn = RenderMainView(m, 1, report::ReportPages(), metrics, progress);
    ASSERT_TRUE(drawn);
    const testing::WrittenPdf pdf(drawn->doc, "mainreport_river_holds_the_pond", testing::Keep::File);
    ASSERT_TRUE(pdf.written()) << pdf.error();
    EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});

    // the routing table's rows: its first column the row number, its second the time (min)
    const std::string text = pdf.text();
    const std::size_t table = text.find("洪水調節計算結果");
    ASSERT_NE(table, std::string::npos);
    double lastTime = -1;
    int rows = 0;
    std::istringstream in(text.substr(table));
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string x; words >> x;) w.push_back(x);
        if (w.size() < 6 || w[0].find_first_not_of("0123456789") != std::string::npos ||
            w[1].find_first_not_of("0123456789.") != std::string::npos)
            continue;
        ++rows;
        lastTime = std::max(lastTime, std::stod(w[1]));
    }
    EXPECT_GT(rows, 10);
    EXPECT_LE(lastTime, end + m.DeltaT) << "the routing table ends at the run's end";
    EXPECT_GE(lastTime, end - 10 * m.DeltaT - 60) << "and reaches it";
    // the graphs' time axis spans the routed flood: its hours from the emptying time
    EXPECT_EQ(m.PondEmptyTimeMax(kStage, kPond), end);
    EXPECT_LE(m.GraphHours, std::ceil(end / 60.0f) + 1.0f);
}

}  // namespace
}  // namespace kelvo::gui
