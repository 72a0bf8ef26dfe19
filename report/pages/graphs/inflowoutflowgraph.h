// Item 10 of the main design report, "洪水調節計算結果(流入量・放流量)グラフ": the inflow and outflow
// hydrographs of the current pond (CurStage, CurPond) on one page, with the outlet facilities of its
// assumed sections and their verdict, the allowable discharge, the peak values and the "Over"
// warnings; a lateral-overflow pond shows its channel flows, overflow and outlet discharge.
#pragma once

namespace kelvo::report {

class PagePrinter;

// The caller sets PrintLoopLimit (the last series). Ends with the page number, and a new page
// unless the page is the last item of the last printed pond or the graph is previewed alone.
void PrintInflowOutflowGraph(PagePrinter& pp);

}  // namespace kelvo::report
