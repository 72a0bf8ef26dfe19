// The off-site two-zone calculation of the simplified method: one regulating pond takes the runoff
// of an infiltration-treated zone (zone 1 "浸透処理区域": area A1, runoff coefficient f1,
// infiltration intensity Fc) and of a direct-runoff zone (zone 2 "直接流出域": A2, f2). From the
// sub-area table come the zone sums; the calculation forms the flows at the flood arrival time,
// decides whether a pond is needed at all, and maximises for each zone the simplified-method storage
//   Vi(t) = (ri(t) - P) * F * t * factor,   P = rc/Z + Fc (zone 1) or rc/Z (zone 2),  F = f A / 6
// over the rainfall duration t, with rc = 360 Qc / (f A) of the whole area. The required volume is
// V = V1 + V2. Every value lives in the simplified-method data block (KanbenTool); the functions hand
// the screens only what they show. Standard library only.
#pragma once

#include <optional>
#include <string>

#include "core/model/model.h"
#include "tools/kanben/kanbenblock.h"

namespace kelvo {

// Zones (KanbenRowZone and the per-zone tables).
inline constexpr int16_t kKanbenZoneInfil = 1;   // 浸透処理区域
inline constexpr int16_t kKanbenZoneDirect = 2;  // 直接流出域

// KanbenOffPondNeeded.
inline constexpr int16_t kKanbenPondCalculating = 0;
inline constexpr int16_t kKanbenPondNeeded = 1;
inline constexpr int16_t kKanbenPondNotNeeded = 2;

// KanbenTimeBasis of the off-site screen: the time used when a zone's maximum lies after T.
inline constexpr int16_t kKanbenTimeBasisDuration = 1;  // "継続時間"
inline constexpr int16_t kKanbenTimeBasisResult = 2;    // "結果時間"

// Verdict texts: the input screen's Label50 and Label51, and the result diagram's line in place of
// the pond volume.
inline const std::string kKanbenOffPondNeededText = "調整池が必要";
inline const std::string kKanbenOffPondNotNeededText = "調整池は不必要";
inline const std::string kKanbenOffDiagramNoPond = "調整池は必要なし";

// A zone without a maximum (beep, OK only): the quadratic has none, or none of its roots is positive.
inline const std::string kKanbenOffNoMaximumInfil = "浸透流出域の最大値は存在しません";
inline const std::string kKanbenOffNoMaximumDirect = "直接流出域の最大値は存在しません";
inline const std::string kKanbenOffNoRootInfil = "浸透流出域における条件を満たす\r\n最大値は存在しません";
inline const std::string kKanbenOffNoRootDirect = "直接流出域における条件を満たす\r\n最大値は存在しません";

// Masks of the input screen's result frame.
inline constexpr const char* kKanbenOffFlowMask = "####0.000";     // Label42, 37, 38, 43, 44
inline constexpr const char* kKanbenOffQcMask = "###0.0000";       // Label46
inline constexpr const char* kKanbenOffResultMask = "#####0.000";  // Label18, 21, 32, 33, 20, 23

// Masks of the sub-area table's totals rows.
inline constexpr const char* kKanbenSubAreaMask = "#######0";  // Label6
inline constexpr const char* kKanbenSubCoefMask = "#0.000";    // Label7
inline constexpr const char* kKanbenSubNMask = "####0";        // Label9, Label11, Label31

// ---- The sub-area table's sums ------------------------------------------------------------------

// The totals rows of the sub-area table (element 0 the treated zone, 1 the direct-runoff zone). The
// screen shows element 1 and the coefficients off-site only.
struct KanbenSubAreaTotals {
    std::string area[2];  // Label6(0), Label6(1): A1, A2 (m2), kKanbenSubAreaMask
    std::string coef[2];  // Label7(0), Label7(1): f1, f2, kKanbenSubCoefMask
    std::string basinN;   // Label9(0): N of the basins over zone 1, kKanbenSubNMask
    std::string trenchN;  // Label11(0): N of the trenches
    std::string pavementN;  // Label31(0): N of the permeable pavement
};

// The sum step of the sub-area table (its teikeisan), over rows 1..KanbenFacilityRows:
//   the results of the storage-facility reduction (KanbenVc, KanbenVNet, KanbenS, KanbenVcr,
//   KanbenVcs, KanbenSumQcs) and KanbenRm become 0; each row's area is rounded in place to whole m2
//   (Int(area + 0.5)); rows of zone 1 add to A1, to the coefficient sum 1 (coefficient * area, held
//   in KanbenOffCoefInfil in single precision), to the three N sums and, with their Q * N per kind
//   and its row total, to the three Q N sums; rows of zone 2 add to A2 and the coefficient sum 2,
//   their N and Q N become 0 (their Q stay); rows of any other zone take no part;
//   A = KanbenSumArea = A1 + A2; f = (sum 1 + sum 2) / A, f1 = sum 1 / A1, f2 = sum 2 / A2, each to
//   0.001 where its area is not 0 (f keeps its value and f1, f2 stay the sum otherwise);
//   Q = KanbenRm = the three Q N sums; Fc = KanbenFc = KanbenRcc = Q / (A1 / 1000) (FcFormula 0) or
//   Q / (A1 f1 / 1000) (FcFormula 1), to 0.001, and 0 when that divisor is not above 0 (another
//   FcFormula leaves both as they are); ToolCalcDone = 1 when A is not 0, else 0.
// Returns the texts of the totals rows.
KanbenSubAreaTotals KanbenSubAreaSums(Model& m);

// ---- The two-zone volume ------------------------------------------------------------------------

// What the off-site input screen shows after OFFSIOTKEISAN.
struct OffsiteVolumeView {
    bool ran = false;                      // false: the inputs are incomplete and nothing changed
    std::optional<KanbenMessage> message;  // a zone without a maximum, or an undefined intensity
    bool pondNeeded = false;               // Label50 shown and Label51 hidden; the reverse when false
    // The flows (each a single), with kKanbenOffFlowMask; Qc with kKanbenOffQcMask; the Qo row with
    // kKanbenOffResultMask.
    std::string label42, label37, label38, label43, label44, label46, label18, label21;
    // The volume cells with kKanbenOffResultMask: V1, V2, V and V0. All four show 0 when no pond is
    // needed or the calculation stopped without a maximum.
    std::string label32, label33, label20, label23;
};

// OFFSIOTKEISAN. Runs only when KanbenSumArea > 0, f > 0, a, m and n not 0, Tpch > 0 and T > 0
// and the formula form can be evaluated (form 0, form 1 under the general standard KanbenStd 0,
// form 2); otherwise nothing changes (ran false). Then ToolCalcFresh = 1, KanbenTFormula = T /
// factor, KanbenOffPondNeeded = 0, KanbenNoMaximum = 0, and:
//   ri at Tpch / factor (to 0.001) and the flows (1) f1 ri A1 / 360 to 0.001, the infiltration
//   Fc A1 / 360 to 0.001, (2) = (1) - infiltration (not below 0), (3) = f2 ri A2 / 360, (4) = (2) +
//   (3), (1) + (3) (areas in ha); (4) > Qc (strictly) needs a pond (KanbenOffPondNeeded 1), else 2:
//   then V, V1, V2, V0 (KanbenOffRootV(3, 1)), RoughVolume and every per-zone result are 0 and the
//   calculation ends;
//   per zone with an area (the other one's results all 0): rc = 360 Qc / (f A), P to 0.001, F = f A / 6
//   unrounded; form 0 the quadratic P X^2 + B X + C = 0 (X = t^(n/m)) with B = 2 P b + (n/m - 1) a,
//   C = (P b - a) b, each to 0.001: P = 0 or a negative discriminant gives the zone's
//   kKanbenOffNoMaximum* message, no positive root the kKanbenOffNoRoot* message (both with a beep,
//   KanbenNoMaximum 1, V, V1, V2 and V0 0, the calculation stops); a discriminant of exactly 0 the
//   double root -B / (2P); a root's time (KanbenOffRootT) beyond kKanbenLongestDuration has its
//   volume taken at that duration; of two positive roots the larger volume, a tie to solution 2; forms 1
//   and 2 the scan ti = 0, 0.1, .. 5760 of the storage-alone volume, its maximum to 0.001 in
//   KanbenOffRootV(z, 1) and (z, 2); under every form the volume at T' is KanbenOffRootV(z, 3);
//   V1, V2 adopted at T' when the time of the maximum exceeds T' and KanbenTimeBasis is 1, so that
//   the zone volumes and V0 stand on one time basis;
//   V = KanbenVolumeRounded = V1 + V2 (not rounded to hundreds); V0 = the whole area's volume
//   without infiltration facilities, (ri(t) - rc/Z) Fw t factor with Fw = f A / 6 unrounded, at the
//   adopted time of zone 2, or, without a zone 2, at the time of its own maximum (T' under the
//   same rule); RoughVolume = V.
// An intensity that is undefined at a time to evaluate stops the calculation like a zone without
// a maximum, with the message kKanbenIntensityBracket.
// A zone whose volume is largest next to the formula's pole (V at kKanbenShortestDuration above its
// adopted volume, or the scan's maximum at the first time past an undefined one) stops it likewise,
// with kKanbenLargestAtPole, KanbenNoMaximum = kKanbenNoMaximumAtPole and RoughVolume 0.
OffsiteVolumeView OFFSIOTKEISAN(Model& m);

// The verdict of the last calculation: true when it found a pond needed (KanbenOffPondNeeded 1).
bool KanbenOffPondIsNeeded(const Model& m);

// The design intensity ri(t) (mm/hr) of the block's formula (KanbenFormulaForm, KanbenA, KanbenB,
// n/m) at t in the unit of ti; nothing where it is undefined.
std::optional<double> KanbenOffIntensity(const Model& m, double t);

}  // namespace kelvo
