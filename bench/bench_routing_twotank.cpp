// Speed of the direct routing of a two-tank pond: 48 hours at the fixed calculation step of 0.1 min
// (28800 steps), storms every 6 hours that fill the inflow tank over its weir and, at their peaks,
// lift the regulating pond above the crest so that the tanks are routed joined and apart again.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/routing/twotankrouting.h"
#include "core/seams/progresssink.h"
#include "tests/routing/pond_fixture.h"

namespace {

using namespace kelvo;

constexpr int kSteps = 28800;           // 48 h of 0.1 min steps
constexpr float kStep = 0.1f;           // min
constexpr double kStormMinutes = 360.0; // one storm every 6 hours
constexpr double kTwoPi = 6.283185307179586;
constexpr double kBottom = 10.0;        // m
constexpr float kCrest = 11.2f;         // m
constexpr double kPondHwl = 12.5;       // m
constexpr int kTankRows = 31;           // inflow tank's table every 0.1 m from 10 to 13 m
constexpr int kPondRows = 61;           // regulating pond's table every 0.05 m from 10 to 13 m

void TankSlot(Model& m, int s, int16_t kind, double level, float bl, float dl, double c1, float c2)
{
    m.TankCalcKind(1, 1, s, 1) = kind;
    m.TankCalcSill(1, 1, s, 1) = level;
    m.TankCalcBL(1, 1, s, 1) = bl;
    m.TankCalcDL(1, 1, s, 1) = dl;
    m.TankCalcC1(1, 1, s, 1) = c1;
    m.TankCalcC2(1, 1, s, 1) = c2;
}

// An inflow tank of 300 m2 with three orifices, the weir and a spillway at 13 m; a regulating pond
// of 3000 + 500 (H - 10) m2 behind a flap gate, its spillway at the HWL; the rain never ends, so
// that every step is routed.
void BuildPond(Model& m)
{
    fixture::SizeOnePond(m);
    fixture::SetEndlessRun(m, kStep, kSteps);
    m.PondKind(1, 1) = kPondKindTwoTank;
    m.SectionCaseCount(1, 1) = 1;
    m.PondCircumference(1, 1) = 200.0;
    m.WeirCrest(1, 1) = kCrest;
    m.WeirWidth(1, 1) = 3.0f;
    m.WeirCoefCase(1, 1) = 1;

    m.TankOutletCount(1, 1, 1) = 4;
    TankSlot(m, 1, kOutletRectOrifice, 10.0, 0.3f, 0.3f, 0.6, 1.8f);
    TankSlot(m, 2, kOutletCircOrifice, 10.4, 0.3f, 0.3f, 0.6, 1.8f);
    TankSlot(m, 3, kOutletRectOrifice, 10.8, 0.4f, 0.3f, 0.6, 1.8f);
    TankSlot(m, 4, kOutletTankWeir, kCrest, 0.0f, 0.0f, 0.0, 0.0f);
    TankSlot(m, 5, kOutletRectWeir, 13.0, 5.0f, 0.0f, 0.0, 1.8f);
    m.TankHvCount(1, 1, 1) = kTankRows;
    for (int r = 1; r <= kTankRows; ++r) {
        m.TankHvH(1, 1, r, 1) = kBottom + 0.1 * (r - 1);
        m.TankHvA(1, 1, r, 1) = 300.0;
        m.TankHvV(1, 1, r, 1) = 30.0 * (r - 1);
    }

    m.OutletFacilityCount(1, 1) = 2;
    fixture::SetRoutingSlot(m, 1, kOutletRectOrifice, 10.0, 0.4f, 0.4f, 0.6, 1.8f);
    fixture::SetRoutingSlot(m, 2, kOutletTankWeir, kCrest, 0.0f, 0.0f, 0.0, 0.0f);
    fixture::SetRoutingSlot(m, 3, kOutletRectWeir, kPondHwl, 8.0f, 0.0f, 0.0, 1.8f);
    m.HvPitchH.growLast(kPondRows);
    m.HvPitchA.growLast(kPondRows);
    m.HvPitchV.growLast(kPondRows);
    m.LevelTableRowCount(1, 1) = kPondRows;
    for (int r = 1; r <= kPondRows; ++r) {
        const double h = kBottom + 0.05 * (r - 1);
        m.HvPitchH(1, 1, r) = h;
        m.HvPitchA(1, 1, r) = 3000.0 + 500.0 * (h - kBottom);
        m.HvPitchV(1, 1, r) =
            r == 1 ? 0.0 : m.HvPitchV(1, 1, r - 1) + 0.05 * (m.HvPitchA(1, 1, r) + m.HvPitchA(1, 1, r - 1)) / 2.0;
    }
    m.HvUsedRowCountBase(1, 1) = 1;
    m.HvUsedH(1, 1, 1) = kPondHwl;
    m.PondHWL(1, 1) = kPondHwl;

    m.PondStepCount(1, 1) = kSteps;
    fixture::SizeResultTables(m, 4 + 5, kSteps, 3);
    fixture::GrowCaseMaxima(m, 3);
    m.PondInflowSeries.growLast(kSteps);
    m.PondSummarySeries.growLast(kSteps);
    m.TankOverflowSeries.growLast(kSteps);
    m.TankReturnSeries.growLast(kSteps);
    double peak = 0.0;
    for (int i = 1; i <= kSteps; ++i) {
        // a base flow of 0.05 m3/s and a storm of 5 m3/s at its peak every 6 hours
        const double s = std::sin(kTwoPi * (i - 1) * kStep / kStormMinutes);
        const double q = 0.05 + (s > 0.0 ? 5.0 * s * s : 0.0);
        m.PondInflowSeries(1, 1, i) = q;
        peak = std::max(peak, q);
    }
    m.PeakInflow(1, 1) = peak;
}

void BM_DirectRouting2(benchmark::State& state)
{
    Model m;
    BuildPond(m);
    NullProgress progress;
    for (auto _ : state) {
        DirectRouting2(m, progress);
        benchmark::DoNotOptimize(m.CaseHMax(1, 1, 2));
    }
    // time per routed step (shown in s, e.g. "12u")
    state.counters["per_step"] = benchmark::Counter(static_cast<double>(m.CaseStepCount(1, 1, 1)),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
    state.counters["hmax_pond_m"] = m.CaseHMax(1, 1, 2);
}
BENCHMARK(BM_DirectRouting2)->Unit(benchmark::kMillisecond);

}  // namespace
