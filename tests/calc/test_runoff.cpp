// Inflow of a pond: the delayed upstream outflows of a stage, the basin and river runoff models,
// and the combined inflow with the basin infiltration, its peak and the series lengths.
#include "core/calc/runoff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/calc/rrlcurve.h"
#include "core/files/hydrograph.h"
#include "core/model/modelalloc.h"
#include "core/vb/vbmath.h"
#include "tests/calc/network_fixture.h"

namespace kelvo {
namespace {

constexpr double kFlowTol = 1e-9;    // m3/s, for flows that are exact in binary
constexpr double kRound4Tol = 6e-5;  // m3/s, for flows rounded to 4 decimals

// A network of `stages` stages of `ponds` ponds laid out in their slots, every per-step series
// sized to `bound` steps, every pond with `steps` calculation steps; the current pond is (1, 1).
void Network(Model& m, int stages, int ponds, int steps, int bound = 60)
{
    m.StageCount = static_cast<float>(stages);
    m.MaxPondsPerStage = static_cast<int16_t>(ponds);
    m.RiverConditions = kRiverConditionsOn;
    m.RunoffMethod = kRunoffTriangular;  // sizes the unit-hydrograph series too
    ModelAlloc(m);
    for (int s = 1; s <= stages; ++s) {
        m.PondsPerStage(s) = static_cast<int16_t>(ponds);
        LayoutStageSlots(m, s, ponds);
        for (int p = 1; p <= ponds; ++p) {
            m.PondStepCount(s, p) = steps;
            m.CombinedUse(s, p) = kCombinedWithOthers;
        }
    }
    for (auto* t : {&m.PondInflowSeries, &m.InflowFlows, &m.PondInfilSeries, &m.RainSeries, &m.RiverRainSeries,
                    &m.RainArranged, &m.RiverRainArranged, &m.UpstreamLagged, &m.UpstreamOutflow, &m.HydroFlows,
                    &m.RiverFlow, &m.RiverStepRain, &m.RiverStepMeanIntensity})
        t->growLast(bound);
    m.UpstreamInflowSum.growLast(bound);
    m.CurStage = 1;
    m.CurPond = 1;
    m.RunoffMethod = kRunoffRational;
    m.RiverConditions = kRiverConditionsOff;
    m.GuidelineInfiltration = kGuidelineSimpleSheet;
    m.AutoHydroCalc = kHydroCalculated;
    m.FlowRoundFactor = 10000;
    m.RoundFactor4 = 10000;
}

// Rational-formula set-up of the current pond: arrival time t, block length T, pitch dt, block
// intensities chosen so that f × I × A / 360 = I (f = 1, A = 360 ha), so each block's Qp is its I.
void Rational(Model& m, float t, float T, float dt, const std::vector<double>& qp, int shape = 1)
{
    const int st = m.CurStage, p = m.CurPond;
    m.DeltaT = dt;
    m.ArrivalTime(st, p) = t;
    m.RainPitch(st, p) = T;
    m.HyetoShape(st, p) = static_cast<int16_t>(shape);
    m.CoefTotal(st, p) = 1;
    m.AreaTotal(st, p) = 360;
    m.RainStepCount = static_cast<int32_t>(qp.size());
    m.RainLagSteps = static_cast<int32_t>(Int((t + T) / dt + 0.5));
    for (std::size_t k = 0; k < qp.size(); ++k) m.RiverRainSeries(st, p, static_cast<int>(k + 1)) = qp[k];
}

// A basin runoff equal to `flows` at steps 2, 3, ...: recorded rainfall of one-minute steps with
// t = T = Δt = 1, whose one-step response reaches each block's Qp one step after the block's start;
// step 1, the start of the rain, carries none.
void PassThrough(Model& m, const std::vector<double>& flows)
{
    Rational(m, 1, 1, 1, flows, 5);
    m.MieRainPattern = kMiePatternNotUsed;
}

std::vector<double> Series(const Model& m, const PondSeries<double>& t, int from, int to)
{
    std::vector<double> v;
    for (int j = from; j <= to; ++j) v.push_back(t(m.CurStage, m.CurPond, j));
    return v;
}

// ---------------------------------------------------------------------------------------------
// Basin runoff

struct TrapezoidCase {
    const char* name;
    float t, T;
    std::vector<double> qp;
    std::vector<std::pair<int, double>> flows;  // (step, m3/s)
};

TEST(Runoff, RationalResponseIsATrapezoidPerBlock)
{
    const std::vector<TrapezoidCase> cases = {
        // t = T = 10, Δt = 1: straight lines between the block peaks, one block length apart.
        {"two blocks", 10, 10, {1.0, 0.5},
         {{1, 0}, {2, 0.1}, {6, 0.5}, {11, 1.0}, {16, 0.75}, {21, 0.5}, {26, 0.25}, {30, 0.05}, {31, 0}, {32, 0}}},
        // T = 10, t = 30: rises over 10 min to Qp / 3, level until 30 min, back to 0 at 40 min.
        {"trapezoid", 30, 10, {0.9},
         {{1, 0}, {6, 0.15}, {11, 0.3}, {21, 0.3}, {31, 0.3}, {36, 0.15}, {40, 0.03}, {41, 0}}},
    };
    for (const TrapezoidCase& c : cases) {
        Model m;
        Network(m, 1, 1, 50);
        Rational(m, c.t, c.T, 1, c.qp);
        PondInflow(m);
        for (const auto& [step, q] : c.flows) {
            EXPECT_NEAR(m.InflowFlows(1, 1, step), q, 1e-6) << c.name << " step " << step;
            EXPECT_NEAR(m.PondInflowSeries(1, 1, step), q, kRound4Tol) << c.name << " step " << step;
        }
    }
}

TEST(Runoff, RecordedRainfallRunsOffFromItsBlocksStartAsADesignRainfallDoes)
{
    // Δt = t = T = 10: each block's Qp appears one pitch after the block's start, for a design
    // rainfall and a recorded rainfall alike, from the pattern library or not (step j stands at
    // (j − 1) × Δt: the rain of the first block falls from 0 to 10 min, its peak is due at 10 min).
    const std::vector<double> qp = {0.5, 0.25, 0.75};
    const std::vector<double> expected = {0, 0.5, 0.25, 0.75, 0, 0};
    for (int16_t shape : {kHyetoShapeCentral, kHyetoShapeRecorded})
        for (int16_t pattern : {kMiePatternUsed, kMiePatternNotUsed}) {
            Model m;
            Network(m, 1, 1, 8);
            Rational(m, 10, 10, 10, qp, shape);
            m.MieRainPattern = pattern;
            PondInflow(m);
            EXPECT_EQ(Series(m, m.InflowFlows, 1, 6), expected) << "shape " << shape << ", pattern " << pattern;
        }
}

// A modified RRL pond: rain blocks of `intensities` (mm/hr) of T = Δt = 10 minutes, the S~Q
// constants K, N and S1max without user rows, the band areas and one basin row (ha, mm, mm/hr).
using RrlRowInput = fixture::RrlBasinRow;

void Rrl(Model& m, const std::vector<double>& intensities, float k, float n, float s1Full, const std::vector<float>& bands,
         const std::vector<RrlRowInput>& rows)
{
    const int st = m.CurStage, p = m.CurPond;
    Rational(m, 10, 10, 10, intensities);
    m.RunoffMethod = kRunoffModifiedRrl;
    m.RrlK(st, p) = k;
    m.RrlN(st, p) = n;
    m.RrlS1Full(st, p) = s1Full;
    m.RrlBandCount(st, p).set(static_cast<double>(bands.size()));
    for (std::size_t i = 0; i < bands.size(); ++i) m.RrlBandArea(st, p, static_cast<int>(i + 1)) = bands[i];
    m.BasinRowCount(st, p) = static_cast<int16_t>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) fixture::PutRrlBasinRow(m, st, p, static_cast<int>(i + 1), rows[i]);
}

// The runoff depth Q (mm/hr) of steps 1.. from the flow: Q = flow × 360 / A.
std::vector<double> RrlDepths(const Model& m, int to, double area)
{
    std::vector<double> v;
    for (double f : Series(m, m.InflowFlows, 1, to)) v.push_back(f * 360 / area);
    return v;
}

TEST(Runoff, ModifiedRrlRoutesTheEffectiveRainOfEachAreaPartThroughTheBandsAndTheStorage)
{
    // 60 mm/hr at Δt 10: p = 10 mm a pitch.
    const RrlRowInput mixed{kBasinZoneInfil, 10, 2, 4, 5, 1, 30, 3, 10, 20};
    const RrlRowInput impervious36{kBasinZoneDirect, 36, 36};
    struct Case {
        const char* what;
        std::vector<double> rain;
        float k, n, s1Full;
        std::vector<float> bands;
        std::vector<RrlRowInput> rows;
        std::vector<double> depths;  // mm/hr at steps 1..
    };
    const std::vector<Case> cases = {
        // No storage, one band, 10 ha: interval 1: impervious 2 × 10 + 4 × (10 − 5) + pervious
        // 1 × (10 − 30/6) + 3 × 0 (the depressions take 10 mm) = 45 → 4.5 mm → 27 mm/hr;
        // interval 2: 20 + 40 + 5 + 3 × (10 − 20/6) = 85 → 51 mm/hr; then no rain: 0.
        {"area parts, no storage", {60, 60}, 0.522f, 0.7f, 0, {1}, {mixed}, {0, 27, 51, 0}},
        // S = 0.5 Q (K 0.5, N 1, S1max 100) filled at u = 60 mm/hr: 0.5 dQ/dt = 60 − Q from Q 0,
        // Q = 60·(1 − e^(−2t)) at t = 1/6, 2/6, 3/6 h: 17.008, 29.195, 37.927.
        {"a linear store", {60, 60, 60}, 0.5f, 1, 100, {1}, {impervious36},
         {0, 60 * (1 - std::exp(-1.0 / 3)), 60 * (1 - std::exp(-2.0 / 3)), 60 * (1 - std::exp(-1.0))}},
        // Bands of 4 and 6 ha: u = 0.4 × 60 at step 2, then 60 while it rains, 0.6 × 60 after.
        {"two bands weigh 0.4 / 0.6", {60, 60}, 0.522f, 0.7f, 0, {4, 6}, {impervious36}, {0, 24, 60, 36, 0}},
    };
    for (const Case& c : cases) {
        Model m;
        Network(m, 1, 1, 40);
        Rrl(m, c.rain, c.k, c.n, c.s1Full, c.bands, c.rows);
        PondInflow(m);
        const std::vector<double> got = RrlDepths(m, static_cast<int>(c.depths.size()), c.rows[0].area);
        for (std::size_t j = 0; j < got.size(); ++j) EXPECT_NEAR(got[j], c.depths[j], 1e-9) << c.what << " step " << j + 1;
        // the combined inflow is the flow to 4 decimals
        EXPECT_NEAR(m.PondInflowSeries(1, 1, 3), m.InflowFlows(1, 1, 3), kRound4Tol) << c.what;
    }
}

// The runoff peak of a store routed at Δt 1, 5 and 10 minutes against the same store solved in the
// test: S~Q tables of straight pieces (Q(S) their inverse), an impervious basin in one band, so that
// the inflow is the rain of the 10-minute blocks; the reference is RK4 on dS/dt = I(t) − Q(S) in
// one-second steps.
TEST(Runoff, ModifiedRrlPeakIsThatOfTheExactStoreAtEveryPitch)
{
    struct Case {
        const char* what;
        float k, s1Full;                 // S1 = K·Q capped at S1max (N 1)
        std::vector<RrlUserRow> surface;  // (Q, S2) rows
        double (*outflow)(double s);
        std::vector<double> rain;  // mm/hr per 10-minute block
    };
    // S = 0.5 Q: Q = 2 S.
    const auto linear = [](double s) { return 2 * s; };
    // S1 = 0.5 Q capped at 10 from Q 20, S2 0 up to Q 20 and then 0.1 (Q − 20) (rows (25, 0.5), (45, 2.5)):
    // Q = 2 S up to S 10, then 20 + 10 (S − 10), a store of 0.5 h and then of 0.1 h.
    const auto twoPieces = [](double s) { return s <= 10 ? 2 * s : 20 + 10 * (s - 10); };
    const std::vector<RrlUserRow> bend = {{25, 0.5f}, {45, 2.5f}};
    const std::vector<Case> cases = {
        {"linear store, steady rain", 0.5f, 100, {}, linear, {60, 60, 60}},
        {"linear store, rain rising and falling", 0.5f, 100, {}, linear, {20, 50, 80, 50, 20}},
        {"store of two slopes, rain rising and falling", 0.5f, 10, bend, twoPieces, {20, 50, 80, 50, 20}},
    };
    for (const Case& c : cases) {
        double exact = 0, s = 0;
        const int perBlock = 600, blocks = 12;  // seconds, two hours
        const double h = 1.0 / 3600;
        for (int b = 0; b < blocks; ++b) {
            const double in = b < static_cast<int>(c.rain.size()) ? c.rain[static_cast<std::size_t>(b)] : 0.0;
            const auto dsdt = [&](double at) { return in - c.outflow(at); };
            for (int i = 0; i < perBlock; ++i) {
                const double k1 = dsdt(s), k2 = dsdt(s + h / 2 * k1), k3 = dsdt(s + h / 2 * k2), k4 = dsdt(s + h * k3);
                s += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
                exact = std::max(exact, c.outflow(s));
            }
        }
        for (float dt : {1.0f, 5.0f, 10.0f}) {
            Model m;
            Network(m, 1, 1, 200, 200);
            Rrl(m, c.rain, c.k, 1, c.s1Full, {1}, {{kBasinZoneDirect, 36, 36}});
            m.DeltaT = dt;
            for (std::size_t r = 0; r < c.surface.size(); ++r) {
                m.RrlS2Q(1, 1, static_cast<int>(r + 1)) = c.surface[r].q;
                m.RrlS2(1, 1, static_cast<int>(r + 1)) = c.surface[r].s2;
            }
            m.RrlS2Count(1, 1) = static_cast<float>(c.surface.size());
            PondInflow(m);
            const std::vector<double> q = RrlDepths(m, static_cast<int>(120 / dt) + 1, 36);
            const double peak = *std::max_element(q.begin(), q.end());
            EXPECT_NEAR(peak, exact, 0.01 * exact) << c.what << ", Δt " << dt;
        }
    }
}

TEST(Runoff, ModifiedRrlRunoffAndTheStorageLeftMakeUpTheEffectiveRain)
{
    // A curved store (K 0.522, N 0.7, S1max 7) with a surface row, a basin of 30 minutes in
    // one-minute bands weighing 1 : 2 : 3 by ten minutes, impervious only (every mm of rain is
    // effective), at Δt 1 minute. The routing solves dS/dt = u − Q exactly, so ∫Q dt + S(Q_last) −
    // S(0) is the rain; the hydrograph read as the pond routing reads it (straight lines between
    // the steps) gives ∫Q dt to O(Δt²), here within 2e-4 of the rain (0.8 % at Δt 10 minutes, where
    // the store's time constant, dS/dQ, is about one step). The inflow has all arrived by 70
    // minutes; at 89 minutes the store still holds part of it.
    const std::vector<double> rain = {30, 90, 45, 10};
    constexpr int kSteps = 90;
    Model m;
    Network(m, 1, 1, kSteps, kSteps);
    std::vector<float> bands;
    for (float a : {1.0f, 2.0f, 3.0f}) bands.insert(bands.end(), 10, a);
    Rrl(m, rain, 0.522f, 0.7f, 7, bands, {{kBasinZoneDirect, 12, 12}});
    m.DeltaT = 1;
    m.RrlS2Q(1, 1, 1) = 20;
    m.RrlS2(1, 1, 1) = 4;
    m.RrlS2Count(1, 1) = 1;
    PondInflow(m);
    const std::vector<double> q = RrlDepths(m, kSteps, 12);
    double out = 0;
    for (std::size_t j = 1; j < q.size(); ++j) out += (q[j - 1] + q[j]) / 2 / 60;
    const RrlCurve curve = PondRrlCurve(m, 1, 1);
    const double left = RrlStorageAt(curve, q.back()) - RrlStorageAt(curve, 0);
    double total = 0;
    for (double r : rain) total += r * 10 / 60;
    EXPECT_NEAR(out + left, total, 2e-4 * total);
    EXPECT_GT(left, 1);  // mm: the store still drains at the last step
    EXPECT_GT(*std::max_element(q.begin(), q.end()), 0);
}

TEST(Runoff, ModifiedRrlGivesTheSameRunoffWhenCalculatedAgain)
{
    Model m;
    Network(m, 1, 1, 30);
    Rrl(m, {60, 60}, 0.522f, 0.7f, 7, {1, 1}, {{kBasinZoneInfil, 10, 2, 4, 5, 1, 30, 3, 10, 20}});
    PondInflow(m);
    const std::vector<double> first = Series(m, m.InflowFlows, 1, 30);
    m.RrlK(1, 1) = 2;  // another pond's calculation in between
    PondInflow(m);
    m.RrlK(1, 1) = 0.522f;
    PondInflow(m);
    EXPECT_EQ(Series(m, m.InflowFlows, 1, 30), first);
    EXPECT_EQ(m.RainEndStep, 4);  // RoundEven((2 × 10 + 10) / 10 + 1)
}

TEST(Runoff, TriangularUnitHydrographAtTenMinutesIsTheTableConvolution)
{
    // t = 30, 10 mm and then 5 mm in the first two 10-minute blocks, f = 1, A = 100 ha:
    // RainArranged(j) = Σ Round4(U(k) × R(j − 1 − k)), the flow q × that with q = 0.8 / 1.8.
    Model m;
    Network(m, 1, 1, 12);
    m.RunoffMethod = kRunoffTriangular;
    m.DeltaT = 10;
    m.ArrivalTime(1, 1) = 30;
    m.RainPitch(1, 1) = 10;
    m.CoefTotal(1, 1) = 1;
    m.AreaTotal(1, 1) = 100;
    m.RainStepCount = 10;
    m.RainSeries(1, 1, 1) = 10;
    m.RainSeries(1, 1, 2) = 5;
    PondInflow(m);

    const std::vector<double> arranged = {
        0,
        3.3333,                 // 10/3
        6.6667 + 1.6667,        // 20/3 + 5/3, each term rounded
        10 + 3.3333,            // 30/3 + 10/3
        7.7778 + 5,             // 70/9 + 5
        5.5556 + 3.8889,        // 50/9 + 35/9
        3.3333 + 2.7778,        // 30/9 + 25/9
        1.1111 + 1.6667,        // 10/9 + 15/9
        0.5556,                 // 5/9
        0,
        0,
    };
    for (int j = 1; j <= 11; ++j) {
        const double s = arranged[static_cast<std::size_t>(j - 1)];
        EXPECT_NEAR(m.RainArranged(1, 1, j), s, 1e-9) << j;
        EXPECT_NEAR(m.InflowFlows(1, 1, j), s * 0.8 / 1.8, kRound4Tol) << j;
        EXPECT_EQ(m.PondInflowSeries(1, 1, j), m.InflowFlows(1, 1, j)) << j;
    }
}

// Runoff volume (m3) of the triangular unit hydrograph for one rainfall at pitch dt.
double TriangleVolume(float t, float dt)
{
    Model m;
    const int steps = static_cast<int>(240 / dt) + 2;
    Network(m, 1, 1, steps, steps);
    m.RunoffMethod = kRunoffTriangular;
    m.DeltaT = dt;
    m.ArrivalTime(1, 1) = t;
    m.RainPitch(1, 1) = 10;
    m.CoefTotal(1, 1) = 0.8f;
    m.AreaTotal(1, 1) = 50;
    m.RainStepCount = 24;  // four hours of 10-minute blocks, the rain in the first three
    m.RainSeries(1, 1, 1) = 4;
    m.RainSeries(1, 1, 2) = 12;
    m.RainSeries(1, 1, 3) = 6;
    PondInflow(m);
    double sum = 0;
    for (int j = 1; j <= steps; ++j) sum += m.InflowFlows(1, 1, j);
    return sum * dt * 60;
}

TEST(Runoff, TriangularUnitHydrographKeepsItsVolumeAtOtherPitches)
{
    // The triangle read at 5, 2 and 1 minutes with the block rain spread over the block's steps
    // carries the same volume as the 10-minute table: 22 mm on 50 ha at f = 0.8 is about 8800 m3,
    // and the flows rounded to 0.0001 m3/s leave less than 1 m3 of difference.
    constexpr double kVolumeTol = 1.0;  // m3
    for (float t : {10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f}) {
        const double at10 = TriangleVolume(t, 10);
        EXPECT_NEAR(at10, 8800, 600) << t;
        for (float dt : {5.0f, 2.0f, 1.0f}) EXPECT_NEAR(TriangleVolume(t, dt), at10, kVolumeTol) << t << " at " << dt;
    }
}

TEST(Runoff, RiverRunoffOnlyWhenTheRiverLevelIsComputedAndOverTheRiversBlocks)
{
    // Triangular model, t = Tr = 10: the pond's rain has 3 blocks, the river's 10; each response
    // runs over its own rain (blocks 1..M + 1) and on over the triangle's falling limb: the river's
    // to step Mr + 2 = 12, the pond's (rain in block M + 1 = 4 too) to step 6.
    for (float method : {1.0f, 2.0f}) {
        Model m;
        Network(m, 1, 1, 30);
        m.RunoffMethod = kRunoffTriangular;
        m.RiverConditions = kRiverConditionsOn;
        m.RiverLevelInfluence(1, 1) = kYesCode;
        m.RiverLevelMethod(1, 1) = method;
        m.DeltaT = 10;
        m.ArrivalTime(1, 1) = 10;
        m.RainPitch(1, 1) = 10;
        m.CoefTotal(1, 1) = 1;
        m.AreaTotal(1, 1) = 100;
        m.RainStepCount = 3;
        m.RiverArrivalTime(1, 1) = 10;
        m.RiverRainPitch(1, 1) = 10;
        m.RiverBasinCoefMean(1, 1) = 1;
        m.RiverBasinAreaTotal(1, 1) = 100;
        m.RiverRainStepCount = 10;
        for (int k = 1; k <= 10; ++k) {
            m.RainSeries(1, 1, k) = 3;
            m.RiverStepRain(1, 1, k) = 3;
        }
        for (int j = 1; j <= 30; ++j) m.RiverFlow(1, 1, j) = 9;  // left by an earlier pond
        m.RiverStepCount(1) = 77;
        PondInflow(m);

        // The pond. q = 0.8 / 0.6; 3 mm at U(0) = 1, plus 1 mm at U(1) = 1/3.
        EXPECT_NEAR(m.InflowFlows(1, 1, 2), 3 * 0.8 / 0.6, kRound4Tol);
        EXPECT_NEAR(m.InflowFlows(1, 1, 4), 4 * 0.8 / 0.6, kRound4Tol);
        EXPECT_NEAR(m.InflowFlows(1, 1, 5), 4 * 0.8 / 0.6, kRound4Tol);
        EXPECT_NEAR(m.InflowFlows(1, 1, 6), 1 * 0.8 / 0.6, kRound4Tol);  // the falling limb
        EXPECT_EQ(m.InflowFlows(1, 1, 7), 0);
        if (method == 1.0f) {
            EXPECT_NEAR(m.RiverFlow(1, 1, 11), 4 * 0.8 / 0.6, kRound4Tol);
            EXPECT_NEAR(m.RiverFlow(1, 1, 12), 1 * 0.8 / 0.6, kRound4Tol);
            EXPECT_EQ(m.RiverFlow(1, 1, 13), 0);
            EXPECT_EQ(m.RiverStepCount(1), 12);
        } else {
            for (int j = 1; j <= 30; ++j) EXPECT_EQ(m.RiverFlow(1, 1, j), 0) << j;  // cleared, not computed
            EXPECT_EQ(m.RiverStepCount(1), 77);
        }
    }
}

TEST(Runoff, RiverRationalResponseUsesTheRiverValues)
{
    // Models 0 and 2 both give the river a rational response: Tr = 20, river blocks of 10 min,
    // Qp = fr × I × Ar / 360 = 0.6 m3/s; from step 1 on, without shift, rounded to 4 decimals.
    for (int16_t method : {0, 2}) {
        Model m;
        Network(m, 1, 1, 40);
        Rational(m, 10, 10, 1, {1.0});
        m.RunoffMethod = method;
        m.RiverConditions = kRiverConditionsOn;
        m.RiverLevelInfluence(1, 1) = kYesCode;
        m.RiverLevelMethod(1, 1) = kRiverLevelComputed;
        m.RiverArrivalTime(1, 1) = 20;
        m.RiverRainPitch(1, 1) = 10;
        m.RiverBasinCoefMean(1, 1) = 0.5f;
        m.RiverBasinAreaTotal(1, 1) = 432;
        m.RiverRainStepCount = 1;
        m.RiverRainLagSteps = 30;
        m.RiverStepMeanIntensity(1, 1, 1) = 1;
        PondInflow(m);
        // Rises over 10 min to Qp / 2 = 0.3, level to 20 min, back to 0 at 30 min.
        const std::vector<std::pair<int, double>> flows = {{1, 0}, {6, 0.15}, {11, 0.3}, {21, 0.3}, {26, 0.15}, {31, 0}};
        for (const auto& [step, q] : flows) EXPECT_NEAR(m.RiverFlow(1, 1, step), q, kRound4Tol) << method << " " << step;
        EXPECT_EQ(m.RiverStepCount(1), 30);
    }
}

// ---------------------------------------------------------------------------------------------
// Upstream inflow

struct DelayCase {
    float link, dt;
    int steps;                     // S of the receiving pond
    std::vector<double> expected;  // delayed outflow of the upstream pond, steps 1..
};

TEST(UpstreamInflow, DelaysEachOutflowByWholePitches)
{
    const std::vector<DelayCase> cases = {
        {5, 10, 6, {1, 2, 3, 4, 5, 6}},   // shorter than a pitch: L = 0, no delay
        {25, 10, 6, {0, 0, 1, 2, 3, 0}},  // L = 2: the last step is 0 as well
        {30, 10, 6, {0, 0, 0, 1, 0, 0}},  // L = 3: the last two steps are 0
        {-10, 10, 3, {1, 2, 3}},          // a negative link time: no delay
    };
    for (const DelayCase& c : cases) {
        Model m;
        Network(m, 2, 1, c.steps);
        m.DeltaT = c.dt;
        m.PondLinkTime(1, 1) = c.link;
        for (int j = 1; j <= c.steps; ++j) m.UpstreamOutflow(1, 1, j) = j;
        m.CurStage = 2;
        UpstreamInflow(m);
        std::vector<double> lagged, sum;
        for (int j = 1; j <= c.steps; ++j) {
            lagged.push_back(m.UpstreamLagged(1, 1, j));
            sum.push_back(m.UpstreamInflowSum(1, j));
        }
        EXPECT_EQ(lagged, c.expected) << c.link;
        EXPECT_EQ(sum, c.expected) << c.link;
        EXPECT_EQ(m.UpstreamOutflow(1, 1, 3), 3) << c.link;  // the undelayed outflow stays
    }
}

TEST(UpstreamInflow, WholePitchesAreCountedInSinglePrecision)
{
    // 3 / 0.1 is 30 in single precision; in double 0.1f is a little above 0.1 and Int gives 29.
    Model m;
    Network(m, 2, 1, 62, 70);
    m.DeltaT = 0.1f;
    m.PondLinkTime(1, 1) = 3;
    for (int j = 1; j <= 70; ++j) m.UpstreamOutflow(1, 1, j) = j;
    m.CurStage = 2;
    UpstreamInflow(m);
    EXPECT_EQ(m.UpstreamLagged(1, 1, 30), 0);
    EXPECT_EQ(m.UpstreamLagged(1, 1, 31), 1);
    EXPECT_EQ(m.UpstreamLagged(1, 1, 33), 3);  // step S - L + 1
    EXPECT_EQ(m.UpstreamLagged(1, 1, 34), 0);
    EXPECT_EQ(m.UpstreamLagged(1, 1, 63), 63);  // after S: the outflow as written
}

TEST(UpstreamInflow, CalculatingAStageAgainGivesTheSameSum)
{
    Model m;
    Network(m, 2, 2, 10);
    m.DeltaT = 10;
    m.PondLinkTime(1, 1) = 20;
    m.PondLinkTime(1, 2) = 10;
    for (int j = 1; j <= 10; ++j) {
        m.UpstreamOutflow(1, 1, j) = j;
        m.UpstreamOutflow(1, 2, j) = 0.5 * j;
    }
    m.CurStage = 2;
    UpstreamInflow(m);
    m.CurStage = 1;  // Series reads the current pond
    const std::vector<double> first = Series(m, m.UpstreamLagged, 1, 10);
    m.CurStage = 2;
    std::vector<double> sum1;
    for (int j = 1; j <= 10; ++j) sum1.push_back(m.UpstreamInflowSum(1, j));
    UpstreamInflow(m);
    std::vector<double> sum2;
    for (int j = 1; j <= 10; ++j) sum2.push_back(m.UpstreamInflowSum(1, j));
    EXPECT_EQ(sum2, sum1);
    // Pond 1 moved 2 steps, pond 2 one step: step 4 = 2 + 0.5 × 3.
    EXPECT_EQ(m.UpstreamInflowSum(1, 4), 2 + 1.5);
    m.CurStage = 1;
    EXPECT_EQ(Series(m, m.UpstreamLagged, 1, 10), first);
}

TEST(UpstreamInflow, EachUpstreamPondIsSummedOverItsOwnSteps)
{
    // 100 and 80 steps: the sum is cleared and built to step 100, steps 81..100 carry pond 1 alone.
    Model m;
    Network(m, 2, 2, 100, 120);
    m.DeltaT = 1;
    m.PondStepCount(1, 2) = 80;
    for (int j = 1; j <= 120; ++j) {
        m.UpstreamOutflow(1, 1, j) = 1;
        m.UpstreamOutflow(1, 2, j) = 2;
        m.UpstreamInflowSum(1, j) = 50;  // left from an earlier run
    }
    m.CurStage = 2;
    UpstreamInflow(m);
    EXPECT_EQ(m.UpstreamInflowSum(1, 1), 3);
    EXPECT_EQ(m.UpstreamInflowSum(1, 80), 3);
    EXPECT_EQ(m.UpstreamInflowSum(1, 81), 1);
    EXPECT_EQ(m.UpstreamInflowSum(1, 100), 1);
    EXPECT_EQ(m.UpstreamInflowSum(1, 101), 50);  // beyond every pond's steps: untouched
}

TEST(UpstreamInflow, ADelayedOutflowArrivesWholeAtTheReceivingPond)
{
    // The upstream pond's 5 steps delayed by 2 arrive at steps 3..7 of the receiving pond's 10: the
    // subtotal Qok holds all of them (it stopped at step 5 and lost the last two), and nothing the
    // upstream pond did not send (a value left beyond its steps).
    Model m;
    Network(m, 2, 1, 10, 12);
    m.DeltaT = 10;
    m.PondStepCount(1, 1) = 5;
    m.PondLinkTime(1, 1) = 20;
    for (int j = 1; j <= 12; ++j) m.UpstreamOutflow(1, 1, j) = j <= 5 ? 0.25 * j : 50;
    m.CurStage = 2;
    UpstreamInflow(m);
    std::vector<double> sum;
    for (int j = 1; j <= 8; ++j) sum.push_back(m.UpstreamInflowSum(1, j));
    EXPECT_EQ(sum, (std::vector<double>{0, 0, 0.25, 0.5, 0.75, 1.0, 1.25, 0}));
    for (int j = 3; j <= 7; ++j) EXPECT_EQ(m.UpstreamInflowSum(1, j), m.UpstreamLagged(1, 1, j)) << j;
}

TEST(UpstreamInflow, HandGivenHydrographsAreDelayedFromTheEnteredFlows)
{
    Model m;
    Network(m, 2, 2, 8);
    m.AutoHydroCalc = kHydroByHand;
    m.DeltaT = 10;
    m.PondLinkTime(1, 1) = 10;
    m.PondLinkTime(1, 2) = 0;
    const std::vector<double> h1 = {1, 4, 2, 0.5, 0, 0, 0, 0};
    const std::vector<double> h2 = {3, 1, 0, 0, 0, 0, 0, 0};
    for (int j = 1; j <= 8; ++j) {
        m.HydroFlows(1, 1, j) = h1[static_cast<std::size_t>(j - 1)];
        m.HydroFlows(1, 2, j) = h2[static_cast<std::size_t>(j - 1)];
    }
    m.CurStage = 2;
    for (int run = 1; run <= 2; ++run) {
        UpstreamInflow(m);
        EXPECT_EQ(m.UpstreamLagged(1, 1, 1), 0) << run;
        EXPECT_EQ(m.UpstreamLagged(1, 1, 3), 4) << run;
        EXPECT_EQ(m.UpstreamInflowSum(1, 1), 3) << run;
        EXPECT_EQ(m.UpstreamInflowSum(1, 2), 1 + 1) << run;
        EXPECT_EQ(m.PondQoDiagram(1, 1), 4) << run;  // the largest delayed flow
        EXPECT_EQ(m.PondQoDiagram(1, 2), 3) << run;
    }
}

TEST(UpstreamInflow, TheHydrographWriterLeavesTheUndelayedOutflowForTheNextStage)
{
    // Pond (1, 1) routed with one facility and one case; its outflow goes to the next stage.
    Model m;
    Network(m, 2, 1, 5);
    m.DeltaT = 10;
    m.RoutingResultStep = 10;
    m.PondKind(1, 1) = kPondKindSingle;
    m.PondType(1, 1) = kPondTypeRegulatingStorage;
    m.AutoCalcMode(1, 1) = kAutoCalcNone;
    m.PeakCutMethod(1, 1) = kPeakCutGeneral;
    m.OutletFacilityCount(1, 1) = 1;
    m.SectionCaseCount(1, 1) = 1;
    m.HydroFileCase(1, 1) = 1;
    m.HydroFileEndTime(1, 1) = 40;
    m.HydroFileFacilityOut(1, 1, 1) = kYesCode;
    m.HydroFileFacilityOut(1, 1, 2) = kYesCode;
    m.RoutingResultTable.redim({6, 5, 1});
    for (int i = 1; i <= 5; ++i) m.RoutingResultTable(1, i, 1) = 0.25 * i;
    ASSERT_TRUE(HdgWrite1(m, 0, 0, 1, 1));
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(m.UpstreamOutflow(1, 1, i), 0.25 * i) << i;
        EXPECT_EQ(m.UpstreamLagged(1, 1, i), 0.25 * i) << i;
    }

