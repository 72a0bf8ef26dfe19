// The registration of the inlet-section tool's screen (see inletscreens.h).
#include "app/chain/inletscreens.h"

#include "app/chain/toolprinting.h"
#include "chains/screennames.h"
#include "gui/registerscreen.h"
#include "tools/inlet/oorfisform.h"

namespace kelvo::gui {

void RegisterInletScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files)
{
    // The preview of print job 4 opens over the screen.
    RegisterScreen<OorfisForm>(screens, kInletToolScreen, prompt, [&m, &prompt, &files](const ScreenWidget& self) {
        return Oorfis(m, prompt, PreviewOver(self, m, prompt, files), InstalledPrinters(), DefaultPrinter());
    });
}

}  // namespace kelvo::gui
