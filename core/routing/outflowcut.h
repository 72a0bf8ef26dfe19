// The cut of a step whose facilities would give more than the pond holds and receives: shared by
// the direct, the table and the two-tank routing, each with its own storage equation for what may
// flow out.
#pragma once

#include <algorithm>

#include "core/vb/vbmath.h"

namespace kelvo {

// Units of 1/F that a kept value may fall short of a whole unit by the binary arithmetic of the
// proportion alone, and still count as that unit: a facility left with all the pond can give (a
// constant infiltration beside an empty pond passing its inflow through, 0.0014 m3/s) computes
// 0.0014 x keep x F as 13.999999..., which rounded down would keep 0.0013. The unit lost so each step
// was made up by the next one's storage equation, and the outflow of an empty pond swung about its
// inflow ever wider (0.0004 m3/s above its peak after a day of 0.5-minute steps). A millionth of a unit is
// 1e-10 m3/s at four decimals: no overdraw the storage could show.
inline constexpr double kCutUnitNoise = 1e-6;

// Takes `excess` (m3/s) off facilities 1..n in proportion to their discharges, each kept value
// rounded down to 1/F and never below 0, so that the kept total does not pass what the pond can
// give; the spillway (slot n+1) keeps its discharge. `column(f)` is facility f's column (a double&).
// Returns false, changing nothing, when there is no excess or the facilities discharge nothing; the
// caller sums the totals again after a cut.
template <class Column>
bool CutInProportion(int n, double excess, double F, Column column)
{
    if (!(excess > 0.0)) return false;
    double facilities = 0.0;
    for (int f = 1; f <= n; ++f) facilities += column(f);
    if (!(facilities > 0.0)) return false;
    const double keep = excess >= facilities ? 0.0 : (facilities - excess) / facilities;
    for (int f = 1; f <= n; ++f) {
        double& q = column(f);
        q = std::max(Int(q * keep * F + kCutUnitNoise) / F, 0.0);
    }
    return true;
}

}  // namespace kelvo
