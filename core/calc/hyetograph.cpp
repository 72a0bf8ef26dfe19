// Design hyetographs of a pond and of its river basin: block construction from the intensity
// formulas, arranged into the hyetograph shape, or the Ishiguro type built from the instantaneous
// intensity.
#include "core/calc/hyetograph.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr float kDayHours = 24.0f;           // a 24-hour rainfall's formula duration (h)
constexpr float kTwoDayHours = 48.0f;        // duration (h) of the 48-hour probable rainfall
constexpr float kThreeDayHours = 72.0f;      // duration (h) of the 72-hour probable rainfall
constexpr double kCompletionHours = 24.0;    // hours 24..48 and 48..72 of a completed rainfall
constexpr double kRiverMeanFactor = 100000;  // river side: mean intensity kept to 0.00001 mm/hr
constexpr double kRiverDepthFactor = 1000;   // river side: cumulative depth kept to 0.001 mm


// One intensity formula: coefficients a, b (double) and the exponent parts n, m (single).
struct Formula {
    double a = 0;
    double b = 0;
    float n = 0;
    float m = 0;
    // x = n / m, a single-precision quotient.
    float exponent() const { return n / m; }
};

// The inputs in which the pond side and the river side differ.
struct HyetoSettings {
    bool river = false;  // river side: rounded means and depths, no m guards, one-pass central shape
    int16_t form = 0;    // FormulaForm (run-wide)
    int16_t durationMode = 0;
    float rainHours = 0;  // T (h)
    double rain48 = 0, rain72 = 0, rainLong = 0;  // probable rainfalls (mm)
    int16_t shape = 0;
    float peakPosition = 0;  // CH of the Ishiguro type
    int16_t merge = 0;       // FormulaMerge
    int16_t junction = 0;    // R (min)
    Formula f1, f2, adopted;
    float tiFactor = 1;  // 1 when the formula's t is in minutes, 60 when in hours
    float pitch = 0;     // block length (min)
    int32_t steps = 0;   // M
};

// Where one side writes: its intensity (mm/hr) and rain (mm) series and its largest block rain.
struct HyetoOutputs {
    PondSeries<double>& intensity;
    PondSeries<double>& rain;
    double& peakRain;
};

Formula MakeFormula(double a, double b, float n, float mm) { return Formula{a, b, n, mm}; }

HyetoSettings PondSettings(const Model& m, int st, int p)
{
    HyetoSettings s;
    s.form = m.FormulaForm;
    s.durationMode = m.DurationMode(st, p);
    s.rainHours = m.RainHours(st, p);
    s.rain48 = m.Rain48(st, p);
    s.rain72 = m.Rain72(st, p);
    s.rainLong = m.RainLong(st, p);
    s.shape = m.HyetoShape(st, p);
    s.peakPosition = m.PeakPosition(st, p);
    s.merge = m.FormulaMerge(st, p);
    s.junction = m.FormulaJunction(st, p);
    s.f1 = MakeFormula(m.FormulaA1(st, p), m.FormulaB1(st, p), m.FormulaN1(st, p), m.FormulaM1(st, p));
    s.f2 = MakeFormula(m.FormulaA2(st, p), m.FormulaB2(st, p), m.FormulaN2(st, p), m.FormulaM2(st, p));
    s.adopted = MakeFormula(m.FormulaAAdopted(st, p), m.FormulaBAdopted(st, p), m.FormulaNSynth(st, p),
                            m.FormulaMSynth(st, p));
    s.tiFactor = m.TiUnitFactor(st, p);
    s.pitch = m.RainPitch(st, p);
    s.steps = m.RainStepCount;
    return s;
}

