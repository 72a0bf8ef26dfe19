// The regulating-pond required volume page of the simplified-method report: the volume formula and
// its terms, the substituted data, the duration of the largest volume (the quadratic of the general
// intensity formula, or the 0.1-step scan of the other two forms), the required volume, the ponding
// time of an on-site storage and, on request, the volume table by calculation pitch.
#pragma once

#include <functional>

namespace kelvo::report {

class PagePrinter;

// The section of the combined infiltration facilities' specifications and mean infiltration
// intensity printed first for the effective kind 5 and for kind 3 on site: drawn with the effective
// kind, it leaves the next page open with PrintLineNo -1 and HeadingNumber raised by one.
using KanbenSpecsSection = std::function<void(PagePrinter&, int effectiveKind)>;

// Prints the page from the model the tool's calculation left (KanbenFormulaForm 0..2, KanbenTiUnit
// 1 or 2), starting on the page the cover opened; sets HeadingNumber and KanbenTAdopted and reads
// everything else. `specs` draws the specifications section (none when it is empty). A quadratic
// without a usable root (both stored roots 0, or KanbenNoMaximum 1) states that no volume is needed
// and ends the page there. The page ends with its page number, and a new page only when the pitch
// table (KanbenPitchPrint 1, printed next) or the combined-reduction page follows.
void PrintPondRequiredVolume(PagePrinter& pp, const KanbenSpecsSection& specs);

}  // namespace kelvo::report
