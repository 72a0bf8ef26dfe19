// The facility sketch of the unit design infiltration screen: the current combination's page in
// the label form, drawn from the tool's tables as a one-page A4 document (margins 35/20/25/20 mm,
// the report font at 4 mm), shown at 100 % (trench and basins) or 150 % (the large facility, the
// pond and the pavement). The same page is what "頁コピー" copies.
#pragma once

#include "core/model/model.h"
#include "report/canvas/pagecanvas.h"

namespace kelvo::gui {

// Whether the sketch of combination 1..16 has a page routine (every combination has).
bool TaniHasSketch(int combination);
// The display zoom (percent) of combination 1..16's sketch.
int TaniSketchZoomPercent(int combination);
// Draws the sketch of `combination` at `scale` (1..3) as a document on `canvas`; a combination
// outside 1..16 gives an empty page.
void DrawTaniSketch(Model& m, report::PageCanvas& canvas, int combination, float scale);

}  // namespace kelvo::gui
