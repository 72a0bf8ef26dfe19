// The lateral-overflow conditions of a pond in the design-conditions item: the side weir (length,
// crest, crest slope with its table, Froude number, the overflow formulas and their coefficient
// table, face slopes, the tilting gate) and then the channel beside it (the calculation points'
// sections, the figures of the two weir-end sections, the start section's table and the allowable
// discharge).
#pragma once

namespace kelvo::report {

class PagePrinter;

// Prints the weir conditions and then the channel conditions of the current pond (CurStage,
// CurPond) from the current line.
void PrintLateralConditions(PagePrinter& pp);

// Prints the channel conditions of the current pond from the current line (the second half of
// PrintLateralConditions).
void PrintLateralChannelConditions(PagePrinter& pp);

}  // namespace kelvo::report
