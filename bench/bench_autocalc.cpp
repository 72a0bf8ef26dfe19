// Speed of the automatic search a user waits for after pressing 計算開始: the smallest lowest orifice
// and the smallest pond volume of a 24-hour design pond (30 ha, one square orifice, routed directly)
// at a step of 1 min and of 0.1 min. Reported beside the time: the trials routed, and the width (mm)
// or the volume rate (0.01 %) found. The search alone (AutoCalcSearch), and the whole calculation
// the button starts (MainCalc from the current stage: inflow, search, result file).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/benchcheck.h"
#include "bench/benchfolder.h"
#include "core/calc/autocalc.h"
#include "core/calc/network.h"
#include "core/routing/dispatch.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"

namespace {

using namespace kelvo;
using bench::BenchFolder;

constexpr double kBasinHa = 30.0;     // ha
constexpr float kArrival = 10.0f;     // min
constexpr float kOrificeQc = 1.0f;    // m3/s, the allowable discharge of the orifice search
constexpr float kVolumeQc = 1.2f;     // m3/s, the allowable discharge of the volume search

// Counts the routings of the search (each shows "計算中"), the values shown and the trial graphs drawn,
// and keeps whether the search ended in the light red of no solution.
class CountingCalcView : public NullCalcView {
public:
    int routings = 0;
    int shown = 0;
    int volumeTrials = 0;
    bool noSolution = false;
    void setNoticeAlert(bool alert) override { noSolution = alert; }
    void setCalculatingVisible(bool visible) override { routings += visible ? 1 : 0; }
    void setResultValues(const std::string&, const std::string&, const std::string&, const std::string&) override { ++shown; }
    void drawVolumeTrial(const Model&, int) override { ++volumeTrials; }
};

// The design pond calculated once, as before the button is pressed, with the search mode set; `fault`
// when that calculation told the user anything or left the pond without its results.
struct SearchPond {
    BenchFolder folder{"autocalc"};
    Model m;
    std::string fault;

    // `orifice` (m): the pond's square orifice before the search
    SearchPond(float deltaT, int16_t mode, float orifice)
    {
        fixture::SetNetworkSettings(m, deltaT, kRoutingDirect);
        fixture::SizeNetwork(m, {1}, folder.path(), 10.0f);
        const bool volume = mode == kAutoCalcMinVolume;
        fixture::FillDesignPond(m, 1, 1, {kBasinHa, kArrival, volume ? kVolumeQc : kOrificeQc, {orifice}});
        m.DataFolder = folder.path() + "data";
        NullCalcView view;
        ScriptedPrompt prompt;
        MainCalc(m, view, kCalcAll, prompt);
        fault = bench::CalculationFault(m, prompt, 1, 1);
        m.CurStage = m.CurPond = 1;
        m.AutoCalcMode(1, 1) = mode;
        m.AutoOrificeLimit = kAutoLimitBoth;
    }
};

void Report(benchmark::State& state, const Model& m, const CountingCalcView& view, int16_t mode)
{
    state.counters["routings"] = view.routings;
    state.counters["shown"] = view.shown;
    if (mode == kAutoCalcMinVolume) {
        state.counters["rate_0.01pct"] = static_cast<double>(m.AutoVolumeRate) * 100.0;
        state.counters["drawn"] = view.volumeTrials;
    } else {
        state.counters["width_mm"] = static_cast<double>(m.OutletRtBL(1, 1, 1, 1)) * 1000.0;
    }
}

// Runs `calc` on the design pond of the benchmark's arguments, timed, and reports what it did.
// range(0): step in tenths of a minute; range(1): AutoCalcMode (2 smallest orifice, 3 smallest volume);
// range(2): the orifice before the search (mm): 350 makes the pond spill, so that the volume grows
// (by about a third), 250 grows it by about three quarters.
template <class Calc>
void RunOnSearchPond(benchmark::State& state, Calc calc)
{
    const auto mode = static_cast<int16_t>(state.range(1));
    SearchPond pond(static_cast<float>(state.range(0)) / 10.0f, mode, static_cast<float>(state.range(2)) / 1000.0f);
    if (bench::Failed(state, pond.fault)) return;
    ScriptedPrompt prompt;
    CountingCalcView view;
    for (auto _ : state) {
        view = CountingCalcView();
        calc(pond.m, view, prompt);
        benchmark::DoNotOptimize(pond.m.CaseHMax(1, 1, 1));
        const auto searchFault = [&] { return bench::SearchFault(pond.m, prompt, view.routings, view.noSolution); };
        if (bench::FailedUntimed(state, searchFault)) break;
    }
    Report(state, pond.m, view, mode);
}

// The arguments both benchmarks run with: each search at both steps, the volume search from both orifices.
void SearchCases(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"dt_tenths", "mode", "orifice_mm"})
        ->Args({10, kAutoCalcMinOrifice, 400})
        ->Args({10, kAutoCalcMinVolume, 350})
        ->Args({10, kAutoCalcMinVolume, 250})
        ->Args({1, kAutoCalcMinOrifice, 400})
        ->Args({1, kAutoCalcMinVolume, 350})
        ->Args({1, kAutoCalcMinVolume, 250})
        ->Unit(benchmark::kMillisecond);
}

// The search alone.
void BM_AutoCalcSearch(benchmark::State& state)
{
    RunOnSearchPond(state, [](Model& m, CalcView& view, Prompt& prompt) {
        AutoCalcSearch(m, view, kCalcFromCurrentStage, prompt);
    });
}
BENCHMARK(BM_AutoCalcSearch)->Apply(SearchCases);

// The calculation the button starts: the pond's inflow, the search and the result file.
void BM_AutoCalcButtonCalc(benchmark::State& state)
{
    RunOnSearchPond(state, [](Model& m, CalcView& view, Prompt& prompt) { MainCalc(m, view, kCalcFromCurrentStage, prompt); });
}
BENCHMARK(BM_AutoCalcButtonCalc)->Apply(SearchCases);

}  // namespace
