// The registration of the concentration-time tool's screens (see tocscreens.h).
#include "app/chain/tocscreens.h"

#include "app/chain/toolprinting.h"
#include "chains/screennames.h"
#include "gui/registerscreen.h"
#include "tools/toc/tdokenform.h"
#include "tools/toc/timeshuruiform.h"
#include "tools/toc/tkadoyaform.h"
#include "tools/toc/trucihaform.h"
#include "tools/toc/ttokrabenform.h"

namespace kelvo::gui {

void RegisterTocScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files)
{
    // The formula choice.
    RegisterScreen<TimeshuruiForm>(screens, kTocToolScreen, prompt, [&m, &prompt] { return Timeshurui(m, prompt); });

    // The method screens; the preview of print job 3 opens over the one that prints.
    // The PWRI and Kadoya formulas.
    RegisterScreen<TdokenForm>(screens, kTocPwriScreen, prompt, [&m, &prompt, &files](const ScreenWidget& self) {
        return Tdoken(m, prompt, PreviewOver(self, m, prompt, files), InstalledPrinters(), DefaultPrinter());
    });
    RegisterScreen<TkadoyaForm>(screens, kTocKadoyaScreen, prompt, [&m, &prompt, &files](const ScreenWidget& self) {
        return Tkadoya(m, prompt, PreviewOver(self, m, prompt, files), InstalledPrinters(), DefaultPrinter());
    });

    // The reach-table screens (uniform-flow velocity and Kraven, Rziha).
    RegisterScreen<TtokrabenForm>(screens, kTocVelocityScreen, prompt, [&m, &prompt, &files](const ScreenWidget& self) {
        return Ttokraben(m, prompt, PreviewOver(self, m, prompt, files), InstalledPrinters(), DefaultPrinter());
    });
    RegisterScreen<TrucihaForm>(screens, kTocRzihaScreen, prompt, [&m, &prompt, &files](const ScreenWidget& self) {
        return Truciha(m, prompt, PreviewOver(self, m, prompt, files), InstalledPrinters(), DefaultPrinter());
    });
}

}  // namespace kelvo::gui