HyetoSettings RiverSettings(const Model& m, int st, int p)
{
    HyetoSettings s;
    s.river = true;
    s.form = m.FormulaForm;
    s.durationMode = m.RiverDurationMode(st, p);
    s.rainHours = m.RiverRainHours(st, p);
    s.rain48 = m.RiverRain48(st, p);
    s.rain72 = m.RiverRain72(st, p);
    s.rainLong = m.RiverRainLong(st, p);
    s.shape = m.RiverHyetoShape(st, p);
    s.peakPosition = m.RiverPeakPosition(st, p);
    s.merge = m.RiverFormulaMerge(st, p);
    s.junction = m.RiverFormulaJunction(st, p);
    s.f1 = MakeFormula(m.RiverFormulaA1(st, p), m.RiverFormulaB1(st, p), m.RiverFormulaN1(st, p),
                       m.RiverFormulaM1(st, p));
    s.f2 = MakeFormula(m.RiverFormulaA2(st, p), m.RiverFormulaB2(st, p), m.RiverFormulaN2(st, p),
                       m.RiverFormulaM2(st, p));
    s.adopted = MakeFormula(m.RiverFormulaA3(st, p), m.RiverFormulaB3(st, p), m.RiverFormulaN3(st, p),
                            m.RiverFormulaM3(st, p));
    s.tiFactor = m.RiverTiUnitFactor(st, p);
    s.pitch = m.RiverRainPitch(st, p);
    s.steps = m.RiverRainStepCount;
    return s;
}

HyetoOutputs PondOutputs(Model& m) { return {m.RiverRainSeries, m.RainSeries, m.PeakRain}; }
HyetoOutputs RiverOutputs(Model& m) { return {m.RiverStepMeanIntensity, m.RiverStepRain, m.RiverPeakRain}; }

// True when both series are sized and hold the current pond; then grows their step bound to M.
bool PrepareOutputs(const Model& m, HyetoOutputs& out, int steps)
{
    const int st = m.CurStage, p = m.CurPond;
    for (PondSeries<double>* t : {&out.intensity, &out.rain}) {
        if (!t->allocated() || !t->inBounds({st, p, 1})) return false;
        t->growLast(steps);
    }
    return true;
}

// Clears the current pond's part of a series over its whole step range.
void ClearSeries(PondSeries<double>& t, int st, int p)
{
    t.fillLast(0.0, 1, t.ubound(3), st, p);
}

// Mean intensity (mm/hr) of a formula at the duration t (formula time unit); false when the form
// cannot be evaluated at t (form 2 needs t > 0; an unknown form gives nothing).
//   form 0: a / (t^x + b)    form 1: a / (t + b)^x    form 2: a / (sqrt(t) + b)^x
bool MeanIntensity(int16_t form, const Formula& f, float t, double& r)
{
    return FormulaMeanIntensity(form, f.a, f.b, f.exponent(), t, r);
}

// Instantaneous intensity (mm/hr) at the time tau (formula time unit), the derivative of tau r(tau):
//   form 0, W = tau^x:       a ((1 - x) W + b) / (W + b)^2
//   form 1:                  a ((1 - x) tau + b) / (tau + b)^(x + 1)
//   form 2, s = sqrt(tau):   a ((1 - x/2) s + b) / (s + b)^(x + 1)
// False when the form cannot be evaluated at tau (form 2 needs tau > 0).
bool InstantIntensity(int16_t form, const Formula& f, float tau, double& r)
{
    const double x = f.exponent();
    const double td = tau;
    switch (form) {
    case kFormulaFormGeneral: {
        const double w = std::pow(td, x);
        r = f.a * ((1.0 - x) * w + f.b) / ((w + f.b) * (w + f.b));
        return true;
    }
    case kFormulaFormNagano: r = f.a * ((1.0 - x) * td + f.b) / std::pow(td + f.b, x + 1.0); return true;
    case kFormulaFormKinki: {
        if (!(tau > 0)) return false;
        const double s = std::sqrt(td);
        r = f.a * ((1.0 - x / 2.0) * s + f.b) / std::pow(s + f.b, x + 1.0);
        return true;
    }
    default: return false;
    }
}

