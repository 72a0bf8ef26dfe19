// Inflow of a pond: the delayed upstream outflows of its stage, the runoff of its own basin and of
// its river basin per calculation step, and the combined inflow that the routing takes.
#include "core/calc/runoff.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/calc/rrlcurve.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr double kRationalDivisor = 360;     // Q (m3/s) = f × I (mm/hr) × A (ha) / 360
constexpr double kUnitPeakFactor = 0.8;      // unit peak q = 0.8 × A(km²) × f / (3.6 × t(h))
constexpr double kUnitPeakHourFactor = 3.6;
constexpr float kUnitGraphPitch = 10;        // minutes between the ordinates of the unit-hydrograph table
// A step bound beyond every series the chain sizes (at most 100000 steps plus one response); keeps
// a damaged time value from sizing a huge series.
constexpr double kStepGuard = 1000000;
constexpr int kBasinRowsMax = 10;           // rows of a pond's basin table

// Step bound of a per-pond step series (0 when never sized).
template <class Tab>
int StepBound(const Tab& t)
{
    return t.allocated() ? t.ubound(Tab::rank) : 0;
}

// A whole number of steps: RoundEven of a single-precision value; 0 for a value that is not
// positive (or not a number), kStepGuard at most.
int RoundEvenSteps(float x)
{
    if (!(x > 0)) return 0;
    return static_cast<int>(std::min(RoundHalfEven(static_cast<double>(x)), kStepGuard));
}

int ClampSteps(double x) { return x > 0 ? static_cast<int>(std::min(x, kStepGuard)) : 0; }

int16_t SaturateInt16(int x) { return static_cast<int16_t>(std::min<int>(x, std::numeric_limits<int16_t>::max())); }

bool RiverComputed(const Model& m, int st, int p)
{
    return m.RiverConditions == kRiverConditionsOn && m.RiverLevelInfluence.get(st, p) == kYesCode &&
           m.RiverLevelMethod.get(st, p) == kRiverLevelComputed;
}

bool ReceivingPond(const Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    if (st <= 1 || st > kMaxStages || p < 1 || p > kMaxPondsPerStage) return false;
    return m.CombinedUse(st, p) == kCombinedWithOthers && m.PondSlot(st, p) == kReceivingSlot;
}

// ---------------------------------------------------------------------------------------------
// Trapezoidal response (rational formula, river rational response)

struct Trapezoid {
    float rise = 0;        // t: the response rises with the slope Qp / t (min)
    float block = 0;       // T: block length; the falling limb reaches 0 at T + t (min)
    float dt = 0;          // calculation pitch (min)
    int lagSteps = 0;      // steps of one block's response
    int stepsPerBlock = 0; // B: offset of successive blocks (steps)
    int endStep = 0;       // E: the last step filled
    int firstStep = 1;     // steps below it receive nothing (2: step 1 skipped)
};

// The block responses summed per step: sums[1..E], from the block peaks qp[k - 1] (m3/s).
// With Tmin = min(t, T), Tmax = max(t, T), s = Qp / t and τ = Δt × (m − 1) after the block start:
//   r = s·τ (τ ≤ Tmin),  s·Tmin (τ ≤ Tmax),  Qp − (τ − T)·s (beyond: back to 0 at T + t).
// The block response is held in single precision. A zero arrival time gives no response.
std::vector<double> TrapezoidSums(const Trapezoid& z, const std::vector<double>& qp)
{
    std::vector<double> sums(static_cast<std::size_t>(z.endStep) + 1, 0.0);
    if (!(z.rise > 0)) return sums;
    const float tmin = std::min(z.rise, z.block);
    const float tmax = std::max(z.rise, z.block);
    std::vector<float> response(static_cast<std::size_t>(std::max(z.lagSteps, 0)) + 1, 0.0f);  // BlockResponse
    for (std::size_t k = 1; k <= qp.size(); ++k) {
        const long long offset = static_cast<long long>(k - 1) * z.stepsPerBlock;
        if (offset + 1 > z.endStep) break;
        const double peak = qp[k - 1];
        const double slope = peak / z.rise;
        for (int mm = 1; mm <= z.lagSteps; ++mm) {
            const float tau = z.dt * static_cast<float>(mm - 1);
            double r;
            if (tau <= tmin)
                r = slope * tau;
            else if (tau <= tmax)
                r = slope * tmin;
            else
                r = peak - static_cast<double>(tau - z.block) * slope;
            response[static_cast<std::size_t>(mm)] = static_cast<float>(r);
        }
        for (int mm = 1; mm <= z.lagSteps; ++mm) {
            const long long step = offset + mm;
            if (step > z.endStep) break;
            if (step < z.firstStep) continue;
            sums[static_cast<std::size_t>(step)] += response[static_cast<std::size_t>(mm)];
        }
    }
    return sums;
}