    m.PondLinkTime(1, 1) = 10;
    m.CurStage = 2;
    for (int run = 1; run <= 2; ++run) {
        UpstreamInflow(m);
        const std::vector<double> expected = {0, 0.25, 0.5, 0.75, 1.0};
        for (int j = 1; j <= 5; ++j) EXPECT_EQ(m.UpstreamInflowSum(1, j), expected[static_cast<std::size_t>(j - 1)]) << run;
    }
}

// ---------------------------------------------------------------------------------------------
// Combined inflow

TEST(CombinedInflow, WithoutBasinInfiltrationTheInflowIsTheRoundedRunoff)
{
    for (int16_t guideline : {1, 2}) {
        Model m;
        Network(m, 1, 1, 4);
        PassThrough(m, {0.5, 0.25, 0.125});
        m.GuidelineInfiltration = guideline;
        m.BasinInfilQ(1, 1) = guideline == 1 ? 0 : 0.05;  // none, or the routing's business
        m.BasinVoidStorage(1, 1) = 0;
        PondInflow(m);
        EXPECT_EQ(Series(m, m.PondInfilSeries, 1, 4), (std::vector<double>{0, 0, 0, 0})) << guideline;
        EXPECT_EQ(Series(m, m.PondInflowSeries, 1, 4), (std::vector<double>{0, 0.5, 0.25, 0.125})) << guideline;
    }
}

