// The formula lines of the report pages: a fraction, a compound fraction, a root over a text or a
// fraction, and a two-row formula with a root, typeset from unit-text pieces (prnUnitText, so "**2"
// and "m3" print as raised exponents) and thin bars and strokes (prnLine) of a PagePrinter. Each
// piece's width counts without the room its exponent markup takes, so the bars fit what is printed.
// Each step leaves PrintPosX 1 mm right of its main bar, where the line's next piece goes:
//   pp.prnFormula({.x = m.PrintLeftMm, .y = y, .lead = "Q=", .numerator = "A", .denominator = "B"});
//   pp.prnText({.x = m.PrintPosX, .y = y, .text = "(m3/s)"});
#pragma once

#include <string>

#include "report/print/pageprinter.h"

namespace kelvo::report {

// A formula line of prnFormula: `lead` then the fraction numerator over denominator, at (x, y) in a
// `height` mm font (<= 0 keeps the font size).
struct FormulaArgs {
    float x = 0, y = 0;
    std::string lead{}, numerator{}, denominator{};
    float height = kBodyTextMm;
};

// A compound fraction of prnFormula2: `lead`, then a main fraction whose upper row is nl, the inner
// fraction n1 over n2 (n1 alone when n2 is empty) and nr, and whose lower row is dl, d1 over d2 and
// dr.
struct Formula2Args {
    float x = 0, y = 0;
    std::string lead{}, n1{}, n2{}, nl{}, nr{}, d1{}, d2{}, dl{}, dr{};
    float height = kBodyTextMm;
};

// A root of prnFormulaFit: `lead`, then the root sign over `upper` (rootForm 1, any other form but
// 2 alike) or over the fraction upper over lower (rootForm 2).
struct FormulaFitArgs {
    float x = 0, y = 0;
    std::string lead{}, upper{}, lower{};
    float height = kBodyTextMm;
    int rootForm = 1;
};

// A two-row formula of prnFormulaMulti: `lead` and a main bar with two rows: b, the root over r
// (and over the small fraction s1 over s2 followed by i when s2 is not empty) and a; and o1, or o1
// over o2. rootSize 1 is the ordinary root, any other a tall one; rowOrder 1 puts the root row above
// the bar and o1 below it, 2 the other way round. `b` is the caller's string: an empty one becomes
// " " there too, as the pages read their formula pieces back.
struct FormulaMultiArgs {
    float x = 0, y = 0;
    std::string lead{};
    std::string& b;
    std::string r{}, s2{}, s1{}, i{}, a{}, o1{}, o2{};
    float height = kBodyTextMm;
    int rootSize = 1;
    int rowOrder = 1;
};

}  // namespace kelvo::report
