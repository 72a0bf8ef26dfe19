// The table of the trapezoid weir's flow coefficients, printed alike by the overflow-weir formulas
// of the calculation conditions and by the weir conditions of a lateral-overflow pond.
#pragma once

namespace kelvo::report {

class PagePrinter;

// Prints the coefficient table (two heading rows, then the cases ① to ④) at x mm from the paper's
// left edge with characters heightMm high, the row of the current pond's case WeirCoefCase(CurStage,
// CurPond) underlined; the table's first row stands on PrintLineNo, which then moves past its six
// rows.
void PrintWeirCoefficientTable(PagePrinter& pp, float xMm, float heightMm);

}  // namespace kelvo::report
