// The two-tank pond's figures: the reference figure of the arrangement (inflow tank, overflow weir
// and regulating pond in plan and section, emptied by a flap gate or by a pump), and the input-item
// pages of the three facilities only a two-tank pond has: the inflow tank's orifice, the regulating
// pond's flap gate with its orifice, and the overflow weir between them.
#pragma once

namespace kelvo::report {

class PagePrinter;

// PrintInflowTankPage's figure kinds and the reference figure's page kinds.
inline constexpr int kTankFigureReference = 1;  // the reference figure of the arrangement
inline constexpr int kTankFigureFacility = 2;   // a facility page of the pond
inline constexpr int kTankPageFlapGate = 1;     // the pond empties through a flap gate with orifice

// The facility pages' page kinds and the opening shapes they draw.
inline constexpr int kTankPageOrifice = 1;  // the inflow tank's orifice ("流入槽内オリフィス")
inline constexpr int kTankPageGate = 2;     // the regulating pond's flap gate (orifice)
inline constexpr int kTankPageWeir = 3;     // the inflow tank's overflow weir ("越流堰")
inline constexpr int kTankShapeRect = 1, kTankShapeCircle = 2;  // any other shape draws no opening

// Figure kind kTankFigureReference: the reference figure, `unitMm` mm to a figure unit, texts
// `heightMm` high (title and section letters 4 mm), its frame of reference at (x, y) mm; page kind
// kTankPageFlapGate draws the flap gate, any other the pump. The figure reads nothing of the model:
// it is the same for every two-tank pond.
//
// Figure kind kTankFigureFacility: the input-item page of kind `pageKind` (kTankPage*; another
// draws nothing) as the single-tank pages draw theirs (facilitypages.h): a section through tank,
// weir and pond at (x + a × unitMm, y + b × unitMm), the page's own facility marked, its items and
// its discharge formulas. An x of exactly 0 asks for the sheet variant (origin and text height by
// the zoom `unitMm`, the items' names in light blue, the page's own facility light red); otherwise
// the report variant prints the values of facility slot `facility`, case `sectionCase`, of the
// current pond (CurStage, CurPond): the orifice from the inflow tank's calculation copy (TankCalc*),
// the flap gate from the regulating pond's report copy as the routing sizes it (OutletPrintLevel,
// OutletRep*: a circular gate routed as its rectangle shows the rectangle), the weir's crest
// WeirCrest and its width WeirWidth. `tankShape` and `gateShape` draw the tank's and the gate's openings (kTankShape*).
// Leaves PrintTextAngleMode at 0 and PrintLineNo unmoved.
void PrintInflowTankPage(PagePrinter& pp, int figureKind, int pageKind, int tankShape, int gateShape, float unitMm,
                         float x, float y, float heightMm, int facility, int sectionCase);

}  // namespace kelvo::report
