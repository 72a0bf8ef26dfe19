// The program's own PDF writer (see pdfwriter.h).
//
// The writer's parts: the numbers it prints (pdfnumbers), the shapes' geometry (pdfgeometry), each
// page's content stream (pdfcontent) with the line styles, hatches and footer the Qt replay draws
// too (pagerules), the faces and their embedding (pdffont, pdffontobjects), the file's objects,
// cross-reference table and trailer (pdffilewriter) and the whole file of the document (pdffile).
#include "gui/print/pdfwriter.h"

#include <vector>

#include "gui/print/pdfcontent.h"
#include "gui/print/pdffile.h"
#include "gui/print/pdffontobjects.h"

namespace kelvo::gui {

std::string PdfDocumentBytes(const report::PageDocument& doc, std::string* why)
{
    // The faces of the document: each recorded font name met, the footer's among them.
    std::vector<pdf::FaceUse> faces;
    if (!pdf::DocumentFaces(doc, faces, why)) return {};

    const bool landscape = doc.setup.landscape;
    const double widthPt = landscape ? 842 : 595, heightPt = landscape ? 595 : 842;

    std::vector<std::vector<char>> used;
    std::vector<pdf::SharedShape> shapes;
    std::vector<std::string> contents = pdf::PageContents(doc, faces, heightPt, used, shapes);
    return pdf::DocumentFile(doc, faces, used, contents, shapes, widthPt, heightPt);
}

}  // namespace kelvo::gui
