// What every replay of a recorded page draws alike, so that the screen, paper and the PDF file
// agree: the thinnest styled line, the lines of a hatched fill, the dashes of a line style and the
// footer's texts.
#pragma once

#include <vector>

#include "report/canvas/pagecanvas.h"

namespace kelvo::gui {

// The thinnest line drawn when a line has a style (so the pattern shows on every device), in twips.
inline constexpr double kThinStyledWidth = 4.0;

// One line of a hatched fill, in twips.
struct HatchLine {
    double x1, y1, x2, y2;
};

// The lines of fill style `style` over the box at (x, y) of width w and height h, to be clipped to
// the filled shape: horizontal, vertical, then "\" lines falling and "/" lines rising to the right,
// the diagonals stepping along the top edge extended by the height; none for a solid or transparent
// fill.
std::vector<HatchLine> HatchLines(double x, double y, double w, double h, report::BrushStyle style);

// The dash pattern of a line style in twips (dash, gap, ...), so that lines look alike on screen,
// paper and PDF; empty for a solid line.
std::vector<double> DashTwips(report::PenStyle style);

// The footer's texts of page `page` (1-based) in the bottom margin, "left|centre|right" of the
// setup's footer with "%d" as the page number; none when the setup has no footer.
std::vector<report::TextOp> FooterTexts(const report::PageDocument& doc, int page);

}  // namespace kelvo::gui
