// The lateral-overflow windows' tests' pond: one pond of the second product mode in the pond chain.
#pragma once

#include "core/model/model.h"
#include "core/model/modelalloc.h"

namespace kelvo::gui::lateraltest {

inline void LateralPond(Model& m)
{
    m.ProductMode = kProductLateral;
    m.StageCount = 1;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    m.PondsPerStage(1) = 1;
    m.SlotPond(1, 1) = 1;
    m.CurStage = 1;
    m.CurPond = 1;
    m.JobKind = kJobPondChain;
    m.GuidelineInfiltration = 1;
    m.FlowFormat = "###0.000";
    m.ArrivalTime(1, 1) = 10;
    m.InputCaption = "KELVO2データ入力  池.k2d";
}

}  // namespace kelvo::gui::lateraltest
