// The diameter a page prints for a circular orifice (see orificediameter.h).
#include "core/model/orificediameter.h"

#include "core/model/model.h"

namespace kelvo {

float PrintedDiameter(const Model& m, float kept, float width)
{
    return m.CircularOrificeCalc == kCircularAsSquare ? kept : width;
}

float RoutingCopyDiameter(const Model& m, int st, int p, int slot, int c)
{
    return PrintedDiameter(m, m.OutletRtDiameter.get(st, p, slot, c), m.OutletRtBL.get(st, p, slot, c));
}

float TankCopyDiameter(const Model& m, int st, int p, int slot, int c)
{
    return PrintedDiameter(m, m.TankCalcDiameter.get(st, p, slot, c), m.TankCalcBL.get(st, p, slot, c));
}

}  // namespace kelvo
