// The registration of the intensity-formula tools' screens (see intensityformulascreens.h).
#include "app/chain/intensityformulascreens.h"

#include "app/chain/toolprinting.h"
#include "chains/screennames.h"
#include "gui/registerscreen.h"
#include "tools/intensityformula/ikyodo1form.h"
#include "tools/intensityformula/ikyodo1inputform.h"
#include "tools/intensityformula/ikyodo2form.h"

namespace kelvo::gui {

// Ties three window types to makers for their controllers. The makers hold references to the
// caller's objects and share no state between them but the model, the prompt and, for the two that
// print, the file chooser.
void RegisterIntensityFormulaScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files)
{
    RegisterScreen<SynthMethodForm>(screens, kSynthMethodScreen, prompt,
                                    [&m, &prompt] { return SynthMethodChoice(m, prompt); });
    RegisterScreen<SynthEntryForm>(screens, kSynthScreen, prompt, [&m, &prompt, &files](const ScreenWidget& self) {
        // The printer list and default printer are asked for when the maker runs, not at
        // registration.
        return SynthEntry(m, prompt, PreviewOver(self, m, prompt, files), InstalledPrinters(), DefaultPrinter());
    });
    RegisterScreen<UnitConversionForm>(screens, kConvScreen, prompt, [&m, &prompt, &files](const ScreenWidget& self) {
        return UnitConversion(m, prompt, PreviewOver(self, m, prompt, files), InstalledPrinters(), DefaultPrinter());
    });
}

}  // namespace kelvo::gui
