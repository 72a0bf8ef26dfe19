// The test bench of the report pages: runs a page procedure on a recording canvas measured with a
// fixed pitch, as the print window sets a document up, and compares the recorded document, dumped
// as text, with the page's approved text kept in tests/report/approved/<page>.approved.txt.
//
//   PageBench bench;                       // A4 portrait, the print window's margins
//   bench.model().CurStage = 2;            // the model the page reads
//   PrintMainCover(bench.printer(), 2);    // the page procedure
//   EXPECT_EQ(bench.approve("maincover"), "");
//
// A mismatch writes tests/report/approved/<page>.received.txt and reports the first lines that
// differ; KELVO_APPROVE=1 writes the approved text instead (look it over before committing it).
#pragma once

#include <string>
#include <string_view>

#include "core/model/model.h"
#include "report/canvas/pagecanvas.h"
#include "report/print/pageprinter.h"

namespace kelvo::testing {

// How the bench sets the document up.
struct PageBenchSetup {
    bool landscape = false;
    float fontScale = kFontScale105pt;  // PrinterFontScale: the 10.5 point printer font
    bool colour = true;                 // the colour pens (ColorPrint 1), else the black-and-white ones
};

class PageBench {
public:
    // Opens the document: the paper's orientation, the margins of the print window (top 25, bottom
    // 20, left 25, right 20 mm) and the page geometry they give, the font scale, the pens for the
    // printer, page numbers on as "-n-" centred at the foot (drawn by the pages, so they show in the
    // dump), PageCounter 0 and PrintLineNo 0.
    explicit PageBench(const PageBenchSetup& setup = {});
    PageBench(const PageBench&) = delete;
    PageBench& operator=(const PageBench&) = delete;

    Model& model() { return model_; }
    report::PagePrinter& printer() { return printer_; }
    report::RecordingCanvas& canvas() { return canvas_; }

    // Every page of the document: a line "[page n]" and then the page's operations as
    // RecordingCanvas::dump gives them.
    std::string dump() const;
    // Compares dump() with the approved text of `page` (CompareWithApprovedText): "" when equal,
    // else the report of the first lines that differ.
    std::string approve(std::string_view page) const;

private:
    report::FixedPitchMetrics metrics_;
    report::RecordingCanvas canvas_{metrics_};
    Model model_;
    report::PagePrinter printer_{canvas_, model_};
};

// The approved text of report page `page`: tests/report/approved/<page>.approved.txt in the source tree.
std::string ApprovedPagePath(std::string_view page);

}  // namespace kelvo::testing