// ---------------------------------------------------------------------------------------------
// Triangular unit hydrograph
//
// The table holds an ordinate every 10 minutes; ordinate i stands at (i + 1) × 10 minutes after
// the start of a 10-minute rain (the triangle rises from 0 at the start to 1 at t and falls to 0
// at 2.5 t). At another calculation pitch the triangle is read at the pitch: ordinate k stands at
// (k + 1) × Δt, interpolated linearly in the table extended by 0 at 0 minutes and 0 one table
// pitch after its last ordinate, and each calculation step receives its block's rain spread evenly
// over the block's B = RoundEven(T / Δt) steps. At Δt = 10 with 10-minute blocks this is exactly
// the table convolution, and at any pitch that divides 10 minutes the runoff volume of a rain is
// the same as at 10 minutes.

// The ordinates of the table for the arrival time Int(t); none for a time the table does not hold.
std::vector<float> UnitGraphTable(float t)
{
    if (!(t >= 0 && t < 1000)) return {};
    switch (static_cast<int>(Int(t))) {
    case 10: return {1.0f, 1.0f / 3};
    case 20: return {1.0f / 2, 1.0f, 2.0f / 3, 1.0f / 3};
    case 30: return {1.0f / 3, 2.0f / 3, 1.0f, 7.0f / 9, 5.0f / 9, 3.0f / 9, 1.0f / 9};
    case 40: return {1.0f / 4, 2.0f / 4, 3.0f / 4, 1.0f, 5.0f / 6, 4.0f / 6, 3.0f / 6, 2.0f / 6, 1.0f / 6};
    case 50:
        return {1.0f / 5,   2.0f / 5,   3.0f / 5,  4.0f / 5,  1.0f,      13.0f / 15,
                11.0f / 15, 9.0f / 15,  7.0f / 15, 5.0f / 15, 3.0f / 15, 1.0f / 15};
    case 60:
        return {1.0f / 6,  2.0f / 6, 3.0f / 6, 4.0f / 6, 5.0f / 6, 1.0f,     8.0f / 9,
                7.0f / 9,  6.0f / 9, 5.0f / 9, 4.0f / 9, 3.0f / 9, 2.0f / 9, 1.0f / 9};
    default: return {};
    }
}

// The ordinates at the calculation pitch dt (see above).
std::vector<float> OrdinatesAtPitch(const std::vector<float>& table, float dt)
{
    std::vector<float> out;
    if (table.empty() || !(dt > 0)) return out;
    const std::size_t n = table.size();
    const float end = kUnitGraphPitch * static_cast<float>(n + 1);  // the triangle is 0 again here
    const double count = std::ceil(static_cast<double>(end) / dt);
    for (int k = 0; k < count; ++k) {
        const float tau = dt * static_cast<float>(k + 1);
        if (!(tau < end)) break;
        const float pos = tau / kUnitGraphPitch;  // 1 at ordinate 0
        const std::size_t i = static_cast<std::size_t>(std::floor(pos));
        const float frac = pos - static_cast<float>(i);
        const float lo = i == 0 ? 0.0f : table[i - 1];
        const float hi = i < n ? table[i] : 0.0f;
        out.push_back(frac == 0 ? lo : lo + frac * (hi - lo));
    }
    return out;
}

struct TriangleInputs {
    float arrival = 0;      // t (min): chooses the ordinates and the unit peak
    float block = 0;        // T, block length of the hyetograph (min)
    float dt = 0;           // calculation pitch (min)
    int blocks = 0;         // M
    double areaHa = 0;      // A (ha)
    double coef = 0;        // f
    double flowFactor = 0;  // FlowRoundFactor
    double round4 = 0;      // RoundFactor4
};

struct TriangleStep {
    double arranged = 0;  // rain weighted by the unit hydrograph (mm)
    double flow = 0;      // runoff (m3/s, 4 decimals)
};

