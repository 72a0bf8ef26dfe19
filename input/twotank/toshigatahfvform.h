// TwoTankLevelsForm: the window of the two-tank pond's level tables over TwoTankLevels
// (input/twotank/toshigatahfv.h): the table kind, the inflow tank's grid fa and the regulating
// pond's grid fb edited through their floating boxes, the recalculation choice with its pitch, and
// the fixed drawings. A screen of the pond chain: it leaves by routes only.
#pragma once

#include "gui/form.h"
#include "gui/navigator.h"
#include "input/twotank/toshigatahfv.h"

namespace kelvo::gui {

class FlexGrid;
class OptionGroup;

class TwoTankLevelsForm : public Form {
public:
    TwoTankLevelsForm(TwoTankLevels& levels, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void wireGrid(TwoTankTable t);
    void layOutGrids();
    void fillGrid(TwoTankTable t);
    FlexGrid& grid(TwoTankTable t);

    TwoTankLevels& c_;
    OptionGroup* kind_ = nullptr;
    OptionGroup* recalc_ = nullptr;
    int laidOutKind_ = 0;
};

}  // namespace kelvo::gui
