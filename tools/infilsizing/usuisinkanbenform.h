// UsuiSinKanbenForm: the window of the infiltration-facility sizing screen over its controller
// (tools/infilsizing/usuisinkanben.h): the target, the land-use grid with its edit menu, the totals
// and the result line, the row commands, the file commands with the save frame and the two ways
// out. It leaves by routes only.
#pragma once

#include "gui/form.h"
#include "gui/navigator.h"
#include "tools/infilsizing/usuisinkanben.h"

namespace kelvo::gui {

class FlexGrid;

class UsuiSinKanbenForm : public Form {
public:
    // `screen` and `prompt` must outlive the form; `exit` is the chain's way out. Loads the screen.
    UsuiSinKanbenForm(UsuiSinKanben& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void setUpGrid();
    void wireGrid();

    UsuiSinKanben& screen_;
    FlexGrid* grid_ = nullptr;
};

}  // namespace kelvo::gui
