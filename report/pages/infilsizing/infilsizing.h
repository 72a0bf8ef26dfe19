// The report of the infiltration-facility sizing tool: the title, the target, the table of the
// land-use rows with their areas, facility quantities, unit design infiltrations and design
// infiltrations and their totals, the total area, the design infiltration intensity as a fraction
// compared with the target, and the verdict. Printed from what the tool's calculation left in the
// model.
#pragma once

namespace kelvo::report {

class PagePrinter;

// One page without page break or page number, from line 0: the title; on line 2 the target; the
// table under it (the spanning heading row, the two heading rows, rows 1..KanbnRowCount and the
// total row "計"; 2.7 mm characters on portrait paper, 4.0 mm on landscape); two lines under the
// table the area line, two lines further the formula line, two further the verdict, black
// "流域対策量より大きいのでＯＫ" when the intensity reaches the target (equality included), else
// light red "流域対策量より小さいのでＮＯ(再設定)". Areas with AreaFormat, the rest with "####0.000".
void PrintInfilSizing(PagePrinter& pp);

}  // namespace kelvo::report
