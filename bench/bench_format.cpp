// Speed of the helpers every screen and report page calls many times: FormatR and the record reader.
#include <benchmark/benchmark.h>

#include <string>

#include "core/format/formatr.h"
#include "core/vb/record.h"

namespace {

void BM_FormatR(benchmark::State& state)
{
    double v = 1234.56789;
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

}  // namespace
