// The intensity-duration graph of the probability-rainfall tool: the adopted intensity formula of
// each return period as a curve of r (mm/hr, 0..300) over the duration t (0..1440 in the duration
// unit), each with its formula written beside the graph. One drawing routine serves the report page
// (millimetres from the paper's corner) and the results screen's picture box (graph units × 12.7
// across and × 14.6 down in a box spanning (0, 0)-(8180, 5860)); the two differ by the placement
// table each gets. Standard library only.
#pragma once

#include <string>

#include "report/canvas/drawsurface.h"
#include "report/figures/ritexceedance.h"
#include "report/figures/ritformula.h"

namespace kelvo {
struct Model;
struct RitResults;
}  // namespace kelvo

namespace kelvo::report {

class PagePrinter;

// The legend formula of return period k (1..25): the constants of its adopted method and exponent
// candidate, in the model's formula type and b mask; not computed where r.FitBestOk(k) fails.
RitFormula RitLegendFormulaOf(const Model& m, const RitResults& r, int k);

// The view texts of the screen: "全確率" for view 1 (and any view outside 2..26), "確率 1/" + the
// return period for views 2..26 (return period k = view - 1).
std::string IntensityGraphViewText(const RitResults& r, int view);

// Draws the report page of the graph through `pp`: every return period k with a formula that is
// ticked for printing (ProbRainPrintPeriods(k) = 1), each followed by its legend entry, then the
// axes, and ends the page with its page number (the graph is the report's last item: no new page).
// Sets PrintLineNo to 0, PrintPosX, PrintPosY to the graph's width and height (mm; the legend
// entries then leave PrintPosX after their fractions) and
// TableFontSize to the legend's text height. Return periods without an adopted formula draw no
// curve and take no legend place.
void PrintIntensityGraph(PagePrinter& pp, const RitResults& r);

// Draws the graph on a picture box `box` (twips = box units of a (0, 0)-(8180, 5860) box) for the
// screen's view RitGraphPeriod (1 all return periods, 2..26 the single return period view - 1; any
// other view counts as all), each curve in the colour of pen 3 of the colour preset, which it loads
// into the model. Returns the labels: "降雨強度(" + view text + ")", the view text and "確率年".
RitChartLabels ShowIntensityGraph(DrawSurface& box, Model& m, const RitResults& r);

}  // namespace kelvo::report
