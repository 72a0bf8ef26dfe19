// The simplified-method data block's resets (the start screens call them) and the small helpers that
// every screen of the tool shares: the ti unit and the hundreds rounding of adopted volumes.
// Standard library only.
//
// The start screens ("FileDialog" and "ZInput", app/chain) call:
//   - KanbenResetOnRecordRead(m) right after a data file's KE-KANBN record has been put into the
//     model (TakeToolFile of a read that succeeded);
//   - KanbenResetForNewData(m) on "新規入力" (new data), before they fill anything from the current
//     pond when the tool was opened from the level-area-volume screen.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/model.h"

namespace kelvo {

// Calculation kinds (KanbenKind).
inline constexpr int16_t kKanbenKindStorage = 1;       // storage alone
inline constexpr int16_t kKanbenKindInfilPond = 2;     // infiltration pond alone
inline constexpr int16_t kKanbenKindWithInfil = 3;     // storage with infiltration facilities
inline constexpr int16_t kKanbenKindWithStorage = 4;   // combined with storage facilities
inline constexpr int16_t kKanbenKindCombinedInfil = 5;  // combined with infiltration facilities

// Units of ti (KanbenTiUnit) and their factors to minutes.
inline constexpr int16_t kKanbenTiMinutes = 1;
inline constexpr int16_t kKanbenTiHours = 2;
inline constexpr float kKanbenMinutesFactor = 1.0f;
inline constexpr float kKanbenHoursFactor = 60.0f;
inline const std::string kKanbenMinutesText = "　分";
inline const std::string kKanbenHoursText = "時間";

// Per-pitch printing (KanbenPitchPrint).
inline constexpr int16_t kKanbenPitchPrintYes = 1;
inline constexpr int16_t kKanbenPitchPrintNo = 2;

// The recalculation options (KanbenRcChange, KanbenTimeChange): 1 "あり", 2 "なし".
inline constexpr int16_t kKanbenChangeYes = 1;
inline constexpr int16_t kKanbenChangeNo = 2;

// Volumes from this size on are adopted rounded to whole hundreds (m3).
inline constexpr double kKanbenHundredsFrom = 10000.0;

// KanbenValueChoice with 0 (or anything outside 1..2) taken as 1.
inline int KanbenChoice(const KanbenTool& t) { return t.KanbenValueChoice == 2 ? 2 : 1; }

// ---- What the calculations hand back to the screen ----------------------------------------------

// A message of a calculation: shown in an OK-only box, after a beep when `beep`.
struct KanbenMessage {
    std::string text;
    bool beep = false;
    bool operator==(const KanbenMessage&) const = default;
};

// Messages of the intensity formula: a negative intensity at some whole duration 1..1440, and an
// intensity that is not defined there (a bracket not above 0 under a fractional exponent, a zero
// denominator) or at a time a calculation evaluates.
inline const std::string kKanbenIntensityNegative =
    "この降雨強度式は\r\n１時間以上の資料を基に作成されていると思われます\r\n正確な計算ができません";
inline const std::string kKanbenIntensityBracket = "この降雨強度式は\r\n括弧の中が負の値になっています";

// Masks of the result block and of the recalculation fields.
inline constexpr const char* kKanbenTimeMaskMinutes = "#########0";  // Label18 with ti in minutes
inline constexpr const char* kKanbenTimeMaskHours = "#####0.000";    // Label18 with ti in hours
inline constexpr const char* kKanbenVolumeMask = "#########0";       // Label19
inline constexpr const char* kKanbenRcMask = "##0.000";              // Text1
inline constexpr const char* kKanbenChangedTimeMask = "#######0.000";  // Text12
inline constexpr int kKanbenRcLength = 7;            // maximum length of Text1
inline constexpr int kKanbenChangedTimeLength = 12;  // maximum length of Text12

// One row i (1 or 2) of the result block: the labels of index i - 1.
struct KanbenResultRow {
    std::string time;    // Label18(i-1): KanbenSolutionT(i) with the time mask of the ti unit
    std::string unit;    // Label20(i-1): KanbenTiUnitText
    std::string volume;  // Label19(i-1): KanbenRootV(i) with kKanbenVolumeMask
    std::string tag;     // Label31(i-1) and Label32(i-1): "(値1)", "(値2)" with two solutions, else ""
    bool operator==(const KanbenResultRow&) const = default;
};

// What the result block and the recalculation block show after a volume step (CHORYUKEISAN2,
// SINTOKEISAN2) or after the set-up refilled them. The screen writes these texts as they are.
struct KanbenResultView {
    int count = 0;                 // rows filled, 1 or 2 (KanbenSolutionCount)
    KanbenResultRow rows[2];
    bool showSecondRow = false;    // Label18(1), Label20(1), Label31(1), Label19(1), Label21(1), Label47, Label32(1)
    bool showValueChoice = false;  // Label33, Frame5, Option9, Option10 (storage kinds with two solutions)
    int16_t valueChoice = 1;       // option to select: 1 Option9 "値１", 2 Option10 "値２"
    bool selectNoChange = false;   // select Option6 (storage kinds) and Option8: both changes back at "なし"
    std::string rcText;            // Text1: KanbenRc with kKanbenRcMask, right-aligned; "" for kind 2
    std::string timeText;          // Text12: the time in use with kKanbenChangedTimeMask, right-aligned
    bool operator==(const KanbenResultView&) const = default;
};

// ---- Resets of the block ------------------------------------------------------------------------

// Reset after a data file's record was read: KanbenRootX1, KanbenRootX2, KanbenRootX, KanbenTiMax,
// KanbenDiscriminant(1), KanbenRcZFc and KanbenFA6 become 0, and the rows KanbenFacilityRows + 1 to
// 20 of every row table (the facility rows, the sub-area rows and both permeable-pavement columns)
// are emptied: names "", numbers 0, zone 0. Rows 1 to KanbenFacilityRows keep what the file gave
// (the pavement columns of those rows come from the tool's own data file, 0 from other files).
// A count outside 0..20 is taken as clamped to it.
void KanbenResetOnRecordRead(Model& m);

// Reset for new data: KanbenPitch, KanbenFileVersion, KanbenArea, KanbenCoefF, KanbenA, KanbenB,
// KanbenN, KanbenM, KanbenDuration, KanbenGuideTi, KanbenQc, KanbenZ, KanbenFacilityRows, KanbenKind,
// KanbenInfilPondArea, KanbenInfilK, KanbenTiUnit and the prefectural guideline's inputs
// (KanbenCoefF1, KanbenCoefF2, the three areas, the 1/50-, 1- and 1/100-year formulas, head,
// overflow depth and spillway widths) become 0, KanbenTitle and KanbenOfficeName empty; then every
// row (the count is 0 now) of every row table is emptied as above. KanbenSite, KanbenOffTpch, the
// ponding-time inputs and the results keep their values.
void KanbenResetForNewData(Model& m);

// Empties rows KanbenFacilityRows + 1 to 20 of every row table of the block (both resets use it).
void KanbenClearRowsAfterCount(KanbenTool& t);

// Applies KanbenTiUnit: any value but 2 (0 above all) becomes 1; KanbenTiFactor becomes 1 or 60 and
// KanbenTiUnitText "　分" or "時間". The screens' set-up and the ti-unit options call it.
void KanbenApplyTiUnit(KanbenTool& t);

// An adopted volume: Int(v / 100 + 0.5) * 100 when v >= 10000 (also at exactly 10000), else v.
double KanbenAdoptedVolume(double v);

}  // namespace kelvo
