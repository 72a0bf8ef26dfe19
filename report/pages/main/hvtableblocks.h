// A pond's level-area-volume table on the pond-data page of the main report, printed as compact
// blocks of rows side by side across the page: the upstream ponds' tables (layout A) and a two-tank
// pond's inflow-tank table (layout B).
#pragma once

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;

// PrintHVTableA's tables.
inline constexpr int kHvTablePond = 1;         // the pond's entered table (HvEnt..)
inline constexpr int kHvTableInflowTank = 2;   // the inflow tank's table of a two-tank pond (TankHv.., case 1)

// The column headings (their blanks belong to them).
inline constexpr const char* kHvBlockLevelHeader = "水位H(m) ";
inline constexpr const char* kHvBlockAreaHeader = "湛水面積F(m2)";
inline constexpr const char* kHvBlockVolumeHeader = "  湛水容量V(m3)  ";
// Character height (mm) of the blocks; their rows stand this much plus 0.5 mm apart.
inline constexpr float kHvBlockFontMm = 3.7f;

// HVTableHeader: the heading row (PageText row 1) of pond (st, p): level, area (only for a table
// entered by level and area, HvInputMode 1) and volume.
void HVTableHeader(Model& m, int st, int p);

// PrintHVTableA: the table `which` (kHvTablePond or kHvTableInflowTank) of the current pond
// (CurStage, CurPond) from the current line. A block ends when PrintLineNo + its rows + 2 reach
// LinesPerPage; blocks stand 10 mm right of the margin and 2 mm apart as far as the page holds them
// (measured with a 10 mm gap), a row of blocks that is full goes on at line 0 of a new page, and a
// block on a new page starts at the line the first one started on. Leaves PrintLineNo below the
// tallest block drawn since the last page break: + (rows + 2) x 3.7 / 4 lines, rounded.
void PrintHVTableA(PagePrinter& pp, int which);

// PrintHVTableB: the inflow tank's table of the current pond from the current line, the blocks
// ending when their rows + PrintLineNo + 3 reach LinesPerPage, standing 10 mm right of the margin
// and 5 mm apart; a block that does not fit across starts a new page at line 0. Leaves PrintLineNo
// below the tallest block: + (rows + 1) x 3.7 / 4 x PrinterFontScale lines, rounded.
void PrintHVTableB(PagePrinter& pp);

}  // namespace kelvo::report
