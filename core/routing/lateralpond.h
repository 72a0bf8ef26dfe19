// The pond side of a lateral-overflow routing step: the discharge of every outlet facility of the
// pond at a trial level (evaluated directly, or read from the level-discharge table), the
// channel-level formulas for orifices and weirs drowned by a high channel, and the pond step of the
// table routing (level search, outflows, storage by continuity).
#pragma once

#include <optional>

#include "core/model/model.h"

namespace kelvo::lateral {

// The discharge (m3/s) of facility i (1..n, case c) of pond (CurStage, CurPond) at pond level L
// when the channel stands at Lc below it, by the formula RiverHeadFormula chooses:
//   1 closed conduit with friction: K = 1 + entry loss + 2 g Ln n^2 / R^(4/3), with d = L - z_i,
//     dc = Lc - z_i and Qs = BL dc sqrt(2g (d - dc) / K):
//       DL >= d:       (2/3) C2 BL sqrt(2g) (d - dc)^1.5 + Qs
//       dc > DL:       BL DL sqrt(2g (d - dc) / K)
//       d > DL > dc:   (2/3) C1 BL sqrt(2g) ((d - dc)^1.5 - (d - DL)^1.5) + Qs
//     R = BL d / (2 BL + 2 d), a trapezoid's (BL + T) d / 2 / P for kind 7;
//   2 submerged orifice, straight between the weir and orifice limits (rounded to 0.0001 m3/s);
//   3 C1 BL min(d, DL) sqrt(2g (L - Lc)), the full opening once H reaches its top.
// None for another formula code, or where formula 1 gives nothing (dc = DL, K = 0): the caller
// keeps its own discharge. Formula 2 leaves RtSillOffset, RtWeirLimit and RtOrificeLimit at the
// facility's values.
std::optional<double> ChannelLevelDischarge(Model& m, int i, int c, float L, float Lc);

// Evaluates every facility 1..n and the spillway slot n+1 of case c at the trial level
// PondLevelSeries(k) directly, with the totals in RoutingResultTable(n+2, n+4, n+5; k, c), which
// the caller has cleared: orifices with their weir-orifice transition and HWL cap (after the rain
// the raised opening under OrificeRaiseRule 1), Mie orifices, the spillway weir (above the HWL it
// keeps the storage at the HWL's), trapezoids, rate facilities C1 + C2 min(H, DL - z1), pumps with
// their stop level, the infiltration formulas of the guideline's sheet; with LatRiverInfluence 1,
// orifices and weirs under the channel level by ChannelLevelDischarge (0 when the pond is not above
// it). A pond empty at the previous step releases no more than its inflow.
void LateralPondOutflow(Model& m, int k, int c);

// The pond part of step k of the table routing (case w = CurLatWeir): the pond level searched digit
// by digit to 0.0001 m from Int(z1) (the level whose storage by continuity lies at that level in
// the refined table), the facilities evaluated at it (orifices and weirs from the level-discharge
// table, or the channel-level formulas under the channel; rate facilities C2 (min(L, DL) - z1) + C1;
// pumps; the spillway passing the excess above the HWL), the storage by continuity, the area and
// the case's maxima.
void LateralTablePondStep(Model& m, int k);

// The pond level step k of the table routing gives for the overflow OverflowSeries(k), searched
// and evaluated as LateralTablePondStep does, without the step's maxima; the facilities' row of
// step k is left at that level, the storage ResStorage(k) as it was. The overflow balance reads
// it for each trial overflow.
float LateralTablePondLevel(Model& m, int k);

// After the run of a pond without orifices: each step's total given to facilities 1..n in turn, the
// rest to the spillway slot.
void LateralNoOrificeReassign(Model& m);

}  // namespace kelvo::lateral
