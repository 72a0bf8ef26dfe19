// The layout of the simulation window: the places of its controls for the window state, and the
// geometry of the network picture (box, gap, stage pitch, label font, each pond's place and drawn
// size). Pure functions over the loaded data; every length in twips.
#pragma once

#include "anim/animdata.h"

namespace kelvo::anim {

// The sizes of the network picture for a window state and a network size.
struct PondBoxTable {
    double box = 0;        // PondBoxSize
    double gap = 0;        // PondGap
    double pitchFactor = 0;  // StagePitch = box * pitchFactor
    int fontSize = 8;      // LabelFontSize
};

// The table row of `state` (normal or maximised), `stages` (1..5) and `ponds` (the largest stage,
// 1..5). One stage in the normal window has a gap of 1000, as the maximised window has one.
// False for the minimised window (and outside the table): the layout then keeps its sizes.
bool PondBoxSizes(int state, int stages, int ponds, PondBoxTable& out);

// The fixed sizes of the window's frames that the control places depend on.
struct AnimFrameSizes {
    double frame1Width = 2400;   // the video settings frame (its width leaves room for the frames)
    double frame3Height = 1500;  // the playback frame, whose bottom stands on the picture's bottom
};

// Places the controls for the window `state` and `windowWidth` (twips of the window's client area)
// and sets the picture and graph panel sizes: Picture1, HScroll1, ProgressBar1, the frames, Label7,
// PrintPosX/PrintPosY (not for the minimised window), GraphTop, TimeAxisWidth. Then lays the ponds
// out (LayoutPonds).
void ResizeLayout(const AnimData& d, int state, double windowWidth, const AnimFrameSizes& frames, AnimLayout& l);

// LayoutPonds: the box sizes of the table (kept when it gives none), then every pond's centre, row
// top and drawn height and width. Heights and widths whose formula does not apply keep their
// earlier values before the half-box minimum.
void LayoutPonds(const AnimData& d, AnimLayout& l);

}  // namespace kelvo::anim
