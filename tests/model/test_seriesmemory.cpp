// The step and row series of a model hold memory for what each pond uses: one pond's long series
// costs about that pond's share, not a share for every stage and pond.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <type_traits>

#include "core/model/modelalloc.h"

namespace kelvo {
namespace {

constexpr int kStages = 10;
constexpr int kPonds = 10;

// Calls `f(series, bytesPerStep)` for every series table of the model, with the bytes one leading
// index (stage or pond) holds per step over its columns.
template <class F>
void ForEachSeries(Model& m, F f)
{
    for (TableBase* t : m.tables()) {
        if (auto* s = dynamic_cast<SeriesArray<double, 3>*>(t)) f(*s, sizeof(double));
        if (auto* s = dynamic_cast<SeriesArray<float, 3>*>(t)) f(*s, sizeof(float));
        if (auto* s = dynamic_cast<SeriesArray<std::string, 3>*>(t)) f(*s, sizeof(std::string));
        if (auto* s = dynamic_cast<SeriesArray<double, 4>*>(t)) f(*s, sizeof(double) * s->ubound(3));
        if (auto* s = dynamic_cast<SeriesArray<double, 2>*>(t)) f(*s, sizeof(double));
    }
}

// Writes steps 1..steps of every column of stage st (and pond p) of a series.
template <class T, int N>
void WriteRun(SeriesArray<T, N>& s, int st, int p, int steps)
{
    s.growLast(steps);
    const T value = [] {
        if constexpr (std::is_same_v<T, std::string>) return std::string("2024.06.01 12:00");
        else return T(1.5);
    }();
    if constexpr (N == 2) s.fillLast(value, 1, steps, st);
    if constexpr (N == 3) s.fillLast(value, 1, steps, st, p);
    if constexpr (N == 4)
        for (int c = 1; c <= s.ubound(3); ++c) s.fillLast(value, 1, steps, st, p, c);
}

TEST(SeriesMemory, OnePondsLongSeriesCostsAboutThatPondsShare)
{
    Model m;
    m.StageCount = kStages;
    for (int st = 1; st <= kStages; ++st) m.PondsPerStage(st) = kPonds;
    ModelAllocReset(m);

    // Every pond calculated with a short run of 100 steps.
    int tables = 0;
    std::size_t bytesPerStep = 0;
    ForEachSeries(m, [&](auto& s, std::size_t perStep) {
        ++tables;
        bytesPerStep += perStep;
        for (int st = 1; st <= kStages; ++st)
            for (int p = 1; p <= kPonds; ++p) WriteRun(s, st, p, 100);
    });
    EXPECT_GE(tables, 25);
    const std::size_t shortRuns = m.tableBytes();

    // Growing the step bound alone allocates no element: what it adds is the chunk list of each
    // run (a stage and pond, and each column of a table with columns), a few pointers a run.
    int runs = 0;
    ForEachSeries(m, [&](auto& s, std::size_t) {
        runs += s.rank == 4 ? s.ubound(3) : 1;
        s.growLast(100000);
    });
    EXPECT_LT(m.tableBytes() - shortRuns, runs * kStages * kPonds * 8 * sizeof(void*));

    // Pond (10, 10) runs 100 000 steps: about its own share, where a rectangular table would hold
    // 100 ponds' worth (1.4 GB over these tables).
    ForEachSeries(m, [&](auto& s, std::size_t) { WriteRun(s, kStages, kPonds, 100000); });
    const std::size_t onePond = bytesPerStep * 100000;
    const std::size_t added = m.tableBytes() - shortRuns;
    RecordProperty("one_pond_bytes", std::to_string(onePond));
    RecordProperty("added_bytes", std::to_string(added));
    RecordProperty("table_bytes", std::to_string(m.tableBytes()));
    EXPECT_GT(added, onePond);
    EXPECT_LT(added, onePond * 3 / 2);
    EXPECT_LT(m.tableBytes(), onePond * 5 / 2);
}

}  // namespace
}  // namespace kelvo
