// Steps shared by the storage kinds and the infiltration pond (see kanbencommon.h).
#include "tools/kanben/kanbencommon.h"

#include "core/format/formatr.h"

namespace kelvo {

void KanbenFinishVolumeStep(Model& m, KanbenResultView& view)
{
    m.KanbenTimeChange = kKanbenChangeNo;
    view.selectNoChange = true;
    double shown = m.KanbenTiMax;
    if (m.KanbenSolutionCount == 2) {
        if (m.KanbenTimeChangeArmed == 0) {
            // The required volume is the largest storage the storm needs: of a local minimum and a
            // local maximum of V(t), the maximum.
            const bool second = m.KanbenRootV(2) > m.KanbenRootV(1) ||
                                (m.KanbenRootV(1) == m.KanbenRootV(2) && m.KanbenSolutionT(1) > m.KanbenSolutionT(2));
            m.KanbenValueChoice = second ? 2 : 1;
        }
        shown = m.KanbenSolutionT(KanbenChoice(m));
    }
    view.valueChoice = static_cast<int16_t>(KanbenChoice(m));
    view.timeText = RightAlignText(FormatR(shown, kKanbenChangedTimeMask), kKanbenChangedTimeLength);
    m.RoughVolume = m.KanbenRootV(KanbenChoice(m));
}

}  // namespace kelvo
