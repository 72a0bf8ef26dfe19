// Speed of the simulation window's load: a calculated network of 5 stages of 5 ponds (a 24-hour
// design rainfall at a step of 1 min, about 1441 steps a pond), every pond's result file read into
// the frame arrays, the level ranges and the drawing flags computed. The goal: under one second.
#include <benchmark/benchmark.h>

#include "anim/animload.h"
#include "bench/benchfolder.h"
#include "core/calc/network.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "tests/calc/network_fixture.h"

namespace {

using namespace kelvo;

void BM_AnimationLoad(benchmark::State& state)
{
    bench::BenchFolder folder("animload");
    Model m;
    fixture::FillBenchNetwork(m, 5, 5, 1.0f, kRoutingDirect, folder.path(), 1);
    m.DataFolder = folder.path() + "data";
    NullCalcView view;
    ScriptedPrompt prompt;
    MainCalc(m, view, kCalcAll, prompt);
    int frames = 0;
    for (auto _ : state) {
        const anim::AnimData d = anim::LoadAnimation(m);
        frames = d.frameCount;
        benchmark::DoNotOptimize(d.frameLevel(5, 5, frames));
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_AnimationLoad)->Unit(benchmark::kMillisecond);

}  // namespace
