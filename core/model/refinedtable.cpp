// Values of a pond's refined level table between its rows (see refinedtable.h).
#include "core/model/refinedtable.h"

#include <algorithm>

namespace kelvo {

double RefinedTableAt(const Model& m, int st, int p, const PondTable<double, 1>& column, double level)
{
    const int rows = std::min<int>(m.LevelTableRowCount.get(st, p), m.HvPitchH.ubound(3));
    if (rows < 1) return 0.0;
    for (int r = 2; r <= rows; ++r) {
        const double h0 = m.HvPitchH(st, p, r - 1), h1 = m.HvPitchH(st, p, r);
        if (level > h1) continue;
        if (!(h1 > h0) || level <= h0) return column(st, p, r - 1);
        return column(st, p, r - 1) + (column(st, p, r) - column(st, p, r - 1)) * (level - h0) / (h1 - h0);
    }
    return column(st, p, rows);
}

}  // namespace kelvo
