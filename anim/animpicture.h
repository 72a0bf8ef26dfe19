// The static network picture of the simulation window: one row per stage with every pond as a
// vertical section in its diagram slot, its levels and volumes, its outlet pipe and the stage's
// collector (or, in the second product mode, the lateral-overflow pond as a cross-section with
// the river channel and the side weir), ending with the graph panel. The frames paint the ponds'
// states over it (animpond.h). Standard library only; everything is drawn on a DrawSurface in
// twips of the picture, x right and y down.
#pragma once

#include <array>

#include "anim/animdata.h"
#include "anim/animgraph.h"
#include "report/canvas/drawsurface.h"

namespace kelvo {
struct Model;
}

namespace kelvo::anim {

// The picture's background: clearing paints with it.
inline constexpr report::Rgb kAnimBackground{255, 255, 255};

// Pen widths (twips; a pixel is 15 twips): every line of the ponds is 2 pixels, the HWL mark 1.
inline constexpr double kAnimPixel = 15;
inline constexpr double kPondPenWidth = 2 * kAnimPixel;
inline constexpr double kMarkPenWidth = 1 * kAnimPixel;
// Font sizes (points) of the picture's labels and of the raised "3" of "V(m )".
inline constexpr double kPondLabelPt = 8;
inline constexpr double kRaisedUnitPt = 6;

// The values the static picture keeps for the frames (the window's drawing variables): written by
// BYOGA, read and partly written by MakeAnimeData. Kept in the window between calls.
struct AnimPictureState {
    // Second product mode: the level (m) on the base line (the lower of pond bottom and river bed,
    // to 0.0001 m) and the section's vertical range (m), kept apart from the ponds' MaxPondDepth.
    double drawBaseLevel = 0;
    double sectionDepth = 0;
    // Height (twips above the base line) of the weir crest of each pond that has one: the side
    // weir of the lateral-overflow pond, or the weir between inflow tank and regulating pond.
    PondGrid<double> crestDrawHeight;
    // Second product mode: heights above the base line of the river bed and the pond bottom (to
    // 0.001 twip); sectionDrawValues 0 the channel's HWL, 1 and 2 bank top and pond top above the
    // base level (m), 3 and 4 their drawn heights.
    double bedDrawHeight = 0;
    double bottomDrawHeight = 0;
    std::array<double, 5> sectionDrawValues{};
    double pondBoxThird = 0;   // PondBoxThird: Int(PondBoxSize / 3)
    // The frames' own working values (animpond.h).
    int drawStateFlag = 0;     // DrawStateFlag: 1 while the lateral pond's outlet gate is drawn open
    std::array<double, 2> lateralX1X2{};  // LateralX1X2: offsets of a collector segment's ends
    AnimGraphState graph;      // the graph panel's scales
};

// Working values of one pond's place (twips), as the picture and the frames compute them.
struct PondBox {
    int slot = 0;             // PondSlot (1..10)
    double W = 0, Hd = 0;     // drawn width and height
    double U = 0;             // PondBoxSize
    double L = 0;             // Int(PondCentreX - W / 2): left edge
    double C = 0;             // Int(W * 0.5 + L): middle
    double B = 0;             // Int(1.5 * U + PondRowTop + 40): base line, the pond bottom
    double T = 0;             // Int(B - Hd - 40): top
    double U3 = 0;            // Int(U / 3)
};
PondBox AnimPondBox(const Model& m, const AnimLayout& layout, int stage, int pond);

// Pond (stage, q) feeds the stage's collector: a two-tank pond or a single-tank pond whose table
// top was found, that discharges at some step or has no infiltration. A pond that does not exist
// in the stage feeds nothing.
bool FeedsCollector(const Model& m, const AnimData& d, int stage, int q);

// Draws the static picture on `s`: clears it (layout.pictureWidth x pictureHeight), draws every
// stage's ponds with their labels, outlet pipes and collector (or the lateral-overflow section),
// then the graph panel (graphkozi in drawing mode). Writes the values of `st` that the frames
// read. Draws no pond while d.maxPondDepth is 0.
void BYOGA(const Model& m, const AnimData& d, AnimLayout& layout, AnimPictureState& st, report::DrawSurface& s);

// Whether the collector floor under pond (stage, pond) runs on to the right (HORYUR2) or to the
// left (HORYUL2): 1 when the pond is drawn and in its stage's span and one of the next 5 - pond
// slots to the right (or pond - 1 slots to the left) within 1..5 holds a pond; else 0.
int HORYUR2(const Model& m, const AnimData& d, int stage, int pond);
int HORYUL2(const Model& m, const AnimData& d, int stage, int pond);

}  // namespace kelvo::anim
