// The two intensity-formula tools: one formula I = a / (t^x + b) fitted by least squares to two
// given formulas, and a formula's conversion between minute and hour units of t.
//
// Both tools sample formulas of the shape I = a / (t^(n/m) + b) (I in mm/hr), whatever formula
// form the project uses, and fit a and b for each of ten candidate exponents x, adopting the one
// whose fit deviates least. They write no model value and show nothing: the screens take the
// result and, through StoreSynthResult / StoreConvResult, hand it to the shared tool values.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/fieldrange.h"
#include "core/model/model.h"

namespace kelvo {

// ---- Constants ------------------------------------------------------------------------------

// Candidate exponents of both fits, slot k = 1..10 at index k - 1: the text shown and printed, and
// the value (2/3 and 1/3 as the quotients 2 / 3 and 1 / 3).
struct ExponentCandidate {
    const char* text;
    double value;
};
inline constexpr int kExponentSlots = 10;
extern const std::array<ExponentCandidate, kExponentSlots> kExponentCandidates;

// The most sampled durations (rows) a tool table may hold; a pitch that needs more is refused.
inline constexpr std::size_t kToolMaxSamples = 100000;

// Synthesis methods (SynthMethod).
inline constexpr int16_t kSynthMethodSplit = 1;    // formula 1 up to the split duration, then 2
inline constexpr int16_t kSynthMethodAverage = 2;  // mean of both formulas at every duration

// Conversion directions (IntensityUnitConvert of the conversion tool).
inline constexpr int16_t kConvMinutesToHours = 1;  // given formula in minutes, result in hours
inline constexpr int16_t kConvHoursToMinutes = 2;  // given formula in hours, result in minutes

// The accepted values of the two tools' input boxes, for the boxes and for the check of the
// settings files after a read. A box that asks for a value above 0 takes no more than its
// characters write: the durations' eleven ("####0.00000"), a's ten, the exponents' eight. The
// split duration is further below the longest duration (SynthEntry's rule).
inline constexpr FieldRange kToolTkRange{"降雨継続時間", NumericRange{0.0, false, 1e11, false},
                                         "降雨継続時間は\r\n０より大きいこと"};
inline constexpr FieldRange kToolSplitRange{"分割継続時間", NumericRange{0.0, false, 1e11, false},
                                            "0より大きく\r\n降雨継続時間より小さいこと"};
inline constexpr FieldRange kToolPitchRange{"T", NumericRange{0.0, false, 1e11, false}, "T＞0のこと"};
inline constexpr FieldRange kToolA1Range{"a1", NumericRange{0.0, false, 1e10, false}, "a1＞0のこと"};
inline constexpr FieldRange kToolA2Range{"a2", NumericRange{0.0, false, 1e10, false}, "a2＞0のこと"};
inline constexpr FieldRange kToolN1Range{"n1", NumericRange{0.0, false, 1e8, false}, "n1＞0のこと"};
inline constexpr FieldRange kToolM1Range{"m1", NumericRange{0.0, false, 1e8, false}, "m1＞0のこと"};
inline constexpr FieldRange kToolN2Range{"n2", NumericRange{0.0, false, 1e8, false}, "n2＞0のこと"};
inline constexpr FieldRange kToolM2Range{"m2", NumericRange{0.0, false, 1e8, false}, "m2＞0のこと"};
inline constexpr FieldRange kToolNRange{"n", NumericRange{0.0, false, 1e8, false}, "n＞0のこと"};
inline constexpr FieldRange kToolMRange{"m", NumericRange{0.0, false, 1e8, false}, "m＞0のこと"};

// Messages of refused inputs (the check order of each tool is given at its function).
inline const std::string kToolMsgTk{kToolTkRange.message};
inline const std::string kToolMsgSplit{kToolSplitRange.message};
inline const std::string kToolMsgA1{kToolA1Range.message};
inline const std::string kToolMsgN1{kToolN1Range.message};
inline const std::string kToolMsgM1{kToolM1Range.message};
inline const std::string kToolMsgA2{kToolA2Range.message};
inline const std::string kToolMsgN2{kToolN2Range.message};
inline const std::string kToolMsgM2{kToolM2Range.message};
inline const std::string kToolMsgPitch{kToolPitchRange.message};
inline const std::string kToolMsgN{kToolNRange.message};
inline const std::string kToolMsgM{kToolMRange.message};
inline const std::string kToolMsgMethod = "計算の種類を選択のこと";
inline const std::string kToolMsgDirection = "変換の方向を選択のこと";
inline const std::string kToolMsgTooManyRows =
    "降雨継続時間ﾋﾟｯﾁTが小さすぎます\r\n（TK÷Tは100000以下のこと）";
inline const std::string kToolMsgTooFewRows =
    "降雨継続時間ﾋﾟｯﾁTが大きすぎて\r\n継続時間を２つ以上取れないため、式を求められません";
inline const std::string kToolMsgBadIntensity =
    "降雨強度式の分母が0になる継続時間があるため\r\n式を求められません";
inline const std::string kToolMsgNoFit = "最小二乗法で式を求められません";

// ---- Common results -------------------------------------------------------------------------

// One trial of the fit (KyodoTrialA, KyodoTrialB, KyodoTrialExp, KyodoTrialError, KyodoTrialR).
struct FitTrial {
    bool fitted = false;        // false: the normal equations had no solution (a = b = 0, no error)
    double a = 0, b = 0;        // rounded: a to 3 decimals, b by CoefBRoundFactor
    double x = 0;               // exponent the trial is scored and tabulated with
    double error = 0;           // root-mean-square deviation from the targets (mm/hr)
    std::vector<double> r;      // trial intensity at each sampled duration, index i - 1 (mm/hr)
};

// ---- Two-formula synthesis ------------------------------------------------------------------

// Inputs, all durations in the tools' unit of t (minutes or hours alike).
struct SynthInput {
    int16_t method = kSynthMethodSplit;  // SynthMethod
    double maxDuration = 0;              // TK (IntensityToolMaxDuration)
    double splitDuration = 0;            // IntensityToolSplitDuration
    double a1 = 0, b1 = 0, n1 = 0, m1 = 0;
    double a2 = 0, b2 = 0, n2 = 0, m2 = 0;
    double pitch = 0;                    // T (IntensityToolPitch)
    float bRoundFactor = 1000;           // CoefBRoundFactor: 1000 or 10000
};

// One sampled duration (row i of the tables KyodoPointT, R1, R2, RSel, RFit).
struct SynthSample {
    double t = 0;       // i x T
    double r1 = 0;      // formula 1 at t (mm/hr)
    double r2 = 0;      // formula 2 at t
    double target = 0;  // intensity fitted
    double fit = 0;     // the adopted formula at t
    int source = 0;     // formula the target comes from: 1, 2, or 0 for the mean of both
};

struct SynthResult {
    bool ok = false;
    std::string message;                 // why no formula was made (empty when ok)
    std::vector<SynthSample> rows;       // N rows (SynthRowCount); empty when refused
    std::array<FitTrial, kExponentSlots> trials{};
    int marked = 0;                      // SynthMarkedRow: adopted slot 1..10, 0 when refused
    double a = 0, b = 0, x = 0;          // IntensityToolA, IntensityToolB, IntensityToolN / IntensityToolM
    std::string expText;                 // SynthExpText: "1.0", "4/5", ... "1/5"
    std::string expText1, expText2;      // SynthExpText1/2: the given exponents, "3/4", "0.5/1"
};

// Fits I = a / (t^x + b) to two formulas Ij = aj / (t^(nj/mj) + bj) sampled at t_i = i T,
// i = 1..N, N = Int(TK / T) + 1 (the last duration lies beyond TK). The target at t_i is formula 1
// up to and at the split duration and formula 2 beyond it (split method), or the mean of both
// (average method). For each candidate x the normal equations of a - b I = I t^x give a and b,
// rounded as Round5001(a, 1000) and Round5001(b, bRoundFactor); the trial with the smallest
// root-mean-square deviation is adopted (the earlier slot, the larger x, on equal deviations).
// Refuses with ok false, a message and no formula: the checks TK > 0, 0 < split < TK, a1, n1, m1,
// a2, n2, m2 > 0, T > 0 in this order, a method other than 1 or 2, more than kToolMaxSamples
// durations, fewer than two (TK < T), a target that is not finite, or no trial that could be fitted.
SynthResult SynthesizeFormulas(const SynthInput& in);

// The inputs from the shared tool values and the b rounding of the settings.
SynthInput SynthInputFromModel(const Model& m);
// Hands an adopted result to the shared values: IntensityToolA, IntensityToolB, the exponent x as
// IntensityToolN over IntensityToolM (the numbers of its text: 3 and 4 for "3/4"), SynthExpText, the given exponents' texts, SynthRowCount and SynthMarkedRow. A refused result
// changes nothing.
void StoreSynthResult(Model& m, const SynthResult& r);

// ---- Minute/hour conversion -----------------------------------------------------------------

struct ConvInput {
    int16_t direction = kConvMinutesToHours;  // IntensityUnitConvert
    double maxDuration = 0;                   // TK, minutes (IntensityToolMaxDuration)
    double pitch = 0;                         // T, minutes, also for a formula in hours
    double a = 0, b = 0, n = 0, m = 0;        // the given formula (IntensityToolA .. M)
    float bRoundFactor = 1000;                // CoefBRoundFactor: 1000 or 10000
};

// One sampled duration (row i of KyodoConvT, KyodoConvT2, KyodoPointR1, KyodoPointR2).
struct ConvSample {
    double t = 0;    // duration in the given formula's unit
    double u = 0;    // the same duration in the result's unit
    double r = 0;    // the given formula at t (mm/hr)
    double fit = 0;  // the adopted formula at u
};

struct ConvResult {
    bool ok = false;
    std::string message;                 // why no formula was made (empty when ok)
    std::size_t gridRows = 0;            // Int(TK / T) + 1 data rows of the screen's table; the rows
                                         // past `rows` stay blank
    std::vector<ConvSample> rows;        // N = Int(TK / T + 0.5) rows (SynthRowCount)
    std::array<FitTrial, kExponentSlots> trials{};
    int marked = 0;                      // SynthMarkedRow: adopted slot 1..10, 0 when refused
    double a = 0, b = 0;                 // IntensityToolConvA, IntensityToolConvB
    double x = 0;                        // IntensityToolConvExp: the adopted exponent, 3 decimals
    std::string expText;                 // the adopted exponent's text ("2/3"), handed back
    std::string givenExpText;            // the given formula's n "/" m ("7/10"), for the report
};

// Converts I = a / (t^(n/m) + b) between minutes and hours: samples it at N = Int(TK / T + 0.5)
// durations i T (minutes), i = 1..N, with the steps of both units rounded to single precision
// (T and T / 60), fits a and b in the other unit for each candidate x (its single-precision value),
// and scores and tabulates each trial with x rounded to three decimals. The adopted exponent comes
// back with a and b (so a given n/m that is no candidate still yields a consistent formula).
// Refuses with ok false, a message and no formula: the checks TK, a, n, m, T > 0 in this order, a
// direction other than 1 or 2, more than kToolMaxSamples grid rows, fewer than two durations
// (TK < 1.5 T), a sampled intensity that is not finite, or no trial that could be fitted.
ConvResult ConvertFormulaUnit(const ConvInput& in);

// The inputs from the shared tool values and the b rounding of the settings.
ConvInput ConvInputFromModel(const Model& m);
// Hands an adopted result to the shared values: IntensityToolConvA, IntensityToolConvB,
// IntensityToolConvExp, ConvExpText (the adopted exponent's text), SynthRowCount and
// SynthMarkedRow. A refused result changes nothing.
void StoreConvResult(Model& m, const ConvResult& r);

// ---- Exponent text --------------------------------------------------------------------------

// n and m of an exponent text as the tools write it: "3/4" gives 3 and 4 (each the leading number
// of its side, in single precision); a text without "/" is the exponent itself over 1, so "1.0"
// gives n = 1, m = 1.
void ParseExponentText(std::string_view text, float& n, float& m);

}  // namespace kelvo