// The blocks largest first (index n = 1..), with index 0 and every index past the last computed
// block reading 0.
struct Blocks {
    std::vector<double> intensity;  // BlockIntensity (mm/hr)
    std::vector<double> rain;       // BlockRain (mm)
    explicit Blocks(int count)
        : intensity(static_cast<std::size_t>(count) + 2, 0.0), rain(static_cast<std::size_t>(count) + 2, 0.0)
    {
    }
    void set(int n, double in, double pitch)
    {
        intensity[static_cast<std::size_t>(n)] = in;
        rain[static_cast<std::size_t>(n)] = pitch * in / units::kMinutesPerHour;
    }
};

// Blocks 1..N from the formulas, negative increments flagged and used as 0. Returns r_N, the last
// mean intensity; writes the pond side's edit buffers.
double FormulaBlocks(Model& m, const HyetoSettings& s, int count, Blocks& blk)
{
    Formula inUse = s.adopted;  // kept by a FormulaMerge other than 0, 1 and 2
    double r = 0.0;             // r_n; keeps its previous value when the formula cannot be evaluated
    double previousDepth = 0.0;  // P = (n - 1) r_(n-1)
    for (int n = 1; n <= count; ++n) {
        const float elapsed = static_cast<float>(n) * s.pitch;  // n x pitch (min)
        if (s.merge == 0 || s.merge == 1) inUse = s.adopted;
        else if (s.merge == kFormulaMergeSideBySide) inUse = elapsed > static_cast<float>(s.junction) ? s.f2 : s.f1;
        if (!s.river) {
            m.FormulaAEdit = inUse.a;
            m.FormulaBEdit = inUse.b;
            m.FormulaNEdit = inUse.n;
            m.FormulaMEdit = inUse.m;
        }

        const float t = elapsed / s.tiFactor;  // t_n in the formula's time unit
        double r1 = 0.0, r2 = 0.0;
        if (s.junction == kFormulaJunctionMean) {
            // r_n = (r1(t_n) + r2(t_n)) / 2; the pond side needs both m non-zero
            const bool guard = s.river || (s.f1.m != 0 && s.f2.m != 0);
            if (guard && MeanIntensity(s.form, s.f1, t, r1) && MeanIntensity(s.form, s.f2, t, r2))
                r = (r1 + r2) / 2.0;
        } else if ((s.river || inUse.m > 0) && MeanIntensity(s.form, inUse, t, r1)) {
            r = r1;
        }

        // In = n r_n - (n - 1) r_(n-1); the river side rounds r_n and n r_n first
        double depth = n * r;
        if (s.river) {
            r = Round5(r, kRiverMeanFactor);
            depth = Round5(n * r, kRiverDepthFactor);
        }
        const double in = depth - previousDepth;
        previousDepth = depth;

        if (in < 0) m.NegativeIntensity = kFlagOn;
        blk.set(n, in, s.pitch);
        const auto i = static_cast<std::size_t>(n);
        if (blk.intensity[i] < 0) blk.intensity[i] = 0.0;
        if (blk.rain[i] < 0) blk.rain[i] = 0.0;
    }
    return r;
}

// The largest block rain; a first block without rain moves the blocks after the last
// rainless block to the front (scanning back from block N) and clears the rest.
void LeadingZeros(Blocks& blk, int count, double& peakRain)
{
    if (blk.rain[1] > 0) {
        peakRain = blk.rain[1];
        return;
    }
    peakRain = 0.0;
    int z = 1;  // first block kept; 1 when no block of 1..N is exactly rainless
    for (int n = count; n >= 1; --n) {
        if (blk.rain[static_cast<std::size_t>(n)] == 0) {
            z = n + 1;
            break;
        }
        peakRain = std::max(peakRain, blk.rain[static_cast<std::size_t>(n)]);
    }
    if (z == 1) return;
    for (int n = z; n <= count; ++n) {
        const auto to = static_cast<std::size_t>(n - z + 1);
        blk.intensity[to] = blk.intensity[static_cast<std::size_t>(n)];
        blk.rain[to] = blk.rain[static_cast<std::size_t>(n)];
    }
    for (int n = count - z + 2; n <= count; ++n) blk.set(n, 0.0, 0.0);
}

