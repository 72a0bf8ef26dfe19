// The print dialog over Qt's (see printdialog.h).
#include "gui/print/printdialog.h"

#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "gui/print/printers.h"

namespace kelvo::gui {

namespace {

// Lets the user adjust a print job in Qt's dialog, then hands the job to the printing code.
// choose() loads the job into a QPrinter, runs the dialog on it and reads the settings back into
// the same job. send() later passes that job to PrintJobPages; the two share no state but the job
// the caller holds.
inline const QString kDialogTitle = QStringLiteral("印刷");

// The pages the dialog's printer was set to print.
std::vector<PageRun> ChosenPages(const QPrinter& printer, int currentPage)
{
    switch (printer.printRange()) {
    case QPrinter::CurrentPage: return {{currentPage, currentPage}};
    case QPrinter::PageRange: {
        std::vector<PageRun> runs;
        for (const QPageRanges::Range& r : printer.pageRanges().toRangeList()) runs.push_back({r.from, r.to});
        // With no range list, the printer's from/to pair is used, provided it is set: a fromPage()
        // of 0 means no range.
        if (runs.empty() && printer.fromPage() > 0) runs.push_back({printer.fromPage(), printer.toPage()});
        return runs;
    }
    default: return {};
    }
}

}  // namespace

std::vector<std::string> QtPrintSender::printers() const
{
    std::vector<std::string> names;
    for (const QString& name : PrinterNames()) names.push_back(name.toStdString());
    return names;
}

std::string QtPrintSender::defaultPrinter() const { return DefaultPrinterName().toStdString(); }

bool QtPrintSender::choose(PrintJob& job, int pageCount, int currentPage)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!job.printer.empty()) printer.setPrinterName(QString::fromStdString(job.printer));
    if (!job.file.empty()) printer.setOutputFileName(QString::fromStdString(job.file));
    printer.setDocName(QString::fromStdString(job.name));
    printer.setCopyCount(std::clamp(job.copies, 1, kMaxPrintCopies));
    printer.setCollateCopies(job.collate);
    QPrintDialog dialog(&printer, parent_.data());
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setWindowTitle(kDialogTitle);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCurrentPage);
    // The upper limit is at least 1, so an empty document does not give an inverted range.
    dialog.setMinMax(1, std::max(1, pageCount));
    // Cancelling returns before the job is written, so the caller's settings survive.
    if (dialog.exec() != QDialog::Accepted) return false;
    // Choosing a real printer clears an earlier file name; otherwise PrintJobPages, which looks at
    // the file first, would still write the file.
    job.file = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName().toStdString() : std::string();
    if (job.file.empty()) job.printer = printer.printerName().toStdString();
    job.copies = std::clamp(printer.copyCount(), 1, kMaxPrintCopies);
    job.collate = printer.collateCopies();
    job.pages = ChosenPages(printer, std::clamp(currentPage, 1, std::max(1, pageCount)));
    return true;
}

bool QtPrintSender::send(const report::PageDocument& doc, const PrintJob& job, std::string* error)
{
    QString why;
    if (PrintJobPages(doc, job, &why)) return true;
    if (error) *error = why.toStdString();
    return false;
}

}  // namespace kelvo::gui
