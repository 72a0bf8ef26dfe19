// The pond a pond's input chain works on, as the chain found it: taken when the per-pond menu's
// "入力" begins the chain, taken again when the save step passes ("保存", or "保存なし" where it is
// offered), and put back when the chain is left without passing it since: back to the per-pond menu
// ("Cancel" or "前画面" of the start screen, "ﾒﾆｭｰ" of any screen) or out of the chain (a screen
// closed). Every per-pond entry of the pond goes back (core/model/pondentries.h); the values of the
// whole model (the special standards, the pitch) stay as the chain left them in the first product
// mode. The second mode's pond chain begins on the calculation-condition start screen and ends when
// the chain does; its pond goes back with the values of the whole model that its data file holds.
#pragma once

#include <optional>

#include "core/model/model.h"
#include "core/model/pondentries.h"

namespace kelvo::gui {

class PondChainEntry {
public:
    // The chain begins on the current pond (CurStage, CurPond) of `m` (in the second product mode
    // with the values of the whole model the pond's file holds).
    void begin(const Model& m);
    // The save step passed: what the pond holds now is what a later way out keeps. Nothing when no
    // chain runs.
    void saved(const Model& m);
    // The chain is left without its save step: the pond back as the chain found it (or as the save
    // step last kept it), and no chain runs any longer. Nothing when none runs.
    void leave(Model& m);

    bool running() const { return pond_.has_value(); }

private:
    std::optional<PondSnapshot> pond_;
};

}  // namespace kelvo::gui
