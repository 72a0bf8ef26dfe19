// QtPrintSender: the print dialog and the printer of the windows that print, over Qt's print dialog
// (the printer, the copies and the pages the user chooses) and PrintJobPages.
#pragma once

#include <QPointer>
#include <QWidget>

#include "gui/headless/printjob.h"

namespace kelvo::gui {

class QtPrintSender : public PrintSender {
public:
    // The dialog opens modally over `parent`.
    explicit QtPrintSender(QWidget* parent = nullptr) : parent_(parent) {}

    std::vector<std::string> printers() const override;
    std::string defaultPrinter() const override;
    bool choose(PrintJob& job, int pageCount, int currentPage) override;
    bool send(const report::PageDocument& doc, const PrintJob& job, std::string* error) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace kelvo::gui
