// The registration of the probability-rainfall tool's screens (see probrainscreens.h).
#include "app/chain/probrainscreens.h"

#include "app/chain/toolprinting.h"
#include "chains/screennames.h"
#include "gui/registerscreen.h"
#include "tools/probrain/ritinputform.h"
#include "tools/probrain/ritkotaeform.h"
#include "tools/probrain/ritprintform.h"

namespace kelvo::gui {

// Ties three screen names to factories for the probability-rainfall forms. Each factory builds its
// controller from the model when it runs; the print selection also receives its own widget, which
// its preview needs as the window to open over.
void RegisterProbRainScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files)
{
    // RitCurDuration is read when the lambda runs, so the controller gets the duration current
    // then, not the one at registration.
    RegisterScreen<RitInputForm>(screens, kRitInputScreen, prompt,
                                 [&m, &prompt] { return RitInput(m, prompt, m.RitCurDuration); });
    RegisterScreen<RitKotaeForm>(screens, kRitResultsScreen, prompt, [&m] { return RitKotae(m); });
    RegisterScreen<RitPrintForm>(screens, kRitPrintScreen, prompt, [&m, &prompt, &files](const ScreenWidget& self) {
        return RitPrint(m, prompt, PreviewOver(self, m, prompt, files), InstalledPrinters(), DefaultPrinter());
    });
}

}  // namespace kelvo::gui
