// SpillForm: the window shared by the spillway screen and the overflow-weir screen over their
// controller (spillscreen.h): the inputs with the intensity formula laid out by its standard, the
// level frame with the first diagram, "計算実行", "表" / "図" with the candidate table (fb) or the
// depth-width graph (Picture3), the adopted number, the sketch frame with the second diagram, the
// print panel and the two ways out. Each tool hands in the rows that are its own (the spillway's
// form options and drain-tower frames, the weir's formula legend) and the captions that differ.
#pragma once

#include <vector>

#include "gui/form.h"
#include "gui/navigator.h"
#include "tools/spillway/spillscreen.h"

class QShowEvent;

namespace kelvo::gui {

class FlexGrid;
class SketchPicture;

// The captions that differ between the two screens.
struct SpillCaptions {
    const char* heading;      // Label1
    const char* coefficient;  // Label18, before Text9
    const char* guide;        // Label19, after Text9
    const char* levelFrame;   // Frame9
    const char* crest;        // Label32, above Text11
    const char* floodLevel;   // Label37 / Label42's neighbour: "HHWL=" or "HWL="
    const char* sketchFrame;  // Frame8
};

// The client area both screens share (twips).
inline constexpr int kSpillClientWidth = 13560, kSpillClientHeight = 8820;

class SpillForm : public Form {
public:
    // `screen` and `prompt` must outlive the form; `exit` is the chain's way out. Loads the screen.
    SpillForm(SpillScreen& screen, Prompt& prompt, const ScreenExit& exit, const SpillCaptions& captions,
              const std::vector<ControlRow>& ownRows, const char* title, QWidget* parent = nullptr);

protected:
    void refresh() override;
    void showEvent(QShowEvent* event) override;

private:
    void draw();
    void focusIfShown(const std::string& name);

    SpillScreen& screen_;
    FlexGrid* grid_ = nullptr;
    SketchPicture* picture_ = nullptr;
    int drawn_ = -1;
    bool activated_ = false;
};

}  // namespace kelvo::gui
