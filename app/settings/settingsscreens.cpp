// The main window's entries to the settings screens (see settingsscreens.h).
#include "app/settings/settingsscreens.h"

#include "app/settings/zkizyunform.h"
#include "app/settings/zoptionform.h"
#include "app/settings/zoptionk2form.h"

namespace kelvo::gui {

namespace {

template <class Screen>
bool ShowModal(QWidget* parent, Model& m, Prompt& prompt)
{
    // The screen is a local object and is destroyed on return, before its parent could delete it.
    // exec blocks until the dialog closes; a result other than Accepted, such as Escape in a
    // standard dialog, gives false.
    Screen screen(m, prompt, parent);
    return screen.exec() == QDialog::Accepted;
}

}  // namespace

bool ShowGeneralSettings(QWidget* parent, Model& m, Prompt& prompt)
{
    if (m.ProductMode == kProductLateral) return ShowModal<ZOptionK2Form>(parent, m, prompt);
    return ShowModal<ZOptionForm>(parent, m, prompt);
}

bool ShowSpecialDefaults(QWidget* parent, Model& m, Prompt& prompt)
{
    if (m.ProductMode == kProductLateral) return ShowModal<ZKizyunK2Form>(parent, m, prompt);
    return ShowModal<ZKizyunForm>(parent, m, prompt);
}

}  // namespace kelvo::gui
