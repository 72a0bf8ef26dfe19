// Registering the start screens (see startscreens.h).
#include "app/chain/startscreens.h"

#include "app/chain/filedialogform.h"
#include "app/chain/zinputform.h"

namespace kelvo::gui {

void RegisterStartScreens(ScreenRegistry& screens, Model& m, Prompt& prompt, FileChooser& files)
{
    // Nothing is built here: the lambda keeps references to the model, prompt and chooser, and
    // constructs a new form at each call, with the parent and exit passed then. The caller owns
    // the returned dialog.
    screens.add(kZInputScreen, [&m, &prompt, &files](QWidget* parent, const ScreenExit& exit) {
        return std::unique_ptr<QDialog>(new ZInputForm(m, prompt, files, exit, parent));
    });
    screens.add(kFileDialogScreen, [&m, &prompt, &files](QWidget* parent, const ScreenExit& exit) {
        return std::unique_ptr<QDialog>(new FileDialogForm(m, prompt, files, exit, parent));
    });
}

}  // namespace kelvo::gui
