// The form side of the tools' print panel: connecting the panel's built controls
// to its controller (ToolPrintPanel, tools/common/toolprintpanel.h) and filling its two lists.
#pragma once

#include "tools/common/toolprintpanel.h"

namespace kelvo::gui {

class FormCore;

// Connects the built panel to `panel` on `form`: the option groups (clicks run the choose actions,
// mouse releases move the focus), the page boxes bound to PageNumberStart / PageNumberFromPage with
// their rules (Enter: start box → start-page box → main button), the lists (choice, focus, Enter
// moves on: printer → font → main button).
void WireToolPrintPanel(FormCore& form, ToolPrintPanel& panel);
// Fills the two lists (once) and shows the entries the panel selects; call in the form's refresh
// after applying the screen state.
void RefreshToolPrintPanel(FormCore& form, const ToolPrintPanel& panel);

}  // namespace kelvo::gui
