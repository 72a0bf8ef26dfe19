// The PWRI formula of the concentration-time tool: tc = 1.67·10^-3 · (L/√S)^0.7 hours for a natural
// basin and 2.40·10^-4 · (L/√S)^0.7 hours for an urbanised one, with S = H / L; the tool gives it
// in minutes. Standard library only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/files/recordcheck.h"
#include "core/model/fieldrange.h"
#include "core/model/model.h"

namespace kelvo {

inline constexpr double kDokenExponent = 0.7;
inline constexpr double kDokenNaturalFactor = 0.00167;  // hours, natural basin
inline constexpr double kDokenUrbanFactor = 0.00024;    // hours, urbanised basin
inline constexpr double kDokenMinutesPerHour = 60;
// The operating range of K = L / √S, both bounds included.
inline constexpr double kDokenRangeLow = 4000;
inline constexpr double kDokenRangeHigh = 400000;

// The accepted L and H (the drop, or the slope's denominator of an urbanised basin), for the
// screen's fields and for the settings file's check after a read. Both boxes show two decimals
// ("####0.00", "##0.00"): their own lower bound is the least value they show above 0.00, which keeps
// K = L/√S, and the time from it, inside single precision.
inline constexpr double kDokenLeast = 0.01;
inline constexpr FieldRange kDokenLRange{"L", NumericRange{kDokenLeast, true, 100000.0, false},
                                         "0＜L＜100000の数値を入力のこと"};
inline constexpr FieldRange kDokenHRange{"H", NumericRange{kDokenLeast, true, 1000.0, false},
                                         "0＜H＜1000の数値を入力のこと"};

// L and H of the PWRI settings just read (TocFormula 4), each judged by its field's range; a value
// 0 is one not given yet. None for the other formulas.
RecordValues DokenSettingsValues(const TocTool& t);

enum class DokenEnd {
    Result,        // TocResult, DokenS and DokenK set
    NoLength,      // L <= 0: nothing computed
    NoDrop,        // H <= 0 (S <= 0): nothing computed
    UnknownBasin,  // a basin kind (TocRowCode(1)) other than 1 or 2
};

// Computes from DokenL, DokenH and the basin kind TocRowCode(1): DokenS = H / L, DokenK = L / √S and
// TocResult = K^0.7 · factor · 60 (minutes, single). Every other end leaves TocResult, DokenS and
// DokenK as they were.
DokenEnd DokenCalculate(Model& m);

// Whether K lies within the operating range 4000 <= K <= 400000.
bool DokenInRange(double k);

}  // namespace kelvo
