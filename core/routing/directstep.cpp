// Step 9 of the direct routing: a step evaluated at a trial level (see directstep.h).
#include "core/routing/directstep.h"

#include <algorithm>

#include "core/routing/stepdischarge.h"
#include "core/vb/units.h"
#include "core/vb/vbmath.h"

namespace kelvo {

int DirectFirstRowAbove(const std::vector<double>& column, int rows, bool rises, double x)
{
    if (rises) {
        const auto first = column.begin() + 2;
        const auto last = column.begin() + std::max(rows + 1, 2);
        const auto it = std::upper_bound(first, last, x);
        return it != last ? static_cast<int>(it - column.begin()) : 0;
    }
    for (int k = 2; k <= rows; ++k) {
        if (x < column[static_cast<std::size_t>(k)]) return k;
    }
    return 0;
}

void DirectReadStepFrame(Model& m, DirectRun& run, int32_t i)
{
    // the frame still points at step i - 1, whose inflow the pair of step i took as its first
    if (run.frame.i == i - 1 && run.inflowStep == i) {
        AdvanceStepFrame(m, run.stepCase, run.frame, run.inflowCur);
    } else {
        run.frame = PrepareStepFrame(m, run.stepCase, i);
    }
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