// Steps 2..M × B + 1 and on over the triangle's falling limb after the last rain (element j − 2
// for step j), none beyond stepLimit (the largest step the outputs hold); rain(b) gives the rain
// (mm) of block b. Ending at M × B + 1 would cut the runoff of the last blocks off where the rain
// ends; the response runs on until the triangle of the last rain has come back to 0.
template <class RainOf>
std::vector<TriangleStep> TriangleResponse(const TriangleInputs& in, int stepLimit, RainOf rain)
{
    const std::vector<float> u = OrdinatesAtPitch(UnitGraphTable(in.arrival), in.dt);
    const int perBlock = std::max(1, RoundEvenSteps(in.block / in.dt));
    const int lastStep = std::min(
        ClampSteps(static_cast<double>(in.blocks) * perBlock + 1 + static_cast<double>(u.size())), stepLimit);
    // Rain steps 1..(M + 1) × B carry rain (terms beyond are 0); step j reads them up to j − 1.
    const int rainSteps = std::min(ClampSteps(static_cast<double>(in.blocks + 1) * perBlock), lastStep - 1);

    // Rain per calculation step: its block's rain spread over the block's steps.
    std::vector<double> stepRain(static_cast<std::size_t>(std::max(rainSteps, 0)) + 1, 0.0);
    for (int i = 1; i <= rainSteps; ++i) stepRain[static_cast<std::size_t>(i)] = rain((i - 1) / perBlock + 1) / perBlock;

    // q = (0.8 × A / 100 × f) / (t × 3.6 / 60): m3/s per mm of rain at the triangle's peak.
    const double q = (kUnitPeakFactor * in.areaHa * in.coef / units::kHaPerKm2) /
                     (static_cast<double>(in.arrival) * kUnitPeakHourFactor / units::kSecondsPerMinute);
    std::vector<TriangleStep> out;
    for (int j = 2; j <= lastStep; ++j) {
        // S = Σ Int(U(k) × R(j − 1 − k) × F + 0.5) / F, a negative term counting as 0.
        double s = 0;
        for (std::size_t k = 0; k < u.size(); ++k) {
            const long long i = static_cast<long long>(j) - 1 - static_cast<long long>(k);
            if (i < 1) break;
            if (i > rainSteps) continue;
            const double r = stepRain[static_cast<std::size_t>(i)];
            if (!(r > 0)) continue;
            const double term = Round5(u[k] * r, in.flowFactor);
            if (term > 0) s += term;
        }
        TriangleStep step;
        step.arranged = s;
        if (in.arrival > 0) s = Round5(q * s, in.flowFactor);
        step.flow = Round5(s, in.round4);
        out.push_back(step);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Runoff of the pond's basin and of its river basin

struct Pitches {
    int perBlock = 0;       // B = RoundEven(T / Δt)
    int riverPerBlock = 0;  // Br = RoundEven(river block length / Δt)
};

void PondRational(Model& m, int st, int p, const Pitches& pit)
{
    const float t = m.ArrivalTime.get(st, p);
    const int blocks = m.RainStepCount;
    const bool recorded = m.HyetoShape.get(st, p) == kHyetoShapeRecorded;

    Trapezoid z;
    z.rise = t;
    z.block = m.RainPitch.get(st, p);
    z.dt = m.DeltaT;
    z.lagSteps = m.RainLagSteps;
    z.stepsPerBlock = pit.perBlock;
    // End step: RoundEven(M × t / Δt + 1) + B for a design hyetograph. A recorded rainfall's blocks
    // last one step each and start at their own step (block k at step k, its time (k − 1) × Δt), so
    // its runoff at step j is that of the time its row stands for; the end is M + 1 + B, or later
    // where the last block's response (RainLagSteps long, from step M) runs on beyond it.
    const int designEnd = RoundEvenSteps(static_cast<float>(blocks) * t / m.DeltaT + 1);
    const double recordedEnd = std::max(static_cast<double>(blocks) + 1 + pit.perBlock,
                                        static_cast<double>(blocks) + z.lagSteps);
    z.endStep = ClampSteps(recorded ? recordedEnd : static_cast<double>(designEnd) + pit.perBlock);
    z.firstStep = 2;

    // Block peak over blocks 1..M + 1: Qp = f × I × A / 360, I the pond's arranged intensity
    // (RainIntensitySeries).
    const double coef = m.CoefTotal.get(st, p), area = m.AreaTotal.get(st, p);
    std::vector<double> qp(static_cast<std::size_t>(std::max(blocks + 1, 0)));
    for (int k = 1; k <= static_cast<int>(qp.size()); ++k)
        qp[static_cast<std::size_t>(k - 1)] = coef * m.RiverRainSeries.get(st, p, k) * area / kRationalDivisor;
    const std::vector<double> sums = TrapezoidSums(z, qp);

    if (m.PondInflowSeries.allocated()) m.PondInflowSeries.growLast(z.endStep);
    std::vector<double> rounded(sums.size());
    for (std::size_t j = 1; j < sums.size(); ++j) rounded[j] = Round5(sums[j], m.RoundFactor4);
    m.InflowFlows.setRun(sums, z.endStep, st, p);  // InflowFlows keeps the unrounded sums
    m.PondInflowSeries.setRun(rounded, z.endStep, st, p);
}

// ---------------------------------------------------------------------------------------------
// Modified RRL method: effective rain per area part, the equal-arrival-time bands, then the
// storage routing over the S~Q table built from the pond's constants and rows.

// The areas (ha) and losses of one used basin row; a direct-runoff row (zone 2) has no
// depression-storage parts.
struct RrlRow {
    double impDirect = 0, impDepression = 0, di = 0;                       // ha, ha, mm
    double pervDirect = 0, fcDirect = 0;                                   // ha, mm/hr
    double pervDepression = 0, dp = 0, fcDepression = 0;                   // ha, mm, mm/hr
    double filled = 0;  // rain held so far in the pervious depressions (mm, at most dp)
};

std::vector<RrlRow> RrlRows(const Model& m, int st, int p, double& area)
{
    std::vector<RrlRow> rows;
    area = 0;
    const int used = std::clamp<int>(m.BasinRowCount.get(st, p), 0, kBasinRowsMax);
    for (int r = 1; r <= used; ++r) {
        RrlRow row;
        row.impDirect = m.BasinRowQNTrench.get(st, p, r);
        row.pervDirect = m.BasinRowNTrench.get(st, p, r);
        row.fcDirect = m.BasinRowNPavement.get(st, p, r);
        if (m.BasinRowZone.get(st, p, r) == kBasinZoneInfil) {
            row.impDepression = m.BasinRowQNPavement.get(st, p, r);
            row.di = m.BasinRowQNTotal.get(st, p, r);
            row.pervDepression = m.BasinRowQBasins.get(st, p, r);
            row.dp = m.BasinRowQTrench.get(st, p, r);
            row.fcDepression = m.BasinRowQPavement.get(st, p, r);
        }
        area += m.BasinRowArea.get(st, p, r);
        rows.push_back(row);
    }
    return rows;
}

// The effective rain (mm over the whole area A) of one interval with rain depth `rain` (mm), the
// storm's rain before it `before` (mm) and the pitch dt (min); updates the depression fill.
//   impervious direct: p; impervious depression: p beyond the storm's first DI mm;
//   pervious direct: max(0, p − fc·Δt/60); pervious depression: the first Dp mm fill it, then
//   max(0, rest − fc·Δt/60).   E = Σ part area × depth / A
double RrlEffectiveRain(std::vector<RrlRow>& rows, double area, double rain, double before, double dt)
{
    const double hours = dt / units::kMinutesPerHour;
    double volume = 0;  // ha·mm
    for (RrlRow& r : rows) {
        const double beyondDi = std::max(0.0, before + rain - r.di) - std::max(0.0, before - r.di);
        const double fill = std::clamp(r.dp - r.filled, 0.0, rain);
        r.filled += fill;
        volume += r.impDirect * rain + r.impDepression * beyondDi +
                  r.pervDirect * std::max(0.0, rain - r.fcDirect * hours) +
                  r.pervDepression * std::max(0.0, rain - fill - r.fcDepression * hours);
    }
    return volume / area;
}

void PondRrl(Model& m, int st, int p)
{
    const int steps = std::min(StepBound(m.PondInflowSeries), StepBound(m.InflowFlows));
    const double dt = m.DeltaT, block = m.RainPitch.get(st, p);
    double area = 0;
    std::vector<RrlRow> rows = RrlRows(m, st, p, area);
    const int bands = RoundEvenSteps(static_cast<float>(m.RrlBandCount.get(st, p).num()));
    std::vector<double> weight;  // a_k / Σa
    double bandTotal = 0;
    for (int k = 1; k <= std::min(bands, kRrlMaxBands); ++k) bandTotal += m.RrlBandArea.get(st, p, k);
    for (int k = 1; k <= std::min(bands, kRrlMaxBands) && bandTotal > 0; ++k) weight.push_back(m.RrlBandArea.get(st, p, k) / bandTotal);
    const RrlCurve curve = PondRrlCurve(m, st, p);
    if (steps < 1 || !(area > 0) || weight.empty() || !(dt > 0) || curve.count < 1) return;

    // E_j: the effective rain of the interval from step j − 1 to step j (E_1 = 0), the interval's
    // rain p = I·Δt/60 with I the intensity of the hyetograph block the interval lies in.
    std::vector<double> effective(static_cast<std::size_t>(steps) + 1, 0.0);
    double before = 0;
    for (int j = 2; j <= steps; ++j) {
        const double middle = (j - 1.5) * dt;  // minutes after the rain starts
        const int b = block > 0 ? static_cast<int>(std::min(Int(middle / block), kStepGuard)) + 1 : 0;
        const double intensity = b >= 1 && b <= m.RainStepCount ? m.RiverRainSeries.get(st, p, b) : 0.0;
        const double rain = intensity * dt / units::kMinutesPerHour;
        effective[static_cast<std::size_t>(j)] = RrlEffectiveRain(rows, area, rain, before, dt);
        before += rain;
    }

    // u_j = Σ_k (a_k/Σa)·E_{j−k+1}·60/Δt (mm/hr), the inflow to the storage through the interval
    // from step j − 1 to step j; the storage balance dS/dt = u_j − Q over that interval is solved
    // exactly on the S~Q line (RrlRouteStep), from Q_1 = 0.
    const double hours = dt / units::kMinutesPerHour;
    RrlPoint at = RrlRest(curve);
    for (int j = 1; j <= steps; ++j) {
        if (j > 1) {
            double u = 0;
            for (std::size_t k = 0; k < weight.size() && static_cast<int>(k) < j - 1; ++k)
                u += weight[k] * effective[static_cast<std::size_t>(j) - k];
            at = RrlRouteStep(curve, at, u / hours, hours);
        }
        // Q (m3/s) = Q (mm/hr) × A (ha) / 360
        const double flow = at.q * area / kRationalDivisor;
        m.InflowFlows.setIfInBounds(flow, st, p, j);
        m.PondInflowSeries.setIfInBounds(Round5(flow, m.RoundFactor4), st, p, j);
    }
}

void PondTriangular(Model& m, int st, int p)
{
    m.PondInflowSeries.setIfInBounds(0, st, p, 1);
    m.InflowFlows.setIfInBounds(0, st, p, 1);
    m.RainArranged.setIfInBounds(0, st, p, 1);

    TriangleInputs in;
    in.arrival = m.ArrivalTime.get(st, p);
    in.block = m.RainPitch.get(st, p);
    in.dt = m.DeltaT;
    in.blocks = m.RainStepCount;
    in.areaHa = m.AreaTotal.get(st, p);
    in.coef = m.CoefTotal.get(st, p);
    in.flowFactor = m.FlowRoundFactor;
    in.round4 = m.RoundFactor4;
    const int limit = std::max({StepBound(m.PondInflowSeries), StepBound(m.InflowFlows), StepBound(m.RainArranged)});
    const std::vector<TriangleStep> steps =
        TriangleResponse(in, limit, [&](int b) { return m.RainSeries.get(st, p, b); });
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const int j = static_cast<int>(i) + 2;
        m.RainArranged.setIfInBounds(steps[i].arranged, st, p, j);
        m.PondInflowSeries.setIfInBounds(steps[i].flow, st, p, j);
        m.InflowFlows.setIfInBounds(steps[i].flow, st, p, j);
    }
}

void RiverRational(Model& m, int st, int p, const Pitches& pit)
{
    const float tr = m.RiverArrivalTime.get(st, p);
    const int blocks = m.RiverRainStepCount;
    const bool recorded = m.RiverHyetoShape.get(st, p) == kHyetoShapeRecorded;

    Trapezoid z;
    z.rise = tr;
    z.block = m.RiverRainPitch.get(st, p);
    z.dt = m.DeltaT;
    z.lagSteps = m.RiverRainLagSteps;
    z.stepsPerBlock = pit.riverPerBlock;
    // E = Mr + 1 + Br (recorded), else RoundEven(Mr × Tr / Δt + 1) + Br.
    const double end = recorded ? static_cast<double>(blocks) + 1
                                : RoundEvenSteps(static_cast<float>(blocks) * tr / m.DeltaT + 1);
    z.endStep = ClampSteps(end + pit.riverPerBlock);

    // Qp = fr × I × Ar / 360 over blocks 1..Mr + 1.
    const double coef = m.RiverBasinCoefMean.get(st, p), area = m.RiverBasinAreaTotal.get(st, p);
    std::vector<double> qp(static_cast<std::size_t>(std::max(blocks + 1, 0)));
    for (int k = 1; k <= static_cast<int>(qp.size()); ++k)
        qp[static_cast<std::size_t>(k - 1)] = coef * m.RiverStepMeanIntensity.get(st, p, k) * area / kRationalDivisor;
    const std::vector<double> sums = TrapezoidSums(z, qp);

    if (!m.RiverFlow.allocated()) return;
    m.RiverFlow.growLast(z.endStep);
    for (int j = 1; j <= z.endStep; ++j) m.RiverFlow.setIfInBounds(Round5(sums[static_cast<std::size_t>(j)], m.RoundFactor4), st, p, j);
}

void RiverTriangular(Model& m, int st, int p)
{
    m.RiverFlow.setIfInBounds(0, st, p, 1);
    m.RiverRainArranged.setIfInBounds(0, st, p, 1);

    TriangleInputs in;
    in.arrival = m.RiverArrivalTime.get(st, p);
    in.block = m.RiverRainPitch.get(st, p);
    in.dt = m.DeltaT;
    in.blocks = m.RiverRainStepCount;
    in.areaHa = m.RiverBasinAreaTotal.get(st, p);
    in.coef = m.RiverBasinCoefMean.get(st, p);
    in.flowFactor = m.FlowRoundFactor;
    in.round4 = m.RoundFactor4;
    const int limit = std::max(StepBound(m.RiverFlow), StepBound(m.RiverRainArranged));
    const std::vector<TriangleStep> steps =
        TriangleResponse(in, limit, [&](int b) { return m.RiverStepRain.get(st, p, b); });
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const int j = static_cast<int>(i) + 2;
        m.RiverRainArranged.setIfInBounds(steps[i].arranged, st, p, j);
        m.RiverFlow.setIfInBounds(steps[i].flow, st, p, j);
    }
}

