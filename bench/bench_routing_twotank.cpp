// Speed of the direct routing of a two-tank pond: 48 hours at the fixed calculation step of 0.1 min
// (28800 steps), storms every 6 hours that fill the inflow tank over its weir and, at their peaks,
// lift the regulating pond above the crest so that the tanks are routed joined and apart again.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/benchcheck.h"
#include "core/routing/twotankrouting.h"
#include "core/seams/progresssink.h"
#include "tests/routing/pond_fixture.h"

namespace {

using namespace kelvo;

constexpr int kSteps = 28800;  // 48 h of 0.1 min steps

void BM_DirectRouting2(benchmark::State& state)
{
    Model m;
    fixture::BuildTwoTankPond(m, kSteps);
    NullProgress progress;
    for (auto _ : state) {
        DirectRouting2(m, progress);
        benchmark::DoNotOptimize(m.CaseHMax(1, 1, 2));
        // every step routed (counted on the inflow tank) and both tanks' peaks: the inflow tank (1)
        // and the regulating pond (2)
        if (bench::FailedUntimed(state, [&] {
                const std::string fault = bench::EveryStepFault(m, kSteps);
                return fault.empty() ? bench::PeakFault(m, 1, 1, 2) : fault;
            }))
            break;
    }
    // time per routed step (shown in s, e.g. "12u")
    state.counters["per_step"] = benchmark::Counter(static_cast<double>(m.CaseStepCount(1, 1, 1)),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
    state.counters["hmax_pond_m"] = m.CaseHMax(1, 1, 2);
}
BENCHMARK(BM_DirectRouting2)->Unit(benchmark::kMillisecond);

}  // namespace
