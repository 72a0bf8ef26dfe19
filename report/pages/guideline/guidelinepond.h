// The guideline pond report: the design of a disaster-prevention pond by the prefectural land-use
// guideline, as the guideline pond tool computed it. It states the method (the rational formula,
// the volume formula, the allowable discharge, the three rainfall-intensity formulas, the orifice
// formula) and then the calculation with the values substituted: the allowable discharge, the
// square orifice, the intensity its outflow stands for, the flood-regulating volume, the design
// flood inflow and the spillway check, and the summary of the pond.
#pragma once

namespace kelvo::report {

class PagePrinter;

// Prints the report on the page the cover opened, from PrintLineNo 0, with what the tool's
// calculation left in the model: the areas A1..A3 (KanbenAreaInside/Outside/Direct), f1, f2, the
// three formulas (KanbenA50.., KanbenA1y.., KanbenA100..) in the form KanbenFormulaForm (0 general,
// 1 a / (t + b)^(n/m), 2 a / (√t + b)^(n/m); any other value prints the general shape), ti and its
// unit, the heights and spillway widths, and the results r1..r3, Q1, Q2, Qc, a, D, the orifice's Q
// (KanbenOrificeQ), rc and rc1 (KanbenRcZFc, KanbenFA6), V1, V2 (KanbenRootV), V, Qp and Qs
// (KanbenRootX1/X2). An rc1 under 15 mm/hr prints the warning in light red; a spillway that carries
// less than Qp is marked "(不適)". Every block begins on a page that can hold it, never above the
// page's top line; the report ends with its page number and no new page. Reads the model and
// writes only the print state.
void PrintGuidelinePond(PagePrinter& pp);

}  // namespace kelvo::report
