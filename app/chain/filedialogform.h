// The calculation-condition start screen (FileDialog) as a form: its control table and the wiring
// onto FileDialogController (filedialog.h). A chain screen: it leaves by routes.
#pragma once

#include "app/chain/filedialog.h"
#include "app/chain/startform.h"

namespace kelvo::gui {

class FileDialogForm : public StartForm<FileDialogController, FGroup> {
public:
    FileDialogForm(Model& m, Prompt& prompt, FileChooser& files, ScreenExit exit, QWidget* parent = nullptr);

protected:
    void refresh() override;
};

}  // namespace kelvo::gui
