// The general settings screen "基本設定" of the second product mode (ZOptionK2), built from its
// control table: the controls show ZOptionK2Controller's settings and pass the user's choices to
// it. Shown modally by the main window (see ShowGeneralSettings, app/settingsscreens.h).
#pragma once

#include "app/zoptionk2.h"
#include "gui/form.h"

namespace kelvo::gui {

class ZOptionK2Form : public Form {
public:
    // Opens on `m`'s settings at once (the window's load runs in the constructor).
    ZOptionK2Form(Model& m, Prompt& prompt, QWidget* parent = nullptr);

    ZOptionK2Controller& controller() { return controller_; }

protected:
    void refresh() override;

private:
    ZOptionK2Controller controller_;
    OptionGroup* hqPitch_ = nullptr;
    OptionGroup* hqvPrint_ = nullptr;
    OptionGroup* flow_ = nullptr;
    OptionGroup* area_ = nullptr;
    OptionGroup* formulaB_ = nullptr;
    OptionGroup* routing_ = nullptr;
    OptionGroup* revetment_ = nullptr;
    OptionGroup* riverHead_ = nullptr;
};

}  // namespace kelvo::gui
