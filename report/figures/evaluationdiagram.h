// The runoff-control evaluation model of the current pond as the basin screens show it in their
// picture box: the whole basin (an ellipse), the facility marks its facility class implies, the
// sub-basins (triangles pointing down) and the flow lines down to the storage facility; structure
// only, no values and no title. Drawn in green on the drawing interface of screen pictures, in
// twips from the picture's top left corner; standard library only.
#pragma once

#include <cstdint>
#include <utility>

#include "report/canvas/drawsurface.h"

namespace kelvo::report {

// The one text of the diagram, 8 points, 200 twips above the origin's level.
inline constexpr const char* kEvalModelLabel = "直接域";
// The scale factor the basin screens draw with: a unit of 200 twips × 2.
inline constexpr int kEvalModelScale = 2;

// The diagram's elements, in drawing order.
enum class EvalModelElement {
    Label = 1,           // "直接域"
    WholeBasin,          // the ellipse
    BasinStorage,        // trapezoid at the bottom of the ellipse
    BasinInfiltration,   // two rectangles in the ellipse
    SingleSubBasin,      // 5a: one centred sub-basin and its outflow line
    DirectSubBasin,      // 5b: the left sub-basin, its outflow line and the collecting line
    InfilSubBasin,       // 6: the right sub-basin through its infiltration box
    StorageFacility,     // 7: the line down to the storage trapezoid
};

// Whether facility class `facilityClass` (NodeClass: 1 infiltration-type facility, 2 storage, 3
// storage with infiltration facilities, 4 and 5 no facility) shows `element`: every class the label
// and the ellipse; 2 and 3 the storage marks; 1 and 3 the infiltration marks and sub-basin; 2, 4
// and 5 the single sub-basin, every other class the direct sub-basin with the collecting line.
bool EvalModelShows(int16_t facilityClass, EvalModelElement element);

// Draws the diagram of `facilityClass` with unit L = 200 × scale twips and origin (x0, y0): it
// spans x0 .. x0 + 2.5 L and, below the label standing 200 twips above y0, y0 .. y0 + 5 L + L·1.732/2.
void EvaluationModelDiagram(DrawSurface& s, int16_t facilityClass, int scale, double x0, double y0);

// The origin that centres the diagram of `scale`, label included, in a drawing area of width ×
// height twips, so that its label shows whole.
std::pair<double, double> EvaluationModelOrigin(double width, double height, int scale);

}  // namespace kelvo::report
