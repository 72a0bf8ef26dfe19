// The hydrograph table's tests' project of given hydrographs: the controller's and the window's.
#pragma once

#include <cstdint>

#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "core/vb/record.h"

namespace kelvo::gui::hydogameninputtest {

// A two-stage project of given hydrographs: stage 1 holds the hydrographs, the current pond is
// (st, 1).
inline void GivenHydrographs(Model& m, int st, float deltaT = 10)
{
    m.StageCount = 2;
    m.MaxPondsPerStage = 1;
    ModelAlloc(m);
    m.PondsPerStage(1) = m.PondsPerStage(2) = 1;
    m.SlotPond(1, 1) = m.SlotPond(2, 1) = 1;
    m.AutoHydroCalc = kHydroByHand;
    m.DeltaT = deltaT;
    m.CurStage = static_cast<int16_t>(st);
    m.CurPond = 1;
    m.SelStage = static_cast<int16_t>(st);
    m.SelPond = 1;
}

}  // namespace kelvo::gui::hydogameninputtest
