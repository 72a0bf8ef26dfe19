// One facility of the routing copy (see routingfacility.h).
#include "core/routing/routingfacility.h"

namespace kelvo {

// Gathers one outlet's values from the model's parallel per-column tables into a struct returned
// by value, with one reader for a pond's outlets and one for an inflow tank's, so later changes to
// the tables do not reach a facility already read.
RoutingFacility ReadRoutingFacility(const Model& m, int st, int p, int slot, int c)
{
    RoutingFacility f;
    f.kind = m.OutletRtShape(st, p, slot, c);
    f.level = m.OutletRtLevel(st, p, slot, c);
    f.bl = m.OutletRtBL(st, p, slot, c);
    f.dl = m.OutletRtDL(st, p, slot, c);
    f.c1 = m.OutletRtC1(st, p, slot, c);
    f.c2 = m.OutletRtC2(st, p, slot, c);
    f.m2 = m.OutletRtM2(st, p, slot, c);
    f.lenN = m.OutletRtLenN(st, p, slot, c);
    return f;
}

// Takes no case argument: each column is read at the same fixed index, so the result does not
// depend on the case being routed.
RoutingFacility ReadTankFacility(const Model& m, int st, int p, int slot)
{
    constexpr int kTankCase = 1;  // the inflow tank's tables use case index 1
    RoutingFacility f;
    f.kind = m.TankCalcKind(st, p, slot, kTankCase);
    // The sill goes into the field that OutletRtLevel fills for a pond outlet; the struct does not
    // record which tables it came from.
    f.level = m.TankCalcSill(st, p, slot, kTankCase);
    f.bl = m.TankCalcBL(st, p, slot, kTankCase);
    f.dl = m.TankCalcDL(st, p, slot, kTankCase);
    f.c1 = m.TankCalcC1(st, p, slot, kTankCase);
    f.c2 = m.TankCalcC2(st, p, slot, kTankCase);
    f.m2 = m.TankCalcM2(st, p, slot, kTankCase);
    f.lenN = m.TankCalcLenN(st, p, slot, kTankCase);
    return f;
}

}  // namespace kelvo
