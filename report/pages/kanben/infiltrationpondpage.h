// The infiltration-pond required volume page of the simplified method (calculation kind 2): the
// design formulas beside the symbols and their data, the volume formula Vi = Qi - qi with the
// intensity formula and the infiltration capacity qo substituted, and the maximum of Vi the tool
// found: in closed form through the quadratic in X = ti^(n/m) for the general intensity formula, or
// as the result of the 0.1-step scan for the other two formula forms. Reads the model only.
#pragma once

namespace kelvo::report {

class PagePrinter;

// Prints the page family on a fresh page (line 0): the derivation, the page number at its end and,
// when per-pitch printing is on (KanbenPitchPrint 1) and a volume was found, a new page with the
// volume table by calculation pitch. When the tool found no maximum (KanbenNoMaximum 1, or both
// roots of the quadratic 0) the derivation stops at the root statement with "必要調節容量は０です"
// and the page gets only its number: no new page follows. Sets KanbenTAdopted to the adopted time
// (closed form).
void PrintInfiltrationPondVolume(PagePrinter& pp);

}  // namespace kelvo::report
