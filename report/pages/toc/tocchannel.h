// The concentration-time reports of the three formulas that add up channel reaches: the uniform-flow
// velocity method (TocFormula 1), the Kraven formula (2) and the Rziha formula (3). Each prints its
// title, the inflow time t1, the flow-time formula of the method, the reach table with its total row
// and the concentration time t1 + t2, from what the tool's calculation left in the model; the pages
// read the model only (and the print state and PageText they write).
//
// The reach table is printed in blocks: a block ends when its rows and the lines above and below it
// reach LinesPerPage; as many blocks stand side by side as the first block's width allows (10 mm
// apart), further blocks continue from the top of the next page. Section 3 stands two lines below
// the first block of the last page. The dispatcher sizes PageText to 53 rows before the call.
#pragma once

namespace kelvo::report {

class PagePrinter;

// "等流流速法による洪水到達時間計算": reaches with L, V and t2 (4 columns).
void PrintTcToryu(PagePrinter& pp);
// "クラーヘン公式による洪水到達時間計算": the velocity classes, reaches with L, H, the slope as 1/x
// (an empty cell for a slope of 0 or less), V and t2 (6 columns).
void PrintTcKraben(PagePrinter& pp);
// "ルチハ式による洪水到達時間算定表": the natural and urbanised formulas, reaches with L, H, H/L, the
// basin ("自然流域　" code 1, "都市化流域" code 2, empty otherwise) and t2 (6 columns).
void PrintTcRuciha(PagePrinter& pp);

}  // namespace kelvo::report
