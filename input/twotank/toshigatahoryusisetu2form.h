// PondOutletSheetForm: the window of the regulating pond's outlet sheet of a two-tank pond
// (ToshiGatahoryusisetu2) over its controller PondOutletSheet (input/twotank/toshigatahoryusisetu2.h):
// the header note on the pond's fixed shape, the facility grid edited in its own cells with the kind
// list, the row commands, the individual-input sheet with the kind's panel and the facility's sketch
// on a page preview, and the chain's buttons. A screen of the pond chain: it leaves by routes only.
// What it shares with the inflow tank's sheet is TwoTankSheetForm (input/twotank/twotanksheetform.h).
#pragma once

#include "gui/form.h"
#include "gui/navigator.h"
#include "input/twotank/toshigatahoryusisetu2.h"
#include "input/twotank/twotanksheetform.h"

namespace kelvo::gui {

extern template class TwoTankSheetForm<PondOutletSheet>;

class PondOutletSheetForm : public TwoTankSheetForm<PondOutletSheet> {
public:
    // `sheet` and `prompt` must outlive the form; `exit` is the chain's way out. The load runs here.
    PondOutletSheetForm(PondOutletSheet& sheet, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

private:
    void refreshOwn() override;
};

}  // namespace kelvo::gui
