// One form-2 calculation of the simplified method's storage volume: the scan of ti over 57,601
// steps, as the on-site input screen runs it on every activation (goal: well under 20 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "bench/benchcheck.h"
#include "tools/kanben/kanbencalc.h"

namespace {

// The calculation just run: the fault when it told the user anything, its volume step did not run
// or gave no solution, or the adopted time is not a number above 0.
std::string KanbenFault(const kelvo::KanbenCalcResult& r, const kelvo::Model& m)
{
    const auto told = r.messages();
    if (!told.empty()) return "the calculation told the user: " + told.front().text;
    if (!r.volume || !r.volume->ran) return "the volume step did not run";
    if (r.volume->view.count < 1) return "the volume step gave no solution";
    if (!(std::isfinite(m.KanbenTiMax) && m.KanbenTiMax > 0)) return "the adopted time is not a number above 0";
    return {};
}

void BM_KanbenForm2Scan(benchmark::State& state)
{
    using namespace kelvo;
    auto m = std::make_unique<Model>();
    m->KanbenKind = kKanbenKindStorage, m->KanbenSite = kKanbenOnSite, m->KanbenTiUnit = kKanbenTiMinutes;
    m->KanbenArea = 20, m->KanbenCoefF = 0.9f, m->KanbenA = 1000, m->KanbenB = 10, m->KanbenN = 3, m->KanbenM = 4;
    m->KanbenDuration = 60, m->KanbenQc = 0.25f, m->KanbenZ = 1.25f, m->KanbenFormulaForm = kFormulaFormKinki;
    CHORYUONLY(*m);
    for (auto _ : state) {
        const KanbenCalcResult r = KanbenCalculate(*m);
        benchmark::DoNotOptimize(m->KanbenTiMax);
        if (bench::FailedUntimed(state, [&] { return KanbenFault(r, *m); })) break;
    }
}
BENCHMARK(BM_KanbenForm2Scan)->Unit(benchmark::kMillisecond);

}  // namespace
