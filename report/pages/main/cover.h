// The cover of a pond's main design report: its titles, the pond and file names, the list of the
// printed items, the office name and the date, in a frame.
#pragma once

namespace kelvo::report {

class PagePrinter;

// Draws the cover of the current pond (CurStage, CurPond) and ends the page (no new page when the
// cover is the report's last page). Draws nothing when item 1 of PrintItemFlags is not chosen.
// `lateralFlag` (PrintLateralFlag: kPrintLateralPond for a lateral-overflow pond of the second
// product mode) only changes the text of item 7 in the list. The date (CoverDateFlag 1) is
// CoverDateText, or today's date when that is empty.
void PrintMainCover(PagePrinter& pp, int lateralFlag);

}  // namespace kelvo::report
