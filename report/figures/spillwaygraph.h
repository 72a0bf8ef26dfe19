// The depth-width graph of the spillway and overflow-weir tool: the overflow depth H against the
// overflow width L of the design flood's curve, the mark of the width the available depth needs
// and the adopted point, on the tool's picture (screen form) or on a report page (printed form),
// in twips. Standard library only.
#pragma once

#include <array>

#include "report/canvas/drawsurface.h"

namespace kelvo::report {

inline constexpr int kSpillCurvePoints = 50;

// The curve and marks the graph shows (the spillway tool's results).
struct SpillCurve {
    std::array<float, kSpillCurvePoints> widthM{};  // L of point 1..50 (element i - 1), m
    std::array<float, kSpillCurvePoints> depthM{};  // H at that width, m
    int rowFirst = 1, rowLast = 1;                  // the points of the result table, within 1..50
    int adopted = 1;                                // the adopted point
    float requiredWidthM = 0;                       // width L the available depth needs (0: none), m
    float availableDepthM = 0;                      // the available overflow depth Ho, m
};

// The scales of the two axes: twips a metre and the metres between labels. The width axis (2500
// twips, a label every 400) is scaled so that the widest point of the table lies on it: label
// steps 1, 2, 3, 5, 10 or 20 m, the smallest whose six steps and a quarter reach Lmax. The depth
// axis (1400 twips, a label every 140) takes steps 0.1, 0.5, 1, 2 or 5 m: the smallest whose ten
// steps reach Hmax.
struct SpillGraphScale {
    double twipsPerMetreX = 0, labelStepX = 0;
    double twipsPerMetreY = 0, labelStepY = 0;
};
SpillGraphScale SpillGraphScaleFor(double lMax, double hMax);

// Draws the graph with its origin at (0, 0) (screen form: marks in light red) or at (9500, 4000)
// (printed form: marks in black, the required width dotted and its legend "変曲点 L=…(m)" when there
// is one). The frame and its captions "L(m)", "H", "(m)" (9 pt), ticks and labels (7 pt); the
// curve through points 1..rowLast, a segment from each point no deeper than 10 m and within the
// depth axis; the required width's mark (its level part only while it lies on the width axis);
// the adopted point's mark. Leaves the pen solid.
void DrawSpillwayGraph(DrawSurface& s, const SpillCurve& curve, bool printed);

}  // namespace kelvo::report
