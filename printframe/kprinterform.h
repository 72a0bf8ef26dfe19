// KPrinterForm: the preview window "プレビュー" over its controller KPrinter (printframe/kprinter.h), the Qt
// output it prints and writes through, and ShowPreviewWindow, the entry point the main window and
// the tools' print steps call.
#pragma once

#include <QPointer>
#include <memory>

#include "printframe/kprinter.h"
#include "printframe/reportjob.h"
#include "gui/form.h"

class QCloseEvent;
class QProgressBar;
class QResizeEvent;
class QShowEvent;

namespace kelvo::gui {

class OptionGroup;
class PagePreview;

// The printers, PDF writer, clipboard and printer-settings file of the Qt backend, with the report
// fonts' metrics.
class QtPrintOutput : public PrintOutput {
public:
    QtPrintOutput();
    ~QtPrintOutput() override;
    std::vector<std::string> printerNames() const override;
    bool acceptsLandscape(const std::string& printer) const override;
    bool printPages(const report::PageDocument& doc, const std::string& printer, int from, int to,
                    std::string* error) override;
    bool copyPage(const report::PageDocument& doc, int page, std::string* error) override;
    bool writePdf(const report::PageDocument& doc, const std::string& path, std::string* error) override;
    bool writePrinterSettings(const Model& m, std::string* error) override;
    const report::TextMetrics& metrics() const override;

private:
    std::unique_ptr<report::TextMetrics> metrics_;
};

// A progress bar as a progress sink: the form attaches its bar when it is built; without one the
// values go nowhere.
class BarProgress : public ProgressSink {
public:
    void attach(QProgressBar& bar) { bar_ = &bar; }
    void setValue(int percent) override;

private:
    QPointer<QProgressBar> bar_;
};

class KPrinterForm : public Form {
public:
    // `printer`, `progress` (the controller's progress sink) and `prompt` must outlive the form. The
    // controller must be loaded (KPrinter::load); the window draws the document when it is first
    // shown.
    KPrinterForm(KPrinter& printer, BarProgress& progress, Prompt& prompt, QWidget* parent = nullptr);

    // The window's activation (drawing included); run once, when the window is first shown.
    void activate();
    PagePreview& preview() const;

protected:
    void refresh() override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void wire();
    void wireAxisFields();
    void showDocument(int page = 1);
    void redraw();
    void layOut();
    void closeWhenAsked();

    KPrinter& printer_;
    OptionGroup* paper_ = nullptr;
    OptionGroup* message_ = nullptr;
};

// Opens the preview window modally for the job the caller chose (PrintJobKind, PreviewKind) and
// returns when it closed. The main report needs a current pond: without one the window does not
// open. `pages` are the report's page procedures (empty ones draw nothing).
void ShowPreviewWindow(QWidget* parent, Model& m, const report::PageProcedures& pages, Prompt& prompt,
                       FileChooser& files);
// The same for the report of `job`, which the model takes first (TakeReportJob).
void ShowPreviewWindow(QWidget* parent, Model& m, const ReportJob& job, const report::PageProcedures& pages,
                       Prompt& prompt, FileChooser& files);

}  // namespace kelvo::gui
