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

// The exponent n/m of a formula's power as the report prints it: nothing for 1; the whole number
// when m divides a whole n ("2" for 4/2); the fraction "n/m" of two whole numbers otherwise ("2/3");
// and the decimal of n/m when either is not whole ("0.8" for 0.8/1, at most 7 digits).
std::string ExponentText(double n, double m);

// The factor n/m (the exponent's value standing as a coefficient): ExponentText, and "1" for 1.
std::string RatioText(double n, double m);

// `base` raised to n/m as a power of a unit text ("ti^^2/3"), `base` alone for the exponent 1.
std::string PowerText(const std::string& base, double n, double m);
// `base` raised to an ExponentText: `base` alone when it is empty.
std::string RaisedText(const std::string& base, const std::string& exponent);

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
