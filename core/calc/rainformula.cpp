// The rainfall screen's calculations: long-duration rainfall fields, the checks before the pond's
// chain goes on, the sign check of formula 1 and the least-squares synthesis of two formulas.
#include "core/calc/rainformula.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "core/calc/hyetograph.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo {

namespace {

constexpr float kTwoDayHours = 48.0f;     // from this duration (h) the 48-hour rainfall is asked for
constexpr float kThreeDayHours = 72.0f;   // from this duration (h) the 72-hour rainfall is asked for
constexpr int16_t kLastRainShape = 9;     // shapes 4..9 (Ishiguro type, recorded rainfall) show no totals
constexpr float kDayMinutes = 1440.0f;    // the 24 hours a formula's daily rainfall covers (min)
constexpr double kDayHours = 24.0;        // hours of that rainfall: R24 = I(24 h) x 24
constexpr double kCoefARound = 1000.0;    // a of a fitted formula is kept to 0.001
constexpr float kExponentRound = 1000.0f; // n and m are rounded as a is (they stay whole)
// Sampling steps (min) of the synthesis by the span RM (min).
constexpr int32_t kShortSpan = 1440, kMiddleSpan = 2880;
constexpr int32_t kShortStep = 5, kMiddleStep = 10, kLongStep = 20;

// x = n / m of a formula, a single-precision quotient as the hyetograph takes it.
double Exponent(float n, float m) { return static_cast<float>(n / m); }

// True when the bracket of form 1 (t + b) or form 2 (sqrt(t) + b) is above 0 at t; always for
// form 0.
bool BracketPositive(int16_t form, const RainFormula& f, float t)
{
    if (form == kFormulaFormNagano) return static_cast<double>(t) + f.b > 0;
    if (form == kFormulaFormKinki) return t > 0 && std::sqrt(static_cast<double>(t)) + f.b > 0;
    return true;
}

// The formula's intensity (mm/hr) at t in its own unit, by the one evaluator of the hyetograph.
bool Intensity(int16_t form, const RainFormula& f, float t, double& r)
{
    return FormulaMeanIntensity(form, f.a, f.b, f.n, f.m, t, r);
}

// Check 5: a, n, m above 0 for the formulas in use (b is not checked).
bool CoefficientsUsable(const RainConditions& c)
{
    auto usable = [](const RainFormula& f) { return f.a > 0 && f.n > 0 && f.m > 0; };
    const bool ishiguro = c.shape == kHyetoShapeIshiguro;
    if (c.area > 0 && (ishiguro || c.formulaCount == 1) && !usable(c.f1)) return false;
    if (!ishiguro && c.formulaCount == 2 && !(usable(c.f1) && usable(c.f2))) return false;
    return true;
}

RainCheckResult Refuse(int check, std::string message, RainCheckFocus focus)
{
    RainCheckResult r;
    r.ok = false;
    r.failed = check;
    r.message = std::move(message);
    r.focus = focus;
    return r;
}

// Sample I(j) of the two formulas at t_j = j step (min) for j = 1..count: formula 1 up to R,
// formula 2 beyond; with R at the end of the span, the mean of both at every t_j. False when a
// sample cannot be evaluated.
bool Samples(const SynthesisInputs& in, const SynthesisSampling& s, std::vector<double>& tau,
             std::vector<double>& sample)
{
    tau.assign(static_cast<std::size_t>(s.count), 0.0);
    sample.assign(static_cast<std::size_t>(s.count), 0.0);
    for (int32_t j = 1; j <= s.count; ++j) {
        const int32_t t = j * s.step;
        const float ti = static_cast<float>(t) / in.tiUnitFactor;  // the formula's unit
        double r = 0;
        if (in.junction == in.rainMinutes) {
            double r2 = 0;
            if (!Intensity(in.form, in.f1, ti, r) || !Intensity(in.form, in.f2, ti, r2)) return false;
            r = (r + r2) / 2;
        } else if (!Intensity(in.form, t <= in.junction ? in.f1 : in.f2, ti, r)) {
            return false;
        }
        if (!std::isfinite(r)) return false;
        tau[static_cast<std::size_t>(j - 1)] = ti;
        sample[static_cast<std::size_t>(j - 1)] = r;
    }
    return true;
}

// The least-squares fit of one candidate exponent x:
//   a - b I = I tau^x over the samples;  S1 = sum I, S2 = sum I^2, S3 = sum I^2 tau^x,
//   S4 = sum I tau^x, D = S1^2 - N S2, a = (S1 S3 - S2 S4) / D, b = (N S3 - S1 S4) / D
// then a rounded to 0.001, b by the b factor, and the rms of I - a / (tau^x + b).
SynthCandidate FitCandidate(const std::vector<double>& tau, const std::vector<double>& sample, float n,
                            float mm, double bFactor)
{
    SynthCandidate c;
    c.n = static_cast<float>(Round5001f(n, kExponentRound));
    c.m = static_cast<float>(Round5001f(mm, kExponentRound));
    const double x = Exponent(n, mm);
    const double count = static_cast<double>(sample.size());
    double s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    for (std::size_t j = 0; j < sample.size(); ++j) {
        const double i = sample[j], w = std::pow(tau[j], x);
        s1 += i;
        s2 += i * i;
        s3 += i * i * w;
        s4 += i * w;
    }
    const double d = s1 * s1 - count * s2;
    if (d == 0 || !std::isfinite(d)) return c;
    c.a = Round5001((s1 * s3 - s2 * s4) / d, kCoefARound);
    c.b = Round5001((count * s3 - s1 * s4) / d, bFactor);
    double g = 0;
    for (std::size_t j = 0; j < sample.size(); ++j) {
        double f = 0;
        FormulaMeanIntensity(kFormulaFormGeneral, c.a, c.b, c.n, c.m, static_cast<float>(tau[j]), f);
        g += (sample[j] - f) * (sample[j] - f);
    }
    c.rms = g > 0 ? std::sqrt(g / count) : 0.0;
    c.fitted = std::isfinite(c.a) && std::isfinite(c.b) && std::isfinite(c.rms);
    return c;
}

SynthesisResult RefuseSynthesis(SynthesisResult r, std::string message)
{
    r.ok = false;
    r.message = std::move(message);
    return r;
}

}  // namespace

