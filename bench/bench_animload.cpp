// Speed of the simulation window's load: a calculated network of 5 stages of 5 ponds (a 24-hour
// design rainfall at a step of 1 min, about 1441 steps a pond), every pond's result file read into
// the frame arrays, the level ranges and the drawing flags computed. The goal: under one second.
//
// Beside it, the yardstick: the same result files read whole and their numbers parsed as plainly as
// C++ allows (one read into a buffer, std::from_chars over the fields, the values in one flat
// vector). Its counter load_to_plain is the load's time over the yardstick's, both timed in the same
// iterations one after the other. Both run with the heap policy the program's start sets
// (KeepFreedMemory); faults_per_load counts the page faults of one load.
//
// With KELVO_BENCH_KEEP_FILES the load's frames are also written to <folder>/animload/frames.txt,
// every number as the hexadecimal text of its bits, so that two builds' loads compare with diff.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <sys/resource.h>

#include "anim/animload.h"
#include "bench/benchcheck.h"
#include "bench/benchfolder.h"
#include "core/calc/network.h"
#include "core/files/resultfile.h"
#include "core/seams/calcview.h"
#include "core/seams/prompt.h"
#include "core/startup/memorypolicy.h"
#include "tests/calc/network_fixture.h"

namespace {

using namespace kelvo;

constexpr int kStages = 5;
constexpr int kPonds = 5;

// The benchmark network, calculated: its result files stand in `folder`. The heap keeps freed
// memory as the program's start sets it (KeepFreedMemory). The fault when the calculation told the
// user anything or left a pond without its results, else empty.
std::string CalculatedNetwork(Model& m, const bench::BenchFolder& folder)
{
    KeepFreedMemory();
    fixture::FillBenchNetwork(m, kStages, kPonds, 1.0f, kRoutingDirect, folder.path(), 1);
    m.DataFolder = folder.path() + "data";
    NullCalcView view;
    ScriptedPrompt prompt;
    MainCalc(m, view, kCalcAll, prompt);
    return bench::CalculationFault(m, prompt, kStages, kPonds);
}

// A load of the calculated network: the fault when it named a pond without results or left one
// without frames, else empty.
std::string LoadFault(const anim::AnimData& d)
{
    if (!d.missingResults.empty()) return "the load found no results: " + d.missingResults.front();
    for (int s = 1; s <= kStages; ++s)
        for (int p = 1; p <= kPonds; ++p)
            if (d.frames[s][p].steps <= 0) return "the load left " + bench::PondName(s, p) + " without frames";
    return {};
}

// The result files the load reads, in the order it reads them.
std::vector<std::string> ResultFiles(const Model& m)
{
    std::vector<std::string> files;
    for (int s = 1; s <= kStages; ++s)
        for (int p = 1; p <= kPonds; ++p) {
            const std::string path = StageResultPath(m, s, p);
            std::error_code ec;
            if (std::filesystem::exists(path, ec)) files.push_back(path);
        }
    return files;
}

// The yardstick: every file read whole into one buffer, every unquoted field between "," and the
// line ends parsed by std::from_chars into one flat vector. Returns the number of values.
std::size_t PlainReadAndParse(const std::vector<std::string>& files, std::string& buf, std::vector<double>& values)
{
    values.clear();
    for (const std::string& path : files) {
        std::ifstream in(path, std::ios::binary);
        const auto size = static_cast<std::size_t>(std::filesystem::file_size(path));
        buf.resize(size);
        in.read(buf.data(), static_cast<std::streamsize>(size));
        const char* p = buf.data();
        const char* const end = p + in.gcount();
        while (p < end) {
            const char* q = p;
            while (q < end && *q != ',' && *q != '\r' && *q != '\n') ++q;
            if (q > p && *p != '"') {
                double v = 0;
                std::from_chars(p, q, v);
                values.push_back(v);
            }
            p = q + 1;
        }
    }
    return values.size();
}

// Appends the bits of `v` as hexadecimal text (exact, -0 apart from 0).
void PutNumber(std::string& out, double v)
{
    char text[64];
    std::snprintf(text, sizeof text, " %a", v);
    out += text;
}

void PutSeries(std::string& out, const char* name, const std::vector<double>& series)
{
    out += name;
    out += " " + std::to_string(series.size());
    for (const double v : series) PutNumber(out, v);
    out += "\n";
}

template <class Grid>
void PutGrid(std::string& out, const char* name, const Grid& grid)
{
    out += name;
    for (const auto& row : grid.cells)
        for (const auto v : row) PutNumber(out, static_cast<double>(v));
    out += "\n";
}

// Every value of a load, one named line each.
std::string FramesText(const anim::AnimData& d)
{
    std::string out;
    out += "bounds " + std::to_string(d.lastStage) + " " + std::to_string(d.pondBound) + " " +
           std::to_string(d.frameCount) + " " + std::to_string(d.stepBound) + " " + std::to_string(d.maxFacilities) +
           " " + std::to_string(d.pitchSteps) + " " + std::to_string(d.pitchFramePondCount) + "\n";
    for (int s = 1; s <= anim::kAnimGrid; ++s)
        for (int p = 1; p <= anim::kAnimGrid; ++p) {
            const anim::PondFrames& f = d.frames[s][p];
            out += "pond " + std::to_string(s) + " " + std::to_string(p) + " " + std::to_string(f.hasDataFile) + " " +
                   std::to_string(f.steps) + " " + std::to_string(f.facilities) + " " + std::to_string(f.riverSteps) +
                   "\n";
            PutSeries(out, "level", f.level);
            PutSeries(out, "tankLevel", f.tankLevel);
            PutSeries(out, "storage", f.storage);
            for (const std::vector<double>& column : f.result) PutSeries(out, "result", column);
            PutSeries(out, "riverLevel", f.riverLevel);
        }
    PutGrid(out, "peakStorageStep", d.peakStorageStep);
    PutGrid(out, "lastPitchStep", d.lastPitchStep);
    PutGrid(out, "pondInfilSeen", d.pondInfilSeen);
    PutGrid(out, "pondDischargeSeen", d.pondDischargeSeen);
    PutGrid(out, "pondLevelBottom", d.pondLevelBottom);
    PutGrid(out, "pondLevelTop", d.pondLevelTop);
    PutGrid(out, "pondVolumeBottom", d.pondVolumeBottom);
    PutGrid(out, "pondVolumeTop", d.pondVolumeTop);
    PutGrid(out, "pondTopRow", d.pondTopRow);
    PutGrid(out, "pondDepth", d.pondDepth);
    PutGrid(out, "pondDrawFlag", d.pondDrawFlag);
    PutGrid(out, "pondInStageSpan", d.pondInStageSpan);
    out += "scalars";
    for (const double v : {d.maxPondDepth, static_cast<double>(d.maxPondMeanArea), d.graphRainPeak,
                           static_cast<double>(d.rainSteps), static_cast<double>(d.levelStage),
                           static_cast<double>(d.levelPond)})
        PutNumber(out, v);
    out += "\n";
    for (const std::string& line : d.missingResults) out += "missing " + line + "\n";
    return out;
}

void BM_AnimationLoad(benchmark::State& state)
{
    bench::BenchFolder folder("animload");
    Model m;
    if (bench::Failed(state, CalculatedNetwork(m, folder))) return;
    int frames = 0;
    auto minorFaults = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return static_cast<double>(u.ru_minflt);
    };
    const double faultsBefore = minorFaults();
    for (auto _ : state) {
        const anim::AnimData d = anim::LoadAnimation(m);
        frames = d.frameCount;
        benchmark::DoNotOptimize(d.frameLevel(5, 5, frames));
        if (bench::FailedUntimed(state, [&] { return LoadFault(d); })) break;
    }
    state.counters["frames"] = frames;
    state.counters["faults_per_load"] =
        state.iterations() > 0 ? (minorFaults() - faultsBefore) / static_cast<double>(state.iterations()) : 0.0;
    const char* keep = std::getenv("KELVO_BENCH_KEEP_FILES");
    if (keep != nullptr && *keep != '\0') {
        std::ofstream(folder.path() + "frames.txt", std::ios::binary) << FramesText(anim::LoadAnimation(m));
    }
}
BENCHMARK(BM_AnimationLoad)->Unit(benchmark::kMillisecond);

