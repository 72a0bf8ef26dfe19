// The level a pond empties to after the rain (see emptylevel.h).
#include "core/model/emptylevel.h"

#include <algorithm>

#include "core/model/model.h"
#include "core/model/outlettables.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr double kMilli = 1000.0;  // levels to 0.001 m

}  // namespace

double LowestDrainedLevel(const Model& m, int st, int p, int c)
{
    const int n = m.OutletFacilityCount.get(st, p);
    const double first = m.OutletRtLevel.get(st, p, 1, c);
    // Without a first table row the bottom falls back to slot 1's level, and no later facility can
    // then lower the result.
    const double tableBottom = m.HvPitchH.inBounds({st, p, 1}) ? m.HvPitchH(st, p, 1) : first;
    double lowest = first;
    for (int f = 2; f <= n; ++f) {
        const int16_t kind = m.OutletRtShape.get(st, p, f, c);
        if (kind == kOutletBottom || kind == kOutletRectWeir || kind == kOutletTankWeir) continue;
        // With the table bottom at 10.0, slot 1 at 10.5 and another facility at 9.8, that facility
        // counts as 10.0, which becomes the result.
        const double level = std::max(static_cast<double>(m.OutletRtLevel.get(st, p, f, c)), tableBottom);
        lowest = std::min(lowest, level);
    }
    return lowest;
}

double PondEmptyLevel(const Model& m, int st, int p, int c)
{
    const int n = m.OutletFacilityCount.get(st, p);
    const double lowest = LowestDrainedLevel(m, st, p, c);
    const double sediment = Round5001(m.SedimentLevel.get(st, p), kMilli);
    // Slot n + 1 is the spillway. With the lowest level and facility 1's sill at 10.0 and the
    // spillway at 12.0, sediment at 10.3 gives 10.3, while 12.5 or 0 gives 10.0.
    const bool sedimentCounts = m.OutletPrintLevel.get(st, p, 1, c) <= lowest && sediment >= lowest &&
                                sediment <= m.OutletRtLevel.get(st, p, n + 1, c);
    return sedimentCounts ? sediment : Round5001(lowest, kMilli);
}

void MarkWaterLeft(Model& m, int st, int p, int c, bool waterLeft)
{
    // False leaves an existing mark in place; this function does not clear it.
    if (waterLeft) m.SectionCutoffMark(st, p, c).assign(1, '*');
}

bool CaseEndedEmpty(const Model& m, int st, int p, int c)
{
    // A case never marked also reads as ended empty.
    return m.SectionCutoffMark.get(st, p, c).empty();
}

}  // namespace kelvo
