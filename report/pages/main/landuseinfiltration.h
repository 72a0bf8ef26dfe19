// The basin tables of the calculation conditions, one pond at a time: the land-use table with its
// infiltration facilities (rate layout) or infiltration amounts (amount layout), void storage,
// zone totals and the basin's design infiltration Fc; and the infiltration-model page that takes
// its place for an infiltration pond under the infiltration guideline, with the average design
// head and the integrated facility. Small tables of ponds without infiltration stand side by side
// across the page (a row of blocks).
#pragma once

namespace kelvo::report {

class PagePrinter;

// Prints the basin table of the current pond (CurStage, CurPond) below PrintLineNo and leaves
// PrintLineNo on its last line. `pondsShown` is the number of ponds the caller lists in `stage`;
// `tallest` the height (lines) of the tallest table of the current row, raised here. The row of
// blocks lives in PrintBlocksAcross (the width still free, mm) and ScratchE (blocks in the row, 0
// after a block of its own), which the caller resets before its pond loop. Sets StorageInfilNote
// to 1 for a pond with infiltration-treated land and void storage. A pond without basin rows prints
// nothing. May break pages (page number, new page, PrintLineNo -1).
//
// In a network the table stands under the pond's heading, whose data file name prints at the
// heading's size, broken onto the lines below where it would pass the right margin; a heading
// wider than its table leaves no room beside it. In portrait the amount layout with void storage
// prints the void storage's five values in columns of their own under one heading, at the table's
// height where the line holds them, else at the least text height.
void PrintLandUseInfiltration(PagePrinter& pp, int pondsShown, int stage, int& tallest);

// The infiltration-model page of an infiltration pond under the guideline, with the arguments and
// effects of PrintLandUseInfiltration: the heading naming the infiltration model, the land-use
// table by facility kind (in portrait the storage-infiltration model's extra columns as a second
// table), the average design head and the integrated facility, and the Fc line.
void PrintInfiltrationModel(PagePrinter& pp, int pondsShown, int stage, int& tallest);

}  // namespace kelvo::report
