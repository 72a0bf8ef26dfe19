// The orifice discharge formulas of the prefectural manual and its table of the coefficient C1,
// printed after a pond's outlet table when an orifice takes its C1 from the manual.
#pragma once

namespace kelvo::report {

class PagePrinter;

// PrintOrificeC1Table: from the next line, the two formulas of a rectangular orifice (open channel
// and under pressure), the C1 table when an entered C1 of the current pond (CurStage, CurPond;
// every case, facilities 1..OutletFacilityCount) is the code 9, and the 0.85 note when one is 9.9.
// Reserves its blocks (15, 11 and 11 lines; a new page restarts at -1). Leaves PrintLineNo on its
// last line and MieC1TablePending 0.
void PrintOrificeC1Table(PagePrinter& pp);

}  // namespace kelvo::report
