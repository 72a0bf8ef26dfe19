// The fitted formula of the conversion and synthesis result panels, "a over ti^(n/m) ± |b|",
// laid out from the texts it shows: each part beside the one before, the bar as long as its
// denominator and a centred over it. Both panels name the parts alike: Label9 a, Line3 the bar,
// Label14 "ti", Label18 the exponent, Label17 the sign and Label16 |b|.
#pragma once

#include "gui/form.h"

namespace kelvo::gui {

// Where the formula's rows stand in their parent (twips): the left end of "ti" and the tops of a,
// the bar, the base line (ti, the sign and |b|) and the raised exponent.
struct ResultFormulaRows {
    int left = 0;
    int numeratorTop = 0, barTop = 0, baseTop = 0, exponentTop = 0;
    int textHeight = 0, exponentHeight = 0;
};

// Places the parts for the texts they hold now. The numbers come padded with leading blanks for
// a fixed column; here each part is as wide as its text, so the blanks are dropped and the digits
// meet their neighbours.
void PlaceResultFormula(FormCore& form, const ResultFormulaRows& rows);

}  // namespace kelvo::gui
