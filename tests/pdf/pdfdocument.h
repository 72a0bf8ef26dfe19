// The two halves every report page's PDF test shares: a document set up as the print window sets
// it up, for the pages to draw on, and the drawn document written to a PDF file and read back by
// the report check (pdfcheck.h).
#pragma once

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "report/canvas/pagecanvas.h"
#include "report/print/pageprinter.h"
#include "tests/pdf/pdfcheck.h"

namespace kelvo::testing {

// A report on A4 paper of either orientation as the print window starts it: margins of 25 mm at
// the top and left and 20 mm at the bottom and right (in the model and in the canvas's document),
// the 10.5-point font scale, the page geometry of the orientation, printer output on and the
// colour pens. What a test prints (job kind, formats, the pond) it sets on `m` before drawing
// with `pp`.
class ReportDocument {
public:
    // On a model of its own.
    ReportDocument(const report::TextMetrics& metrics, bool landscape);
    // On `model`, which a test has filled before (its orientation, margins and pens are set here).
    ReportDocument(Model& model, const report::TextMetrics& metrics, bool landscape);
    ReportDocument(const ReportDocument&) = delete;
    ReportDocument& operator=(const ReportDocument&) = delete;

    // Ends the document and hands over its pages.
    report::PageDocument finish();

private:
    ReportDocument(std::unique_ptr<Model> own, Model* model, const report::TextMetrics& metrics, bool landscape);
    std::unique_ptr<Model> own_;

public:
    Model& m;
    report::RecordingCanvas canvas;
    report::PagePrinter pp;
};

// What KELVO_SCREEN_SHOTS=<folder> keeps of a written file, to look at: the file and its pages
// rendered as pictures (<name>-<n>.png), or the file alone (for the long reports, whose pictures
// take long to render).
enum class Keep { FileAndPictures, File };

// `doc` written to <name>.pdf in a folder of its own, to check; with KELVO_SCREEN_SHOTS=<folder>
// written there instead, with what `keep` asks.
class WrittenPdf {
public:
    WrittenPdf(const report::PageDocument& doc, const std::string& name, Keep keep = Keep::FileAndPictures);
    WrittenPdf(const WrittenPdf&) = delete;
    WrittenPdf& operator=(const WrittenPdf&) = delete;

    // Whether the file was written; when not, why.
    bool written() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    const std::string& path() const { return path_; }
    PdfInfo info() const;
    std::vector<std::string> layoutFaults(const PrintableArea& area = {}) const;
    std::string text() const;
    // "" when the text equals the approved tests/pdf/<name>.approved.txt (see CompareWithApproved).
    std::string compareWithApproved() const;

private:
    QTemporaryDir dir_;
    std::string name_, path_, error_;
};

}  // namespace kelvo::testing
