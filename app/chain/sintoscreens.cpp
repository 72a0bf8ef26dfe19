// The registration of the design infiltration amount's screens (see sintoscreens.h).
#include "app/chain/sintoscreens.h"

#include <QProgressBar>

#include <string>
#include <vector>

#include "chains/screennames.h"
#include "gui/print/printers.h"
#include "gui/registerscreen.h"
#include "printframe/kprinterform.h"
#include "report/pages/reportpages.h"
#include "tools/sinto/ssintoryoform.h"
#include "tools/sinto/ssintoshuruiform.h"

namespace kelvo::gui {

void RegisterSintoScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files)
{
    RegisterScreen<SintoKindForm>(screens, kSintoKindScreen, prompt, [&m, &prompt] { return SintoKindChoice(m, prompt); });
    // The preview of print job 7 opens over the screen.
    RegisterScreen<SintoAmountForm>(screens, kInfiltrationScreen, prompt, [&m, &prompt, &files](const ScreenWidget& self) {
        std::vector<std::string> printers;
        for (const QString& name : PrinterNames()) printers.push_back(name.toStdString());
        return SintoAmount(
            m, prompt, [&m, &prompt, &files, self] { ShowPreviewWindow(self.get(), m, report::ReportPages(), prompt, files); },
            std::move(printers), DefaultPrinterName().toStdString());
    });
}

}  // namespace kelvo::gui
