// When a pond counts as empty after the rain, for the direct and the table routing alike.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/model/model.h"

namespace kelvo {

// m: a pond stands at its empty level (the lowest sill, or the sediment level) once its level is
// within half a millimetre of it, where the report prints it at that level. The table routing
// keeps its levels to the millimetre; the direct routing's levels to 0.000001 m would otherwise
// creep the last fraction of a millimetre through the opening's weir flow to the run's last step.
inline constexpr double kEmptyWithin = 0.0005;

inline bool StandsAtEmptyLevel(double level, double emptyLevel)
{
    return level - emptyLevel < kEmptyWithin;
}

// The largest inflow of pond (st, p) after each step of its series: element i holds the most that
// any step after step i brings (0 after the last). A pond standing empty after the rain while more
// inflow than its step's is still to come (an upstream pond's release arriving late) is not done:
// the run goes on to take that inflow, as the peak table counts it.
// Steps after `lastRead` count as bringing nothing (a routing that reads no inflow there).
inline std::vector<double> LaterInflowPeaks(const Model& m, int st, int p, int32_t lastRead)
{
    const int32_t steps = std::max<int32_t>(m.PondStepCount(st, p), 0);
    std::vector<double> later(static_cast<std::size_t>(steps) + 2, 0.0);
    for (int32_t i = steps - 1; i >= 1; --i) {
        const bool read = i + 1 <= lastRead && m.PondInflowSeries.inBounds({st, p, i + 1});
        const double next = read ? m.PondInflowSeries(st, p, i + 1) : 0.0;
        later[static_cast<std::size_t>(i)] = std::max(later[static_cast<std::size_t>(i) + 1], next);
    }
    return later;
}

// Whether inflow more than step i's is still to come (see LaterInflowPeaks).
inline bool InflowStillToRise(const std::vector<double>& later, int32_t i, double inflow)
{
    return i >= 1 && static_cast<std::size_t>(i) < later.size() && later[static_cast<std::size_t>(i)] > inflow;
}

// m: the tolerance above the empty level (the lowest sill) within which a pond the river holds
// counts as empty. A river standing at the sill closes the outlets on the last millimetres of water
// (nothing flows out while the pond is not above the river), which would otherwise keep the pond
// "holding water" to the last step of the run.
inline constexpr double kRiverEmptyTolerance = 0.005;

// What a step after the rain gives of a pond the river acts on: its inflow and total outflow (m3/s),
// its level and empty level (m), and whether the river keeps the level of the step before to the
// last step of the run (nothing can change any more).
struct RiverPondStep {
    double inflow = 0, outflow = 0;
    double level = 0, emptyLevel = 0;
    bool riverSteady = false;
};

// Whether that pond's run ends: nothing flows in and it stands at its empty level; or its outflow
// has stopped with the inflow (the river holds it) while it stands within kRiverEmptyTolerance of
// its empty level, or while the river stays where it is to the end of its series. A river that only
// pauses for a step or two holds the pond no longer than that: the run goes on.
inline bool RiverPondEmpty(const RiverPondStep& s)
{
    if (s.inflow != 0.0) return false;
    if (StandsAtEmptyLevel(s.level, s.emptyLevel)) return true;
    if (s.outflow != 0.0) return false;
    return s.level <= s.emptyLevel + kRiverEmptyTolerance || s.riverSteady;
}

// Whether the river level of pond (st, p) at step `from` - 1 holds at every later step of its
// series (the run's last step included): a river that no longer changes.
inline bool RiverSteadyFrom(const Model& m, int st, int p, int32_t from)
{
    if (from < 2 || !m.RiverLevelAtStep.inBounds({st, p, from - 1})) return false;
    const double level = m.RiverLevelAtStep(st, p, from - 1);
    const int32_t last = std::min<int32_t>(m.RiverLevelAtStep.ubound(3), m.PondStepCount(st, p));
    for (int32_t k = from; k <= last; ++k) {
        if (m.RiverLevelAtStep(st, p, k) != level) return false;
    }
    return true;
}

// RiverPondEmpty of step `i` of pond (st, p): whether its run ends there. The river's series is
// read to its end only for a pond held above the tolerance with nothing flowing.
inline bool RiverPondRunEnds(const Model& m, int st, int p, int32_t i, double inflow, double outflow, double level,
                             double emptyLevel)
{
    RiverPondStep step{inflow, outflow, level, emptyLevel, false};
    if (RiverPondEmpty(step)) return true;
    if (inflow != 0.0 || outflow != 0.0) return false;
    step.riverSteady = RiverSteadyFrom(m, st, p, i);
    return RiverPondEmpty(step);
}

}  // namespace kelvo