TEST(CombinedInflow, WithoutVoidStorageTheFullInfiltrationIsTakenButNeverMoreThanTheInflow)
{
    Model m;
    Network(m, 1, 1, 4);
    PassThrough(m, {0.03125, 0.5, 0.0625});
    m.BasinInfilQ(1, 1) = 0.0625;
    m.BasinVoidStorage(1, 1) = 0;
    PondInflow(m);
    EXPECT_EQ(Series(m, m.PondInfilSeries, 1, 4), (std::vector<double>{0, 0.03125, 0.0625, 0.0625}));
    EXPECT_NEAR(m.PondInflowSeries(1, 1, 1), 0, kFlowTol);
    EXPECT_NEAR(m.PondInflowSeries(1, 1, 2), 0, kFlowTol);
    EXPECT_NEAR(m.PondInflowSeries(1, 1, 3), 0.4375, kFlowTol);
    EXPECT_NEAR(m.PondInflowSeries(1, 1, 4), 0, kFlowTol);
    EXPECT_NEAR(m.PeakInflow(1, 1), 0.5, kFlowTol);  // the gross inflow, before infiltration
}

TEST(CombinedInflow, InfiltrationGrowsWithTheInflowVolumeUntilTheVoidStorageIsFull)
{
    // 600 m3 of void storage, 0.1 m3/s, Δt = 1 min, 1 m3/s of runoff from step 2:
    // Qs(1) = 0; V(2) = (1 + 0) × 60 / 2 = 30 m3, Qs(2) = 0.1 × 30 / 600 = 0.005; V grows by about
    // 60 × (1 − Qs) a step and first exceeds 600 m3 at step 12 (V(11) ≈ 558, V(12) ≈ 615).
    Model m;
    Network(m, 1, 1, 30);
    PassThrough(m, std::vector<double>(30, 1.0));
    m.BasinInfilQ(1, 1) = 0.1;
    m.BasinVoidStorage(1, 1) = 600;
    PondInflow(m);
    EXPECT_EQ(m.PondInfilSeries(1, 1, 1), 0);
    EXPECT_NEAR(m.PondInfilSeries(1, 1, 2), 0.005, 1e-12);
    EXPECT_NEAR(m.PondInflowSeries(1, 1, 2), 0.995, 1e-12);
    EXPECT_NEAR(m.PondInfilSeries(1, 1, 11), 0.0930, 2e-4);
    for (int j = 2; j <= 11; ++j) EXPECT_LT(m.PondInfilSeries(1, 1, j - 1), m.PondInfilSeries(1, 1, j)) << j;
    for (int j = 12; j <= 30; ++j) EXPECT_EQ(m.PondInfilSeries(1, 1, j), 0.1) << j;

    // A second calculation of the pond starts from its runoff again, not from the last inflow.
    const std::vector<double> inflow = Series(m, m.PondInflowSeries, 1, 60);
    const std::vector<double> infil = Series(m, m.PondInfilSeries, 1, 60);
    PondInflow(m);
    EXPECT_EQ(Series(m, m.PondInflowSeries, 1, 60), inflow);
    EXPECT_EQ(Series(m, m.PondInfilSeries, 1, 60), infil);
}

