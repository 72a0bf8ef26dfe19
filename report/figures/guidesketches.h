// The sketches of the design guide windows and of the outlet-facility help window: each drawing
// routine draws one picture, its labels included, on the drawing interface of screen pictures, in
// twips from the picture's corner. No routine uses Qt, so a report page could draw them too.
#pragma once

#include <string>
#include <vector>

#include "report/canvas/drawsurface.h"

namespace kelvo::report {

// Picture sizes (twips).
inline constexpr int kSintoPictureWidth = 11400, kSintoPictureHeight = 5400;
inline constexpr int kSintoStepsLeft = 5460;  // the procedure box stands right of the sketch
inline constexpr int kAutoPatternWidth = 6120, kAutoPatternHeight = 3600;
inline constexpr int kOutletSketchWidth = 8400, kOutletSketchHeight = 4200;

// The lines of `text` as they fit `width` twips in the surface's font: broken at "\n" and, where a
// line is wider, where Japanese text allows (report/canvas/linebreak.h).
std::vector<std::string> WrapText(const DrawSurface& metrics, const std::string& text, double width);

// `text` with each run of two or more blanks (ASCII or ideographic) replaced by a line break: a
// label of the guides wraps there onto its second line. Single blanks stay.
std::string BreakAtBlankRuns(const std::string& text);

// The picture of a case (1..5) of "浸透施設と調節池の複合施設設定": its headline, example labels and
// network sketch, left of the procedure box.
void DrawSintoCase(DrawSurface& s, int kase);
// The picture of "調節池の複合施設設定": its headline and the three-stage chain of ponds.
void DrawSinto2Case(DrawSurface& s);
// One of the four patterns (1..4) of the automatic-calculation menu, with its explanations:
// 1 none, 2 smallest lowest orifice section, 3 smallest pond volume, 4 a given lowest orifice section.
void DrawAutoPattern(DrawSurface& s, int pattern);
// The sketch and labels of an outlet-facility kind (frame 0..7 of the help window).
void DrawOutletFacility(DrawSurface& s, int frame);

}  // namespace kelvo::report
