// Speed of the helpers every screen and report page calls many times: FormatR and the record reader;
// and the number text of the result files (NumText of levels to 0.001 m, flows to 0.0001 m3/s, and
// values with every digit).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/benchcheck.h"
#include "core/format/formatr.h"
#include "core/vb/record.h"
#include "core/vb/vbtext.h"

namespace {

void BM_FormatR(benchmark::State& state)
{
    double v = 1234.56789;
    if (kelvo::bench::Failed(state, kelvo::FormatR(v, "#,###,##0.000").empty(), "FormatR gave an empty text")) return;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kelvo::FormatR(v, "#,###,##0.000"));
        v += 0.001;
    }
}
BENCHMARK(BM_FormatR);

void BM_RecordRoundTrip(benchmark::State& state)
{
    kelvo::RecordWriter w;
    for (int i = 0; i < 1000; ++i) w.num(i * 0.125).num(static_cast<float>(i) / 3).str("調節池").endLine();
    const std::string bytes = w.bytes();
    // one reading untimed: every record read back, its name whole
    {
        kelvo::RecordReader r(bytes);
        int named = 0;
        while (!r.eof()) {
            (void)r.num();
            (void)r.numF();
            named += r.str() == "調節池" ? 1 : 0;
        }
        if (kelvo::bench::Failed(state, named != 1000 || !r.decodeOk(), "the records did not read back")) return;
    }
    for (auto _ : state) {
        kelvo::RecordReader r(bytes);
        double sum = 0;
        while (!r.eof()) {
            sum += r.num();
            sum += r.numF();
            benchmark::DoNotOptimize(r.str());
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_RecordRoundTrip);

// The values of each kind (range(0)): 0 levels (m, to 0.001) as singles, 1 flows (m3/s, to 0.0001) as
// doubles, 2 doubles of every digit (thirds), 3 singles of every digit, 4 levels (m, to 0.001) as
// doubles.
struct NumTextValues {
    static constexpr int kCount = 4096;
    std::vector<double> doubles = std::vector<double>(kCount);
    std::vector<float> singles = std::vector<float>(kCount);
    bool single = false;

    // True when `text` (NumText or NumTextGeneral) gives every value a text.
    template <class Text>
    bool everyText(Text text) const
    {
        for (int i = 0; i < kCount; ++i)
            if (text(i).empty()) return false;
        return true;
    }

    explicit NumTextValues(int64_t kind) : single(kind == 0 || kind == 3)
    {
        for (int i = 0; i < kCount; ++i) {
            switch (kind) {
            case 0: singles[i] = static_cast<float>(10.0 + i * 0.001); break;
            case 1: doubles[i] = static_cast<int>(i * 37 % 40000) / 10000.0; break;
            case 2: doubles[i] = (i + 1) / 3.0; break;
            case 3: singles[i] = static_cast<float>(i + 1) / 3.0f; break;
            default: doubles[i] = (10000 + i) / 1000.0; break;
            }
        }
    }
};

// NumText, per value.
void BM_NumText(benchmark::State& state)
{
    const NumTextValues v(state.range(0));
    kelvo::NumTextBuffer buf;
    const auto text = [&](int i) {
        return v.single ? kelvo::NumText(v.singles[i], buf) : kelvo::NumText(v.doubles[i], buf);
    };
    if (kelvo::bench::Failed(state, !v.everyText(text), "NumText gave a value no text")) return;
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (int i = 0; i < NumTextValues::kCount; ++i)
            bytes += v.single ? kelvo::NumText(v.singles[i], buf).size() : kelvo::NumText(v.doubles[i], buf).size();
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * NumTextValues::kCount);
}
BENCHMARK(BM_NumText)->ArgName("kind")->DenseRange(0, 4);

// The same values through the general formatter alone, as every text was written before the fast
// path: BM_NumText's speed-up is the quotient of the two.
void BM_NumTextGeneral(benchmark::State& state)
{
    const NumTextValues v(state.range(0));
    const int digits = v.single ? kelvo::kSingleDigits : kelvo::kDoubleDigits;
    kelvo::NumTextBuffer buf;
    const auto text = [&](int i) {
        return kelvo::NumTextGeneral(v.single ? static_cast<double>(v.singles[i]) : v.doubles[i], digits, buf);
    };
    if (kelvo::bench::Failed(state, !v.everyText(text), "NumTextGeneral gave a value no text")) return;
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (int i = 0; i < NumTextValues::kCount; ++i) {
            const double value = v.single ? static_cast<double>(v.singles[i]) : v.doubles[i];
            bytes += kelvo::NumTextGeneral(value, digits, buf).size();
        }
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * NumTextValues::kCount);
}
BENCHMARK(BM_NumTextGeneral)->ArgName("kind")->DenseRange(0, 4);

}  // namespace