// ---------------------------------------------------------------------------------------------
// Combined inflow, peak and series lengths

void CombineInflow(Model& m, int st, int p)
{
    const int steps = static_cast<int>(m.PondStepCount.get(st, p));
    const bool receiving = ReceivingPond(m);
    const bool infiltrates = m.BasinInfilQ.get(st, p) != 0 && m.GuidelineInfiltration == kGuidelineSimpleSheet;
    const double infilQ = m.BasinInfilQ.get(st, p);
    const double voidStorage = m.BasinVoidStorage.get(st, p);
    const bool peakStepHeld = st >= 1 && st <= kMaxStages && p >= 1 && p <= kMaxPondsPerStage;

    m.PeakInflow.setIfInBounds(0, st, p);
    double peak = 0;
    float volume = 0;  // V, the inflow volume so far (m3), single precision
    const int bound = m.PondInflowSeries.inBounds({st, p, 1}) ? std::min(steps, StepBound(m.PondInflowSeries)) : 0;
    // the series of the steps 1..bound, read and stored whole: the combined inflow replaces the
    // runoff step by step in `inflow`, as it did in the series
    std::vector<double> inflow = m.PondInflowSeries.getRun(bound, st, p);
    const std::vector<double> basin = m.InflowFlows.getRun(bound, st, p);
    const std::vector<double> upstream = receiving ? m.UpstreamInflowSum.getRun(bound, st - 1) : std::vector<double>();
    std::vector<double> infiltration(inflow.size(), 0.0);
    for (int j = 1; j <= bound; ++j) {
        // Infiltration: V += (P(j) + P(j − 1)) × Δt × 60 / 2 with P as PondInflowSeries holds it now
        // (the runoff at j, the combined inflow at j − 1); Qs = Qinf × V / Vvoid until the void
        // storage is full, Qinf from then on.
        double qs = 0;
        if (infiltrates) {
            if (j == 1)
                volume = 0;
            else
                volume = static_cast<float>(static_cast<double>(volume) +
                                            (inflow[static_cast<std::size_t>(j)] + inflow[static_cast<std::size_t>(j - 1)]) *
                                                static_cast<double>(m.DeltaT) * units::kSecondsPerMinute / 2);
            if (voidStorage <= 0 || static_cast<float>(voidStorage) < volume)
                qs = infilQ;
            else
                qs = Round5(volume * infilQ / voidStorage, m.FlowRoundFactor);
        }
        // Gross inflow G: the basin runoff, plus the upstream sum for the receiving pond.
        double gross = basin[static_cast<std::size_t>(j)];
        if (receiving) gross += upstream[static_cast<std::size_t>(j)];
        if (gross - qs < 0) qs = gross;  // infiltration never exceeds the inflow
        infiltration[static_cast<std::size_t>(j)] = qs;
        inflow[static_cast<std::size_t>(j)] = Round5(gross - qs, m.RoundFactor4);
        if (gross > peak) {
            peak = gross;
            m.PeakInflow.setIfInBounds(gross, st, p);
            if (peakStepHeld) m.PeakInflowStep(st, p) = SaturateInt16(j);
        }
    }
    m.PondInfilSeries.setRun(infiltration, bound, st, p);
    m.PondInflowSeries.setRun(inflow, bound, st, p);
    if (peakStepHeld && m.PeakInflowStep(st, p) == 0) m.PeakInflowStep(st, p) = 1;

    // Hand-given hydrographs reaching stage 2: every stage-1 pond takes the peak step of pond 1.
    if (m.AutoHydroCalc == kHydroByHand && st == 2) {
        const int ponds = std::clamp<int>(m.PondsPerStage(1), 0, kMaxPondsPerStage);
        for (int i = 1; i <= ponds; ++i) m.PeakInflowStep(1, i) = m.PeakInflowStep(1, 1);
    }

    // Length of the combined inflow for the reports: the last step that carries flow.
    const bool singleOrJob = m.StageCount == 1 || m.JobKind == kJobPondData || m.JobKind == kJobHydroOut;
    if (singleOrJob || receiving) {
        int s = st;
        if (singleOrJob) {
            if (m.StageCount == 2 && m.AutoHydroCalc == kHydroByHand) s = st - 1;
        } else {
            s = st - 1;
        }
        if (m.RecRainSpanCount.inBounds({s})) {
            for (int j = StepBound(m.PondInflowSeries); j >= 1; --j) {
                if (m.PondInflowSeries.get(st, p, j) > 0) {
                    m.RecRainSpanCount(s) = j;
                    break;
                }
            }
            if (m.RecRainSpanCount(s) > steps) m.RecRainSpanCount(s) = steps;
        }
    }

    // Length of the river flow: the last step that carries flow, at most the pond's steps.
    if (RiverComputed(m, st, p) && m.RiverStepCount.inBounds({st})) {
        int last = 0;
        for (int j = StepBound(m.RiverFlow); j >= 1; --j) {
            if (m.RiverFlow.get(st, p, j) > 0) {
                last = j;
                break;
            }
        }
        m.RiverStepCount(st) = SaturateInt16(std::min(last, steps));
    }
}

}  // namespace

