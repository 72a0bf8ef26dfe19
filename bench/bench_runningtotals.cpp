// Speed of the rounded running totals of a step (a pond of 10 facilities and its spillway, the
// columns rounded to 4 decimals): the chained rounding against the form without the chain of
// divisions, which gives the same doubles.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>

#include "bench/benchcheck.h"
#include "core/routing/runningtotals.h"
#include "core/vb/vbmath.h"

namespace {

using namespace kelvo;

constexpr int kSlots = 11;
constexpr double kFactor = 10000.0;
constexpr int kSets = 64;  // sets of columns, used in turn

std::array<std::array<double, kSlots>, kSets> Columns()
{
    std::array<std::array<double, kSlots>, kSets> sets{};
    for (int s = 0; s < kSets; ++s) {
        for (int k = 0; k < kSlots; ++k) {
            sets[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] =
                Round5(0.0137 * (k + 1) + 0.0011 * s + 0.00003 * k * s, kFactor);
        }
    }
    return sets;
}

bool Flagged(int k) { return k == 2 || k == 5; }  // two infiltration facilities

// True when both forms give every set the same finite totals, as the comparison of their speeds
// assumes.
bool SameTotals(const std::array<std::array<double, kSlots>, kSets>& sets)
{
    auto all = [](int) { return true; };
    for (const auto& q : sets) {
        const RunningTotalValues a = RunningTotalsChained(q.data(), kSlots, kFactor, all, Flagged);
        const RunningTotalValues b = RunningTotals(q.data(), kSlots, kFactor, all, Flagged);
        if (!std::isfinite(a.all) || !std::isfinite(a.flagged) || a.all != b.all || a.flagged != b.flagged) return false;
    }
    return true;
}

template <bool kChained>
void BM_RunningTotals(benchmark::State& state)
{
    const auto sets = Columns();
    if (bench::Failed(state, !SameTotals(sets), "the two forms gave other totals")) return;
    std::size_t s = 0;
    for (auto _ : state) {
        const double* q = sets[s].data();
        auto all = [](int) { return true; };
        const RunningTotalValues t = kChained ? RunningTotalsChained(q, kSlots, kFactor, all, Flagged)
                                              : RunningTotals(q, kSlots, kFactor, all, Flagged);
        benchmark::DoNotOptimize(t);
        s = (s + 1) % kSets;
    }
}
BENCHMARK(BM_RunningTotals<true>)->Name("BM_RunningTotalsChained");
BENCHMARK(BM_RunningTotals<false>)->Name("BM_RunningTotals");

}  // namespace
