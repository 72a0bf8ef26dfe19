// GteigenryoForm: the window of the combined-storage reduction of kind 4 (Gteigenryo) over its
// controller (tools/kanben/gteigenryo.h): the facility grid `fa` edited by the table screens'
// family, the totals line, the result box, the approximate required volume, the row buttons and
// the four ways out by the chain's routes. The calculation runs once the window first stands, so
// its refusal comes over it.
#pragma once

#include "gui/form.h"
#include "gui/navigator.h"
#include "tools/kanben/gteigenryo.h"

class QShowEvent;

namespace kelvo::gui {

class FlexGrid;

class GteigenryoForm : public Form {
public:
    // `screen` must outlive the form; the form loads it. `exit` is the chain's way out.
    GteigenryoForm(Gteigenryo& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;
    void showEvent(QShowEvent* event) override;

private:
    void placeExponents();

    Gteigenryo& screen_;
    FlexGrid* fa_ = nullptr;
};

}  // namespace kelvo::gui
