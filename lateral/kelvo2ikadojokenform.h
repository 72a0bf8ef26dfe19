// ChannelConditionsForm: the window of the channel-conditions screen ("Kelvo2Ikadojoken") of a
// lateral-overflow pond over its controller ChannelConditions (lateral/kelvo2ikadojoken.h): the
// width change with the distance pitch or the section count, the section table "fa" with its row
// commands, the section panel "河道断面" (single, compound and coordinate frames, the coordinate
// table "fc" and the drawing of a coordinate section), the start-section frame with the table "fb",
// the bed level and HWL, the pond's bank, and the chain's buttons. A screen of the pond chain: it
// leaves by routes only.
#pragma once

#include "gui/form.h"
#include "gui/navigator.h"
#include "lateral/kelvo2ikadojoken.h"

class QShowEvent;

namespace kelvo::gui {

class FlexGrid;

class ChannelConditionsForm : public Form {
public:
    // `input` and `prompt` must outlive the form. `exit` is the chain's way out. The controller's
    // load runs here; a load that refuses the pond leaves at once by its route.
    ChannelConditionsForm(ChannelConditions& input, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void wireFields();
    void wireChoices();
    void wireButtons();
    void wireGrid(ChannelGrid which);
    void layoutGrids();
    void redrawGrid(ChannelGrid which);
    FlexGrid& grid(ChannelGrid which) const;

    ChannelConditions& input_;
    ScreenExit exit_;
    bool left_ = false;  // left while it loaded
};

}  // namespace kelvo::gui
