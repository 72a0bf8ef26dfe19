// The report page of the probability-rainfall tool that lists the fitted intensity formula of every
// return period ticked for printing (item 8 of its report): each as the fraction 1 over N years
// followed by the formula, in up to six rows and as many columns as needed, from the shortest
// return period down the first column; optionally the method that gave each formula above it.
#pragma once

#include "report/figures/ritformula.h"

namespace kelvo::report {

class PagePrinter;

// The fraction parts of formula `f` as the list writes it (no name part): the a text over the
// denominator of its type, a blank before "t" and the sign joined to |b| (" t +12.345",
// " t^^3/4 -0.500"); the exponent n as `f` holds it.
RitFormulaParts RitFormulaListParts(const RitFormula& f);

// The text height (mm) of the formulas for `count` listed formulas: 4.0 in landscape; in portrait
// 2.8 for 25 with three decimals of b (FormulaBDecimals 1), 2.5 for 25 otherwise, 3.0 for 19..24 and
// 4.0 below 19.
float RitFormulaListHeight(int count, bool landscape, int bDecimals);

// The index j (1..count, the longest return period first) of the formula in row `row` (1..6) and
// column `column` (1..) of the list, or a value below 1 where the row has no entry.
int RitFormulaListEntry(int count, int row, int column);

// Draws the page from the model of `pp`: the calculation is run on the tool's record (its results
// are not kept). A ticked return period without a formula is left out of the list and named in one
// line under the heading. Nothing is drawn when no return period is ticked. The page ends with its
// number, and a new page unless it is the report's last item.
void PrintIntensityFormulaList(PagePrinter& pp);

}  // namespace kelvo::report
