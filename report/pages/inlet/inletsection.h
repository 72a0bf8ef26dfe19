// The report of the inlet-section tool: the orifice area that passes the allowable discharge, and
// the rectangular or circular opening sized from it in two steps, printed from what the tool's
// calculation left in the model.
#pragma once

namespace kelvo::report {

class PagePrinter;

// "防災調節池の呑口（オリフィス）断面計算": the task, the orifice formula Ao = Qc / (C1·√(2·g·HO)) in
// symbols and with the numbers, then for InletSectionShape 1 the rectangle of the ratio α:β (any
// other shape the circle): the first section with the head HHL − HL, the area again with the head
// to that section's centre, the final section (InletWidth × InletHeight, or the diameter
// InletHeight), and the list of symbols with their values. One page as a rule: the rectangle's
// recalculation (12 lines) and the final statement start a new page when they do not fit. Ends
// with the page number of its last page and no new page; the values are printed as they stand.
void PrintInletSection(PagePrinter& pp);

}  // namespace kelvo::report