struct ReceivingCase {
    int stage;
    int pond;        // pond 1 sits in slot 5, pond 2 in slot 6
    int16_t combined;
    bool adds;
};

TEST(CombinedInflow, TheReceivingPondAddsTheUpstreamSum)
{
    const std::vector<ReceivingCase> cases = {
        {2, 1, 1, true},   // slot 5, combined use, stage 2
        {2, 1, 2, false},  // not in combined use
        {2, 2, 1, false},  // slot 6
        {1, 1, 1, false},  // stage 1 has no upstream stage
    };
    for (const ReceivingCase& c : cases) {
        Model m;
        Network(m, 2, 2, 6);
        m.CurStage = static_cast<int16_t>(c.stage);
        m.CurPond = static_cast<int16_t>(c.pond);
        m.CombinedUse(c.stage, c.pond) = c.combined;
        PassThrough(m, {});  // the pond's own basin yields no runoff
        const std::vector<double> upstream = {0.25, 1.5, 0.75, 0.5, 0, 0};
        for (int j = 1; j <= 6; ++j) m.UpstreamInflowSum(1, j) = upstream[static_cast<std::size_t>(j - 1)];
        PondInflow(m);
        const std::vector<double> expected = c.adds ? upstream : std::vector<double>(6, 0.0);
        EXPECT_EQ(Series(m, m.PondInflowSeries, 1, 6), expected) << c.stage << "," << c.pond << "," << c.combined;
        EXPECT_EQ(m.PeakInflow(c.stage, c.pond), c.adds ? 1.5 : 0);
        EXPECT_EQ(m.PeakInflowStep(c.stage, c.pond), c.adds ? 2 : 1);
    }
}

