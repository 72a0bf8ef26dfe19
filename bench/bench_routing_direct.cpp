// Speed of the direct routing of a single-tank pond: a pond with 10 outlet facilities and a spillway
// routed over 100000 steps of 1 min (the goal: under 20 us a step).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "core/routing/directrouting.h"
#include "core/seams/progresssink.h"
#include "tests/routing/pond_fixture.h"

namespace {

using namespace kelvo;

constexpr int kSteps = 100000;     // calculation steps of 1 min
constexpr int kFacilities = 10;
constexpr int kRows = 61;          // refined table every 0.1 m from 10 to 16 m
constexpr double kBottom = 10.0;   // m
constexpr double kRowPitch = 0.1;  // m
constexpr double kHwl = 14.0;      // m
constexpr double kTwoPi = 6.283185307179586;
constexpr double kStormMinutes = 1440.0;  // one storm a day

void SetSlot(Model& m, int slot, int16_t kind, double level, float bl, float dl, double c1, float c2,
             float lenN = 0.0f, float m2 = 0.0f)
{
    fixture::SetRoutingSlot(m, slot, kind, level, bl, dl, c1, c2);
    m.OutletRtLenN(1, 1, slot, 1) = lenN;
    m.OutletRtM2(1, 1, slot, 1) = m2;
}

// A pond of area 20000 + 2000 (H - 10) m2 on the simple outlet sheet, its facilities spread over
// the levels the daily storms reach (about 10 to 12.5 m), and a rain that never ends, so that every
// one of the 100000 steps is routed.
void BuildPond(Model& m)
{
    fixture::SizeOnePond(m);
    fixture::SetEndlessRun(m, 1.0f, kSteps);
    fixture::SetSingleTankDesign(m);
    m.SectionCaseCount(1, 1) = 1;
    m.PondCircumference(1, 1) = 600.0;

    m.HvPitchH.growLast(kRows);
    m.HvPitchA.growLast(kRows);
    m.HvPitchV.growLast(kRows);
    m.LevelTableRowCount(1, 1) = kRows;
    for (int k = 1; k <= kRows; ++k) {
        const double h = kBottom + kRowPitch * (k - 1);
        m.HvPitchH(1, 1, k) = h;
        m.HvPitchA(1, 1, k) = 20000.0 + 2000.0 * (h - kBottom);
        m.HvPitchV(1, 1, k) =
            k == 1 ? 0.0 : m.HvPitchV(1, 1, k - 1) + kRowPitch * (m.HvPitchA(1, 1, k) + m.HvPitchA(1, 1, k - 1)) / 2.0;
    }
    m.HvUsedRowCountBase(1, 1) = 1;
    m.HvUsedH(1, 1, 1) = kHwl;
    m.PondHWL(1, 1) = kHwl;

    m.OutletFacilityCount(1, 1) = kFacilities;
    SetSlot(m, 1, kOutletRectOrifice, 10.0, 0.6f, 0.5f, 0.6, 1.6f);
    SetSlot(m, 2, kOutletCircOrifice, 10.3, 0.4f, 0.4f, 0.6, 1.6f);
    SetSlot(m, 3, kOutletRaisedOrifice, 10.6, 0.5f, 0.3f, 0.6, 1.6f, 0.0f, 0.5f);
    SetSlot(m, 4, kOutletConstInfil, 10.0, 0.0f, 11.0f, 0.02, 0.01f);
    SetSlot(m, 5, kOutletTrench, 10.1, 0.5f, 1.0f, 0.0005, 0.001f, 50.0f);
    SetSlot(m, 6, kOutletPump, 10.2, 0.0f, 13.0f, 0.1, 0.0f);
    SetSlot(m, 7, kOutletRectOrifice, 11.0, 0.8f, 0.6f, 0.6, 1.6f);
    SetSlot(m, 8, kOutletTrapWeir, 11.5, 2.0f, 1.0f, 0.0, 0.6f, 0.0f, 0.5f);
    SetSlot(m, 9, kOutletRectOrifice, 12.0, 1.0f, 0.6f, 0.6, 1.6f);
    SetSlot(m, 10, kOutletRectOrifice, 12.5, 1.2f, 0.8f, 0.6, 1.6f);
    SetSlot(m, 11, kOutletRectOrifice, kHwl, 10.0f, 1.0f, 0.6, 1.8f);  // spillway

    m.PondStepCount(1, 1) = kSteps;
    fixture::SizeResultTables(m, kFacilities + 5, kSteps, 1);
    m.HqVolume.redim({1, 1});
    m.PondInflowSeries.growLast(kSteps);
    m.PondSummarySeries.growLast(kSteps);
    // a base flow of 0.2 m3/s and a storm of 6 m3/s at its peak every day
    for (int i = 1; i <= kSteps; ++i) {
        const double s = std::sin(kTwoPi * (i - 1) / kStormMinutes);
        m.PondInflowSeries(1, 1, i) = 0.2 + (s > 0.0 ? 6.0 * s * s : 0.0);
    }
}

void BM_DirectRouting1TenFacilities(benchmark::State& state)
{
    Model m;
    BuildPond(m);
    NullProgress progress;
    for (auto _ : state) {
        DirectRouting1(m, progress);
        benchmark::DoNotOptimize(m.CaseHMax(1, 1, 1));
    }
    // time per routed step (shown in s, e.g. "12u")
    state.counters["per_step"] = benchmark::Counter(static_cast<double>(m.CaseStepCount(1, 1, 1)),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
    state.counters["hmax_m"] = m.CaseHMax(1, 1, 1);
}
BENCHMARK(BM_DirectRouting1TenFacilities)->Unit(benchmark::kMillisecond);

}  // namespace
