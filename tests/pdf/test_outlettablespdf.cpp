// The two-tank routing table and the per-outlet outflow tables drawn with the report fonts' metrics,
// written as a PDF and checked with the report check: every word inside the printable area, no two
// words overlapping; a table of ten facilities and every optional column (printed in parts) too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/model.h"
#include "gui/print/qtmetrics.h"
#include "report/canvas/pagecanvas.h"
#include "report/pages/main/outletflowtable.h"
#include "report/pages/main/twotanktable.h"
#include "report/print/pageprinter.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"
#include "tests/report/pages/main/routingfixture.h"
#include "tests/report/pages/main/twotankfixture.h"

namespace kelvo::gui {
namespace {

// The pages on paper of the orientation: the per-outlet table of a small pond and of a pond of ten
// facilities with the peak-cut flow and the infiltration split, then a two-tank pond's routing
// table and its per-outlet table, and that of a two-tank pond with ten inflow-tank facilities.
report::PageDocument Pages(bool landscape, const report::TextMetrics& metrics)
{
    testing::ReportDocument doc(metrics, landscape);
    Model& m = doc.m;
    report::PagePrinter& pp = doc.pp;
    m.PrintJobKind = kPrintJobMainReport;

    testing::FillRoutingFixture(m, {.steps = 60});
    m.FlowFormat = "###0.0000";
    m.HydroFileFacilityOut.growLast(4);
    m.HydroFileFacilityOut(1, 1, 1) = kYesCode;
    report::PrintOutletFlowTable(pp);

    testing::FillRoutingFixture(m, {.steps = 60, .facilities = 10});
    m.FlowFormat = "###0.0000";
    m.OutletMix(1, 1) = 2;
    m.PeakCutMethod(1, 1) = 1;
    m.PeakCutStd = 1;
    m.AllowableQc(1, 1) = 0.47f;
    m.OrificeRaiseRule = 1;
    for (int k = 1; k <= 10; ++k) m.OutletNameSorted(1, 1, k, 1) = k % 3 == 0 ? "放流ｹﾞｰﾄ" + std::to_string(k) : "";
    report::PrintOutletFlowTable(pp);

    testing::FillTwoTankFixture(m, {.steps = 60, .tankPeak = 25, .pondPeak = 40});
    m.FlowFormat = "###0.0000";
    m.LevelFormat = "###0.000000";
    m.LevelDecimals = 6;
    report::PrintRoutingTableTwoTank(pp);
    report::PrintOutletFlowTableTwoTank(pp);

    testing::FillTwoTankFixture(m, {.steps = 60, .tankPeak = 25, .pondPeak = 40, .tankOutlets = 10});
    m.StageCount = 2;  // the stage line under the title
    m.LastPrintItem = 7;
    report::PrintOutletFlowTableTwoTank(pp);
    return doc.finish();
}

TEST(OutletTablesPdf, EveryWordInsideThePrintableAreaAndNoneOverlapping)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    const QtTextMetrics metrics;
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        const testing::WrittenPdf pdf(Pages(landscape, metrics), landscape ? "outlettables_landscape" : "outlettables");
        ASSERT_TRUE(pdf.written()) << pdf.error();
        EXPECT_GE(pdf.info().pages, 6);
        EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace kelvo::gui
