// Storing the settings record at a settings screen's OK (see settingsrecord.h).
#include "app/settings/settingsrecord.h"

#include "app/settings/settingstexts.h"
#include "core/files/optionfile.h"

namespace kelvo::gui {

bool StoreSettingsRecord(const Model& m, Prompt& prompt)
{
    if (OptionFileWrite(m)) return true;
    prompt.message(kOptionFileNotWritten);
    return false;
}

void ReportSettingsChange(Model& m, bool changed)
{
    if (!changed)
        m.OptionsChanged = 0;
    else if (m.CurStage > 0 && m.CurPond > 0)
        m.OptionsChanged = 1;
    m.OptionsDirty = m.OptionsChanged;
}

}  // namespace kelvo::gui
