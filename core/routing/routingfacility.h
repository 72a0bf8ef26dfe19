// One facility of the routing copy of a pond's outlets (OutletRt..., compact order, slot n+1 the
// spillway) or of an inflow tank's calculation copy, its columns as the tables hold them. The
// routings read a case's facilities into this once and take every value of a facility from it.
#pragma once

#include <cstdint>

#include "core/model/model.h"

namespace kelvo {

struct RoutingFacility {
    int16_t kind = 0;  // kind code (OutletKind)
    double level = 0;  // OutletRtLevel: sill, pump start or pond-bottom level (m)
    float bl = 0;      // BL: width, or the diameter of a circle computed as a circle (m)
    float dl = 0;      // DL: opening height, pump stop level or upper level (m)
    double c1 = 0;     // C1: orifice coefficient (or a Mie code), pump or infiltration rate (m3/s)
    float c2 = 0;      // C2: weir coefficient or infiltration slope
    float m2 = 0;      // M2: side slope (1:m) of a trapezoid; a kind-0 orifice's height DL2 after the rain
    float lenN = 0;    // LenN: trench length (m)
};

// Slot `slot` of case c of the routing copy of pond (st, p).
RoutingFacility ReadRoutingFacility(const Model& m, int st, int p, int slot, int c);
// Slot `slot` of the calculation copy of the inflow tank of two-tank pond (st, p) (TankCalc...,
// case index 1; its level the sill TankCalcSill).
RoutingFacility ReadTankFacility(const Model& m, int st, int p, int slot);

}  // namespace kelvo
