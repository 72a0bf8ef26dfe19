// The three curves of the modified RRL method's storage-runoff table on a picture box: S1 (pipe
// storage) black, S2 (surface storage) green and S = S1 + S2 red against the outflow depth Q, with
// the S grid lines every 2 mm and the Q grid lines every 20 mm/hr.
#pragma once

#include <vector>

#include "report/canvas/drawsurface.h"

namespace kelvo::report {

// One point of the table: Q (mm/hr) and the storages S1, S2, S (mm).
struct SqPoint {
    double q = 0, s1 = 0, s2 = 0, s = 0;
};

// Draws `points` (in table order) in a box of width w and height h (twips) with a margin of 200
// twips on every side. The Q range is that of the points; the S range is that of column S. A flat
// S (every point the same) gets a range of 2 mm; no points, or a Q range of 0, draw nothing.
void DrawSqCurves(DrawSurface& s, const std::vector<SqPoint>& points, double w, double h);

}  // namespace kelvo::report
