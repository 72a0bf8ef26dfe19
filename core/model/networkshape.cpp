// The network's shape against the per-pond tables (see networkshape.h).
#include "core/model/networkshape.h"

namespace kelvo {

bool NetworkShapeFits(const Model& m)
{
    const int stages = m.stageBound();
    if (!(stages >= 1 && stages <= kMaxStages) || m.StageCount != static_cast<float>(stages)) return false;
    if (!(m.MaxPondsPerStage >= 1 && m.MaxPondsPerStage <= kMaxPondsPerStage)) return false;
    for (int st = 1; st <= stages; ++st)
        if (!(m.PondsPerStage(st) >= 0 && m.PondsPerStage(st) <= m.MaxPondsPerStage)) return false;
    // ModelAlloc sizes every per-pond table of the main group together: one of them stands for all.
    return m.DataVersion.allocated() && m.DataVersion.ubound(1) >= stages &&
           m.DataVersion.ubound(2) >= m.MaxPondsPerStage;
}

int16_t LayoutCombinedUse(const Model& m) { return m.StageCount > 1 ? kCombinedWithOthers : kCombinedNone; }

}  // namespace kelvo
