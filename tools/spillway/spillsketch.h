// The sketches of the spillway and overflow-weir screens' second diagram, drawn on the drawing
// interface of screen pictures (standard library only), in twips from the picture's corner:
//
// - the overflow section (the general spillway and the overflow weir): the notch of width L in
//   the non-overflow part seen from downstream, the water over its crest, the flood-level mark,
//   the width mark L above the notch and the marks of the freeboard (EL down to the flood level)
//   and of the overflow depth H (the flood level down to the crest) beside it;
// - the drain tower: its square plan with the side-length mark under it (the screen's label
//   "一辺長" stands there, DrainTowerSideCaption) and inflow arrows from the four sides, and its
//   section with the pond water around it, the crest, the freeboard and the depth H.
//
// The sketches name each mark as the screen's result labels under them do ("L", "H", "余裕", the
// flood level's name); the values are those labels, not drawn here. Not to scale.
#pragma once

#include <string_view>

#include "report/canvas/drawsurface.h"

namespace kelvo::gui {

// The names the sketches write beside their marks.
inline constexpr std::string_view kSpillMarkWidth = "L";
inline constexpr std::string_view kSpillMarkDepth = "H";
inline constexpr std::string_view kSpillMarkFreeboard = "余裕";
inline constexpr std::string_view kSpillMarkTop = "EL";
inline constexpr std::string_view kSpillMarkCrest = "越流頂";

// The sketches' sizes on the screens (twips): the overflow section and the drain tower, each
// above the adopted candidate's labels in its frame.
inline constexpr int kSpillSketchWidth = 2160, kSpillSketchHeight = 1260;

// Font size (points) of the sketches' names.
inline constexpr double kSpillSketchPoints = 8;

// The overflow section filling a picture `width` × `height`; `floodLevel` names the flood level
// ("HHWL" on the spillway, "HWL" on the weir).
void DrawOverflowSketch(report::DrawSurface& s, std::string_view floodLevel, double width, double height);

// The drain tower in plan and section filling a picture `width` × `height`; the side length's
// caption is left to the screen's label (DrainTowerSideCaption).
void DrawDrainTowerSketch(report::DrawSurface& s, std::string_view floodLevel, double width, double height);

// Where the caption of the plan's side-length mark stands in a picture `width` × `height`
// (twips: left, top, width, height), under the mark.
struct SpillSketchBox {
    int left, top, width, height;
};
SpillSketchBox DrainTowerSideCaption(double width, double height);

}  // namespace kelvo::gui
