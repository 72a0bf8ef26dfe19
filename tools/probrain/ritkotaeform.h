// RitKotaeForm: the window of the probability-rainfall results screen (Ritkotae) over its
// controller RitKotae (tools/probrain/ritkotae.h): the probable-rainfall grid `fb`, the formula
// caption `Picture1` and grid `fc`, the graph box `Picture3` with its stepper, the two graph
// buttons and the three ways out ("当初", "前画面", "次画面"), which leave by routes only.
#pragma once

#include "gui/form.h"
#include "gui/navigator.h"
#include "tools/probrain/ritkotae.h"

namespace kelvo::gui {

class FlexGrid;

class RitKotaeForm : public Form {
public:
    // `screen` and `prompt` must outlive the form; `exit` is the chain's way out.
    RitKotaeForm(RitKotae& screen, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void fillTables();

    RitKotae& kotae_;
    FlexGrid* fb_ = nullptr;
    FlexGrid* fc_ = nullptr;
    QWidget* graphBox_ = nullptr;
    QWidget* caption_ = nullptr;
};

}  // namespace kelvo::gui
