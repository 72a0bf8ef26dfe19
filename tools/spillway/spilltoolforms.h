// The windows of the two tools (spilltools.h) on the shared spillway-and-weir window
// (spillform.h): the spillway's with its spillway-form options and the drain tower's level and
// sketch frames, the weir's with the legend of the complete-overflow formula. Each tool's window is
// one row of a table of window setups (its captions, title and own rows).
#pragma once

#include "tools/spillway/spillform.h"
#include "tools/spillway/spilltools.h"

namespace kelvo::gui {

// The window setup of the tool with weir law `law`.
const SpillFormSetup& SpillToolFormSetup(SpillFormula law);

// A tool's window over its controller `Tool`.
template <class Tool>
class SpillToolForm : public SpillForm {
public:
    SpillToolForm(Tool& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr)
        : SpillForm(screen, prompt, exit, SpillToolFormSetup(screen.setup().law), parent)
    {
    }
};

class KouzibakiForm : public SpillToolForm<Kouzibaki> {
public:
    using SpillToolForm::SpillToolForm;
};

class EtsuryuZekiForm : public SpillToolForm<EtsuryuZeki> {
public:
    using SpillToolForm::SpillToolForm;
};

}  // namespace kelvo::gui
