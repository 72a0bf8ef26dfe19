// The intensity-formula tools: two formulas made one by least squares, and a formula converted
// between minute and hour units of t.
#include "core/calc/intensitytools.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "core/calc/hyetograph.h"
#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo {

const std::array<ExponentCandidate, kExponentSlots> kExponentCandidates = {{
    {"1.0", 1.0},
    {"4/5", 0.8},
    {"3/4", 0.75},
    {"2/3", 2.0 / 3.0},
    {"3/5", 0.6},
    {"1/2", 0.5},
    {"2/5", 0.4},
    {"1/3", 1.0 / 3.0},
    {"1/4", 0.25},
    {"1/5", 0.2},
}};

namespace {

constexpr double kARoundFactor = 1000;        // a of a fitted formula: 3 decimals
constexpr double kExpRoundFactor = 1000;      // exponent the conversion scores with: 3 decimals
constexpr double kMinutesPerHour = 60;
constexpr std::size_t kMinFitSamples = 2;     // a straight line needs two distinct durations

// I = a / (t^x + b), the one shape both tools use (form 0 of the intensity formulas).
std::optional<double> Intensity(double a, double b, double x, double t)
{
    double r = 0;
    if (!FormulaMeanIntensity(kFormulaFormGeneral, a, b, x, t, r) || !std::isfinite(r)) return std::nullopt;
    return r;
}

// "n/m" with each number in its plain decimal form.
std::string ExponentText(double n, double m) { return NumText(n) + "/" + NumText(m); }

// Least-squares a and b of I = a / (u^x + b) through its linear form a - b I = I u^x:
//   S1 = sum I, S2 = sum I^2, S3 = sum I^2 u^x, S4 = sum I u^x, D = S1^2 - N S2,
//   a = (S1 S3 - S2 S4) / D,  b = (N S3 - S1 S4) / D.
// False when D is 0 (every target equal, or fewer than two samples).
bool FitLine(const std::vector<double>& u, const std::vector<double>& target, double x, double& a, double& b)
{
    double s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    for (std::size_t i = 0; i < u.size(); ++i) {
        const double I = target[i];
        const double p = std::pow(u[i], x);
        s1 += I;
        s2 += I * I;
        s3 += I * I * p;
        s4 += I * p;
    }
    const double n = static_cast<double>(u.size());
    const double d = s1 * s1 - n * s2;
    if (d == 0) return false;
    a = (s1 * s3 - s2 * s4) / d;
    b = (n * s3 - s1 * s4) / d;
    return std::isfinite(a) && std::isfinite(b);
}

// Fits every candidate, scores it with its own scoring exponent, and returns the adopted slot
// (1..10; the earlier slot on equal deviations), or 0 when no trial has a finite deviation.
//   fitExp(k): exponent of the normal equations    scoreExp(k): exponent of the trial's intensities
template <class FitExp, class ScoreExp>
int FitTrials(const std::vector<double>& u, const std::vector<double>& target, float bRoundFactor,
              FitExp fitExp, ScoreExp scoreExp, std::array<FitTrial, kExponentSlots>& trials)
{
    int marked = 0;
    double best = 0;
    for (int k = 1; k <= kExponentSlots; ++k) {
        FitTrial& tr = trials[static_cast<std::size_t>(k - 1)];
        tr = FitTrial{};  // nothing of an earlier run survives
        tr.x = scoreExp(k);
        double a = 0, b = 0;
        if (!FitLine(u, target, fitExp(k), a, b)) continue;
        tr.fitted = true;
        tr.a = Round5001(a, kARoundFactor);
        tr.b = Round5001(b, bRoundFactor);
        // E_k = sqrt(sum (I_i - r_ik)^2 / N)
        double ss = 0;
        tr.r.resize(u.size());
        for (std::size_t i = 0; i < u.size(); ++i) {
            const std::optional<double> r = Intensity(tr.a, tr.b, tr.x, u[i]);
            tr.r[i] = r.value_or(0.0);
            ss = r ? ss + (target[i] - *r) * (target[i] - *r) : HUGE_VAL;
        }
        tr.error = std::sqrt(ss / static_cast<double>(u.size()));
        if (!std::isfinite(tr.error)) continue;
        if (marked == 0 || best > tr.error) {
            best = tr.error;
            marked = k;
        }
    }
    return marked;
}

// The number of rows Int(ratio) + 1 as a count, or nothing when it exceeds the table limit.
std::optional<std::size_t> RowsFor(double ratio)
{
    const double rows = Int(ratio) + 1;
    if (!(rows <= static_cast<double>(kToolMaxSamples))) return std::nullopt;
    return static_cast<std::size_t>(rows);
}

// The first failing check's message, or empty.
std::string FirstFailure(std::initializer_list<std::pair<bool, const std::string*>> checks)
{
    for (const auto& [pass, msg] : checks)
        if (!pass) return *msg;
    return {};
}

// Adopts trial `marked` (1-based) into the result of a tool's fit: its coefficients, exponent and
// fitted intensities beside the sampled rows; with no trial marked, the fit's refusal message.
template <class Result, class Row>
void AdoptTrial(Result& res, std::vector<Row>& rows, int marked)
{
    if (marked == 0) {
        res.message = kToolMsgNoFit;
        return;
    }
    const FitTrial& adopted = res.trials[static_cast<std::size_t>(marked - 1)];
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].fit = adopted.r[i];
    res.rows = std::move(rows);
    res.marked = marked;
    res.a = adopted.a;
    res.b = adopted.b;
    res.x = adopted.x;
    res.expText = kExponentCandidates[static_cast<std::size_t>(marked - 1)].text;
    res.ok = true;
}

}  // namespace

