// Discharge of a gate facility (orifice or trapezoidal weir) into a river whose water level stands
// above the facility's level: the three head formulas chosen by RiverHeadFormula,
//   1 "樋門公式(北海道開発局)"                     sluice gate with friction
//   2 "もぐりｵﾘﾌｨｽ公式(札幌市建設局土木部基準)"   submerged orifice (the table routing's form)
//   3 "三重県の流量公式使用"                       Mie flow formula
// Each works on slot `slot` of the routing copy of pond (CurStage, CurPond), case CurSectionCase,
// with H the pond level and R the river level of the step (elevations, m), and returns the
// discharge (m3/s). When a formula applies and what happens with H <= R is the caller's rule; every
// formula gives 0 when its head is not positive.
#pragma once

#include <cstdint>

#include "core/model/model.h"

namespace kelvo {

// Orifice coefficient C of formulas 1 and 2: C1 of the slot; under MieFlowFormula 1 a slot whose
// C1 is a Mie code (9 or more) takes the Mie coefficient LevelToDischarge(H, R, slot) instead.
double RiverGateCoefficient(Model& m, int16_t slot, double H, double R);

// Formula 1, sluice gate with friction. Kind 7 (trapezoidal weir) takes the trapezoid section,
// every other kind the rectangle BL x min(H - Lf, DL). Friction loss coefficient
// fr = 2 g L n^2 / Rh^(4/3) (0 when Rh <= 0), K = 1 + entrance loss + fr; with h1 = H - Lf,
// h2 = R - Lf, D = DL (each >= 0), d = h1 - h2, d1 = h1 - D (each >= 0):
//   D >= h1 > h2:  Q = (2 C / 3) BL sqrt(2g) d^1.5 + BL h2 sqrt(2g d / K)
//   h1 > h2 > D:   Q = BL D sqrt(2g d / K)
//   h1 > D > h2:   Q = (2 C / 3) BL sqrt(2g) (d^1.5 - d1^1.5) + BL h2 sqrt(2g d / K)
//   otherwise 0.
double SluiceGateDischarge(Model& m, int16_t slot, double H, double R);

// Formula 2, submerged orifice (table routing). Sets RtSillOffset, RtWeirLimit and RtOrificeLimit
// of the slot (rounded to 0.001 m) and compares the level's height above facility 1, H - L1, with
// them: Qa below the weir limit, Qb above the orifice limit, a straight line between.
double SubmergedOrificeDischarge(Model& m, int16_t slot, double H, double R);

// Formula 3, Mie flow formula: a free weir 0.6 sqrt(g) BL (H - R)^1.5 while H is not above the top
// of the opening, else BL C DL sqrt(2g (H - R)) with C = LevelToDischarge(H, R, slot).
double MieRiverDischarge(Model& m, int16_t slot, double H, double R);

// The formula that RiverHeadFormula chooses (the table routing's form of formula 2); 0 for a code
// outside 1..3.
double RiverHeadDischarge(Model& m, int16_t slot, double H, double R);

}  // namespace kelvo
