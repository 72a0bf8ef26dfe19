// The whole main design report of a pond whose outlets are a cylindrical infiltration basin, a large
// storage-infiltration facility and an infiltration pond beside its orifice, calculated as 計算開始
// calculates it and drawn as the main window's whole-report view draws it, on portrait and on
// landscape paper, written to PDF: the approved text, every word inside the printable area, no two
// words overlapping, each facility's page with its own values, and page numbers 1..n in order.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/results/mainprint.h"
#include "core/files/readprep.h"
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

constexpr int kSpillway = 11;  // the spillway's element among the entered outlets
constexpr double kBottom = 10.0;  // m, the fixture pond's bottom (network_fixture)

// The pond (1, 1) of a calculated one-pond project with, beside its orifice (facility 1), a
// cylindrical basin, a large facility and an infiltration pond (fixture::MakeInfiltrationFacilitiesPond).
void InfiltrationFacilitiesPond(Model& m) { fixture::MakeInfiltrationFacilitiesPond(m, 1, 1); }

// The lines of page `page` (1-based) of the normalised text.
std::vector<std::string> PageLines(const std::string& text, int page)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("[page ", 0) == 0) {
            inside = line == "[page " + std::to_string(page) + "]";
            continue;
        }
        if (inside) lines.push_back(line);
    }
    return lines;
}

TEST(InfilMainReportPdf, APondWithACylinderALargeFacilityAndAnInfiltrationPond)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "poppler-utils missing";
    const QtTextMetrics metrics;
    for (const bool landscape : {false, true}) {
        const std::string name = std::string("mainreport_infiltration_facilities_") + (landscape ? "landscape" : "portrait");
        SCOPED_TRACE(name);
        fixture::TempFolder folder;
        Model m;
        fixture::SetNetworkSettings(m, 5.0f, kRoutingDirect);
        fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
        fixture::FillDesignPond(m, 1, 1, {});
        InfiltrationFacilitiesPond(m);
        ASSERT_EQ(fixture::CalculateForWholeReport(m, folder / "data", "2026/12/18"), std::vector<std::string>{});
        m.PaperOrientation = landscape ? kPaperLandscape : kPaperPortrait;
        NullProgress progress;
        const auto drawn = RenderMainView(m, 1, report::ReportPages(), metrics, progress);
        ASSERT_TRUE(drawn);
        const std::optional<std::string> text = testing::ExpectPrintedAsApproved(drawn->doc, name);
        ASSERT_TRUE(text.has_value());
        // each facility's page, with its own dimensions
        for (const char* heading : {"No1-2段目 浸透円筒ます", "No1-3段目 大型貯留浸透施設", "No1-4段目 浸透池"})
            EXPECT_NE(text->find(heading), std::string::npos) << heading;
        EXPECT_NE(text->find("R=1.000(m)"), std::string::npos);
        EXPECT_NE(text->find("W=7.500(m)"), std::string::npos);
        // every page ends with its number, 1..n in order
        const int pages = static_cast<int>(drawn->doc.pages.size());
        ASSERT_GT(pages, 1);
        for (int page = 1; page <= pages; ++page) {
            const std::vector<std::string> lines = PageLines(*text, page);
            ASSERT_FALSE(lines.empty()) << page;
            EXPECT_EQ(lines.back(), std::to_string(page)) << "the number of page " << page;
        }
    }
}

}  // namespace
}  // namespace kelvo::gui
