// The outlet facility table, the manual's C1 table and the river-level outlet formulas with the
// sluice gate's tables drawn with the report fonts' metrics, written as a PDF and checked with the
// report check: every word inside the printable area, no two words overlapping; a pond of ten
// facilities in five cases (continued over pages) in both layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "gui/print/qtmetrics.h"
#include "report/canvas/pagecanvas.h"
#include "report/pages/outlet/orificec1table.h"
#include "report/pages/outlet/outlettable.h"
#include "report/pages/outlet/rivergatepage.h"
#include "report/print/pageprinter.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"

namespace kelvo::gui {
namespace {

// One pond of ten facilities of every kind the layout lists and a spillway, in five cases.
void FillPond(Model& m, int layout)
{
    // The counts go in before ModelAlloc, and everything indexed by stage, pond, facility or case
    // is written after it. Keep that order when adding a field.
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    m.PondsPerStage(1) = 1;
    m.CurStage = 1;
    m.CurPond = 1;
    m.PondKind(1, 1) = kPondKindSingle;
    m.PondFileName(1, 1) = "Pond11";
    m.OutletFacilityCount(1, 1) = 10;
    m.SectionCaseCount(1, 1) = 5;
    m.HydroFileCase(1, 1) = 1;
    m.AreaTotal(1, 1) = 2.5;
    m.GuidelineInfiltration = static_cast<int16_t>(layout);
    m.OrificeCaseMode = kPrintEveryCase;
    m.PrintCaseCount = 5;
    m.NoOrificeCase = 1;
    m.CircularOrificeCalc = kCircularAsSquare;
    m.AutoHydroCalc = kHydroCalculated;
    const int compactKinds[10] = {1, 2, 1, 3, 4, 5, 1, 1, 2, 1};
    const int blockKinds[10] = {1, 2, 5, 9, 10, 11, 12, 3, 4, 7};
    for (int c = 1; c <= 5; ++c) {
        m.CaseSelect(1, 1, c) = 1;
        for (int i = 1; i <= 11; ++i) {
            // Facilities count from 1 and the arrays from 0, so facility 3 takes compactKinds[2] =
            // 1 or blockKinds[2] = 5. Row 11 is the spillway, one past OutletFacilityCount;
            // testing for it first keeps index 10, outside both arrays, from being read.
            const int kind = i == 11 ? kOutletRectWeir : (layout == kGuidelineSimpleSheet ? compactKinds : blockKinds)[i - 1];
            m.OutletRepShape(1, 1, i, c) = static_cast<int16_t>(kind);
            m.OutletRtShape(1, 1, i, c) = static_cast<int16_t>(kind);
            m.OutletNamePrint(1, 1, i, c) = "放流口" + std::to_string(i);
            m.OutletPrintLevel(1, 1, i, c) = 10.0 + 0.25 * i;
            m.OutletRtLevel(1, 1, i, c) = 10.017 + 0.25 * i;
            m.OutletEntryLevel(1, 1, i) = 10.0 + 0.25 * i;
            // 0.26587 is the side of the square with the same area as a circle of diameter 0.3,
            // that is 0.3 * sqrt(pi) / 2. It goes with kCircularAsSquare above, so change it
            // together with OutletRepDiameter.
            m.OutletRepBL(1, 1, i, c) = kind == kOutletCircOrifice ? 0.26587f : 0.3f;
            m.OutletRepDL(1, 1, i, c) = kind == kOutletCircOrifice ? 0.26587f : 0.25f;
            m.OutletRepDiameter(1, 1, i, c) = 0.3f;
            // Facility 3 is tested before the kind, so it gets 9 in both layouts, the same value
            // OutletC1 receives for it below.
            m.OutletRepC1(1, 1, i, c) = i == 3 ? 9.0f : (kind == kOutletConstInfil ? 0.0005f : 0.6f);
            m.OutletRepC2(1, 1, i, c) = kind == kOutletConstInfil ? 0.00002f : 1.6f;
            m.OutletRepM2(1, 1, i, c) = 0.4f;
            m.OutletRepLenN(1, 1, i, c) = 12;
            m.OutletRepCw(1, 1, i, c) = 0.9f;
            m.OutletRepCm(1, 1, i, c) = 0.9f;
            m.OutletRtInfilPos(1, 1, i, c) = 1;
            m.OutletRtOrificeLen(1, 1, i, c) = 12.5;
            m.OutletRtEntryLoss(1, 1, i, c) = 0.5f;
            m.OutletRtRoughness(1, 1, i, c) = 0.015f;
        }
        m.OutletC1(1, 1, 3, c) = 9;
    }
}

report::PageDocument Pages(bool landscape, const report::TextMetrics& metrics)
{
    testing::ReportDocument doc(metrics, landscape);
    Model& m = doc.m;
    report::PagePrinter& pp = doc.pp;
    m.PrintJobKind = kPrintJobMainReport;

    // FillPond is rerun whenever the layout changes, since both the facility kinds and
    // GuidelineInfiltration follow from its argument.
    FillPond(m, kGuidelineSimpleSheet);
    m.PrintLineNo = 3;
    report::PrintOutletTable(pp, {});
    report::PrintOrificeC1Table(pp);
    pp.breakPage(0);
    // The one assignment between two printings of the same filled pond, so the table is drawn
    // under both settings without a refill.
    m.OrificeRaiseRule = 1;
    report::PrintOutletTable(pp, {});
    pp.breakPage(0);

    FillPond(m, kGuidelineSheet);
    m.PrintLineNo = 3;
    report::PrintOutletTable(pp, {});
    pp.breakPage(0);

    FillPond(m, kGuidelineSimpleSheet);
    m.RiverHeadFormula = kRiverHeadSluiceGate;
    m.PrintLineNo = 0;
    report::PrintRiverGatePage(pp, 0);
    pp.breakPage(0);
    m.RiverHeadFormula = kRiverHeadSubmergedOrifice;
    // Has to come after FillPond, which would put kCircularAsSquare back. The pond is not refilled
    // for this sheet, so the 0.26587 sides stay in the model.
    m.CircularOrificeCalc = kCircularAsCircle;
    report::PrintRiverGatePage(pp, 1);
    pp.prnPageNo(1);
    return doc.finish();
}

TEST(OutletFacilityPdf, EveryWordInsideThePrintableAreaAndNoneOverlapping)
{
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    const QtTextMetrics metrics;
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        const testing::WrittenPdf pdf(Pages(landscape, metrics), landscape ? "outletfacility_landscape" : "outletfacility");
        ASSERT_TRUE(pdf.written()) << pdf.error();
        // Four breakPage calls separate five parts, so six pages require at least one part to run
        // on. Without this floor a document cut short could still pass the layout check.
        EXPECT_GE(pdf.info().pages, 6);
        // Comparing with an empty list, not testing for emptiness, makes a failure print the
        // faults themselves.
        EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace kelvo::gui
