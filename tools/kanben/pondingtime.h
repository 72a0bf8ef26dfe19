// The ponding time of a storage of constant plan area draining through its orifice (HAISUIKEISAN),
// and the initial values the ponding-time screen takes from the current pond when the simplified
// method was opened from the level-area-volume screen. Standard library only.
#pragma once

#include <optional>
#include <string>

#include "core/model/model.h"
#include "tools/kanben/kanbenranges.h"

namespace kelvo {

// Messages of the ponding-time inputs (one per field) and of the calculation.
inline const std::string kDrainAreaMessage{kDrainAreaRange.message};
inline const std::string kDrainCoefMessage{kDrainCoefRange.message};
inline const std::string kDrainOrificeMessage{kDrainOrificeRange.message};
inline const std::string kDrainH1Message{kDrainH1Range.message};
inline const std::string kDrainH2Message{kDrainH2Range.message};
inline const std::string kDrainMissingMessage = "データをすべて入力してください";

// Gravity of the draining formula (m/s2) and the seconds of a minute.
inline constexpr double kDrainGravity = 9.8;
inline constexpr double kSecondsPerMinute = 60;

// Defaults the screen gives an empty coefficient C and an empty area A.
inline constexpr float kDrainDefaultCoef = 0.6f;
inline constexpr float kDrainDefaultArea = 0.0001f;

// HAISUIKEISAN: the ponding time T (min) from A = DrainArea (m2), C = DrainCoefC, a =
// DrainOrificeArea (m2), H1 = DrainH1(1) and H2 = DrainH2 (m):
//   T = (√H1 − √H2) · 2A / (C·a·√(2g)) / 60, rounded to 0.01 min (Int(100·T + 0.5) / 100 with
//   100·T in single precision), 0 when not positive,
// stored as a single in DrainH1(2); ToolCalcFresh becomes 1.
// Refusals, before any root is taken (nothing changes then): C·a (a single), A, H1 or H2 exactly 0
// gives kDrainMissingMessage; a negative A, C, a, H1 or H2 (or a C·a not above 0) gives that
// field's message, in the order A, C, a, H1, H2. Returns the refusal, or nothing when T was set.
std::optional<std::string> HAISUIKEISAN(Model& m);

// The refusal of the first input that is not above 0, in the order A, C, a, H1, H2 (the field
// messages above); nothing when all five are positive. "戻る" checks the inputs with it.
std::optional<std::string> DrainInputRefusal(const KanbenTool& t);

// The ponding inputs of the current pond (CurStage, CurPond), for a start from the level-area-volume
// screen: the depth d is WeirCrest − RiverBedLevel for a lateral-overflow pond without outflow
// facilities in the second product mode, else OutletSill(11) − OutletSill(1) (m); then
//   A  = Int(RoughVolume / d) (m2),
//   a  = Int(BL²·3.14159/4·1000 + 0.5001)/1000 for a circular orifice computed as a circle, else
//        Int(BL·DL·1000 + 0.5001)/1000 (first facility, assumed section 1),
//   H1 = d − DL/2,
// written over DrainArea, DrainOrificeArea and DrainH1(1). A depth d of 0 or less defines no
// area: nothing is written and false is returned. The pond's tables must be sized (ModelAlloc).
bool TakeDrainFromPond(Model& m);

// The screen's defaults on every load: C 0.6 when it is 0, A 0.0001 when it is 0.
void DefaultDrainInputs(KanbenTool& t);

}  // namespace kelvo
