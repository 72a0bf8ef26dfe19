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

// One infiltration facility of the pond: kind, D, W or R, L or S1, N or S2, position.
struct Facility {
    int16_t kind;
    float dl, bl, c1, lenN;
    int32_t position;
    const char* name;
};

// The pond (1, 1) of a calculated one-pond project with, beside its orifice (facility 1), a
// cylindrical basin (R 1.0, D 1.5, ten of them, sides and bottom), a large facility (W 7.5, L 120,
// D 3, sides and bottom) and an infiltration pond (S1 500, S2 600, D 1), all on the pond's bottom,
// under the infiltration guideline, and a rectangular weir as the spillway.
void InfiltrationFacilitiesPond(Model& m)
{
    constexpr int st = 1, p = 1;
    const Facility facilities[] = {
        {kOutletCylBasin, 1.5f, 1.0f, 0, 10, kInfilPosAllAndBottom, "浸透円筒ます"},
        {kOutletLargeInfil, 3.0f, 7.5f, 120, 0, kInfilPosAllAndBottom, "大型貯留浸透施設"},
        {kOutletInfilPond, 1.0f, 0, 500, 600, kInfilPosBottom, "浸透池"},
    };
    m.GuidelineInfiltration = 2;
    m.OutletFacilityCount(st, p) = 4;
    for (int c = 1; c <= m.SectionCaseCount(st, p); ++c) {
        for (int k = 2; k <= 4; ++k) {
            const Facility& f = facilities[k - 2];
            m.OutletSill(st, p, k) = kBottom;
            m.OutletShape(st, p, k, c) = f.kind;
            m.OutletDL(st, p, k, c) = f.dl;
            m.OutletBL(st, p, k, c) = f.bl;
            m.OutletC1(st, p, k, c) = f.c1;
            m.OutletLenN(st, p, k, c) = f.lenN;
            m.OutletC2(st, p, k, c) = 0.05f;  // ko (m/hr)
            m.OutletM2(st, p, k, c) = 40;     // porosity (%)
            m.OutletInfilPos(st, p, k, c) = f.position;
            m.OutletName(st, p, k, c) = f.name;
        }
        m.OutletShape(st, p, kSpillway, c) = kOutletRectWeir;
        m.OutletDL(st, p, kSpillway, c) = 0.5f;
        for (int k : {1, 2, 3, 4, kSpillway}) {
            m.OutletCw(st, p, k, c) = 0.9f;
            m.OutletCm(st, p, k, c) = 1.0f;
            m.OutletAddHead(st, p, k, c) = kAddHeadConsidered;
        }
    }
    // as the project reader derives them
    OutletRoutingCopy(m, st, p);
    LevelExtraRows(m, st, p, kReadModeFull);
}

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
