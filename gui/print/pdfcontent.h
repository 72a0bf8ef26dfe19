// The content of the PDF writer's pages: each page's drawing as one content stream, its texts,
// lines and fills standing where Qt's painter puts them.
#pragma once

#include <string>
#include <vector>

#include "gui/print/pdfinternal.h"
#include "report/canvas/pagecanvas.h"

namespace kelvo::gui::pdf {

// The compressed content stream of every page of `doc` with its footer, on paper `heightPt`
// points high, drawn with `faces` (every recorded font name of the document among them); the
// pages built and compressed by several threads when they are many. `used` gets, for each face,
// the glyphs the pages use (indexed by glyph), and `shapes` the shapes drawn more than once that
// the pages place by their resource names /Mk0, /Mk1, ... (numbered in the order the document
// first draws them, whatever the threads do).
std::vector<std::string> PageContents(const report::PageDocument& doc, const std::vector<FaceUse>& faces,
                                      double heightPt, std::vector<std::vector<char>>& used,
                                      std::vector<SharedShape>& shapes);

}  // namespace kelvo::gui::pdf
