// The page of the infiltration trench (浸透トレンチ): in facility mode an oblique view of the trench
// body with its input items, in unit design mode its cross-section with the conduit pipe, gravel
// and filter layer; the infiltration arrows of the position; and, while the pond follows the
// infiltration guideline (GuidelineInfiltration 2), the guideline's design infiltration formula
// ko × (3.093 × H + 1.34 × W + 0.677) × α × β × Cw × Cm with its corrections and the way the design
// value follows.
#pragma once

#include "report/pages/infiltration/infilpageframe.h"

namespace kelvo::report {

// Draws the trench's block (see infilpageframe.h for the arguments). The label form takes the
// origin 5 × scale (facility mode) or 10 × scale (unit design) across and 3, 5 or 7 mm down (scale
// up to 1, up to 2, above) and writes it back with its text height. Facility mode reads the
// facility's report copies at case 1 (none for facility 0, which shows position 1 with the
// additional head); unit design mode shows kind 1 position 1's dimensions in the sketch and the
// position's own in the formulas. The pipe circle of the oblique view keeps its 2.5 mm radius at
// every scale.
void PrintTrenchPage(PagePrinter& pp, InfilPageArgs& a);

}  // namespace kelvo::report
