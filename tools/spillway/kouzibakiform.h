// KouzibakiForm: the window of the spillway screen (kouzibaki.h) on the shared spillway-and-weir
// window (spillform.h), with the spillway-form options and the drain tower's level and sketch
// frames.
#pragma once

#include "tools/spillway/kouzibaki.h"
#include "tools/spillway/spillform.h"

namespace kelvo::gui {

class KouzibakiForm : public SpillForm {
public:
    KouzibakiForm(Kouzibaki& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);
};

}  // namespace kelvo::gui
