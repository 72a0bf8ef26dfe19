// Values of a pond's refined level table (HvPitchH/A/V) between its rows.
#pragma once

#include "core/model/model.h"

namespace kelvo {

// The refined level table's `column` (HvPitchA or HvPitchV) of pond (st, p) at `level`: linear
// between the rows that bracket it, the lower row's on a flat step or below the first row, the last
// row's above the table (0 for a table without rows).
double RefinedTableAt(const Model& m, int st, int p, const PondTable<double, 1>& column, double level);

}  // namespace kelvo
