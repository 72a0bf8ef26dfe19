// The basin grids' tests' pond and rows: the rules' and the applier's.
#pragma once

#include <cstdint>

#include "core/model/model.h"
#include "tests/files/model_fixture.h"

namespace kelvo::gui::basingridtest {

inline constexpr const char* kArea4 = "##0.0000";

// One pond (1, 1) of facility class `nodeClass` with the given table kind and infiltration model.
inline void Pond(Model& m, int16_t nodeClass, int16_t kind = kInfilTableUnitRates, int16_t model = kInfilModelEffectiveRain)
{
    fixture::OneStageOfPonds(m, 1);
    m.CurStage = 1;
    m.CurPond = 1;
    m.AreaFormat = kArea4;
    m.NodeClass = nodeClass;
    m.InfilTableKind(1, 1) = kind;
    m.InfilModel(1, 1) = model;
}

inline void CompleteRow(Model& m, int r, double area = 1.0, float coef = 0.5f)
{
    m.BasinRowZone(1, 1, r) = kBasinZoneInfil;
    m.BasinRowArea(1, 1, r) = area;
    m.BasinRowCoef(1, 1, r) = coef;
}

}  // namespace kelvo::gui::basingridtest
