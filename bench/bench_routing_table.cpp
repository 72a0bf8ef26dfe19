// Speed of the routing through the level-discharge-storage table: one case of a pond with 10
// facilities and a spillway, routed over 100000 steps (goal: under 1 microsecond a step).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "core/model/model.h"
#include "core/routing/hqtable.h"
#include "core/routing/tablerouting.h"
#include "tests/routing/pond_fixture.h"

namespace {

using namespace kelvo;

constexpr int kSteps = 100000;
constexpr int kFacilities = 10;
constexpr int kTableRows = 400;
constexpr double kBottom = 10.0, kTop = 16.0, kRowStep = 0.1, kArea = 5000.0;  // m, m, m, m2
constexpr double kHwl = 15.5;                                                 // m
constexpr double kPi = 3.14159265358979;

struct Facility {
    int16_t kind;
    double level;
    float bl, dl;
    double c1;
    float c2, m2, lenN;
};

// Orifices, weirs, a pump and infiltration facilities at staggered levels.
constexpr Facility kFacilitySet[kFacilities] = {
    {kOutletRectOrifice, 10.0, 0.4f, 0.4f, 0.6, 1.8f, 0, 0},
    {kOutletRectOrifice, 10.5, 0.5f, 0.3f, 0.6, 1.8f, 0, 0},
    {kOutletCircOrifice, 11.0, 0.6f, 0.6f, 0.6, 1.8f, 0, 0},
    {kOutletRaisedOrifice, 11.4, 0.5f, 0.5f, 0.6, 1.8f, 0.8f, 0},
    {kOutletTrench, 10.2, 0, 0, 0.002, 0.01f, 0, 40.0f},
    {kOutletRectOrifice, 12.0, 1.0f, 0.5f, 0.6, 1.8f, 0, 0},
    {kOutletTrapWeir, 12.5, 2.0f, 2.0f, 0.6, 0.6f, 0.5f, 0},
    {kOutletRectOrifice, 13.0, 1.0f, 1.0f, 0.6, 1.8f, 0, 0},
    {kOutletConstInfil, 10.1, 0, 14.0f, 0.01, 0.001f, 0, 0},
    {kOutletRectOrifice, 14.0, 2.0f, 1.0f, 0.6, 1.8f, 0, 0},
};

void SetUpBenchPond(Model& m)
{
    fixture::SizeOnePond(m);
    m.RoutingOption = kRoutingTable;
    m.FlowDecimals = kDecimalsFour;
    m.FlowRoundFactor = 10000;
    m.RoundFactor4 = 10000;
    m.CircularOrificeCalc = kCircularAsSquare;
    m.RiverConditions = kRiverConditionsOff;
    m.DeltaT = 1.0f;
    m.RoutingResultStep = 1.0f;
    m.CalcCutoffCode = 6;
    m.RainDurationMin = 2.0f * kSteps;  // the rain outlasts the run: every step is routed
    m.RainEndStep = kSteps;
    m.DataVersion(1, 1) = 6.02f;
    m.HyetoShape(1, 1) = kHyetoShapeCentral;
    m.PondType(1, 1) = kPondTypeRegulatingStorage;
    m.CombinedUse(1, 1) = kCombinedWithOthers;
    m.HvInputMode(1, 1) = kHvLevelArea;
    m.SectionCaseCount(1, 1) = 1;
    m.RiverLevelInfluence(1, 1) = kNoCode;
    m.OutletFacilityCount(1, 1) = kFacilities;
    auto put = [&](int k, const Facility& f) {
        fixture::SetRoutingSlot(m, k, f.kind, f.level, f.bl, f.dl, f.c1, f.c2);
        m.OutletRtM2(1, 1, k, 1) = f.m2;
        m.OutletRtLenN(1, 1, k, 1) = f.lenN;
    };
    for (int k = 1; k <= kFacilities; ++k) put(k, kFacilitySet[k - 1]);
    put(kFacilities + 1, {kOutletRectOrifice, kHwl, 10.0f, 0.5f, 0.6, 1.8f, 0, 0});
    m.PondHWL(1, 1) = kHwl;
    m.PondCircumference(1, 1) = 2 * std::sqrt(kPi * kArea);
    m.SedimentLevel(1, 1) = kBottom;

    const int rows = static_cast<int>(std::lround((kTop - kBottom) / kRowStep)) + 1;
    for (int r = 1; r <= rows; ++r) {
        const double h = kBottom + (r - 1) * kRowStep;
        m.HvPitchH(1, 1, r) = h;
        m.HvPitchA(1, 1, r) = kArea;
        m.HvPitchV(1, 1, r) = kArea * (h - kBottom);
        m.HvUsedH(1, 1, r) = h;
    }
    m.LevelTableRowCount(1, 1) = static_cast<int16_t>(rows);
    m.HvUsedRowCountBase(1, 1) = static_cast<int16_t>(rows);
    m.DischargePitch(1, 1) = 0.05f;
    m.HqTableRowCount(1, 1) = kTableRows;

    m.PondStepCount(1, 1) = kSteps;
    m.PondInflowSeries.growLast(kSteps);
    m.PondInfilSeries.growLast(kSteps);
    m.RiverLevelAtStep.growLast(kSteps);
    m.PondSummarySeries.growLast(kSteps);
    // A train of floods, one every 1000 min, peaking at 8 m3/s.
    constexpr double kPeriod = 1000.0, kPeak = 8.0;
    double peak = 0;
    for (int t = 1; t <= kSteps; ++t) {
        const double phase = std::fmod(t - 1, kPeriod) / kPeriod;
        const double q = kPeak * std::pow(std::sin(kPi * phase), 4);
        m.PondInflowSeries(1, 1, t) = q;
        peak = std::max(peak, q);
    }
    m.PeakInflow(1, 1) = peak;
    fixture::SizeResultTables(m, kFacilities + 5, kSteps, 1);
    m.HqLevel.redim({1, kTableRows});
    m.HqVolume.redim({1, kTableRows});
    m.HqDischarge.redim({1, 2, kFacilities + 3, kTableRows});
    LevelDischargeTable(m);
}

void BM_TableRouting(benchmark::State& state)
{
    Model m;
    SetUpBenchPond(m);
    NullProgress progress;
    for (auto _ : state) {
        TableRouting(m, progress);
        benchmark::DoNotOptimize(m.CaseHMax(1, 1, 1));
    }
    state.counters["routed_steps"] = m.CaseStepCount(1, 1, 1);
    // Seconds per routed step.
    state.counters["per_step"] = benchmark::Counter(static_cast<double>(kSteps),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TableRouting)->Unit(benchmark::kMillisecond);

}  // namespace
