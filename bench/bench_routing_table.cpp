// Speed of the routing through the level-discharge-storage table: one case of a pond with 10
// facilities and a spillway, routed over 100000 steps (goal: under 1 microsecond a step).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/benchcheck.h"
#include "core/model/model.h"
#include "core/routing/tablerouting.h"
#include "tests/routing/pond_fixture.h"

namespace {

using namespace kelvo;

constexpr int kSteps = 100000;

void BM_TableRouting(benchmark::State& state)
{
    Model m;
    // a train of floods, one every 1000 min, peaking at 8 m3/s; the rain outlasts the run, so that
    // every step is routed
    fixture::BuildPrismaticPond(m, {fixture::kTenTableFacilities, fixture::kTenTableSpillway, 10.0, 16.0, 5000.0, kSteps,
                                    8.0, 1000.0, 2.0f * kSteps, kDecimalsFour, 0});
    NullProgress progress;
    for (auto _ : state) {
        TableRouting(m, progress);
        benchmark::DoNotOptimize(m.CaseHMax(1, 1, 1));
        if (bench::FailedUntimed(state, [&] { return bench::EveryStepFault(m, kSteps); })) break;
    }
    state.counters["routed_steps"] = m.CaseStepCount(1, 1, 1);
    // Seconds per routed step.
    state.counters["per_step"] = benchmark::Counter(static_cast<double>(kSteps),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TableRouting)->Unit(benchmark::kMillisecond);

}  // namespace
