// A small pond with routing results for the time-table pages: one stage of `ponds` ponds, the
// current pond (1, 1) with `steps` steps of a triangular inflow and a routing that fills and drains
// the pond, as the print dispatcher leaves the model before it calls a page.
#pragma once

#include "core/model/model.h"

namespace kelvo::testing {

struct RoutingFixture {
    int stages = 1;
    int ponds = 1;
    int steps = 30;      // calculation steps of the pond
    int cases = 1;       // assumed sections
    int facilities = 2;  // outlet facilities of each case
    float deltaT = 5;    // min
    float printPitch = 10;
};

// Fills `m` (sized by ModelAlloc) as described; every step i has the inflow 0.1 * triangle(i),
// the outflow half of it, level 10 + storage / 1000 and storage peaking at step steps / 2.
void FillRoutingFixture(Model& m, const RoutingFixture& f);

}  // namespace kelvo::testing