// Each pond i of the previous stage p: UpstreamLagged(p, i, ·) := its outflow UpstreamOutflow(p, i, ·)
// moved L = Int(link time / Δt) steps later over the receiving pond's S steps (the first L steps 0,
// the steps after S − L + 1 also 0; steps after S keep the outflow undelayed), then summed into
// UpstreamInflowSum(p, ·). The delay always starts from the undelayed outflow, so a stage can be
// calculated again with the same result.
void UpstreamInflow(Model& m)
{
    const int st = m.CurStage;
    const int up = st - 1;
    if (up < 1 || up >= kMaxStages || !m.PondStepCount.inBounds({st, m.CurPond})) return;
    const int steps = m.PondStepCount(st, m.CurPond);  // S
    const bool byHand = m.AutoHydroCalc == kHydroByHand;

    // Hand-given hydrographs reaching stage 2 are the stage-1 outflows.
    if (byHand && st == 2 && m.UpstreamOutflow.allocated()) {
        m.UpstreamOutflow.growLast(steps);
        const int ponds = std::clamp<int>(m.PondsPerStage(1), 0, kMaxPondsPerStage);
        for (int i = 1; i <= ponds; ++i)
            for (int j = 1; j <= steps; ++j) m.UpstreamOutflow.setIfInBounds(m.HydroFlows.get(1, i, j), 1, i, j);
    }

    const int ponds = std::clamp<int>(m.PondsPerStage(up), 0, kMaxPondsPerStage);
    const int laggedBound = StepBound(m.UpstreamLagged);
    // L = Int(link time / Δt) in single precision; no delay for a link time below one pitch.
    const auto lagOf = [&](int i) {
        if (m.DeltaT <= 0) return 0;
        const float ratio = m.PondLinkTime.get(up, i) / m.DeltaT;
        return ratio >= 1 ? ClampSteps(Int(static_cast<double>(ratio))) : 0;
    };
    for (int i = 1; i <= ponds; ++i) {
        if (!m.UpstreamLagged.inBounds({up, i, 1})) continue;
        const int lag = lagOf(i);
        // The outflow copied, and over the steps 1..S delayed by L: step j takes the outflow of step
        // j − L once the steps counted from S down, c = S − j + 1, reach L; before that 0.
        const int delayed = lag == 0 ? 0 : std::min(steps, laggedBound);
        const std::vector<double> outflow = m.UpstreamOutflow.getRun(laggedBound, up, i);
        std::vector<double> lagged(outflow.size(), 0.0);
        for (int j = 1; j <= laggedBound; ++j) {
            const auto at = static_cast<std::size_t>(j);
            if (j > delayed) {
                lagged[at] = outflow[at];
                continue;
            }
            const int visited = steps - j + 1;
            lagged[at] = visited >= lag && j > lag ? outflow[static_cast<std::size_t>(j - lag)] : 0.0;
        }
        m.UpstreamLagged.setRun(lagged, laggedBound, up, i);
    }

    // The sum over the ponds of the stage, each over the steps its outflow reaches the receiving pond,
    // from 0 over the longest of them. A pond's outflow runs over its own steps n; delayed by L steps
    // it arrives until step n + L (no later than S, after which the outflow is taken undelayed), so
    // a delayed outflow's last L steps still count.
    const int sumBound = StepBound(m.UpstreamInflowSum);
    const auto arriving = [&](int i) {
        const int own = m.PondStepCount.get(up, i);
        const int reach = own >= steps ? own : std::min(own + lagOf(i), steps);
        return std::min(reach, sumBound);
    };
    int summed = 0;
    for (int i = 1; i <= ponds; ++i) summed = std::max(summed, arriving(i));
    // each step's sum from 0, pond by pond in their order
    std::vector<double> sum(static_cast<std::size_t>(summed) + 1, 0.0);
    for (int i = 1; i <= ponds; ++i) {
        const int n = arriving(i);
        const std::vector<double> lagged = m.UpstreamLagged.getRun(n, up, i);
        for (int j = 1; j <= n; ++j) sum[static_cast<std::size_t>(j)] += lagged[static_cast<std::size_t>(j)];
    }
    m.UpstreamInflowSum.setRun(sum, summed, up);

    // Hand-given hydrographs: the diagram shows each upstream pond's largest delayed flow.
    if (byHand) {
        for (int i = 1; i <= ponds; ++i) {
            double largest = 0;
            for (int j = 1; j <= steps; ++j) largest = std::max(largest, m.UpstreamLagged.get(up, i, j));
            m.PondQoDiagram.setIfInBounds(largest, up, i);
        }
    }
}

