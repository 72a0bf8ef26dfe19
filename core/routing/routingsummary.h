// Basin zone and infiltration-facility totals of a pond, recomputed from its basin rows before the
// routing reads them.
#pragma once

#include "core/model/model.h"

namespace kelvo {

// RoutingSummary: for pond (CurStage, CurPond) recomputes from rows 1..BasinRowCount the zone areas
// (AreaInfilZone, AreaDirectZone, AreaTotal; ha), the area-weighted runoff coefficients
// (CoefInfilZone, CoefDirectZone, CoefTotal; +0.5 to 0.001), per row of the infiltration-treated
// zone the facility products (design infiltration Q x N m3/hr, void storage m3, head products;
// +0.5001 to 0.001 with InfilTableKind 1, as entered with kind 2), the row totals and mean heads,
// and the pond totals BasinInfilQNTotal (m3/hr), BasinVoidFacilitiesTotal (m3), BasinQHTotal,
// BasinMeanHead (m), BasinInfilFc (mm/hr) and BasinInfilQ (m3/s, with FlowRoundFactor). CoefTotal
// keeps its value when the basin has no area, BasinInfilFc when the infiltration zone has none.
void RoutingSummary(Model& m);

}  // namespace kelvo