LongRainFields LongRainFieldsShown(float rainHours, int16_t durationMode, int16_t shape)
{
    LongRainFields f;
    if (durationMode == kDurationModeOwn) return f;
    if (shape >= kHyetoShapeIshiguro && shape <= kLastRainShape) return f;
    f.rain48 = rainHours >= kTwoDayHours;
    f.rain72 = rainHours >= kThreeDayHours;
    f.rainLong = rainHours > kThreeDayHours;
    if (f.rainLong) f.longCaption = NumText(rainHours) + "時間";
    return f;
}

RainFieldCheck CheckRain48(double rain48)
{
    if (kRain48Range.holds(rain48)) return {};
    return {false, std::string(kRain48Range.message)};
}

RainFieldCheck CheckRain72(double rain48, double rain72)
{
    if (kRain72Range.holds(rain72) && rain48 <= rain72) return {};
    return {false, std::string(kRain72Range.message)};
}

RainFieldCheck CheckRainLong(double rain72, double rainLong)
{
    if (kRainLongRange.holds(rainLong) && rain72 <= rainLong) return {};
    return {false, std::string(kRainLongRange.message)};
}

RainConditions PondRainConditions(const Model& m, int st, int p)
{
    RainConditions c;
    c.form = m.FormulaForm;
    c.shape = m.HyetoShape(st, p);
    c.rainHours = m.RainHours(st, p);
    c.area = m.AreaTotal(st, p);
    c.durationMode = m.DurationMode(st, p);
    c.returnPeriod = m.ReturnPeriod(st, p);
    c.formulaCount = m.FormulaCount(st, p);
    c.merge = m.FormulaMerge(st, p);
    c.junction = m.FormulaJunction(st, p);
    c.f1 = {m.FormulaA1(st, p), m.FormulaB1(st, p), m.FormulaN1(st, p), m.FormulaM1(st, p)};
    c.f2 = {m.FormulaA2(st, p), m.FormulaB2(st, p), m.FormulaN2(st, p), m.FormulaM2(st, p)};
    c.tiUnitFactor = m.TiUnitFactor(st, p);
    c.rain48 = m.Rain48(st, p);
    c.arrivalTime = m.ArrivalTime(st, p);
    c.deltaT = m.DeltaT;
    return c;
}

