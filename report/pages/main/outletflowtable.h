// Item 7 of the main design report, "計算時刻における各放流施設ごとの流出量": the discharge of every
// outlet facility of the current pond and case at each printed calculation step, for a single-tank
// pond (and the lateral-overflow pond with outlets) and for a two-tank pond.
//
// Both tables print the steps near the peak of their pond's own routing result (the rule of the
// routing table, computed here, not taken from a page printed before), every OutputPitchSteps-th
// step and the last one. A table with more columns than a page holds (more than 14, or wider than
// the printable width at its character height) is printed in parts, one after the other on new
// pages, each with the time column and the heading rows of its own columns.
#pragma once

#include <string>

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;

// The table of the current case (CurSectionCase) of the single-tank pond (CurStage, CurPond): the
// time, each facility, the spillway and the total outflow, then, where they apply, the peak-cut
// flow, the flow written to the hydrograph file and the infiltration and discharge totals. Steps
// 1..OutletTableLastStep. Ends its last page, without a new page when it is the report's last
// output.
void PrintOutletFlowTable(PagePrinter& pp);

// The table of the current two-tank pond: the inflow tank's facilities, the flow over its crest,
// their total and the flow written to the hydrograph file, then the regulating pond's outlet and
// crest, under the group headings "流入槽" and "調節池"; each column's mask from its largest value.
// Steps 1..RoutingLastStep, the rows near either tank's peak printed.
void PrintOutletFlowTableTwoTank(PagePrinter& pp);

// The last step of the single-tank table: PrintEndMinutes / RoutingResultStep rounded (halves to
// even) when that is below ResultStepCount, else ResultStepCount (also when RoutingResultStep is
// not above 0). It stops at the step of the printed duration's end (the cut-off time of the routing
// table's title), where the routing tables print one step more.
int OutletTableLastStep(const Model& m);

// The character height (mm) of the single-tank table by the paper (PaperOrientation) and t, the
// facilities plus the file-output and peak-cut columns plus 2 for the infiltration split: portrait
// 3.8 up to t = 3, else 3.0; landscape 3.0 for t = 9 or 10, else 3.8. A table whose columns are
// then wider than the page prints them in parts, one part after the other, each with the time column.
float OutletTableFontMm(int paperOrientation, int t);

// The heading (page-buffer row 0) of facility `slot` (kind code `kind`, name `name` as entered) or,
// with `spillway`, of the spillway, centred in 10 bytes (12 for the spillway); `fileOutput` starts
// it with the underline mark "%U" (the flow goes into the hydrograph file). Without a name a
// facility is named by its kind (" ｵﾘﾌｨｽ n", "  浸 透  " ...; blanks for kinds 8 and 13) and the
// spillway "洪水吐放流量". A name of 10 (12) bytes or more is not padded.
std::string OutletHeadingCell(const std::string& name, int kind, int slot, bool spillway, bool fileOutput);

}  // namespace kelvo::report
