// The registration of the concentration-time tool's screens (see tocscreens.h).
#include "app/chain/tocscreens.h"

#include <QProgressBar>

#include <string>
#include <utility>
#include <vector>

#include "chains/screennames.h"
#include "gui/print/printers.h"
#include "gui/registerscreen.h"
#include "printframe/kprinterform.h"
#include "report/pages/reportpages.h"
#include "tools/toc/tdokenform.h"
#include "tools/toc/timeshuruiform.h"
#include "tools/toc/tkadoyaform.h"
#include "tools/toc/trucihaform.h"
#include "tools/toc/ttokrabenform.h"

namespace kelvo::gui {

namespace {

// The installed printers' device names, for the print panels.
std::vector<std::string> InstalledPrinters()
{
    std::vector<std::string> printers;
    for (const QString& name : PrinterNames()) printers.push_back(name.toStdString());
    return printers;
}

}  // namespace

void RegisterTocScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files)
{
    // The preview of print job 3 opens over the method screen that prints.
    auto previewOver = [&m, &prompt, &files](const ScreenWidget& self) {
        return [&m, &prompt, &files, self] { ShowPreviewWindow(self.get(), m, report::ReportPages(), prompt, files); };
    };

    // The formula choice.
    RegisterScreen<TimeshuruiForm>(screens, kTocToolScreen, prompt, [&m, &prompt] { return Timeshurui(m, prompt); });

    // The PWRI and Kadoya formulas.
    RegisterScreen<TdokenForm>(screens, kTocPwriScreen, prompt, [&m, &prompt, previewOver](const ScreenWidget& self) {
        return Tdoken(m, prompt, previewOver(self), InstalledPrinters(), DefaultPrinterName().toStdString());
    });
    RegisterScreen<TkadoyaForm>(screens, kTocKadoyaScreen, prompt, [&m, &prompt, previewOver](const ScreenWidget& self) {
        return Tkadoya(m, prompt, previewOver(self), InstalledPrinters(), DefaultPrinterName().toStdString());
    });

    // The reach-table screens (uniform-flow velocity and Kraven, Rziha).
    RegisterScreen<TtokrabenForm>(screens, kTocVelocityScreen, prompt,
                                  [&m, &prompt, previewOver](const ScreenWidget& self) {
                                      return Ttokraben(m, prompt, previewOver(self), InstalledPrinters(),
                                                       DefaultPrinterName().toStdString());
                                  });
    RegisterScreen<TrucihaForm>(screens, kTocRzihaScreen, prompt, [&m, &prompt, previewOver](const ScreenWidget& self) {
        return Truciha(m, prompt, previewOver(self), InstalledPrinters(), DefaultPrinterName().toStdString());
    });
}

}  // namespace kelvo::gui
