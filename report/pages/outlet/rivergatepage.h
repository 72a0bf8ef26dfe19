// The outlet formulas of a pond whose outflow depends on a level downstream of its outlet (the
// river level, or the inflow tank's level for a two-tank pond's regulating pond), with the sluice
// gate's outlet data tables.
#pragma once

namespace kelvo::report {

class PagePrinter;

// PrintRiverGatePage: from the current line, the formula set of RiverHeadFormula (1 sluice gate
// with the outlet data tables, 2 submerged orifice, 3 the prefectural formula, 4 a plain head
// difference; any other value none) for the current pond; for a two-tank pond, after its
// "（調節池）" heading, always the submerged orifice's set, as its flap gate is routed, the inflow
// tank's level Hm standing for the downstream level in every formula. `circular` is 1 when the
// first facility of case 1 is a circular orifice. The
// friction-loss coefficient is printed as the routing computes it, f = 2g·L·n² / R^(4/3). Leaves
// PrintLineNo on its last line; CurStage and CurPond unchanged.
void PrintRiverGatePage(PagePrinter& pp, int circular);

// PrintGateOutletTables: the sluice gate's outlet data table (level, inlet shape, orifice length,
// entrance loss and roughness of every facility of every printed case) of the current pond, or of
// every pond of the network on the final stage (or a one-stage network), each under its heading
// in a multi-stage network and followed by a blank line. A table longer than the page continues on
// the next with its heading rows repeated. Sets MieC1TablePending for an orifice whose C1 is a
// manual code.
void PrintGateOutletTables(PagePrinter& pp);

}  // namespace kelvo::report
