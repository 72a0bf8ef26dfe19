// The controls of the river conditions screen (kadojoken) as its control table: the frame of the
// river-influenced pond (always shown), the river basin (Frame1) below it, and to its right, in
// one place, either the channel section (Frame5, with its single, compound and coordinate frames
// one over the other) or the entered river-level series (Frame8); the navigation buttons at the
// bottom. Which frames show, Frame5's height per section shape (kRiverChannelFramePlace and
// kRiverChannelHeight* of input/river/kadojoken.h) and every text that follows the
// model are the form's (input/river/kadojokenform.cpp).
//
// Pictures: "Picture2" (the pond, the orifice through its embankment and the river channel),
// "Picture4" and "Picture5" (the single and compound sections, labelled with the fields' names)
// and "Picture6" (the sample outline of the guide in Frame12) draw fixed figures. "Picture1" is
// the drawing box of a coordinate section: a SketchPicture (gui/sketchpicture.h) without a sketch
// of its own; the form gives it one with
//     control<SketchPicture>("Picture1").setSketch([..](report::DrawSurface& s) { ... });
// drawing in twips of the box's place (kSectionDrawingPlace) and calls update() on it whenever
// the points change.
#pragma once

#include <array>
#include <span>

#include "gui/form.h"
#include "gui/headless/controltable.h"
#include "input/river/kadojoken.h"

namespace kelvo::gui {

// The client area (twips); the window is 9720 twips high with its title bar.
inline constexpr int kRiverConditionsClientWidth = 12975;
inline constexpr int kRiverConditionsClientHeight = 9390;

// The place of the guide frame Frame12 and of the drawing box Picture1 inside Frame11.
inline constexpr TwipsPlace kSectionDrawingPlace = {120, 300, 3975, 1800};

// Column widths (twips) of the three grids: the river basin fa, the river levels fb, the
// section points fc.
inline constexpr std::array<int, 3> kRiverBasinColumnWidths = {1000, 1650, 1550};
inline constexpr std::array<int, 3> kRiverLevelColumnWidths = {500, 900, 1300};
inline constexpr std::array<int, 3> kSectionPointColumnWidths = {900, 1200, 1200};

// The rows of the screen's controls (old names), a parent before what it holds, with the tab
// order of the screen's load.
std::span<const ControlRow> RiverConditionsControls();

// Makes the screen's Custom rows: the SketchPicture of each picture above.
FormCore::ControlFactory RiverConditionsFactory();

}  // namespace kelvo::gui
