// Item 4 of the main design report, its river part: "河川用の時間・雨量・降雨強度・流出量", printed after
// the pond's own table when the pond's river level is computed from the river basin's runoff.
#pragma once

namespace kelvo::report {

class PagePrinter;
struct PageProcedures;

// The river basin's base hyetograph and runoff (the design rows, or the recorded river rainfall)
// and the time table of river rainfall and river discharge, of the pond (CurStage, CurPond); for a
// pond of the last stage of a network of several stages, of every pond whose river level is
// computed from the river flow (PondRiverMark 1 or 2), each under its pond heading. Each section
// ends its page; the report's last page is not followed by an empty one. CurStage and CurPond are
// the printed pond again afterwards.
// The runoff formula is drawn through `pages`.
void PrintRiverRainRunoffTable(PagePrinter& pp, const PageProcedures& pages);

}  // namespace kelvo::report
