// A small two-tank pond with routing results for the two-tank time-table pages: the routing
// fixture's pond (routingfixture.h) made a two-tank pond, its inflow tank (result case 1) with a
// rectangular orifice, the overflow weir and its crest, and its regulating pond (result case 2)
// with its outlet, the weir from the tank and its spillway.
#pragma once

#include "core/model/model.h"

namespace kelvo::testing {

struct TwoTankFixture {
    int steps = 30;      // calculation steps (5 minutes, printed every 10)
    int tankPeak = 12;   // step of the inflow tank's largest storage
    int pondPeak = 20;   // step of the regulating pond's largest storage; 0: the pond stays empty
    int tankOutlets = 2; // facilities of the inflow tank, the last its overflow weir
};

// Fills `m` as described. Step i: inflow 0.1 x triangle(i) (peak 1.5 at step 15); the tank's orifice
// takes up to 0.3 m3/s and the weir the rest into the pond; tank storage 40 x triangle about
// tankPeak, level 9 + storage / 200; pond storage 25 x triangle about pondPeak, level 10 + storage
// / 1000, area 1000 + storage; the pond's outlet 0.02 m3/s while it holds water; the flow back
// into the tank 0.01 m3/s at steps 22..25.
void FillTwoTankFixture(Model& m, const TwoTankFixture& f);

}  // namespace kelvo::testing
