// The start screen of the pond input chain and of three tools (ZInput), as a form: its control
// table and the wiring onto ZInputController (zinput.h). A chain screen: it leaves by routes.
#pragma once

#include <map>

#include "app/zinput.h"
#include "gui/form.h"
#include "gui/navigator.h"

namespace kelvo::gui {

class OptionGroup;

class ZInputForm : public Form {
public:
    ZInputForm(Model& m, Prompt& prompt, FileChooser& files, ScreenExit exit, QWidget* parent = nullptr);

    ZInputController& controller() { return controller_; }

protected:
    void refresh() override;

private:
    void leave(const std::optional<Route>& route);

    ZInputController controller_;
    ScreenExit exit_;
    std::map<ZGroup, OptionGroup*> groups_;
};

}  // namespace kelvo::gui