TEST(CombinedInflow, PeakStepIsTheFirstOfEqualMaximaAndAtLeastOne)
{
    struct Case {
        std::vector<double> flows;
        int16_t before, expected;
    };
    const std::vector<Case> cases = {
        {{0.25, 0.5, 0.5, 0.25}, 9, 3},  // equal maxima at steps 3 and 4: step 3
        {{0, 0, 0}, 7, 7},               // no positive inflow: the previous step stays
        {{0, 0, 0}, 0, 1},               // ... and becomes 1 when it was 0
    };
    for (const Case& c : cases) {
        Model m;
        Network(m, 1, 1, 5);
        PassThrough(m, c.flows);
        m.PeakInflowStep(1, 1) = c.before;
        PondInflow(m);
        EXPECT_EQ(m.PeakInflowStep(1, 1), c.expected) << c.before;
    }
}

TEST(CombinedInflow, HandGivenHydrographsGiveEveryStageOnePondTheFirstPondsPeakStep)
{
    Model m;
    Network(m, 2, 3, 4);
    m.AutoHydroCalc = kHydroByHand;
    m.PeakInflowStep(1, 1) = 6;
    m.PeakInflowStep(1, 2) = 2;
    m.PeakInflowStep(1, 3) = 3;
    m.CurStage = 2;
    PassThrough(m, {1});
    PondInflow(m);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(m.PeakInflowStep(1, i), 6) << i;
}

