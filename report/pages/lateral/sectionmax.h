// The largest water level of every calculation point of a lateral-overflow pond's channel reach,
// with the point's distance and the time the level was reached.
#pragma once

namespace kelvo::report {

class PagePrinter;

// Prints "(2)河道各断面の計算最大水位…" and its table for the current pond (CurStage, CurPond) after
// the peak results, the row of the weir's downstream end underlined, and ends the results item (a
// page break unless it ends the whole report).
void PrintLateralSectionMax(PagePrinter& pp);

}  // namespace kelvo::report
