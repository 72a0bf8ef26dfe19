// Speed of the two lateral-overflow routings: a side weir of 50 m tracked at a pitch of 0.5 m (102
// calculation sections) beside a pond with an orifice, routed through the dispatcher over 1,440
// steps of 1 min (the goal: under 1 ms a step).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/benchcheck.h"
#include "core/routing/dispatch.h"
#include "core/seams/progresssink.h"
#include "core/seams/prompt.h"
#include "tests/routing/lateral_fixture.h"

namespace {

using namespace kelvo;

constexpr int kSteps = 1440;

void RouteLateral(benchmark::State& state, int16_t option)
{
    auto model = std::make_unique<Model>();
    Model& m = *model;
    fixture::LateralPond d;
    d.weirLength = 50;
    d.pitch = 0.5f;
    d.steps = kSteps;
    d.riseSteps = 300;
    d.fallSteps = 900;
    d.pondArea = 8000;
    fixture::BuildLateralPond(m, d);
    m.RoutingOption = option;
    NullProgress progress;
    ScriptedPrompt prompt;
    for (auto _ : state) {
        RoutingDispatch(m, progress, prompt);
        benchmark::DoNotOptimize(m.CaseHMax(1, 1, 1));
        // A routing that stopped (ReadStatus) is refused; the notice that the pond's level passed the
        // weir's sill leaves the results standing.
        if (bench::FailedUntimed(state, [&] {
                if (m.ReadStatus == kReadStatusOk) return bench::CaseFault(m, 1, 1, 1);
                const std::string told = bench::ToldFault(prompt, "the lateral routing");
                return told.empty() ? std::string("the lateral routing stopped without a word") : told;
            }))
            break;
        prompt.events.clear();
    }
    // time per routed step (shown in s, e.g. "320u")
    state.counters["per_step"] = benchmark::Counter(static_cast<double>(m.CaseStepCount(1, 1, 1)),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
    state.counters["sections"] = m.CalcSectionCount(1, 1, 1);
}

void BM_LateralRoutingDirect(benchmark::State& state) { RouteLateral(state, kRoutingDirect); }
void BM_LateralRoutingTable(benchmark::State& state) { RouteLateral(state, kRoutingTable); }
BENCHMARK(BM_LateralRoutingDirect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LateralRoutingTable)->Unit(benchmark::kMillisecond);

}  // namespace
