// The start screen of the pond input chain and of three tools (ZInput), as a form: its control
// table and the wiring onto ZInputController (zinput.h). A chain screen: it leaves by routes.
#pragma once

#include "app/chain/startform.h"
#include "app/chain/zinput.h"

namespace kelvo::gui {

class ZInputForm : public StartForm<ZInputController, ZGroup> {
public:
    ZInputForm(Model& m, Prompt& prompt, FileChooser& files, ScreenExit exit, QWidget* parent = nullptr);

protected:
    void refresh() override;
};

}  // namespace kelvo::gui
