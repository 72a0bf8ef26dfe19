// The registration of the simplified method's screens (see kanbenscreens.h).
#include "app/chain/kanbenscreens.h"

#include "app/chain/toolprinting.h"
#include "chains/screennames.h"
#include "gui/registerscreen.h"
#include "tools/kanben/gatomenuform.h"
#include "tools/kanben/ghaisui.h"
#include "tools/kanben/ghaisuiform.h"
#include "tools/kanben/gkaninp.h"
#include "tools/kanben/gkaninpform.h"
#include "tools/kanben/gkaninpoff.h"
#include "tools/kanben/gkaninpoffform.h"
#include "tools/kanben/gkanoffgraph.h"
#include "tools/kanben/gkanoffgraphform.h"
#include "tools/kanben/gkanshuruiform.h"
#include "tools/kanben/gteigenryo.h"
#include "tools/kanben/gteigenryoff.h"
#include "tools/kanben/gteigenryoffform.h"
#include "tools/kanben/gteigenryoform.h"
#include "tools/kanben/gteigenryos.h"
#include "tools/kanben/gteigenryosform.h"

namespace kelvo::gui {

// Fills the registry with one maker for each step of the simplified method. A maker builds its
// controller over the same model and prompt, and no screen is handed another, so the lambdas give
// the steps only the model as common data. The order of the registrations is not the order of the
// chain; routes pick screens by name. The guideline input screen has its own registration in
// RegisterGuidelineScreens.
void RegisterKanbenScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files)
{
    // The kind screen, the on-site input with its ponding-time side trip, the reduction and
    // off-site screens.
    RegisterScreen<KanbenKindForm>(screens, kKanbenKindScreen, prompt, [&m, &prompt] { return KanbenKindChoice(m, prompt); });
    // The form type and the controller type its maker returns belong together, so a change of one
    // needs the other changed too.
    RegisterScreen<GkaninpForm>(screens, kKanbenInputScreen, prompt, [&m, &prompt] { return Gkaninp(m, prompt); });
    RegisterScreen<GhaisuiForm>(screens, kKanbenPondingScreen, prompt, [&m, &prompt] { return Ghaisui(m, prompt); });
    RegisterScreen<GteigenryoForm>(screens, kKanbenReductionScreen, prompt, [&m, &prompt] { return Gteigenryo(m, prompt); });
    RegisterScreen<GteigenryosForm>(screens, kKanbenInfilTableScreen, prompt,
                                    [&m, &prompt] { return Gteigenryos(m, prompt); });
    RegisterScreen<GteigenryoffForm>(screens, kKanbenSubAreaScreen, prompt,
                                     [&m, &prompt] { return Gteigenryoff(m, prompt); });
    RegisterScreen<GkaninpoffForm>(screens, kKanbenOffSiteScreen, prompt, [&m, &prompt] { return Gkaninpoff(m, prompt); });
    RegisterScreen<GkanoffgraphForm>(screens, kKanbenOffSiteGraphScreen, prompt,
                                     [&m, &prompt] { return Gkanoffgraph(m, prompt); });
    // The print step, whose preview opens over it.
    RegisterScreen<PrintStepForm>(screens, kSimplifiedMenuScreen, prompt,
                                  [&m, &prompt, &files](const ScreenWidget& self) {
                                      // Needs `self`, unlike the makers above, because the preview
                                      // is bound to this window. The printers are looked up in the
                                      // maker's body, so the step gets the list as it stands when
                                      // its controller is built.
                                      return PrintStepMenu(m, prompt, PreviewOver(self, m, prompt, files),
                                                           InstalledPrinters(), DefaultPrinter());
                                  });
}

}  // namespace kelvo::gui
