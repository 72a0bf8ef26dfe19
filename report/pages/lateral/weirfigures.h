// The two explanatory figures of a lateral-overflow pond's side weir under its results: the
// longitudinal section ("横越流堰縦断面図") and the plan ("横越流堰平面図"), of fixed size, the pond's
// values only in their texts.
#pragma once

#include <string>

namespace kelvo::report {

class PagePrinter;

// Width and height (mm) the two figures with their texts take from the origin.
inline constexpr float kWeirFiguresWidthMm = 105;
inline constexpr float kWeirFiguresHeightMm = 80;

// An entered weir slope as the pages print it: "1/" and its ratio, or "なし" for a level weir (a
// ratio of 0), never "1/0.0".
std::string WeirSlopeRatio(float ratio);

// Draws the figures of the current pond (CurStage, CurPond) with their origin at (x0, y0) mm (the
// left end of the bank line of the longitudinal section) and advances PrintLineNo by 19. Makes no
// page check.
void DrawLateralWeirFigures(PagePrinter& pp, float x0, float y0);

}  // namespace kelvo::report
