// The accepted values of the channel-conditions fields of a lateral-overflow pond (the channel
// reach along the side weir, lateraltables.h and rivertables.h): declared once, for the screen's
// fields and for the checks before a calculation. What the screen's "次画面" asks beyond a single
// field (a bed slope denominator above 0, the bed level below the crest, the HWL above the bed
// level, a pitch above 0) is its own check.
#pragma once

#include <string_view>

#include "core/model/fieldrange.h"

namespace kelvo {

inline constexpr double kLatMinSections = 2;    // sections of a weir's channel reach
inline constexpr double kLatMaxSections = 200;  // (the coordinate tables hold 200 sections)

// "計算距離ピッチ(m)=": the field refuses below 0 on Enter and 0 as well on leaving.
inline constexpr FieldRange kLatTrackPitchRange{"計算距離ピッチ", NumericRange::Above(0.0),
                                               "計算距離ピッチは\r\n0より大きい数値を入力のこと"};
inline constexpr FieldRange kLatSectionCountRange{
    "河道断面数", NumericRange::Between(kLatMinSections, kLatMaxSections), "河道断面数は\r\n2以上の数値を入力のこと"};
// The section fields: 0 passes, below 0 is refused.
inline constexpr FieldRange kLatSectionDistanceRange{"距離", NumericRange::AtLeast(0.0), "距離は\r\n0より大きい数値を入力のこと"};
inline constexpr FieldRange kLatSectionSlopeRange{"河床勾配の分母", NumericRange::AtLeast(0.0),
                                               "河床勾配の分母は\r\n0より大きい数値を入力のこと"};
inline constexpr FieldRange kLatSectionRoughnessRange{"粗度係数", NumericRange::AtLeast(0.0),
                                                   "粗度係数は\r\n0より大きい数値を入力のこと"};
// The dimensions: widths and heights above 0, slopes 1:D 0 or above (0 a vertical wall).
inline constexpr NumericRange kLatSectionLengthAccepted = NumericRange::Above(0.0);
inline constexpr NumericRange kLatSectionSideSlopeAccepted = NumericRange::AtLeast(0.0);
inline constexpr std::string_view kLatSectionLengthRule = "0より大きい数値を入力のこと";
inline constexpr std::string_view kLatSectionSideSlopeRule = "0または0より大きい数値を入力のこと";

}  // namespace kelvo
