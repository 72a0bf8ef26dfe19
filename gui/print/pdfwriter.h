// The PDF file of a recorded page document, written by the program itself: one document, one
// embedded font subset a face, each page's drawing as one compressed content stream (the pages
// built and compressed by several threads when they are many). The texts, lines and fills stand
// where Qt's painter puts them on the screen and on paper.
#pragma once

#include <string>

#include "report/canvas/pagecanvas.h"

namespace kelvo::gui {

// The bytes of the PDF file of `doc` (A4 in the document's orientation, every page with its
// footer, the setup's title as the file's Title); empty when a face of the document cannot be
// embedded, and then `why` says which.
std::string PdfDocumentBytes(const report::PageDocument& doc, std::string* why = nullptr);

}  // namespace kelvo::gui
