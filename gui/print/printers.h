// The system's printers and printing a recorded page document on one of them.
#pragma once

#include <QString>
#include <QStringList>

#include "gui/headless/printjob.h"
#include "report/canvas/pagecanvas.h"

namespace kelvo::gui {

// Device names of the installed printers in the system's order; empty when the system has none
// (callers then disable their print commands).
QStringList PrinterNames();
// The system's default printer ("" when there is none).
QString DefaultPrinterName();

// Prints pages `from`..`to` (1-based, clamped to the document) of `doc` on `printer` ("" = the
// default printer), with the document's orientation and duplex setting, as one job named "KELVO".
// On failure returns false and, when `error` is given, sets it to a message for the user.
bool PrintPages(const report::PageDocument& doc, const QString& printer, int from, int to, QString* error);

// Prints `job` of `doc`: its pages (PagesToPrint) in its copies on its printer ("" = the default
// printer), or into its PDF file when it names one, as one job of the job's name, with the
// document's orientation and duplex setting. Copies the printer cannot make itself are sent as
// repeated pages. On failure returns false and, when `error` is given, sets it to a message for the
// user.
bool PrintJobPages(const report::PageDocument& doc, const PrintJob& job, QString* error);

}  // namespace kelvo::gui
