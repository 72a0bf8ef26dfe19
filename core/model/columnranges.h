// Accepted values of pond-table columns that no input field of their own bounds (the outlet tables'
// coefficient columns in a row whose kind does not read them) or that a field bounds only by what its
// box can hold (an intensity formula's b), and the bound of what the adopted formula derives: the
// pond check judges them before a pond is calculated, as the field ranges beside the tables
// (identitytables.h, outlettables.h) judge the others.
#pragma once

#include <string_view>

#include "core/model/fieldrange.h"
#include "core/model/outlettables.h"

namespace kelvo {

// b of an intensity formula (FormulaB1, FormulaB2, FormulaBAdopted and the river's): the field takes
// any value its box can hold, which with the mask of four decimals (FormulaBFormat, ten characters)
// runs from -9999.9999 to 99999.9999.
inline constexpr double kSmallestFormulaB = -9999.9999, kLargestFormulaB = 99999.9999;
inline constexpr FieldRange kFormulaBRange{"b", NumericRange::Between(kSmallestFormulaB, kLargestFormulaB),
                                           "bの値は､-9999.9999～99999.9999の範囲の数値を入力のこと"};

// The mean intensity the adopted formula gives over any duration the calculation takes (mm/hr):
// above 0, as the rainfall screen's sign check asks, and at most four times the heaviest rain ever
// measured (about 38 mm within one minute, 2,300 mm/hr), so that a formula which rains nothing or a
// flood no sky can give (a denominator near 0) is told before it is calculated, while a deliberately
// heavy design storm still runs.
inline constexpr double kLargestIntensityMmHr = 10000.0;
inline constexpr std::string_view kFormulaIntensityField = "降雨強度式の強度";
inline constexpr std::string_view kFormulaIntensityMessage =
    "降雨強度式の係数(a､b､n､m)から求めた降雨強度が0以下か10000mm/hrを超えるため計算できません。係数を確認のこと";

// A coefficient column (OutletC1, OutletC2, TankOutletC1, TankOutletC2) kept in a row whose kind does
// not read it (a weir's C1, the two-tank overflow weir's): the sheet shows no field for it and keeps
// what an earlier kind left, so it takes any value some kind's field takes in that column (the
// widest: an infiltration pond's bottom area of up to 1E+07 m² in C1, a rate slope of -1000 to 1000
// in C2), 0 for one never entered. A value beyond is one no screen could have left, and a report
// printing the column as a single meets an infinity.
inline constexpr double kLeftColumnMax = 1.0e7;
inline constexpr FieldRange kUnusedC1Range{"C1", NumericRange::Between(0.0, kLeftColumnMax),
                                           "C1は0～10000000の範囲の数値を入力のこと"};
inline constexpr FieldRange kUnusedC2Range{"C2", NumericRange::Between(-kOutletDischargeMax, kOutletDischargeMax),
                                           "C2は-1000～1000の範囲の数値を入力のこと"};

}  // namespace kelvo
