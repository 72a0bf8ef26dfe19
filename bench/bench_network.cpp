// Speed of the whole network calculation: 9 stages of 10 ponds (one or two outlet cases each), a
// 24-hour design rainfall, at a step of 1 min and of 0.1 min, routed directly (RoutingOption 1) and
// through the level-discharge-storage table (2), every pond's result file written. The goal: the
// network at 1 min in under one second.
//
// Beside it, one case a pond, by either routing: the whole calculation of 9 stages x 10 ponds and of
// 1 stage x 10 ponds at 1 min with its cost per pond-step (the cost of a pond must not grow with the
// size of the network), and the routing alone of every pond of the same networks at 1 min and at
// 0.1 min (RoutingDispatch of each pond's case, as MainCalc calls it, on the inflow and the set-up
// the calculation left).
//
// A calculation that tells the user anything (a refused pond, ponds left uncalculated) or leaves a
// pond without its results (a case not routed, a peak that is not a number, no result file) is no
// result to time: the benchmark fails with what it was told or what is missing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "bench/benchfolder.h"
#include "core/calc/network.h"
#include "core/routing/dispatch.h"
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
        prompt.events.clear();
        MainCalc(m, view, kCalcAll, prompt);
        if (bench::FailedUntimed(state, [&] { return bench::CalculationFault(m, prompt, kStages, kPonds); })) break;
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

// The steps every pond of the network is routed over, summed over the ponds and their cases.
double PondSteps(const Model& m, int stages, int ponds)
{
    double steps = 0;
    for (int st = 1; st <= stages; ++st)
        for (int p = 1; p <= ponds; ++p)
            steps += static_cast<double>(m.PondStepCount(st, p)) * std::max<int>(1, m.SectionCaseCount(st, p));
    return steps;
}

// The time of one pond-step: the run's time over the pond-steps it routed.
benchmark::Counter PerPondStep(double pondSteps)
{
    return benchmark::Counter(pondSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// range(0): stages; range(1): ponds a stage; range(2): RoutingOption. The whole calculation at
// 1 min, one case a pond.
void BM_NetworkPerPondStep(benchmark::State& state)
{
    const int stages = static_cast<int>(state.range(0));
    const int ponds = static_cast<int>(state.range(1));
    const auto option = static_cast<int16_t>(state.range(2));
    BenchFolder folder("network-" + std::to_string(stages) + "x" + std::to_string(ponds));
    Model m;
    fixture::FillBenchNetwork(m, stages, ponds, 1.0f, option, folder.path(), 1);
    m.DataFolder = folder.path() + "data";
    NullCalcView view;
    ScriptedPrompt prompt;
    for (auto _ : state) {
        prompt.events.clear();
        MainCalc(m, view, kCalcAll, prompt);
        if (bench::FailedUntimed(state, [&] { return bench::CalculationFault(m, prompt, stages, ponds); })) break;
        benchmark::DoNotOptimize(m.StageInflowTotals(stages, 2));
    }
    state.counters["pond_steps"] = PondSteps(m, stages, ponds);
    state.counters["per_pond_step"] = PerPondStep(PondSteps(m, stages, ponds));
    state.counters["last_pond_qo"] = m.PondQoDiagram(stages, ponds);
    state.counters["messages"] = static_cast<double>(prompt.events.size());
}
BENCHMARK(BM_NetworkPerPondStep)
    ->ArgNames({"stages", "ponds", "option"})
    ->Args({9, 10, 1})
    ->Args({1, 10, 1})
    ->Args({9, 10, 2})
    ->Args({1, 10, 2})
    ->Unit(benchmark::kMillisecond);

// The peaks of every case of every pond of stages 1..`stages`, ponds 1..`ponds`, in the network's
// order: steps routed, level, outflow and storage.
std::vector<double> CasePeaks(const Model& m, int stages, int ponds)
{
    std::vector<double> peaks;
    for (int st = 1; st <= stages; ++st)
        for (int p = 1; p <= ponds; ++p)
            for (int c = 1; c <= std::max<int>(1, m.SectionCaseCount(st, p)); ++c)
                peaks.insert(peaks.end(), {static_cast<double>(m.CaseStepCount(st, p, c)), m.CaseHMax(st, p, c),
                                           m.CaseQoMax(st, p, c), m.CaseVMax(st, p, c)});
    return peaks;
}

// range(0): stages; range(1): ponds a stage; range(2): RoutingOption; range(3): step in tenths of a
// minute. The routing part of the same calculations: after one whole calculation, every pond's case
// routed again in the network's order as MainCalc routes it, and nothing else timed. The routing
// must tell the user nothing and give every case the calculation's own peaks again, bit for bit.
void BM_NetworkRouting(benchmark::State& state)
{
    const int stages = static_cast<int>(state.range(0));
    const int ponds = static_cast<int>(state.range(1));
    const auto option = static_cast<int16_t>(state.range(2));
    const float deltaT = static_cast<float>(state.range(3)) / 10.0f;
    BenchFolder folder("network-routing-" + std::to_string(stages) + "x" + std::to_string(ponds));
    Model m;
    fixture::FillBenchNetwork(m, stages, ponds, deltaT, option, folder.path(), 1);
    m.DataFolder = folder.path() + "data";
    NullCalcView view;
    ScriptedPrompt prompt;
    MainCalc(m, view, kCalcAll, prompt);
    if (bench::Failed(state, bench::CalculationFault(m, prompt, stages, ponds))) return;
    const std::vector<double> calculated = CasePeaks(m, stages, ponds);
    auto routingFault = [&]() -> std::string {
        const std::string told = bench::ToldFault(prompt, "the routing");
        if (!told.empty()) return told;
        return CasePeaks(m, stages, ponds) == calculated ? std::string()
                                                         : "the routing gave other peaks than the calculation";
    };
    for (auto _ : state) {
        for (int st = 1; st <= stages; ++st) {
            m.CurStage = static_cast<int16_t>(st);
            for (int p = 1; p <= ponds; ++p) {
                m.CurPond = static_cast<int16_t>(p);
                for (int c = 1; c <= std::max<int>(1, m.SectionCaseCount(st, p)); ++c) {
                    m.CurSectionCase = static_cast<int16_t>(c);
                    RoutingDispatch(m, view, kCalcAll, false, prompt);
                }
            }
        }
        benchmark::DoNotOptimize(m.CaseQoMax(stages, ponds, 1));
        if (bench::FailedUntimed(state, routingFault)) break;
    }
    state.counters["pond_steps"] = PondSteps(m, stages, ponds);
    state.counters["per_pond_step"] = PerPondStep(PondSteps(m, stages, ponds));
    state.counters["messages"] = static_cast<double>(prompt.events.size());
}
BENCHMARK(BM_NetworkRouting)
    ->ArgNames({"stages", "ponds", "option", "dt_tenths"})
    ->Args({9, 10, 1, 10})
    ->Args({1, 10, 1, 10})
    ->Args({9, 10, 2, 10})
    ->Args({1, 10, 2, 10})
    ->Args({9, 10, 1, 1})
    ->Args({1, 10, 1, 1})
    ->Args({9, 10, 2, 1})
    ->Args({1, 10, 2, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
