// The general settings screen "基本設定" of the first product mode (ZOption), built from its control
// table: the controls show ZOptionController's settings and pass the user's choices to it. Shown
// modally by the main window (see ShowGeneralSettings, app/settingsscreens.h).
#pragma once

#include "app/zoption.h"
#include "gui/form.h"

namespace kelvo::gui {

class ZOptionForm : public Form {
public:
    // Opens on `m`'s settings at once (the window's load runs in the constructor).
    ZOptionForm(Model& m, Prompt& prompt, QWidget* parent = nullptr);

    ZOptionController& controller() { return controller_; }

protected:
    void refresh() override;

private:
    ZOptionController controller_;
    OptionGroup* hydro_ = nullptr;
    OptionGroup* hqPitch_ = nullptr;
    OptionGroup* hqvPrint_ = nullptr;
    OptionGroup* flow_ = nullptr;
    OptionGroup* area_ = nullptr;
    OptionGroup* formulaB_ = nullptr;
    OptionGroup* routing_ = nullptr;
    OptionGroup* preferredExt_ = nullptr;
};

}  // namespace kelvo::gui
