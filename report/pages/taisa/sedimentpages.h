// The two reports of the planned sediment volume, one for each method of the tool: a title line
// with the data file's name, the formula of the method, the table of the calculation conditions and
// the result tables, drawn from the values the tool's calculation left in the model. They compute
// nothing but their layout and check nothing: values the calculation left at 0 print as 0.
//
// Layout of both: text line n at PrintTopMm + 5 n mm; before each block of lines a block check
// (PrintLineNo + lines > LinesPerPage ends the page); a heading after a break stands on line 0,
// and so does the first row of a table that follows a break directly. Item names print as their
// label centred in a 10-byte cell (sedimenttext.h). The report ends with the number of its last page.
#pragma once

namespace kelvo::report {

class PagePrinter;

// "計画堆砂量の計算(工事工区面積により算出する場合)": the yearly formulas, the conditions (N, NK and the
// areas developed in each year of items 1..SedimentItemCount), one result block per item and, with
// two items or more, one of their totals, then Vnmax and Vmax. In landscape the result blocks stand
// in pairs side by side (odd blocks left, even ones right); a pair is kept on one page.
void PrintSedimentSchedule(PagePrinter& pp);

// "計画堆砂量の計算(毎年堆積土砂を除去する場合)": the removal formula, the design years N, the table of
// Vt and A of each item and the table of the design volumes and their total.
void PrintSedimentRemoval(PagePrinter& pp);

}  // namespace kelvo::report
