// What the parts of the PDF writer share: the faces a document draws with, and the compression
// of every stream.
#pragma once

#include <string>

#include "gui/print/pdffont.h"

namespace kelvo::gui::pdf {

// A face of the document: the embedded face and the recorded font name it stands for. The
// faces' order gives their resource names (/F1, /F2, ...) and object numbers.
struct FaceUse {
    const PdfFace* face = nullptr;
    std::string name;            // the recorded font name
};

// `data` compressed as a FlateDecode stream holds it.
std::string Compressed(const std::string& data);

}  // namespace kelvo::gui::pdf
