// The registration of the infiltration-facility sizing tool's screen (see infilsizingscreens.h).
#include "app/chain/infilsizingscreens.h"

#include "app/chain/toolprinting.h"
#include "gui/registerscreen.h"
#include "tools/infilsizing/usuisinkanbenform.h"
#include "tools/menu/zsonotakeisan.h"

namespace kelvo::gui {

// Puts the sizing tool's screen into the registry as a maker, which builds the controller over the
// shared model when it runs and binds the preview to the screen being made.
void RegisterInfilSizingScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files)
{
    RegisterScreen<UsuiSinKanbenForm>(
        screens, kInfilSizingToolScreen, prompt, [&m, &prompt, &files](const ScreenWidget& self) {
            return UsuiSinKanben(m, prompt, files, PreviewOver(self, m, prompt, files));
        });
}

}  // namespace kelvo::gui
