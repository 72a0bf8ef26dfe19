/*
 * Builds the animation's AnimData from a Model in one pass. The stage and pond grid is copied
 * first, then the bounds that size the frame arrays, then each pond's steps, from its result file
 * or, in the lateral product mode, from the results in memory. Level ranges, drawing flags, the
 * rainfall peak and the pond shown with the river level are derived last. The order matters: the
 * frames are sized by the step bound, the flags read the top row that LevelRange finds, and the
 * level pond starts from the graph pond that RainPeak sets.
 */
#include "anim/animload.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "core/calc/network.h"
#include "core/files/pitch.h"
#include "core/files/resultfile.h"
#include "core/format/circlednumeral.h"
#include "core/model/currentpond.h"
#include "core/model/model.h"
#include "core/vb/vbmath.h"
#include "report/pages/graphs/hydrographcurves.h"

namespace kelvo::anim {
namespace {

bool HasDataFile(const Model& m, int s, int p) { return !m.PondFilePath.get(s, p).empty(); }

// Sizes the frame arrays of one pond (steps 1..stepBound, columns 1..columns), every element 0.
void SizeFrames(PondFrames& f, int stepBound, int columns)
{
    // One element more than the step bound, so that step t sits at index t and element 0 stays
    // unused.
    const auto n = static_cast<std::size_t>(stepBound) + 1;
    f.level.assign(n, 0.0);
    f.tankLevel.assign(n, 0.0);
    f.storage.assign(n, 0.0);
    f.result.assign(static_cast<std::size_t>(columns) + 1, std::vector<double>(n, 0.0));
}

// out[t] = table.get(at with index `dim` replaced by t) for t = 1..count: get()'s value at every t
// (0 where an index lies outside the table), the other indices checked once for the whole run.
template <int N>
void ReadRun(const VbArray<double, N>& table, std::array<int, N> at, int dim, int count, std::vector<double>& out)
{
    // An early return leaves out as the caller sized it, which for the frame arrays means all
    // zeros.
    if (!table.allocated()) return;
    const std::array<Dim, N>& dims = table.dims();
    std::size_t offset = 0, stride = 1, step = 0;
    // The first index varies fastest in the raw data. For dims 1..10, 1..100, 1..2 with at = {3,
    // 0, 1} and dim = 1, the offset is 2 and the step 10, so out[t] = raw[2 + (t - 1) * 10].
    for (int k = 0; k < N; ++k) {
        const Dim& d = dims[static_cast<std::size_t>(k)];
        if (k == dim) {
            step = stride;
        } else {
            // The entry of at for the running dimension is only a placeholder and is not checked;
            // callers pass 0 there.
            if (at[static_cast<std::size_t>(k)] < d.lo || at[static_cast<std::size_t>(k)] > d.hi) return;
            offset += static_cast<std::size_t>(at[static_cast<std::size_t>(k)] - d.lo) * stride;
        }
        stride *= static_cast<std::size_t>(d.count());
    }
    const Dim& run = dims[static_cast<std::size_t>(dim)];
    // Clipped to the table's own range, so steps outside it keep their 0. The caller's vector must
    // hold count + 1 elements.
    const int first = std::max(1, run.lo), last = std::min(count, run.hi);
    const double* values = table.raw().data() + offset;
    for (int t = first; t <= last; ++t)
        out[static_cast<std::size_t>(t)] = values[static_cast<std::size_t>(t - run.lo) * step];
}

// The frames of pond (s, p) from its result file (first product mode).
void LoadPondFrames(Model& m, AnimData& d, int s, int p)
{
    PondFrames& f = d.frames[s][p];
    const bool twoTank = m.PondKind.get(s, p) == kPondKindTwoTank;
    const int n = m.OutletFacilityCount.get(s, p);
    const int tank = m.TankOutletCount.get(s, p, 1);
    // The summary columns are found from a. A two-tank pond with 3 tank outlets and n = 2 has a =
    // 3 and 8 columns, with a + 4 = 7 and a + 5 = 8. With n = 4 and 2 tank outlets there are 9
    // columns, and the two stand at 6 and 7, not at the end.
    const int a = twoTank ? tank : n;  // the columns before the summary columns
    const int columns = std::max(n, a) + 5;
    SizeFrames(f, d.stepBound, columns);
    f.facilities = a;
    d.pondInfilSeen.set(s, p, 0);
    d.pondDischargeSeen.set(s, p, 0);
    if (!f.hasDataFile) return;

    // This writes to the model, one reason why LoadAnimation works on a copy. An empty name stays
    // empty.
    if (!m.DataFileName.empty()) m.DataFileName = m.PondFilePath.get(s, p);
    StageResultStatus status;
    std::string place;
    {
        // The block limits the current-pond scope to the read; status and place are declared
        // outside it because they are used afterwards.
        const CurrentPondScope current(m, static_cast<int16_t>(s), static_cast<int16_t>(p));
        status = ReadPondResults(m, PondResultBounds(m, s, p), &place);
    }
    if (status == StageResultStatus::Missing)
        d.missingResults.push_back(AnimPondName(s, p) + kAnimNoResultText);
    else if (status == StageResultStatus::Refused)
        d.missingResults.push_back(StageResultRefusal(s, p, place));
    if (status != StageResultStatus::Read) return;  // the pond stays empty

    // The count is taken after the read, while the arrays were sized from counts taken before it;
    // the minimum keeps every write below inside them.
    const int steps = std::min(m.CaseStepCount.get(s, p, 1), d.stepBound);
    f.steps = steps;
    // the river level the outflow was routed against, as the design report's graphs draw it
    if (report::RiverLevelDrawn(m, s, p)) {
        f.riverSteps = std::min(steps, report::RiverLevelSteps(m, s, p));
        // The inner maximum keeps the size valid when the river step count is negative; the vector
        // then has just the unused element 0.
        f.riverLevel.assign(static_cast<std::size_t>(std::max(f.riverSteps, 0)) + 1, 0.0);
        for (int t = 1; t <= f.riverSteps; ++t) f.riverLevel[t] = m.RiverLevelAtStep.get(s, p, t);
    }
    if (twoTank) {
        // The level, storage and routing tables have no stage or pond index, so their values are
        // copied out here before the next pond is read.
        ReadRun<2>(m.ResLevel, {0, kInflowTankIndex}, 0, steps, f.tankLevel);
        // Set for a two-tank pond whatever its columns hold; the test of column a + 5 further down
        // can only set the flag, not clear it.
        d.pondDischargeSeen.set(s, p, 1);
    }
    const int k = twoTank ? kRegulatingPondIndex : 1;
    ReadRun<2>(m.ResLevel, {0, k}, 0, steps, f.level);
    ReadRun<2>(m.ResStorage, {0, k}, 0, steps, f.storage);
    for (int c = 1; c <= columns; ++c) ReadRun<3>(m.RoutingResultTable, {c, 0, 1}, 1, steps, f.result[c]);
    auto seen = [&](int c) {
        const std::vector<double>& column = f.result[c];
        // Starts behind the unused element 0, and a negative step count gives an empty range.
        return std::any_of(column.begin() + 1, column.begin() + 1 + std::max(steps, 0), [](double v) { return v > 0; });
    };
    if (a + 4 >= 1 && a + 4 <= columns && seen(a + 4)) d.pondInfilSeen.set(s, p, 1);
    if (a + 5 >= 1 && a + 5 <= columns && seen(a + 5)) d.pondDischargeSeen.set(s, p, 1);
    const auto pitch = static_cast<float>(d.printPitch);
    // Step t stands at time deltaT * (t - 1), so step 1 is time 0. Later matches overwrite earlier
    // ones: with deltaT 10, print pitch 60 and 20 steps, the matches are 1, 7, 13 and 19, and 19
    // is kept.
    for (int t = 1; t <= steps; ++t)
        if (IsNotMultiple(static_cast<float>(d.deltaT) * static_cast<float>(t - 1), pitch) == 0)
            d.lastPitchStep.set(s, p, t);
    // Both sides go through the same rounding before the exact comparison. The last step at the
    // peak wins, zero storage never counts, and 0 remains when no step matches.
    const double peak = Round5To3(m.CaseVMax.get(s, p, 1));
    d.peakStorageStep.set(s, p, 0);
    for (int t = 1; t <= steps; ++t)
        if (f.storage[t] != 0 && Round5To3(f.storage[t]) == peak) d.peakStorageStep.set(s, p, t);
}

// The frames of the lateral-overflow pond (1, 1) from the results in memory (second product mode).
void LoadLateralFrames(const Model& m, AnimData& d)
{
    PondFrames& f = d.frames[1][1];
    // The result columns are sized but not filled in this mode, so they stay 0.
    SizeFrames(f, d.stepBound, m.OutletFacilityCount.get(1, 1) + 5);
    f.facilities = m.OutletFacilityCount.get(1, 1);
    const int steps = std::min(m.CaseStepCount.get(1, 1, 1), d.stepBound);
    f.steps = steps;
    for (int t = 1; t <= steps; ++t) {
        f.level[t] = m.PondLevelSeries.get(1, 1, t);
        f.storage[t] = m.ResStorage.get(t, 1);
    }
}

// The level range, depth and mean area of pond (s, p) from its refined level table.
void LevelRange(const Model& m, AnimData& d, int s, int p)
{
    const int rows = m.LevelTableRowCount.get(s, p);
    int top = 0;
    // Chooses the table whose last row gives the top level: the used one for a two-tank pond or
    // the lateral mode, otherwise the entered one.
    const bool usedTop = m.PondKind.get(s, p) == kPondKindTwoTank || d.productMode == kProductLateral;
    const int entRows = m.HvEntRowCount.get(s, p);
    const double target = usedTop ? Round5001To3(m.HvUsedH.get(s, p, m.HvUsedRowCount.get(s, p)))
                                  : Round5001To3(m.HvEntH.get(s, p, entRows));
    // Stops at the first refined row whose rounded level equals the target. With an empty entered
    // table row 1 is taken; without a match top stays 0.
    for (int r = 1; r <= rows && top == 0; ++r)
        if ((!usedTop && entRows == 0) || Round5001To3(m.HvPitchH.get(s, p, r)) == target) top = r;
    d.pondTopRow.set(s, p, top);
    // Without a match row 1 serves as both bottom and top, so the levels are equal and the depth
    // stays 0.
    const int r = top > 0 ? top : 1;
    const double bottomLevel = m.HvPitchH.get(s, p, 1), topLevel = m.HvPitchH.get(s, p, r);
    d.pondLevelBottom.set(s, p, bottomLevel);
    d.pondLevelTop.set(s, p, topLevel);
    d.pondVolumeBottom.set(s, p, m.HvPitchV.get(s, p, 1));
    d.pondVolumeTop.set(s, p, m.HvPitchV.get(s, p, r));

    d.pondDepth.set(s, p, 0.0f);
    if (topLevel != bottomLevel && top > 0) {
        const auto depth = static_cast<float>(topLevel - bottomLevel);
        d.pondDepth.set(s, p, depth);
        if (static_cast<float>(d.maxPondDepth) < depth) d.maxPondDepth = depth;
        // A pond whose depth is no depth (a table of one level) has no mean area.
        if (depth > 0) {
            // A running maximum over all ponds. A top volume of 3600 over a depth of 3 gives a
            // mean area of 1200.
            const double mean = std::nearbyint(m.HvPitchV.get(s, p, r) / depth);
            if (d.maxPondMeanArea < mean) d.maxPondMeanArea = static_cast<int32_t>(mean);
        }
    }
}

// The drawing flags of stage s and the span of its drawn ponds.
void DrawFlags(AnimData& d, int s)
{
    const int ponds = d.pondsOfStage(s);
    int first = 0, last = 0;
    for (int p = 1; p <= ponds; ++p) {
        d.pondDrawFlag.set(s, p, 0);
        const int kind = d.pondKind.at(s, p);
        // Flag 1 means drawn, 2 a drawable kind whose top row was not found, and 0 any other kind.
        if (kind == kPondKindSingle || kind == kPondKindTwoTank) d.pondDrawFlag.set(s, p, d.pondTopRow.at(s, p) >= 1 ? 1 : 2);
        if (d.pondDrawFlag.at(s, p) == 1) {
            if (first == 0) first = p;
            last = p;
        }
    }
    d.stageFirstDrawn[s] = first;
    d.stageLastDrawn[s] = last;
    // Undrawn ponds between the first and last drawn ones still belong to the span. Flags 1, 2, 1,
    // 0 give first 1, last 3 and span values 1, 1, 1, 2.
    for (int p = 1; p <= ponds; ++p)
        d.pondInStageSpan.set(s, p, (first == 0 || p < first || p > last) ? 2 : 1);
}

// The rainfall peak of the graph panel: pond 1 of the last stage.
void RainPeak(const Model& m, AnimData& d)
{
    d.graphStage = d.lastStage;
    d.graphPond = 1;
    const int s = d.graphStage, p = d.graphPond;
    int n = m.RainStepCount;
    // Recorded rain has its own pitch, so its entries are converted to calculation steps. With 24
    // entries, pitch 60 and dt 10 the count is 144 + 6 - 1 = 149; with pattern 1, pitch 5 and dt
    // 10 it is 12 + 1 = 13.
    if (m.HyetoShape.get(s, p) == kHyetoShapeRecorded && m.DeltaT > 0) {
        const double entries = m.RecRainEntryCount.get(s, p), pitch = m.JisekiPitch.get(s, p), dt = m.DeltaT;
        const double steps = (m.MieRainPattern == 1 && pitch < dt) ? entries * pitch / dt + 1
                                                                    : entries * pitch / dt + pitch / dt - 1;
        n = static_cast<int>(std::nearbyint(steps));
    }
    d.rainSteps = n;
    d.graphRainPeak = 0;
    for (int k = 1; k <= n; ++k) d.graphRainPeak = std::max(d.graphRainPeak, m.RainSeries.get(s, p, k));
}

}  // namespace

std::string AnimPondName(int stage, int pond) { return std::to_string(stage) + kStageResultStageWord + CircledNumeral(pond); }

int AnimPitchSteps(double deltaT, double printPitch)
{
    // Written as a negation so that a NaN step also gives 1. The result is at least 1, which
    // LoadAnimationInPlace relies on when it divides by it: 60 / 10 gives 6, while 5 / 10 rounds
    // to 0 and becomes 1.
    if (!(deltaT > 0)) return 1;
    const double steps = std::nearbyint(printPitch / deltaT);
    return steps >= 1 ? static_cast<int>(steps) : 1;
}

AnimData LoadAnimation(const Model& m)
{
    // Loading writes into the model it reads from, so the caller's const model is protected by a
    // full copy.
    Model scratch(m);
    return LoadAnimationInPlace(scratch);
}

// Saves that copy, at the price of leaving the passed model changed by the load.
AnimData LoadAnimationInPlace(Model& m)
{
    AnimData d;
    d.firstStage = 1;
    d.lastStage = std::clamp(m.stageBound(), 0, kAnimGrid);
    d.pondBound = std::clamp<int>(m.MaxPondsPerStage, 0, kAnimGrid);
    d.productMode = m.ProductMode;
    d.deltaT = m.DeltaT;
    d.printPitch = m.PrintPitch;
    for (int s = 1; s <= d.lastStage; ++s) {
        d.stagePondCount[s] = std::clamp<int>(m.PondsPerStage.get(s), 0, d.pondBound);
        for (int p = 1; p <= d.stagePondCount[s]; ++p) {
            d.pondSlot.set(s, p, m.PondSlot.get(s, p));
            d.pondKind.set(s, p, m.PondKind.get(s, p));
            d.frames[s][p].hasDataFile = HasDataFile(m, s, p);
        }
    }

    // The bounds of the frames over the ponds with a data file.
    const int extra = m.DeltaT > 0 ? static_cast<int>(std::floor((m.ArrivalTime.get(m.CurStage, m.CurPond) +
                                                                   m.RainPitch.get(m.CurStage, m.CurPond)) /
                                                                      m.DeltaT +
                                                                  0.5001))
                                   : 0;
    int withFile = 0, largestSteps = 0;
    d.frameCount = 0;
    d.maxFacilities = 0;
    for (int s = 1; s <= d.lastStage; ++s)
        for (int p = 1; p <= d.stagePondCount[s]; ++p) {
            if (!d.frames[s][p].hasDataFile) continue;
            ++withFile;
            // The extra steps come from the model's current stage and pond and are added alike to
            // every pond's count.
            largestSteps = std::max(largestSteps, extra + m.PondStepCount.get(s, p));
            d.maxFacilities = std::max<int>(d.maxFacilities, m.OutletFacilityCount.get(s, p));
            d.frameCount = std::max(d.frameCount, m.CaseStepCount.get(s, p, 1));
        }
    // Every step has a frame, and the arrays hold every step the results hold.
    d.stepBound = std::max(largestSteps + 2, d.frameCount);
    d.pitchSteps = AnimPitchSteps(d.deltaT, d.printPitch);
    // The 1 accounts for the frame at time 0. Three ponds with 145 frames and 6 steps a pitch give
    // 3 * (24 + 1) = 75.
    d.pitchFramePondCount = withFile * (d.frameCount / d.pitchSteps + 1);

    if (d.productMode == kProductLateral) {
        if (d.lastStage >= 1 && d.stagePondCount[1] >= 1) LoadLateralFrames(m, d);
    } else {
        for (int s = 1; s <= d.lastStage; ++s)
            for (int p = 1; p <= d.stagePondCount[s]; ++p) LoadPondFrames(m, d, s, p);
    }

    // Reset before the loop because LevelRange only ever raises these two.
    d.maxPondDepth = 0;
    d.maxPondMeanArea = 0;
    for (int s = 1; s <= d.lastStage; ++s) {
        for (int p = 1; p <= d.stagePondCount[s]; ++p) LevelRange(m, d, s, p);
        DrawFlags(d, s);
    }
    RainPeak(m, d);
    // the pond whose levels the graph shows with the river's
    if (d.riverShown(d.graphStage, d.graphPond)) {
        d.levelStage = d.graphStage;
        d.levelPond = d.graphPond;
    }
    // Reached with stage 0 only when the graph pond shows no river level; the first pond in stage
    // order that does is taken, and the stage stays 0 if there is none.
    for (int s = 1; s <= d.lastStage && d.levelStage == 0; ++s)
        for (int p = 1; p <= d.stagePondCount[s] && d.levelStage == 0; ++p)
            if (d.riverShown(s, p)) {
                d.levelStage = s;
                d.levelPond = p;
            }
    return d;
}

}  // namespace kelvo::anim
