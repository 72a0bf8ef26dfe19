// The Kadoya formula of the concentration-time tool: tp = C · A^0.22 · re^-0.35 (tp in minutes, A in
// km², re in mm/hr) for a basin of a developed and a non-developed part, iterated on the assumed
// rainfall intensity r until it agrees with the intensity the rainfall-intensity formula gives for
// a duration of tp. Standard library only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/files/recordcheck.h"
#include "core/model/fieldrange.h"
#include "core/model/identitytables.h"
#include "core/model/model.h"

namespace kelvo {

// Iteration limits and constants.
inline constexpr double kKadoyaFirstIntensity = 300;   // r of the first trial (mm/hr)
inline constexpr double kKadoyaTolerance = 0.05;       // |r - r(i)| that counts as agreement (mm/hr)
inline constexpr double kKadoyaAreaExponent = 0.22;
inline constexpr double kKadoyaIntensityExponent = -0.35;
inline constexpr double kKadoyaHaPerKm2 = 100;
inline constexpr double kKadoyaDevelopedC = 60;        // C of a developed basin
inline constexpr double kKadoyaNaturalC = 180;         // C of a non-developed basin

// KadoyaCoefCMode.
inline constexpr int16_t kKadoyaCWeighted = 1;  // "加重平均"
inline constexpr int16_t kKadoyaCEntered = 2;   // "定数入力"
// KadoyaFormulaForm.
inline constexpr int16_t kKadoyaFormGeneral = 0;  // "一般基準"  a / (ti^(n/m) + b)
inline constexpr int16_t kKadoyaFormNagano = 1;   // "長野県基準" a / (ti + b)^(n/m)
inline constexpr int16_t kKadoyaFormKinki = 2;    // "近畿地方整備局基準" a / (√ti + b)^(n/m)

// The message of a bracket of forms 1 and 2 that is not positive in a trial.
inline const std::string kKadoyaBracketMessage = "この降雨強度式は\r\n括弧の中が負の値になっています";

// The accepted values of the Kadoya screen's fields, for its fields and "計算実行" and for the
// settings file's check after a read. The areas' box takes nine characters: below 1e9 ha, its own
// upper bound beside the lower one. b's box takes a sign: at least its five integer digits below 0.
inline constexpr FieldRange kKadoyaAreaRange{"流域面積", NumericRange{0.0, true, 1e9, false}, "流域面積は\r\n0より大きい正数値"};
inline constexpr FieldRange kKadoyaCoefRange{"流出係数", NumericRange{0.0, true, 2.0, false}, "流出係数は0～2未満の数値"};
inline constexpr FieldRange kKadoyaCRange{"C", NumericRange{0.0, false, 500.0, false}, "0＜C＜500の数値を入力のこと"};
inline constexpr FieldRange kKadoyaARange{"a", NumericRange{0.0, false, 1000000.0, false},
                                          "0＜a＜1000000の数値を入力のこと"};
inline constexpr FieldRange kKadoyaBRange{"b", NumericRange{-100000.0, false, 100000.0, false},
                                          "b＜100000の数値を入力のこと"};
inline constexpr FieldRange kKadoyaNRange{"n", NumericRange{0.0, false, 100000.0, true}, "0＜n≦100000の数値を入力のこと"};
inline constexpr FieldRange kKadoyaMRange{"m", NumericRange{0.0, false, 100000.0, true}, "0＜m≦100000の数値を入力のこと"};

// The values of the Kadoya settings just read (TocFormula 5), each judged by its field's range; a
// value 0 is one not given yet. None for the other formulas.
RecordValues KadoyaSettingsValues(const TocTool& t);

// The longest concentration time the formula's result may be (min): the result becomes the pond's
// arrival time, whose field takes at most a whole day (kLongestArrivalMin). A basin no box refuses
// with a formula of a near 0 (a = 1E-300) agrees on an intensity near 0 and a time of 1E+59 min or
// more, which no basin has; it is refused, the time named, and nothing of it shown, handed on or
// printed.
inline constexpr double kKadoyaLongestMinutes = kLongestArrivalMin;
inline const std::string kKadoyaTooLongMessage =
    "洪水到達時間 tpが1440分(24時間)を超えるため計算できません。\r\n流域条件と降雨強度の定数(a､b､n､m)を確認のこと";

enum class KadoyaEnd {
    NoInput,        // CA = 0 or m = 0: nothing computed
    Bracket,        // forms 1, 2: the bracket of a trial is not above 0 (kKadoyaBracketMessage)
    NotComputable,  // a trial with re <= 0, an intensity the formula cannot give, or no
                    // agreement within kKadoyaTrials trials
    TooLong,        // the trials agreed on a tp above kKadoyaLongestMinutes: KadoyaConvergedStep 0
    Converged,      // KadoyaConvergedStep is the trial that agreed
};

// Runs the iteration on the Kadoya inputs of `m` (KadoyaArea1/2, TocKadoyaCoef1/2, KadoyaCoefCMode,
// TocKadoyaC, KadoyaA/B/N/M, KadoyaFormulaForm, KadoyaTiDivisor) and sets its results: KadoyaArea,
// TocKadoyaF (to 0.001), TocKadoyaC (mode 1: the area-weighted whole number), TocKadoyaAreaKm2, the
// trial tables of the trials reached and KadoyaNotComputable. Converged sets KadoyaConvergedStep;
// every other end sets it to 0, so that no trial of an earlier run is taken for a result. The
// inputs' own checks are the screen's.
KadoyaEnd KadoyaCalculate(Model& m);

}  // namespace kelvo
