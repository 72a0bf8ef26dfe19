// The fonts of the PDF writer's file: the faces a document draws with, and the objects that
// embed each of them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "gui/print/pdffilewriter.h"
#include "gui/print/pdfinternal.h"
#include "report/canvas/pagecanvas.h"

namespace kelvo::gui::pdf {

// The faces of `doc` into `faces`: each recorded font name met, the footer's among them, in the
// order first met. False, with `why` saying which, when a name has no TrueType face.
bool DocumentFaces(const report::PageDocument& doc, std::vector<FaceUse>& faces, std::string* why);

// The five objects of face `index` from object `base` on: its Type 0 font, its CID font with the
// widths of the glyphs marked in `used`, its descriptor, the subset's font file and what each
// glyph reads as.
void WriteFace(FileWriter& w, int base, const PdfFace& face, std::size_t index, const std::vector<char>& used);

}  // namespace kelvo::gui::pdf
