// GteigenryosForm: the window of the infiltration-facility table of kind 5 (Gteigenryos) over its
// controller (tools/kanben/gteigenryos.h): the grid `fa` edited by the table screens' family, the
// totals line, the row buttons and the four ways out by the chain's routes.
#pragma once

#include "gui/form.h"
#include "gui/navigator.h"
#include "tools/kanben/gteigenryos.h"

namespace kelvo::gui {

class FlexGrid;

class GteigenryosForm : public Form {
public:
    // `screen` must outlive the form; the form loads it. `exit` is the chain's way out.
    GteigenryosForm(Gteigenryos& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    Gteigenryos& screen_;
    FlexGrid* fa_ = nullptr;
};

}  // namespace kelvo::gui
