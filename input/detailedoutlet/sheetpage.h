// The page of the individual-input sheet of the detailed outlet sheet: a one-page A4 document on the
// sheet's own page canvas, shown zoomed in the sheet's sketch area and copied by "頁コピー". It is
// set up as the sheet's print always is (margins 35/20/25/20 mm, the report font at 4 mm, the page
// number at the foot only when every page-number setting is 1) and carries the sketch of the
// facility's kind in the input-item pages' sheet variant: placed 5 × scale mm from the paper's
// corner in text 2, 3 or 4 mm high by the scale. The infiltration kinds, whose pages are drawn
// elsewhere, carry the kind's title only.
#pragma once

#include <functional>
#include <string_view>

#include "core/model/model.h"
#include "report/canvas/pagecanvas.h"

namespace kelvo::report {
class PagePrinter;
}

namespace kelvo::gui {

// The sheet shows its page (printframe/kprinter.h PrintSketchPage) at 150 %.
inline constexpr int kSheetZoomPercent = 150;
// The sheet's picture (Printer1) in twips, and the frame line around it in screen pixels: it shows
// the page from the paper's top left corner at kSheetZoomPercent.
inline constexpr int kSheetPictureWidthTw = 5200, kSheetPictureHeightTw = 2820;
inline constexpr int kSheetPictureFramePx = 1;

// The right edge (mm from the paper's left edge) of the part of the page the picture shows.
float SheetPictureRightMm();

// The title of the input-item page of facility kind `kind` (OutletKindCode 0..12); "" for another.
std::string_view SheetPageTitle(int kind);

// The text height (mm) of the sheet variant at scale `scale`: 2 up to 1, 3 up to 2, 4 above.
float SheetTextMm(float scale);

// Draws the sheet's page for kind `kind` at scale `scale` (1..3) on `canvas` as a new one-page
// document: the page set-up and print state (Margin*Mm, Print*Mm, PageCounter, PrintLineNo,
// PrinterFontIndex 0 → 1, PrinterOutputFlag 1 while drawing, 0 after), then the kind's sketch. A kind
// outside 0..12 leaves the page empty.
void PrintSheetPage(Model& m, report::PageCanvas& canvas, int kind, float scale);

// The printed page of the sheet (頁コピー) for an infiltration kind: the kind's sketch at the largest
// scale of 1.75..2 (SheetPaperScale) that fits the printable area, whatever the screen's zoom, moved
// so that its top left corner stands at the page's margins; its labels are then 3 mm high, its
// formula lines at least 7.875 pt and their raised units 5.25 pt. Another kind prints the sheet's
// page at scale 1.
void PrintSheetPaperPage(Model& m, report::PageCanvas& canvas, int kind);
float SheetPaperScale(Model& m, int kind, const report::TextMetrics& metrics);

// The same page with whatever `sketch` draws on it in place of a kind's sketch (the two-tank
// sheets draw their facilities' pages so); the set-up and print state as above.
void PrintSheetPage(Model& m, report::PageCanvas& canvas, const std::function<void(report::PagePrinter&)>& sketch);

}  // namespace kelvo::gui
