// TankOutletSheetForm: the window of the inflow-tank outlet sheet of a two-tank pond
// (ToshiGatahoryusisetu1) over its controller TankOutletSheet (input/twotank/toshigatahoryusisetu1.h):
// the facility count, the facility grid edited in its own cells with the kind list, the row
// commands, the individual-input sheet with the kind's panel and the sketch area, the circular
// orifice's calculation mode and the chain's buttons. A screen of the pond chain: it leaves by routes
// only. What it shares with the regulating pond's sheet is TwoTankSheetForm
// (input/twotank/twotanksheetform.h).
#pragma once

#include "gui/form.h"
#include "gui/navigator.h"
#include "input/twotank/toshigatahoryusisetu1.h"
#include "input/twotank/twotanksheetform.h"

namespace kelvo::gui {

extern template class TwoTankSheetForm<TankOutletSheet>;

class TankOutletSheetForm : public TwoTankSheetForm<TankOutletSheet> {
public:
    // `sheet` and `prompt` must outlive the form; `exit` is the chain's way out. The load runs here.
    TankOutletSheetForm(TankOutletSheet& sheet, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

private:
    void refreshOwn() override;
};

}  // namespace kelvo::gui
