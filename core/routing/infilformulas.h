// Design infiltration of the five infiltration-facility kinds (雨水浸透施設技術指針(案)): the
// discharge Q (m3/s) of one facility under a head H, and the formula text the reports print for it.
//
// Every kind follows one frame, Q = ko × Kf × (corrections) × Cw × Cm × (quantity) / 3600, with
//   ko  saturated hydraulic conductivity of the soil (m/hr)   OutletRtC2
//   Kf  specific infiltration of one facility (m2; per metre of a trench), by kind, faces and head
//   Cw  groundwater-level influence coefficient               OutletRtCw
//   Cm  clogging influence coefficient                        OutletRtCm
//   D   height of the facility (m)                            OutletRtDL
//   additional head (付加水圧) 1 considered, other not        OutletRtAddHead
//   faces 1 全側面底面, 2 底面, 3 全側面, 4 片側面底面, 5 片側面   OutletRtInfilPos
// read from the routing copy of the outlet tables of pond (CurStage, CurPond) at (slot, case).
//
// Split at H = D (single-precision comparisons): up to and at D the specific infiltration and the
// position factor α are taken at H (α rounded to 0.001); above D they are taken at D (α unrounded)
// and the additional-head factor β (rounded to 0.001; 1 when the head is not considered) accounts
// for h = H − D. Kf is double, α and β single, Q is formed in double and returned as a single.
//
// An infiltration discharge never comes out negative: a specific infiltration below 0 (the
// all-sides value K1 − K2 at small heads, or a regression leaving its range) is held at 0, and so
// is Q. A face code a kind does not define gives Q = 0 (its text shows Kf or α as 0.000). A zero
// denominator of α gives α = 0 and of β gives β = 1 (the outlet-facility sheet lets no such
// dimensions through).
//
// Formula text: OutletQdText(stage, pond, slot) holds the formula evaluated at H = D; "@" breaks
// the printed line. A call with H = D (exactly) writes it from its own values; a call with H < D
// writes it, through the kind's text builder at H = D, only when no text is stored yet; a call
// with H > D leaves it. The text has no case index: the case that wrote it last is shown.
#pragma once

#include <cstdint>

#include "core/model/model.h"

namespace kelvo {

// Each formula function: design infiltration (m3/s, ≥ 0) of the facility of its kind in slot
// `slot` (1..10, compact order) of case `caseNo` (1..5) of the routing copy of the current pond,
// for the water depth `head` (m) above the facility's routing level. The arguments are read, never
// changed (by reference as the routing passes LoopI and CurSectionCase). Keeps OutletQdText.

// Kind 9, infiltration pond (浸透池): Kf = 0.014 x + 1.287, quantity the bottom area S1
// (OutletRtC1, m2); bottom infiltration only, β = (D + h) / D.
float InfilCalcPond(Model& m, int16_t& slot, int16_t& caseNo, float& head);
// Kind 5, infiltration trench (浸透トレンチ): Kf = 3.093 x + 1.34 W + 0.677, α by the face code
// 1..5, quantity the length L (OutletRtLenN, m); W the width (OutletRtBL, m).
float InfilCalcTrench(Model& m, int16_t& slot, int16_t& caseNo, float& head);
// Kind 10, cylindrical infiltration basin (浸透円筒ます): Kf from the diameter R (OutletRtBL, m)
// and the face code 1..3, quantity the number of basins N (OutletRtLenN).
float InfilCalcCylBasin(Model& m, int16_t& slot, int16_t& caseNo, float& head);
// Kind 11, rectangular infiltration basin (浸透矩形ます) of width W (OutletRtBL, m) and length L
// (OutletRtC1, m): square when both agree to 0.001 m (Kf by width range and face code 1..3),
// else oblong (one Kf with α by the face code); quantity the number of basins N (OutletRtLenN).
float InfilCalcRectBasin(Model& m, int16_t& slot, int16_t& caseNo, float& head);
// Kind 12, large storage-infiltration facility (大型貯留浸透施設), one body of short side W
// (OutletRtBL, 5..50 m) and long side L (OutletRtC1, m): Kf interpolated in W between the
// coefficient tables at 5, 10, 20, 30, 40 and 50 m; face code 1..3; no quantity factor. A width
// outside 5..50 m gives Q = 0.
float InfilCalcLarge(Model& m, int16_t& slot, int16_t& caseNo, float& head);

// The design infiltration of the facility of kind `kind` in slot `slot` by its kind's formula above
// (kinds 5, 9, 10, 11, 12); 0 for any other kind.
float InfilCalcOfKind(Model& m, int16_t kind, int16_t& slot, int16_t& caseNo, float& head);

// The text builders: evaluate their kind's formula at `head` exactly as the formula function does
// and, when `head` equals D, store its formula text in OutletQdText(CurStage, CurPond, slot).
// Return that evaluation's Q (m3/s); the formula functions call them with head = D only.
float InfilTextPond(Model& m, int16_t& slot, int16_t& caseNo, float& head);
float InfilTextTrench(Model& m, int16_t& slot, int16_t& caseNo, float& head);
float InfilTextCylBasin(Model& m, int16_t& slot, int16_t& caseNo, float& head);
float InfilTextRectBasin(Model& m, int16_t& slot, int16_t& caseNo, float& head);
float InfilTextLarge(Model& m, int16_t& slot, int16_t& caseNo, float& head);

}  // namespace kelvo
