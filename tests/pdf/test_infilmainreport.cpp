// The whole main design report of a pond whose outlets are a cylindrical infiltration basin, a large
// storage-infiltration facility and an infiltration pond beside its orifice, calculated as 計算開始
// calculates it and drawn as the main window's whole-report view draws it, on portrait and on
// landscape paper, written to PDF: the approved text, every word inside the printable area, no two
// words overlapping, each facility's page with its own values, and page numbers 1..n in order.
#include <gtest/gtest.h>

#include <optional>
#include <variant>
#include <sstream>
#include <string>
#include <vector>

#include "app/results/mainprint.h"
#include "core/files/readprep.h"
#include "core/vb/vbformat.h"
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

// A pond of two cases whose trenches differ (10 m and 50 m of a 1 m square trench, 40 % voids,
// so 4 and 20 m3 of voids below the floor): every page of a case reads that case's own level
// table. The conditions page, printed once with case 1, prints case 1's trench and case 1's
// refined table, which the level-outflow-storage page of case 1 reads too; the routing prepares
// case 2 last, so a page that took the table the routing left behind printed case 2's voids.
TEST(InfilMainReport, EachCasePrintsItsOwnLevelTable)
{
    const QtTextMetrics metrics;
    fixture::TempFolder folder;
    Model m;
    fixture::SetNetworkSettings(m, 5.0f, kRoutingTable);
    fixture::SizeNetwork(m, {1}, folder.root(), 10.0f);
    fixture::FillDesignPond(m, 1, 1, {.orifices = {0.4f, 0.4f}});
    constexpr int kTrench = 2;
    const float lengths[] = {10.0f, 50.0f};  // m, case 1 and case 2
    m.OutletFacilityCount(1, 1) = kTrench;
    m.OutletSill(1, 1, kTrench) = kBottom;
    for (int c = 1; c <= 2; ++c) {
        m.OutletShape(1, 1, kTrench, c) = kOutletTrench;
        m.OutletBL(1, 1, kTrench, c) = 1.0f;  // m wide
        m.OutletDL(1, 1, kTrench, c) = 1.0f;  // m high
        m.OutletC1(1, 1, kTrench, c) = 0.0001f;  // m3/s a metre
        m.OutletC2(1, 1, kTrench, c) = 0;
        m.OutletLenN(1, 1, kTrench, c) = lengths[c - 1];
        m.OutletM2(1, 1, kTrench, c) = 0.4f;
        m.OutletName(1, 1, kTrench, c) = "浸透ﾄﾚﾝﾁ";
    }
    OutletRoutingCopy(m, 1, 1);
    ASSERT_EQ(fixture::CalculateForWholeReport(m, folder / "data", "2026/12/18"), std::vector<std::string>{});
    NullProgress progress;
    const auto drawn = RenderMainView(m, 1, report::ReportPages(), metrics, progress);
    ASSERT_TRUE(drawn);
    std::string text;
    for (const auto& page : drawn->doc.pages)
        for (const auto& op : page)
            if (const auto* t = std::get_if<report::TextOp>(&op)) text += t->text + "\n";
    // the pond holds 10,000 m2 from 10 to 13 m; a case's voids, 1 x 1 x L x 0.4, lie below the floor
    auto topVolume = [](float length) { return 30000.0 + 0.4 * length; };
    const std::string case1Top = VbFormat(topVolume(lengths[0]), "#,##0.00");  // 30,004.00
    const std::string case2Top = VbFormat(topVolume(lengths[1]), "#,##0.00");  // 30,020.00
    const std::size_t from = text.find("○計算データ");
    const std::size_t to = text.find("2. 計算結果", from);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const std::string conditions = text.substr(from, to - from);
    EXPECT_NE(conditions.find("1.000×10.000×1.000×0.400=4.000"), std::string::npos) << conditions;
    EXPECT_NE(conditions.find(case1Top), std::string::npos) << conditions;
    EXPECT_EQ(conditions.find(case2Top), std::string::npos) << conditions;
    // case 2's table is printed once, on its own level-outflow-storage page
    std::size_t count = 0;
    for (std::size_t at = text.find(case2Top); at != std::string::npos; at = text.find(case2Top, at + 1)) ++count;
    EXPECT_EQ(count, 1u);
    if (!testing::PdfToolsAvailable()) return;
    const testing::WrittenPdf pdf(drawn->doc, "each_case_level_table", testing::Keep::FileAndPictures);
    ASSERT_TRUE(pdf.written()) << pdf.error();
    EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kelvo::gui
