// The pond's level-area-volume section, its peak results and its level-outflow-storage table
// drawn with the report fonts' metrics, written as a PDF and checked with the report check: every
// word inside the printable area, no two words overlapping.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "gui/print/qtmetrics.h"
#include "report/canvas/pagecanvas.h"
#include "report/pages/main/hqvtable.h"
#include "report/pages/main/peakresults.h"
#include "report/pages/main/pondhvdata.h"
#include "report/print/pageprinter.h"
#include "report/print/printdispatch.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/pdf/pdfdocument.h"

namespace kelvo::gui {
namespace {

// A three-stage network (two ponds, one, one), every pond with two section cases, a trench in the
// first stage's second pond; the current pond is the final one. Level tables of 30 rows refined at
// half the step, a level-discharge table of 120 rows at 0.01 m with three facilities.
void Network(Model& m)
{
    // MaxPondsPerStage is the largest entry of ponds[] below. Both counts must be in place before
    // ModelAlloc, and the tables indexed by stage and pond are filled after it; a wider or longer
    // network has to raise them here first.
    m.StageCount = 3;
    m.MaxPondsPerStage = 2;
    ModelAlloc(m);
    m.PrintJobKind = kPrintJobMainReport;
    m.AutoHydroCalc = kYesCode;
    m.OrificeCaseMode = kPrintEveryCase;
    m.GuidelineInfiltration = kGuidelineSheet;
    m.FlowFormat = "###0.000";
    m.LevelFormat = "##0.000";
    m.HeadingNumber = 3;
    m.HqvPrintPitch = kHqvPrintThinned;
    m.CircularOrificeCalc = kCircularAsSquare;
    for (int i = 1; i <= kPrintItems; ++i) m.PrintItemFlags(i) = kYesCode;
    const int ponds[] = {2, 1, 1};
    for (int st = 1; st <= 3; ++st) {
        m.PondsPerStage(st) = static_cast<int16_t>(ponds[st - 1]);
        for (int p = 1; p <= ponds[st - 1]; ++p) {
            // The digits are stage and pond, so the second pond of stage 1 becomes 調節池12.kel and
            // each pond can be recognised by its name.
            m.PondFileName(st, p) = "調節池" + std::to_string(st) + std::to_string(p) + ".kel";
            m.PondType(st, p) = kPondTypeRegulatingStorage;
            m.PondKind(st, p) = kPondKindSingle;
            m.HvInputMode(st, p) = kHvLevelArea;
            m.SectionCaseCount(st, p) = 2;
            m.HydroFileCase(st, p) = 1;
            m.NoOutletPond(st, p) = 2;
            m.AllowableQc(st, p) = 0.85f;
            m.PeakInflow(st, p) = 12.345;
            m.OutletFacilityCount(st, p) = 3;
            // Index 4 is one past the three facilities: the row that gets the rectangular weir
            // shape in the final pond further down.
            m.OutletEntryLevel(st, p, 4) = 12.5;
            m.SedimentLevel(st, p) = 9.0;
            m.OutletLevelsEqual(st, p) = 2;
            m.SedimentRecalc(st, p) = kNoCode;
            m.SedimentRecalcAt(st, p) = kSedimentAtPitch;
            m.HvRecalcPitch(st, p) = 0.1f;
            // The last dimension must be large enough before the case loop writes to it. This runs
            // again for each pond on the same tables, so the fixture depends on growLast keeping
            // what earlier ponds stored.
            for (auto* t : {&m.CaseQoMax, &m.CaseQsMax, &m.CaseHMax, &m.CaseFMax, &m.CaseVMax}) t->growLast(5);
            for (int c = 1; c <= 2; ++c) {
                m.CaseSelect(st, p, c) = kCaseListed;
                m.CaseQoMax(st, p, c) = 0.8 + 0.01 * c;
                m.CaseHMax(st, p, c) = 12.0 + 0.1 * c;
                m.CaseFMax(st, p, c) = 15000.0 + c;
                m.CaseVMax(st, p, c) = 40000.0 + 100.0 * c;
                m.CaseEmptyTime(st, p, c) = 1300.0f;
                // Case 2 carries the marks and case 1 blanks, so marked and unmarked cases both
                // occur in the data. The blank is four spaces, as wide as "Over".
                m.SectionQOverMark(st, p, c) = c == 2 ? "Over" : "    ";
                m.SectionHOverMark(st, p, c) = "    ";
                m.SectionCutoffMark(st, p, c) = c == 2 ? "*" : "";
            }
            const int rows = 30;
            m.HvEntRowCount(st, p) = static_cast<int16_t>(rows);
            m.HvUsedRowCountBase(st, p) = static_cast<int16_t>(rows);
            m.HvUsedRowCountSaved(st, p) = static_cast<int16_t>(rows);
            for (auto* t : {&m.HvUsedH, &m.HvUsedA, &m.HvUsedV, &m.HvEntH, &m.HvEntA, &m.HvEntV}) t->growLast(rows);
            for (int i = 1; i <= rows; ++i) {
                // Entered and used tables get identical rows, from level 10.0 to 15.8 at row 30.
                // Volume grows by a flat 2000 per row, not integrated from the area, so changing
                // the area formula leaves it as it is.
                m.HvUsedH(st, p, i) = m.HvEntH(st, p, i) = 10.0 + 0.2 * (i - 1);
                m.HvUsedA(st, p, i) = m.HvEntA(st, p, i) = 10000.0 + 100.0 * (i - 1);
                m.HvUsedV(st, p, i) = m.HvEntV(st, p, i) = 2000.0 * (i - 1);
            }
            // Halving the step adds one row in each of the 29 gaps: 2 * 30 - 1 = 59. Refined row
            // 2i - 1 repeats base row i, so row 59 is again level 15.8, area 12900 and volume
            // 58000. The increments below are half the base ones and must stay so for the two
            // tables to agree.
            const int refined = 2 * rows - 1;
            m.LevelTableRowCount(st, p) = static_cast<int16_t>(refined);
            for (auto* t : {&m.HvPitchH, &m.HvPitchA, &m.HvPitchV}) t->growLast(refined);
            for (int r = 1; r <= refined; ++r) {
                m.HvPitchH(st, p, r) = 10.0 + 0.1 * (r - 1);
                m.HvPitchA(st, p, r) = 10000.0 + 50.0 * (r - 1);
                m.HvPitchV(st, p, r) = 1000.0 * (r - 1);
            }
        }
    }
    m.SectionHasTrench(1, 2, 1) = 1;
    m.CaseVoidVolume(1, 2, 1) = 8.0f;
    // Current and printed pond are set to the same one, stage 3 pond 1, and only after the loops
    // have filled it. The current case (1) and the adopted case (2) differ on purpose of coverage:
    // pages reading one or the other see different figures.
    m.CurStage = 3;
    m.CurPond = 1;
    m.CurSectionCase = 1;
    m.AdoptedCase = 2;
    m.PrintStage = 3;
    m.PrintPond = 1;
    m.LastPrintItem = 10;
    m.PrintEveryStage = 3;
    // Equals the refined row count worked out in the loop, 2 * 30 - 1. That variable is out of
    // scope here, so a change to the 30 rows must be repeated by hand.
    m.HvTopRow = 59;
    // the final pond: a trench in case 1 and a level-discharge table
    const int st = 3, p = 1, rows = 120;
    m.SectionHasTrench(st, p, 1) = 1;
    m.OutletRepShape(st, p, 3, 1) = kOutletTrench;
    m.OutletRepBL(st, p, 3, 1) = 2;
    m.OutletRepLenN(st, p, 3, 1) = 10;
    m.OutletRepDL(st, p, 3, 1) = 1;
    m.OutletRepM2(st, p, 3, 1) = 40;
    m.OutletPrintLevel(st, p, 3, 1) = 10.5;
    m.HqRowCount(st, p) = static_cast<int16_t>(rows);
    m.DischargePitch(st, p) = 0.01f;
    // Runs to 4 for three facilities plus the weir row: rectangular orifices at 1 and 3, a
    // circular one at 2. Their levels, 10.1 to 10.4, all lie inside the level-discharge table,
    // which spans 10.00 to 11.19.
    for (int i = 1; i <= 4; ++i) {
        m.OutletRtShape(st, p, i, 1) = i == 4 ? kOutletRectWeir : (i == 2 ? kOutletCircOrifice : kOutletRectOrifice);
        m.OutletRtLevel(st, p, i, 1) = 10.0 + 0.1 * i;
        m.OutletRtBL(st, p, i, 1) = 0.3f;
        m.OutletRtDL(st, p, i, 1) = 0.2f;
        m.OutletRtDiameter(st, p, i, 1) = 0.25f;
    }
    // Sized here because the row count is chosen in this function; the redim calls must precede
    // the loop that fills the tables.
    m.HqLevel.redim({2, rows});
    m.HqVolume.redim({2, rows});
    m.HqDischarge.redim({2, 2, 6, rows});
    for (int r = 1; r <= rows; ++r) {
        m.HqLevel(1, r) = 10.0 + 0.01 * (r - 1);
        m.HqVolume(1, r) = 250.0 * (r - 1);
        // The first row has zero flow, and flow then rises in proportion to both column and row:
        // column 5 at row 120 holds 0.001 * 5 * 119 = 0.595.
        for (int j = 1; j <= 5; ++j) m.HqDischarge(1, 1, j, r) = 0.001 * j * (r - 1);
    }
}

// Draws the three pages of the final pond on paper of the orientation, as the dispatcher calls them.
report::PageDocument Pages(bool landscape, const report::TextMetrics& metrics)
{
    testing::ReportDocument doc(metrics, landscape);
    Model& m = doc.m;
    // The network must be complete before the first page is drawn, as nothing is set between the
    // three calls and they all work from this one model.
    Network(m);
    report::PageProcedures none;
    report::PrintPondHVData(doc.pp, none);
    report::PrintPeakResults(doc.pp, none);
    report::PrintHQVTable(doc.pp);
    return doc.finish();
}

TEST(PondResultsPdf, EveryWordInsideThePrintableAreaAndNoneOverlapping)
{
    // Missing tools skip the test instead of failing it, and the check comes before any drawing is
    // done.
    if (!testing::PdfToolsAvailable()) GTEST_SKIP() << "pdftotext, pdfinfo or pdftoppm is not installed";
    const QtTextMetrics metrics;
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        // The orientation is part of the name, so the two documents do not share one.
        const testing::WrittenPdf pdf(Pages(landscape, metrics), landscape ? "pondresults_landscape" : "pondresults");
        // An assertion, not an expectation: the checks below need a written file. A failure in
        // portrait therefore also ends the test before landscape is tried.
        ASSERT_TRUE(pdf.written()) << pdf.error();
        // Three page procedures are called, so four pages mean that at least one of them continued
        // onto a further page.
        EXPECT_GE(pdf.info().pages, 4);
        EXPECT_EQ(pdf.layoutFaults(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace kelvo::gui
