// The water level - volume graph of a calculated fixture pond written to PDF as the main window
// draws it: the report page with its data table, the compact view of the result frame and a trial
// page of the minimum-volume search; every word inside the page and no two words overlapping, the
// captions and the table's values where a reader looks for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/results/mainprint.h"
#include "core/model/model.h"
#include "core/seams/progresssink.h"
#include "gui/print/qtmetrics.h"
#include "report/pages/reportpages.h"
#include "tests/calc/network_fixture.h"
#include "tests/files/model_fixture.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"

namespace kelvo::gui {
namespace {

// One calculated pond of one stage, every report item chosen, the pond current.
struct GraphProject {
    GraphProject()
    {
        fixture::SetNetworkSettings(m, 5.0f, kRoutingDirect);
        fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
        fixture::FillDesignPond(m, 1, 1, {});
        said = fixture::CalculateForWholeReport(m, folder / "data", "2026/12/18");
    }
    fixture::TempFolder folder;
    Model m;
    std::vector<std::string> said;
};

TEST(HvGraphPdf, EveryViewOfTheGraphPrintsInsideThePageWithoutOverlaps)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    const QtTextMetrics metrics;
    NullProgress progress;
    GraphProject project;
    ASSERT_EQ(project.said, std::vector<std::string>{});
    Model& m = project.m;

    // the report page previewed alone, with its data table
    m.PreviewKind = kPreviewLevelGraph;
    m.HVTableWithGraph = 1;
    const auto page = RenderMainView(m, 1, report::ReportPages(), metrics, progress);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->doc.pages.size(), 1u);
    const testing::WrittenPdf pagePdf(page->doc, "hvgraph_page", testing::Keep::File);
    ASSERT_TRUE(pagePdf.written()) << pagePdf.error();
    EXPECT_EQ(pagePdf.layoutFaults(), std::vector<std::string>{});
    const std::string text = pagePdf.text();
    for (const char* word : {"水位-容量グラフ 1段目1(pond1_1.dat)", "容量 V(×1000 m 3 )", "面積 F(×1000 m 2 )",
                             "水位H(m) 湛水面積F(m 2 ) 湛水容量V(m 3 )", "10.000 10,000.00 0.00"})
        EXPECT_NE(text.find(word), std::string::npos) << word << "\n" << text;

    // the compact view of the result frame (landscape) and a trial of the volume search (portrait)
    const auto compact = RenderMainView(m, 2, report::ReportPages(), metrics, progress);
    ASSERT_TRUE(compact);
    const testing::WrittenPdf compactPdf(compact->doc, "hvgraph_compact", testing::Keep::File);
    ASSERT_TRUE(compactPdf.written()) << compactPdf.error();
    EXPECT_EQ(compactPdf.layoutFaults(), std::vector<std::string>{});
    m.AutoCalcMode(1, 1) = kAutoCalcMinVolume;
    m.GraphAxisExtendPct = 400;
    const testing::WrittenPdf trialPdf(RenderVolumeTrial(m, 1, report::ReportPages(), metrics), "hvgraph_trial",
                                       testing::Keep::File);
    ASSERT_TRUE(trialPdf.written()) << trialPdf.error();
    EXPECT_EQ(trialPdf.layoutFaults(), std::vector<std::string>{});
    for (const testing::WrittenPdf* pdf : {&compactPdf, &trialPdf}) {
        const std::string t = pdf->text();
        EXPECT_NE(t.find("容量 V(×1000 m"), std::string::npos) << t;
        EXPECT_EQ(t.find("グラフ"), std::string::npos) << "no title in the compact view";
    }
}

}  // namespace
}  // namespace kelvo::gui
