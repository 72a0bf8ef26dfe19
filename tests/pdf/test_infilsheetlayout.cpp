// The sketches of the infiltration facilities as the screens show and copy their page ("頁コピー"),
// drawn with the report fonts' metrics and written as PDF files: the detailed outlet sheet's
// rectangular basin at zoom 1, 2 and 3 and the unit design screen's basin bottom page at its zooms.
// The page is a screen picture drawn from the paper's corner, so the paper's edge bounds it: every
// word on the A4 paper, none overlapping another (a raised unit neither), the page's last line there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/model.h"
#include "gui/print/qtmetrics.h"
#include "input/detailedoutlet/sheetpage.h"
#include "report/canvas/pagecanvas.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"
#include "tests/report/pages/infiltration/infilfixture.h"
#include "tools/unitinfil/tanisketch.h"

namespace kelvo::gui {
namespace {

// The paper's edge, and the foot the screens' pages keep free as the trench's sketch does (mm).
constexpr testing::PrintableArea kSketchPaper{.left = 0.5, .top = 0.5, .right = 5, .bottom = 5};
constexpr int kBottomCombination = 10;  // the rectangular basin's bottom infiltration

TEST(InfilSheetLayout, TheBasinsSheetSketchStaysOnThePaperAtEveryZoom)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    const QtTextMetrics metrics;
    for (const int zoom : {1, 2, 3}) {
        const std::string name = "infilsheet_basin_zoom" + std::to_string(zoom);
        SCOPED_TRACE(name);
        Model m;
        testing::InfilPond(m, {{.kind = kOutletRectBasin, .d = 1.0f, .w = 1.0f, .lenN = 4, .c1 = 2.0f}});
        report::RecordingCanvas canvas(metrics);
        PrintSheetPage(m, canvas, kOutletRectBasin, static_cast<float>(zoom));
        const testing::WrittenPdf pdf(canvas.document(), name);
        ASSERT_TRUE(pdf.written()) << pdf.error();
        EXPECT_EQ(pdf.info().pages, 1);
        EXPECT_EQ(pdf.layoutFaults(kSketchPaper), std::vector<std::string>{});
        // the whole sketch is on the page: the heading, the range texts and the last formula line
        const std::string text = pdf.text();
        for (const char* part : {"浸透矩形ますの入力項目", "正方形ます(W≦80m),矩形ます(W≦4m)", "側面·底面、底面、側面の浸透箇所別",
                                 "の式にH=Dとα,βの値を代入して求める"})
            EXPECT_NE(text.find(part), std::string::npos) << part;
    }
}

TEST(InfilSheetLayout, TheUnitScreensBasinBottomSketchKeepsItsHeadingsApart)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    const QtTextMetrics metrics;
    for (const int zoom : {1, 2}) {
        const std::string name = "infilsheet_squarebottom_zoom" + std::to_string(zoom);
        SCOPED_TRACE(name);
        Model m;
        testing::InfilPond(m, {});
        testing::TaniTables(m);
        report::RecordingCanvas canvas(metrics);
        DrawTaniSketch(m, canvas, kBottomCombination, static_cast<float>(zoom));
        const testing::WrittenPdf pdf(canvas.document(), name);
        ASSERT_TRUE(pdf.written()) << pdf.error();
        EXPECT_EQ(pdf.info().pages, 1);
        EXPECT_EQ(pdf.layoutFaults(kSketchPaper), std::vector<std::string>{});
        const std::string text = pdf.text();
        for (const char* part : {"正方形ます(底面浸透の場合)", "矩形ます(底面浸透の場合)"})
            EXPECT_NE(text.find(part), std::string::npos) << part;
    }
}

}  // namespace
}  // namespace kelvo::gui
