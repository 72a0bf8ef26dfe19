// The volume reduction by facilities combined with the pond (simplified method, calculation kind 4):
// the formulas of the reduction by storage Vcr = ΣVci and by infiltration Vcs = (R1 + R2)･S･10,
// the facility table, the numbers substituted in the form of the intensity formula the tool solved,
// and the approximate required volume V = Vi - Vc. Reads the model only.
#pragma once

namespace kelvo::report {

class PagePrinter;

// Prints the page family from line 0 of a fresh page, after the regulating-pond page (whose heading
// numbers it continues in HeadingNumber). What it shows follows KanbenReductionKind: 1 storage
// facilities only, 2 infiltration facilities only, 3 both (any other value is taken from KanbenVcr
// and KanbenSumQcs as the reduction calculation decides it). It is the last page family of the job:
// its last page gets its number and no new page follows. Leaves the facility table in PageText.
void PrintCombinedReduction(PagePrinter& pp);

}  // namespace kelvo::report
