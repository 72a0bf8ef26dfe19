// SpillForm: the window shared by the spillway screen and the overflow-weir screen over their
// controller (spillscreen.h): the inputs with the intensity formula laid out by its standard, the
// level frame with the first diagram, "計算実行", "表" / "図" with the candidate table (fb) or the
// depth-width graph (Picture3), the adopted number, the sketch frame with the second diagram (the
// overflow section, or the drain tower's plan and section, spillsketch.h, over the adopted
// candidate's labels), the print panel and the two ways out. Each tool hands in the rows that are
// its own (the spillway's form options and drain-tower frames, the weir's formula legend) and the
// captions that differ.
#pragma once

#include <vector>

#include "gui/form.h"
#include "gui/navigator.h"
#include "tools/spillway/spillscreen.h"
#include "tools/spillway/spillsketch.h"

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
    const char* floodLevel;   // Label37 and Label47, before the flood level: "HHWL=" or "HWL="
    const char* floodName;    // the flood level's name in the sketches: "HHWL" or "HWL"
    const char* sketchFrame;  // Frame8
};

// What a tool's window has of its own: its captions, its title and the rows only it has.
struct SpillFormSetup {
    SpillCaptions captions;
    const char* title;
    std::vector<ControlRow> (*ownRows)();
};

// The client area both screens share (twips).
inline constexpr int kSpillClientWidth = 13560, kSpillClientHeight = 8820;
// The sketch frames of the second diagram (Frame8, and the drain tower's Frame10 at the same
// place) in twips of the client area, and their sketches in twips of the frame.
inline constexpr int kSpillSketchFrameLeft = 11040, kSpillSketchFrameTop = 960;
inline constexpr int kSpillSketchFrameWidth = 2280, kSpillSketchFrameHeight = 3120;
inline constexpr int kSpillSketchLeft = 60, kSpillSketchTop = 240;  // the sizes: spillsketch.h
// The picture boxes: the depth-width graph and the drain tower's sketch (Picture8, the overflow
// section, is the other one).
inline constexpr const char* kSpillGraphPicture = "Picture3";
inline constexpr const char* kSpillTowerPicture = "Picture10";

class SpillForm : public Form {
public:
    // `screen` and `prompt` must outlive the form; `exit` is the chain's way out. Loads the screen.
    SpillForm(SpillScreen& screen, Prompt& prompt, const ScreenExit& exit, const SpillFormSetup& setup,
              QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    QWidget* makePicture(const ControlRow& row, QWidget& parent);
    void draw();
    void focusIfShown(const std::string& name);

    SpillScreen& screen_;
    const char* floodName_;
    FlexGrid* grid_ = nullptr;
    SketchPicture* picture_ = nullptr;
    int drawn_ = -1;
};

}  // namespace kelvo::gui
