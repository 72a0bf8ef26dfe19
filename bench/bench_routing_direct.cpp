// Speed of the direct routing of a single-tank pond: a pond with 10 outlet facilities and a spillway
// routed over 100000 steps of 1 min (the goal: under 20 us a step).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/routing/directrouting.h"
#include "core/seams/progresssink.h"
#include "tests/routing/pond_fixture.h"

namespace {

using namespace kelvo;

constexpr int kSteps = 100000;            // calculation steps of 1 min
constexpr double kStormMinutes = 1440.0;  // one storm a day

void BM_DirectRouting1TenFacilities(benchmark::State& state)
{
    Model m;
    fixture::BuildTenFacilityDirectPond(m, kSteps, kStormMinutes);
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