// PondInflow: the basin runoff by RunoffMethod (and the river runoff when the river level is
// computed from the river flow), then the combined inflow with the upstream sum and the basin
// infiltration, its peak and the series lengths.
void PondInflow(Model& m)
{
    const int st = m.CurStage, p = m.CurPond;
    if (!m.PondStepCount.inBounds({st, p})) return;
    const float dt = m.DeltaT;

    m.PeakInflow.setIfInBounds(0, st, p);
    Pitches pit;
    if (dt != 0) {
        const float t = m.ArrivalTime.get(st, p);
        const float block = m.RainPitch.get(st, p);
        pit.perBlock = RoundEvenSteps(block / dt);
        pit.riverPerBlock = RoundEvenSteps(m.RiverRainPitch.get(st, p) / dt);
        // RainEndStep = RoundEven((M × T + t) / Δt + 1), the last step the rain reaches.
        m.RainEndStep = RoundEvenSteps((static_cast<float>(m.RainStepCount) * block + t) / dt + 1);
    }

    // Clear the pond's series over the step range of PondInflowSeries (and the river flow).
    const auto clear = [st, p](auto& series, int steps) {
        if (series.inBounds({st, p, 1})) series.fillLast(0.0, 1, std::min(steps, StepBound(series)), st, p);
    };
    clear(m.PondInflowSeries, StepBound(m.PondInflowSeries));
    clear(m.InflowFlows, StepBound(m.PondInflowSeries));
    if (m.RiverConditions == kRiverConditionsOn && m.RiverLevelInfluence.get(st, p) == kYesCode)
        clear(m.RiverFlow, StepBound(m.RiverFlow));

    if (dt > 0) {
        switch (m.RunoffMethod) {
        case kRunoffRational: PondRational(m, st, p, pit); break;
        case kRunoffTriangular: PondTriangular(m, st, p); break;
        case kRunoffModifiedRrl: PondRrl(m, st, p); break;
        default: break;  // no runoff
        }
        if (RiverComputed(m, st, p)) {
            if (m.RunoffMethod == kRunoffTriangular)
                RiverTriangular(m, st, p);
            else
                RiverRational(m, st, p, pit);
        }
    }

    CombineInflow(m, st, p);
}

}  // namespace kelvo
