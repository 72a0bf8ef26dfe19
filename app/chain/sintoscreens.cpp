// The registration of the design infiltration amount's screens (see sintoscreens.h).
#include "app/chain/sintoscreens.h"

#include "app/chain/toolprinting.h"
#include "chains/screennames.h"
#include "gui/registerscreen.h"
#include "tools/sinto/ssintokeisuform.h"
#include "tools/sinto/ssintoryoform.h"
#include "tools/sinto/ssintoshurui.h"
#include "tools/sinto/ssintoshuruiform.h"

namespace kelvo::gui {

void RegisterSintoScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files)
{
    RegisterScreen<SsintokeisuForm>(screens, kSintoEvalScreen, prompt, [&m, &prompt] { return Ssintokeisu(m, prompt); });
    RegisterScreen<SintoKindForm>(screens, kSintoKindScreen, prompt, [&m, &prompt] { return SintoKindChoice(m, prompt); });
    // The preview of print job 7 opens over the screen.
    RegisterScreen<SintoAmountForm>(screens, kInfiltrationScreen, prompt, [&m, &prompt, &files](const ScreenWidget& self) {
        return SintoAmount(m, prompt, PreviewOver(self, m, prompt, files), InstalledPrinters(), DefaultPrinter());
    });
}

}  // namespace kelvo::gui
