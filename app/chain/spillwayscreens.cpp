// The registration of the spillway and overflow-weir tools' screens (see spillwayscreens.h).
#include "app/chain/spillwayscreens.h"

#include <QProgressBar>

#include <string>
#include <vector>

#include "chains/screennames.h"
#include "gui/print/printers.h"
#include "gui/registerscreen.h"
#include "printframe/kprinterform.h"
#include "report/pages/reportpages.h"
#include "tools/spillway/spilltoolforms.h"

namespace kelvo::gui {

namespace {

std::vector<std::string> Printers()
{
    std::vector<std::string> printers;
    for (const QString& name : PrinterNames()) printers.push_back(name.toStdString());
    return printers;
}

}  // namespace

void RegisterSpillwayScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files)
{
    RegisterScreen<KouzibakiForm>(screens, kSpillwayToolScreen, prompt, [&m, &prompt, &files](const ScreenWidget& self) {
        return Kouzibaki(
            m, prompt, [&m, &prompt, &files, self] { ShowPreviewWindow(self.get(), m, report::ReportPages(), prompt, files); },
            Printers(), DefaultPrinterName().toStdString());
    });
    RegisterScreen<EtsuryuZekiForm>(screens, kWeirToolScreen, prompt, [&m, &prompt, &files](const ScreenWidget& self) {
        return EtsuryuZeki(
            m, prompt, [&m, &prompt, &files, self] { ShowPreviewWindow(self.get(), m, report::ReportPages(), prompt, files); },
            Printers(), DefaultPrinterName().toStdString());
    });
}

}  // namespace kelvo::gui
