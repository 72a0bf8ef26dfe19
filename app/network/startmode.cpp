// The start's work on the model without widgets (see startmode.h).
#include "app/network/startmode.h"

#include "core/files/productmode.h"
#include "core/startup/datafolder.h"

namespace kelvo::gui {

bool PrepareDataFolderIn(Model& m, const std::string& documentsPath, const std::string& programFolder)
{
    bool ready = false;
    m.DataFolder = DataFolderFor(documentsPath, &ready);
    // Without its data folder the program still starts; the set-up below then fails as well.
    const bool made = MakeUserFolders(m.DataFolder, programFolder);
    return ready && made;
}

bool SplashLoad(Model& m, Prompt& prompt, bool locked, const std::string& refusal)
{
    if (!locked) {
        prompt.refuse(refusal);
        return false;
    }
    m.ProductMode = kProductNetwork;
    return true;
}

int16_t ModeChoice::ModeOfButton(int button)
{
    return button == 2 ? kProductLateral : kProductNetwork;
}

int ModeChoice::ButtonOfMode(int16_t mode)
{
    return mode == kProductLateral ? 2 : 1;
}

int ModeChoice::load()
{
    ReadProductMode(m_.DataFolder, m_.ProductMode);  // a missing file keeps the mode in force
    if (m_.ProductMode != kProductLateral) m_.ProductMode = kProductNetwork;
    highlighted_ = ButtonOfMode(m_.ProductMode);
    return highlighted_;
}

void ModeChoice::press(int button)
{
    highlighted_ = button == 2 ? 2 : 1;
}

bool ModeChoice::choose(int button)
{
    press(button);
    m_.ProductMode = ModeOfButton(button);
    return WriteProductMode(m_.DataFolder, m_.ProductMode);
}

}  // namespace kelvo::gui
