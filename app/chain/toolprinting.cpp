// The printers and the preview of a tool's screen (see toolprinting.h).
#include "app/chain/toolprinting.h"

#include <QProgressBar>

#include "gui/print/printers.h"
#include "gui/registerscreen.h"
#include "printframe/kprinterform.h"
#include "report/pages/reportpages.h"

namespace kelvo::gui {

// Names are converted from QString to UTF-8 strings, keeping the order PrinterNames gives.
std::vector<std::string> InstalledPrinters()
{
    std::vector<std::string> printers;
    for (const QString& name : PrinterNames()) printers.push_back(name.toStdString());
    return printers;
}

std::string DefaultPrinter() { return DefaultPrinterName().toStdString(); }

ReportPreview PreviewOver(const ScreenWidget& self, Model& m, Prompt& prompt, FileChooser& files)
{
    // The handle is captured by value because the returned function outlives this call. Its widget
    // is fetched only when a preview opens, so PreviewOver can be called while the screen is still
    // being put together.
    return [&m, &prompt, &files, self](const ReportJob& job) {
        ShowPreviewWindow(self.get(), m, job, report::ReportPages(), prompt, files);
    };
}

}  // namespace kelvo::gui
