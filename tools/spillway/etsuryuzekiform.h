// EtsuryuZekiForm: the window of the overflow-weir screen (etsuryuzeki.h) on the shared
// spillway-and-weir window (spillform.h), with the legend of the complete-overflow formula.
#pragma once

#include "tools/spillway/etsuryuzeki.h"
#include "tools/spillway/spillform.h"

namespace kelvo::gui {

class EtsuryuZekiForm : public SpillForm {
public:
    EtsuryuZekiForm(EtsuryuZeki& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);
};

}  // namespace kelvo::gui
