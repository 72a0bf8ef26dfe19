// Discharge of one outlet facility at one water level: the hydraulic formulas of the orifices,
// circular openings, spillway weirs and trapezoidal spillways, by flow regime.
//
// The caller fills the evaluation point in the model (RoutingState): RtLevel, RtSillOffset and
// RtFlowRegime, and LoopI (RunValues) with the facility slot; levels are measured from the level of
// facility 1 of the routing copy of the current case (for the inflow tank: its facility 1). The
// result is FacilityQ (m3/s, single). The functions do not choose the regime; the caller does:
//   1 free-surface flow through an opening      2 orifice flow
//   3 rectangular weir                          4 rectangular weir, coefficient x 10^7
//   5 trapezoidal weir                          6 trapezoidal opening flowing full
// A regime outside 1..6 leaves FacilityQ unchanged. No messages, no state kept between calls.
#pragma once

#include <cstdint>

#include "core/model/model.h"
#include "core/routing/facilityview.h"
#include "core/routing/routingfacility.h"

namespace kelvo {

// Slot `slot` of the routing copy of pond (st, p), case c, as OutletDischarge reads it.
FacilityView PondFacility(const Model& m, int st, int p, int slot, int c, int16_t kind);
// The same of a slot read beforehand, facility 1 of its case at level `datum`.
FacilityView PondFacility(const Model& m, int st, int p, const RoutingFacility& slot, double datum, int16_t kind);
// Slot `slot` of the inflow tank of two-tank pond (st, p), as OutletDischarge2 reads it.
FacilityView TankFacility(const Model& m, int st, int p, int slot, int16_t kind);
// The same of a slot read beforehand, the tank's facility 1 at level `datum`.
FacilityView TankFacility(const Model& m, int st, int p, const RoutingFacility& slot, double datum, int16_t kind);

// The discharge (m3/s, the single FacilityQ takes) of `f` in regime `regime` at `level` over the
// sill offset `sill` (RtLevel and RtSillOffset); false, and `q` untouched, for a regime outside 1..6.
bool FacilityDischarge(const FacilityView& f, int16_t regime, double level, double sill, float& q);

// OutletDischarge of a facility read beforehand: sets RtFlowRegime and RtLevel, evaluates at them
// and RtSillOffset and sets FacilityQ; returns FacilityQ.
double EvaluateFacility(Model& m, const FacilityView& f, int16_t regime, double level);

// The limits of an opening, in m above facility 1, each rounded Int(F x + 0.5001) / F: its sill
// off = L - L1, its top DL + off, the weir limit 1.2 DL + off and the orifice limit 1.8 DL + off;
// with `afterRain` the weir and orifice limits of the after-rain height DL2; with `circle` the top
// BL + off and the orifice limit 1.8 BL + off of a circle of diameter BL. Limits not asked for are 0.
struct OpeningLimits {
    double off = 0, top = 0, wl = 0, ol = 0;  // sill, top, weir and orifice limit
    double wl2 = 0, ol2 = 0;                  // the limits of the after-rain height DL2
    double circleTop = 0, circleOl = 0;       // a circular opening
};
OpeningLimits ComputeOpeningLimits(double level, double l1, double bl, double dl, double dl2, double F, bool afterRain,
                                   bool circle);

// OutletDischarge: discharge of slot LoopI (1..n facilities in compact order, n+1 the spillway) of
// the routing copy (OutletRt...) of pond (CurStage, CurPond), case CurSectionCase, at RtLevel, in
// regime RtFlowRegime; h = RtLevel - RtSillOffset is the head over the sill (m). `kind` is the
// facility's kind code (OutletKind); only kind 2 (circular orifice) changes the formula, and only
// when CircularOrificeCalc is 2 (computed as a circle). A facility whose C1 is 9 or more under
// MieFlowFormula 1 uses the Mie set (coefficient from LevelToDischarge). Sets FacilityQ (m3/s);
// a non-positive head gives 0 in every regime.
void OutletDischarge(Model& m, int16_t& kind);

// OutletDischarge2: the same for slot LoopI of the inflow tank of the current two-tank pond, from
// its calculation copy (TankCalc..., case index 1); the tank's high water level is the sill of slot
// TankOutletCount + 1, and a PondCircumference of 0 counts as a perimeter of 100 m.
void OutletDischarge2(Model& m, int16_t& kind);

// Which outlet table a rule reads: the routing copy of the pond or the inflow tank's copy.
enum class OutletSide { Pond, InflowTank };

// The weir-orifice rule shared by the routings for an opening whose limits are `weirLimit`
// (sill + 1.2 DL) and `orificeLimit` (sill + 1.8 DL), levels in m from the level of facility 1:
//   head <= weirLimit:                 Q = Q1(head)                                 (regime 1)
//   head >  orificeLimit:              Q = Q2(head)                                 (regime 2)
//   weirLimit < head <= orificeLimit:  Q = Q1(WL) + (head - WL) (Q2(OL) - Q1(WL)) / (OL - WL)
// so the discharge is continuous at both limits. With the after-rain limits (RtWeirLimit2,
// RtOrificeLimit2, from the after-rain height DL2 of a kind-0 orifice) it gives the after-rain
// discharge. Uses RtSillOffset and LoopI as set by the caller; leaves RtLevel, RtFlowRegime and
// FacilityQ as its last evaluation left them. Returns Q (m3/s, double).
double OrificeRuleDischarge(Model& m, int16_t& kind, double head, double weirLimit, double orificeLimit,
                            OutletSide side = OutletSide::Pond);
// The same rule for a facility read beforehand.
double OrificeRuleDischarge(Model& m, const FacilityView& f, double head, double weirLimit, double orificeLimit);

}  // namespace kelvo
