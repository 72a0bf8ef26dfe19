// The registration of the spillway and overflow-weir tools' screens (see spillwayscreens.h).
#include "app/chain/spillwayscreens.h"

#include "app/chain/toolprinting.h"
#include "chains/screennames.h"
#include "gui/registerscreen.h"
#include "tools/spillway/spilltoolforms.h"

namespace kelvo::gui {

// Ties the spillway and overflow-weir screen names to factories for their forms. Both factories
// receive the new screen's own widget, because the controller's preview is made to open over that
// window.
void RegisterSpillwayScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files)
{
    RegisterScreen<KouzibakiForm>(screens, kSpillwayToolScreen, prompt, [&m, &prompt, &files](const ScreenWidget& self) {
        // The installed and default printers are asked for when the lambda runs, so the list is
        // not frozen at registration.
        return Kouzibaki(m, prompt, PreviewOver(self, m, prompt, files), InstalledPrinters(), DefaultPrinter());
    });
    RegisterScreen<EtsuryuZekiForm>(screens, kWeirToolScreen, prompt, [&m, &prompt, &files](const ScreenWidget& self) {
        return EtsuryuZeki(m, prompt, PreviewOver(self, m, prompt, files), InstalledPrinters(), DefaultPrinter());
    });
}

}  // namespace kelvo::gui
