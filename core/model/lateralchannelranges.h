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

// The largest value the channel screen's fields can hold when typed: eight characters for the
// pitch, distance, bottom widths and heights, seven for the side slopes, six for the bed slope's
// denominator and the roughness. At these the channel's areas, conveyances and levels stay well
// within single precision. Each bound is the value its single-precision table keeps of it (a typed
// 99999999 is kept as 1E+08), so that a value the field took is never refused after it is stored.
inline constexpr double kLatLongFieldMax = 99999999.0f;
inline constexpr double kLatSideSlopeFieldMax = 9999999;
inline constexpr double kLatShortFieldMax = 999999;

// "計算距離ピッチ(m)=": the field refuses below 0 on Enter (kLatTrackPitchTyped) and 0 as well on
// leaving; above what its eight characters hold either way.
inline constexpr FieldRange kLatTrackPitchRange{"計算距離ピッチ", {0.0, false, kLatLongFieldMax, true},
                                               "計算距離ピッチは\r\n0より大きい数値を入力のこと"};
inline constexpr NumericRange kLatTrackPitchTyped = NumericRange::Between(0.0, kLatLongFieldMax);
inline constexpr FieldRange kLatSectionCountRange{
    "河道断面数", NumericRange::Between(kLatMinSections, kLatMaxSections), "河道断面数は\r\n2以上の数値を入力のこと"};
// The section fields: 0 passes, below 0 is refused, and so is more than the field holds.
inline constexpr FieldRange kLatSectionDistanceRange{"距離", NumericRange::Between(0.0, kLatLongFieldMax),
                                                  "距離は\r\n0より大きい数値を入力のこと"};
inline constexpr FieldRange kLatSectionSlopeRange{"河床勾配の分母", NumericRange::Between(0.0, kLatShortFieldMax),
                                               "河床勾配の分母は\r\n0より大きい数値を入力のこと"};
// "次画面" asks a bed slope's denominator above 0 of every section.
inline constexpr NumericRange kLatSectionSlopeNextAccepted{0.0, false, kLatShortFieldMax, true};
inline constexpr FieldRange kLatSectionRoughnessRange{"粗度係数", NumericRange::Between(0.0, kLatShortFieldMax),
                                                   "粗度係数は\r\n0より大きい数値を入力のこと"};
// The dimensions: widths and heights above 0, slopes 1:D 0 or above (0 a vertical wall), each at
// most what its field holds.
inline constexpr NumericRange kLatSectionLengthAccepted{0.0, false, kLatLongFieldMax, true};
inline constexpr NumericRange kLatSectionSideSlopeAccepted = NumericRange::Between(0.0, kLatSideSlopeFieldMax);
inline constexpr std::string_view kLatSectionLengthRule = "0より大きい数値を入力のこと";
inline constexpr std::string_view kLatSectionSideSlopeRule = "0または0より大きい数値を入力のこと";

// "河床敷高(m)=" and the start section's "HWL(m)=": elevations that the screen judges only against
// each other and the crest (the bed below the crest, the HWL above the bed), each no more than its
// eight characters hold, either sign.
inline constexpr double kLatLevelFieldMin = -9999999;
inline constexpr FieldRange kLatBedLevelRange{"河床敷高", NumericRange::Between(kLatLevelFieldMin, kLatLongFieldMax),
                                              "河床敷高は\r\n-9999999～99999999の数値を入力のこと"};
inline constexpr FieldRange kLatStartHwlRange{"始端断面のHWL", NumericRange::Between(kLatLevelFieldMin, kLatLongFieldMax),
                                              "HWLは\r\n-9999999～99999999の数値を入力のこと"};
// The entered level-discharge table of the start section: "次画面" asks levels of 0 or above, none
// below the one before (H(i) ≥ H(i-1) ≥ 0), and no flow at NoD1, the bed; a level at most what the
// bed level's field holds.
inline constexpr FieldRange kLatStartLevelRange{"始端断面の水位", NumericRange::Between(0.0, kLatLongFieldMax),
                                                "水位の入力{H(i)≧H(i-1)≧0}が間違っています"};
inline constexpr std::string_view kLatStartFirstFlowRule = "NoD1の流量=0とすること";

// The points of a section given by coordinates (m): the coordinate table keeps what is typed into
// it, and its cells show six whole digits ("#####0.000"), so that each coordinate lies within
// ±999999.999, either sign (X across the channel, Y an elevation), as a single keeps it. Within
// these the section's areas and conveyances stay well within single precision.
inline constexpr double kLatPointFieldMax = 999999.999f;
inline constexpr FieldRange kLatSectionXRange{"Ｘ座標", NumericRange::Between(-kLatPointFieldMax, kLatPointFieldMax),
                                              "Ｘ座標は\r\n-999999.999～999999.999の数値を入力のこと"};
inline constexpr FieldRange kLatSectionYRange{"Ｙ座標", NumericRange::Between(-kLatPointFieldMax, kLatPointFieldMax),
                                              "Ｙ座標は\r\n-999999.999～999999.999の数値を入力のこと"};

}  // namespace kelvo
