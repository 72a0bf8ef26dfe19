// What the report pages' PDF tests share: a document set up as the print window sets it up, for
// the pages to draw on; the drawn document written to a PDF file and read back by the report check
// (pdfcheck.h); a whole report as the user prints it, through a print screen's "印刷" and the
// preview, with the checks every such report passes; and the simplified-method tools' report
// printed from their print step.
#pragma once

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/seams/filechooser.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "gui/headless/route.h"
#include "gui/print/qtmetrics.h"
#include "printframe/reportjob.h"
#include "report/canvas/pagecanvas.h"
#include "report/print/pageprinter.h"
#include "tests/pdf/pdfcheck.h"
#include "tests/printframe/preview_fixture.h"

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
    // "" when the text equals the approved tests/pdf/<name>.approved.txt (see CompareWithApproved)
    // and the drawn document holds the layout faults listed in
    // tests/report/layoutcheck/expected/approved/<name>.txt and no other ("<check>\t<fault>" a line;
    // no file when it holds none; KELVO_APPROVE=1 rewrites it), measured with the report fonts;
    // else what differs, a line each.
    std::string compareWithApproved() const;

private:
    QTemporaryDir dir_;
    report::PageDocument doc_;
    std::string name_, path_, error_;
};

// The preview's output measured with the report fonts (instead of the fixed pitch of FakeOutput),
// so that the drawn document is the printed report.
class ReportFontOutput : public gui::FakeOutput {
public:
    const report::TextMetrics& metrics() const override { return metrics_; }

private:
    gui::QtTextMetrics metrics_;
};

// A report as the user gets it: a print screen's "印刷" opens the preview, which draws the report
// with the report fonts, prints it all and writes it as a PDF file. A test fills `m`, builds its
// print screen on `m`, `prompt` and `output.printers` with previewer(<pdf path>) as the screen's
// preview, and keeps what the screen's button returns in `route`. Then `doc` is the drawn report,
// `output.printed` the pages printed and `output.pdfs` the files written.
class PreviewedReport {
public:
    // On a fresh data folder `folder` (made, with its SystemData folder: the printer settings file
    // is read from and written to it) with the printer settings the program's start leaves.
    explicit PreviewedReport(const std::string& folder);
    PreviewedReport(const PreviewedReport&) = delete;
    PreviewedReport& operator=(const PreviewedReport&) = delete;

    // The preview of the model's report: the print window loaded and activated on `m`, its drawn
    // document kept in `doc`, all pages printed, and the report written as `pdf` (the file
    // dialog's answer). Nothing is drawn when the window refuses to load.
    void preview(const std::string& pdf);
    // preview(pdf) of the job the print screen hands over (which the model takes first), as a print
    // screen's preview.
    gui::ReportPreview previewer(const std::string& pdf);

    Model m;
    ScriptedPrompt prompt;
    ScriptedFileChooser files;
    ReportFontOutput output;
    NullProgress progress;
    report::PageDocument doc;
    std::optional<gui::Route> route;
};

// The checks of a previewed report printed as a whole: one print of pages 1 to the last, the file
// the dialog named `pdf` written with as many pages as were drawn.
void ExpectPrintedWhole(const PreviewedReport& r, const std::string& pdf);

// The checks of a drawn report `doc` written as <name>.pdf (see WrittenPdf): written, no layout
// fault but those in `knownFaults` (each of which must still be found), its text the approved one,
// no empty page and none at the end. Returns the text; none when the file was not written.
std::optional<std::string> ExpectPrintedAsApproved(const report::PageDocument& doc, const std::string& name,
                                    const std::vector<std::string>& knownFaults = {});

// A stand-alone tool's report (JobKind `job`, print job `printJob`, page numbers on) as its preview
// draws, prints and writes it, on portrait and on landscape paper: `fill` fills the model, each
// file, <name>_portrait.pdf and <name>_landscape.pdf, is checked as ExpectPrintedWhole and
// ExpectPrintedAsApproved check it, and `check` gets the drawn report and its text.
void ExpectToolReportAsApproved(const std::string& name, int16_t job, int16_t printJob,
                                const std::function<void(Model&)>& fill,
                                const std::function<void(const PreviewedReport&, bool landscape, const std::string& text)>& check);

// A simplified-method tool's report (JobKind 4, print job 2) as the user prints it: `fill` fills
// the model, then on the print step the result print on, the orientation, page numbers on and the
// cover without its date; "印刷" previews the report, prints it all and writes it as `pdf`. The
// printer settings file is read from and written to `folder` (a fresh one: the settings' defaults).
struct KanbenPrintedReport : PreviewedReport {
    KanbenPrintedReport(const std::function<void(Model&)>& fill, bool landscape, const std::string& folder,
                        const std::string& pdf);
};

}  // namespace kelvo::testing
