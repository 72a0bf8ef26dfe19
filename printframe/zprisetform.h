// The printer-settings window "プリンターの設定" (ZPriSet), built from its control table: the controls
// show ZPriSetController's settings and pass the user's choices to it.
#pragma once

#include <string>
#include <vector>

#include "printframe/zpriset.h"
#include "gui/form.h"

class QWidget;

namespace kelvo::gui {

class ZPriSetForm : public Form {
public:
    // Opens on `m`'s settings at once (the window's load runs in the constructor); `printers` are
    // the installed printers' device names.
    ZPriSetForm(Model& m, Prompt& prompt, std::vector<std::string> printers, QWidget* parent = nullptr);
    ZPriSetController& controller() { return controller_; }

protected:
    void refresh() override;

private:
    ZPriSetController controller_;
    OptionGroup* pageNumbers_ = nullptr;
    OptionGroup* colour_ = nullptr;
    OptionGroup* duplex_ = nullptr;
    OptionGroup* paper_ = nullptr;
    OptionGroup* preview_ = nullptr;
    OptionGroup* previewSize_ = nullptr;
};

// The main window's menu entry "ﾌﾟﾘﾝﾀｰ設定(&U)..." and the report choice's button "プリンターの設定":
// shows the window modally over the system's printers. True when closed by "OK" (the file
// written); false when closed otherwise (the choices stay for the run, nothing is written).
bool ShowPrinterSettings(QWidget* parent, Model& m, Prompt& prompt);

}  // namespace kelvo::gui
