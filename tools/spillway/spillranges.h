// The accepted values of the spillway and overflow-weir screens' inputs, declared once for their
// boxes and for the check of the shared settings file Kouzibaki.$dt after a read. A box that asks
// only for a value above (or at least) 0 takes no more than its characters write: below
// 10^characters, an upper bound beside the lower one, so that a file holds what a box can show.
#pragma once

#include <optional>
#include <string>

#include "core/files/recordcheck.h"
#include "core/model/fieldrange.h"
#include "core/model/model.h"
#include "core/calc/spillwaycalc.h"

namespace kelvo {

inline constexpr FieldRange kSpillAreaRange{"A", NumericRange{0.0, false, 1e8, false}, "A＞0のこと"};
inline constexpr FieldRange kSpillRunoffRange{"f", NumericRange{0.0, false, 1e6, false}, "f＞0のこと"};
inline constexpr FieldRange kSpillTimeRange{"T", NumericRange{0.0, false, 1e3, false}, "T＞0のこと"};
inline constexpr FieldRange kSpillYearsRange{"確率年", NumericRange{0.0, false, 1e4, false},
                                             "確率年は\r\n0より大きい正の数値を入力のこと"};
// The rainfall factor and the discharge factor share their message.
inline constexpr FieldRange kSpillRainFactorRange{"倍数", NumericRange{0.0, false, 1e4, false},
                                                  "倍数は\r\n0より大きい正の数値を入力のこと"};
inline constexpr FieldRange kSpillQFactorRange{"倍数", NumericRange{0.0, false, 1e5, false},
                                               "倍数は\r\n0より大きい正の数値を入力のこと"};
inline constexpr FieldRange kSpillARange{"a", NumericRange{0.0, false, 1e10, false}, "a＞0のこと"};
inline constexpr FieldRange kSpillNRange{"n", NumericRange{0.0, false, 1e8, true}, "n＞0のこと"};
inline constexpr FieldRange kSpillMRange{"m", NumericRange{0.0, false, 1e8, true}, "m＞0のこと"};
// The crest's C and the weir's μ: one box of six characters.
inline constexpr FieldRange kSpillCoefRange{"C", NumericRange{0.0, false, 1e6, false}, "C＞0のこと"};
// The freeboard and the levels: the spillway's boxes take eight characters, the weir's six and seven.
// The weir's show three decimals in them ("#0.000", "##0.000"): a single-precision value from
// these on is written with seven digits as 99.99950 (999.9995) and rounded by the mask to
// "100.000" ("1000.000"), wider than its box and not the value worked with, so the weir's boxes
// take only values below them.
inline constexpr double kWeirFreeboardBelowM = 99.999495;
inline constexpr double kWeirLevelBelowM = 999.99945;
inline constexpr FieldRange kSpillwayFreeboardRange{"余裕", NumericRange{0.0, true, 1e8, true}, "余裕≧0のこと"};
inline constexpr FieldRange kWeirFreeboardRange{"余裕", NumericRange{0.0, true, kWeirFreeboardBelowM, false},
                                                "余裕≧0のこと"};
inline constexpr FieldRange kSpillwayTopRange{"EL", NumericRange{0.0, false, 1e8, true}, "EL＞0のこと"};
inline constexpr FieldRange kWeirTopRange{"EL", NumericRange{0.0, false, kWeirLevelBelowM, false}, "EL＞0のこと"};
inline constexpr FieldRange kSpillwayCrestRange{"HWL", NumericRange{0.0, false, 1e8, true}, "HWL＞0のこと"};
inline constexpr FieldRange kWeirCrestRange{"HWL", NumericRange{0.0, false, kWeirLevelBelowM, false}, "HWL＞0のこと"};

// The freeboard's and the levels' ranges of the tool of `law`.
const FieldRange& SpillFreeboardRange(SpillFormula law);
const FieldRange& SpillTopRange(SpillFormula law);
const FieldRange& SpillCrestRange(SpillFormula law);

// The inputs of the settings just read, in the order the screen of `law` shows them, each judged
// as its box judges it; an input still 0 is one not given yet (the screen asks for it or fills
// its default). Both tools' coefficients are judged, the file holding both.
RecordValues SpillSettingsValues(const SpillTool& t, SpillFormula law);

// The message of the first input of `t` that a box of the tool of `law` refuses (none when its
// boxes take them all): the two tools share their inputs, and a value typed in the spillway's
// longer boxes is judged again by the weir's before the weir works with it.
std::optional<std::string> SpillInputsRefusal(const SpillTool& t, SpillFormula law);

}  // namespace kelvo