int32_t RainMinutesOf(int16_t durationMode, float rainHours)
{
    if (durationMode == kDurationMode24h) return units::kMinutesPerDayInt;
    return CLng(rainHours * units::kMinutesPerHourF);
}

std::optional<double> Rain24FromFormula(int16_t form, const RainFormula& f, float tiUnitFactor)
{
    if (f.a == 0 || f.m == 0 || !(tiUnitFactor > 0)) return std::nullopt;
    const float t = kDayMinutes / tiUnitFactor;  // 24 hours in the formula's unit
    double r = 0;
    if (!BracketPositive(form, f, t) || !Intensity(form, f, t, r)) return std::nullopt;
    // R24 = Int(I(24 h) x 24 + 0.5)
    const double r24 = Int(r * kDayHours + 0.5);
    if (!std::isfinite(r24)) return std::nullopt;
    return r24;
}

RainCheckResult CheckRainConditions(const RainConditions& c)
{
    if (c.rainHours <= 0 && c.area > 0) return Refuse(1, std::string(kNoRainHoursMessage), RainCheckFocus::Duration);
    if (c.area > 0 && c.durationMode < 1)
        return Refuse(2, std::string(kNoDurationModeMessage), RainCheckFocus::Unchanged);
    std::optional<double> rain24;
    if (c.rainHours >= kTwoDayHours && c.shape != kHyetoShapeIshiguro && c.durationMode != kDurationModeOwn) {
        rain24 = Rain24FromFormula(c.form, c.f1, c.tiUnitFactor);
        if (rain24 && *rain24 > c.rain48) {
            RainCheckResult r = Refuse(3, std::string(kRain24AboveRain48Message) + NumText(*rain24),
                                       RainCheckFocus::Rain48);
            r.rain24 = rain24;
            return r;
        }
    }
    RainCheckResult r;
    if (c.area > 0 && c.returnPeriod < 1)
        r = Refuse(4, std::string(kNoReturnPeriodMessage), RainCheckFocus::ReturnPeriod);
    else if (!CoefficientsUsable(c))
        r = Refuse(5, std::string(kBadCoefficientsMessage), RainCheckFocus::Coefficients);
    r.rain24 = rain24;
    return r;
}

SignCheckResult FormulaSignCheck(const RainConditions& c)
{
    SignCheckResult r;
    if (c.form != kFormulaFormGeneral && c.form != kFormulaFormNagano && c.form != kFormulaFormKinki) return r;
    if (!(c.tiUnitFactor > 0)) return r;
    const float given = c.arrivalTime != 0 ? c.arrivalTime : c.deltaT;
    const int32_t step = std::max<int32_t>(1, CLng(given));  // whole minutes; 0 would not advance
    const int32_t last = units::kMinutesPerDayInt;
    for (int32_t t = step; t <= last && r.code == kSignCheckUsable; t += step) {
        const float ti = static_cast<float>(t) / c.tiUnitFactor;
        double i = 0;
        if (!BracketPositive(c.form, c.f1, ti)) r.code = kSignCheckBracket;
        else if (Intensity(c.form, c.f1, ti, i) && !(i >= 0)) r.code = kSignCheckNegative;
    }
    if (r.code == kSignCheckBracket) r.message = kNegativeBracketMessage;
    if (r.code != kSignCheckNegative) return r;
    r.message = kNegativeIntensityMessage;
    for (int32_t t = step; t <= last; t += step) {
        SignCheckRow row;
        const float ti = static_cast<float>(t) / c.tiUnitFactor;
        row.ti = ti;
        Intensity(c.form, c.f1, ti, row.intensity);
        r.listing.push_back(row);
    }
    return r;
}

int16_t JunctionAfterChecks(int16_t formulaCount, int16_t junction, float rainHours)
{
    if (formulaCount != 1 || junction != kFormulaJunctionMean) return junction;
    return CInt(rainHours * units::kMinutesPerHourF);
}

