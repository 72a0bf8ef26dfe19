// The volume reduction by storage and infiltration facilities combined with the pond (calculation
// kind 4, "併用施設による容量計算(貯留施設を併用)"): from the facility table (collecting area Si in
// ha, storable volume Vci in m3, infiltration discharge Qcsi in m3/s per row) the storage part
//   Vcr = sum Vci
// the infiltration part, from the rain that falls at or below the mean infiltration intensity rc,
//   Vcs = (R1 + R2) * S * 10      R1 = f (I(T) T - I(t1) t1) / 60 * u,   R2 = rc t1 / 60 * u
// where t1 is the time at which f d(I t)/dt falls to rc, held to the rain's duration T (no water
// infiltrates after the rain), the total reduction Vc = Vcr + Vcs and the approximate required
// volume V = V' - Vc of the pond whose volume V' alone the on-site input screen computed before. A
// reduction larger than V' gives no volume: it is refused with a message. Every value lives in the simplified-method data block (KanbenTool); the
// functions hand the screen only what it shows. Standard library only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "tools/kanben/kanbenblock.h"

namespace kelvo {

// The refusal of a table whose collecting areas add up to more than the basin area (beep, OK only).
inline const std::string kKanbenFacAreaOver = "面積合計が流域面積をOver\r\nデータを修正すること";

// The refusal of a reduction Vc above the pond's own volume V' (beep, OK only): the text with the
// two volumes and the facilities' capacity filled in.
std::string KanbenNetVolumeNegativeText(double vc, double vPond, double vcr, double vcs);

// Marks of the report's formula blocks.
inline const std::string kKanbenMarkFirst = "①";
inline const std::string kKanbenMarkSecond = "②";

// Reduction kinds (KanbenReductionKind); 0 while the table reduces nothing.
inline constexpr int16_t kKanbenReduceStorage = 1;
inline constexpr int16_t kKanbenReduceInfil = 2;
inline constexpr int16_t kKanbenReduceBoth = 3;

// Masks of the screen.
inline constexpr const char* kKanbenFacAreaMask = "####0.000";        // column 2 and Label8
inline constexpr const char* kKanbenFacVolumeMask = "#########0.00";  // column 3 and Label9
inline constexpr const char* kKanbenFacQMask = "0.000###";            // column 4: up to 6 decimals, as computed
inline constexpr const char* kKanbenFacRcMask = "###0.000";           // column 5
inline constexpr const char* kKanbenFacMeanRcMask = "##0.000";        // Label10
inline constexpr const char* kKanbenReductionMask = "##,###,##0";     // Label18 to Label24

// The stepped search of t1 (formula forms 1 and 2): stages s = 0..3 of step 10^-s, the first up to
// the rain's duration, the others of at most 10 steps; t is held to 0.001.
inline constexpr int kKanbenT1Stages = 4;
inline constexpr int kKanbenT1StageSteps = 10;

// What the screen shows after teikeisan. A text that is empty leaves its label blank.
struct CombinedVolumeView {
    std::optional<KanbenMessage> message;  // kKanbenFacAreaOver, or the refusal of a negative V
    // True while the table is refused: "次画面" stays on the screen with the same message.
    bool areaOver = false;
    // True while Vc exceeds V': V is not formed (label24 blank) and "次画面" stays with the message.
    bool volumeNegative = false;
    std::string label8;   // sum Si, kKanbenFacAreaMask
    std::string label9;   // Vcr, kKanbenFacVolumeMask; blank in kind 2
    std::string label10;  // rc, kKanbenFacMeanRcMask; blank in kind 1
    std::string label18;  // Vcr, kKanbenReductionMask; blank in kind 2
    std::string label19;  // Vcs; blank in kind 1
    std::string label20;  // Vc
    std::string label21;  // V' (the volume the pond alone needs)
    std::string label22;  // Vc
    std::string label24;  // V = V' - Vc (not the value rounded to hundreds); blank when refused
    std::vector<std::string> rcCells;  // column 5 of rows 1..KanbenFacilityRows: rci, kKanbenFacRcMask
};

// teikeisan: the reduction of the facility table rows 1..KanbenFacilityRows.
//   rci = Qcsi * 360 / Si (0 when Si or Qcsi is 0) for every row;
//   running sum Si against A (KanbenArea, ha): above it the table is refused (message, areaOver, the
//   results Vcs, Vc, V and its rounded value 0, the result lines showing 0); the sums of the rows
//   before the offending one stay in the block;
//   Vcr (to 0.001), sum Qcs, S = sum Si of the rows with Qcsi != 0, rm = sum rci Si;
//   no volume and no discharge: nothing reduces V', so Vc = 0 and V = V' (kind 0, no marks);
//   kind 1 storage only ("①", ""), 2 infiltration only ("", "①"), 3 both ("①", "②");
//   kinds 2 and 3: rc = rm / S to 0.001 (0 when S is not above 0); with rc above 0 the infiltration
//   part by KanbenFormulaForm: form 0 the closed formula of t1 (t1 = 0 when it has no positive
//   root: every rain up to T infiltrates), form 1 (only under the general standard KanbenStd 0) and
//   form 2 the stepped search; t1 (KanbenT1Root before the limit) is held to T' = KanbenTFormula,
//   so that R1 = 0 and R2 = rc T' / 60 u while the intensity stays above rc through the rain; then
//   R1, R2 and Vcs, each to 0.001; other forms, form 1 under another standard, rc of 0 and an
//   intensity that is undefined at T or t1 leave Vcs at 0;
//   Vc = Vcr + Vcs; V = V' - Vc to 0.001 (V' = KanbenRootV(KanbenValueChoice)); KanbenVNetRounded
//   = V to whole hundreds from 10000 up. A negative V is refused (message, volumeNegative, V and its
//   rounded value 0, label24 blank). The terms of t1 and R1 start at 0 in every run.
CombinedVolumeView teikeisan(Model& m);

// The area check alone, for "次画面" after its row count: the refusal message when the running sum
// of Si over rows 1..KanbenFacilityRows exceeds KanbenArea, else nothing. Changes nothing.
std::optional<KanbenMessage> KanbenFacAreaCheck(const Model& m);

// The volume check for "次画面", on the results of the last teikeisan: the refusal message when the
// reduction Vc exceeds the pond's own volume V', else nothing. Changes nothing.
std::optional<KanbenMessage> KanbenNetVolumeCheck(const Model& m);

// The instantaneous runoff intensity f d(I t)/dt (mm/hr) at the time t (unit of ti) of formula
// forms 1 and 2 that the stepped search compares with rc:
//   form 1: f a ((t + b)^k - k t (t + b)^(k-1)) / (t + b)^(2k)
//   form 2: f a ((sqrt t + b)^k - (k sqrt t / 2) (sqrt t + b)^(k-1)) / (sqrt t + b)^(2k)
// with a, b, f of the block and k = n/m. Not finite where the bracket is not above 0 under a
// fractional k; 0 for another form.
double KanbenT1Intensity(const Model& m, double t);

// The stepped search of t1 for forms 1 and 2 (see kKanbenT1Stages) within 0 < t1 <= tLimit (the
// rain's duration, unit of ti): tLimit itself when the intensity there is still not below rc;
// otherwise t steps up from 0 by 1, then by 0.1, 0.01 and 0.001, each stage stepping back once rc
// exceeds KanbenT1Intensity (a step reaching tLimit counts as below rc); the result is held to
// 0.001. Not finite when the intensity at tLimit is undefined. The last intensity evaluated is left
// in KanbenT1Term1. Returns t1 (unit of ti).
double KanbenT1Search(Model& m, double rc, double tLimit);

}  // namespace kelvo
