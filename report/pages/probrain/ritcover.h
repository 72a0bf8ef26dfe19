// The cover of the probability-rainfall report (item 1): the title, the record's title, file name,
// method, formula type, durations and period, the list of the printed items, the office name and
// the date, in a frame.
#pragma once

namespace kelvo::report {

class PagePrinter;

// Draws the cover from the model of `pp` and ends its page (page number only, no new page, when
// the cover is the report's last item). Draws nothing when item 1 of ProbRainPrintItems is not
// chosen. Items 7 to 9 are listed only with two or more durations. The date (CoverDateFlag 1) is
// CoverDateText, or today's date when that is empty.
void PrintProbRainCover(PagePrinter& pp);

}  // namespace kelvo::report
