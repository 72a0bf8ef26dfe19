// What the parts of the PDF writer share: the faces a document draws with, and the compression
// of every stream.
#pragma once

#include <string>
#include <vector>

#include "gui/print/pdffont.h"

namespace kelvo::gui::pdf {

// A face of the document: the embedded face and the recorded font name it stands for. The
// faces' order gives their resource names (/F1, /F2, ...) and object numbers.
struct FaceUse {
    const PdfFace* face = nullptr;
    std::string name;            // the recorded font name
};

// A shape the pages draw many times (a marker's circle), written once as a form and placed
// wherever it is drawn: its path about its reference point with its painting operator, the
// colour, pen and dashes taken from where it is placed, and the box that holds the path and its
// stroke (x0 y0 x1 y1, whole twips).
struct SharedShape {
    std::string content;
    std::vector<long long> box;
};

// `data` compressed as a FlateDecode stream holds it.
std::string Compressed(const std::string& data);

}  // namespace kelvo::gui::pdf
