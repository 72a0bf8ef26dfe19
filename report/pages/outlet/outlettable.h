// The outlet facility table of a pond in the main design report: one ruled table of every outlet
// facility of every printed assumed-section case (a two-tank pond's inflow tank first), its notes,
// and then the facility pages; and the cells each facility writes into the table.
#pragma once

#include <functional>

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;

// The facility pages that follow the table: (printer, tank) with tank 1 the pond's facilities and 2
// the inflow tank's of a two-tank pond. An empty function prints none.
using OutletPagesFn = std::function<void(PagePrinter&, int tank)>;

// PrintOutletTable: the table of the current pond (CurStage, CurPond) from the current line, its
// notes, then `outletPages` (inflow tank first for a two-tank pond). The table's rows are sized
// from the pond: a table longer than the page is split by the page-table writer, its two heading
// rows printed again on every page. On return PrintLineNo stands below the table and notes. Sets
// MieC1TablePending to 1 when an orifice's C1 holds a manual code (9 or more).
void PrintOutletTable(PagePrinter& pp, const OutletPagesFn& outletPages);

// PrintFacilityList: the cells from column 4 on of report slot `slot` (1..m+1, m+1 the spillway)
// of case `c` of the current pond, from PageText row `row` (which holds columns 1..3) on, in the
// compact layout (GuidelineInfiltration 1) or the block layout (any other value). Returns the last
// row written (row itself for a kind that writes one row or nothing beyond column 4).
int PrintFacilityList(Model& m, int c, int slot, int row);

// PrintFacilityListShort: the cells from column 4 on of inflow-tank slot `slot` (1..n, or 11 the
// tank's high water level) of case `c` of the current two-tank pond, in the layout the pond's own
// rows have under the same headings: the compact layout (GuidelineInfiltration 1), one row (and a
// circle's square row), or the block layout (any other value). Returns the last row written.
int PrintFacilityListShort(Model& m, int c, int slot, int row);

}  // namespace kelvo::report
