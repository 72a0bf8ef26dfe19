// NonUniformFlowForm: the window of the non-uniform flow tool (FutoryuKeisan) over its controller
// FutoCase (tools/nonuniformflow/futoryukeisan.h): the conditions, the section grid with its floating edit box
// and edit menu, the section panel, the file frame, the print panel and the two buttons. Opened
// from the menu of other calculations (NonUniformFlowChain); leaves by routes only.
#pragma once

#include <string>

#include "gui/form.h"
#include "gui/navigator.h"
#include "tools/nonuniformflow/futoryukeisan.h"

namespace kelvo::gui {

class FlexGrid;
class OptionGroup;

class NonUniformFlowForm : public Form {
public:
    // `screen` and `prompt` must outlive the form; `exit` is the chain's way out.
    NonUniformFlowForm(FutoCase& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void showPanel(bool shown);
    void fillPanel();

    FutoCase& case_;
    FlexGrid* grid_ = nullptr;
    OptionGroup* sectionType_ = nullptr;  // 単断面 / 複断面
    OptionGroup* depthMode_ = nullptr;    // the Froude number's depth: A/T or R
    bool panelShown_ = false;
};

}  // namespace kelvo::gui
