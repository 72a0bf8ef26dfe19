// SynthEntryForm: the window of the synthesis tool's input and result screen (Ikyodo1input) over its
// controller SynthEntry (tools/intensityformula/ikyodo1input.h), with the tools' print panel. A screen of a chain: it
// leaves by routes only.
#pragma once

#include "tools/intensityformula/ikyodo1input.h"
#include "gui/form.h"
#include "gui/navigator.h"

namespace kelvo::gui {

class OptionGroup;

class SynthEntryForm : public Form {
public:
    // `entry` must outlive the form; the form loads it. `exit` is the chain's way out.
    SynthEntryForm(SynthEntry& entry, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void setUpFields();
    void fillGrid();

    SynthEntry& entry_;
    int gridSerial_ = -1;
};

}  // namespace kelvo::gui
