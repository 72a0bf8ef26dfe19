// The calculation-condition start screen (FileDialog) as a form: its control table and the wiring
// onto FileDialogController (filedialog.h). A chain screen: it leaves by routes.
#pragma once

#include <map>

#include "app/filedialog.h"
#include "gui/form.h"
#include "gui/navigator.h"

namespace kelvo::gui {

class OptionGroup;

class FileDialogForm : public Form {
public:
    FileDialogForm(Model& m, Prompt& prompt, FileChooser& files, ScreenExit exit, QWidget* parent = nullptr);

    FileDialogController& controller() { return controller_; }

protected:
    void refresh() override;

private:
    void leave(const std::optional<Route>& route);

    FileDialogController controller_;
    ScreenExit exit_;
    std::map<FGroup, OptionGroup*> groups_;
};

// Tints the input buttons so that the chosen way of input stays marked: the chosen one grey
// (colour 8 of the 16-colour palette), the other in the window's colour.
void MarkInputButtons(QWidget& openButton, QWidget& newButton, InputMark mark);

}  // namespace kelvo::gui
