// The cover of the guideline pond report: the report heading, the data's title and file name, the
// fixed list of the report's contents and the guideline the design follows, the office name and the
// date, in a frame.
#pragma once

namespace kelvo::report {

class PagePrinter;

// Draws the cover from the model of `pp` (KanbenTitle, ToolFileName, KanbenOfficeName; CoverDateFlag
// 1 prints CoverDateText, or today's date when that is empty) in the layout of PaperOrientation, and
// ends its page with the page number and a new page, on which the guideline pond pages follow.
// Reads the model and writes only the print state (PrintLineNo, PrintText).
void PrintGuidelineCover(PagePrinter& pp);

}  // namespace kelvo::report
