// Replaying a recorded page document with Qt: on any painter (the preview, a printer, a PDF
// file), as a page image and as a page on the clipboard.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "report/canvas/pagecanvas.h"

class QPainter;

namespace kelvo::gui {

// Paints one recorded operation; the painter's units are twips from the paper's corner.
void PaintOp(QPainter& painter, const report::DrawOp& op);

// Paints page `page` (1-based) of `doc` with its footer; the painter's units are twips from the
// paper's corner. A page outside the document paints nothing.
void PaintPage(QPainter& painter, const report::PageDocument& doc, int page);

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

// Writes `doc` to the PDF file `path` (A4, full page, the document's orientation, its setup's title
// as the file's Title). On failure returns false and, when `error` is given, sets it to a message
// for the user.
bool WritePdf(const report::PageDocument& doc, const QString& path, QString* error);

// Page `page` (1-based) as a white image at `dpi` dots per inch; a null image for a page outside
// the document.
QImage PageImage(const report::PageDocument& doc, int page, int dpi);

// Puts page `page` on the clipboard as an image; false for a page outside the document or when
// there is no clipboard, and then, when `error` is given, sets it to a message for the user.
bool CopyPageToClipboard(const report::PageDocument& doc, int page, QString* error = nullptr);

}  // namespace kelvo::gui
