// The table "tiとViの関係" of the simplified-method report: the volume Vi the tool computed at every
// calculation pitch ti, in blocks of rows side by side across the page, continued on further pages.
#pragma once

namespace kelvo::report {

class PagePrinter;

// Prints KanbenPitchVolumes(1..KanbenStepCount) from the top of the current (fresh) page: the
// heading on line 1, then blocks of the pitch index, ti (KanbenPitch / KanbenTiFactor × i, in the
// unit of ti) and Int(Vi); a pitch with Vi exactly 0 takes an empty row. A block ends when the rows
// written plus PrintLineNo + 4 reach LinesPerPage; as many blocks stand side by side as the first
// block's width allows (10 mm apart, the first 6 mm right of PrintLeftMm). Ends with the page number
// and a new page only when the combined-reduction page follows (KanbenReductionFollows).
// PageText must hold rows up to LinesPerPage (the dispatcher sizes it).
void PrintTiViTable(PagePrinter& pp);

}  // namespace kelvo::report
