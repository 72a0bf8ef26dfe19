// The planned sediment volume's screens (see taisascreens.h).
#include "app/chain/taisascreens.h"

#include <QProgressBar>

#include <string>
#include <vector>

#include "chains/screennames.h"
#include "gui/print/printers.h"
#include "gui/registerscreen.h"
#include "printframe/kprinterform.h"
#include "report/pages/reportpages.h"
#include "tools/taisa/ptaisajokyoform.h"
#include "tools/taisa/ptaisakoukuform.h"
#include "tools/taisa/ptaisashuruiform.h"

namespace kelvo::gui {

namespace {

std::vector<std::string> InstalledPrinters()
{
    std::vector<std::string> printers;
    for (const QString& name : PrinterNames()) printers.push_back(name.toStdString());
    return printers;
}

}  // namespace

void RegisterTaisaScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files)
{
    auto previewOver = [&m, &prompt, &files](const ScreenWidget& self) {
        return [&m, &prompt, &files, self] { ShowPreviewWindow(self.get(), m, report::ReportPages(), prompt, files); };
    };
    RegisterScreen<SedimentMethodForm>(screens, kTaisaKindScreen, prompt, [&m] { return SedimentMethodChoice(m); });
    RegisterScreen<SedimentScheduleForm>(screens, kSedimentByAreaScreen, prompt,
                                         [&m, &prompt, previewOver](const ScreenWidget& self) {
                                             return SedimentSchedule(m, prompt, previewOver(self), InstalledPrinters(),
                                                                     DefaultPrinterName().toStdString());
                                         });
    RegisterScreen<SedimentRemovalForm>(screens, kSedimentByRemovalScreen, prompt,
                                        [&m, &prompt, previewOver](const ScreenWidget& self) {
                                            return SedimentRemoval(m, prompt, previewOver(self), InstalledPrinters(),
                                                                   DefaultPrinterName().toStdString());
                                        });
}

}  // namespace kelvo::gui
