// The inflow formula of the triangular unit hydrograph, "Qo=0.8･f･A/3.6･tc {…}", for the pond's
// flood concentration time: the weighted sum of the rainfall depths of the last steps, whose
// weights rise over tc and fall over 1.5 tc in steps of 10 minutes.
#pragma once

#include <vector>

#include "core/model/model.h"

namespace kelvo::report {

class PagePrinter;

// A weight of the formula as printed: numerator over denominator, unreduced (2/4 stays 2/4); 1/1
// is the term printed without a fraction.
struct RunoffWeight {
    int numerator = 0;
    int denominator = 0;
};

// The weights of Ri, R(i-1), R(i-2), ... for a concentration time of tc minutes (its whole part):
// with n = tc / 10, (k + 1) / n for k = 0 .. n - 1, then (3n - 2(k - n + 1)) / 3n while positive,
// written over 3n / 2 when n is even. Empty unless tc is 10, 20, 30, 40, 50 or 60.
std::vector<RunoffWeight> TriangularRunoffWeights(float tcMinutes);

// Prints the formula for the current pond's ArrivalTime from the current line on (on landscape
// paper from the next line, its characters being as tall as a line), starting `indentMm` right of
// PrintLeftMm: "Qo=" 0.8･f･A over 3.6･tc, then the terms, one fraction each, and the closing brace.
// The characters are 3.0 mm (tc 10 to 30) or 2.7 mm (40 to 60) high on portrait paper, 4.0 mm on
// landscape, left in TableFontSize. tc 50 and 60 take two lines, the second 2 lines below the first
// so that the fractions of the two stay apart. PrintLineNo is left on the line below the last one,
// which its denominators reach into. Any other tc prints nothing and changes nothing.
void PrintRunoffFormula(PagePrinter& pp, float indentMm);

// The lines PrintRunoffFormula takes from the current line on for the current pond of `m`: the
// landscape's leading line, the formula's one or two lines and the line below its last that its
// denominators reach into; 0 where it prints nothing.
int RunoffFormulaLines(const Model& m);

}  // namespace kelvo::report
