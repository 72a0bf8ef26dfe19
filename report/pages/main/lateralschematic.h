// The sketch of a lateral-overflow pond in its calculation conditions: the retarding basin, the
// side weir and the river channel in cross-section, the two water levels, the overflow arrow and
// where the pond's outlet facility discharges. Fixed proportions; nothing is drawn to scale.
#pragma once

namespace kelvo::report {

class PagePrinter;

// Draws the sketch of the current pond (CurStage, CurPond) from the current text line down, its
// origin 10 mm right of PrintLeftMm on that line, and advances PrintLineNo by 5. The outlet line
// runs into the channel bed when the channel level influences the pond's outflow
// (LatRiverInfluence 1), else away from the channel. Makes no page break: the caller keeps 6 lines
// free; the sketch reaches about 22 mm below its origin.
void DrawLateralSchematic(PagePrinter& pp);

}  // namespace kelvo::report
