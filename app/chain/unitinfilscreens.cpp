// The registration of the unit design infiltration tool's screen (see unitinfilscreens.h).
#include "app/chain/unitinfilscreens.h"

#include "app/chain/toolprinting.h"
#include "gui/registerscreen.h"
#include "tools/menu/zsonotakeisan.h"
#include "tools/unitinfil/usuisintaniform.h"

namespace kelvo::gui {

// Registers one form under its screen name and hands over a callback that puts the form's parts
// together from the model, the prompt, the file chooser and a print preview.
void RegisterUnitInfilScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files)
{
    RegisterScreen<UsuiSinTaniForm>(screens, kUnitInfilToolScreen, prompt,
                                    [&m, &prompt, &files](const ScreenWidget& self) {
                                        // PreviewOver needs `self`, which is known only inside the
                                        // callback.
                                        return UnitInfilParts{&m, &prompt, &files, PreviewOver(self, m, prompt, files)};
                                    });
}

}  // namespace kelvo::gui
