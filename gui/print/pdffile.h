// The whole PDF file of a document from its faces and its pages' content, its objects written by
// the file writer of pdffilewriter.h.
#pragma once

#include <string>
#include <vector>

#include "gui/print/pdfinternal.h"
#include "report/canvas/pagecanvas.h"

namespace kelvo::gui::pdf {

// The PDF file of `doc` drawn with `faces`, the glyphs marked in `used` embedded, on paper
// `widthPt` by `heightPt` points, its pages' compressed content streams in `contents` (each let
// go once written), the shapes the pages place in `shapes`.
std::string DocumentFile(const report::PageDocument& doc, const std::vector<FaceUse>& faces,
                         const std::vector<std::vector<char>>& used, std::vector<std::string>& contents,
                         const std::vector<SharedShape>& shapes, double widthPt, double heightPt);

}  // namespace kelvo::gui::pdf
