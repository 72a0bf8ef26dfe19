// The exceedance-probability chart of the probability-rainfall tool: for one rainfall duration the
// annual maxima at their plotting positions and the line of every probability method on log-normal
// probability paper (rainfall X 1..1000 mm on a logarithmic axis across, the standard normal deviate
// down, labelled with the return period T and the non-exceedance probability F). One drawing routine
// serves the report page (millimetres from the paper's corner) and the results screen's picture box
// (chart units × 12.7 across and × 14.6 down in a box spanning (0, 0)-(8180, 5860)); the two differ
// only by the placement table each gets. Standard library only.
#pragma once

#include <string>

#include "report/canvas/drawsurface.h"

namespace kelvo {
struct Model;
struct RitResults;
}  // namespace kelvo

namespace kelvo::report {

class PagePrinter;

// The coordinate system of the results screen's picture box (box units, twips on the surface).
inline constexpr double kRitBoxWidth = 8180;
inline constexpr double kRitBoxHeight = 5860;

// The three labels of the results screen that a graph sets beside its picture box.
struct RitChartLabels {
    std::string caption;  // the graph's title
    std::string value;    // what the screen's stepper shows
    std::string name;     // what the stepper steps through
};

// "超過確率図(" + the duration of duration index `d` (1..30) as a whole number + its unit + ")",
// e.g. "超過確率図(10分)".
std::string ExceedanceChartTitle(const Model& m, const RitResults& r, int d);

// Draws the chart of duration `d` (1..r.DurationCount) on the current report page through `pp`, in
// the pens of the print preset that the caller has loaded (RitPenColor, RitPenStyle of the model).
// Sets PrintLineNo to 0 and leaves the page open. A duration outside the results draws the empty
// paper only. Methods whose probable rainfall was not computed draw no line and no legend entry;
// points without a defined deviate are passed over (the line goes on from the last drawn point);
// every segment is clipped to the chart's frame.
void PrintExceedanceChart(PagePrinter& pp, const RitResults& r, int d);

// Draws the same chart of duration `d` on a picture box `box` whose twips are the box units of a
// (0, 0)-(8180, 5860) box, after loading the colour pen preset into the model. While
// PrinterOutputFlag is 1 the title is drawn in the box (16 pt) and the dots are smaller; otherwise
// the title goes to the caption label. Returns the screen's labels: the title, the duration with
// its unit ("##0" + unit) and "継続時間". Leaves the box's font at 4 mm in points.
RitChartLabels ShowExceedanceChart(DrawSurface& box, Model& m, const RitResults& r, int d);

}  // namespace kelvo::report
