// Matching a facility of a pond's outlet sheet or report copy to its position in the routing tables.
#pragma once

namespace kelvo {

struct Model;

// The routing position (1..OutletFacilityCount, section case 1) of the current pond (CurStage,
// CurPond) whose facility equals facility `n` of the report copy: the first position whose kind is
// an infiltration kind (trench 5, infiltration pond 9, cylindrical basin 10, rectangular basin 11,
// large storage-infiltration facility 12), equals the kind of facility n, and whose DL, BL, LenN
// (and for kind 11 also C1) equal n's after rounding each to three decimals. 0 when none matches,
// when n is of another kind, or when n or the current pond lie outside the tables.
int FindSameFacility(const Model& m, int n);

// The slot of the routing copy of case c of pond (st, p), and so the column of the routing's
// results, that holds facility e of the outlet sheet (1..OutletFacilityCount in the sheet's order,
// OutletFacilityCount + 1 the spillway): the slot whose OutletRtEntered is e, or e itself when no
// slot records it (a copy never ordered by level holds every facility in its own slot).
int RoutingSlotOf(const Model& m, int st, int p, int c, int e);

}  // namespace kelvo