SynthResult SynthesizeFormulas(const SynthInput& in)
{
    SynthResult res;
    const double tk = in.maxDuration, split = in.splitDuration, tp = in.pitch;
    res.message = FirstFailure({
        {tk > 0, &kToolMsgTk},
        {split > 0 && split < tk, &kToolMsgSplit},
        {in.a1 > 0, &kToolMsgA1},
        {in.n1 > 0, &kToolMsgN1},
        {in.m1 > 0, &kToolMsgM1},
        {in.a2 > 0, &kToolMsgA2},
        {in.n2 > 0, &kToolMsgN2},
        {in.m2 > 0, &kToolMsgM2},
        {tp > 0, &kToolMsgPitch},
        {in.method == kSynthMethodSplit || in.method == kSynthMethodAverage, &kToolMsgMethod},
    });
    if (!res.message.empty()) return res;
    // N = Int(TK / T) + 1: durations T, 2T, ..., NT
    const std::optional<std::size_t> count = RowsFor(tk / tp);
    if (!count) {
        res.message = kToolMsgTooManyRows;
        return res;
    }
    if (*count < kMinFitSamples) {
        res.message = kToolMsgTooFewRows;
        return res;
    }
    res.expText1 = ExponentText(in.n1, in.m1);
    res.expText2 = ExponentText(in.n2, in.m2);

    const std::size_t n = *count;
    std::vector<SynthSample> rows(n);
    std::vector<double> t(n), target(n);
    for (std::size_t i = 0; i < n; ++i) {
        SynthSample& s = rows[i];
        s.t = static_cast<double>(i + 1) * tp;
        const std::optional<double> r1 = Intensity(in.a1, in.b1, in.n1 / in.m1, s.t);
        const std::optional<double> r2 = Intensity(in.a2, in.b2, in.n2 / in.m2, s.t);
        if (!r1 || !r2) {
            res.message = kToolMsgBadIntensity;
            return res;
        }
        s.r1 = *r1;
        s.r2 = *r2;
        if (in.method == kSynthMethodAverage) {
            s.target = (s.r1 + s.r2) / 2;
            s.source = 0;
        } else {
            s.source = s.t > split ? 2 : 1;
            s.target = s.source == 2 ? s.r2 : s.r1;
        }
        t[i] = s.t;
        target[i] = s.target;
    }

    const auto exact = [](int k) { return kExponentCandidates[static_cast<std::size_t>(k - 1)].value; };
    const int marked = FitTrials(t, target, in.bRoundFactor, exact, exact, res.trials);
    AdoptTrial(res, rows, marked);
    return res;
}

SynthInput SynthInputFromModel(const Model& m)
{
    SynthInput in;
    in.method = m.SynthMethod;
    in.maxDuration = m.IntensityToolMaxDuration;
    in.splitDuration = m.IntensityToolSplitDuration;
    in.a1 = m.IntensityToolA1, in.b1 = m.IntensityToolB1, in.n1 = m.IntensityToolN1, in.m1 = m.IntensityToolM1;
    in.a2 = m.IntensityToolA2, in.b2 = m.IntensityToolB2, in.n2 = m.IntensityToolN2, in.m2 = m.IntensityToolM2;
    in.pitch = m.IntensityToolPitch;
    in.bRoundFactor = m.CoefBRoundFactor;
    return in;
}

