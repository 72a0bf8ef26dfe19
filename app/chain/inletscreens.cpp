// The registration of the inlet-section tool's screen (see inletscreens.h).
#include "app/chain/inletscreens.h"

#include <QProgressBar>

#include <string>
#include <vector>

#include "chains/screennames.h"
#include "gui/print/printers.h"
#include "gui/registerscreen.h"
#include "printframe/kprinterform.h"
#include "report/pages/reportpages.h"
#include "tools/inlet/oorfisform.h"

namespace kelvo::gui {

void RegisterInletScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files)
{
    // The preview of print job 4 opens over the screen.
    RegisterScreen<OorfisForm>(screens, kInletToolScreen, prompt, [&m, &prompt, &files](const ScreenWidget& self) {
        std::vector<std::string> printers;
        for (const QString& name : PrinterNames()) printers.push_back(name.toStdString());
        return Oorfis(
            m, prompt, [&m, &prompt, &files, self] { ShowPreviewWindow(self.get(), m, report::ReportPages(), prompt, files); },
            std::move(printers), DefaultPrinterName().toStdString());
    });
}

}  // namespace kelvo::gui
