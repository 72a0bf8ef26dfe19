// The report check for PDF files, for the tests of every report: the words' boxes (pdftotext
// -bbox-layout) must lie inside the printable area and must not overlap, and the page text
// (pdftotext -layout, NFKC-normalised, blanks normalised) must equal an approved text file kept
// beside the test. Needs poppler's pdftotext, pdfinfo and pdftoppm on the PATH.
#pragma once

#include <string>
#include <vector>

namespace kelvo::testing {

// Whether pdftotext, pdfinfo and pdftoppm can be run.
bool PdfToolsAvailable();

struct PdfWord {
    int page = 0;                          // 1-based
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points from the page's top left corner
    std::string text;
};

// Every word of the file with its box; empty when the tool fails.
std::vector<PdfWord> PdfWords(const std::string& pdfPath);

// The area the words must stay in, in millimetres from the paper's edges.
struct PrintableArea {
    double left = 5, top = 5, right = 5, bottom = 5;
};

// Readable faults: "page 2: outside: <word>" for a word not wholly inside the area of its page,
// "page 1: overlap: <a> / <b>" for two words whose boxes overlap by more than a tenth of a point
// both across and down. Empty when the layout is sound.
std::vector<std::string> PdfLayoutFaults(const std::string& pdfPath, const PrintableArea& area = {});

// The text of the file as `pdftotext -layout` gives it, NFKC-normalised (the fonts map some kanji
// to compatibility code points), each run of blanks made one blank, lines trimmed, empty lines
// dropped, and a line "[page n]" before each page.
std::string PdfNormalisedText(const std::string& pdfPath);

// Compares the normalised text with the approved file as CompareWithApprovedText does
// (tests/report/approvedtext.h): "" when equal, else a message with the first lines that differ and
// the received text written beside the approved file. KELVO_APPROVE=1 (re)writes the approved file.
std::string CompareWithApproved(const std::string& pdfPath, const std::string& approvedPath);

// `pdfinfo`'s "Pages", "Page size" (points) of page 1 and "Title" (UTF-8, "" when the file has
// none); pages 0 when the tool fails.
struct PdfInfo {
    int pages = 0;
    double width = 0, height = 0;
    std::string title;
};
PdfInfo ReadPdfInfo(const std::string& pdfPath);

// Renders every page with pdftoppm at `dpi` into PNG files beside `outPrefix`; the rendered files.
std::vector<std::string> RenderPdfPages(const std::string& pdfPath, const std::string& outPrefix, int dpi);

}  // namespace kelvo::testing
