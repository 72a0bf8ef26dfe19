// The per-pond menu's tests' network: the controller's and the window's.
#pragma once

#include <cstdint>

#include "core/model/model.h"
#include "core/model/modelalloc.h"
#include "core/vb/record.h"

namespace kelvo::gui::zikeinkeitest {

// A confirmed network of `stages` stages, three ponds a stage, the current pond (st, p) selected
// in slot `slot`; DeltaT 10, hydrographs calculated.
inline void Network(Model& m, int stages, int st, int p, int slot = 5)
{
    m.StageCount = static_cast<float>(stages);
    m.MaxPondsPerStage = 3;
    ModelAlloc(m);
    for (int s = 1; s <= stages; ++s) m.PondsPerStage(s) = 3;
    m.CurStage = static_cast<int16_t>(st);
    m.CurPond = static_cast<int16_t>(p);
    m.SelStage = static_cast<int16_t>(st);
    m.SelPond = static_cast<int16_t>(slot);
    m.DeltaT = 10;
    m.AutoHydroCalc = kHydroCalculated;
    m.ProductMode = kProductNetwork;
    m.PondKind(st, p) = kPondKindSingle;
    m.AutoCalcMode(st, p) = kAutoCalcNone;
}

}  // namespace kelvo::gui::zikeinkeitest
