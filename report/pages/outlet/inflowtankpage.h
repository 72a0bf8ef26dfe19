// The two-tank pond's figures: the reference figure of the arrangement (inflow tank, overflow weir
// and regulating pond in plan and section, emptied by a flap gate or by a pump).
#pragma once

namespace kelvo::report {

class PagePrinter;

// PrintInflowTankPage's figure kinds and the reference figure's page kinds.
inline constexpr int kTankFigureReference = 1;  // the reference figure of the arrangement
inline constexpr int kTankFigureFacility = 2;   // a facility page of the pond (not drawn yet)
inline constexpr int kTankPageFlapGate = 1;     // the pond empties through a flap gate with orifice

// Figure kind kTankFigureReference: the reference figure, `unitMm` mm to a figure unit, texts
// `heightMm` high (title and section letters 4 mm), its frame of reference at (x, y) mm; page kind
// kTankPageFlapGate draws the flap gate, any other the pump. The figure reads nothing of the model:
// it is the same for every two-tank pond. Figure kind kTankFigureFacility draws nothing yet; the
// other arguments (tank and gate shapes, facility, assumed section) serve the facility pages.
void PrintInflowTankPage(PagePrinter& pp, int figureKind, int pageKind, int tankShape, int gateShape, float unitMm,
                         float x, float y, float heightMm, int facility, int sectionCase);

}  // namespace kelvo::report
