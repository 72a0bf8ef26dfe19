// The accepted values of the lateral-overflow pond's input fields (the side-weir and channel
// inflow screens), declared once beside the tables that keep them (core/model/lateraltables.h), so
// that the screens and the check before a calculation refuse the same values with the same message.
// A message is the field's item, CR LF, the rule.
#pragma once

#include "core/model/fieldrange.h"
#include "core/model/lateraltables.h"
#include "core/model/leveltables.h"

namespace kelvo {

// The side weir. The width shares the two-tank weir's range (one value, one rule); the crest, the
// weir's own slope and the face slopes accept 0; Fr and the velocity-head factor must be above 0.
inline constexpr const FieldRange& kSideWeirWidthRange = kTwoTankWeirWidthRange;
inline constexpr FieldRange kSideWeirCrestRange{"堰敷高Hc(m)", NumericRange::Between(0.0, 10000.0),
                                                "敷高は\r\n0又は､0より大きい数値を入力のこと"};
// Beside their lower bounds, each field takes at most what its characters hold when typed: four for
// Fr and the velocity-head factor, eight for is (99999999, which a single keeps as 1E+08), five for
// the face slopes.
inline constexpr double kWeirFactorFieldMax = 9999;
inline constexpr double kWeirSlopeFieldMax = 99999999.0f;
inline constexpr double kWeirFaceFieldMax = 99999;
inline constexpr FieldRange kWeirFroudeRange{"フルード数Fr", {0.0, false, kWeirFactorFieldMax, true},
                                             "フルード数は\r\n0より大きい数値を入力のこと"};
inline constexpr FieldRange kWeirVelocityHeadRange{"流速水頭の補正係数", {0.0, false, kWeirFactorFieldMax, true},
                                                   "流速水頭の補正係数は\r\n0より大きい数値を入力のこと"};
inline constexpr FieldRange kWeirSlopeRange{"勾配is", NumericRange::Between(0.0, kWeirSlopeFieldMax),
                                            "勾配isは\r\n0又は､0より大きい数値を入力のこと"};
// The trapezoidal weir's face slopes: downstream m2/n2 (WeirM2, WeirN2), upstream m1/n1 (WeirM1, WeirN1).
inline constexpr FieldRange kWeirM2Range{"堰下流勾配m2", NumericRange::Between(0.0, kWeirFaceFieldMax),
                                         "堰下流勾配m2は\r\n0又は､0より大きい数値を入力のこと"};
inline constexpr FieldRange kWeirN2Range{"堰下流勾配n2", NumericRange::Between(0.0, kWeirFaceFieldMax),
                                         "堰下流勾配n2は\r\n0又は､0より大きい数値を入力のこと"};
inline constexpr FieldRange kWeirM1Range{"堰上流勾配m1", NumericRange::Between(0.0, kWeirFaceFieldMax),
                                         "堰上流勾配m1は\r\n0又は､0より大きい数値を入力のこと"};
inline constexpr FieldRange kWeirN1Range{"堰上流勾配n1", NumericRange::Between(0.0, kWeirFaceFieldMax),
                                         "堰上流勾配n1は\r\n0又は､0より大きい数値を入力のこと"};

// The channel inflow screen's pitch T (whole minutes, above 0, at most what its four characters
// hold); its message has no item line.
inline constexpr double kInflowPitchFieldMax = 9999;
inline constexpr FieldRange kInflowPitchRange{"入力時間ピッチT", NumericRange::Between(1.0, kInflowPitchFieldMax),
                                              "tは、0より大きい値を入力のこと"};
// The channel inflow screen's flows take the range of the first mode's hydrograph (the files are
// alike and either screen reads the other's).
inline constexpr FieldRange kInflowFlowRange{"河川流入量", kHydroFlowRange.accepted, kHydroFlowRange.message};
// The flows of the start section's entered level-discharge table: the river's flows, as those of
// its inflow.
inline constexpr FieldRange kStartTableFlowRange{"始端断面の流量", kHydroFlowRange.accepted, kHydroFlowRange.message};


}  // namespace kelvo
