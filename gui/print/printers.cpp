// The system's printers and printing a recorded document (see printers.h).
#include "gui/print/printers.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "gui/print/pagepainter.h"

namespace kelvo::gui {

// Lists the system's printers and prints page documents on one of them or into a PDF file.
// PrintPages reduces a simple range to a job and passes it to PrintJobPages, which does all the
// printing. That function settles pages, target and copies first, and only then starts the painter
// and draws page by page.
QStringList PrinterNames()
{
    QStringList names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        if (!name.isEmpty()) names << name;
    return names;
}

QString DefaultPrinterName() { return QPrinterInfo::defaultPrinterName(); }

bool PrintPages(const report::PageDocument& doc, const QString& printer, int from, int to, QString* error)
{
    const int count = static_cast<int>(doc.pages.size());
    // With 5 pages, 0..99 becomes 1..5, while 7..9 becomes 7..5, which the test below takes as
    // holding no page.
    from = std::max(from, 1);
    to = std::min(to, count);
    PrintJob job;
    job.printer = printer.toStdString();
    job.name = kPrintJobProgram;
    // A range that holds no page of the document is refused as an empty document is.
    if (from <= to) job.pages = {{from, to}};
    else job.pages = {{0, 0}};
    return PrintJobPages(doc, job, error);
}

bool PrintJobPages(const report::PageDocument& doc, const PrintJob& job, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error) *error = QStringLiteral("印刷できませんでした。\n%1").arg(why);
        return false;
    };
    const std::vector<PageRun> runs = PagesToPrint(job.pages, static_cast<int>(doc.pages.size()));
    if (runs.empty()) return fail(QStringLiteral("印刷するページがありません。"));

    QPrinter device(QPrinter::HighResolution);
    const QString file = QString::fromStdString(job.file);
    QString name;
    if (file.isEmpty()) {
        const QStringList names = PrinterNames();
        if (names.isEmpty()) return fail(QStringLiteral("プリンターがありません。"));
        name = job.printer.empty() ? DefaultPrinterName() : QString::fromStdString(job.printer);
        // A system without a default printer gives an empty name, which also fails here because
        // PrinterNames() drops empty names.
        if (!names.contains(name)) return fail(QStringLiteral("プリンター「%1」が見つかりません。").arg(name));
        device.setPrinterName(name);
    } else {
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(file);
        name = file;
    }
    device.setFullPage(true);
    // Layout, duplex and copies are set before painter.begin(), since QPrinter does not take such
    // changes reliably once printing is active.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     doc.setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    device.setDuplex(doc.setup.duplex == 2 ? QPrinter::DuplexLongSide : QPrinter::DuplexNone);
    device.setDocName(QString::fromStdString(job.name.empty() ? kPrintJobProgram : job.name));
    // The printer makes the copies when it can; otherwise the pages are sent as often as asked.
    const int copies = std::clamp(job.copies, 1, kMaxPrintCopies);
    device.setCopyCount(copies);
    device.setCollateCopies(job.collate);
    std::vector<int> order;
    // The count is read back to confirm that the device accepted it.
    if (copies > 1 && device.supportsMultipleCopies() && device.copyCount() == copies) {
        order = PrintOrder(runs, 1, true);
    } else {
        // Back to one copy, because the order now holds the repeats: 3 copies left on the device
        // as well could print 9.
        device.setCopyCount(1);
        order = PrintOrder(runs, copies, job.collate);
    }
    if (!device.isValid()) return fail(QStringLiteral("プリンター「%1」を使えません。").arg(name));
    QPainter painter;
    if (!painter.begin(&device)) return fail(QStringLiteral("プリンター「%1」に出力できません。").arg(name));
    // Drawing is in twips, 1440 to the inch: at 600 dpi the scale is about 0.417, so 1440 twips
    // cover 600 dots.
    const double scale = device.resolution() / 1440.0;
    bool first = true;
    for (int page : order) {
        // begin() has already opened the first sheet, so a new one is requested only before later
        // pages.
        if (!first && !device.newPage()) {
            painter.end();
            return fail(QStringLiteral("ページを送れませんでした。"));
        }
        first = false;
        // Saving and restoring around each page keeps the scale from multiplying from one page to
        // the next.
        painter.save();
        painter.scale(scale, scale);
        PaintPage(painter, doc, page);
        painter.restore();
    }
    if (!painter.end()) return fail(QStringLiteral("印刷を終えられませんでした。"));
    return true;
}

}  // namespace kelvo::gui
