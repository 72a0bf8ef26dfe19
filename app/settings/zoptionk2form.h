// The general settings screen "基本設定" of the second product mode (ZOptionK2), built from its
// control table: the controls show ZOptionK2Controller's settings and pass the user's choices to
// it. Shown modally by the main window (see ShowGeneralSettings, app/settings/settingsscreens.h).
#pragma once

#include "app/settings/zoptionformbase.h"
#include "app/settings/zoptionk2.h"

namespace kelvo::gui {

class ZOptionK2Form : public GeneralSettingsForm<ZOptionK2Controller, ZOptionK2List> {
public:
    // Opens on `m`'s settings at once (the window's load runs in the constructor).
    ZOptionK2Form(Model& m, Prompt& prompt, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    OptionGroup* revetment_ = nullptr;
    OptionGroup* riverHead_ = nullptr;
};

}  // namespace kelvo::gui
