// LevelTableForm: the window of the level-area-volume screen ("hfv") over its controller
// LevelTableInput (input/leveltable/hfv.h): the entered table's grid "fa" and the used table's grid "fb", each
// edited through its floating box ("Text", "Text4") and offering the pop-up edit menu "編集"; the
// option frames of the input method, the recalculation for a sediment or reservoir volume and the
// levels it is calculated at; the four fields (pit area, sediment volume, bottom level, level
// pitch); the sketches of the pond bottom; the row commands, the automatic table, the two tools and
// the chain's buttons. A screen of the pond chain: it leaves by routes only.
#pragma once

#include <functional>
#include <string>

#include "input/leveltable/hfv.h"
#include "gui/form.h"
#include "gui/navigator.h"

class QShowEvent;

namespace kelvo::gui {

class FlexGrid;

// Caption of the frame of item 2 (the recalculation for a sediment or reservoir volume).
inline constexpr const char* kSedimentFrameCaption = "２．堆砂量･溜池量による再計算";

class LevelTableForm : public Form {
public:
    // `input` and `prompt` must outlive the form. `exit` is the chain's way out. The controller's
    // load runs here, its activation when the window is first shown.
    LevelTableForm(LevelTableInput& input, Prompt& prompt, const ScreenExit& exit, QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void wireFields();
    void wireChoices();
    void wireButtons();
    void wireGrid(HvGrid which);
    void placeRaisedParts();
    void placeSketchParts();
    void redrawGrid(HvGrid which);
    FlexGrid& grid(HvGrid which) const;

    LevelTableInput& input_;
};

}  // namespace kelvo::gui
