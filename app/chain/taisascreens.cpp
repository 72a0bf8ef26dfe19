// The planned sediment volume's screens (see taisascreens.h).
#include "app/chain/taisascreens.h"

#include "app/chain/toolprinting.h"
#include "chains/screennames.h"
#include "gui/registerscreen.h"
#include "tools/taisa/ptaisajokyoform.h"
#include "tools/taisa/ptaisakoukuform.h"
#include "tools/taisa/ptaisashuruiform.h"

namespace kelvo::gui {

void RegisterTaisaScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files)
{
    // The method choice needs the model alone, so its factory takes no screen handle and sets up
    // neither preview nor printers.
    RegisterScreen<SedimentMethodForm>(screens, kTaisaKindScreen, prompt, [&m] { return SedimentMethodChoice(m); });
    // The factory takes the screen's own handle because the preview has to open over that screen.
    // The printer list and the default printer are queried when the factory runs, not at
    // registration, so they reflect the system at that moment.
    RegisterScreen<SedimentScheduleForm>(screens, kSedimentByAreaScreen, prompt,
                                         [&m, &prompt, &files](const ScreenWidget& self) {
                                             return SedimentSchedule(m, prompt, PreviewOver(self, m, prompt, files),
                                                                     InstalledPrinters(), DefaultPrinter());
                                         });
    // Same wiring as the schedule screen, but with its own preview bound to its own handle.
    RegisterScreen<SedimentRemovalForm>(screens, kSedimentByRemovalScreen, prompt,
                                        [&m, &prompt, &files](const ScreenWidget& self) {
                                            return SedimentRemoval(m, prompt, PreviewOver(self, m, prompt, files),
                                                                   InstalledPrinters(), DefaultPrinter());
                                        });
}

}  // namespace kelvo::gui