struct SpanCase {
    const char* name;
    int stages, curStage;
    int16_t job, autoHydro;
    int lastFlowStep;     // the runoff carries flow to this step
    int stepCount;        // PondStepCount
    int stage;            // RecRainSpanCount element expected to change (-1: none)
    int32_t expected;
};

TEST(CombinedInflow, SpanCountIsTheLastStepWithFlowOfTheRightStage)
{
    const std::vector<SpanCase> cases = {
        {"one stage", 1, 1, 0, 1, 30, 40, 1, 30},
        {"capped at the step count", 1, 1, 0, 1, 45, 40, 1, 40},
        {"receiving pond: the stage above", 3, 3, 0, 1, 30, 40, 2, 30},
        {"data-file job", 3, 3, 11, 1, 30, 40, 3, 30},
        {"two stages by hand", 2, 2, 12, 2, 30, 40, 1, 30},
    };
    for (const SpanCase& c : cases) {
        Model m;
        Network(m, c.stages, 1, c.stepCount);
        m.CurStage = static_cast<int16_t>(c.curStage);
        m.JobKind = c.job;
        m.AutoHydroCalc = c.autoHydro;
        PassThrough(m, std::vector<double>(static_cast<std::size_t>(c.lastFlowStep - 1), 0.5));
        for (int s = 0; s <= c.stages; ++s) m.RecRainSpanCount(s) = 999;
        PondInflow(m);
        for (int s = 0; s <= c.stages; ++s)
            EXPECT_EQ(m.RecRainSpanCount(s), s == c.stage ? c.expected : 999) << c.name << " stage " << s;
    }
}

TEST(CombinedInflow, NoSpanCountForAnOrdinaryPondOfANetwork)
{
    Model m;
    Network(m, 3, 2, 20);
    m.CurStage = 3;
    m.CurPond = 2;  // slot 6
    PassThrough(m, {0.5, 0.5});
    for (int s = 0; s <= 3; ++s) m.RecRainSpanCount(s) = 999;
    PondInflow(m);
    for (int s = 0; s <= 3; ++s) EXPECT_EQ(m.RecRainSpanCount(s), 999) << s;
}

}  // namespace
}  // namespace kelvo
