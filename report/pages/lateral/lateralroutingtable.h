// The flood-routing time table of a lateral-overflow pond: for each printed step the channel flow
// before and after regulation, the level of the most downstream channel section, the highest
// channel level, the overflow into the pond and the pond's outflow, level, area and storage.
#pragma once

namespace kelvo::report {

class PagePrinter;

// Prints the time table of the current pond (CurStage, CurPond) from line 0 of the current page,
// the peak step's row underlined, and ends the report item (a page break unless it ends the whole
// report). A table whose last row holds water is headed by the main report's cut-off line
// (CutOffText): "池空迄" and the run's last time when the run ended with the pond empty, else
// "計算終了", that time and the storage of the run's last step (ResStorage(ResultStepCount, 1)).
void PrintLateralRoutingTable(PagePrinter& pp);

}  // namespace kelvo::report
