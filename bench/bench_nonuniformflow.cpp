// The non-uniform flow tool's standard-step calculation over a long channel: 200 trapezoidal
// sections 100 m apart from a uniform-flow start (goal: well under 0.1 s a calculation).
#include <benchmark/benchmark.h>

#include <memory>

#include "core/calc/nonuniformflow.h"
#include "core/model/toolrecords.h"

namespace {

std::unique_ptr<kelvo::FutoTool> Channel(int n)
{
    using namespace kelvo;
    auto c = std::make_unique<FutoTool>();
    c->futoRedim(FutoTool::dimFor(n));
    c->FutoSectionCount = static_cast<float>(n);
    c->FutoSectionType = kFutoSingle;
    c->FutoFroudeLimit = 1;
    c->FutoTolerance = 0.001f;
    c->FutoAlphaChoice = kFutoAlpha100;
    c->FutoStartMode = kFutoStartNormal;
    c->FutoFroudeDepthMode = kFutoDepthAT;
    for (int i = 1; i <= n; ++i) {
        c->FutoSecDistance(i) = 100.0f * static_cast<float>(i - 1);
        c->FutoSecBedLevel(i) = 0.1f * static_cast<float>(i - 1);
        c->FutoSecRoughness(i) = 0.025f;
        c->FutoSecQ(i) = 20;
        c->FutoSecB(i) = 5;
        c->FutoSecDL(i) = c->FutoSecDR(i) = 1.5f;
        c->FutoSecHL(i) = c->FutoSecHR(i) = 10;
    }
    return c;
}

void BM_NonUniformFlow200Sections(benchmark::State& state)
{
    auto c = Channel(200);
    for (auto _ : state) benchmark::DoNotOptimize(kelvo::ComputeNonUniformFlow(*c, 0).ok);
}
BENCHMARK(BM_NonUniformFlow200Sections)->Unit(benchmark::kMillisecond);

}  // namespace
