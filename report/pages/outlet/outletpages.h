// The input-item pages of a pond's outlet facilities after its outlet facility table in the main
// report: one page per facility, drawn at one and a half times the sketches' natural size (3 mm
// text on a 1.5 mm unit), as many to a row as the print width holds (one on portrait paper, two on
// landscape), each row kept whole on a page, every facility drawn by the page of its kind.
#pragma once

#include <vector>

namespace kelvo {
struct Model;
}

namespace kelvo::report {

class PagePrinter;
struct PageProcedures;

// Which facilities' pages PrintOutletPages prints.
inline constexpr int kOutletPagesPond = 1;       // the pond, or a two-tank pond's regulating pond
inline constexpr int kOutletPagesInflowTank = 2; // the inflow tank of a two-tank pond

// Height in 5 mm text lines of the page of facility kind `kind` (0..13) as the report draws it;
// 0 for another code.
int OutletPageLines(int kind);

// How many pages a row holds on a print width of `printWidthMm`: the first page 20 mm right of the
// left margin, the next ones 112.5 mm apart, each about 97.5 mm wide; at least one.
int OutletPagesPerRow(float printWidthMm);

// The kind whose page slot k (1..n+1) of the current pond's tank `tank` prints: the report copy's
// code (OutletRepShape, case 1) of the pond, the calculation copy's (TankCalcKind, case 1) of the
// inflow tank; without guideline infiltration a pond's spillway slot (n+1) stored as 1 prints the
// rectangular weir (8).
int OutletPageKind(const Model& m, int tank, int slot);

// The heights (lines) of the rows the pages of tank `tank` of the current pond fill, `perRow` pages
// a row: each row as high as its highest page.
std::vector<int> OutletPageRows(const Model& m, int tank, int perRow);

// Prints the pages of the current pond's (CurStage, CurPond) tank `tank` (kOutletPagesPond or
// kOutletPagesInflowTank) from the line after PrintLineNo on: before each row the block check
// (a row that would reach the page's last line starts a new page at line 0, which first repeats,
// a line each, the pond's label "     s段目①(file)" in a network of more than one stage and a
// two-tank pond's tank caption, so that no page of sketches stands without them); on a two-tank pond
// the tank's caption "(流入槽)" or "(調節池)" on the line above its first row (the row's pages
// begin on the next line, within the block the row reserved with the caption's line). The inflow
// tank's pages print the tank's own values (its calculation copy), never the regulating pond's
// facility of the same slot. Sets TableFontSize to 3 (the
// pages' text height) and leaves it so; leaves PrintLineNo below the last row. The two-tank pages
// and the infiltration facilities' pages are drawn through `pages` (PrintInflowTankPage,
// PrintInfiltrationPage); an empty member leaves its page's place blank.
void PrintOutletPages(PagePrinter& pp, int tank, const PageProcedures& pages);

}  // namespace kelvo::report