// A 24-hour rainfall completed to a longer duration from the probable rainfalls. Blocks
// N + 1.. get the rain of each further period spread evenly; neither clamped nor flagged.
void CompleteLongRain(const HyetoSettings& s, int count, int steps, double lastMean, Blocks& blk)
{
    if (s.durationMode == kDurationModeOwn || !(s.rainHours > kDayHours)) return;
    auto fill = [&](int from, int to, double intensity) {
        for (int n = from; n <= std::min(to, steps); ++n) blk.set(n, intensity, s.pitch);
    };
    fill(count + 1, 2 * count, s.rain48 / kCompletionHours - lastMean);
    if (s.rainHours == kTwoDayHours) return;
    fill(2 * count + 1, 3 * count, (s.rain72 - s.rain48) / kCompletionHours);
    if (s.rainHours == kThreeDayHours) return;
    fill(3 * count + 1, steps, (s.rainLong - s.rain72) / (s.rainHours - kThreeDayHours));
}

// The arranged series, positions 1..M (index 0 unused, index M + 1 taken by the pond's central
// shape before its shift).
struct Arranged {
    std::vector<double> intensity;
    std::vector<double> rain;
    explicit Arranged(int steps)
        : intensity(static_cast<std::size_t>(steps) + 2, 0.0), rain(static_cast<std::size_t>(steps) + 2, 0.0)
    {
    }
    void place(int pos, const Blocks& blk, int k)
    {
        const auto i = static_cast<std::size_t>(pos);
        const auto b = static_cast<std::size_t>(k);
        intensity[i] = blk.intensity[b];
        rain[i] = blk.rain[b];
    }
    // The central shapes: a placed value <= 0 takes the previous block's value, each on its own.
    void placeCentral(int pos, const Blocks& blk, int k)
    {
        place(pos, blk, k);
        if (k < 2) return;
        const auto i = static_cast<std::size_t>(pos);
        const auto b = static_cast<std::size_t>(k - 1);
        if (intensity[i] <= 0) intensity[i] = blk.intensity[b];
        if (rain[i] <= 0) rain[i] = blk.rain[b];
    }
};

// Shape 1: position i takes block i; side by side formulas put block J + 1 at the junction
// position J = RoundEven(R / pitch + 1).
void ArrangeFront(const HyetoSettings& s, int steps, const Blocks& blk, Arranged& out)
{
    for (int i = 1; i <= steps; ++i) out.place(i, blk, i);
    if (s.merge != kFormulaMergeSideBySide || !(s.pitch > 0)) return;
    const float junction = static_cast<float>(s.junction) / s.pitch + 1.0f;
    const double j = RoundHalfEven(junction);
    if (j >= 1 && j <= steps) out.place(static_cast<int>(j), blk, static_cast<int>(j) + 1);
}

// Shape 3: position i takes block M - i + 1; side by side formulas put block M - i + 2 at the
// position i = M - R / pitch.
void ArrangeBack(const HyetoSettings& s, int steps, const Blocks& blk, Arranged& out)
{
    for (int i = 1; i <= steps; ++i) out.place(i, blk, steps - i + 1);
    if (s.merge != kFormulaMergeSideBySide || !(s.pitch > 0)) return;
    const double i = static_cast<double>(steps) - static_cast<double>(static_cast<float>(s.junction) / s.pitch);
    if (i >= 1 && i <= steps && i == Int(i)) {
        const int pos = static_cast<int>(i);
        out.place(pos, blk, steps - pos + 2);
    }
}

// Shape 12: block 1 at L = Int(M / 2) + 1, even blocks leftwards, odd blocks rightwards.
void ArrangeCentralLeft(int steps, const Blocks& blk, Arranged& out)
{
    const int peak = steps / 2 + 1;
    out.placeCentral(peak, blk, 1);
    int left = peak, right = peak;
    for (int k = 2; k <= steps; ++k) out.placeCentral(k % 2 == 0 ? --left : ++right, blk, k);
}

