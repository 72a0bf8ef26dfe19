// The last blocks of the calculation conditions: the outlet formulas where a river level, a
// lateral-overflow pond's outlets or a two-tank pond govern them, and the spillway (or crest)
// formula, rectangular or trapezoidal (see outletsections.h).
#include <string>

#include "core/model/model.h"
#include "report/pages/main/outletsections.h"
#include "report/print/formulatext.h"
#include "report/print/pageprinter.h"

namespace kelvo::report {
namespace {

// The outlet formulas under a river level, a lateral pond's outlets or a two-tank pond.
void OutletFormulas(PagePrinter& pp, const PageProcedures& pages, int lateralPondPrint)
{
    Model& m = pp.model();
    const int st = m.CurStage, p = m.CurPond;
    const bool lateralWithOutlets = lateralPondPrint == kPrintLateralPond && m.LatOutletPresent(st, p) == kYesCode;
    const bool twoTank = m.PondKind(st, p) == kPondKindTwoTank;
    const bool governed = lateralWithOutlets || m.RiverConditions == kRiverConditionsOn || twoTank;
    const bool acting = m.RiverLevelInfluence(st, p) == kYesCode || m.LatOutletPresent(st, p) == kYesCode || twoTank;
    if (!governed || !acting || !pages.PrintRiverGatePage) return;
    constexpr int kSluiceGateLines = 10, kOtherLines = 11;
    SectionBlockCheck(pp, m.RiverHeadFormula == kRiverHeadSluiceGate ? kSluiceGateLines : kOtherLines, -1);
    m.PrintLineNo += 1;
    if (lateralWithOutlets) {
        PrintLine(pp, 8, "（放流口の流量公式と係数）");
        m.PrintLineNo += 1;
    }
    const int circularFirst = m.OutletRtShape(st, p, 1, 1) == kOutletCircOrifice ? 1 : 0;
    pages.PrintRiverGatePage(pp, circularFirst);
}

// The spillway's (a two-tank pond: the crest's) discharge formula: a trapezoidal weir when the
// spillway of a printed case is one, else a rectangular weir.
void SpillwayFormula(PagePrinter& pp)
{
    Model& m = pp.model();
    const int st = m.CurStage, p = m.CurPond;
    const int spillway = PondFacilities(m, st, p) + 1;
    bool trapezoid = false;
    for (int j = 1; j <= PondCases(m, st, p); ++j)
        if (CasePrinted(m, st, p, j) && m.OutletRtShape(st, p, spillway, j) == kOutletTrapWeir) trapezoid = true;
    constexpr int kTrapezoidLines = 5, kRectangleLines = 4;
    SectionBlockCheck(pp, trapezoid ? kTrapezoidLines : kRectangleLines, -2);
    m.PrintLineNo += 2;
    const std::string name = m.PondKind(st, p) == kPondKindTwoTank ? "天端" : "洪水吐";
    PrintLine(pp, 8, "（" + name + "の放流量）" + (trapezoid ? "－台形堰" : "－四角堰"));
    m.PrintLineNo += 2;
    if (!trapezoid) {
        PrintLine(pp, 12, "Q = C2･BL(H-HL)**1.5", Markup::Unit);
        return;
    }
    // Q = 2/15 · C2 · √2g · (3･BL+2･BH)(H-HL)^1.5
    pp.prnFormula({.x = m.PrintLeftMm, .y = LineY(m), .lead = std::string(12, ' ') + "Q =", .numerator = "2",
                   .denominator = "15"});
    pp.prnFormulaFit({.x = m.PrintPosX, .y = LineY(m), .lead = "C2･", .upper = "2g"});
    pp.prnUnitText({.x = m.PrintPosX, .y = LineY(m), .text = "(3･BL+2･BH)(H-HL)**1.5"});
}

}  // namespace

void PrintOutletAndSpillwayFormulas(PagePrinter& pp, const PageProcedures& pages, int lateralPondPrint)
{
    OutletFormulas(pp, pages, lateralPondPrint);
    SpillwayFormula(pp);
}

}  // namespace kelvo::report
