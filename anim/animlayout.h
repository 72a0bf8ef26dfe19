// The layout of the simulation window: the places of its controls for the window state, and the
// geometry of the network picture (box, gap, stage pitch, label font, each pond's place and drawn
// size). Pure functions over the loaded data; every length in twips.
#pragma once

#include <string>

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

// The smallest client area of the window (twips): the height of the normal window, whose picture
// height is fixed, and a width at which the graph panel's labels still stand apart.
inline constexpr double kAnimMinWindowWidth = 9000;
inline constexpr double kAnimMinWindowHeight = 9240;

// Places the controls for the window `state` and `windowWidth` (twips of the window's client area)
// and sets the picture and graph panel sizes: Picture1, HScroll1, ProgressBar1, the frames, Label7,
// PrintPosX/PrintPosY (not for the minimised window), GraphTop, TimeAxisWidth. Then lays the ponds
// out (LayoutPonds).
void ResizeLayout(const AnimData& d, int state, double windowWidth, const AnimFrameSizes& frames, AnimLayout& l);

// LayoutPonds: the box sizes of the table (kept when it gives none), then every pond's centre, row
// top and drawn height and width. Heights and widths whose formula does not apply keep their
// earlier values before the half-box minimum.
void LayoutPonds(const AnimData& d, AnimLayout& l);

// --- the labels of the network picture, kept inside it and apart ---------------------------------

// Every label keeps this far (twips) from the picture's edges, from the graph panel, and the
// labels of two neighbouring ponds this far from each other.
inline constexpr double kLabelMargin = 30;
inline constexpr double kLabelGap = 45;
// The size (points) of the levels and volumes beside the ponds, and the least size they are made
// smaller to where the neighbouring ponds leave no room for them.
inline constexpr double kStaticLabelPt = 8;
inline constexpr double kLeastStaticLabelPt = 5;

// The texts beside a pond of the first product mode: its bottom and top levels (left of it, filled
// to 8 characters) and its volumes there (right of it).
struct PondLabelTexts {
    std::string levelBottom, levelTop, volumeBottom, volumeTop;
};
PondLabelTexts StaticLabelTexts(const AnimData& d, int stage, int pond);

// The x of those texts at `pt` points for a pond with left edge L and drawn width W: "H(m)" ends
// where it ends at 8 points (500 left of the pond), the volumes and "V(m )" start 150 right of the
// pond. Widths in the half-width pitch of the picture's gothic (half a point's em a byte), the
// layout's measure of the texts.
double StaticLabelWidth(const std::string& text, double pt);
double LevelCaptionX(double L, double pt);
// The levels end right-aligned kWallGap left of the pond's left wall (its line at L - 30, outside
// its pen), the picture setting each text that far left by its measured width: the bottom level on
// the base line's height (at B - 50), the top level kWallGap under the ledge that marks the top
// (drawn at T + 10 from the wall out to L - 100, which a level on its height would run into).
inline constexpr double kWallGap = 30;
double LevelLabelRight(double L);
double TopLevelLabelY(double T);
double VolumeLabelX(double L, double W);

// The largest label size from kStaticLabelPt down to kLeastStaticLabelPt at which the labels of
// every stage row stand inside the picture's width and no two neighbouring ponds' labels come
// closer than kLabelGap; kLeastStaticLabelPt when none does. kStaticLabelPt in the second product
// mode, whose one pond draws its own section labels.
double StaticLabelPoints(const AnimData& d, const AnimLayout& l);

// Keeps the picture's labels inside it (called by ResizeLayout after LayoutPonds, once the picture
// and the graph panel have their sizes). The table's rows and slots stay where they are when
// their labels fit; otherwise the least is changed:
// - the rows move down until the top row's captions and warnings stand inside the picture, and
//   when the last row then reaches into the graph panel the stage pitch shrinks until it does not;
// - the slots move sideways until the outermost levels and volumes stand inside, and when the
//   picture is narrower than the row the slot gap shrinks until it is not, for the largest label
//   size that then leaves the neighbours' labels apart (StaticLabelPoints);
// - a row that fits with no gap and no size takes the box sizes the table gives the next larger
//   network (one stage of three or more ponds in the normal window: those of two stages).
void KeepLabelsInside(const AnimData& d, AnimLayout& l);

}  // namespace kelvo::anim
