// Speed of the direct routing of a single-tank pond: a pond with 10 outlet facilities and a spillway
// routed over 100000 steps of 1 min (the goal: under 20 us a step).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/benchcheck.h"
#include "bench/benchfolder.h"
#include "core/routing/directrouting.h"
#include "core/seams/progresssink.h"
#include "tests/routing/pond_fixture.h"

namespace {

using namespace kelvo;

constexpr int kSteps = 100000;            // calculation steps of 1 min
constexpr double kStormMinutes = 1440.0;  // one storm a day
constexpr int kFacilities = 10;           // the pond's outlet facilities (columns 1..n+5 of a step)

// What the routing leaves, every double to its last bit (%a): the case's results, the outlet work
// values of its last evaluation and, step by step, the level, storage, area and every column.
void WriteRouted(const Model& m, const std::string& file)
{
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (out == nullptr) return;
    std::fprintf(out, "steps %d hmax %a vmax %a qomax %a end %d\n", m.CaseStepCount(1, 1, 1), m.CaseHMax(1, 1, 1),
                 m.CaseVMax(1, 1, 1), m.CaseQoMax(1, 1, 1), m.RoutingEndState(1, 1));
    std::fprintf(out, "work q %a regime %d level %a loop %d sill %a top %a wl %a ol %a wl2 %a ol2 %a ct %a col %a\n",
                 static_cast<double>(m.FacilityQ), m.RtFlowRegime, m.RtLevel, m.LoopI, m.RtSillOffset, m.RtOpeningTop,
                 m.RtWeirLimit, m.RtOrificeLimit, m.RtWeirLimit2, m.RtOrificeLimit2, m.RtCircleTop,
                 m.RtCircleOrificeLimit);
    for (int i = 1; i <= kSteps; ++i) {
        std::fprintf(out, "%d %a %a %a", i, m.ResLevel(i, 1), m.ResStorage(i, 1), m.ResArea(i, 1));
        for (int k = 1; k <= kFacilities + 5; ++k) std::fprintf(out, " %a", m.RoutingResultTable(k, i, 1));
        std::fprintf(out, "\n");
    }
    std::fclose(out);
}

void BM_DirectRouting1TenFacilities(benchmark::State& state)
{
    Model m;
    fixture::BuildTenFacilityDirectPond(m, kSteps, kStormMinutes);
    NullProgress progress;
    for (auto _ : state) {
        DirectRouting1(m, progress);
        benchmark::DoNotOptimize(m.CaseHMax(1, 1, 1));
        if (bench::FailedUntimed(state, [&] { return bench::EveryStepFault(m, kSteps); })) break;
    }
    // time per routed step (shown in s, e.g. "12u")
    state.counters["per_step"] = benchmark::Counter(static_cast<double>(m.CaseStepCount(1, 1, 1)),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
    state.counters["hmax_m"] = m.CaseHMax(1, 1, 1);
    // with KELVO_BENCH_KEEP_FILES the routed steps are kept, to compare them with another build's
    const char* keep = std::getenv("KELVO_BENCH_KEEP_FILES");
    if (keep != nullptr && *keep != '\0') {
        bench::BenchFolder folder("routing_direct");
        WriteRouted(m, folder.path() + "ten_facilities.txt");
    }
}
BENCHMARK(BM_DirectRouting1TenFacilities)->Unit(benchmark::kMillisecond);

}  // namespace
