// The Kadoya formula of the concentration-time tool: tp = C · A^0.22 · re^-0.35 (tp in minutes, A in
// km², re in mm/hr) for a basin of a developed and a non-developed part, iterated on the assumed
// rainfall intensity r until it agrees with the intensity the rainfall-intensity formula gives for
// a duration of tp. Standard library only.
#pragma once

#include <cstdint>
#include <string>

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

enum class KadoyaEnd {
    NoInput,        // CA = 0 or m = 0: nothing computed
    Bracket,        // forms 1, 2: the bracket of a trial is not above 0 (kKadoyaBracketMessage)
    NotComputable,  // a trial with re <= 0, an intensity the formula cannot give, or no
                    // agreement within kKadoyaTrials trials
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
