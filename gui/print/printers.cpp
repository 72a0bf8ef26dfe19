// The system's printers and printing a recorded document (see printers.h).
#include "gui/print/printers.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "gui/print/pagepainter.h"

namespace kelvo::gui {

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
    auto fail = [&](const QString& why) {
        if (error) *error = QStringLiteral("印刷できませんでした。\n%1").arg(why);
        return false;
    };
    const int count = static_cast<int>(doc.pages.size());
    from = std::max(from, 1);
    to = std::min(to, count);
    if (count == 0 || from > to) return fail(QStringLiteral("印刷するページがありません。"));
    const QStringList names = PrinterNames();
    if (names.isEmpty()) return fail(QStringLiteral("プリンターがありません。"));
    const QString name = printer.isEmpty() ? DefaultPrinterName() : printer;
    if (!names.contains(name)) return fail(QStringLiteral("プリンター「%1」が見つかりません。").arg(name));

    QPrinter device(QPrinter::HighResolution);
    device.setPrinterName(name);
    device.setFullPage(true);
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     doc.setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    device.setDuplex(doc.setup.duplex == 2 ? QPrinter::DuplexLongSide : QPrinter::DuplexNone);
    device.setFromTo(from, to);
    device.setDocName(QStringLiteral("KELVO"));
    if (!device.isValid()) return fail(QStringLiteral("プリンター「%1」を使えません。").arg(name));
    QPainter painter;
    if (!painter.begin(&device)) return fail(QStringLiteral("プリンター「%1」に出力できません。").arg(name));
    const double scale = device.resolution() / 1440.0;
    for (int page = from; page <= to; ++page) {
        if (page > from && !device.newPage()) {
            painter.end();
            return fail(QStringLiteral("ページを送れませんでした。"));
        }
        painter.save();
        painter.scale(scale, scale);
        PaintPage(painter, doc, page);
        painter.restore();
    }
    if (!painter.end()) return fail(QStringLiteral("印刷を終えられませんでした。"));
    return true;
}

}  // namespace kelvo::gui
