// The fixed figures of the river conditions screen, drawn on the drawing interface of screen
// pictures (standard library only): the pond that discharges through an orifice in its embankment
// into the river channel, whose water level then governs the outflow (frame "河川水位の影響を受ける
// 調整池"), and the guide to the order of the points of a channel section given by coordinates
// (frame "座標の順番").
#pragma once

#include <array>
#include <utility>

#include "report/canvas/drawsurface.h"

namespace kelvo::report {

// Texts of the pond-and-river figure.
inline constexpr const char* kRiverSketchPond = "調整池";
inline constexpr const char* kRiverSketchOrifice = "ｵﾘﾌｨｽ";
inline constexpr const char* kRiverSketchChannel = "河道";

// Font size (points) of the figures' texts.
inline constexpr double kRiverSketchTextPoints = 9;

// Draws the pond (left), its embankment with the orifice pipe through its foot, and the river
// channel (right), each holding water up to its own level (the pond's higher than the river's,
// marked ▽), with the captions "調整池", "ｵﾘﾌｨｽ" and "河道", filling a picture `widthTwips` ×
// `heightTwips` (twips from its top left corner). Outlines black, the water light cyan; every
// text inside the picture.
void DrawRiverInfluenceSketch(DrawSurface& s, double widthTwips, double heightTwips);

// The ten points of the sample channel outline of the guide, in twips of a picture `widthTwips` ×
// `heightTwips`: point 1 the top of the left bank, down the left bank over a berm to the bed
// (points 5 and 6), up the right bank over its berm to point 10, the top of the right bank.
std::array<std::pair<double, double>, 10> SectionOrderGuidePoints(double widthTwips, double heightTwips);

// Draws the sample outline of the guide: nine straight lines through the ten points of
// SectionOrderGuidePoints, each point marked and labelled "1" .. "10" on the ground side of the
// outline (below it), every label inside the picture.
void DrawSectionOrderGuide(DrawSurface& s, double widthTwips, double heightTwips);

}  // namespace kelvo::report