// The yardstick over the same network's files; each iteration also times one load (outside the
// benchmark's own timing) for the ratio of the medians.
void BM_ResultFilesPlainParse(benchmark::State& state)
{
    bench::BenchFolder folder("animplain");
    Model m;
    if (bench::Failed(state, CalculatedNetwork(m, folder))) return;
    const std::vector<std::string> files = ResultFiles(m);
    std::string buf;
    std::vector<double> values;
    std::vector<double> plainTimes, loadTimes;
    std::size_t count = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        count = PlainReadAndParse(files, buf, values);
        benchmark::DoNotOptimize(values.data());
        const auto t1 = Clock::now();
        state.PauseTiming();
        const anim::AnimData d = anim::LoadAnimation(m);
        benchmark::DoNotOptimize(d.frameCount);
        const auto t2 = Clock::now();
        const std::string fault = count == 0 ? "the plain reading found no value" : LoadFault(d);
        state.ResumeTiming();
        if (bench::Failed(state, fault)) break;
        plainTimes.push_back(std::chrono::duration<double>(t1 - t0).count());
        loadTimes.push_back(std::chrono::duration<double>(t2 - t1).count());
    }
    auto median = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double plain = median(plainTimes);
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["values"] = static_cast<double>(count);
    state.counters["load_to_plain"] = plain > 0 ? median(loadTimes) / plain : 0.0;
}
BENCHMARK(BM_ResultFilesPlainParse)->Unit(benchmark::kMillisecond);

}  // namespace
