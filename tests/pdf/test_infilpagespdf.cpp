// The infiltration facilities' pages drawn with the report fonts' metrics and written as PDF files:
// the outlet pages of a pond with trenches and rectangular basins in the main report on portrait
// and landscape paper, and the detailed outlet sheet's page of the trench and the basin at zoom 1
// and 2, and the sheet's printed page; every word inside the printable area, no two words
// overlapping, the printed page's text approved.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "core/model/model.h"
#include "gui/print/qtmetrics.h"
#include "input/detailedoutlet/sheetpage.h"
#include "report/canvas/pagecanvas.h"
#include "report/pages/outlet/outletpages.h"
#include "report/pages/reportpages.h"
#include "report/print/pageprinter.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"
#include "tests/report/pages/infiltration/infilfixture.h"

namespace kelvo::gui {
namespace {

// A trench on the bottom, an oblong basin, a square basin on its sides, the trench again (its Qd
// from the first) and an oblong basin without the additional head.
std::vector<testing::InfilFacility> Facilities()
{
    return {
        {.kind = kOutletTrench, .d = 1.0f, .w = 0.5f, .lenN = 30, .position = 2},
        {.kind = kOutletRectBasin, .d = 1.0f, .w = 1.0f, .lenN = 4, .c1 = 2.0f, .position = 2},
        {.kind = kOutletRectBasin, .d = 1.0f, .w = 0.8f, .lenN = 2, .c1 = 0.8f, .position = 3},
        {.kind = kOutletTrench, .d = 1.0f, .w = 0.5f, .lenN = 30, .position = 1},
        {.kind = kOutletRectBasin, .d = 1.0f, .w = 1.0f, .lenN = 4, .c1 = 2.0f, .position = 1, .addHead = 2},
    };
}

TEST(InfilPagesPdf, TheOutletPagesOfAPondWithTrenchesAndBasins)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    const QtTextMetrics metrics;
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        Model m;
        testing::InfilPond(m, Facilities());
        testing::ReportDocument doc(m, metrics, landscape);
        m.PrintJobKind = kPrintJobMainReport;
        m.PrintLineNo = 2;
        report::ReportPages().PrintOutletPages(doc.pp, report::kOutletPagesPond);
        doc.pp.prnPageNo(1);
        const auto text = testing::ExpectPrintedAsApproved(
            doc.finish(), landscape ? "infilpages_outlet_landscape" : "infilpages_outlet_portrait");
        ASSERT_TRUE(text.has_value());
        EXPECT_NE(text->find("No1-2段目 浸透矩形ます(敷高=施設上面になるように自動セット)"), std::string::npos);
        EXPECT_NE(text->find("No1-4段目 浸透トレンチ(敷高=施設上面になるように自動セット)"), std::string::npos);
    }
}

TEST(InfilPagesPdf, TheDetailedSheetsSketchOfTheTrenchAndTheBasin)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    const QtTextMetrics metrics;
    for (const int kind : {kOutletTrench, kOutletRectBasin})
        for (const int zoom : {1, 2}) {
            const std::string name = std::string("infilpages_sheet_") + (kind == kOutletTrench ? "trench" : "basin") +
                                     "_zoom" + std::to_string(zoom);
            SCOPED_TRACE(name);
            Model m;
            testing::InfilPond(m, Facilities());
            report::RecordingCanvas canvas(metrics);
            PrintSheetPage(m, canvas, kind, static_cast<float>(zoom));
            const testing::WrittenPdf pdf(canvas.document(), name);
            ASSERT_TRUE(pdf.written()) << pdf.error();
            EXPECT_EQ(pdf.info().pages, 1);
            // The sketch is a screen picture drawn from the paper's corner (its heading 3 mm from the
            // top), so only the paper's edge bounds it (zoom 3: test_infilsheetlayout.cpp).
            EXPECT_EQ(pdf.layoutFaults({.left = 0.5, .top = 0.5, .right = 5, .bottom = 5}), std::vector<std::string>{});
        }
}

// The sheet's printed page (頁コピー) of the trench and the basin: inside the page's margins, its
// formula lines at 7.875 pt or more and their raised units at 5.25 pt or more, the same page
// whatever zoom the screen's sketch was at.
TEST(InfilPagesPdf, TheSheetsPrintedPageOfTheTrenchAndTheBasinKeepsInsideTheMargins)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    const QtTextMetrics metrics;
    for (const int kind : {kOutletTrench, kOutletRectBasin}) {
        const std::string name = std::string("infilpages_sheet_") + (kind == kOutletTrench ? "trench" : "basin");
        SCOPED_TRACE(name);
        Model m;
        testing::InfilPond(m, Facilities());
        report::RecordingCanvas canvas(metrics);
        PrintSheetPaperPage(m, canvas, kind);
        EXPECT_GE(SheetPaperScale(m, kind, metrics), 1.75f);
        double least = 100;
        for (const auto& op : canvas.document().pages.front())
            if (const auto* t = std::get_if<report::TextOp>(&op); t && !t->text.empty()) least = std::min(least, t->font.pt);
        EXPECT_GE(least, 5.25 - 0.01);
        for (const float zoom : {2.0f, 3.0f}) {
            report::RecordingCanvas screenZoom(metrics);
            PrintSheetPage(m, screenZoom, kind, zoom);  // the screen's sketch at its zoom first
            report::RecordingCanvas again(metrics);
            PrintSheetPaperPage(m, again, kind);
            EXPECT_EQ(again.dump(1), canvas.dump(1)) << "zoom " << zoom;
        }
        const testing::WrittenPdf pdf(canvas.document(), name);
        ASSERT_TRUE(pdf.written()) << pdf.error();
        EXPECT_EQ(pdf.info().pages, 1);
        EXPECT_EQ(pdf.layoutFaults({.left = 25, .top = 35, .right = 20, .bottom = 20}), std::vector<std::string>{});
        EXPECT_EQ(pdf.compareWithApproved(), "");
    }
}

}  // namespace
}  // namespace kelvo::gui
