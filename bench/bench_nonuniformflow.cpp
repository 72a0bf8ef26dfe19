// The non-uniform flow tool's standard-step calculation over a long channel: 200 trapezoidal
// sections 100 m apart from a uniform-flow start (goal: well under 0.1 s a calculation).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "bench/benchcheck.h"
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

// The levels of sections 1..n of the last calculation: the fault when one is not a finite level
// above its bed.
std::string LevelFault(const kelvo::FutoTool& c, int n)
{
    for (int i = 1; i <= n; ++i)
        if (!std::isfinite(c.FutoSecLevel(i)) || !(c.FutoSecLevel(i) > c.FutoSecBedLevel(i)))
            return "section " + std::to_string(i) + " has no level above its bed";
    return {};
}

void BM_NonUniformFlow200Sections(benchmark::State& state)
{
    constexpr int kSections = 200;
    auto c = Channel(kSections);
    for (auto _ : state) {
        const kelvo::NonUniformFlowRun run = kelvo::ComputeNonUniformFlow(*c, 0);
        benchmark::DoNotOptimize(run.ok);
        if (!run.ok) {
            kelvo::bench::Failed(state, "the calculation was refused: " + run.refusal);
            break;
        }
    }
    if (!state.error_occurred()) kelvo::bench::Failed(state, LevelFault(*c, kSections));
}
BENCHMARK(BM_NonUniformFlow200Sections)->Unit(benchmark::kMillisecond);

}  // namespace