// Pond's central shape: block 1 at Q = Int(M / 2) + 1, even blocks rightwards, odd blocks
// leftwards; an empty position 1 (even M) shifts positions 2..M + 1 one to the left.
void ArrangeCentral(int steps, const Blocks& blk, Arranged& out)
{
    const int peak = steps / 2 + 1;
    out.placeCentral(peak, blk, 1);
    int left = peak, right = peak;
    for (int k = 2; k <= steps; ++k) out.placeCentral(k % 2 == 0 ? ++right : --left, blk, k);
    if (out.intensity[1] != 0) return;
    for (int i = 1; i <= steps; ++i) {
        const auto to = static_cast<std::size_t>(i);
        out.intensity[to] = out.intensity[to + 1];
        out.rain[to] = out.rain[to + 1];
    }
}

// River's central shape in one pass: blocks M - 1, M - 3, ... (while > 0), then s, s + 2, ... up
// to M with s = 1 for odd M and 2 for even M.
void ArrangeCentralOnePass(int steps, const Blocks& blk, Arranged& out)
{
    int pos = 0;
    for (int k = steps - 1; k > 0; k -= 2) out.placeCentral(++pos, blk, k);
    for (int k = steps % 2 == 1 ? 1 : 2; k <= steps; k += 2) out.placeCentral(++pos, blk, k);
}

void Arrange(const HyetoSettings& s, int steps, const Blocks& blk, Arranged& out)
{
    if (steps < 1) return;
    if (s.shape == kHyetoShapeFront) ArrangeFront(s, steps, blk, out);
    else if (s.shape == kHyetoShapeBack) ArrangeBack(s, steps, blk, out);
    else if (s.river) ArrangeCentralOnePass(steps, blk, out);
    else if (s.shape == kHyetoShapeCentralLeft) ArrangeCentralLeft(steps, blk, out);
    else ArrangeCentral(steps, blk, out);
}

// Positions 1..M with a negative value set to 0, each series on its own.
void ClampSeries(const Model& m, HyetoOutputs& out, int steps)
{
    const int st = m.CurStage, p = m.CurPond;
    for (int i = 1; i <= steps; ++i) {
        if (out.intensity(st, p, i) < 0) out.intensity(st, p, i) = 0.0;
        if (out.rain(st, p, i) < 0) out.rain(st, p, i) = 0.0;
    }
}

// The Ishiguro type: the peak block at kp = Int(M CH + 0.5) (at least 1, at most M), the rising
// side filled from the peak backwards on the time scale CH, the falling side on 1 - CH. The peak
// block takes the formula's mean intensity over one block, the others the instantaneous intensity
// at tau = (i - 1) pitch / f.
void BuildIshiguro(const Model& m, const HyetoSettings& s, HyetoOutputs& out)
{
    const int st = m.CurStage, p = m.CurPond;
    const int steps = std::max(s.steps, 0);
    if (steps < 1) {
        out.peakRain = 0.0;
        return;
    }
    const float ch = s.peakPosition;
    // kp = Int(M CH + 0.5), kept within 1..M so that the peak block is always placed
    const double kpRaw = ch == 0 ? 1.0 : Int(static_cast<double>(steps) * ch + 0.5);
    const int kp = !(kpRaw >= 1) ? 1 : kpRaw > steps ? steps : static_cast<int>(kpRaw);

    double r = 0.0;  // keeps its previous value where form 2 cannot be evaluated
    auto put = [&](int pos, int i, float scale) {
        if (i == 1) {
            MeanIntensity(s.form, s.adopted, s.pitch / s.tiFactor, r);
        } else {
            const float tau = static_cast<float>(i - 1) * s.pitch / scale / s.tiFactor;
            InstantIntensity(s.form, s.adopted, tau, r);
        }
        out.intensity(st, p, pos) = r;
        out.rain(st, p, pos) = s.pitch * r / units::kMinutesPerHour;
    };
    if (ch == 0) {
        for (int i = 1; i <= steps; ++i) put(i, i, 1.0f);
    } else {
        for (int i = 1; i <= kp; ++i) put(kp - i + 1, i, ch);
        const float fall = 1.0f - ch;
        for (int i = 2; i <= steps - kp + 1; ++i) put(kp + i - 1, i, fall);
    }
    out.peakRain = out.rain(st, p, kp);
}

