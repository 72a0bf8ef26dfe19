// The report page of the probability-rainfall tool that lists the fitted intensity formula of every
// return period ticked for printing (item 8 of its report): each as the fraction 1 over N years
// followed by the formula at the page's text size, in six rows (more where the columns would not
// fit the width) and as many columns as needed, from the shortest return period down the first
// column; optionally the method that gave each formula above it.
#pragma once

#include "report/figures/ritformula.h"

namespace kelvo::report {

class PagePrinter;

// The fraction parts of formula `f` as the list writes it (no name part): the a text over the
// denominator of its type, a blank before "t" and the sign joined to |b| (" t +12.345",
// " t^^3/4 -0.500"); the exponent n as `f` holds it.
RitFormulaParts RitFormulaListParts(const RitFormula& f);

// The rows of the list of `count` formulas at the page's text size: six, or more where six rows
// would need more columns than the paper's width holds (three in portrait, five in landscape):
// 25 formulas in portrait stand in nine rows of three columns.
int RitFormulaListRows(int count, bool landscape);

// The index j (1..count, the longest return period first) of the formula in row `row` (1..rows)
// and column `column` (1..) of a list of `rows` rows, or a value below 1 where the row has no entry.
int RitFormulaListEntry(int count, int rows, int row, int column);

// Draws the page from the model of `pp`: the calculation is run on the tool's record (its results
// are not kept). A ticked return period without a formula is left out of the list and named in one
// line under the heading. Nothing is drawn when no return period is ticked. The page ends with its
// number, and a new page unless it is the report's last item.
void PrintIntensityFormulaList(PagePrinter& pp);

}  // namespace kelvo::report
