// Item 6 of the main design report, "洪水調節計算結果": the flood-routing result table of the current
// case (CurSectionCase) of a single-tank pond (CurStage, CurPond).
#pragma once

#include <string>

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;

// The title block (pond, case and output cut-off, the outlet facilities, the peak-cut method or the
// infiltration model) and the time table of the routing: one row per printed step (see
// timerows.h), the peak-storage row underlined, in blocks side by side. Ends its last page, without
// a new page when it is the report's last output.
void PrintRoutingResultTable(PagePrinter& pp);

// The text of outlet slot `slot` of case `c` of pond (st, p) in the title block's facility list:
// a facility (numbered `slot`) or, with `spillway`, the spillway; empty for a kind without text.
std::string RoutingFacilityText(const Model& m, int st, int p, int c, int slot, bool spillway);

// The mask of a printed water level with `decimals` (2..6; 3 for any other) decimals, 11 wide.
std::string LevelMask(int decimals);

}  // namespace kelvo::report