// The whole construction of one side: clear, blocks, leading zeros, completion, arrangement, clamp.
void BuildHyetograph(Model& m, const HyetoSettings& s, HyetoOutputs out)
{
    const int st = m.CurStage, p = m.CurPond;
    const int steps = std::max(s.steps, 0);
    if (!PrepareOutputs(m, out, steps)) return;
    ClearSeries(out.intensity, st, p);
    ClearSeries(out.rain, st, p);

    if (s.shape == kHyetoShapeIshiguro) {
        BuildIshiguro(m, s, out);
        ClampSeries(m, out, steps);
        return;
    }

    // N = Int(60 / pitch x H + 0.5), H the formula's duration (h)
    const float hours = s.durationMode == kDurationMode24h && !(s.rainHours < kDayHours) ? kDayHours : s.rainHours;
    const int count = s.pitch > 0 ? std::max(0, static_cast<int>(Int(units::kMinutesPerHourF / s.pitch * hours + 0.5))) : 0;

    Blocks blk(std::max(count, steps));
    const double lastMean = FormulaBlocks(m, s, count, blk);
    LeadingZeros(blk, count, out.peakRain);
    CompleteLongRain(s, count, steps, lastMean, blk);

    Arranged arranged(steps);
    Arrange(s, steps, blk, arranged);
    for (int i = 1; i <= steps; ++i) {
        out.intensity(st, p, i) = arranged.intensity[static_cast<std::size_t>(i)];
        out.rain(st, p, i) = arranged.rain[static_cast<std::size_t>(i)];
    }
    ClampSeries(m, out, steps);
}

// RiverRainSame 1: the pond's rainfall settings become the river's (PeakPosition excepted).
void CopyPondRainToRiver(Model& m, int st, int p)
{
    m.RiverDurationMode(st, p) = m.DurationMode(st, p);
    m.RiverRainHours(st, p) = m.RainHours(st, p);
    m.RiverHyetoShape(st, p) = m.HyetoShape(st, p);
    m.RiverFormulaMerge(st, p) = m.FormulaMerge(st, p);
    m.RiverFormulaA1(st, p) = m.FormulaA1(st, p);
    m.RiverFormulaB1(st, p) = m.FormulaB1(st, p);
    m.RiverFormulaN1(st, p) = m.FormulaN1(st, p);
    m.RiverFormulaM1(st, p) = m.FormulaM1(st, p);
    m.RiverFormulaA2(st, p) = m.FormulaA2(st, p);
    m.RiverFormulaB2(st, p) = m.FormulaB2(st, p);
    m.RiverFormulaN2(st, p) = m.FormulaN2(st, p);
    m.RiverFormulaM2(st, p) = m.FormulaM2(st, p);
    m.RiverFormulaA3(st, p) = m.FormulaAAdopted(st, p);
    m.RiverFormulaB3(st, p) = m.FormulaBAdopted(st, p);
    m.RiverFormulaN3(st, p) = m.FormulaNSynth(st, p);
    m.RiverFormulaM3(st, p) = m.FormulaMSynth(st, p);
    m.RiverFormulaJunction(st, p) = m.FormulaJunction(st, p);
    m.RiverTiUnitFactor(st, p) = m.TiUnitFactor(st, p);
    m.RiverTiUnit(st, p) = m.TiUnit(st, p);
    m.RiverRain48(st, p) = m.Rain48(st, p);
    m.RiverRain72(st, p) = m.Rain72(st, p);
    m.RiverRainLong(st, p) = m.RainLong(st, p);
    m.RiverTiUnitText(st, p) = m.TiUnitText(st, p);
    m.RiverFormulaCount(st, p) = m.FormulaCount(st, p);
}

