// Speed of the whole network calculation: 9 stages of 10 ponds (one or two outlet cases each), a
// 24-hour design rainfall, at a step of 1 min and of 0.1 min, routed directly (RoutingOption 1) and
// through the level-discharge-storage table (2), every pond's result file written. The goal: the
// network at 1 min in under one second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/benchfolder.h"
#include "core/calc/network.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"

namespace {

using namespace kelvo;
using bench::BenchFolder;

constexpr int kStages = 9;
constexpr int kPonds = 10;

// range(0): step in tenths of a minute; range(1): RoutingOption; range(2): cases per pond.
void BM_NetworkCalculation(benchmark::State& state)
{
    const float deltaT = static_cast<float>(state.range(0)) / 10.0f;
    const auto option = static_cast<int16_t>(state.range(1));
    const int cases = static_cast<int>(state.range(2));
    BenchFolder folder("network");
    Model m;
    fixture::FillBenchNetwork(m, kStages, kPonds, deltaT, option, folder.path(), cases);
    m.DataFolder = folder.path() + "data";
    NullCalcView view;
    ScriptedPrompt prompt;
    for (auto _ : state) {
        MainCalc(m, view, kCalcAll, prompt);
        benchmark::DoNotOptimize(m.StageInflowTotals(kStages, 2));
    }
    state.counters["steps_per_pond"] = m.PondStepCount(1, 1);
    state.counters["last_pond_qo"] = m.PondQoDiagram(kStages, 1);
    state.counters["messages"] = static_cast<double>(prompt.events.size());
}
BENCHMARK(BM_NetworkCalculation)
    ->ArgNames({"dt_tenths", "option", "cases"})
    ->Args({10, 1, 1})
    ->Args({10, 1, 2})
    ->Args({10, 2, 1})
    ->Args({10, 2, 2})
    ->Args({1, 1, 2})
    ->Args({1, 2, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace
