// One form-2 calculation of the simplified method's storage volume: the scan of ti over 57,601
// steps, as the on-site input screen runs it on every activation (goal: well under 20 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "tools/kanben/kanbencalc.h"

namespace {

void BM_KanbenForm2Scan(benchmark::State& state)
{
    using namespace kelvo;
    auto m = std::make_unique<Model>();
    m->KanbenKind = kKanbenKindStorage, m->KanbenSite = kKanbenOnSite, m->KanbenTiUnit = kKanbenTiMinutes;
    m->KanbenArea = 20, m->KanbenCoefF = 0.9f, m->KanbenA = 1000, m->KanbenB = 10, m->KanbenN = 3, m->KanbenM = 4;
    m->KanbenDuration = 60, m->KanbenQc = 0.25f, m->KanbenZ = 1.25f, m->KanbenFormulaForm = kFormulaFormKinki;
    CHORYUONLY(*m);
    for (auto _ : state) {
        KanbenCalculate(*m);
        benchmark::DoNotOptimize(m->KanbenTiMax);
    }
}
BENCHMARK(BM_KanbenForm2Scan)->Unit(benchmark::kMillisecond);

}  // namespace
