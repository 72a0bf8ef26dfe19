// The calculation conditions of a pond's main design report: the numbered section ". 計算条件"
// with the network diagram and its sub-sections in order: (1) the basin conditions, (2) the
// rainfall conditions (or the given inflow of a lateral-overflow pond) and (3) onward, the outlet
// conditions.
#pragma once

namespace kelvo::report {

class PagePrinter;
struct PageProcedures;

// Prints the calculation conditions of the current pond (CurStage, CurPond) from line 0 of the
// current page; `lateralReport` is PrintLateralFlag (kPrintLateralPond for a lateral-overflow pond
// of the second product mode). Calls the basin tables, the river-basin rainfall page and the
// runoff formula of `pages` (an empty member prints nothing). Restores CurStage, CurPond and NoOrificeCase (which the
// outlet sub-sections read while it runs) and leaves PrintLineNo after its last line.
void PrintCalcConditions(PagePrinter& pp, int lateralReport, const PageProcedures& pages);

// --- steps of the section, which PrintCalcConditions runs in order

// The network diagram of the final pond of a network of several stages: each stage's row of pond
// numerals in their slots, with a thin line from every pond of a stage to slot 5 of the next row.
void PrintNetworkDiagram(PagePrinter& pp);

// Sub-section (1) "(1)流域諸元": the basin tables, the storage-infiltration note, the concentration
// times and allowable discharges (the table ② of every pond for the final pond of a network, else
// the single-pond lines), the calculation pitch and the river-basin tables.
void PrintBasinConditions(PagePrinter& pp, const PageProcedures& pages);

}  // namespace kelvo::report
