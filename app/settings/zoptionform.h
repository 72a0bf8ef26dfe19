// The general settings screen "基本設定" of the first product mode (ZOption), built from its control
// table: the controls show ZOptionController's settings and pass the user's choices to it. Shown
// modally by the main window (see ShowGeneralSettings, app/settings/settingsscreens.h).
#pragma once

#include "app/settings/zoption.h"
#include "app/settings/zoptionformbase.h"

namespace kelvo::gui {

class ZOptionForm : public GeneralSettingsForm<ZOptionController, ZOptionBox> {
public:
    // Opens on `m`'s settings at once (the window's load runs in the constructor).
    ZOptionForm(Model& m, Prompt& prompt, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    OptionGroup* hydro_ = nullptr;
    OptionGroup* preferredExt_ = nullptr;
};

}  // namespace kelvo::gui