bool SynthesisWanted(const RainConditions& c)
{
    const bool shapeFits = (c.shape >= kHyetoShapeFront && c.shape <= kHyetoShapeBack) ||
                           c.shape == kHyetoShapeCentralLeft;
    return c.formulaCount == 2 && c.merge == kFormulaMergeLeastSquares && c.junction != kFormulaJunctionMean &&
           shapeFits;
}

bool SeedFormulaFromPrevious(RainFormula& f1, const RainFormula& previous)
{
    if (f1.a != 0 || f1.b != 0 || f1.n != 0 || f1.m != 0) return false;
    f1 = previous;
    return true;
}

bool SeedRainfallFromPrevious(HandedRainfall& own, const HandedRainfall& previous)
{
    const RainFormula& f = previous.f1;
    const bool previousWhole = (f.a != 0 || f.b != 0 || f.n != 0 || f.m != 0) && previous.returnPeriod > 0;
    if (!previousWhole || own.returnPeriod != 0) return false;
    if (!SeedFormulaFromPrevious(own.f1, previous.f1)) return false;
    own.returnPeriod = previous.returnPeriod;
    if (previous.tiUnit != 0) own.tiUnit = previous.tiUnit;
    return true;
}

SynthesisInputs PondSynthesisInputs(const Model& m, int st, int p)
{
    SynthesisInputs in;
    in.form = m.FormulaForm;
    in.f1 = {m.FormulaA1(st, p), m.FormulaB1(st, p), m.FormulaN1(st, p), m.FormulaM1(st, p)};
    in.f2 = {m.FormulaA2(st, p), m.FormulaB2(st, p), m.FormulaN2(st, p), m.FormulaM2(st, p)};
    in.junction = m.FormulaJunction(st, p);
    in.rainMinutes = RainMinutesOf(m.DurationMode(st, p), m.RainHours(st, p));
    in.tiUnitFactor = m.TiUnitFactor(st, p);
    in.coefBRoundFactor = m.CoefBRoundFactor;
    return in;
}

SynthesisSampling SynthesisSamplingOf(int32_t rainMinutes)
{
    SynthesisSampling s;
    s.step = rainMinutes <= kShortSpan ? kShortStep : rainMinutes <= kMiddleSpan ? kMiddleStep : kLongStep;
    s.count = rainMinutes < 0 ? 0 : rainMinutes / s.step + 1;  // Int(RM / step) + 1
    return s;
}

SynthesisResult FormulaSynthesis(const SynthesisInputs& in)
{
    SynthesisResult r;
    if (in.form != kFormulaFormGeneral) return RefuseSynthesis(r, std::string(kSynthFormRefusedMessage));
    if (in.rainMinutes <= 0 || !(in.tiUnitFactor > 0)) return RefuseSynthesis(r, std::string(kSynthTooFewMessage));
    if (in.junction > in.rainMinutes)
        return RefuseSynthesis(r, std::string(kSynthJunctionHead) + NumText(in.rainMinutes) +
                                      std::string(kSynthJunctionTail));
    r.sampling = SynthesisSamplingOf(in.rainMinutes);
    std::vector<double> tau, sample;
    if (!Samples(in, r.sampling, tau, sample)) return RefuseSynthesis(r, std::string(kSynthNotEvaluableMessage));
    const double bFactor = in.coefBRoundFactor > 0 ? in.coefBRoundFactor : kCoefARound;
    for (int k = 0; k < kRainSynthSlots; ++k) {
        const auto& e = kRainSynthExponents[static_cast<std::size_t>(k)];
        r.candidates[static_cast<std::size_t>(k)] = FitCandidate(tau, sample, e[0], e[1], bFactor);
    }
    // The smallest rms; of equal values the earlier slot stays chosen.
    for (int k = 1; k <= kRainSynthSlots; ++k) {
        const SynthCandidate& c = r.candidates[static_cast<std::size_t>(k - 1)];
        if (!c.fitted) continue;
        if (r.slot == 0 || c.rms < r.candidates[static_cast<std::size_t>(r.slot - 1)].rms) r.slot = k;
    }
    if (r.slot == 0) return RefuseSynthesis(r, std::string(kSynthTooFewMessage));
    const SynthCandidate& c = r.candidates[static_cast<std::size_t>(r.slot - 1)];
    r.formula = {c.a, c.b, c.n, c.m};
    r.ok = true;
    return r;
}

}  // namespace kelvo
