// The input-item pages of the outlet facilities of a single-tank pond: for each facility kind a
// small titled figure with a sketch of the facility, its input items placed on the sketch and its
// discharge formulas. The same function draws the facility's page in the main report (report
// variant: "No1-" and the facility's number in the heading, the values of the report copies of the
// outlet table, everything black) and the sketch of the detailed outlet sheet (sheet variant, asked
// for by an origin x of exactly 0: the items' names in light blue, enlarged by the sheet's zoom).
//
// Every point of a figure is (x + a × scale, y + b × scale) mm for fixed sketch coordinates (a, b);
// no size of a sketch follows from the data. Every text is anchored at its bottom left.
#pragma once

#include <string_view>

#include "report/pages/outlet/facilitypageargs.h"

namespace kelvo::report {

class PagePrinter;

// The pages of the single-tank family, by kind code (OutletKind). In the sheet variant a page sets
// x and y to 5 × scale mm and the height to FacilitySheetTextMm(scale) when the scale is at most 3
// (a larger scale keeps what was passed) and writes them back into `a`. In the report variant a
// page reads the current pond's (CurStage, CurPond) report copies at element (facility, case 1),
// or with a.inflowTank the inflow tank's calculation copy of that slot.
// None moves PrintLineNo; each leaves PrintTextAngleMode at 0.
void PrintAfterRainOrificePage(PagePrinter& pp, FacilityPageArgs& a);  // kind 0
void PrintRectOrificePage(PagePrinter& pp, FacilityPageArgs& a);       // kind 1
void PrintCircOrificePage(PagePrinter& pp, FacilityPageArgs& a);       // kind 2
void PrintConstInfilPage(PagePrinter& pp, FacilityPageArgs& a);        // kind 3
void PrintPumpPage(PagePrinter& pp, FacilityPageArgs& a);              // kind 4, single-tank pond
void PrintOpenBottomPage(PagePrinter& pp, FacilityPageArgs& a);        // kind 6
void PrintTrapWeirPage(PagePrinter& pp, FacilityPageArgs& a);          // kind 7
void PrintRectWeirPage(PagePrinter& pp, FacilityPageArgs& a);          // kind 8

// The pump page of a two-tank pond: the inflow tank beside the regulating pond with the pump. The
// page always draws: a.mode is not a switch here but the kind code of the inflow tank's outlet
// opening, drawn as a disc when it is 2 (circular orifice) and as a square otherwise. In the report
// variant it shows the pump as entered (OutletC1, OutletSill, OutletDL of the facility, case 1).
void PrintPumpPageTwoTank(PagePrinter& pp, FacilityPageArgs& a);

// The heading of the sheet variant of kind `kind` (0..4, 6..8); "" for another kind.
std::string_view FacilitySheetHeading(int kind);

// The sheet variant of kind `kind` at zoom `scale` (the detailed outlet sheet's sketch): the page
// of that kind drawn from x = 0, its picture showing the page up to `pictureRightMm` (0: all of
// it). Whether a page of the kind exists (kinds 0..4, 6..8); nothing is drawn for another kind.
//
// The orifice pages' coefficient block (the C1 and C2 formulas with their usual values) stands as
// the input-item pages have it; where that runs past the picture's right edge (zoom 1), the usual
// C1 stands above the end of the C1 formula, under the items' names, and the C2 line is drawn a
// little smaller to end inside the picture.
bool PrintFacilitySheetSketch(PagePrinter& pp, int kind, float scale, float pictureRightMm = 0);

}  // namespace kelvo::report
