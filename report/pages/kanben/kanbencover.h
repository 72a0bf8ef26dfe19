// The cover of the simplified-method report: the report heading, the data's title and file name,
// the list of the calculations the following pages hold, the office name and the date, in a frame.
#pragma once

namespace kelvo::report {

class PagePrinter;

// Draws the cover from the model of `pp` (KanbenTitle, ToolFilePath, KanbenKind, KanbenSite,
// KanbenReductionKind, KanbenOfficeName; CoverDateFlag 1 prints CoverDateText, or today's date when
// that is empty) and ends its page: page number, then a new page only when the kind and site have
// calculation pages to follow (kinds 1, 2, 4, 5; kind 3 on or off site), so a cover that ends the
// report leaves no empty page. PrintLineNo is left on the row of the last contents line.
void PrintKanbenCover(PagePrinter& pp);

}  // namespace kelvo::report
