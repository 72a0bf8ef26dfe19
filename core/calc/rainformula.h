// The rainfall screen's calculations: which long-duration rainfall fields a pond shows and their
// checks, the checks of a pond's rainfall conditions before its chain goes on, the sign check of
// intensity formula 1 and the least-squares synthesis of one intensity formula from two.
// Every function is plain: the screen hands its values in and shows what comes back.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/model.h"

namespace kelvo {

// One intensity formula I = a / (ti^x + b) (or the pond's other forms), x = n / m.
struct RainFormula {
    double a = 0;
    double b = 0;
    float n = 0;
    float m = 0;
};

// --- long-duration probable rainfall ---------------------------------------------------------

// Which of the fields of the 48-hour, 72-hour and whole-duration rainfall a pond shows, and the
// caption of the last one (T as plain number text followed by "時間", "96時間").
struct LongRainFields {
    bool rain48 = false;
    bool rain72 = false;
    bool rainLong = false;
    std::string longCaption;  // empty unless rainLong
};

// The fields shown for the duration T (h), DurationMode and HyetoShape: none in whole-duration mode
// or for shapes 4 to 9; otherwise R48 from T >= 48 h, R72 from T >= 72 h, R of T hours when T > 72 h.
LongRainFields LongRainFieldsShown(float rainHours, int16_t durationMode, int16_t shape);

// The test of one field: ok, or the field's message.
struct RainFieldCheck {
    bool ok = true;
    std::string message;
};

// R48 (mm) > 0.
RainFieldCheck CheckRain48(double rain48);
// R72 (mm) > 0 and R48 <= R72.
RainFieldCheck CheckRain72(double rain48, double rain72);
// R of T hours (mm) > 0 and R72 <= R.
RainFieldCheck CheckRainLong(double rain72, double rainLong);

// --- checks before the chain goes on -----------------------------------------------------------

// The rainfall conditions of one pond that the checks read.
struct RainConditions {
    int16_t form = 0;          // FormulaForm (run-wide): 0, 1 or 2
    int16_t shape = 0;         // HyetoShape
    float rainHours = 0;       // T (h)
    double area = 0;           // AreaTotal (ha)
    int16_t durationMode = 0;  // DurationMode
    int16_t returnPeriod = 0;  // ReturnPeriod
    int16_t formulaCount = 0;  // FormulaCount
    int16_t merge = 0;         // FormulaMerge
    int16_t junction = 0;      // FormulaJunction R (min); 9999 = mean of the two formulas
    RainFormula f1, f2;
    float tiUnitFactor = 1;  // TiUnitFactor: 1 when ti is in minutes, 60 when in hours
    double rain48 = 0;       // Rain48 (mm)
    float arrivalTime = 0;   // ArrivalTime (min)
    float deltaT = 0;        // DeltaT (min, run-wide)
};

// The conditions of pond (st, p) as the model holds them.
RainConditions PondRainConditions(const Model& m, int st, int p);

// Minutes covered by the formula (RainMinutes): 1440 in 24-hour mode, else T x 60 rounded to a
// whole number (halves to even).
int32_t RainMinutesOf(int16_t durationMode, float rainHours);

// The 24-hour rainfall (mm) of formula 1: Int(I(24 h) x 24 + 0.5), the intensity taken at
// ti = 1440 / TiUnitFactor in the formula's own unit and form. Nothing when a = 0, m = 0, the form
// is not 0, 1 or 2, a bracket of form 1 or 2 is not above 0, TiUnitFactor is not above 0, or the
// value is not finite.
std::optional<double> Rain24FromFormula(int16_t form, const RainFormula& f, float tiUnitFactor);

// Where the screen puts the focus after a refused check.
enum class RainCheckFocus { Unchanged, Duration, Rain48, ReturnPeriod, Coefficients };

struct RainCheckResult {
    bool ok = true;
    int failed = 0;  // 1..5: the first check that failed, 0 when all passed
    std::string message;
    RainCheckFocus focus = RainCheckFocus::Unchanged;
    std::optional<double> rain24;  // the 24-hour rainfall when check 3 computed it
};

// The five checks in order (first failure reported): 1 T set where rain falls on a basin, 2 the
// formula's duration range chosen, 3 the formula's 24-hour rainfall not above R48 (T >= 48 h, not
// the Ishiguro type, 24-hour mode; skipped when the 24-hour rainfall cannot be computed), 4 the
// return period set, 5 a, n, m of the formulas in use above 0.
RainCheckResult CheckRainConditions(const RainConditions& c);

// The sign check of formula 1.
inline constexpr int kSignCheckUsable = 0;
inline constexpr int kSignCheckNegative = 1;  // an intensity below 0 (or not a number)
inline constexpr int kSignCheckBracket = 2;   // a bracket of form 1 or 2 not above 0

struct SignCheckRow {
    double ti = 0;         // duration in the formula's unit
    double intensity = 0;  // mm/hr in the pond's form
};

struct SignCheckResult {
    int code = kSignCheckUsable;
    std::string message;  // empty when usable
    std::vector<SignCheckRow> listing;  // every scanned duration, only for a negative intensity
};

// Scans formula 1 at step, 2 step, ... up to 1440 minutes, each taken in the formula's unit
// (ti = k step / TiUnitFactor); step = ArrivalTime, or DeltaT when it is 0, rounded to whole
// minutes (halves to even) and at least 1. An unknown form is not checked.
SignCheckResult FormulaSignCheck(const RainConditions& c);

// R after the checks: a one-formula pond's 9999 becomes T x 60 rounded to whole minutes (halves to
// even); any other R is kept.
int16_t JunctionAfterChecks(int16_t formulaCount, int16_t junction, float rainHours);

// True when the two formulas are to be made one: two formulas, merged, R not 9999, shapes 1 to 3
// or 12.
bool SynthesisWanted(const RainConditions& c);

// The coefficients of formula 1 after seeding from the formula 1 of the pond last left forward:
// taken over only when all four of the pond's own are 0 (a deliberate b = 0 stays). True when
// seeded.
bool SeedFormulaFromPrevious(RainFormula& f1, const RainFormula& previous);

// A pond's design rainfall as one pond hands it to the next: formula 1 with the return period and
// the unit of ti it was entered for.
struct HandedRainfall {
    RainFormula f1;
    int16_t returnPeriod = 0;
    int16_t tiUnit = 0;
};

// A pond's rainfall after seeding from the pond last left forward, whole or not at all: a pond
// without a formula 1 (all four 0) and without a return period of its own takes the previous
// pond's formula, return period and unit together; a pond holding either keeps all of its own, and
// a previous rainfall without its return period is not handed on. True when seeded.
bool SeedRainfallFromPrevious(HandedRainfall& own, const HandedRainfall& previous);

// --- least-squares synthesis --------------------------------------------------------------------

// The candidate exponents n/m of the fit, slots 1..10 in this order.
inline constexpr int kRainSynthSlots = 10;
inline constexpr std::array<std::array<float, 2>, kRainSynthSlots> kRainSynthExponents = {{
    {1, 1}, {4, 5}, {3, 4}, {2, 3}, {3, 5}, {1, 2}, {2, 5}, {1, 3}, {1, 4}, {1, 5}}};

struct SynthesisInputs {
    int16_t form = 0;            // FormulaForm; only form 0 can be synthesized
    RainFormula f1, f2;
    int32_t junction = 0;        // R (min): formula 1 up to R, formula 2 beyond; R = RM: their mean
    int32_t rainMinutes = 0;     // RM, the span the formulas cover (min)
    float tiUnitFactor = 1;      // TiUnitFactor
    float coefBRoundFactor = 0;  // CoefBRoundFactor; 1000 when not above 0
};

// The synthesis inputs of pond (st, p).
SynthesisInputs PondSynthesisInputs(const Model& m, int st, int p);

// The samples of a span RM (min): step 5 min up to 1440, 10 up to 2880, 20 beyond; count
// Int(RM / step) + 1, at times step, 2 step, ..., count step.
struct SynthesisSampling {
    int32_t step = 0;
    int32_t count = 0;
};
SynthesisSampling SynthesisSamplingOf(int32_t rainMinutes);

struct SynthCandidate {
    double a = 0, b = 0;  // rounded coefficients
    float n = 0, m = 0;
    double rms = 0;       // root-mean-square deviation (mm/hr) from the samples
    bool fitted = false;  // false when the normal equations are singular
};

struct SynthesisResult {
    bool ok = false;
    std::string message;   // why no formula was made
    RainFormula formula;   // the chosen candidate
    int slot = 0;          // 1..10
    SynthesisSampling sampling;
    std::array<SynthCandidate, kRainSynthSlots> candidates{};
};

// Fits I = a / (ti^(n/m) + b) by least squares to the two formulas sampled over the span (formula 1
// up to R, formula 2 beyond; with R = RM the mean of both at every sample), for each candidate
// exponent, with a rounded to 0.001 and b by CoefBRoundFactor; the smallest rms wins, the earlier
// slot on a tie. Refused with a message for formula forms 1 and 2 (the fitted shape is form 0), for
// R beyond RM, for an empty span, a sample that cannot be evaluated, or when no candidate can be
// fitted.
SynthesisResult FormulaSynthesis(const SynthesisInputs& in);

// Messages.
inline constexpr std::string_view kNoRainHoursMessage = "降雨継続時間の値が未入力";
inline constexpr std::string_view kNoDurationModeMessage = "降雨強度式の有効継続時間の範囲が未入力";
inline constexpr std::string_view kRain24AboveRain48Message = "48時間雨量＞24時間雨量:R24={a/(1440^(n/m)+b)}*24=";
inline constexpr std::string_view kNoReturnPeriodMessage = "確率年が未入力";
inline constexpr std::string_view kBadCoefficientsMessage = "降雨強度式の係数(a､b､n､m)が不適";
inline constexpr std::string_view kNegativeIntensityMessage =
    "この降雨強度式は\r\n１時間以上の資料を基に作成されていると思われます。";
inline constexpr std::string_view kNegativeBracketMessage = "この降雨強度式は\r\n括弧の中が負の値になっています";
inline constexpr std::string_view kSynthFormRefusedMessage =
    "降雨強度式の形が一般基準でないため､\r\n２式の１式化はできません";
inline constexpr std::string_view kSynthJunctionHead = "Rは､";
inline constexpr std::string_view kSynthJunctionTail = "より小さな値を入力";
inline constexpr std::string_view kSynthTooFewMessage = "継続時間の資料が不足のため､\r\n２式の１式化はできません";
inline constexpr std::string_view kSynthNotEvaluableMessage =
    "降雨強度が計算できない継続時間があるため､\r\n２式の１式化はできません";

}  // namespace kelvo
