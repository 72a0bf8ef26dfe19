// Speed of the project file's records: writing and reading the pond records of a filled network,
// and writing and reading a lateral-overflow block. A read that refuses or breaks off (it throws)
// fails the benchmark, and so does one that does not give back what was written: the records
// written again from the model read must be the bytes that were read.
#include <benchmark/benchmark.h>

#include <exception>
#include <string>

#include "bench/benchcheck.h"
#include "core/files/lateralblock.h"
#include "core/files/pondrecord.h"
#include "core/files/readprep.h"
#include "core/vb/record.h"
#include "core/vb/vbtext.h"
#include "tests/files/model_fixture.h"

namespace {

using kelvo::Model;

// The record of pond (st, p), as the project writer writes it.
std::string PondRecordBytes(Model& m, int st, int p)
{
    kelvo::RecordWriter w;
    kelvo::PondRecordWrite(m, w, st, p);
    return w.bytes();
}

// The fault of a read that threw: what it said, for a refusal of the file the status and the text.
std::string ThrownFault(const char* what)
{
    try {
        throw;
    } catch (const kelvo::ReadRefusal& r) {
        return std::string(what) + " was refused (status " + std::to_string(r.status) + "): " + r.text;
    } catch (const std::exception& e) {
        return std::string(what) + " broke off: " + e.what();
    }
}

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
    if (kelvo::bench::Failed(state, bytes == 0, "the pond records wrote nothing")) return;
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
    for (int i = 0; i < 3; ++i) bytes[i] = PondRecordBytes(m, stages[i], ponds[i]);
    const kelvo::PondReadContext ctx{kelvo::kReadModeFields, false, {}, nullptr};
    for (auto _ : state) {
        try {
            for (int i = 0; i < 3; ++i) {
                m.CurStage = static_cast<int16_t>(stages[i]);
                m.CurPond = static_cast<int16_t>(ponds[i]);
                kelvo::RecordReader r(bytes[i]);
                const float v = kelvo::ValF(r.str());
                (void)r.str();  // the tag
                kelvo::PondRecordRead(m, r, stages[i], ponds[i], v, ctx);
            }
        } catch (...) {
            kelvo::bench::Failed(state, ThrownFault("a pond record's read"));
            break;
        }
        benchmark::DoNotOptimize(m.DeltaT);
    }
    for (int i = 0; i < 3 && !state.error_occurred(); ++i)
        kelvo::bench::Failed(state, PondRecordBytes(m, stages[i], ponds[i]) != bytes[i],
                             "the record read of " + kelvo::bench::PondName(stages[i], ponds[i]) +
                                 " gave back another record");
}
BENCHMARK(BM_PondRecordsRead)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LateralBlockRoundTrip(benchmark::State& state)
{
    kelvo::fixture::TempFolder folder;
    Model m;
    kelvo::fixture::FillLateralProject(m, folder.root());
    kelvo::RecordWriter first;
    kelvo::LateralDataWrite(m, first);
    for (auto _ : state) {
        kelvo::RecordWriter w;
        kelvo::LateralDataWrite(m, w);
        kelvo::RecordReader r(w.bytes());
        try {
            kelvo::LateralDataRead2(m, r);
        } catch (...) {
            kelvo::bench::Failed(state, ThrownFault("the lateral-overflow block's read"));
            break;
        }
        benchmark::DoNotOptimize(m.LatStepCount(1, 1));
    }
    if (state.error_occurred()) return;
    kelvo::RecordWriter again;
    kelvo::LateralDataWrite(m, again);
    kelvo::bench::Failed(state, again.bytes() != first.bytes(),
                         "the lateral-overflow block read gave back another block");
}
BENCHMARK(BM_LateralBlockRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