// True when the river-side input tables hold the current pond.
bool RiverInputsHold(const Model& m, int st, int p)
{
    return m.RiverHyetoShape.allocated() && m.RiverHyetoShape.inBounds({st, p}) && m.RiverRainSame.inBounds({st, p});
}

}  // namespace

bool FormulaMeanIntensity(int16_t form, double a, double b, float n, float m, float t, double& r)
{
    return MeanIntensity(form, MakeFormula(a, b, n, m), t, r);
}

void BasinHydrograph(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    if (!m.HyetoShape.allocated() || !m.HyetoShape.inBounds({st, p})) return;
    BuildHyetograph(m, PondSettings(m, st, p), PondOutputs(m));
}

void IshiguroHyetograph(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    if (!m.HyetoShape.allocated() || !m.HyetoShape.inBounds({st, p})) return;
    HyetoOutputs out = PondOutputs(m);
    const HyetoSettings s = PondSettings(m, st, p);
    if (PrepareOutputs(m, out, std::max(s.steps, 0))) BuildIshiguro(m, s, out);
}

void RiverHydrograph(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    if (!RiverInputsHold(m, st, p)) return;
    HyetoOutputs out = RiverOutputs(m);
    if (!PrepareOutputs(m, out, std::max(m.RiverRainStepCount, 0))) return;
    if (m.RiverRainSame(st, p) == kRiverRainSameAsPond) CopyPondRainToRiver(m, st, p);
    BuildHyetograph(m, RiverSettings(m, st, p), out);
}

void RiverIshiguroHyetograph(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    if (!RiverInputsHold(m, st, p)) return;
    HyetoOutputs out = RiverOutputs(m);
    const HyetoSettings s = RiverSettings(m, st, p);
    if (PrepareOutputs(m, out, std::max(s.steps, 0))) BuildIshiguro(m, s, out);
}

std::optional<double> FormulaMeanIntensityChecked(int16_t form, double a, double b, double x, double t)
{
    // A power of a base below 0 is real only for a whole exponent; a base of 0 under a negative
    // exponent, or a denominator of 0, is caught by the finite test of the result.
    const bool wholeExponent = std::isfinite(x) && x == std::trunc(x);
    auto power = [&](double base) -> std::optional<double> {
        if (base < 0 && !wholeExponent) return std::nullopt;
        return std::pow(base, x);
    };
    std::optional<double> denominator;
    switch (form) {
    case kFormulaFormGeneral:
        if (const auto w = power(t)) denominator = *w + b;
        break;
    case kFormulaFormNagano: denominator = power(t + b); break;
    case kFormulaFormKinki:
        if (t >= 0) denominator = power(std::sqrt(t) + b);
        break;
    default: break;
    }
    if (!denominator || *denominator == 0 || !std::isfinite(*denominator)) return std::nullopt;
    const double r = a / *denominator;
    if (!std::isfinite(r)) return std::nullopt;
    return r;
}

int32_t DesignRainSteps(float pitch, float hours)
{
    constexpr double kHalfUp = 0.5;
    constexpr double kLargest = 1.0e9;  // more blocks than a count holds
    if (!(pitch > 0)) return 0;
    const double blocks = Int(static_cast<double>(units::kMinutesPerHourF / pitch * hours) + kHalfUp);
    if (!(blocks > 0)) return 0;
    return static_cast<int32_t>(std::min(blocks, kLargest));
}

bool FormulaMeanIntensity(int16_t form, double a, double b, double x, double t, double& r)
{
    switch (form) {
    case kFormulaFormGeneral: r = a / (std::pow(t, x) + b); return true;
    case kFormulaFormNagano: r = a / std::pow(t + b, x); return true;
    case kFormulaFormKinki:
        if (!(t > 0)) return false;
        r = a / std::pow(std::sqrt(t) + b, x);
        return true;
    default: return false;
    }
}

}  // namespace kelvo
