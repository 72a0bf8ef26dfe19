// Step 9 of the direct routing: a step evaluated at a trial level (see directstep.h).
#include "core/routing/directstep.h"

#include <algorithm>

#include "core/routing/stepdischarge.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

namespace {

constexpr double kHalfStepSeconds = units::kSecondsPerMinute / 2; // dt (min) x 30 = the step in s times the 1/2 of a mean of two flows

}  // namespace

double DirectLevelOnRow(const DirectRun& run, int r, double v, double previousLevel, double hwl)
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

int DirectVolumeRow(const DirectRun& run, double v)
{
    if (run.volumesRise) {
        const auto first = run.tableV.begin() + 2;
        const auto last = run.tableV.begin() + std::max(run.rows + 1, 2);
        const auto it = std::upper_bound(first, last, v);
        return it != last ? static_cast<int>(it - run.tableV.begin()) : 0;
    }
    for (int k = 2; k <= run.rows; ++k) {
        if (v < run.tableV[k]) return k;
    }
    return 0;
}

double DirectVolumeToLevel(const Model& /*m: the run holds what it reads*/, const DirectRun& run, double v, double previousLevel, int near)
{
    // the first row r from 2 whose volume exceeds V; PondHWL as the case set-up read it (DirectCaseSetup)
    return DirectLevelOnRow(run, DirectVolumeRowNear(run, v, near), v, previousLevel, run.stepCase.hwl);
}

double DirectStorageAt(const Model& m, const DirectRun& run, double out)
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
        v = vPrev + (run.inflowPrev + run.inflowCur - fr.colPrev[run.n + 1] - out) * dt * kHalfStepSeconds;
    }
    if (v < 0.0) v = 0.0;
    return v;
}

const StepFrame& DirectStepFrame(Model& m, DirectRun& run, int32_t i)
{
    if (run.frame.i == i) return run.frame;
    // the frame still points at step i - 1, whose inflow the pair of step i took as its first
    if (run.frame.i == i - 1 && run.inflowStep == i) {
        AdvanceStepFrame(m, run.stepCase, run.frame, run.inflowCur);
    } else {
        run.frame = PrepareStepFrame(m, run.stepCase, i);
    }
    return run.frame;
}

void DirectEvaluateStep(Model& m, DirectRun& run, int32_t i, bool convert)
{
    const int n = run.n;
    const StepFrame& fr = DirectStepFrame(m, run, i);
    InfiltrationRouting(m, run.stepCase, fr, run.levelMemo);  // writes columns 1..n+5 of the step

    const double v = DirectStorageAt(m, run, fr.col[n + 1]);
    *fr.storage = v;
    if (convert) {
        run.row = DirectVolumeRowNear(run, v, run.row);
        *fr.level = DirectLevelOnRow(run, run.row, v, fr.levelPrev, run.stepCase.hwl);
    }
}

}  // namespace kelvo
