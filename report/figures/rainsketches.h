// The five hyetograph sketches of the rainfall-conditions screen: one small picture for each
// rainfall shape that the user chooses below it, drawn on the drawing interface of screen
// pictures. Standard library only.
#pragma once

#include "report/canvas/drawsurface.h"

namespace kelvo::report {

// The logical scale of the sketches: the picture spans 0..7800 across and 0..600 down, whatever
// its size, so that the sketches look the same however often they are drawn.
inline constexpr double kSketchScaleWidth = 7800;
inline constexpr double kSketchScaleHeight = 600;

// Draws the five sketches (front-loaded, central, rear-loaded, the Ishiguro curve, a recorded
// rainfall) onto a picture `widthTwips` × `heightTwips` large, sketch i (1..5) in the box
// 1500·i − 1300 .. +1200 across and 0..580 down of the logical scale: a black axis down its left
// side and along its bottom, and 80-wide bars filled brown and outlined black (the Ishiguro sketch
// has two rows of black points instead of bars).
void DrawRainShapeSketches(DrawSurface& s, double widthTwips, double heightTwips);

}  // namespace kelvo::report
