// The calculation of the probability-rainfall tool: from the annual maxima of every duration the
// probable rainfall of 25 return periods by a plotting-position line on probability paper (Thomas or
// Hazen positions), the Gumbel, log-normal and one- and two-sided Iwai methods; then, with two or
// more durations, the probable intensities and the least-squares fit of one intensity-formula type
// (Kimijima, Kuno-Ishiguro, Sherman, Talbot) for every method, return period and exponent
// candidate, keeping per return period the fit of least deviation.
//
// RitFit is a plain function: it reads the tool's input record and hands back every result table.
// Each run starts from cleared tables. Every table is 1-based as the tool's screens and pages index
// it; a value that could not be computed (all values of a duration equal, a zero determinant or
// denominator, no positive upper limit) is left at 0 and its "computed" flag stays 0, so nothing
// undefined (inf, NaN) is ever shown: screens and pages test the flag and show kRitNotComputed.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/model/table.h"
#include "core/model/toolrecords.h"
#include "core/vb/vbarray.h"

namespace kelvo {

// ---- Bounds and codes -----------------------------------------------------------------------

inline constexpr int kRitReturnPeriods = 25;  // return periods k = 1..25 (500 years first)
inline constexpr int kRitMethodSlots = 5;     // method slots m = 1..5
inline constexpr int kRitMethodCodes = 6;     // RitMethod values 1..6
inline constexpr int kRitExponentMax = 10;    // exponent candidates of the Kimijima type
inline constexpr int kRitCurveSteps = 1440;   // FitCurveText: t = 1..1440 in the duration unit

// RitMethod.
inline constexpr int16_t kRitMethodAll = 1;        // all five methods, least deviation per period
inline constexpr int16_t kRitMethodPlot = 2;       // Thomas or Hazen plot
inline constexpr int16_t kRitMethodGumbel = 3;
inline constexpr int16_t kRitMethodLogNormal = 4;  // runs the one-sided Iwai method as well
inline constexpr int16_t kRitMethodIwai1 = 5;      // runs the log-normal method as well
inline constexpr int16_t kRitMethodIwai2 = 6;

// Method slots m of the result tables (with a single RitMethod only slot 1 holds intensities and
// fits; the probable-rainfall tables are always indexed by these numbers).
inline constexpr int kRitSlotPlot = 1;
inline constexpr int kRitSlotGumbel = 2;
inline constexpr int kRitSlotLogNormal = 3;
inline constexpr int kRitSlotIwai1 = 4;
inline constexpr int kRitSlotIwai2 = 5;

// IntensityFormulaType.
inline constexpr int16_t kRitFormulaKimijima = 1;     // r = a / (t^n + b), n of ten candidates
inline constexpr int16_t kRitFormulaKunoIshiguro = 2; // r = a / (√t + b)
inline constexpr int16_t kRitFormulaSherman = 3;      // r = a / t^n, n fitted
inline constexpr int16_t kRitFormulaTalbot = 4;       // r = a / (t + b)

// The return periods k = 1..25 (index k - 1), in years: 500 first, 1 last.
inline constexpr std::array<float, kRitReturnPeriods> kRitReturnPeriodYears = {
    500, 400, 300, 250, 200, 150, 100, 80, 60, 50, 40, 30, 25, 20, 15, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

// Shown in place of a value that could not be computed.
inline const std::string kRitNotComputed = "計算不能";

// The Japanese eras a date text may begin with: letter and name, oldest first.
struct RitEra {
    const char* letter;
    const char* name;
};
inline constexpr std::array<RitEra, 5> kRitEras{{
    {"M", "明治"},
    {"T", "大正"},
    {"S", "昭和"},
    {"H", "平成"},
    {"R", "令和"},
}};

// ---- Results --------------------------------------------------------------------------------

// Every result of one run. Index names: d duration 1..30, i rank / j year 1..200, k return period
// 1..25 in the order of ReturnPeriods, m method slot 1..5, e exponent candidate 1..FitExponentCount.
// Flags are 0/1 bytes: 1 = the value beside them was computed in this run.
struct RitResults {
    // ReturnPeriods and ReturnPeriodsUp are filled from the start; everything else is empty.
    RitResults();

    // Tables of the run.
    FixedTable<float, 1> ReturnPeriods{{kRitReturnPeriods}};      // 500, 400, ..., 2, 1 (years)
    FixedTable<int16_t, 1> ReturnPeriodsUp{{kRitReturnPeriods}};  // 1, 2, ..., 500
    FixedTable<float, 1> IwaiXi{{kRitReturnPeriods}};  // normal variate ξ of period k (a year longer by RitYearPlusOne)
    FixedTable<float, 1> GumbelY{{kRitReturnPeriods}};        // Gumbel reduced variate of period k
    FixedTable<float, 1> PlotNonExceed{{kRitReturnPeriods}};  // non-exceedance probability of the plot method
    FixedTable<std::string, 1> RitMethodNames{{kRitMethodCodes}};     // name of RitMethod 1..6
    FixedTable<std::string, 1> RitMethodShortNames{{kRitMethodSlots}};  // short name of slot 1..5

    // Texts.
    std::string RitTimeUnit;         // "分" (minutes) or "時間" (hours)
    std::string RitPeriodStartText;  // first year of the record ("昭和45年", "1970年"); empty when none
    std::string RitPeriodEndText;    // last year of the record
    std::string RitFormulaName;      // "君島式", "久野・石黒式", "Sherman式", "Talbot式"

    // Counts of the run (as used, after clamping to the table bounds).
    int DurationCount = 0;  // D, 0..30
    int YearCount = 0;      // N, 0..200
    int PlotPoints = 0;     // n of the plot regression (RitThomasTopN as used), 1..N

    // Sorted series and plotting positions.
    FixedTable<float, 2> RitSortedRain{{kRitDurations, kRitYears}};          // (d, i) descending
    FixedTable<std::string, 2> RitSortedDates{{kRitDurations, kRitYears}};   // (d, i) their dates, 10 characters
    FixedTable<float, 1> ThomasPos{{kRitYears}};  // i / (N + 1)
    FixedTable<float, 1> HazenPos{{kRitYears}};   // (2i - 1) / (2N)
    FixedTable<float, 1> PlotPosZ{{kRitYears}};   // normal variate of the plotting position of rank i

    // Probable rainfall (mm) of duration d and return period k, one table per method.
    FixedTable<float, 2> ProbRainPlot{{kRitDurations, kRitReturnPeriods}};
    FixedTable<float, 2> ProbRainGumbel{{kRitDurations, kRitReturnPeriods}};
    FixedTable<float, 2> ProbRainLogNormal{{kRitDurations, kRitReturnPeriods}};
    FixedTable<float, 2> ProbRainIwai1{{kRitDurations, kRitReturnPeriods}};
    FixedTable<float, 2> ProbRainIwai2{{kRitDurations, kRitReturnPeriods}};
    FixedTable<uint8_t, 1> MethodRan{{kRitMethodSlots}};                     // (m): the method ran
    FixedTable<uint8_t, 2> ProbRainComputed{{kRitMethodSlots, kRitDurations}};  // (m, d): its values exist

    // Parameters per duration d (valid where ProbRainComputed of their method is 1).
    FixedTable<float, 1> PlotSlope{{kRitDurations}};      // line z = slope × log10 x + intercept
    FixedTable<float, 1> PlotIntercept{{kRitDurations}};
    float GumbelYn = 0;                                   // ȳn and σn of N years (their definition)
    float GumbelSn = 0;
    FixedTable<float, 1> GumbelInvA{{kRitDurations}};     // 1/a
    FixedTable<float, 1> GumbelX0{{kRitDurations}};       // x0
    FixedTable<float, 1> LogMean{{kRitDurations}};        // mean of log10 x
    FixedTable<float, 1> GeoMean{{kRitDurations}};        // 10^LogMean
    FixedTable<float, 1> LogStdDev{{kRitDurations}};      // standard deviation of log10 x
    FixedTable<float, 1> IwaiB{{kRitDurations}};          // one-sided Iwai b
    FixedTable<float, 1> IwaiLogX0{{kRitDurations}};      // log10(x0 + b)
    FixedTable<float, 1> IwaiInvA{{kRitDurations}};       // 1/a
    FixedTable<float, 1> Iwai2G{{kRitDurations}};         // two-sided Iwai upper limit g
    FixedTable<float, 1> Iwai2C{{kRitDurations}};         // ratio c
    FixedTable<float, 1> Iwai2A{{kRitDurations}};         // constant a
    FixedTable<int16_t, 1> Iwai2Start{{kRitDurations}};   // start index s the duration was computed with
    // (d): the two-sided Iwai upper limit g of duration d lies at or below the record's largest
    // value x(d, 1). Such a fit cannot have produced that value (its every quantile lies below g),
    // so the slot of the two-sided Iwai method takes no part in the choice of the formula.
    FixedTable<uint8_t, 1> Iwai2BelowMax{{kRitDurations}};
    bool Iwai2Excluded = false;  // some duration's g lies at or below its maximum (Iwai2BelowMax)

    // Probable intensity (mm/h) of slot m, duration d, return period k (two or more durations).
    FixedTable<float, 3> ProbIntensity{{kRitMethodSlots, kRitDurations, kRitReturnPeriods}};
    FixedTable<uint8_t, 2> ProbIntensityComputed{{kRitMethodSlots, kRitDurations}};  // (m, d)
    int SlotCount = 0;        // M: 5 with all methods, else 1 (0 before a run)
    FixedTable<int16_t, 1> SlotMethod{{kRitMethodSlots}};  // (m): the method slot whose rainfall slot m holds

    // Fitting (two or more durations). Sized by every run: (5, 25, E), (5, 25, max(D, 1), E).
    bool FitDone = false;     // the fitting ran (D ≥ 2)
    int FitExponentCount = 1; // E: 10 for the Kimijima type, else 1
    VbArray<float, 1> FitExponents{{1}};             // (e) exponent candidate n
    VbArray<std::string, 1> FitExponentTexts{{1}};   // (e) "1.0", "4/5", ... (Kimijima), else empty
    VbArray<double, 3> FitA{{kRitMethodSlots, kRitReturnPeriods, 1}};        // (m, k, e)
    VbArray<double, 3> FitB{{kRitMethodSlots, kRitReturnPeriods, 1}};        // (m, k, e); 0 for Sherman
    VbArray<double, 3> FitStdDev{{kRitMethodSlots, kRitReturnPeriods, 1}};   // (m, k, e) deviation (mm/h)
    VbArray<float, 3> FitN{{kRitMethodSlots, kRitReturnPeriods, 1}};         // (m, k, e) exponent used
    VbArray<uint8_t, 3> FitComputed{{kRitMethodSlots, kRitReturnPeriods, 1}};  // (m, k, e)
    VbArray<double, 4> FitIntensity{{kRitMethodSlots, kRitReturnPeriods, 1, 1}};  // (m, k, d, e) fitted r
    FixedTable<std::string, 2> FitNText{{kRitMethodSlots, kRitReturnPeriods}};  // (m, k) exponent text
    FixedTable<int16_t, 1> FitBestMethod{{kRitReturnPeriods}};    // (k) slot of least deviation
    FixedTable<int16_t, 1> FitBestExponent{{kRitReturnPeriods}};  // (k) candidate of least deviation
    FixedTable<float, 1> FitBestA{{kRitReturnPeriods}};           // (k) a rounded to 0.001
    FixedTable<float, 1> FitBestB{{kRitReturnPeriods}};           // (k) b rounded by CoefBRoundFactor
    FixedTable<uint8_t, 1> FitBestComputed{{kRitReturnPeriods}};  // (k) a formula exists
    FixedTable<std::string, 2> FitCurveText{{kRitReturnPeriods, kRitCurveSteps}};  // (k, t) r(t) as text

    // The probable-rainfall table of slot m (1..5: plot, Gumbel, log-normal, Iwai one-, two-sided).
    const FixedTable<float, 2>& ProbRain(int m) const;
    // Whether the probable rainfall of slot m and duration d was computed.
    bool ProbRainOk(int m, int d) const { return ProbRainComputed.get(m, d) != 0; }
    // Whether the fit of slot m, period k, candidate e was computed.
    bool FitOk(int m, int k, int e) const { return FitComputed.get(m, k, e) != 0; }
    // Whether period k has an adopted formula.
    bool FitBestOk(int k) const { return FitBestComputed.get(k) != 0; }
};

// The note that tells why the two-sided Iwai method took no part in the choice of the formula
// (Iwai2Excluded), naming the durations whose upper limit g lies at or below their largest value;
// "" when it took part. `durations` are the record's RitDurations, named in r.RitTimeUnit. Two
// lines joined by CR LF: the reason, then what it means for the formula, with the durations.
std::string RitIwai2ExclusionNote(const RitResults& r, const FixedTable<int16_t, 1>& durations);
inline const std::string kRitIwai2ExcludedLead = "※岩井法(両側)は､上限値gが記録の最大値以下となる継続時間があるため､";
inline const std::string kRitIwai2ExcludedTail = "降雨強度式の選択から除外した(継続時間: ";
inline const std::string kRitIwai2ChoiceLeftOut = "降雨強度式の選択から除外";  // beside the limit on the results page
inline constexpr int kRitIwai2NoteDurations = 5;  // durations named in the note; more are "ほか"

// The texts that depend on the options alone, for screens that show them before a run:
// RitMethodNames, RitMethodShortNames (Thomas or Hazen by RitPlotting), RitFormulaName, RitTimeUnit.
void RitFillNames(const RitTool& input, RitResults& out);

// The whole calculation for the tool's input. coefBRoundFactor is CoefBRoundFactor of the general
// settings (1000 or 10000; any value not above 0 counts as 1000). Safe for any input: counts are
// clamped to the table bounds (durations 1..30, years 0..200, the plot's top n to 1..N).
RitResults RitFit(const RitTool& input, float coefBRoundFactor);

// The same into an existing result, whose earlier contents are replaced entirely.
void RitFit(const RitTool& input, float coefBRoundFactor, RitResults& out);

}  // namespace kelvo
