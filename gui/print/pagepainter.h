// Replaying a recorded page document with Qt: on any painter (the preview, a printer, a PDF
// file), as a page image and as a page on the clipboard. The line styles, hatches and footer it
// draws by are those of pagerules.h, which the PDF writer draws by too.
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
