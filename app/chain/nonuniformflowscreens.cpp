// The registration of the non-uniform flow tool's screen (see nonuniformflowscreens.h).
#include "app/chain/nonuniformflowscreens.h"

#include "app/chain/toolprinting.h"
#include "chains/screennames.h"
#include "gui/registerscreen.h"
#include "tools/nonuniformflow/futoryukeisanform.h"

namespace kelvo::gui {

// Registers one maker that builds a FutoCase over the shared model. The file chooser goes in
// twice, once for the tool itself and once for its preview.
void RegisterNonUniformFlowScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files)
{
    RegisterScreen<NonUniformFlowForm>(screens, kNonUniformFlowScreen, prompt,
                                       [&m, &prompt, &files](const ScreenWidget& self) {
                                           // The printers are looked up when the maker runs, not
                                           // at registration.
                                           return FutoCase(m, prompt, files, PreviewOver(self, m, prompt, files),
                                                           InstalledPrinters(), DefaultPrinter());
                                       });
}

}  // namespace kelvo::gui
