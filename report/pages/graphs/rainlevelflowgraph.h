// Item 9 of the main design report, "洪水調節計算結果（雨量・水位・流量）グラフ": the rainfall, water
// level and flow of the current pond (CurStage, CurPond) in three panels on one time axis, with the
// pond's limits (HWL, Qc), its peak values, the "Over" warnings and a legend; a lateral-overflow pond
// shows its channel and pond levels and the channel flows and overflow instead.
#pragma once

namespace kelvo::report {

class PagePrinter;
struct HydrographPanels;

// View 0: the report page (item 9), or the graph alone in a preview; view 1: the compact view of the
// main window's result frame, without title, legends or axes. The caller sets PrintLoopLimit (the
// last curve). Ends with the page number, and a new page unless the page is the last of the
// printed part of its stage or the graph is previewed alone.
void PrintRainLevelFlowGraph(PagePrinter& pp, int view);

// The same page, leaving the panels and scales it drew with in `panels`.
void PrintRainLevelFlowGraph(PagePrinter& pp, int view, HydrographPanels& panels);

}  // namespace kelvo::report
