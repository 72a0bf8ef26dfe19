// Calculation-pitch checks and resampling (see pitch.h).
#include "core/files/pitch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "core/vb/vbmath.h"
#include "core/vb/vbtext.h"

namespace kelvo {

namespace {

// At most this many candidate pitches are tried (a guard against a nonsensical DeltaT).
constexpr long kMaxPitchCandidates = 1000000;
// A span within this fraction of a step of a whole number of steps counts as that number.
constexpr double kStepTolerance = 1e-3;

// A pond position that takes part in the checks: its data file is named and its tables exist.
bool TakesPart(const Model& m, int s, int p)
{
    return !m.PondFilePath(s, p).empty() && m.ArrivalTime.inBounds({s, p});
}

// Stage bound of the checks and the pond count of stage s, both within the layout tables.
int StagesOf(const Model& m) { return std::clamp(m.stageBound(), 0, kMaxStages); }
int PondsOf(const Model& m, int s) { return std::clamp<int>(m.PondsPerStage(s), 0, kMaxPondsPerStage); }

struct PondPos {
    int s = 0;
    int p = 0;
};

// The first taking-part pond whose arrival time is not a whole multiple of c; s = 0 when none.
PondPos FirstArrivalMisfit(const Model& m, float c)
{
    for (int s = 1; s <= StagesOf(m); ++s)
        for (int p = 1; p <= PondsOf(m, s); ++p)
            if (TakesPart(m, s, p) && IsNotMultiple(m.ArrivalTime(s, p), c) == 1) return {s, p};
    return {};
}

std::string NotDivisibleMessage(const PondPos& at, const std::string& what, float time, float deltaT)
{
    return NumText(at.s) + kPitchStageText + NumText(at.p) + what + NumText(time) + kPitchNotDivisible1 +
           kPitchLineBreak + kPitchNotDivisible2 + NumText(deltaT) + kPitchNotDivisible3;
}

// Value of interval i (1-based, between values i and i+1) at time t; false when t is not in it.
// The bounds are compared in single precision and used unrounded.
bool InInterval(float t, float pitch, std::size_t i, const std::vector<double>& values, double& out)
{
    const double lo = static_cast<double>(pitch) * static_cast<double>(i - 1);
    const double hi = static_cast<double>(pitch) * static_cast<double>(i);
    if (!(static_cast<float>(lo) <= t && t <= static_cast<float>(hi))) return false;
    const double v1 = values[i - 1];
    const double v2 = values[i];
    // v(t) = v_i + (v_(i+1) - v_i) / (hi - lo) * (t - lo)
    out = hi == lo ? v1 : v1 + (v2 - v1) / (hi - lo) * (static_cast<double>(t) - lo);
    return true;
}

}  // namespace

int IsNotMultiple(float a, float b)
{
    const float x = b > 0 ? a / b : 0.0f;
    return x != static_cast<float>(Int(x)) ? 1 : 0;
}

PitchCheckResult PitchCheck(Model& m, Prompt& prompt, int mode)
{
    PitchCheckResult result;
    const float deltaT = m.DeltaT;
    if (!(deltaT > 0) || !std::isfinite(deltaT)) return result;

    const bool tenths = deltaT < kPitchStepWhole;
    const float step = tenths ? -kPitchStepTenth : -kPitchStepWhole;
    const float last = tenths ? kPitchStepTenth : kPitchStepWhole;

    bool found = false;
    PondPos misfit;
    long tried = 0;
    for (float c = deltaT; c >= last && tried < kMaxPitchCandidates; ++tried) {
        misfit = FirstArrivalMisfit(m, c);
        if (misfit.s == 0) {
            result.pitch = c;
            found = true;
            break;
        }
        const float next = c + step;
        if (!(next < c)) break;
        c = next;
    }
    if (mode != 1) return result;

    if (!found) {
        prompt.message(NotDivisibleMessage(misfit, kPitchArrivalText, m.ArrivalTime(misfit.s, misfit.p), deltaT));
        result.cancel = true;
    } else if (result.pitch != deltaT) {
        const std::string question = kPitchPropose1 + NumText(result.pitch) + kPitchPropose2 + kPitchLineBreak +
                                     kPitchPropose3 + NumText(deltaT) + kPitchPropose4 + NumText(result.pitch) +
                                     kPitchPropose5;
        if (prompt.askYesNo(question))
            m.DeltaT = result.pitch;
        else
            result.cancel = true;
    }
    return result;
}

bool DownstreamPitchCheck(Model& m, Prompt& prompt)
{
    for (int s = 1; s <= StagesOf(m) - 1; ++s) {
        for (int p = 1; p <= PondsOf(m, s); ++p) {
            if (m.PondFilePath(s, p).empty()) continue;
            if (IsNotMultiple(m.PondLinkTime(s, p), m.DeltaT) == 1) {
                prompt.message(NotDivisibleMessage({s, p}, kPitchLinkText, m.PondLinkTime(s, p), m.DeltaT));
                return true;
            }
        }
    }
    return false;
}

int ResampledStepCount(int count, float pitch, float deltaT)
{
    if (count <= 0 || !(deltaT > 0)) return 0;
    if (count == 1 || !(pitch > 0)) return 1;
    // steps = (count - 1) * pitch / deltaT + 1, the last value included
    const double span = static_cast<double>(count - 1) * static_cast<double>(pitch) / static_cast<double>(deltaT);
    const double whole = std::nearbyint(span);
    const double steps = std::abs(span - whole) < kStepTolerance ? whole : std::ceil(span);
    return static_cast<int>(std::min(steps, 2147483646.0)) + 1;
}

double StepInterpolate(float t, float pitch, const std::vector<double>& values)
{
    double v = 0;
    for (std::size_t i = 1; i + 1 <= values.size(); ++i)
        if (InInterval(t, pitch, i, values, v)) return v;
    return 0;
}

std::vector<double> ResampleSeries(const std::vector<double>& values, float pitch, float deltaT)
{
    const int steps = ResampledStepCount(static_cast<int>(values.size()), pitch, deltaT);
    std::vector<double> out(static_cast<std::size_t>(steps), 0.0);
    if (steps == 0) return out;
    if (values.size() == 1 || !(pitch > 0)) {
        out[0] = values.front();
        return out;
    }
    // The times rise, so the interval of one step is the first interval of the next one to try.
    std::size_t i = 1;
    for (int k = 1; k <= steps; ++k) {
        const float t = static_cast<float>(k - 1) * deltaT;
        double v = 0;
        bool inside = false;
        for (; i + 1 <= values.size(); ++i)
            if ((inside = InInterval(t, pitch, i, values, v))) break;
        if (!inside) {
            // Only the last step can lie beyond the last entered value: it takes that value.
            v = values.back();
            i = values.size() > 1 ? values.size() - 1 : 1;
        }
        out[static_cast<std::size_t>(k - 1)] = v;
    }
    return out;
}

namespace {

template <class Series>
void SeriesResampleInto(Model& m, const VbArray<float, 2>& pitch, const VbArray<float, 2>& count,
                        const SeriesArray<double, 3>& values, VbArray<float, 2>& steps, Series& series)
{
    const int st = m.CurStage;
    const int p = m.CurPond;
    if (!(m.DeltaT > 0) || !pitch.inBounds({st, p}) || !count.inBounds({st, p}) || !steps.inBounds({st, p}))
        return;

    // The entered values of the pond, as many as the count says and the table holds.
    std::vector<double> entered;
    const double wanted = RoundHalfEven(static_cast<double>(count(st, p)));
    if (wanted > 0 && values.inBounds({st, p, 1})) {
        const int n = static_cast<int>(std::min<double>(wanted, values.ubound(3)));
        for (int i = 1; i <= n; ++i) entered.push_back(values(st, p, i));
    }
    const std::vector<double> resampled = ResampleSeries(entered, pitch(st, p), m.DeltaT);
    const int s = static_cast<int>(resampled.size());
    steps(st, p) = static_cast<float>(s);

    // Size the series to (stages, ponds, B), keeping every pond's series.
    const int stages = m.stageBound();
    const int ponds = m.MaxPondsPerStage;
    int bound = s;
    if (series.allocated()) bound = std::max(bound, series.ubound(3));
    if (m.PondStepCount.inBounds({st, p})) bound = std::max<int>(bound, m.PondStepCount(st, p));
    bound = std::max(bound, 1);
    if (series.allocated() && series.lbound(1) == 1 && series.ubound(1) == stages && series.lbound(2) == 1 &&
        series.ubound(2) == ponds) {
        series.redimPreserve(bound);
    } else {
        Series resized({stages, ponds, bound});
        if (series.allocated()) {
            for (int a = 1; a <= std::min(stages, series.ubound(1)); ++a)
                for (int b = 1; b <= std::min(ponds, series.ubound(2)); ++b)
                    for (int k = 1; k <= std::min(bound, series.ubound(3)); ++k)
                        if (series.inBounds({a, b, k})) resized.setIfInBounds(std::as_const(series)(a, b, k), a, b, k);
        }
        series = std::move(resized);
    }
    if (!series.inBounds({st, p, 1})) return;
    for (int k = 1; k <= std::min(s, bound); ++k) series(st, p, k) = resampled[static_cast<std::size_t>(k - 1)];
    series.fillLast(0.0, s + 1, bound, st, p);
}

}  // namespace

void SeriesResample(Model& m, const VbArray<float, 2>& pitch, const VbArray<float, 2>& count,
                    const SeriesArray<double, 3>& values, VbArray<float, 2>& steps, SeriesArray<double, 3>& series)
{
    SeriesResampleInto(m, pitch, count, values, steps, series);
}

void SeriesResample(Model& m, const VbArray<float, 2>& pitch, const VbArray<float, 2>& count,
                    const SeriesArray<double, 3>& values, VbArray<float, 2>& steps, VbArray<double, 3>& series)
{
    SeriesResampleInto(m, pitch, count, values, steps, series);
}

}  // namespace kelvo
