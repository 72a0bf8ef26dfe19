// Speed of the project file's records: writing and reading the pond records of a filled network,
// and writing and reading a lateral-overflow block.
#include <benchmark/benchmark.h>

#include <string>

#include "core/files/lateralblock.h"
#include "core/files/pondrecord.h"
#include "core/files/readprep.h"
#include "core/vb/record.h"
#include "core/vb/vbtext.h"
#include "tests/files/model_fixture.h"

namespace {

using kelvo::Model;

void BM_PondRecordsWrite(benchmark::State& state)
{
    kelvo::fixture::TempFolder folder;
    Model m;
    kelvo::fixture::FillNetwork(m, folder.root());
    std::size_t bytes = 0;
    for (auto _ : state) {
        kelvo::RecordWriter w;
        for (int st = 1; st <= 2; ++st)
            for (int p = 1; p <= m.PondsPerStage(st); ++p) kelvo::PondRecordWrite(m, w, st, p);
        bytes = w.bytes().size();
        benchmark::DoNotOptimize(w.bytes().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_PondRecordsWrite);

// Reading the three pond records of the filled network (arg 0), or of the same network without
// recorded rainfall and river (arg 1), where the fields are most of the work.
void BM_PondRecordsRead(benchmark::State& state)
{
    kelvo::fixture::TempFolder folder;
    Model m;
    kelvo::fixture::FillNetwork(m, folder.root());
    if (state.range(0) == 1) {
        m.RiverConditions = kelvo::kRiverConditionsOff;
        m.HyetoShape(1, 1) = m.HyetoShape(1, 2) = m.HyetoShape(2, 1) = kelvo::kHyetoShapeCentral;
    }
    const int stages[] = {1, 1, 2}, ponds[] = {1, 2, 1};
    std::string bytes[3];
    for (int i = 0; i < 3; ++i) {
        kelvo::RecordWriter w;
        kelvo::PondRecordWrite(m, w, stages[i], ponds[i]);
        bytes[i] = w.bytes();
    }
    const kelvo::PondReadContext ctx{kelvo::kReadModeFields, false, {}, nullptr};
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            m.CurStage = static_cast<int16_t>(stages[i]);
            m.CurPond = static_cast<int16_t>(ponds[i]);
            kelvo::RecordReader r(bytes[i]);
            const float v = kelvo::ValF(r.str());
            (void)r.str();  // the tag
            kelvo::PondRecordRead(m, r, stages[i], ponds[i], v, ctx);
        }
        benchmark::DoNotOptimize(m.DeltaT);
    }
}
BENCHMARK(BM_PondRecordsRead)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LateralBlockRoundTrip(benchmark::State& state)
{
    kelvo::fixture::TempFolder folder;
    Model m;
    kelvo::fixture::FillLateralProject(m, folder.root());
    for (auto _ : state) {
        kelvo::RecordWriter w;
        kelvo::LateralDataWrite(m, w);
        kelvo::RecordReader r(w.bytes());
        kelvo::LateralDataRead2(m, r);
        benchmark::DoNotOptimize(m.LatStepCount(1, 1));
    }
}
BENCHMARK(BM_LateralBlockRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