void StoreSynthResult(Model& m, const SynthResult& r)
{
    if (!r.ok) return;
    m.IntensityToolA = r.a;
    m.IntensityToolB = r.b;
    // The composed formula is the one the conversion opens with: its exponent as n over m ("3/4" as
    // 3 and 4, "1.0" as 1 and 1), so the conversion's own check of m finds the m it needs.
    float n = 0, mm = 0;
    ParseExponentText(r.expText, n, mm);
    m.IntensityToolN = n;
    m.IntensityToolM = mm;
    m.SynthExpText = r.expText;
    m.SynthExpText1 = r.expText1;
    m.SynthExpText2 = r.expText2;
    m.SynthRowCount = static_cast<int32_t>(r.rows.size());
    m.SynthMarkedRow = static_cast<int16_t>(r.marked);
}

ConvResult ConvertFormulaUnit(const ConvInput& in)
{
    ConvResult res;
    const double tk = in.maxDuration, tp = in.pitch;
    res.message = FirstFailure({
        {tk > 0, &kToolMsgTk},
        {in.a > 0, &kToolMsgA1},
        {in.n > 0, &kToolMsgN},
        {in.m > 0, &kToolMsgM},
        {tp > 0, &kToolMsgPitch},
        {in.direction == kConvMinutesToHours || in.direction == kConvHoursToMinutes, &kToolMsgDirection},
    });
    if (!res.message.empty()) return res;
    // R0 = Int(TK / T) + 1 grid rows; N = Int(TK / T + 0.5) sampled durations (R0 - 1 or R0)
    const std::optional<std::size_t> gridRows = RowsFor(tk / tp);
    if (!gridRows) {
        res.message = kToolMsgTooManyRows;
        return res;
    }
    const std::size_t n = static_cast<std::size_t>(Int(tk / tp + 0.5));
    if (n < kMinFitSamples) {
        res.message = kToolMsgTooFewRows;
        return res;
    }
    res.gridRows = *gridRows;
    res.givenExpText = ExponentText(in.n, in.m);

    // Steps of both units, each a single: s_src = T / (59 (d - 1) + 1), s_dst = T / (59 (2 - d) + 1)
    const bool toHours = in.direction == kConvMinutesToHours;
    const float stepSrc = static_cast<float>(toHours ? tp : tp / kMinutesPerHour);
    const float stepDst = static_cast<float>(toHours ? tp / kMinutesPerHour : tp);
    std::vector<ConvSample> rows(n);
    std::vector<double> u(n), target(n);
    for (std::size_t i = 0; i < n; ++i) {
        ConvSample& s = rows[i];
        const double fi = static_cast<float>(i + 1);  // the row number as a single
        s.t = fi * static_cast<double>(stepSrc);
        s.u = fi * static_cast<double>(stepDst);
        const std::optional<double> r = Intensity(in.a, in.b, in.n / in.m, s.t);
        if (!r) {
            res.message = kToolMsgBadIntensity;
            return res;
        }
        s.r = *r;
        u[i] = s.u;
        target[i] = s.r;
    }

    // fitted with the candidate as a single, scored with it rounded to 3 decimals
    const auto single = [](int k) {
        return static_cast<double>(static_cast<float>(kExponentCandidates[static_cast<std::size_t>(k - 1)].value));
    };
    const auto rounded = [&single](int k) { return Round5001(single(k), kExpRoundFactor); };
    const int marked = FitTrials(u, target, in.bRoundFactor, single, rounded, res.trials);
    AdoptTrial(res, rows, marked);
    return res;
}

ConvInput ConvInputFromModel(const Model& m)
{
    ConvInput in;
    in.direction = m.IntensityUnitConvert;
    in.maxDuration = m.IntensityToolMaxDuration;
    in.pitch = m.IntensityToolPitch;
    in.a = m.IntensityToolA, in.b = m.IntensityToolB, in.n = m.IntensityToolN, in.m = m.IntensityToolM;
    in.bRoundFactor = m.CoefBRoundFactor;
    return in;
}

void StoreConvResult(Model& m, const ConvResult& r)
{
    if (!r.ok) return;
    m.IntensityToolConvA = r.a;
    m.IntensityToolConvB = r.b;
    m.IntensityToolConvExp = r.x;
    m.ConvExpText = r.expText;
    m.SynthRowCount = static_cast<int32_t>(r.rows.size());
    m.SynthMarkedRow = static_cast<int16_t>(r.marked);
}

void ParseExponentText(std::string_view text, float& n, float& m)
{
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        n = ValF(text);
        m = 1;
        return;
    }
    n = ValF(text.substr(0, slash));
    m = ValF(text.substr(slash + 1));
}

}  // namespace kelvo
