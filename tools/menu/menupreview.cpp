// The tools menu's preview pane: the page set-up, the drawing and the buttons of its frame.
#include "tools/menu/menupreview.h"

#include <algorithm>

#include "core/files/paths.h"
#include "core/format/pens.h"
#include "core/vb/vbtext.h"
#include "report/print/pageprinter.h"
#include "report/print/reportcheck.h"

namespace kelvo::gui {

namespace {

// Records the report of the current print job as a page document and serves printing, copying and
// PDF export from that one document. printerprintm fills doc_ and sets rendered_; while rendered_
// is false the print, copy and export methods return without doing anything, and discard goes back
// to that state. The orientation choices change the model, not the recorded pages, so a new
// drawing has to follow before the pages can show the choice.
constexpr int16_t kPageNumberOn = 1;

}  // namespace

FileDialogRequest MenuPdfDialog(const Model& m)
{
    if (m.PrintJobKind == kPrintJobMainReport) {
        const PathParts parts = SplitPath(m.DataFileName);
        // A bare name (no folder) comes back as the whole path in neither part.
        const std::string file = parts.file.empty() && parts.folder.empty() ? m.DataFileName : parts.file;
        return FileDialogRequest{{}, parts.folder, PdfProposal(file),
                                 kPdfFilterHead + kPdfExt + ")|*." + kPdfExt + kPdfFilterAll};
    }
    return ToolPdfDialog(ToolReportOf(m, m.PrintJobKind, m.PrintJobSubKind));
}

MenuPreview::MenuPreview(Model& m, Prompt& prompt, FileChooser& files, PrintOutput& output,
                         const report::PageProcedures& pages, ProgressSink& progress)
    : m_(m), prompt_(prompt), files_(files), output_(output), pages_(pages), progress_(progress)
{
}

void MenuPreview::printerprintm()
{
    report::RecordingCanvas canvas(output_.metrics());
    report::PagePrinter printer(canvas, m_);

    const report::DocSetup setup = PreviewDocSetup(
        m_, printer, printerName(), {kMenuMarginTopMm, kMenuMarginBottomMm, kMenuMarginLeftMm, kMenuMarginRightMm});
    canvas.startDoc(setup);
    printer.setPageGeometry();

    m_.PrinterOutputFlag = 1;
    m_.PrintLineNo = 0;
    SetPenSetColor(m_);
    // A start of 0 counts as not set and becomes 1. The counter begins one below the first page's
    // number: a start of 5 gives 4, a start of 1 gives 0.
    if (m_.PageNumberStart == 0) m_.PageNumberStart = 1;
    if (m_.PageNumberFromPage == 0) m_.PageNumberFromPage = 1;
    m_.PageCounter = static_cast<float>(m_.PageNumberStart - 1);

    std::optional<std::string> refused;
    {
        // The document ends and stays on show however the drawing ends.
        struct EndDocument {
            MenuPreview& self;
            report::RecordingCanvas& canvas;
            // Runs on a normal end, a stop and an exception alike, so PrinterOutputFlag does not
            // stay at 1. endDoc closes the recording before takeDocument hands it to doc_.
            ~EndDocument()
            {
                self.m_.PrinterOutputFlag = 0;
                canvas.endDoc();
                self.doc_ = canvas.takeDocument();
                self.rendered_ = true;
                ++self.revision_;
                self.progress_.setValue(0);
            }
        } end{*this, canvas};
        canvas.setPageLimit(report::kReportPagesAsked, [this] { return prompt_.askYesNo(report::kReportPagesQuestion); });
        refused = report::DrawOrRefuse([&] {
            // The stop is caught inside the callable, so DrawOrRefuse sees an ordinary end and the
            // pages already drawn are not taken for a refused report.
            try {
                report::PrintDispatch(printer, pages_, report::kDispatchDraw, progress_);
            } catch (const report::ReportStopped&) {
                // the pages drawn until the question stay on show
            }
        });
    }
    // Must stay after the block above: its destructor stores the partly drawn pages and sets
    // rendered_, which would undo an earlier discard.
    if (refused) {
        // a refused page shows nothing of the report, only why
        discard();
        prompt_.refuse(*refused);
    }
}

void MenuPreview::discard()
{
    doc_ = report::PageDocument{};
    rendered_ = false;
    ++revision_;
}

std::string MenuPreview::printerName() const
{
    // The model's own printer name wins over the system's, then comes the first installed one. The
    // first two are not compared with the installed printers here; printerReady does that.
    if (!m_.PrinterDeviceName.empty()) return m_.PrinterDeviceName;
    if (!m_.SystemPrinterName.empty()) return m_.SystemPrinterName;
    const std::vector<std::string> names = output_.printerNames();
    return names.empty() ? std::string{} : names.front();
}

bool MenuPreview::printerReady(std::string* name)
{
    const std::vector<std::string> names = output_.printerNames();
    if (names.empty()) {
        prompt_.message(kNoPrinterNote);
        return false;
    }
    *name = printerName();
    if (std::find(names.begin(), names.end(), *name) == names.end()) {
        prompt_.message(kPrinterGone + "\r\n" + *name);
        return false;
    }
    return true;
}

bool MenuPreview::printAll()
{
    std::string printer;
    if (!rendered_ || !printerReady(&printer)) return false;
    std::string error;
    if (!output_.printPages(doc_, printer, 1, pageCount(), &error)) {
        prompt_.message(kPrintFailed + "\r\n" + error);
        return false;
    }
    // The document is dropped only after the pages were sent; a failure returns earlier and leaves
    // it on show for another try.
    discard();
    return true;
}

void MenuPreview::printPage(int page)
{
    std::string printer;
    // printerReady stands last because it can show a message; a page number out of range ends
    // silently before it.
    if (!rendered_ || page < 1 || page > pageCount() || !printerReady(&printer)) return;
    std::string error;
    if (!output_.printPages(doc_, printer, page, page, &error)) prompt_.message(kPrintFailed + "\r\n" + error);
}

void MenuPreview::copyPage(int page)
{
    if (!rendered_ || page < 1 || page > pageCount()) return;
    std::string error;
    if (!output_.copyPage(doc_, page, &error)) {
        prompt_.message(error.empty() ? kCopyFailed : kCopyFailed + "\r\n" + error);
        return;
    }
    prompt_.message(kCopyDone);
}

void MenuPreview::exportPdf()
{
    if (!rendered_) return;
    ExportPdf(doc_, MenuPdfDialog(m_), files_, output_, prompt_, pdfColour_);
}

void MenuPreview::choosePortrait() { m_.PaperOrientation = kPaperPortrait; }

void MenuPreview::chooseLandscape()
{
    if (output_.acceptsLandscape(printerName())) {
        m_.PaperOrientation = kPaperLandscape;
        return;
    }
    prompt_.message(kLandscapeRefused);
    // Set explicitly, because landscape may still be in the model from an earlier choice.
    m_.PaperOrientation = kPaperPortrait;
}

void MenuPreview::orientationReleased()
{
    printerprintm();
    writeSettings();
}

void MenuPreview::writeSettings()
{
    std::string error;
    if (!output_.writePrinterSettings(m_, &error)) prompt_.message(kPrinterSettingsWriteFailed + "\r\n" + error);
}

}  // namespace kelvo::gui
