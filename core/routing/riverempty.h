// When a pond under the river's influence counts as empty after the rain, for the direct and the
// table routing alike.
#pragma once

namespace kelvo {

// m: the tolerance above the empty level (the lowest sill) within which a pond the river holds
// counts as empty. A river standing at the sill closes the outlets on the last millimetres of water
// (nothing flows out while the pond is not above the river), which would otherwise keep the pond
// "holding water" to the last step of the run.
inline constexpr double kRiverEmptyTolerance = 0.005;

// What a step after the rain gives of a pond the river acts on: its inflow and total outflow (m3/s),
// its level and empty level (m), and the river level of the step and of the step before (m).
struct RiverPondStep {
    double inflow = 0, outflow = 0;
    double level = 0, emptyLevel = 0;
    double river = 0, riverBefore = 0;
};

// Whether that pond is empty: nothing flows in and it stands at its empty level; or its outflow
// has stopped with the inflow (the river holds it) while it stands within kRiverEmptyTolerance of
// its empty level, or while the river stays where it was (nothing can change any more).
inline bool RiverPondEmpty(const RiverPondStep& s)
{
    if (s.inflow != 0.0) return false;
    if (s.level <= s.emptyLevel) return true;
    if (s.outflow != 0.0) return false;
    return s.level <= s.emptyLevel + kRiverEmptyTolerance || s.river == s.riverBefore;
}

}  // namespace kelvo
