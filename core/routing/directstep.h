// Step 9 of the direct routing (directrouting.h): the outflows of a step at a trial level, the
// storage they leave, and the conversion of that storage back to a level by the refined table.
// Both level searches evaluate every trial through it. Levels m, volumes m3, flows m3/s.
#pragma once

#include <cstdint>
#include <vector>

#include "core/model/model.h"
#include "core/routing/directrun.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

// dt (min) x 30: the step in s times the 1/2 of a mean of two flows
inline constexpr double kDirectHalfStepSeconds = units::kSecondsPerMinute / 2;

// Step 9: the outflows of step i at ResLevel(i), the storage, and with `convert` the level of that
// storage.
void DirectEvaluateStep(Model& m, DirectRun& run, int32_t i, bool convert);
// Step i as its evaluations read it (run.frame), read once a step: from the frame of step i - 1
// where DirectInflowPair read step i's inflow right after that step (AdvanceStepFrame), else afresh.
void DirectReadStepFrame(Model& m, DirectRun& run, int32_t i);
inline const StepFrame& DirectStepFrame(Model& m, DirectRun& run, int32_t i)
{
    if (run.frame.i != i) [[unlikely]]
        DirectReadStepFrame(m, run, i);
    return run.frame;
}
// The first row from 2 of a column of the refined table (rows 1..rows, element 0 unused) whose value
// exceeds x; 0 where none does. With `rises` (no value below the one before) it bisects.
int DirectFirstRowAbove(const std::vector<double>& column, int rows, bool rises, double x);
// The same row, looked for first beside the row `near` (the row of a value close to x, 0 where none
// is known): a routing's storages and levels move little from one evaluation or step to the next.
inline int DirectFirstRowAboveNear(const std::vector<double>& column, int rows, bool rises, double x, int near)
{
    if (rises && near >= 2 && near <= rows) {
        // with the values rising, row r is the first whose value exceeds x when C(r-1) <= x < C(r)
        const double* c = column.data();
        if (x < c[near]) {
            if (near == 2 || !(x < c[near - 1])) return near;
        } else if (near < rows && x < c[near + 1]) {
            return near + 1;
        }
    }
    return DirectFirstRowAbove(column, rows, rises, x);
}

// Row of the refined table whose segment turns the storage `v` (m3) into a level: the first row from
// 2 whose volume exceeds v; 0 beyond the last row. Near: looked for first beside the row `near`.
inline int DirectVolumeRow(const DirectRun& run, double v) { return DirectFirstRowAbove(run.tableV, run.rows, run.volumesRise, v); }
inline int DirectVolumeRowNear(const DirectRun& run, double v, int near)
{
    return DirectFirstRowAboveNear(run.tableV, run.rows, run.volumesRise, v, near);
}

// Row of the refined table that brackets the level `h` (m) from above: the first row from 2 whose
// level exceeds h; 0 where none does. Near: looked for first beside the row `near`.
inline int DirectLevelRow(const DirectRun& run, double h) { return DirectFirstRowAbove(run.tableH, run.rows, run.levelsRise, h); }
inline int DirectLevelRowNear(const DirectRun& run, double h, int near)
{
    return DirectFirstRowAboveNear(run.tableH, run.rows, run.levelsRise, h, near);
}

// The storage (m3) of the step run.frame holds at the total outflow `out` (m3/s), by the case's
// storage equation and never below 0: what DirectEvaluateStep stores for the outflow it evaluates.
inline double DirectStorageAt(const Model& m, const DirectRun& run, double out)
{
    const StepFrame& fr = run.frame;
    const double vPrev = fr.vPrev;
    const double dt = m.DeltaT;
    double v;
    if (run.storage2) {
        // V(i) = V(i-1) + (Ib - Oi) dt 60
        v = vPrev + (run.inflowCur - out) * dt * units::kSecondsPerMinute;
    } else {
        // V(i) = V(i-1) + (Ia + Ib - O(i-1) - Oi) dt 30, an empty pond before the step included:
        // the inflow of step i-1 that the empty pond did not pass on is in it (dropping Ia and
        // O(i-1) there loses half a step of what flowed in before the pond began to fill)
        v = vPrev + (run.inflowPrev + run.inflowCur - fr.colPrev[run.n + 1] - out) * dt * kDirectHalfStepSeconds;
    }
    if (v < 0.0) v = 0.0;
    return v;
}

// The level (m) of the storage `v` (m3) on row r (DirectVolumeRow) of the refined table, rounded to
// 0.000001 m; `hwl` beyond the last row (r 0), `previousLevel` on a flat segment.
inline double DirectLevelOnRow(const DirectRun& run, int r, double v, double previousLevel, double hwl)
{
    if (r == 0) return hwl;          // beyond the last row
    double h = previousLevel;        // a flat segment keeps the previous level
    if (run.tableV[r] != run.tableV[r - 1]) {
        // H = H(r-1) + (Hr - H(r-1)) (V - V(r-1)) / (Vr - V(r-1))
        h = run.tableH[r - 1] + (run.tableH[r] - run.tableH[r - 1]) * (v - run.tableV[r - 1]) /
                                    (run.tableV[r] - run.tableV[r - 1]);
    }
    return Round5(h, kDirectLevelRoundFactor);
}

// Step 9.3: the level (m) of the storage `v` (m3) by the refined table; PondHWL beyond its last row;
// `previousLevel` on a flat segment. Its row is looked for first beside `near` (DirectVolumeRowNear).
inline double DirectVolumeToLevel(const DirectRun& run, double v, double previousLevel, int near = 0)
{
    // PondHWL as the case set-up read it (DirectCaseSetup)
    return DirectLevelOnRow(run, DirectVolumeRowNear(run, v, near), v, previousLevel, run.stepCase.hwl);
}

}  // namespace kelvo
