// Speed of the project file's records: writing every pond record of a filled network, reading the
// whole project back, and writing and reading a lateral-overflow block.
#include <benchmark/benchmark.h>

#include <string>

#include "core/files/lateralblock.h"
#include "core/files/pondrecord.h"
#include "core/files/projectread.h"
#include "core/files/projectwrite.h"
#include "core/files/readprep.h"
#include "core/seams/prompt.h"
#include "core/vb/record.h"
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

void BM_ProjectRead(benchmark::State& state)
{
    kelvo::fixture::TempFolder folder;
    kelvo::ScriptedPrompt prompt;
    Model opening;
    kelvo::fixture::PrepareForOpening(opening, folder);
    {
        Model saved;
        kelvo::fixture::FillNetwork(saved, folder.root());
        saved.DataFolder = opening.DataFolder;
        std::string path = folder / "bench.kel";
        if (!kelvo::ProjectWrite(saved, path, prompt).ok) state.SkipWithError("project not written");
    }
    for (auto _ : state) {
        state.PauseTiming();
        Model m = opening;
        std::string path = folder / "bench.kel";
        state.ResumeTiming();
        if (kelvo::ProjectRead(m, path, kelvo::kReadModeFull, prompt) != kelvo::ReadOutcome::Read)
            state.SkipWithError("project not read");
        benchmark::DoNotOptimize(m.DeltaT);
    }
}
BENCHMARK(BM_ProjectRead)->Unit(benchmark::kMicrosecond);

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
