// The result block of the volume steps (see kanbensearch.h).
#include "tools/kanben/kanbensearch.h"

#include <algorithm>

#include "core/format/formatr.h"

namespace kelvo {

KanbenResultView KanbenResultRows(const Model& m)
{
    KanbenResultView v;
    // The bound keeps `rows[i - 1]` inside the pair whatever count the model holds; a count of 0
    // or less leaves the rows at their defaults.
    v.count = std::clamp<int>(m.KanbenSolutionCount, 0, kKanbenPairSize);
    const char* timeMask = m.KanbenTiUnit == kKanbenTiHours ? kKanbenTimeMaskHours : kKanbenTimeMaskMinutes;
    for (int i = 1; i <= v.count; ++i) {
        KanbenResultRow& row = v.rows[i - 1];
        row.time = FormatR(m.KanbenSolutionT(i), timeMask);
        row.unit = m.KanbenTiUnitText;
        row.volume = FormatR(m.KanbenRootV(i), kKanbenVolumeMask);
        // Two solutions give "(値1)" and "(値2)"; a single one gets no tag.
        if (v.count == 2) row.tag = "(値" + std::to_string(i) + ")";
    }
    v.showSecondRow = v.count == 2;
    v.valueChoice = static_cast<int16_t>(KanbenChoice(m));
    return v;
}

}  // namespace kelvo
