// The report page of the probability-rainfall tool's intensity-formula constants (item 7 of its
// report): for every return period ticked for printing, the fitted formulas of the chosen type in
// symbols, one table of constants per probable-rainfall method (a, b, n and the standard deviation
// of every candidate, the formula of least deviation marked "◎" and underlined), that formula
// written with its values, and one table per method setting the hourly rainfall I computed from
// the probable rainfall beside the intensities r the formulas give.
#pragma once

#include <string>

namespace kelvo::report {

class PagePrinter;

// The line under the heading that names the ticked return periods without a formula, which the
// page leaves out: this lead followed by "1/500, 1/400 ...".
inline const std::string kRitNoFormulaLead = "降雨強度式を求められないため省略した確率: ";

// Draws the page from the model of `pp`: the calculation is run on the tool's record (its results
// are not kept), then every return period k with ProbRainPrintPeriods(k) above 0 and a fitted
// formula is printed as one block. A page end that would follow another with nothing drawn
// between them is dropped, and the page's last page ends the document when item 7 is the report's
// last (LastPrintItem), so no page is empty.
void PrintIntensityConstants(PagePrinter& pp);

}  // namespace kelvo::report
